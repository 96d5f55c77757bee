/*
 * Builds the prints, the totals and the export of general documents. On the overview the print
 * commands work with lists of documents; on a single record they turn the header, rows and journal
 * lines into one voucher, which goes to the print dialog together with its file name and the
 * partner's e-mail. The totals split the documents by the direction letter P, V or N. Tax records
 * get other titles and columns than accounting does.
 */
#include "app/dialogs/dialog.h"
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "books/partners/partners.h"
#include "books/vat/vat_code.h"
#include "company/keys/vat.h"
#include "ledger/general/editor.h"
#include "schema/general_documents.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

/// What a document print shows besides the header: the layouts 1 to 4 of its print dialog.
enum class Layout { Basic = 1, WithPosting, WithPostingAndRows, WithRows };

// The defaults hold for the direct print, which names only a layout and therefore shows the job.
// The print with choices starts with the job switched off and lets the dialog change the rest.
struct VoucherChoice {
    Layout layout = Layout::Basic;
    bool lTiskZak = true;       ///< the job
    bool lPoznRad = false;      ///< the notes of the rows
    bool lTiskPoznamky = false; ///< the document's own texts
};

// Also the base of documentsWithRows, so a column added here appears in both lists.
ListReport documentList(const frmUct5& editor)
{
    return listOf(editor, generalDocumentsTitle(editor.company),
                  {Uct5::datum,
                   Uct5::druh,
                   Uct5::doklad,
                   {"P/V/N", Uct5::pv},
                   {"Předmět", Uct5::obsah},
                   Uct5::kdo,
                   summed(Uct5::kcs)});
}

ListReport documentsWithRows(const frmUct5& editor)
{
    ListReport list = documentList(editor);
    list.title += " s položkami";
    list.rows = {Uct5r::table(),
                 {Uct5r::variabil, {"Předmět", Uct5r::poznamka}, Uct5r::md, Uct5r::d, Uct5r::stred, Uct5r::kcs}};
    return list;
}

// Tax records show one column of the cash book style, accounting the debit and credit accounts;
// the amounts after them are common to both. The notes come last, when asked for.
ReportColumns rowColumns(bool taxRecords, bool withNotes)
{
    ReportColumns columns{Uct5r::variabil, {"Předmět", Uct5r::poznamka}};
    if (taxRecords)
        columns.push_back(Uct5r::sloupec);
    else
        columns.insert(columns.end(), {Uct5r::md, Uct5r::d});
    columns.insert(columns.end(),
                   {Uct5r::zaklad22, Uct5r::dan22, Uct5r::zaklad5, Uct5r::dan5, Uct5r::zaklad0, Uct5r::kcs});
    if (withNotes)
        columns.push_back(Uct5r::poznamka2);
    return columns;
}

ReportColumns postingColumns(const frmUct5& editor)
{
    // The journal table itself decides, not the edition key: where it has the column sloupec, the
    // lines carry no accounts to print.
    const Table& lines = editor.journal.rows.table();
    if (lines.has(field::sloupec))
        return {{"Sloupec", field::sloupec}, {"Částka Kč", field::kcs}};
    return {{"Má dáti", Uct2r::md},
            {"Dal", Uct2r::d},
            {"Středisko", Uct2r::stred},
            {"Text", Uct2r::text},
            {"Částka Kč", Uct2r::kcs}};
}

