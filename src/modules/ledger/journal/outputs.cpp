/*
 * Builds the journal's printed lists, its voucher, the totals and the export. The list reports
 * start from documentList; journalWithLines adds the line rows to it, and groupedBy turns either
 * into a report by period or kind. What is printed depends on where the user stands: lists on the
 * overview, the voucher of the loaded document elsewhere.
 */
#include "ledger/journal/editor.h"

#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

// The printed journal and the voucher share these columns, so a change here shows in both.
ReportColumns lineColumns()
{
    return {Uct2r::md, Uct2r::d, Uct2r::stred, Uct2r::zakazka, Uct2r::text, Uct2r::kcs};
}

ListReport documentList(const frmUct2& editor, const QString& title)
{
    return listOf(
        editor, title,
        {Uct2::datpripad, Uct2::obdobi, Uct2::druh, Uct2::doklad, Uct2::obsah, Uct2::firma, summed(Uct2::kcs)});
}

ListReport journalWithLines(const frmUct2& editor, const QString& title = journalCaption)
{
    ListReport journal = documentList(editor, title);
    // The table comes from the editor's rows, so the archive prints its own lines, though the
    // columns are named through the current journal's schema.
    journal.rows = {editor.lines.table(), lineColumns()};
    return journal;
}

// The total is the amount kept in the head, not a sum taken over the printed lines, so it relies
// on addUpLines having kept the two equal. The empty first block beside it holds the left side,
// which leaves the total on the right.
PrintedForm voucher(const Record& document, const Records& lines)
{
    using namespace paper;
    const QString name = "Účetní doklad " + document[Uct2::doklad];
    return {name,
            {letterhead(name),
             sideBySide({box("Doklad", {facts({{document, Uct2::druh},
                                               {"Datum zápisu", document[Uct2::datum]},
                                               {"Datum účetního případu", document[Uct2::datpripad]},
                                               {document, Uct2::obdobi}})}),
                         box("Obsah", {text(document[Uct2::obsah], strong), facts({{document, Uct2::firma},
                                                                                   {document, Uct2::variabil},
                                                                                   {document, Uct2::zdroj},
                                                                                   {document, Uct2::poznamka}})})}),
             table(lines, lineColumns()), sideBySide({{}, grandTotal("Celkem Kč", document.shown(Uct2::kcs))}),
             signatures({"Za účetní případ", "Zaúčtoval"})}};
}

} // namespace

// Away from the overview and without a loaded record, nothing is printed.
void frmUct2::tisk()
{
    if (view().isOnOverview())
        DlgTisk(oApp, journalWithLines(*this));
    else if (hasRecord())
        DlgTisk2(oApp, voucher(header, lines.records));
}

void frmUct2::tiskr()
{
    // The reports describe the whole list, so on a document's page this falls back to the voucher
    // that tisk prints.
    if (!view().isOnOverview())
        return tisk();
    ReportMenu(oApp,
               {journalWithLines(*this), groupedBy(Uct2::obdobi, journalWithLines(*this, "Účetní deník po obdobích")),
                documentList(*this, "Přehled účetních dokladů"),
                groupedBy(Uct2::obdobi, documentList(*this, "Účetní doklady po obdobích")),
                groupedBy(Uct2::druh, documentList(*this, "Účetní doklady po druzích"))});
}

void frmUct2::suma()
{
    // Documents of 100, 250 and -50 give a count of 3 and a total of 300, as negative amounts
    // lower the sum.
    frmSuma(*this, {{"Počet zápisů", {countOf()}, TotalsLine::Ruled}, {"Celkem Kč", {sumOf(Uct2::kcs)}}});
}

void frmUct2::exdat()
{
    // The first text of each pair is the name the field is exported under, written with
    // underscores in place of spaces.
    DlgExdat(*this, fullAndShort("dokladů", {{"Datum_úč_případu", Uct2::datpripad},
                                             {"Úč_období", Uct2::obdobi},
                                             {"Druh", Uct2::druh},
                                             {"Doklad", Uct2::doklad},
                                             {"Obsah_dokladu", Uct2::obsah},
                                             {"Firma", Uct2::firma},
                                             {"Částka_Kč", Uct2::kcs},
                                             {"Schváleno", Uct2::schvaleno}}));
}

} // namespace kolt
