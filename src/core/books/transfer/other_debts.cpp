/*
 * Describes how either of two debt registers travels in a package. The table passed in picks
 * receivables or payables, and with it the code and the payment table, while the key, the message
 * and the checks are common to both.
 */
#include "schema/other_debts.h"
#include "books/fields.h"
#include "books/transfer/debt_packages.h"
#include "books/transfer/registers.h"
#include "schema/partners.h"

namespace kolt::transfers {

Transfer otherDebts(const Table& table)
{
    // A table other than Poh2 counts as payables, so callers pass one of the two.
    const bool receivables = table == Poh2::table();
    return {.table = table,
            .prihr_code = receivables ? 16 : 20,
            .key = {field::doklad},
            .rows = {{receivables ? Poh2p::table() : Zav2p::table(), Presence::Payments}},
            .carriesJournal = true,
            .repeatedKey = "Doklad s tímto číslem je v souboru vícekrát!",
            .partnerFields = {{Poh2::ico, Cisico::ico}, {Poh2::kdo, Cisico::nazev}},
            .store =
                [receivables](Company& company, Package& package, const Progress& progress) {
                    // Builds the description anew from the captured flag, so the callback needs no
                    // reference to the Transfer returned here.
                    storeDebts(company, otherDebts(receivables ? Poh2::table() : Zav2::table()), package, progress);
                },
            .refusals = [](Company& company, const Package&, const Record& debt,
                           const Records&) { return debtImportRefusals(company, debt); }};
}

} // namespace kolt::transfers
