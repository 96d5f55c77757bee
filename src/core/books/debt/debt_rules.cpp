#include "books/debt/debt_rules.h"

#include "books/fields.h"
#include "company/rights.h"

namespace kolt {

namespace {

const QString onlyToday = "Vaše přístupová práva povolují opravovat pouze dnešní zápisy.";
const QString onlyThisMonth = "Vaše přístupová práva povolují opravovat pouze zápisy aktuálního měsíce.";

/// An empty date comes before every month.
bool isBeforeMonthOf(Date date, Date workingDate)
{
    return date.isEmpty() || date < workingDate.firstOfMonth();
}

} // namespace

std::vector<DebtCheck> essentialDebtChecks()
{
    return {DebtCheck::given(field::druh, "Druh dokladu musí být vyplněn!"),
            DebtCheck::of(DebtCheck::PartnerNamed, "Název firmy musí být vyplněn!"),
            DebtCheck::given(field::datum, "Datum musí být vyplněno!"),
            DebtCheck::of(DebtCheck::Rate, "Není uveden kurz!")};
}

void requireRightToEdit(EditRight right, const Record& document, int level, Date workingDate)
{
    const Date dated = valueOr(document, field::datum, workingDate);
    switch (right) {
    case EditRight::DayAndMonth:
        if (level < level::editThisMonth && dated < workingDate)
            throw Refusal(onlyToday, "Oprava");
        if (level < level::editAnyDate && isBeforeMonthOf(dated, workingDate))
            throw Refusal(onlyThisMonth, "Oprava");
        return;
    case EditRight::Day:
        if (level < level::editAnyDate && dated < workingDate)
            throw Refusal(onlyToday, "Oprava");
        return;
    case EditRight::FirstInstalmentMonth:
        if (level < level::editAnyDate && isBeforeMonthOf(document[field::prvsplatka], workingDate))
            throw Refusal(onlyThisMonth, "Oprava");
        return;
    case EditRight::Any:
        return;
    }
}

bool offersDeletion(DeleteRight right, bool archive)
{
    return right != DeleteRight::Never && (right != DeleteRight::Archived || archive);
}

void requireRightToDelete(DeleteRight right, const Record& document, bool archive)
{
    KOLT_ASSERT(offersDeletion(right, archive));
    if (right == DeleteRight::Cancelled && !document[field::zrusena])
        throw Refusal("Tato zálohová faktura nebyla zrušena. Nelze ji vymazat z evidence!",
                      "Evidence přijatých zálohových faktur");
    if (right == DeleteRight::Finished && !document[field::zaplaceno])
        throw Refusal("Tyto platby dosud nebyly ukončeny. Kartu nelze zatím vymazat z evidence!",
                      "Opakující se platby");
}

} // namespace kolt
