#pragma once

#include "store/connection.h"
#include "store/location.h"

#include <QStringList>
#include <QTemporaryDir>

namespace kolt {

/// Whether the program was started with --postgres.
bool onPostgres();

/// Whether scripts/with-postgres has started a server, whichever database the tests run on.
bool testServerIsAround();

/// Makes a login role on the server of scripts/with-postgres, with a password and member of the groups, or gives the
/// role a new password. Roles live as long as the server, so a test gives them names of its own. An office's
/// administrator may also create databases and roles.
enum class ServerRole { Person, Administrator };
void makeServerRole(const QString& name, const QString& password, const QStringList& groups = {},
                    ServerRole role = ServerRole::Person);
/// Takes a role out of a group, as the administrator of an office's server does.
void revokeServerRole(const QString& group, const QString& name);
/// Ends every session of a login role, as its administrator does with pg_terminate_backend.
void endSessionsOf(const QString& name);
/// Restarts that server, which ends every session; it then takes connections again.
void restartServer();
/// Stops it, ending every session, until it is started again.
void stopServer();
void startServer();

/// A connection of its own, past the store, as an administrator's tool would write.
std::unique_ptr<Connection> byHand(const Location& location);

/// Has the server of the location gather the statistics of the tables that hold rows, as its upkeep does of the tables
/// that have filled. An empty table stays uncounted, as in a new company: counted empty, it would be planned for as
/// empty long after a take-over or an import has begun to fill it, and the check of each row's reference to it would
/// read the whole of it.
void countFilledTables(const Location& location);

/// A temporary folder and the place for a database that goes with it.
class ScratchDatabase {
public:
    /// PostgreSQL is the server of scripts/with-postgres.
    explicit ScratchDatabase(bool postgres = onPostgres());
    ~ScratchDatabase();

    QString folder() const { return m_folder.path(); }
    const Location& location() const { return m_location; }

    /// Keeps a copy of the database, which nobody has open, and of its folder under the name in the folder `store`
    /// (on PostgreSQL the database is kept as a database of the server, named after it).
    void keepCopy(const QString& store, const QString& name) const;
    /// Makes this database, not yet opened, a copy of the one kept under the name. False where none is kept.
    bool takeCopy(const QString& store, const QString& name);

private:
    QTemporaryDir m_folder;
    Location m_location;
};

} // namespace kolt
