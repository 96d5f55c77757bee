#pragma once

#include "company/keys/restrictions.h"
#include "store/filter.h"

#include <QStringList>

namespace kolt {

class Company;

/// The codes of one code list that the logged-in user may work with. Codes are compared whole, in either case.
class AllowedCodes {
public:
    /// Every code.
    AllowedCodes() = default;
    AllowedCodes(Restriction restriction, const QString& list);

    bool isRestricted() const;
    bool allows(const QString& code) const;
    /// The same as a condition on a field; the empty filter when nothing is restricted.
    Filter filter(const Column<QString>& code) const;

private:
    Restriction m_restriction = Restriction::None;
    QStringList m_codes;
};

AllowedCodes allowedCashRegisters(const Company& company);
/// The warehouses from which the user may issue goods.
AllowedCodes allowedWarehouses(const Company& company);
/// The document kinds of a register, named by its rights area. The direction, "P" for receipts or "V" for
/// expenditures, matters only in the cash book.
AllowedCodes allowedKinds(const Company& company, const QString& area, const QString& direction = "V");

/// The user's settings that only an administrator may change.
const std::vector<const SettingInfo*>& restrictionKeys();

} // namespace kolt
