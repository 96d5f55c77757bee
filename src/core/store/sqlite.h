#pragma once

#include "store/connection.h"
#include "store/location.h"

namespace kolt {

std::unique_ptr<Connection> openSqlite(const DatabaseFile& file, Opening opening);
void dropSqlite(const DatabaseFile& file);

/// Whether a file system of this type, as the system names it, lies on another machine.
bool isNetworkFileSystem(const QByteArray& type);

} // namespace kolt
