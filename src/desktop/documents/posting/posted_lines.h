#pragma once

#include "app/register/frmhlav.h"
#include "books/posting/posting.h"
#include "ui/layout.h"

namespace kolt {

/// The journal lines of an editor's current document, which the user may correct by hand. The editor passes them on
/// from `pridejv`, `vymazv`, `pridefRow` and `zauctuj`.
class PostedLines {
public:
    PostedLines(frmhlav& editor, bool archive);

    /// The one rule for whether the page can be entered.
    bool areOpen() const;
    bool mayChange() const;
    /// Tax records: they are the expected entries of a receivable or payable.
    bool areExpected() const;
    /// Tax records: the document belongs to a closed period.
    bool isOfClosedPeriod() const;
    Company& company() const { return m_editor.company; }

    /// Refuses a user who may not change postings.
    void requireRight() const;
    /// The same, and refuses a document that is not posted.
    void requirePosted() const;
    /// Links a new line to the journal document.
    void complete(Record& line) const;
    /// What the user has corrected in this edit; nothing where he changed nothing. A save that takes them keeps them
    /// within its transaction (keepJournalCorrections()).
    std::optional<JournalCorrections> corrections() const;
    /// For an editor whose save returns before the corrections are kept: keeps them, unless the document was posted
    /// anew, which the user is told.
    void store(const PostingResult& posting) const;

    /// Lets the user correct the journal document's own fields too.
    void offerHead();

    /// Splits the current line into as many as ten: each part with an amount becomes a line of its own after the
    /// others, and the line keeps its amount, which the user may change, less the parts. False when the user cancels.
    bool splitCurrent();

    Rows& rows;
    /// The page offers the split of a line.
    bool offersSplit = false;
    /// The columns of the lines that the page shows, in this order; empty for all of them.
    QStringList shownColumns;
    /// The caption of the sum of the lines.
    QString postedCaption = "Zaúčtováno";
    /// The journal document itself, where the page offers it; none or one record.
    Rows* head = nullptr;
    /// Tax records: the lines of the cash journal that pay the document; none in full books.
    Rows* payingLines = nullptr;

private:
    QString title() const;

    frmhlav& m_editor;
    bool m_archive;
};

/// The page "Zaúčtování" of either edition. `total` shows what the document has to post.
Page postingPage(PostedLines& lines, Field total);

} // namespace kolt
