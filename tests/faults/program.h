#pragma once

#include "store/location.h"

#include <QStringList>

#include <functional>

// What the programs that the fault tests start share: how they are told their database, and how they end.

namespace kolt {

/// The database of the words "sqlite PATH" or "postgres HOST DATABASE".
Location locationOf(const QStringList& words);
/// The words of a database.
QStringList locationArguments(const Location& location);

/// Runs the program's work on its arguments; an error ends it with the error on its standard error.
int runProgram(int argc, char** argv, const std::function<int(const QStringList& arguments)>& work);

} // namespace kolt
