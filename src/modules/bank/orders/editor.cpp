/*
 * Edits the registers of domestic and foreign payment orders with one class, the flag abroad
 * choosing the table, the caption and the tools. Leaving an account or IBAN field looks up the
 * payee among the partners and fills in what the order lacks. Saving, deleting and clearing are
 * passed on to the payment order functions together with the header's own table, so both registers
 * take the same path. The commands that clear payment dates or approvals check the user's right
 * first and reload the register afterwards.
 */
#include "bank/orders/editor.h"

#include "app/outputs/export_dialog.h"
#include "app/outputs/totals_window.h"
#include "app/pickers/partners.h"
#include "app/session.h"
#include "books/payments/order_checks.h"
#include "books/payments/order_sending.h"
#include "books/payments/payment_orders.h"
#include "books/transfer/registers.h"
#include "company/rights.h"
#include "schema/partners.h"
#include "schema/payment_orders.h"

namespace kolt {

namespace {

/// The register shows orders of the type "P", in either case, and those without a type.
Filter paymentOrderType()
{
    return upperOf(Banprik::typ) == "P" || Banprik::typ == "";
}

CodeList description(bool abroad)
{
    // Whichever table is chosen, the editor addresses it through the columns of Banprik, so
    // Banpri_z has to offer those used here under the same names.
    const Table& orders = abroad ? Banpri_z::table() : Banprik::table();
    return {
        .table = &orders,
        .area = "Banka",
        .payrollArea = "CisJine",
        .caption = abroad ? "Zahraniční příkazy k úhradě" : paymentOrdersTitle,
        // The bank's file pays the account exactly as the order holds it.
        .refusals = [](Company&, const Record& order) { return payeeAccountRefusals(order); },
        .defaults =
            [](Editor& editor, Record& order) {
                // The type keeps a new order within paymentOrderType() and in the export, which
                // leaves out orders without a type.
                order.set(Banprik::typ, "P").set(Banprik::zaplatit, true);
                // The payee's account comes first; the own account is one of few.
                editor.focus(Banprik::ucet);
            },
        .hiddenTools = {},
        .setUp =
            [abroad](CodeListEditor& editor) {
                editor.cUserFilter = paymentOrderType();
                editor.showTools({Tool::copydok, Tool::mmedia, Tool::suma, Tool::tisk, Tool::exdat});
                // Orders abroad are listed only: the forms and the home-banking file are of domestic orders.
                if (abroad)
                    editor.hideTools({Tool::tisk});
            },
    };
}

} // namespace

frmBanPrik::frmBanPrik(Aplikace& oApp, bool abroad) : CodeListEditor(oApp, description(abroad)), abroad(abroad)
{
    opensOnLast = true;
    noun = nouns::zapis;
    if (!abroad)
        offerTransfer(transfers::paymentOrders());
}

bool frmBanPrik::mayChangeOrders() const
{
    return nPravo() >= level::edit;
}

void frmBanPrik::requireChangeRight() const
{
    if (!mayChangeOrders())
        throw Refusal(noRightToChangeOrders, rightsTitle);
}

bool frmBanPrik::offersPartnerSearch() const
{
    return !company.isPayroll();
}

// Overwrites the payee's name, account and bank. Without withIban the IBAN and BIC of the order
// stay as they are, which is what a search by domestic account wants.
void frmBanPrik::takePartner(const Record& partner, bool withIban)
{
    const auto [number, bank] = splitAccount(partner[Cisico::ucet]);
    header.set(Banprik::firma, partner[Cisico::nazev]).set(Banprik::ucet, number).set(Banprik::bank, bank);
    if (withIban)
        header.set(Banprik::iban, partner[Cisico::iban]).set(Banprik::bic, partner[Cisico::bic]);
}

/// The payee of a typed account, when the order names none yet.
void frmBanPrik::accountLeft()
{
    // An order that already names a payee is left alone, so a lookup on leaving the field cannot
    // replace a name entered by hand.
    if (company.isPayroll() || !luloz() || !header[Banprik::firma].isEmpty())
        return;
    const QString number = header[Banprik::ucet].trimmed();
    const QString bank = header[Banprik::bank].trimmed();
    if (number.isEmpty() || bank.isEmpty())
        return;
    // Partners hold number and bank code in one column, so the two fields are joined before
    // comparing: 1234 and 5678 become "1234/5678". The match is exact, and only the name has to be
    // filled in, as the account is already there.
    const QString account = number + "/" + bank;
    if (const auto partner = db.first(Cisico::ucet == account)) {
        header.set(Banprik::firma, (*partner)[Cisico::nazev]);
        return;
    }
    // No partner has exactly this account, so the user may pick one; cancelling leaves the order
    // unchanged.
    if (const auto partner = pickPartner(oApp, {.cDejUcet = account}))
        takePartner(*partner, false);
}

void frmBanPrik::ibanLeft()
{
    if (company.isPayroll() || !luloz() || !header[Banprik::firma].isEmpty())
        return;
    const QString iban = header[Banprik::iban].trimmed();
    if (iban.isEmpty())
        return;
    // An exact match by IBAN also supplies the BIC and the domestic account, replacing an account
    // typed before.
    if (const auto partner = db.first(Cisico::iban == iban)) {
        header.set(Banprik::firma, (*partner)[Cisico::nazev]).set(Banprik::bic, (*partner)[Cisico::bic]);
        const auto [number, bank] = splitAccount((*partner)[Cisico::ucet]);
        header.set(Banprik::ucet, number).set(Banprik::bank, bank);
        return;
    }
    if (const auto partner = pickPartner(oApp, {.cDejIBAN = iban}))
        takePartner(*partner, true);
}

// Unlike the lookups on leaving a field, this runs even when a payee is named: the name serves as
// the search text and the chosen partner replaces it.
void frmBanPrik::pickPayee()
{
    if (const auto partner = pickPartner(oApp, {.cDejNazev = header[Banprik::firma].trimmed()}))
        takePartner(*partner, true);
}

/// A copy is a new order, to be paid when its due date is given.
void frmBanPrik::defcopyrec()
{
    // The base class makes the copy first; the values below then replace those that must not carry
    // over, such as the payment date, which would make the new order count as paid.
    CodeListEditor::defcopyrec();
    header.set(Banprik::zapldne, Date())
        .set(Banprik::zaplaceno, Date())
        .set(Banprik::zaplatit, true)
        .set(Banprik::zdroj, "Příkaz k úhradě")
        .set(Banprik::uzivatel, "KOPIE")
        .set(Banprik::uzivdat, workingDate())
        .set(Banprik::doklad, "");
    focus(Banprik::zapldne);
}

// The editor's own filter always takes part, so even without a user's selection only orders of
// type P or without a type are covered.
Filter frmBanPrik::shown() const
{
    return cUserFilter && userSelection().filter;
}

void frmBanPrik::clearPaymentDate()
{
    requireChangeRight();
    if (!hasRecord())
        return;
    Locks locks(db);
    clearOrders(company, locks, header.table(), {header.id()}, OrderClearing::PaymentDate);
    reload();
}

void frmBanPrik::clearApproval()
{
    requireChangeRight();
    if (!hasRecord())
        return;
    Locks locks(db);
    clearOrders(company, locks, header.table(), {header.id()}, OrderClearing::Approval);
    reload();
}

// Clears one kind of data in all orders that shown() covers. The question depends on whether the
// user has narrowed the register, so that clearing the whole of it is confirmed in plain words; a
// refusal leaves everything as it was.
void frmBanPrik::clearAll(const QString& selectedQuestion, const QString& wholeQuestion, OrderClearing clearing)
{
    requireChangeRight();
    const bool filtered = !userSelection().filter.isEmpty();
    if (!oMsg.lAnoNe(filtered ? selectedQuestion : wholeQuestion, true, bankOrdersTitle))
        return;
    Locks locks(db);
    clearOrders(company, locks, header.table(), db.ids(Query(header.table()).where(shown())), clearing);
    reload();
}

void frmBanPrik::clearPaymentDates()
{
    clearAll("Mám vymazat datum uhrazení ve vybraných příkazech?", "Mám vymazat datum uhrazení z celé evidence?",
             OrderClearing::PaymentDate);
}

void frmBanPrik::clearApprovals()
{
    clearAll("Mám vymazat údaj zaplatit ve vybraných příkazech?", "Mám vymazat údaj zaplatit v celé evidenci?",
             OrderClearing::Approval);
}

void frmBanPrik::writeAll()
{
    writePaymentOrder(company, header, documentUser());
}

void frmBanPrik::deleteRecord()
{
    deletePaymentOrder(company, header.table(), header.id(), documentUser());
}

void frmBanPrik::suma()
{
    // An empty date stands for an order not yet paid. Counts and amounts are sums over a
    // condition, which lets one set of rows yield all the lines. With 100 paid, 200 unpaid and
    // approved, and 300 unpaid without approval, two orders worth 500 are unpaid and one worth 200
    // is to be paid.
    const Filter unpaid = Banprik::zaplaceno == Date();
    const auto count = [](const Filter& condition) { return sumOf(choose(condition, 1, 0)); };
    const auto amount = [](const Filter& condition) { return sumOf(choose(condition, Banprik::castka, 0)); };
    const Filter toPay = unpaid && Filter(Banprik::zaplatit);
    frmSuma(*this, {{"Celkový počet položek", {countOf()}, TotalsLine::Ruled},
                    {"Počet uhrazených", {count(!unpaid)}},
                    {"Počet neuhrazených", {count(unpaid)}},
                    {"Celková neuhrazená částka", {amount(unpaid)}, TotalsLine::Ruled},
                    {"Počet vybraných k úhradě", {count(toPay)}},
                    {"Částka k úhradě", {amount(toPay)}}});
}

void frmBanPrik::exdat()
{
    // Orders without a type are listed, but not exported.
    const Query exported = selection().where(upperOf(Banprik::typ) == "P");
    DlgExdat(oApp, "prikazy", exported,
             fullAndShort("příkazů", {{"Ve_prospěch", Banprik::firma},
                                      {"Částka_Kč", Banprik::castka},
                                      {"Variabilní", Banprik::var_sym},
                                      {"Splatnost", Banprik::zapldne},
                                      {"Uhrazeno", Banprik::zaplaceno},
                                      {"Na_vrub", Banprik::muj_uct},
                                      {"Zaplatit", Banprik::zaplatit}}));
}

} // namespace kolt
