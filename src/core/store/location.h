#pragma once

#include <QString>

#include <variant>

namespace kolt {

/// A database in a file on this machine.
struct DatabaseFile {
    QString path;
};

/// A database on a PostgreSQL server.
struct DatabaseServer {
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;
    /// The server role that a new company's tables are given to, whose members may work in it; empty for one named
    /// as the database.
    QString group;
};

using Location = std::variant<DatabaseFile, DatabaseServer>;

/// ReadOnly serves a look back into a company's file that has been marked as moved: nothing is ever written into it.
enum class Opening { Existing, New, ReadOnly };

} // namespace kolt
