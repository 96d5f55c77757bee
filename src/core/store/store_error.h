#pragma once

#include "base/error.h"

namespace kolt {

/// Why the database failed. The values are the error numbers that the event journal shows.
enum class StoreFault {
    Missing = 1,
    AlreadyExists = 7,
    Foreign = 15,
    DiskFull = 56,
    Busy = 109,
    ReadOnly = 111,
    Damaged = 2091,
    NetworkFolder = 3001,
    NewerProgram = 3002,
    Unreachable = 3003,
    ConnectionLost = 3004,
    CommitUnknown = 3005,
    RecordGone = 3006,
    InUse = 3007,
    LoginRefused = 3008,
    TooManyConnections = 3009,
    Moved = 3010,
    LookBackOnly = 3011,
    TooLarge = 3012,      ///< a number wider than its column
    AccessRefused = 3013, ///< the server does not let the login do what it asked, reading included
    Other = 3000
};

/// What a server said in its own language, which the user gets only among the details.
struct ServerSaid {
    QString text;
};

class StoreError : public Error {
public:
    /// The detail is a path, or the database's own words; it follows the Czech explanation.
    explicit StoreError(StoreFault fault, const QString& detail = {}, SourceLocation where = SourceLocation::current());
    StoreError(StoreFault fault, const ServerSaid& said, SourceLocation where = SourceLocation::current());

    StoreFault fault() const { return static_cast<StoreFault>(number()); }
    /// The server's own words, for the error's details.
    const QString& serverSaid() const { return m_serverSaid; }

private:
    QString m_serverSaid;
};

} // namespace kolt
