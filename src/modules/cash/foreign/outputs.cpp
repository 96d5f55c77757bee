// Prints, totals, export and charts of the foreign-currency cash book.

#include "app/dialogs/dialog.h"
#include "app/outputs/chart_window.h"
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "app/register/selection.h"
#include "books/money/money_direction.h"
#include "cash/foreign/editor.h"
#include "company/keys/edition.h"
#include "company/keys/periods.h"
#include "company/keys/posting.h"
#include "reports/blocks.h"
#include "schema/cash.h"
#include "schema/currencies.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

/// The opening balances of the chosen currencies, in them and in crowns.
std::pair<Decimal, Decimal> openingOf(Database& db, const SelectedValue& chosen)
{
    // Both sums use the same query, so the two balances cover the same currencies.
    const Query currencies = Query(Kurzy::table()).where(chosen.filter(Kurzy::mena));
    return {db.value(sumOf(Kurzy::pocstav), currencies).number(),
            db.value(sumOf(Kurzy::pocstavkc), currencies).number()};
}

// Gives the amount in rows of one direction and zero in the others, so that receipts and payments
// can be summed side by side over one selection. Rows of P 500 and V 200 give 500 + 0 for In and 0
// + 200 for Out.
Term onlyOf(MoneyDirection pv, const AnyColumn& amount)
{
    return choose(field::pv == pv, amount, Term(Decimal()));
}

// The stored crowns do not carry the direction as a sign, so it is added here for the running
// balance: a receipt of 500 counts as 500, an expenditure of 200 as -200.
Value movementOf(const Record& document)
{
    return directionOf(document) == MoneyDirection::Out ? -document[Poklad_z::kcs] : document[Poklad_z::kcs];
}

// Fills one of the journal's two crown columns. A document of the other direction gives zero,
// which leaves the column's sum unchanged.
Value ofDirection(const Record& document, MoneyDirection pv)
{
    return directionOf(document) == pv ? Value(document[Poklad_z::kcs]) : Value(Decimal());
}

/// The journal from the opening balance of every currency in crowns.
ListReport cashJournal(const frmPoklad_z& editor)
{
    // Only the crown half is taken, because the journal mixes currencies and keeps its balance in
    // crowns. From an opening of 1000, a receipt of 500 and an expenditure of 200 bring the
    // balance to 1500 and then 1300.
    const Decimal opening = openingOf(editor.db, {}).second;
    // clang-format off
    return listOf(editor, foreignCashTitle, {
        Poklad_z::mena, Poklad_z::doklad, Poklad_z::zaplaceno, Poklad_z::pv, Poklad_z::druh, {"Firma", Poklad_z::kdo},
        {"Účel platby", Poklad_z::obsah}, Poklad_z::castka, Poklad_z::kurz,
        summed({"Příjem Kč", types::Money, [](const Record& document) { return ofDirection(document, MoneyDirection::In); }}),
        summed({"Výdej Kč", types::Money, [](const Record& document) { return ofDirection(document, MoneyDirection::Out); }}),
        runningBalance({"Zůstatek Kč", types::Money, movementOf}, opening),
    });
    // clang-format on
}

/// The document alone, or with its entry in the journal.
enum class VoucherType { Basic = 1, WithPosting = 2 };

// `type` comes in as the preselected answer and carries the user's choice out. The caller prints
// only when the result is true.
bool chooseVoucherType(Aplikace& oApp, VoucherType& type)
{
    // The wording follows the same key by which voucher() picks the heading and columns of the
    // posting.
    const QString posting = oApp.company()[lVrkDanEvid] ? "včetně zápisu v deníku" : "včetně účtovacího předpisu";
    const Options types{{VoucherType::Basic, "základní tvar"}, {VoucherType::WithPosting, posting}};
    return Dialog(oApp, "Tisk valutového pokladního dokladu")
        .run(Stack{label("Zadejte typ tisku dokladu:"),
                   field("", type, types::Choice<VoucherType>).options(types).radio()});
}

