/*
 * Describes the register of issued invoices to the package transfer, and fills in what an incoming
 * invoice may lack. The hooks share no state but the company and the package: `complete` mends
 * headers, rows and deductions in the package's own records, and `storeInvoices` writes from those
 * same records. `returnAdvances` works on a stored invoice instead, and `completeIncomingInvoice`
 * takes a single invoice, so it needs no package.
 */
#include "books/currency.h"
#include "books/fields.h"
#include "books/invoice/deductions.h"
#include "books/invoice/profile.h"
#include "books/partners/partners.h"
#include "books/transfer/deducted_advances.h"
#include "books/transfer/invoice_packages.h"
#include "books/transfer/registers.h"
#include "books/vat/tax_advance_slots.h"
#include "books/vat/vat_slots.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "company/keys/invoice_print.h"
#include "schema/advances.h"
#include "schema/invoices.h"
#include "schema/partners.h"
#include "schema/stock.h"

namespace kolt::transfers {

namespace {

void fillIfEmpty(Record& record, const AnyColumn& column, const Value& value)
{
    if (record.value(column).isEmpty())
        record.setValue(column, value);
}

/// The rows of the oldest versions had only an amount.
void upgradeRows(Package& package)
{
    // Rows find their header by the package's ids; the pointers hold only while its header records
    // stay in place.
    std::map<Id, const Record*> invoices;
    for (const Record& invoice : package[Poh1::table()])
        invoices[invoice.id()] = &invoice;
    for (Record& row : package[Poh1r::table()]) {
        // With the quantity 1 every price equals the amount: a row with `kcs` 250 gets 250 in all
        // four.
        row.set(Poh1r::pocet, 1);
        for (const auto& price : {Poh1r::cena, Poh1r::cenapjs, Poh1r::kcrad, Poh1r::kcraduct})
            row.set(price, row[Poh1r::kcs]);
        // Only a column missing from the whole package is taken from the header; a row must then
        // name an invoice of the package, or `at` throws.
        if (package.lacked(Poh1r::table(), Poh1r::stredisko)) {
            const Record& invoice = *invoices.at(row[Poh1r::id_hlava]);
            row.set(Poh1r::stredisko, invoice[Poh1::stred]).copy(invoice, {Poh1::aktivita, Poh1::zakazka});
        }
    }
}

void completeDeduction(Company& company, Record& deduction)
{
    // The id 0 links to no document, so the number beside it is dropped and the amounts stay as
    // they came.
    if (deduction[Poh1dz::id_danzal] == 0) {
        deduction.clear({Poh1dz::dokladdz});
        return;
    }
    completeCurrency(company, deduction);
    fillIfEmpty(deduction, Poh1dz::fmena, deduction[Poh1dz::mena]);
    // `kc` can stand for the other amounts only in the accounting currency: there a `kc` of 1210
    // fills an empty `castka` with 1210, while a `castka` that came is kept.
    if (!isHomeCurrency(company, deduction[Poh1dz::mena]))
        return;
    fillIfEmpty(deduction, Poh1dz::castka, deduction[Poh1dz::kc]);
    fillIfEmpty(deduction, Poh1dz::fcastka, deduction[Poh1dz::kc]);
    advanceInCurrency.fillFrom(deduction, advanceInHome);
}

void complete(Company& company, Package& package)
{
    for (Record& invoice : package[Poh1::table()])
        completeIncomingInvoice(company, invoice);
    // The one column decides for the whole package, since upgrading rows that came with prices
    // would overwrite them with `kcs`.
    if (package.lacked(Poh1r::table(), Poh1r::cenapjs))
        upgradeRows(package);
    findCards(company, package, Poh1r::table());
    for (Record& deduction : package[Poh1dz::table()])
        completeDeduction(company, deduction);
}

/// A replaced invoice frees what it drew, as its deletion would.
void returnAdvances(Company& company, const Record& invoice)
{
    // The deductions are read from the database by the invoice's id, so this must run before they
    // are deleted.
    releaseDrawing(company, invoice, company.db.rowsOf(Poh1dz::table(), invoice.id()));
}

} // namespace

Transfer issuedInvoices()
{
    // The description is built anew at each call; the hook that calls `issuedInvoices` again does
    // so only when it runs, so this does not recurse.
    return {
        .table = Poh1::table(),
        .prihr_code = 15,
        .key = {Poh1::doklad},
        .rows = {Poh1r::table(),
                 {Poh1p::table(), Presence::Payments},
                 {Poh1z::table(), Presence::Optional},
                 {Poh1poz::table(), Presence::Optional},
                 {Poh1dz::table(), Presence::Optional}},
        .rowsMakeAmounts = true,
        .carriesJournal = true,
        .innerLinks = {{Poh1r::idsada, Poh1r::table()}},
        .outerLinks = {{Poh1dz::id_danzal, Poh1dz::dokladdz, Danzal::doklad},
                       {Poh1z::id_zalohy, Poh1z::zalohy, Poh3::doklad}},
        .partnerFields = {{Poh1::icoodb, Cisico::ico},
                          {Poh1::i_nazev2, Cisico::nazev2},
                          {Poh1::i_zakcis, Cisico::zakcislo},
                          {Poh1::i_ulice, Cisico::ulice},
                          {Poh1::i_psc, Cisico::psc},
                          {Poh1::i_misto, Cisico::misto},
                          {Poh1::i_stat, Cisico::stat},
                          {Poh1::i_kod2, Cisico::kod2},
                          {Poh1::i_dulice, Cisico::druulice},
                          {Poh1::i_dpsc, Cisico::drupsc},
                          {Poh1::i_dmisto, Cisico::drumisto}},
        .imp1_test = complete,
        .imp2_zauct = [](Company& company, Package& package) { addCustomers(company, issuedInvoices(), package); },
        .store = [](Company& company, Package& package,
                    const Progress& progress) { storeInvoices(company, issuedInvoiceProfile(), package, progress); },
        .takeBack = returnAdvances,
        .imp5_end = relinkDeductedAdvances};
}

} // namespace kolt::transfers

namespace kolt {

void completeIncomingInvoice(Company& company, Record& invoice, const std::optional<Record>* customersCard)
{
    const QString paymentForm = invoice[Poh1::foruhr];
    invoice.set(Poh1::foruhr, paymentForm.left(1).toUpper() + paymentForm.mid(1).toLower());
    // Account, IBAN and BIC are copied together and only when `ucet` is empty, so an invoice that
    // came with an account keeps its own three.
    if (invoice[Poh1::ucet].isEmpty() && !invoice[Poh1::icoodb].isEmpty())
        if (const auto partner =
                customersCard ? *customersCard : company.db.first(Cisico::ico == invoice[Poh1::icoodb]))
            invoice.copy(*partner, {Poh1::ucet, Poh1::iban, Poh1::bic});
    transfers::fillIfEmpty(invoice, Poh1::uct, company[cVrkFaBankUct]);
    transfers::fillIfEmpty(invoice, Poh1::menaorg, company[UcetniMena]);
    // `oldverze` is cleared only where the date had to be filled from `uskut`.
    if (invoice[Poh1::pripad].isEmpty())
        invoice.set(Poh1::pripad, invoice[Poh1::uskut]).set(Poh1::oldverze, false);
    completeCurrency(company, invoice);
}

} // namespace kolt
