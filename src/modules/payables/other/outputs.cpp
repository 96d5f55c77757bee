/*
 * Produces what leaves the window: printed lists, the printed card of one document, the totals,
 * the charts and the export. Printing depends on the view: on the overview it lists documents,
 * elsewhere it prints the card of the open one. The captions come from the side and the column
 * names from the payable register, so receivables and payables share every function here.
 */
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "payables/other/editor.h"
#include "reports/blocks.h"

namespace kolt {

namespace {

// Shared by the list with payments and by the printed card, so both show the same columns; only
// the amount is summed.
ReportColumns paymentColumns()
{
    return {{"Datum", field::zapldatum},
            {"Způsob", field::zaplzpusob},
            {"Účet", field::zaplucet},
            {"Doklad", field::zapldoklad},
            summed({"Zaplaceno Kč", field::zaplkcs})};
}

ListReport documentList(const OtherDebtEditor& editor, const QString& title)
{
    return listOf(editor, title,
                  {field::doklad,
                   field::datum,
                   field::druh,
                   {editor.side.partnerCaption, editor.payable.partner},
                   field::variabil,
                   field::splatnost,
                   summed(field::kcs),
                   summed(field::zaplkcs)});
}

ListReport withPayments(const OtherDebtEditor& editor)
{
    // Takes the plain list and hangs the payments under its documents, so a column added to
    // documentList appears in both reports.
    ListReport list = documentList(editor, editor.payable.name + " a jejich platby");
    list.rows = {Query(editor.payable.payments), paymentColumns()};
    return list;
}

// Built from the header and payment rows that the editor holds, not from a new query, and the
// remainder comes from zbyva().
PrintedForm card(const OtherDebtEditor& editor)
{
    using namespace paper;
    const Record& document = editor.header;
    const QString name = editor.side.documentTitle + " " + document[field::doklad];
    return {name,
            {letterhead(name),
             sideBySide(
                 {box("Doklad", {facts({{document, field::druh},
                                        {"Datum", document[field::datum]},
                                        {"Účetní případ", document[field::pripad]},
                                        {"Splatnost", document[field::splatnost]},
                                        {"Variabilní symbol", document[field::variabil]},
                                        {"Forma úhrady", document[field::foruhr]}})}),
                  box(editor.side.partnerCaption, {text(document[editor.payable.partner], strong),
                                                   facts({{"IČO", document[editor.payable.ico]},
                                                          {editor.side.subjectCaption, document[field::predmet]}})})}),
             table(ReportSource(editor.payments.records, editor.payments.table()), paymentColumns()),
             sideBySide({facts({{"Zaplaceno", document.shown(field::zaplkcs)}, {"Zbývá", editor.zbyva().toCzech()}}),
                         grandTotal("Částka Kč", document.shown(field::kcs))})}};
}

} // namespace

void OtherDebtEditor::tisk()
{
    // Without a record off the overview nothing is printed.
    if (view().isOnOverview())
        DlgTisk(oApp, documentList(*this, payable.name));
    else if (hasRecord())
        DlgTisk2(oApp, card(*this));
}

void OtherDebtEditor::tiskr()
{
    // The choice of reports makes sense for a list only; a single document goes straight to its
    // card.
    if (!view().isOnOverview())
        return tisk();
    ReportMenu(oApp, {documentList(*this, payable.name), withPayments(*this)});
}

void OtherDebtEditor::suma()
{
    // Only documents flagged as paid count here, the others add zero: 1000 owed and 1050 paid
    // gives 50. The remainder below is a plain difference over all documents, so that 50 also
    // lowers it: with another document still owing 200 it shows 150.
    const Term overpaid = sumOf(choose(Filter(field::zaplaceno), field::zaplkcs - field::kcs, Decimal()));
    frmSuma(*this, {{"Celkem Kč", {sumOf(field::kcs)}, TotalsLine::Ruled},
                    {"Zaplaceno", {sumOf(field::zaplkcs)}},
                    {"- z toho přeplaceno", {overpaid}, TotalsLine::Ruled},
                    {"Zbývá k úhradě", {sumOf(field::kcs - field::zaplkcs)}, TotalsLine::Ruled},
                    {"Počet záznamů", {countOf()}, TotalsLine::Ruled}});
}

void OtherDebtEditor::grafy()
{
    chartMenu(oApp, debtCharts(company, payable, selection(), side.charts));
}

void OtherDebtEditor::exdat()
{
    const ReportColumns heading{{"Doklad", field::doklad},
                                {"Datum", field::datum},
                                {"Druh", field::druh},
                                {side.partnerCaption, payable.partner},
                                {"Splatnost", field::splatnost}};
    DlgExdat(*this, paidDocumentsOffer(heading, payable.payments,
                                       {"plné znění dokladů", "zkrácené znění dokladů", "zkrácené znění + platby"},
                                       view().page()));
}

} // namespace kolt
