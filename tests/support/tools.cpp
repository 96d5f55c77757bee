/*
 * Runs outside programs for tests and, with openssl, makes a certificate in two steps, the second
 * reading the files of the first.
 */
#include "support/tools.h"

#include "base/error.h"

#include <QProcess>

namespace kolt {

QByteArray runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The wait is false both when the program could not start and when it runs longer than Qt's
    // default of 30 seconds.
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error(program + " failed: " + process.readAllStandardError());
    return process.readAllStandardOutput();
}

QString makeTestCertificate(const QString& folder, const QString& password)
{
    const QString key = folder + "/key.pem";
    const QString certificate = folder + "/cert.pem";
    const QString both = folder + "/cert.p12";
    // With -nodes the key is written unencrypted, so the export below can read it without asking
    // for a passphrase.
    runTool("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=CZ1212121218", "-addext",
                        "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
    // With the old ciphers, as certification authorities issue it.
    runTool("openssl", {"pkcs12", "-export", "-legacy", "-inkey", key, "-in", certificate, "-passout",
                        "pass:" + password, "-out", both});
    return both;
}

} // namespace kolt
