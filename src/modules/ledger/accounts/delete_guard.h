#pragma once

#include <QString>

#include <optional>

namespace kolt {

class Database;

/// Refuses to delete an account that has amounts in the accounts file or in the journal, and says which.
/// With a centre, be it the blank one, only that centre counts.
void bylpohyb(Database& db, const QString& ucet, const std::optional<QString>& stred, const QString& title);

} // namespace kolt
