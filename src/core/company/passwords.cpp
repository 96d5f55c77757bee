/*
 * Turns passwords into libsodium hash strings and checks a login against the one stored with the
 * user, both on the UTF-8 bytes of the password.
 */
#include "company/passwords.h"

#include "base/error.h"
#include "schema/system.h"
#include "store/database.h"

#include <sodium.h>

namespace kolt {

QString hashPassword(const QString& password)
{
    const QByteArray bytes = password.toUtf8();
    // Receives a null-terminated ASCII string that carries its own salt and cost limits, so
    // verifying needs no other stored value.
    char hash[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0 ||
        crypto_pwhash_str_alg(hash, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Error("Heslo se nepodařilo zpracovat: není dost paměti.");
    return QString::fromLatin1(hash);
}

std::optional<Record> authenticate(Database& database, const QString& name, const QString& password)
{
    const QByteArray bytes = password.toUtf8();
    const auto user = database.first(upperOf(Vrkuser::jmeno) == name.trimmed().toUpper());
    // The order matters: the user is dereferenced only once one was found.
    const bool matches =
        user && sodium_init() >= 0 &&
        crypto_pwhash_str_verify((*user)[Vrkuser::heslo].toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
    return matches ? user : std::nullopt;
}

} // namespace kolt
