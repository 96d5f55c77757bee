#include "store/new_database.h"

#include "store/database.h"
#include "store/migration.h"
#include "store/postgres.h"
#include "store/store_error.h"

namespace kolt {

namespace {

bool existsOnServer(const Location& location)
{
    const auto* server = std::get_if<DatabaseServer>(&location);
    try {
        return server && openPostgres(*server, Opening::Existing);
    } catch (const StoreError&) {
        return false;
    }
}

} // namespace

NewDatabase::NewDatabase(Location location, Tables tables)
    : m_location(std::move(location)), m_tables(std::move(tables)), m_wasPrepared(existsOnServer(m_location))
{
    // When this throws the destructor does not run, so a database that was already there is never touched.
    Database(m_location, m_tables, Opening::New);
}

NewDatabase::~NewDatabase()
{
    if (m_kept)
        return;
    try {
        if (m_wasPrepared)
            emptyPostgres(*openPostgres(std::get<DatabaseServer>(m_location), Opening::Existing), m_tables);
        else
            Database::drop(m_location);
    } catch (const Error&) {
        // The failure that led here is the one to report.
    }
}

} // namespace kolt
