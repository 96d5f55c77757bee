/*
 * Builds what the recurring debts window prints, sums and exports. Small functions describe the
 * lists, the card form and the column sets as data, and the RecurringEditor overrides hand these
 * to the shared dialogs. Receivables and payables go through the same code: what differs between
 * them is read from the editor's side and payable. The lists and the export name tables to query,
 * while the printed card is built from the header and rows that the editor holds.
 */
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "books/vat/vat_code.h"
#include "company/keys/vat.h"
#include "payables/recurring/editor.h"
#include "reports/blocks.h"
#include "schema/other_debts.h"

namespace kolt {

namespace {

// Shared by the printed card and by the list with calendars, so a column changed here changes in
// both. The export keeps its own list in exdat and does not follow.
ReportColumns calendarColumns()
{
    return {{"Datum", field::datum},
            summed({"Osvobozeno", field::zakladosv}),
            summed({"Základ 0%", field::zaklad0}),
            summed({"Základ 1. sníž.", field::zaklad5}),
            summed({"Základ zákl.", field::zaklad22}),
            summed({"DPH 1. sníž.", field::dan5}),
            summed({"DPH zákl.", field::dan22}),
            summed({"Splátka", field::splatka}),
            summed({"Záloha", field::zaloha}),
            summed({"K úhradě", field::kuhrade})};
}

ReportColumns paymentLines()
{
    return {{"Datum", field::zapldatum},
            {"Způsob", field::zaplzpusob},
            {"Účet", field::zaplucet},
            {"Doklad", field::zapldoklad},
            summed({"Zaplaceno Kč", field::zaplkcs})};
}

// The base of the lists: tisk prints it as it stands, tiskr offers it first, and withRows extends
// a copy of it.
ListReport cardList(const RecurringEditor& editor)
{
    const PayableRegister& payable = editor.payable;
    return listOf(editor, editor.side.listTitle,
                  {{"Evid.číslo", payable.number},
                   {"Předmět", payable.subject},
                   {editor.side.partnerCaption, payable.partner},
                   {"Var.symbol", field::variabil},
                   {"1.splátka", Poh4::prvsplatka},
                   {"Perioda", Poh4::perioda},
                   {"Splátek", Poh4::pocsplatek},
                   {"Zapl.", Poh4::zaplsplat},
                   summed({"Splátka", Poh4::splatka}),
                   summed({"Zaplaceno", field::zaplkcs}),
                   {"Konec", field::zaplaceno}});
}

ListReport withRows(const RecurringEditor& editor, const QString& of, const Table& rows, ReportColumns columns)
{
    ListReport list = cardList(editor);
    // Replaces the plain title that cardList set: a listTitle of "Karty" with "platby" passed in
    // becomes "Karty - platby".
    list.title = editor.side.listTitle + " - " + of;
    list.rows = {Query(rows), std::move(columns)};
    return list;
}

// The grand total at the foot is the amount of one instalment from the header, not the sum of the
// calendar; the calendar and the payments are summed in their own tables.
PrintedForm card(const RecurringEditor& editor)
{
    using namespace paper;
    const Record& document = editor.header;
    const PayableRegister& payable = editor.payable;
    const QString name = "Karta opakující se platby " + document[payable.number];
    return {name,
            {letterhead(name),
             sideBySide({box("Karta", {facts({{document, field::druh},
                                              {"Předmět plateb", document[payable.subject]},
                                              {"Variabilní symbol", document[field::variabil]},
                                              {"Forma úhrady", document[field::foruhr]},
                                              {"1. splátka", document[Poh4::prvsplatka]},
                                              {"Perioda", document[Poh4::perioda]},
                                              {"Počet splátek", QString::number(document[Poh4::pocsplatek])}})}),
                         box(editor.side.partnerCaption,
                             {text(document[payable.partner], strong),
                              facts({{"IČO", document[payable.ico]}, {"DIČ", document[field::dic]}})})}),
             section("Splátkový kalendář"), table(editor.calendar.records, calendarColumns()), section("Platby"),
             table(editor.payments.records, paymentLines()),
             sideBySide({facts({{"Zaplaceno", document.shown(field::zaplkcs)},
                                {"Zaplaceno splátek", QString::number(document[Poh4::zaplsplat])}}),
                         grandTotal("Splátka Kč", document.shown(Poh4::splatka))})}};
}

/// "Základ_21", a column of a rate named by its code, whose dot a spreadsheet does not take.
QString rateHeading(const QString& what, const Decimal& rate)
{
    // Only the dot is replaced, after the padding is trimmed: a rate written as "10.5" ends the
    // heading as "10_5", one written as "21" stays "21".
    return what + AppKody::dph2str(rate).trimmed().replace(".", "_");
}

} // namespace

void RecurringEditor::tisk()
{
    // On the overview the whole list is printed, on the other pages the current card. With no
    // record there is nothing to lay out, and the command ends silently.
    if (view().isOnOverview())
        DlgTisk(oApp, cardList(*this));
    else if (hasRecord())
        DlgTisk2(oApp, card(*this));
}

void RecurringEditor::tiskr()
{
    // The choice of lists belongs to the overview. Elsewhere tisk takes its branch for a single
    // card, so both print commands give the same form there.
    if (!view().isOnOverview())
        return tisk();
    ReportMenu(oApp, {cardList(*this), withRows(*this, "splátkové kalendáře", side.calendar, calendarColumns()),
                      withRows(*this, "platby", payable.payments, paymentLines())});
}

void RecurringEditor::suma()
{
    // What remains is summed as a difference per card, so an overpaid card lowers the total. Cards
    // of 10000 with 4000 paid and of 0 with 500 paid give 6000 - 500 = 5500.
    frmSuma(*this, {{"Orientační cena", {sumOf(Poh4::cena)}, TotalsLine::Ruled},
                    {"Záloha na splátky", {sumOf(Poh4::zaloha)}, TotalsLine::Ruled},
                    {"Zaplaceno", {sumOf(field::zaplkcs)}, TotalsLine::Ruled},
                    {"Orientačně zbývá k úhradě", {sumOf(Poh4::cena - field::zaplkcs)}, TotalsLine::Ruled},
                    {"Počet záznamů", {countOf()}, TotalsLine::Ruled}});
}

void RecurringEditor::exdat()
{
    // The short header serves three of the four shapes below. Its names use underscores in place
    // of spaces, as do those of the row columns.
    const ReportColumns heading{{"Evid_číslo", payable.number},      {"Předmět_plateb", payable.subject},
                                {"První_splátka", Poh4::prvsplatka}, {"Počet_splátek", Poh4::pocsplatek},
                                {"Splátka_Kč", Poh4::splatka},       {"Zapl_splátek", Poh4::zaplsplat},
                                {"Ukončeno", field::zaplaceno}};
    // The rates in these headings come from the company's settings, one set for the whole export,
    // whereas the window's grids caption theirs by the dates of the rows. The numbers of the
    // settings do not follow the order of the columns: 3 goes with zaklad3, 1 with zaklad5 and 2
    // with zaklad22, and the taxes pair the same way.
    const ReportColumns planned{{"Datum_splátky", field::datum},
                                {"Základ_osv", field::zakladosv},
                                {"Základ_0", field::zaklad0},
                                {rateHeading("Základ_", company[nVrkSazDph3]), field::zaklad3},
                                {rateHeading("Základ_", company[nVrkSazDph1]), field::zaklad5},
                                {rateHeading("Základ_", company[nVrkSazDph2]), field::zaklad22},
                                {rateHeading("DPH_", company[nVrkSazDph3]), field::dan3},
                                {rateHeading("DPH_", company[nVrkSazDph1]), field::dan5},
                                {rateHeading("DPH_", company[nVrkSazDph2]), field::dan22},
                                {"Splátka", field::splatka},
                                {"Záloha", field::zaloha},
                                {"K_úhradě", field::kuhrade}};
    const ReportColumns paidBy{{"Zapl_datum", field::zapldatum},
                               {"Zapl_zpusob", field::zaplzpusob},
                               {"Zapl_účet", field::zaplucet},
                               {"Zapl_doklad", field::zapldoklad},
                               {"Zapl_Kč", field::zaplkcs}};
    const QString page = view().page();
    // lnTyp preselects a shape by its place in the list, counted from 1: the calendar page gives
    // 3, the payments page 4, and other pages the full headers. Reordering the shapes or inserting
    // one means changing these numbers too.
    DlgExdat(*this,
             {.shapes = {{"úplné hlavičky karet"},
                         {"zkrácené hlavičky karet", heading},
                         {"zkrácené hlavičky + splátkový kalendář", heading, ReportRows{Query(side.calendar), planned}},
                         {"zkrácené hlavičky + platby", heading, ReportRows{Query(payable.payments), paidBy}}},
              .lnTyp = page == "Kalendář" ? 3
                       : page == "Platby" ? 4
                                          : 1});
}

} // namespace kolt
