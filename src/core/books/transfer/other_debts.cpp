#include "schema/other_debts.h"
#include "books/debt/debt_checks.h"
#include "books/fields.h"
#include "books/transfer/registers.h"
#include "schema/kinds.h"
#include "schema/partners.h"

namespace kolt::transfers {

Transfer otherDebts(const Table& table)
{
    const bool receivables = table == Poh2::table();
    const QString kindGroup = receivables ? "OV" : "OP";
    return {.table = table,
            .prihr_code = receivables ? 16 : 20,
            .key = {field::doklad},
            .rows = {{receivables ? Poh2p::table() : Zav2p::table(), Presence::Payments}},
            .carriesJournal = true,
            .repeatedKey = "Doklad s tímto číslem je v souboru vícekrát!",
            .partnerFields = {{Poh2::ico, Cisico::ico}, {Poh2::kdo, Cisico::nazev}},
            .refusals = [kindGroup](Company& company, const Package&, const Record& debt) {
                const bool archived = debt[field::archiv] || debt[field::stara] || debt[field::starde];
                return textsOf(refusedOtherDebt(company, debt, Cisdokl::skupina == kindGroup, archived));
            }};
}

} // namespace kolt::transfers
