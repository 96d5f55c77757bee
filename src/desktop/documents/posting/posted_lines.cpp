#include "documents/posting/posted_lines.h"

#include "app/pickers/codes.h"
#include "company/keys/edition.h"
#include "schema/ledger.h"
#include "ui/grid.h"

namespace kolt {

namespace {

const Table& linesOf(const frmhlav& editor, bool archive)
{
    Record document(editor.header.table());
    setIfKept(document, field::archiv, archive);
    return journalOf(editor.company, document).lines;
}

Fields columnsOf(const Table& lines)
{
    Fields columns;
    if (lines.has(field::sloupec))
        columns = {lookup(field(Uct8r::sloupec), accounts())};
    else
        columns = {lookup(field(Uct2r::md), accounts()), lookup(field(Uct2r::d), accounts())};
    columns.insert(columns.end(), {field(Uct2r::kcs), field(Uct2r::text), lookup(field(Uct2r::stred), centres()),
                                   lookup(field(Uct2r::zakazka), jobs()), lookup(field(Uct2r::aktivita), activities()),
                                   field(Uct2r::sklad), field(Uct2r::variabil)});
    return columns;
}

} // namespace

PostedLines::PostedLines(frmhlav& editor, bool archive)
    : rows(editor.shownRows(linesOf(editor, archive),
                            [&editor] { return journalLinesOf(editor.company, editor.header); })),
      m_editor(editor), m_archive(archive)
{}

bool PostedLines::areOpen() const
{
    const Company& company = m_editor.company;
    const auto& automatic = postingSourceOf(m_editor.header.table()).automatic;
    const bool closedPeriod = valueOr(m_editor.header, field::stara) && !m_archive;
    return (!automatic || company[*automatic]) && !company[llParKoltObchod] && company.oUPrava.Muzu_tam("Uct") &&
           !closedPeriod && !m_editor.lpridanoh();
}

bool PostedLines::mayChange() const
{
    return m_editor.company.oUPrava.Muzu_tam("Uct", level::edit);
}

QString PostedLines::title() const
{
    return m_editor.company[lVrkDanEvid] ? "Peněžní deník" : "Účetní deník";
}

void PostedLines::requireRight() const
{
    if (!mayChange())
        throw Refusal("Vaše přístupová práva nepovolují měnit zaúčtování tohoto dokladu!", title());
}

void PostedLines::requirePosted() const
{
    requireRight();
    if (m_editor.header[field::id_denik] == 0)
        throw Refusal(m_editor.company[lVrkDanEvid] ? "Tento doklad nebyl zaúčtován do Peněžního deníku!"
                                                    : "Tento doklad nebyl zaúčtován do Účetního deníku!",
                      title());
}

void PostedLines::complete(Record& line) const
{
    const Record& document = m_editor.header;
    line.set(field::id_hlava, document[field::id_denik]);
    if (!line.has(field::sparevid))
        return;
    if (const PayableRegister* own = payableRegisterOf(document.table()))
        line.set(field::pv, own->pv).set(field::sparevid, own->sparevid).set(field::id_evid, document.id());
    else
        line.copy(document, {field::pv, field::sparevid, field::id_evid});
}

void PostedLines::store(const PostingResult& posting) const
{
    if (rows.isChanged() && posting.outcome != PostingResult::Written)
        replaceJournalLines(m_editor.company, m_editor.header, rows.records);
}

Page postingPage(PostedLines& lines, Field total)
{
    const auto posted = [&lines] { return lines.rows.sum(field::kcs); };
    // clang-format off
    const Stack content{
        Grid(lines.rows, columnsOf(lines.rows.table())).enabledIf([&lines] { return lines.mayChange(); }),
        Row{gap(), shownValue("Zaúčtováno", types::Money, posted), total.readOnly().bold()},
    };
    // clang-format on
    return {.caption = "&Zaúčtování", .content = content, .rows = &lines.rows, .enabled = [&lines] {
                return lines.areOpen();
            }};
}

} // namespace kolt