// Builds the sheet from the editor's current header and, for the longer form, its loaded journal
// rows, so a record must be open; both print commands test hasRecord() first. The direction
// changes only wording: the name, the title of the partner's box and the second signature.
PrintedForm voucher(frmPoklad_z& editor, VoucherType type)
{
    using namespace paper;
    const Record& document = editor.header;
    const QString name =
        (editor.isReceipt() ? "Příjmový valutový pokladní doklad " : "Výdajový valutový pokladní doklad ") +
        document[Poklad_z::doklad];
    // clang-format off
    Blocks blocks{
        letterhead(name),
        sideBySide({
            box("Doklad", {facts({{document, Poklad_z::druh},
                                  {document, Poklad_z::zaplaceno},
                                  {document, Poklad_z::variabil},
                                  {"Částka", document.shown(Poklad_z::castka) + ' ' + document[Poklad_z::mena]},
                                  {document, Poklad_z::kurz}})}),
            box(editor.isReceipt() ? "Přijato od" : "Vyplaceno komu",
                {text(document[Poklad_z::kdo], strong), facts({{document, Poklad_z::ico}})}),
        }),
        box("Účel platby", {text(document[Poklad_z::obsah])}),
        sideBySide({{}, grandTotal("Celkem Kč", document.shown(Poklad_z::kcs))}),
    };
    // clang-format on
    if (type == VoucherType::WithPosting) {
        const bool taxRecords = editor.company[lVrkDanEvid];
        // Tax records and full books keep their entries in different tables. The former print the
        // journal column of each line, the latter its md and d pair.
        const ReportColumns lines = taxRecords ? ReportColumns{Uct8r::sloupec, Uct8r::text, Uct8r::kcs}
                                               : ReportColumns{Uct2r::md, Uct2r::d, Uct2r::text, Uct2r::kcs};
        blocks.insert(blocks.end(), {section(taxRecords ? "Zápis v deníku" : "Účtovací předpis"),
                                     table(editor.journal.rows.records, lines)});
    }
    // Added after the optional posting, so the signatures close the sheet in both forms.
    blocks.push_back(signatures({"Vystavil", editor.isReceipt() ? "Přijal" : "Vyplatil", "Schválil"}));
    // The sheet says which way the money went; the print dialog and the pages after the first name the document.
    return {"Valutový pokladní doklad " + document[Poklad_z::doklad], blocks};
}

void printVoucher(frmPoklad_z& editor, VoucherType type)
{
    DlgTisk2(editor.oApp, voucher(editor, type),
             {.lcFileAgenda = "Pokz", .lcFileDoklad = editor.header[Poklad_z::doklad]});
}

} // namespace

// Prints without asking for a form: the journal from the overview, otherwise the open document,
// with its posting where lVrkAutoPoklad is set. With no record open nothing is printed.
void frmPoklad_z::tisk()
{
    if (view().isOnOverview())
        DlgTisk(oApp, cashJournal(*this));
    else if (hasRecord())
        printVoucher(*this, company[lVrkAutoPoklad] ? VoucherType::WithPosting : VoucherType::Basic);
}

void frmPoklad_z::tiskr()
{
    // The return keeps the question about the voucher from following the journal's menu.
    if (view().isOnOverview())
        return ReportMenu(oApp, {cashJournal(*this)});
    // Here the setting only preselects the form; the user's answer replaces it.
    VoucherType type = company[lVrkAutoPoklad] ? VoucherType::WithPosting : VoucherType::Basic;
    // The record is tested first, so the question does not appear when there is nothing to print.
    if (hasRecord() && chooseVoucherType(oApp, type))
        printVoucher(*this, type);
}

// Shows the same four steps twice, in the currency and in crowns: opening, receipts, payments and
// the resulting balance. The openings are read here and enter as constants, while the sums are
// terms for the totals window to work out over the selection. An opening of 100, receipts of 50
// and payments of 30 end in 120.
void frmPoklad_z::suma()
{
    // Opening balances lie in the currency list, not in the documents, so the currency is taken
    // out of the user's filter and applied there too. Otherwise the openings of all currencies
    // would be added to the movements of one.
    const SelectedValue chosen = selectedValueOf(userSelection(), "mena");
    const auto [opening, openingInCrowns] = openingOf(db, chosen);
    QString title = caption;
    // An inverted filter means all currencies except the named one: EUR gives "(Kromě: EUR)" when
    // inverted and "(Měna: EUR)" when not.
    if (!chosen.value.isEmpty())
        title += (chosen.inverted ? " (Kromě: " : " (Měna: ") + chosen.value + ")";
    const Term receipts = sumOf(onlyOf(MoneyDirection::In, Poklad_z::castka));
    const Term payments = sumOf(onlyOf(MoneyDirection::Out, Poklad_z::castka));
    // Sums the crowns stored in each document instead of converting the currency total, since
    // documents may have been entered at different rates.
    const Term receiptsInCrowns = sumOf(onlyOf(MoneyDirection::In, Poklad_z::kcs));
    const Term paymentsInCrowns = sumOf(onlyOf(MoneyDirection::Out, Poklad_z::kcs));
    frmSuma(oApp, title, selection(),
            {{"Počáteční stav", {Term(opening)}, TotalsLine::Ruled},
             {"Příjem do pokladny", {receipts}},
             {"Výdej z pokladny", {payments}, TotalsLine::Ruled},
             {"Poč.stav + příjem - výdej", {Term(opening) + receipts - payments}, TotalsLine::Ruled},
             {"Počáteční stav v Kč", {Term(openingInCrowns)}, TotalsLine::Ruled},
             {"Příjem v Kč", {receiptsInCrowns}},
             {"Výdej v Kč", {paymentsInCrowns}, TotalsLine::Ruled},
             {"Poč.stav + příjem - výdej v Kč", {Term(openingInCrowns) + receiptsInCrowns - paymentsInCrowns}}});
}

