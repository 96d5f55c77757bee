#pragma once

#include "platform/secrets.h"

namespace kolt {

/// A certificate with its private RSA key.
class Certificate {
public:
    /// Reads the content of a PKCS#12 file (.p12, .pfx). Throws Error, or WrongPassword.
    Certificate(const QByteArray& pkcs12, const QString& password);
    /// Reads the file with its password from the secrets, and forgets a wrong one.
    static Certificate open(const QString& file, Secrets& secrets);
    /// The name under which the secrets know the password of the file.
    static QString secretName(const QString& file);

    /// The public certificate and the key, in DER.
    const QByteArray& der() const { return m_der; }
    const QByteArray& privateKeyDer() const { return m_key; }

    /// An RSASSA-PKCS1-v1_5 signature with SHA-256.
    QByteArray sign(const QByteArray& data) const;

private:
    QByteArray m_der;
    QByteArray m_key;
};

} // namespace kolt
