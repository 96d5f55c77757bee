#pragma once

#include "store/location.h"
#include "store/table.h"

namespace kolt {

/// Creates a database with its tables, and takes it away again at the end of the scope unless keep() was called.
/// Whatever opens the database meanwhile has to be closed before that.
class NewDatabase {
public:
    NewDatabase(Location location, Tables tables);
    NewDatabase(const NewDatabase&) = delete;
    ~NewDatabase();

    void keep() { m_kept = true; }

private:
    Location m_location;
    Tables m_tables;
    /// An empty database that the server's administrator has prepared is only emptied again.
    bool m_wasPrepared;
    bool m_kept = false;
};

} // namespace kolt
