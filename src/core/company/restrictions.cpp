/*
 * Turns the user's restriction settings into AllowedCodes objects, which answer for a single code
 * through allows() or give a database condition through filter(). Both compare in upper case
 * against the same list. Cash registers, warehouses, Poh1 and Fak1 have a stored mode beside the
 * list; for the cash book the mode is derived from whether the list names anything.
 */
#include "company/restrictions.h"

#include "base/text.h"
#include "company/company.h"

namespace kolt {

AllowedCodes::AllowedCodes(Restriction restriction, const QString& list)
    : m_restriction(restriction), m_codes(splitList(list.toUpper()))
{
    // An empty entry would make an empty code count as listed.
    m_codes.removeAll(QString());
}

bool AllowedCodes::isRestricted() const
{
    return m_restriction == Restriction::OnlyListed || m_restriction == Restriction::ExceptListed;
}

bool AllowedCodes::allows(const QString& code) const
{
    const bool listed = m_codes.contains(code.trimmed().toUpper());
    // With code A on the list, OnlyListed compares true with true and allows it, while
    // ExceptListed compares true with false and refuses it. An empty list under OnlyListed allows
    // nothing.
    return !isRestricted() || listed == (m_restriction == Restriction::OnlyListed);
}

Filter AllowedCodes::filter(const Column<QString>& code) const
{
    if (!isRestricted())
        return {};
    const Filter listed = oneOfTexts(upperOf(code), m_codes);
    return m_restriction == Restriction::OnlyListed ? listed : !listed;
}

AllowedCodes allowedCashRegisters(const Company& company)
{
    return {company[nVrkPokladny], company[cVrkPokladny]};
}

AllowedCodes allowedWarehouses(const Company& company)
{
    return {company[nVrkSkladyV], company[cVrkSkladyV]};
}

AllowedCodes allowedKinds(const Company& company, const QString& area, const QString& direction)
{
    const auto isArea = [&](const QString& name) { return area.compare(name, Qt::CaseInsensitive) == 0; };
    if (isArea("Poh1"))
        return {company[nVrkPoh1], company[cVrkPoh1V]};
    if (isArea("Fak1"))
        return {company[nVrkFak1], company[cVrkFak1V]};
    if (!isArea("Poklad"))
        return {};
    const QString list = company[direction == "P" ? cVrkPokladP : cVrkPokladV];
    // The cash book has no stored mode, so a list without any text must mean no restriction;
    // OnlyListed would then refuse every kind.
    const bool namesNoKind = splitList(list).join(QString()).isEmpty();
    return {namesNoKind ? Restriction::None : Restriction::OnlyListed, list};
}

const std::vector<const SettingInfo*>& restrictionKeys()
{
    static const std::vector<const SettingInfo*> keys = {
        &nVrkPokladny.info(), &cVrkPokladny.info(), &cVrkPokladP.info(),      &cVrkPokladV.info(),
        &nVrkSkladyV.info(),  &cVrkSkladyV.info(),  &lVrkSklUprRadCen.info(), &nVrkPoh1.info(),
        &cVrkPoh1V.info(),    &nVrkFak1.info(),     &cVrkFak1V.info(),
    };
    return keys;
}

} // namespace kolt
