#pragma once

#include "app/register/frmhlav.h"

namespace kolt {

/// The journal's expanded overview: the lines of the documents that the editor lists. The editor stays on the document
/// of the current line.
class LineList : public ListOwner {
public:
    LineList(frmhlav& journal, const Rows& lines);

    /// Reads the list again, on a line of the editor's current document.
    void follow();
    const Record& documentOf(const Record& line);

    Browser& browser() override { return m_browser; }
    void navigate(const std::function<void(Browser&)>& move) override;
    const AnyColumn& sortColumn() const override { return m_lineOrder ? *m_lineOrder : m_journal.sortColumn(); }
    Direction sortDirection() const override { return m_journal.sortDirection(); }
    void setrid(const AnyColumn& column, Direction direction) override;
    void activateRecord() override {}
    bool isMarked(Id line) const override;
    void toggleMark() override { m_journal.toggleMark(); }
    QString iconOf(Id) const override { return {}; }

private:
    Query query() const;

    frmhlav& m_journal;
    const Rows& m_lines;
    Browser m_browser;
    /// A field of the lines that they are sorted by, in place of the order of their documents.
    std::optional<AnyColumn> m_lineOrder;
    std::map<Id, Record> m_documents;
    bool m_leading = false;
};

} // namespace kolt
