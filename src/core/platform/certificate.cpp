/*
 * Opens a PKCS#12 file with OpenSSL and signs data with its RSA key. The constructor unpacks the
 * file into two DER arrays, the certificate and the key, and keeps no OpenSSL object; sign decodes
 * the key anew for each signature. Certificate::open joins this to the secrets, whose password it
 * tries on the bytes of the file.
 */
#include "platform/certificate.h"

#include "platform/files.h"
#include "platform/owned.h"

#include <QFileInfo>

#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>

namespace kolt {

namespace {

using Key = Owned<EVP_PKEY, EVP_PKEY_free>;

const uchar* bytesOf(const QByteArray& array)
{
    return reinterpret_cast<const uchar*>(array.constData());
}

template <class T>
QByteArray toDer(int (*encode)(const T*, uchar**), const T* object)
{
    // The first call only gives the length. The second writes the bytes and moves the pointer past
    // them, hence a pointer apart from the array.
    QByteArray der(encode(object, nullptr), 0);
    auto* end = reinterpret_cast<uchar*>(der.data());
    encode(object, &end);
    return der;
}

/// Certification authorities still hand out files encrypted with RC2.
void allowOldCiphers()
{
    // Loaded once per process; the last argument keeps OpenSSL's default provider available beside
    // it.
    [[maybe_unused]] static const OSSL_PROVIDER* const legacy = OSSL_PROVIDER_try_load(nullptr, "legacy", 1);
}

} // namespace

Certificate::Certificate(const QByteArray& pkcs12, const QString& password)
{
    allowOldCiphers();
    const uchar* start = bytesOf(pkcs12);
    const Owned<PKCS12, PKCS12_free> container(d2i_PKCS12(nullptr, &start, pkcs12.size()));
    EVP_PKEY* parsedKey = nullptr;
    X509* parsedCertificate = nullptr;
    const bool opened = container && PKCS12_parse(container.get(), password.toUtf8().constData(), &parsedKey,
                                                  &parsedCertificate, nullptr);
    // Both pointers get an owner before any of the throws below.
    const Key key(parsedKey);
    const Owned<X509, X509_free> certificate(parsedCertificate);
    // A failed parse leaves entries in OpenSSL's error queue, which later calls in the thread
    // could take for their own.
    ERR_clear_error();

    if (!container)
        throw Error("Soubor není certifikát ve formátu PKCS#12.");
    if (!opened)
        throw WrongPassword("Heslo k certifikátu není správné.");
    if (!key || !certificate || !EVP_PKEY_is_a(key.get(), "RSA"))
        throw Error("Soubor neobsahuje certifikát se soukromým klíčem RSA.");
    m_der = toDer(i2d_X509, certificate.get());
    m_key = toDer(i2d_PrivateKey, key.get());
}

Certificate Certificate::open(const QString& file, Secrets& secrets)
{
    const QByteArray bytes = readFile(file, megabyte);
    return secrets.use(secretName(file), "Heslo k certifikátu " + QFileInfo(file).fileName(),
                       [&](const QString& password) { return Certificate(bytes, password); });
}

QString Certificate::secretName(const QString& file)
{
    return "certificate:" + QFileInfo(file).absoluteFilePath();
}

QByteArray Certificate::sign(const QByteArray& data) const
{
    const uchar* start = bytesOf(m_key);
    const Key key(d2i_AutoPrivateKey(nullptr, &start, m_key.size()));
    const Owned<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
    // An RSA signature is as long as the modulus, 256 bytes for a 2048-bit key, so the array needs
    // no shortening afterwards.
    QByteArray signature(EVP_PKEY_get_size(key.get()), 0);
    size_t size = signature.size();
    if (EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<uchar*>(signature.data()), &size, bytesOf(data), data.size()) !=
            1)
        throw Error("Certifikátem se nepodařilo podepsat data.");
    return signature;
}

} // namespace kolt
