/*
 * Finds the sample files and reads them whole; a sample that cannot be opened is reported as a
 * programming error.
 */
#include "support/samples.h"

#include "base/error.h"

#include <QCoreApplication>
#include <QDir>

namespace kolt {

bool haveSamples()
{
    // With an empty name the path is that of the folder itself.
    return QDir(samplePath({})).exists();
}

QString samplePath(const QString& name)
{
    const QString beside = QCoreApplication::applicationDirPath() + "/../../../shared/samples";
    return QDir::cleanPath(qEnvironmentVariable("KOLT_SAMPLES", beside) + '/' + name);
}

QByteArray sampleBytes(const QString& name)
{
    QFile file(samplePath(name));
    if (!file.open(QIODevice::ReadOnly))
        programmingError("no sample " + name);
    return file.readAll();
}

} // namespace kolt
