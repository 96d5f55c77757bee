/*
 * Decides whether the open document may be saved. Payments are summed first, so that the checks
 * see the current paid amount, and questions are put only after the first round found no fault.
 */
#include "app/register/objections.h"
#include "books/debt/debt_checks.h"
#include "company/business_year.h"
#include "company/keys/periods.h"
#include "payables/other/editor.h"
#include "schema/code_lists.h"
#include "schema/kinds.h"
#include "schema/partners.h"

namespace kolt {

/// Every check is told at once; the save starts only when none failed.
bool OtherDebtEditor::validace()
{
    paidBy.sum();
    Objections objections(*this, side.title);
    DebtChecks checks(document(), kinds().filter, false);
    objections.warnAll(checks.make(DebtChecking::BeforeQuestions));
    const Date caseDate = header[field::pripad];
    // Only a notice: a new document with a case date outside the year can still be saved.
    if (!ArchivData && lpridanoh() && !caseDate.isEmpty() && !PatriDoHR(company, caseDate))
        oMsg.Info(company[lVrkHospRok] ? "Datum účetního případu neodpovídá hospodářskému roku!"
                                       : "Rok účetního případu neodpovídá zpracovávanému roku!",
                  side.title);
    if (!objections.none())
        return false;

    objections.addAll(checks.make(DebtChecking::Questions));
    m_accepted = checks.acceptance();
    return objections.none();
}

} // namespace kolt
