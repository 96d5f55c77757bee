#pragma once

#include <QString>

namespace kolt {

class Aplikace;

/// The users with their rights and restrictions; for administrators.
void editUsers(Aplikace& oApp);
void changePassword(Aplikace& oApp);

/// Refuses a new password that was not typed the same twice.
void requireSamePassword(const QString& password, const QString& again);

} // namespace kolt
