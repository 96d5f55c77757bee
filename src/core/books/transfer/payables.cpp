/*
 * Describes how two registers of payables travel in a package, advance invoices received and
 * customs declarations. They differ in tables and code, and the declarations add a check of the
 * customs office to the common checks of debts.
 */
#include "schema/payables.h"
#include "books/partners/partner_checks.h"
#include "books/transfer/debt_packages.h"
#include "books/transfer/registers.h"

namespace kolt::transfers {

Transfer receivedAdvanceInvoices()
{
    // The store callback calls this function again, but not before it runs, so building the
    // description does not recurse.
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
            .repeatedKey = "Doklad s tímto číslem je v souboru vícekrát!",
            .store = [](Company& company, Package& package,
                        const Progress& progress) { storeDebts(company, customsDeclarations(), package, progress); },
            // The customs office is a partner as the window's block takes it: by a number that passes its check.
            .refusals =
                [](Company& company, const Package&, const Record& declaration, const Records&) {
                    // The faults are gathered, so a declaration can be refused for several reasons
                    // at once.
                    QStringList refused = debtImportRefusals(company, declaration);
                    // An empty number is accepted. The prefix tells the user that the fault lies
                    // in the customs office's number and not in another partner's.
                    if (const QString ico = declaration[ZavJcd::icocel]; !ico.isEmpty())
                        if (const std::optional<QString> fault = icoFault(ico))
                            refused << "Celnice: " + *fault;
                    return refused;
                }};
}

} // namespace kolt::transfers
