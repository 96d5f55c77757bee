/*
 * Keeps the expanded list of lines and the journal's editor in step, in both directions. When the
 * editor moves, follow reads the lines again and picks one of its document. When the user moves in
 * the list, navigate moves the browser first and then brings the editor to that line's document,
 * with m_leading set so that follow does not start over in the middle.
 */
#include "ledger/journal/line_list.h"

#include "schema/ledger.h"

#include <QScopedValueRollback>

namespace kolt {

LineList::LineList(frmhlav& journal, const Rows& lines)
    : m_journal(journal), m_lines(lines), m_browser(journal.db, lines.table())
{}

Query LineList::query() const
{
    const Table& documents = m_journal.header.table();
    const Table& lines = m_lines.table();
    const AnyColumn documentId = documents.info(idColumn).column;
    const AnyColumn key = (m_lineOrder ? lines : documents).info(sortColumn()).column;
    const Query listed = Query(lines)
                             .join(documents, documentId == Term(lines.parentLink()->column))
                             .where(m_journal.userSelection().filter)
                             .orderBy(key, sortDirection());
    // Documents with an equal key are told apart by id, so the lines of two documents of one date
    // do not mix.
    return m_lineOrder ? listed : listed.orderBy(documentId, sortDirection()).orderBy(idColumn);
}

void LineList::follow()
{
    if (m_leading)
        return;
    const Id current = m_browser.currentId();
    // Documents kept from the last reading may have changed, so they are dropped along with the
    // old list.
    m_documents.clear();
    m_browser.setQuery(query());
    if (!m_lines.isEmpty()) {
        m_browser.goTo(findById(m_lines.records, current) ? current : m_lines.records.front().id());
    } else {
        // A document without lines has none to stand on, so id 0 is selected rather than another
        // document's line.
        m_browser.first();
        m_browser.select(0);
    }
}

const Record& LineList::documentOf(const Record& line)
{
    const Id id = line[Uct2r::id_hlava];
    const Table& documents = m_journal.header.table();
    // A document that is not found is kept as an empty record, so it is not searched for again
    // until the next follow.
    if (!m_documents.contains(id))
        m_documents.emplace(id, m_journal.db.find(documents, id).value_or(Record(documents)));
    return m_documents.at(id);
}

void LineList::navigate(const std::function<void(Browser&)>& move)
{
    const QScopedValueRollback leading(m_leading, true);
    move(m_browser);
    const Record* line = findById(m_browser.loaded(), m_browser.currentId());
    if (line && (*line)[Uct2r::id_hlava] != m_journal.header.id())
        m_journal.goTo(idColumn == (*line)[Uct2r::id_hlava]);
}

void LineList::setrid(const AnyColumn& column, Direction direction)
{
    // A column of the lines sorts only this list, and the journal keeps its own column but takes
    // the direction. Any other column goes to the journal and ends the order by lines.
    m_lineOrder = m_lines.table().has(column) ? std::optional(column) : std::nullopt;
    m_journal.setrid(m_lineOrder ? m_journal.sortColumn() : column, direction);
}

bool LineList::isMarked(Id line) const
{
    const Record* loaded = findById(m_browser.loaded(), line);
    return loaded && m_journal.isMarked((*loaded)[Uct2r::id_hlava]);
}

} // namespace kolt