// Puts the voucher together from top to bottom; the order of the pushes is the order on paper. It
// only reads the editor, so the print shows the header, rows and journal lines as the editor holds
// them at that moment.
PrintedForm voucher(const frmUct5& editor, const VoucherChoice& choice)
{
    using namespace paper;
    const Record& document = editor.header;
    const bool taxRecords = editor.keepsTaxRecords();
    const Layout layout = choice.layout;
    const QString name = (taxRecords ? "Nepeněžní operace " : "Všeobecný účetní doklad ") + document[Uct5::doklad];
    // This variable hides the function facts of the namespace paper, hence the qualified calls
    // further down.
    Facts facts{{document, Uct5::druh},
                {"Datum zápisu", document[Uct5::datum]},
                {"Datum případu", document[Uct5::uskut]},
                {document, Uct5::variabil}};
    if (choice.lTiskZak)
        facts.push_back({document, Uct5::zakazka});
    Blocks blocks{
        letterhead(name),
        sideBySide(
            {box("Doklad", {paper::facts(facts)}),
             box("Firma", {text(document[Uct5::kdo], strong),
                           paper::facts({{document, Uct5::ico}, {document, Uct5::dic}, {document, Uct5::ecdd}})})}),
        text(document[Uct5::obsah], strong),
    };
    // Needs both the tick and a text, so a document without texts leaves no empty block.
    if (choice.lTiskPoznamky && !document[Uct5::texty].isEmpty())
        blocks.push_back(text(document[Uct5::texty]));
    // WithPostingAndRows meets this condition and the next one, and so prints the rows first and
    // the posting after them; Basic meets neither.
    if (layout == Layout::WithRows || layout == Layout::WithPostingAndRows) {
        blocks.push_back(section("Položky"));
        blocks.push_back(table(editor.items.records, rowColumns(taxRecords, choice.lPoznRad)));
    }
    if (layout == Layout::WithPosting || layout == Layout::WithPostingAndRows) {
        blocks.push_back(section(taxRecords ? "Zápis v deníku" : "Účtovací předpis"));
        blocks.push_back(table(editor.journal.rows.records, postingColumns(editor)));
    }
    // The empty first part moves the total to the second. The amount is the one in the header, not
    // a sum made from the printed rows.
    blocks.push_back(sideBySide({{}, grandTotal("Celkem Kč", document.shown(Uct5::kcs))}));
    blocks.push_back(signatures({"Vystavil", "Schválil", "Zaúčtoval"}));
    return {name, blocks};
}

// Returns false when the dialog is left without confirming; the caller then prints nothing and
// drops the choice.
bool Dlg_VudDok(Aplikace& oApp, bool taxRecords, VoucherChoice& choice)
{
    const QString posting = taxRecords ? "včetně zápisu v deníku" : "včetně účtovacího předpisu";
    const Options layouts{{int(Layout::Basic), "základní tvar"},
                          {int(Layout::WithPosting), posting},
                          {int(Layout::WithPostingAndRows), posting + " a položek"},
                          {int(Layout::WithRows), "včetně položek"}};
    // The radio field works with a plain number. The option keys are the values of Layout, 1 to 4,
    // so the cast back after the dialog gives a named layout; a new layout needs an option here.
    int layout = int(choice.layout);
    // clang-format off
    const Stack content{
        label("Zadejte typ tisku dokladu"),
        field("", layout, types::Integer(1)).options(layouts).radio(),
        field("Tisknout zakázku", choice.lTiskZak, types::Flag),
        field("Tisknout poznámky řádků", choice.lPoznRad, types::Flag),
        field("Tisknout poznámku dokladu", choice.lTiskPoznamky, types::Flag),
    };
    // clang-format on
    if (!Dialog(oApp, "Tisk všeobecného účetního dokladu").run(content))
        return false;
    choice.layout = Layout(layout);
    return true;
}

// Reads the number and the partner from the current header, so callers make sure first that there
// is a record.
DocumentOutput outputOf(frmUct5& editor)
{
    return {.lcFileAgenda = "VUD",
            .lcFileDoklad = editor.header[Uct5::doklad],
            .cExportEmailAddress = AppKody::dej_kontaktni_email(editor.company, editor.header[Uct5::ico])};
}

/// The sum of a column over the documents of one direction.
Term sumIn(const QString& pv, const Column<Decimal>& column)
{
    // Documents of other directions add 0 instead of being filtered out, which lets sums for
    // several directions stand side by side. With P 100, V 40 and P 60 the sum for "P" is 160.
    return sumOf(choose(Uct5::pv == pv, column, Decimal(0)));
}

