#pragma once

#include "store/connection.h"
#include "store/location.h"

namespace kolt {

/// Adds the tables, columns and indexes that the database lacks, in one transaction and after a backup.
/// Refuses a database that is not ours, or that a newer program has written.
void migrate(Connection& connection, const Tables& tables, Opening opening);

/// Removes all that migrate() has put into a new PostgreSQL database.
void emptyPostgres(Connection& connection, const Tables& tables);

/// The tables in an order in which each header table comes before its rows.
Tables headersFirst(Tables tables);

} // namespace kolt
