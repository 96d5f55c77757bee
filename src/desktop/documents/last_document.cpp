/*
 * Holds the remembered columns in a record of the document's table, filled from the newest listed
 * document or from whichever one is passed to remember().
 */
#include "documents/last_document.h"

namespace kolt {

LastDocument::LastDocument(const frmhlav& editor, Columns columns, Columns savedOnly)
    : m_editor(editor), m_columns(std::move(columns)), m_savedOnly(std::move(savedOnly)),
      m_values(editor.header.table())
{}

void LastDocument::recallNewest()
{
    const Query listed = Query(m_editor.header.table()).where(m_editor.cUserFilter);
    if (const auto newest = m_editor.db.first(listed.orderBy(idColumn, Direction::Descending))) {
        remember(*newest);
        // Must follow remember(), which copies all of the columns, including those that only a
        // saved document may give.
        forget(m_savedOnly);
    }
}

void LastDocument::remember(const Record& document)
{
    // Id 0 marks the empty record; copying it would wipe what is remembered.
    if (document.id() != 0)
        m_values.copy(document, m_columns);
}

} // namespace kolt
