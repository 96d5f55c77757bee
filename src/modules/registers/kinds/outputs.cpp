/*
 * Produces the printed and exported forms of the register of kinds. Printing yields either a list
 * of kinds or a card of the current one, and both show a column with tax records but debit and
 * credit accounts otherwise. The card is assembled from blocks, reading the record from the
 * editor's header and the column's name from the editor itself. The export has a fixed set of
 * fields.
 */
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "registers/kinds/account_lines.h"
#include "registers/kinds/editor.h"
#include "registers/kinds/related_kinds.h"

namespace kolt {

namespace {

ReportColumns listColumns(bool taxRecords)
{
    // The branch is added last so that it closes the list in both variants.
    ReportColumns columns{Cisdokl::druh, Cisdokl::skupina, Cisdokl::nazev, Cisdokl::cisrada};
    if (taxRecords)
        columns.insert(columns.end(), {Cisdokl::sloupec, Cisdokl::pohlzav});
    else
        columns.insert(columns.end(), {Cisdokl::md, Cisdokl::d});
    columns.push_back(Cisdokl::pobocka);
    return columns;
}

paper::Block accountsOf(const Record& kind)
{
    // Each account line gets a row, even when both of its accounts are empty.
    std::vector<Values> lines;
    for (const AccountLine& line : accountLines())
        lines.push_back({line.caption, kind[line.debit], kind[line.credit]});
    return paper::table(lines, {{"Kontace", types::Name(40)}, {"Má dáti", types::Code(6)}, {"Dal", types::Code(6)}});
}

paper::Block relatedKindsOf(Database& db, const Record& kind)
{
    std::vector<Values> lines;
    // Goes by what is filled in, not by the kind's group, so a code left in a field not meant for
    // the group is printed too.
    for (const RelatedKind& related : relatedKinds())
        if (const QString code = kind[related.field]; !code.isEmpty())
            lines.push_back(
                {kind.table().info(related.field).caption, code, db.value(Cisdokl::nazev, Cisdokl::druh == code)});
    // Returning an empty block keeps a heading without rows off the card.
    if (lines.empty())
        return {};
    return paper::table(lines,
                        {{"Související DD", types::Name(60)}, {"Druh", types::Code(3)}, {"Název", types::Name(40)}});
}

PrintedForm cardOf(const frmCisDokl& editor)
{
    using namespace paper;
    const Record& kind = editor.header;
    const QString title = "Karta druhu dokladu - Dokladová řada";
    // Built in either case, but placed on the card only with tax records; otherwise accountsOf
    // takes its place.
    const Block column =
        facts({{"Sloupec", kind[Cisdokl::sloupec] + ' ' + editor.columnName()}, {kind, Cisdokl::pohlzav}});
    return {title,
            {letterhead(title),
             facts({{kind, Cisdokl::druh, strong},
                    {kind, Cisdokl::skupina},
                    {kind, Cisdokl::nazev},
                    {kind, Cisdokl::cisrada},
                    {kind, Cisdokl::pobocka}}),
             space(), editor.taxRecords ? column : accountsOf(kind), space(), relatedKindsOf(editor.db, kind),
             section("Ostatní"),
             facts({{kind, Cisdokl::dozaznamu},
                    {kind, Cisdokl::ex},
                    {kind, Cisdokl::kodpln},
                    {kind, Cisdokl::ex2},
                    {kind, Cisdokl::kodpln2},
                    {kind, Cisdokl::narok2},
                    {kind, Cisdokl::typzmenymd},
                    {kind, Cisdokl::typzmenyd}})}};
}

} // namespace

void frmCisDokl::tisk()
{
    // The card needs a current record, so an empty register prints the list even outside the
    // overview.
    if (view().isOnOverview() || !hasRecord())
        DlgTisk(oApp, listOf(*this, title, listColumns(taxRecords)));
    else
        DlgTisk2(oApp, cardOf(*this), {"Druh", header[Cisdokl::druh]});
}

void frmCisDokl::exdat()
{
    // Unlike listColumns, this does not look at taxRecords: the two account fields are exported in
    // both cases.
    DlgExdat(*this, fullAndShort("karet", {{"Druh", Cisdokl::druh},
                                           {"Skupina", Cisdokl::skupina},
                                           {"Název", Cisdokl::nazev},
                                           {"Číselná_řada", Cisdokl::cisrada},
                                           {"Má_dáti", Cisdokl::md},
                                           {"Dal", Cisdokl::d}}));
}

} // namespace kolt