Term countIn(const QString& pv)
{
    // The same three documents give 2 for "P".
    return sumOf(choose(Uct5::pv == pv, 1, 0));
}

QString rate(const Decimal& percent)
{
    // Trimmed because the text is set straight before a percent sign in the captions.
    return AppKody::dph2str(percent).trimmed();
}

} // namespace

void frmUct5::tisk()
{
    // Prints at once: the list on the overview, otherwise the voucher with its posting. Without a
    // record nothing happens.
    if (view().isOnOverview())
        DlgTisk(oApp, documentList(*this));
    else if (hasRecord())
        DlgTisk2(oApp, voucher(*this, {.layout = Layout::WithPosting}), outputOf(*this));
}

void frmUct5::tiskr()
{
    if (view().isOnOverview())
        return ReportMenu(oApp, {documentList(*this), documentsWithRows(*this)});
    if (!hasRecord())
        return;
    // A fresh choice for each print, so the ticks of the previous one are not kept.
    VoucherChoice choice{.lTiskZak = false};
    if (Dlg_VudDok(oApp, keepsTaxRecords(), choice))
        DlgTisk2(oApp, voucher(*this, choice), outputOf(*this));
}

void frmUct5::suma()
{
    // The rates only label the lines; the amounts come from the columns of the documents. Where
    // the present rate reads 12 and the old one 15, the caption is "12% (15%)".
    const QString reduced = rate(company[nVrkSazDph1]) + "% (" + rate(company[nVrkSazDph1old]) + "%)";
    const QString secondReduced = "(" + rate(company[nVrkSazDph3old]) + "%)";
    const QString basic = rate(company[nVrkSazDph2]) + "%";
    // Receipts first and expenditures second, as in the headings of the window. Documents outside
    // VAT are in neither, so the lines of bases and taxes leave them out.
    const auto both = [](const Column<Decimal>& column) { return Terms{sumIn("P", column), sumIn("V", column)}; };
    // Receipts give the amount and then the count, the other lines the count first, as their
    // captions say. The overall line adds the three directions without signs: P 100, V 40 and N 10
    // make 150.
    frmSuma(*this, {{"", {"Příjem", "Výdej"}},
                    {"Příjem Kč / počet", {sumIn("P", Uct5::kcs), countIn("P")}},
                    {"Výdej počet / Kč", {countIn("V"), sumIn("V", Uct5::kcs)}},
                    {"Nezahrnuté počet / Kč", {countIn("N"), sumIn("N", Uct5::kcs)}, TotalsLine::Ruled},
                    {"Celkem počet / Kč",
                     {countIn("P") + countIn("V") + countIn("N"),
                      sumIn("P", Uct5::kcs) + sumIn("V", Uct5::kcs) + sumIn("N", Uct5::kcs)},
                     TotalsLine::Ruled},
                    {"Základ - osvobozeno od daně", both(Uct5::zakladosv)},
                    {"Základ - 0%", both(Uct5::zaklad0)},
                    {"Základ - " + secondReduced, both(Uct5::zaklad3)},
                    {"Základ - " + reduced, both(Uct5::zaklad5)},
                    {"Základ - " + basic, both(Uct5::zaklad22), TotalsLine::Ruled},
                    {"DPH - " + secondReduced, both(Uct5::dan3)},
                    {"DPH - " + reduced, both(Uct5::dan5)},
                    {"DPH - " + basic, both(Uct5::dan22), TotalsLine::Ruled}});
}

void frmUct5::exdat()
{
    // The first text of each pair is the name used in the export, written with underscores and
    // apart from the captions on the screen.
    DlgExdat(*this, fullAndShort("dokladů", {{"Doklad", Uct5::doklad},
                                             {"Datum", Uct5::datum},
                                             {"Druh", Uct5::druh},
                                             {"PVN", Uct5::pv},
                                             {"Obsah_dokladu", Uct5::obsah},
                                             {"Částka_Kč", Uct5::kcs}}));
}

} // namespace kolt
