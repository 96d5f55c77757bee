#pragma once

#include <QStringList>

namespace kolt {

class Database;

enum class Committee { ApprovingBody, Inventory };

/// The names of a committee's members, in the order in which they were entered.
QStringList dejclenlist(Database& database, Committee committee);
/// Replaces the members; blank names are no members.
void storeMembers(Database& database, Committee committee, const QStringList& names);

} // namespace kolt
