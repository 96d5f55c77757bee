#pragma once

#include <QStringList>

namespace kolt {

/// Runs a program to its end and gives what it printed. Throws Error when it fails.
QByteArray runTool(const QString& program, const QStringList& arguments);

/// Makes a self-signed certificate for 127.0.0.1 in the folder: cert.pem, key.pem, and both in cert.p12, whose path
/// is returned.
QString makeTestCertificate(const QString& folder, const QString& password);

} // namespace kolt
