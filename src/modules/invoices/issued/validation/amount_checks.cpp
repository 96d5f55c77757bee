#include "books/invoice/checks.h"
#include "company/keys/receivables.h"
#include "invoices/issued/validation/checks.h"

namespace kolt {

/// The books refuse what is wrong with the amounts; the window asks only where the settings let a customer over
/// the credit limit.
void checkAmounts(Invoice& invoice, Verdict& verdict)
{
    const InvoiceDocument document = invoice.document();
    verdict.failEach(refusedDeductions(document));
    verdict.failEach(refusedPayments(document));
    const bool exceeds = exceedsCredit(document, invoice.isNew());
    if (invoice.company[lVrkObjUlozKred])
        verdict.failIf(exceeds, creditExceeded, "Kontrola odběratele");
    else
        verdict.askIf(exceeds, "Odběratel překročil svůj kredit, chcete pokračovat?", true, "Kontrola odběratele");
}

} // namespace kolt
