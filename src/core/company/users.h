#pragma once

#include "company/setting.h"
#include "store/record.h"

#include <map>
#include <optional>

namespace kolt {

class Company;
class Database;

/// All that an administrator decides about a user.
struct UserAccount {
    /// A new user, without any right.
    UserAccount();

    /// A record of `Vrkuser`.
    Record record;
    /// The level in each rights area that does not take the user's default level.
    std::map<QString, int> levels;
    /// Values of `restrictionKeys()`; a key that is missing stays as it is.
    std::map<const SettingInfo*, Value> restrictions;
    /// A new user needs one; another keeps the old password without it.
    std::optional<QString> newPassword;
};

// These three refuse anybody but an administrator, and never leave the company without one.

UserAccount loadUser(Company& company, Id id);
/// Adds or changes a user. Another workstation sees the change at its next login.
Id saveUser(Company& company, const UserAccount& account);
/// Removes a user with their rights and settings.
void removeUser(Company& company, Id id);

/// Changes the password of the logged-in user.
void changeOwnPassword(Company& company, const QString& oldPassword, const QString& newPassword);

/// The first user of a new company.
Record addFirstAdministrator(Database& database, const QString& name, const QString& password);

} // namespace kolt
