// Prints, totals, export and charts of the foreign-currency bank statements.

#include "app/outputs/chart_window.h"
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "app/register/selection.h"
#include "bank/foreign/editor.h"
#include "books/money/money_direction.h"
#include "company/keys/periods.h"
#include "reports/blocks.h"
#include "schema/bank.h"

namespace kolt {

namespace {

// Gives the amount for entries of one direction and zero for the rest, so receipts and payments
// can be summed side by side over the same selection. A receipt of 100 and a payment of 40 give
// 100 + 0 and 0 + 40.
Term onlyOf(MoneyDirection pv, const AnyColumn& amount)
{
    return choose(field::pv == pv, amount, Term(0));
}

ReportColumns listColumns()
{
    // No column is marked as summed. Receipts and payments share the amount columns and are told
    // apart by the direction column, so a plain total of 100 received and 40 paid would show 140.
    return {Banka_z::uct,   Banka_z::doklad,   Banka_z::datum, Banka_z::zaplaceno, Banka_z::pv,     Banka_z::druh,
            Banka_z::organ, Banka_z::variabil, Banka_z::mena,  Banka_z::kurz,      Banka_z::castka, Banka_z::kcs};
}

// Lays out one entry as a printed form: the movement beside the partner, and below them the
// pairing beside the total in crowns.
PrintedForm entryForm(const Record& entry)
{
    using namespace paper;
    const QString name = "Výpis z valutového bankovního výpisu " + entry[Banka_z::doklad];
    // The amount is printed together with its currency, since it is not in crowns, and the pairing
    // flag is spelled out as "ano" or "ne".
    return {name,
            {letterhead(name),
             sideBySide({box("Zápis", {facts({{entry, Banka_z::uct},
                                              {entry, Banka_z::pv},
                                              {entry, Banka_z::druh},
                                              {entry, Banka_z::stred},
                                              {"Datum zápisu", entry[Banka_z::datum]},
                                              {"Datum zaplacení", entry[Banka_z::zaplaceno]},
                                              {"Částka", entry.shown(Banka_z::castka) + ' ' + entry[Banka_z::mena]},
                                              {entry, Banka_z::kurz}})}),
                         box("Firma", {text(entry[Banka_z::organ], strong), facts({{entry, Banka_z::ico},
                                                                                   {entry, Banka_z::ucet},
                                                                                   {entry, Banka_z::iban},
                                                                                   {entry, Banka_z::bic},
                                                                                   {entry, Banka_z::variabil}})})}),
             sideBySide({box("Párování", {facts({{"Spárováno", entry[Banka_z::sparovano] ? "ano" : "ne"},
                                                 {entry, Banka_z::sparevid},
                                                 {entry, Banka_z::spardoklad}})}),
                         grandTotal("Celkem Kč", entry.shown(Banka_z::kcs))})}};
}

} // namespace

// Prints the list from the overview and the open entry from the card, passing the statement number
// on for the file name. Without a record the card prints nothing.
void frmBanka_z::tisk()
{
    if (view().isOnOverview())
        DlgTisk(oApp, listOf(*this, foreignBankTitle, listColumns()));
    else if (hasRecord())
        DlgTisk2(oApp, entryForm(header), {.lcFileAgenda = "Banz", .lcFileDoklad = header[Banka_z::doklad]});
}

void frmBanka_z::tiskr()
{
    // Both reports in the menu are lists, so from the card this command falls back to the single
    // entry that tisk() prints.
    if (!view().isOnOverview())
        return tisk();
    ListReport byCurrencies = listOf(*this, "Valutové bankovní výpisy po měnách", listColumns());
    // Grouping by currency applies to this copy of the list; the first report in the menu is built
    // separately and stays ungrouped.
    byCurrencies.groups = {{Banka_z::mena}};
    ReportMenu(oApp, {listOf(*this, foreignBankTitle, listColumns()), byCurrencies});
}

// Totals the selected entries by direction, first in the currency of the entries and then in
// crowns. The title names the user's restriction on currency, because the figures of the first
// three lines depend on it.
void frmBanka_z::suma()
{
    const SelectedValue restriction = selectedValueOf(userSelection(), "mena");
    QString title = caption;
    // A restriction to "eur" adds " (Měna: EUR)" to the title, an inverted one " (Kromě: EUR)".
    // Without a restriction the caption stands alone.
    if (!restriction.value.isEmpty())
        title += (restriction.inverted ? " (Kromě: " : " (Měna: ") + restriction.value.toUpper() + ")";
    // The four terms are reused for the differences below, so a difference cannot drift from the
    // lines above it. With 100 received and 40 paid the third line shows 60.
    const Term receipts = sumOf(onlyOf(MoneyDirection::In, Banka_z::castka));
    const Term payments = sumOf(onlyOf(MoneyDirection::Out, Banka_z::castka));
    const Term receiptsInCrowns = sumOf(onlyOf(MoneyDirection::In, Banka_z::kcs));
    const Term paymentsInCrowns = sumOf(onlyOf(MoneyDirection::Out, Banka_z::kcs));
    frmSuma(oApp, title, selection(),
            {{"Příjem", {receipts}},
             {"Výdej", {payments}, TotalsLine::Ruled},
             {"Příjem - výdej", {receipts - payments}, TotalsLine::Ruled},
             {"Příjem v Kč", {receiptsInCrowns}},
             {"Výdej v Kč", {paymentsInCrowns}, TotalsLine::Ruled},
             {"Příjem Kč - výdej Kč", {receiptsInCrowns - paymentsInCrowns}}});
}

void frmBanka_z::exdat()
{
    DlgExdat(*this, fullAndShort("dokladů", {{"Měna", Banka_z::mena},
                                             {"Doklad", Banka_z::doklad},
                                             {"Datum", Banka_z::datum},
                                             {"PV", Banka_z::pv},
                                             {"Druh", Banka_z::druh},
                                             {"Firma", Banka_z::organ},
                                             {"Částka", Banka_z::castka},
                                             {"Kč", Banka_z::kcs}}));
}

// Offers two charts of the entries selected in the register, a running one and one by months. Both
// take the crown amount, so movements in different currencies can share an axis, and both place it
// by the date of the entry, not the date of payment.
void frmBanka_z::grafy()
{
    const Query listed = selection();
    // The selection is captured by value, so this helper can itself be copied into the chart
    // lambdas below and used there without referring to local variables of this method.
    const auto turnover = [listed](MoneyDirection pv) {
        const Filter side =
            pv == MoneyDirection::In ? Filter(field::pv == pv) : Filter(field::pv != MoneyDirection::In);
        return std::vector<ChartAmounts>{{listed.where(side), field::datum, field::kcs}};
    };
    const int year = company[cVrkRok].toInt();
    // The chart lambdas copy the selection, the helper and the year, and so do not depend on this
    // method still running when a chart is chosen. The editor is held by pointer, for its
    // database, and must still exist then.
    chartMenu(oApp,
              {{"Obrat dle valutových výpisů", Chart::Lines,
                [=, this] {
                    return runningChart(
                        db, "Obrat dle valutových výpisů",
                        {{"Příjem", turnover(MoneyDirection::In)}, {"Výdej", turnover(MoneyDirection::Out)}});
                }},
               {"Obrat po měsících", Chart::Bars, [=, this] {
                    // The year of the company's books goes into the title and also to the chart
                    // itself, so the two agree.
                    return monthlyChart(
                        db, "Obrat dle valutových bankovních výpisů po měsících za rok " + QString::number(year), year,
                        {{"Příjem", turnover(MoneyDirection::In)},
                         {"Výdej", {{listed.where(field::pv == MoneyDirection::Out), field::datum, field::kcs}}}});
                }}});
}

} // namespace kolt
