#include "support/scratch_database.h"

#include "base/error.h"
#include "store/database.h"

#include <QCoreApplication>
#include <QUuid>

namespace kolt {

bool onPostgres()
{
    return QCoreApplication::arguments().contains("--postgres");
}

bool testServerIsAround()
{
    return !qEnvironmentVariable("KOLT_TEST_SERVER").isEmpty();
}

ScratchDatabase::ScratchDatabase(bool postgres) : m_location(DatabaseFile{m_folder.filePath("kolt.sqlite")})
{
    if (!postgres)
        return;
    const QString socket = qEnvironmentVariable("KOLT_TEST_SERVER");
    if (socket.isEmpty())
        programmingError("there is no test server: run this through scripts/with-postgres");
    m_location = DatabaseServer{socket, 5432, "test_" + QUuid::createUuid().toString(QUuid::Id128), "kolt"};
}

ScratchDatabase::~ScratchDatabase()
{
    try {
        Database::drop(m_location);
    } catch (const Error&) {
        // The server is thrown away with whatever stays in it.
    }
}

} // namespace kolt
