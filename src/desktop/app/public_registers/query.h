#pragma once

#include <QString>

#include <functional>

namespace kolt {

class Aplikace;

/// Runs a query of an outside service behind a window that says what is awaited. False when it failed, or the user may
/// not use the internet; they have been told.
bool runQuery(Aplikace& oApp, const QString& waitingText, const std::function<void()>& query);

} // namespace kolt
