#pragma once

#include "books/conversation.h"
#include "books/document/code_readings.h"
#include "books/ledger/journal.h"
#include "books/posting/posting_request.h"
#include "store/connection.h"

namespace kolt {

struct PostingResult {
    enum Outcome {
        Written, ///< a new journal document stands in place of any former one
        Kept,    ///< nothing that posting reads has changed, so the lines stay as the user may have corrected them
        Skipped, ///< the settings, the period or the document say not to post
    };

    Outcome outcome;
    QString warning; ///< what the user should be told; mostly empty
    /// Of a written posting: the VAT that the company declares itself, whose lines stand beside the journal
    /// document's amount.
    Decimal declaredVat = {};
    /// Of a written posting: the document's own amount, which its journal document takes.
    Decimal amount = {};
};

/// The period that a posting goes to.
QString postingPeriod(const Company& company, const PostingRequest& request);

/// Posts a document that has its id, and stores the new `id_denik` in the record and in the database. `before` is
/// the request of the state that an edit began from; `kind`, where given, the kind as the caller has read it. Joins
/// the caller's transaction and shows nothing.
PostingResult post(Company& company, Record& document, const PostingRequest& request,
                   const std::optional<PostingRequest>& before = {}, const KindOfCode* kind = nullptr);

/// Like post(), and tells the notices its warning once the transaction has ended. A window writes lines that the
/// user corrected in the same edit afterwards, with replaceJournalLines(), unless the outcome is Written.
PostingResult zauctuj(Company& company, Record& document, const PostingRequest& request, const Notices& notices,
                      const std::optional<PostingRequest>& before = {}, const KindOfCode* kind = nullptr);

/// The posting of a document that is not stored yet, decided before it is written, so that its insert names the
/// journal document that the posting then writes, by an id drawn with its own (Database::insertLinking()), rather
/// than the document being updated with it afterwards. It decides, writes and tells as zauctuj() does for a new
/// document, and joins the caller's transaction.
class NewDocumentPosting {
public:
    /// `archive`: saved in the archive's window, which posts a document of a closed period into the archive's journal.
    NewDocumentPosting(Company& company, const Record& document, bool archive = false,
                       const KindOfCode* kind = nullptr);

    /// Inserts the document, naming its journal document where it is to be posted, and draws the blocks of ids of its
    /// new rows with it.
    void insert(Record& document, std::span<DrawnBlock> blocks = {}) const;
    /// Posts the document that insert() wrote, by its whole request now that it has its id, which says what the
    /// header said.
    PostingResult post(Record& document, const PostingRequest& request, const Notices& notices) const;

private:
    Company& m_company;
    PostingRequest m_terms;
    const KindOfCode* m_kind;
    /// A new document that names a journal document already is posted as a stored one would be.
    bool m_namesJournal;
    std::optional<PostingResult> m_skipped;
    std::optional<Record> m_listed; ///< its kind, which may be missing in the archive
    std::optional<Journal> m_journal;
};

// `archive`: the document's posting is the archive journal's (journalOf(), postedInArchive()). A request of a closed
// period says the same by its `archiv`.

/// The journal lines of a document; none when it is not posted.
Records journalLinesOf(Company& company, const Record& document, bool archive = false);
/// Stores the lines as the user corrected them. A document that is not posted is refused.
void replaceJournalLines(Company& company, const Record& document, Records lines, bool archive = false);
/// The same with the journal document's own fields as the user corrected them; its total follows its lines.
void replaceJournalDocument(Company& company, const Record& document, Record head, Records lines, bool archive = false);

/// What the user corrected by hand of a document's posting, on its posting page, during its edit.
struct JournalCorrections {
    Records lines;
    /// The journal document's own fields, where the user changed them too.
    std::optional<Record> head;
};
/// Keeps the corrections of the document that its save has just posted or kept, within the save's transaction: a
/// posting written anew stands in their place, which the notices are told once the transaction has ended.
void keepJournalCorrections(Company& company, const Record& document, const PostingResult& posting,
                            const JournalCorrections& corrections, const Notices& notices);
/// Writes again, from what is stored, the lines of a posted document that name `paid`, where how that payment is
/// posted has changed outside the document; its other lines stay as they are, corrected ones too. Nothing changes in
/// a closed period, or where the document is not posted.
void repostPayment(Company& company, const Record& document, const Pairing& paid);
/// Writes a posted document's journal document anew where what it posts has changed since, such as what an advance
/// invoice expects once a final invoice deducts its payment. A closed-period document keeps its posting.
void repostChanged(Company& company, const Record& document);
/// Deletes the document's journal document, if it has one, and clears `id_denik`.
void deletePosting(Company& company, Record& document, bool archive = false);

namespace AppKody {

/// Posts a document of a register without rows: its total, of which the taxes given go to the kind's VAT accounts.
PostingResult AutoUct(Company& company, Record& document, const Notices& notices, const Decimal& dan5 = 0,
                      const Decimal& dan22 = 0);

} // namespace AppKody
} // namespace kolt
