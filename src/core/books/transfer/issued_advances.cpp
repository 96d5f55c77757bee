#include "books/invoice/profile.h"
#include "books/transfer/invoice_packages.h"
#include "books/transfer/registers.h"
#include "schema/advances.h"

namespace kolt::transfers {

Transfer issuedAdvances()
{
    // No journal travels: in the tax-records edition the import posts each advance invoice anew, since the sender's
    // journal document would name an unrelated one here.
    return {
        .table = Poh3::table(),
        .prihr_code = 17,
        .key = {Poh3::doklad},
        .rows = {Poh3r::table(), {Poh3p::table(), Presence::Payments}, {Poh3z::table(), Presence::Optional}},
        .rowsMakeAmounts = true,
        .innerLinks = {{Poh3r::idsada, Poh3r::table()}},
        .repeatedKey = "Doklad s tímto číslem je v souboru vícekrát!",
        .imp1_test =
            [](Company& company, Package& package) {
                for (Record& advance : package[Poh3::table()])
                    completeCurrency(company, advance);
                findCards(company, package, Poh3r::table());
            },
        .imp2_zauct = [](Company& company, Package& package) { addCustomers(company, issuedAdvances(), package); },
        .store = [](Company& company, Package& package,
                    const Progress& progress) { storeInvoices(company, issuedAdvanceProfile(), package, progress); }};
}

} // namespace kolt::transfers
