#pragma once

#include "store/record.h"

#include <optional>

namespace kolt {

class Database;

/// The salted Argon2id hash that is stored in place of a password.
QString hashPassword(const QString& password);

/// The user of that name, in any case, if the password is theirs.
std::optional<Record> authenticate(Database& database, const QString& name, const QString& password);

} // namespace kolt
