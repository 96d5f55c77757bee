/*
 * Stamps the day of sending onto a stored invoice under its record lock, updating just the date
 * columns, so the rest of the stored row stays as it is.
 */
#include "books/invoice/mailed.h"

#include "books/vat/vat_slots.h"
#include "company/company.h"
#include "company/keys/invoicing.h"
#include "store/locks.h"

namespace kolt {

bool stampMailed(Company& company, const InvoiceProfile& profile, const Record& invoice)
{
    Database& db = company.db;
    Transaction transaction(db);
    Locks locks(db);
    if (!locks.tryRecord(profile.header(), invoice.id()))
        return false;
    const Date today = company.now().date();
    std::vector<Assignment> stamps{{field::demail, today}};
    // The sign of the summed home-currency tax decides: -210 and 0 give -210 and qualify, a sum of
    // zero does not.
    const bool taxReturned = sum(inHomeCurrency.tax.read(invoice)).isNegative();
    // A dobrdat that the caller's record already holds is kept, so a second sending renews demail
    // alone.
    if (valueOr(invoice, field::dobropis) && invoice[field::dobrdat].isEmpty() && company[lVrkDatZaslani] &&
        taxReturned)
        stamps.push_back({field::dobrdat, today});
    db.update(Query(profile.header()).where(idColumn == invoice.id()), stamps);
    transaction.commit();
    return true;
}

} // namespace kolt