void frmPoklad_z::exdat()
{
    // PV goes out beside the amounts because they do not show the direction: an expenditure of 200
    // is exported as 200 with V.
    DlgExdat(*this, fullAndShort("pokladních dokladů", {{"Měna", Poklad_z::mena},
                                                        {"Doklad", Poklad_z::doklad},
                                                        {"Datum", Poklad_z::datum},
                                                        {"PV", Poklad_z::pv},
                                                        {"Druh", Poklad_z::druh},
                                                        {"Firma", Poklad_z::kdo},
                                                        {"Částka", Poklad_z::castka},
                                                        {"Kč", Poklad_z::kcs}}));
}

void frmPoklad_z::grafy()
{
    // Captured by value in the lambdas below, so they hold their own copy of the selection when
    // the menu calls them.
    const Query listed = selection();
    const auto receipts = [listed](const Term& amount) {
        return ChartAmounts{Query(listed).where(field::pv == MoneyDirection::In), field::datum, amount};
    };
    // Whatever is not a receipt counts as an expenditure. The term is charted as passed: the
    // turnover gives plain crowns, while the balance gives zero minus the crowns so that spending
    // lowers the line.
    const auto expenditures = [listed](const Term& amount) {
        return ChartAmounts{Query(listed).where(field::pv != MoneyDirection::In), field::datum, amount};
    };
    // The balance starts from the opening balances and everything before the first listed day, listed or not.
    const auto balance = [this, receipts, expenditures, listed] {
        const Date first = db.value(minOf(field::datum), listed).date();
        // The comparison is strict, because documents of the first listed day already enter
        // through the chart's own series and would count twice. Archived documents are left out.
        const Query earlier = Query(Poklad_z::table()).where(field::datum < first && !Filter(field::archiv));
        // Earlier receipts of 300 and expenditures of 100 give 200; with an opening of 1000 the
        // line starts at 1200.
        const Decimal before =
            db.value(sumOf(choose(field::pv == MoneyDirection::In, Term(field::kcs), Term(Decimal()) - field::kcs)),
                     earlier)
                .number();
        return runningChart(db, "Stav valutové pokladny",
                            {{"Stav valut",
                              {receipts(field::kcs), expenditures(Term(Decimal()) - field::kcs)},
                              openingOf(db, {}).second + before}});
    };
    // Both series are passed as positive amounts and without a starting balance, so they can be
    // compared with each other.
    const auto turnover = [this, receipts, expenditures] {
        return runningChart(db, "Obrat valutové pokladny",
                            {{"Příjem", {receipts(field::kcs)}}, {"Výdej", {expenditures(field::kcs)}}});
    };
    const auto byMonth = [this, listed] {
        // The year is stored as text: trimmed it completes the title, and as a number it tells the
        // chart which year to divide into months. QString::toInt gives 0 for text that is not a
        // number.
        const QString year = company[cVrkRok].trimmed();
        const auto of = [listed](MoneyDirection pv) {
            return ChartAmounts{Query(listed).where(field::pv == pv), field::datum, field::kcs};
        };
        return monthlyChart(db, "Obrat valutové pokladny po měsících za rok " + year, year.toInt(),
                            {{"Příjem", {of(MoneyDirection::In)}}, {"Výdej", {of(MoneyDirection::Out)}}});
    };
    chartMenu(oApp, {{"Stav valutové pokladny", Chart::Lines, balance},
                     {"Obrat valutové pokladny", Chart::Lines, turnover},
                     {"Obrat po měsících", Chart::Bars, byMonth}});
}

} // namespace kolt
