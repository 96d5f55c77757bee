#include "books/invoice/profile.h"

#include "books/invoice/types.h"
#include "books/transfer/registers.h"
#include "schema/invoices.h"

namespace kolt {

const InvoiceProfile& issuedInvoiceProfile()
{
    static const InvoiceProfile profile{
        .payable = *payableRegisterOf(Poh1::table()),
        .rows = Poh1r::table(),
        .sources = &Poh1z::table(),
        .retentions = &Poh1poz::table(),
        .deductions = &Poh1dz::table(),
        .rateDate = field::uskut,
        .hasTypedBreakdown = [](const Record& header) { return isWithoutRows(header[Poh1::typfa]); },
        .issuesStock = true,
        .salesCode = "VF",
        .posting = postingSourceOf(Poh1::table()),
        .transfer = transfers::issuedInvoices,
        .title = "Evidence vydaných faktur",
        .noun = "faktura",
        .reports = {.list = "Poh1", .withBreakdown = "Fakt_roz", .withoutBreakdown = "Fakt_bez"},
    };
    return profile;
}

} // namespace kolt
