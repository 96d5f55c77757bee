/*
 * Gathers the address of each declared table's description into one list, built on first call.
 */
#include "schema/tables.h"

#define KOLT_DEFINE_TABLES
#include "declared_tables.h"

namespace kolt {

const Tables& companyTables()
{
#define KOLT_TABLE_OF(Struct) &Struct::table(),
    static const Tables tables{KOLT_DECLARED(KOLT_TABLE_OF)};
    return tables;
}

} // namespace kolt
