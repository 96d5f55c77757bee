#include "schema/payables.h"
#include "books/debt/debt_checks.h"
#include "books/transfer/registers.h"
#include "schema/kinds.h"

namespace kolt::transfers {

Transfer receivedAdvanceInvoices()
{
    return {.table = Zav3::table(),
            .prihr_code = 21,
            .key = {Zav3::doklad},
            .rows = {{Zav3p::table(), Presence::Payments}},
            .repeatedKey = "Doklad s tímto číslem je v souboru vícekrát!",
            .refusals = [](Company& company, const Package&, const Record& advance) {
                return textsOf(refusedAdvanceHeader(company, advance, Cisdokl::skupina == "FP")) +
                       textsOf(refusedClaim(advance));
            }};
}

} // namespace kolt::transfers
