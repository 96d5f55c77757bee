#include "books/document/edit_right.h"

#include "base/error.h"
#include "books/fields.h"
#include "company/rights.h"

namespace kolt {

namespace {

const QString onlyToday = "Vaše přístupová práva povolují opravovat pouze dnešní zápisy.";
const QString onlyThisMonth = "Vaše přístupová práva povolují opravovat pouze zápisy aktuálního měsíce.";

} // namespace

void requireRightToEdit(EditRight right, Date dated, int level, Date workingDate)
{
    // The empty date comes before every day, so a document without one is as old as can be.
    switch (right) {
    case EditRight::DayAndMonth:
        if (level < level::editThisMonth && dated < workingDate)
            throw Refusal(onlyToday, "Oprava");
        if (level < level::editAnyDate && dated < workingDate.firstOfMonth())
            throw Refusal(onlyThisMonth, "Oprava");
        return;
    case EditRight::Day:
        if (level < level::editAnyDate && dated < workingDate)
            throw Refusal(onlyToday, "Oprava");
        return;
    case EditRight::FirstInstalmentMonth:
        if (level < level::editAnyDate && dated < workingDate.firstOfMonth())
            throw Refusal(onlyThisMonth, "Oprava");
        return;
    case EditRight::Any:
        return;
    }
}

void requireRightToEdit(EditRight right, const Record& document, int level, Date workingDate)
{
    const Date dated = right == EditRight::FirstInstalmentMonth ? document[field::prvsplatka]
                                                                : valueOr(document, field::datum, workingDate);
    requireRightToEdit(right, dated, level, workingDate);
}

} // namespace kolt
