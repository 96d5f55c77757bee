/*
 * Shows, prints and totals both tax-records journals with one editor class, whose kind picks the
 * tables and the sums. The amounts come from amountsOf: the print makes a column of each and the
 * totals window a line, so the two agree. Both also take their lines from selectedLines and so
 * cover the same documents. The editing tools are hidden, which leaves the journals for reading.
 */
#include "ledger/tax_records/journals.h"

#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "ledger/chart/account_names.h"
#include "ledger/journal/source_document.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

/// What a line adds to the sums of a journal.
struct Amount {
    QString caption;
    Term term;
};

// The first two amounts have to stay income and expenditure, in that order, because suma subtracts
// the second from the first. An expected income of 1000 with 400 in real_kcs adds 1000 to the
// income and 600 to the unpaid income, and 0 to both amounts of expenditure.
std::vector<Amount> amountsOf(TaxRecordsJournal::Kind kind)
{
    const auto inDirection = [](const char* pv, const Term& amount) { return choose(Uct8r::pv == pv, amount, 0); };
    if (kind == TaxRecordsJournal::Cash)
        return {{"Příjmy", inDirection("P", Uct8r::kcs)}, {"Výdaje", inDirection("V", Uct8r::kcs)}};
    const Term awaited = Uct9r::kcs - Uct9r::real_kcs;
    return {{"Příjmy", inDirection("P", Uct9r::kcs)},
            {"Výdaje", inDirection("V", Uct9r::kcs)},
            {"Neuhrazené příjmy", inDirection("P", awaited)},
            {"Neuhrazené výdaje", inDirection("V", awaited)}};
}

/// The lines of the documents that the editor lists or has marked.
Query selectedLines(const TaxRecordsJournal& editor)
{
    const Table& lines = editor.lines.table();
    const AnyColumn documentId = editor.header.table().info(idColumn).column;
    // The selection serves only to test whether a line's document belongs to it, so its order is
    // dropped.
    return Query(lines).where(oneOf(lines.parentLink()->column, documentId, editor.selection().unordered()));
}

ListReport journalPrint(const TaxRecordsJournal& editor, const QString& title)
{
    const Table& documents = editor.header.table();
    // Finds the column in the table in use, so that names written for Uct8 also serve the journal
    // kept in Uct9.
    const auto ofDocument = [&](const AnyColumn& column) { return documents.info(column).column; };
    ReportColumns columns{ofDocument(Uct8::datpripad), ofDocument(Uct8::doklad), sized(24, ofDocument(Uct8::firma)),
                          sized(24, Uct8r::text), Uct8r::sloupec};
    for (const Amount& amount : amountsOf(editor.kind))
        columns.push_back(sized(12, blankIfZero(summed({amount.caption, types::Money, amount.term}))));

    ListReport report = listOf(editor, title, columns);
    // The rows become lines joined to their documents, in place of the documents themselves.
    // Ordering by date, document id and line id keeps each document's lines together even where
    // several share a date.
    report.source = selectedLines(editor)
                        .join(documents, ofDocument(idColumn) == Term(editor.lines.table().parentLink()->column))
                        .orderBy(ofDocument(Uct8::datpripad))
                        .orderBy(ofDocument(idColumn))
                        .orderBy(editor.lines.table().info(idColumn).column);
    return report;
}

ListReport printByColumns(const TaxRecordsJournal& editor)
{
    ListReport report = journalPrint(editor, editor.caption + " po sloupcích");
    // The names are read once and kept inside the heading function, which is still needed after
    // this function returns. Lines without a column get a heading of their own.
    const auto heading = [names = accountNames(editor.db)](const Value& sloupec) {
        return sloupec.isEmpty() ? "Bez sloupce" : sloupec.text() + ' ' + names.value(sloupec.text());
    };
    report.groups = {{Uct8r::sloupec, heading}};
    return report;
}

} // namespace

// In the initialisers kind means the parameter, so the base class can be given the right table
// before the member is set.
TaxRecordsJournal::TaxRecordsJournal(Aplikace& oApp, Kind kind)
    : frmhlav(oApp, (kind == Cash ? Uct8::table() : Uct9::table()).caption(),
              kind == Cash ? Uct8::table() : Uct9::table(), "Uct"),
      kind(kind), lines(ownRows(kind == Cash ? Uct8r::table() : Uct9r::table()))
{
    opensOnLast = true;
    hideTools({Tool::pridejh, Tool::zmena, Tool::uloz, Tool::vratit, Tool::vymazh, Tool::pridejv, Tool::vymazv});
    showTools({Tool::suma, Tool::tisk, Tool::tiskr});
    noun = nouns::zapis.inRegister("deníku");
}

void TaxRecordsJournal::tisk()
{
    DlgTisk(oApp, journalPrint(*this, caption));
}

void TaxRecordsJournal::tiskr()
{
    ReportMenu(oApp, {journalPrint(*this, caption), printByColumns(*this)});
}

void TaxRecordsJournal::suma()
{
    const std::vector<Amount> amounts = amountsOf(kind);
    TotalsLines totals;
    for (const Amount& amount : amounts)
        totals.push_back({amount.caption, {sumOf(amount.term)}});
    // The rule goes under the last of the amounts, to part them from the difference added next.
    totals.back().ending = TotalsLine::Ruled;
    // Income of 1000 and expenditure of 300 give 700. In the expected journal this uses the full
    // amounts, not the unpaid ones.
    totals.push_back({"Příjmy − výdaje", {sumOf(amounts[0].term - amounts[1].term)}});
    // The amounts are terms over the lines, so the lines are summed and not the documents that the
    // editor lists.
    frmSuma(oApp, caption, selectedLines(*this), totals);
}

RegisterLayout taxRecordsJournalLayout(TaxRecordsJournal& editor)
{
    // The names are read when the layout is built, so showing a cell needs no query.
    const auto columnName = [names = accountNames(editor.db)](const Record& line) {
        return names.value(line[Uct8r::sloupec]);
    };
    Fields documents{
        field(Uct8::datpripad), field(Uct8::druh),  field(Uct8::doklad).jump([&editor] { showSourceDocument(editor); }),
        field(Uct8::obsah),     field(Uct8::firma), field(Uct8::zdroj),
        field(Uct8::kcs)};
    Fields lines{field(Uct8r::sloupec), shown("Název sloupce", types::Name(40), columnName),
                 field(Uct8r::text),    field(Uct8r::stred),
                 field(Uct8r::zakazka), field(Uct8r::pv),
                 field(Uct8r::kcs)};
    // Only the expected journal has this amount, on its documents and on its lines; it is what
    // amountsOf subtracts to get the unpaid part.
    if (editor.kind == TaxRecordsJournal::Expected) {
        documents.push_back(field(Uct9::real_kcs));
        lines.push_back(field(Uct9r::real_kcs));
    }
    return {.columns = documents, .underList = Grid(editor.lines, lines).readOnly()};
}

} // namespace kolt
