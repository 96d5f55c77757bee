#include "schema/payables.h"
#include "books/transfer/debt_packages.h"
#include "books/transfer/registers.h"

namespace kolt::transfers {

Transfer receivedAdvanceInvoices()
{
    return {
        .table = Zav3::table(),
        .prihr_code = 21,
        .key = {Zav3::doklad},
        .rows = {{Zav3p::table(), Presence::Payments}},
        .repeatedKey = "Doklad s tímto číslem je v souboru vícekrát!",
        .store = [](Company& company, Package& package,
                    const Progress& progress) { storeDebts(company, receivedAdvanceInvoices(), package, progress); },
        .refusals = [](Company& company, const Package&, const Record& advance,
                       const Records&) { return debtImportRefusals(company, advance); }};
}

Transfer customsDeclarations()
{
    return {.table = ZavJcd::table(),
            .prihr_code = 23,
            .key = {ZavJcd::doklad},
            .rows = {{ZavpJcd::table(), Presence::Payments}},
            .carriesJournal = true,
            .repeatedKey = "Doklad s tímto číslem je v souboru vícekrát!",
            .store = [](Company& company, Package& package,
                        const Progress& progress) { storeDebts(company, customsDeclarations(), package, progress); },
            .refusals = [](Company& company, const Package&, const Record& declaration,
                           const Records&) { return debtImportRefusals(company, declaration); }};
}

} // namespace kolt::transfers
