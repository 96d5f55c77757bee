/*
 * Holds the default checks of a register and the rules for deleting its documents. Deletion is
 * decided in two steps: offersDeletion() judges the register, then requireRightToDelete() judges
 * the single document.
 */
#include "books/debt/debt_rules.h"

#include "books/fields.h"
#include "company/rights.h"

namespace kolt {

std::vector<DebtCheck> essentialDebtChecks()
{
    return {DebtCheck::given(field::druh, "Druh dokladu musí být vyplněn!"),
            DebtCheck::of(DebtCheck::PartnerNamed, "Název firmy musí být vyplněn!"),
            DebtCheck::given(field::datum, "Datum musí být vyplněno!"),
            DebtCheck::of(DebtCheck::Rate, "Není uveden kurz!")};
}

bool offersDeletion(DeleteRight right, bool archive)
{
    return right != DeleteRight::Never && (right != DeleteRight::Archived || archive);
}

void requireRightToDelete(DeleteRight right, const Record& document, bool archive)
{
    // Callers ask offersDeletion() first. `Never`, and `Archived` outside the archive, must not
    // get this far, as no refusal below covers them.
    KOLT_ASSERT(offersDeletion(right, archive));
    if (right == DeleteRight::Cancelled && !document[field::zrusena])
        throw Refusal("Tato zálohová faktura nebyla zrušena. Nelze ji vymazat z evidence!",
                      "Evidence přijatých zálohových faktur");
    if (right == DeleteRight::Finished && !document[field::zaplaceno])
        throw Refusal("Tyto platby dosud nebyly ukončeny. Kartu nelze zatím vymazat z evidence!",
                      "Opakující se platby");
}

} // namespace kolt
