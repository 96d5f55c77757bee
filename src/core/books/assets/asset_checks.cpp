/*
 * Checks the fields of a fixed-asset card and collects a refusal, tied to a field, for each rule
 * that it breaks. The small predicates decide which groups and dates the rules apply to, and the
 * two refusal functions combine them. Nothing here throws or changes the card; an empty list means
 * that there is no objection.
 */
#include "books/assets/asset_checks.h"

#include "schema/assets.h"

namespace kolt {

bool isExtraordinaryGroup(const QString& code)
{
    return code.startsWith("K1") || code.startsWith("K2");
}

bool mayBeExtraordinary(Date inUse)
{
    // Both ends of a window belong to it: 30 June 2010 passes and 1 July 2010 does not. A date not
    // filled in passes too.
    const std::pair<Date, Date> windows[] = {
        {{2009, 1, 1}, {2010, 6, 30}}, {{2020, 1, 1}, {2023, 12, 31}}, {{2024, 1, 1}, {2028, 12, 31}}};
    return inUse.isEmpty() || std::ranges::any_of(windows, [inUse](const auto& window) {
               return window.first <= inUse && inUse <= window.second;
           });
}

bool mayEqualTaxAndAccounting(const Record& card)
{
    return card[Maj1::skupina].startsWith('N') || card[Maj1::ddm];
}

FieldRefusals refusedAssetLabel(const Record& card)
{
    FieldRefusals refused;
    if (card[Maj1::invent].isEmpty())
        refused.push_back({Maj1::invent, "Inventární číslo musí být vyplněno!"});
    if (card[Maj1::nazev].isEmpty())
        refused.push_back({Maj1::nazev, "Název nemůže být prázdný!"});
    return refused;
}

FieldRefusals refusedAssetDepreciation(const Record& card)
{
    FieldRefusals refused;
    const Date acquired = card[Maj1::datpor];
    // The deduction needs an acquisition date no later than 1 January 2005, that day included;
    // unlike the date of putting into use below, an empty one is refused.
    if (card[Maj1::reinvest] && (acquired.isEmpty() || acquired > Date(2005, 1, 1)))
        refused.push_back({Maj1::datpor, "Nelze měnit datum pořízení, máte-li uplatněnou investici!"});
    // The two checks inside are independent, so one card can get both refusals.
    if (isExtraordinaryGroup(card[Maj1::skupina])) {
        if (!mayBeExtraordinary(card[Maj1::datuved]))
            refused.push_back({Maj1::datuved, extraordinaryDateRefusal});
        if (!card[Maj1::zhod_dat].isEmpty())
            refused.push_back({Maj1::skupina, extraordinaryRevaluedRefusal});
    }
    if (!mayEqualTaxAndAccounting(card) && card[Maj1::danjeuct])
        refused.push_back({Maj1::danjeuct, "Pro odpisovou skupinu " + card[Maj1::skupina].trimmed() +
                                               " nemůže být zaškrtnuto daňové/účetní odpisy!"});
    return refused;
}

} // namespace kolt
