#pragma once

#include <QByteArray>
#include <QString>

namespace kolt {

/// Third-party files are not part of the repository. They lie in the folder that KOLT_SAMPLES names, or else in
/// shared/samples beside the checkout.
bool haveSamples();
QString samplePath(const QString& name);
QByteArray sampleBytes(const QString& name);

} // namespace kolt

#define SKIP_WITHOUT_SAMPLES()                                                                                         \
    if (!::kolt::haveSamples())                                                                                        \
    GTEST_SKIP() << "the folder of third-party sample files is absent"
