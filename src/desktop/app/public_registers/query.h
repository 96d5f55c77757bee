#pragma once

#include <QString>

#include <functional>

namespace kolt {

class Aplikace;

/// Runs a query of an outside service behind a window that says what is awaited. False when it failed, or the user may
/// not use the internet; they have been told.
bool runQuery(Aplikace& oApp, const QString& waitingText, const std::function<void()>& query);
/// The same for a check of the register's own records, which tells an internet that may not be used or is not reached
/// as unavailable, and why.
bool runCheck(Aplikace& oApp, const QString& waitingText, const std::function<void()>& query);

/// The information that the internet is unavailable, with its reason: "Nedostupný internet" and a sentence of why.
QString internetUnavailable(const QString& reason);
/// The reasons.
extern const QString internetNotAllowed;
extern const QString registerNotReached;

} // namespace kolt
