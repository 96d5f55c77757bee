#pragma once

#include "store/connection.h"
#include "store/location.h"

namespace kolt {

std::unique_ptr<Connection> openSqlite(const DatabaseFile& file, Opening opening);
void dropSqlite(const DatabaseFile& file);
/// Marks a company's file whose data have moved elsewhere: opened again under any name, it is refused with the note
/// that says where the company is now.
void markMoved(const DatabaseFile& file, const QString& whereTo);

/// Whether a file system of this type, as the system names it, lies on another machine.
bool isNetworkFileSystem(const QByteArray& type);

} // namespace kolt
