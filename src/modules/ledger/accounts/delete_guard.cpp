/*
 * Checks the accounts file and the journal for amounts of an account, and throws a Refusal that
 * joins all the reasons found; a plain return means that nothing stands in the way.
 */
#include "ledger/accounts/delete_guard.h"

#include "base/error.h"
#include "schema/ledger.h"
#include "store/database.h"

namespace kolt {

void bylpohyb(Database& db, const QString& ucet, const std::optional<QString>& stred, const QString& title)
{
    // A missing centre adds no condition, while a blank one is still a value and matches only
    // records with a blank centre.
    const Filter records = Uct1::ucet == ucet && (stred ? Uct1::stred == *stred : Filter());
    const Filter lines = (Uct2r::md == ucet || Uct2r::d == ucet) && (stred ? Uct2r::stred == *stred : Filter());
    // Each side is tested by itself, so 100 debit against 100 credit still blocks the deletion
    // although the difference is zero.
    const std::pair<Filter, const char*> obstacles[] = {
        {records && (Uct1::mdkon != 0 || Uct1::dkon != 0), "Zůstatek tohoto účtu není nulový. "},
        {records && (Uct1::mdpoc != 0 || Uct1::dpoc != 0), "Počáteční stav tohoto účtu není nulový. "},
        {records && (Uct1::mdmin != 0 || Uct1::dmin != 0), "Minulé období tohoto účtu není nulové. "},
        {lines && Uct2r::kcs != 0, "K tomuto účtu existuje záznam v účetním deníku. "},
    };
    QString reasons;
    for (const auto& [amounts, reason] : obstacles)
        if (db.exists(amounts))
            reasons += reason;
    if (!reasons.isEmpty())
        throw Refusal(reasons + "Účet nelze vymazat!", title);
}

} // namespace kolt
