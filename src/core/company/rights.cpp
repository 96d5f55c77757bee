/*
 * Loads one user's access levels and answers what level the user reaches in an area. The
 * constructor reads the default level and the user's rows for single areas; levelIn() combines
 * them with the fixed list of areas, and the check of the working date rests on it. Area names are
 * compared in upper case, so the keys of the map must be stored that way.
 */
#include "company/rights.h"

#include "base/error.h"
#include "schema/system.h"
#include "store/database.h"

#include <algorithm>

namespace kolt {

const std::vector<RightsArea>& rightsAreas()
{
    static const std::vector<RightsArea> areas = {
        {"Fak1", "Fakturace"},
        {"Poh1", "Vydané faktury v pohledávkách"},
        {"Zav1", "Přijaté faktury"},
        {"Poh2", "Ostatní pohledávky"},
        {"Zav2", "Ostatní závazky"},
        {"Poh4", "Pohledávky: opakující se platby"},
        {"Zav4", "Závazky: opakující se platby"},
        {"Zav_jcd", "Evidence JSD"},
        {"Poklad", "Pokladna"},
        {"Poklad_z", "Valutová pokladna"},
        {"Banka", "Banka"},
        {"Zap", "Zápočty"},
        {"Uct", "Účetnictví"},
        {"Uct_hl", "Účetnictví – výběr účtů"},
        {"Uct5", "Všeobecné účetní doklady"},
        {"CisICO", "Organizace"},
        {"CisICO_hl", "Organizace – výběr"},
        {"CisZakl", "Základní číselníky"},
        {"CisEkon", "Ekonomické číselníky"},
        {"CisObch", "Obchodní číselníky"},
        {"CisMzd", "Mzdové číselníky"},
        {"CisJine", "Jiné číselníky"},
        {"Skl3", "Skladové výdejky"},
        {"Vyk1_hl", "Výkony – výběr"},
        {"Obj", "Objednávky"},
        {"Zak", "Zakázky"},
        {"Maj", "Majetek"},
        {"Dmaj", "Drobný majetek"},
        {"Posta", "Pošta"},
        {"cesty", "Cestovní deník a vozidla"},
        {"Konfig", "Nastavení firmy"},
    };
    return areas;
}

Rights::Rights(Database& database, const Record& user)
    : m_administrator(user[Vrkuser::spravce]), m_defaultLevel(user[Vrkuser::uroven])
{
    // A later row for the same area replaces an earlier one.
    for (const Record& right : database.rowsOf(Vrkprava::table(), user.id()))
        m_levels[right[Vrkprava::oblast].toUpper()] = right[Vrkprava::uroven];
}

int Rights::levelIn(const QString& area) const
{
    const QString key = area.toUpper();
    // Checked before the administrator's shortcut, so that a mistyped area shows up for
    // administrators too.
    if (std::ranges::none_of(rightsAreas(), [&](const RightsArea& known) { return known.name.toUpper() == key; }))
        programmingError("unknown rights area " + area);
    if (m_administrator)
        return level::all;
    const auto found = m_levels.find(key);
    // A stored level wins even when it is lower than the default, so a row can also take rights
    // away.
    return found == m_levels.end() ? m_defaultLevel : found->second;
}

bool Rights::editsByAge() const
{
    return std::ranges::any_of(rightsAreas(), [this](const RightsArea& area) {
        const int level = levelIn(area.name);
        // Levels 40 to 59 count, such as 50 and 55; 60 sets no limit by date, and below 40 there
        // is no editing. An administrator, at 100 everywhere, never counts.
        return level >= level::edit && level < level::editAnyDate;
    });
}

void requireWorkingDate(const Rights& rights, Date date, Date today)
{
    // Today and later dates pass for everyone; the rights are looked at only for an earlier date.
    if (date < today && rights.editsByAge())
        throw Refusal(QString("Pracovní datum před dnešním dnem %1 smí nastavit jen uživatel, jehož přístupová práva "
                              "povolují opravovat zápisy s libovolným datem.")
                          .arg(today.toCzech()),
                      "Pracovní datum");
}

} // namespace kolt
