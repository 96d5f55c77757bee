#pragma once

#include "store/connection.h"
#include "store/location.h"

namespace kolt {

/// A new database is created on the server unless an empty one of that name is there.
std::unique_ptr<Connection> openPostgres(const DatabaseServer& server, Opening opening);
void dropPostgres(const DatabaseServer& server);

} // namespace kolt
