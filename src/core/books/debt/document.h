#pragma once

#include "books/conversation.h"
#include "books/document/judged_state.h"
#include "books/payments/payable_registers.h"
#include "books/posting/posting.h"

// The save of a receivable or payable. Without a window it is
//
//     locks.tryRecord(document.header.table(), document.header.id());
//     writeDebtDocument(document, SavedBy::run());   // refuses what the register's checks refuse
//
// and a window takes the same steps: its checks and questions (DebtChecks), its edit lock, then this one call with
// what the checks accepted.

namespace kolt {

class Company;
class DebtChecks;

/// A receivable or payable that is being worked on: a header of one of the payable registers and its payments. Like a
/// span it only refers to them, and is passed by value.
struct DebtDocument {
    Company& company;
    const PayableRegister& payable;
    Record& header;
    Records& payments;
    /// The archive: documents of closed periods, which keep the numbers that the user types.
    bool archive = false;
    /// Takes what the save tells, such as a posting that went wrong, once its transaction has ended.
    Notices notices = {};
    /// The further rows of the document that are saved with it, such as a recurring card's calendar and instalments.
    std::vector<std::pair<const Table*, Records*>> rows = {};
    /// Answers what its checks ask; without one, a question refuses the document.
    Answerer answerer = {};
};

/// What the register's checks accepted: the document in the very state that they judged, once the user or the
/// answerer answered their questions. The save writes only that state; without an acceptance it runs them itself.
class DebtAcceptance {
public:
    /// Whether the document is as the checks judged it.
    bool isOf(DebtDocument document) const;

private:
    friend class DebtChecks;
    explicit DebtAcceptance(DebtDocument document);

    JudgedState m_state;
};

/// How a save writes a document.
struct DebtWriting {
    /// What the register's checks accepted, where the caller ran them itself; the save writes only that very state.
    /// Without it the save runs all of them, asking the document's answerer, and refuses what they refuse.
    std::optional<DebtAcceptance> accepted = {};
    /// A document that comes with its number, such as one of a transfer package, keeps it.
    bool keepsNumber = false;
    /// The caller posts the document itself, or leaves it unposted.
    bool posts = true;
};

/// The kind's VAT document type and claim, where it has them, for a new document of the kind.
void takeDebtKindDefaults(Record& header, const Record& kind);

/// Writes the final number, the header, the payments, the partner's credit and the posting, all or nothing, within
/// the caller's transaction if there is one. A new document of a numbered register gets the next number of its kind's
/// series, except in the archive. When this throws, the header and the payments are as they were.
PostingResult writeDebtDocument(DebtDocument document, const SavedBy& by, DebtWriting writing = {});

/// Refuses to delete a stored document: one that money documents have paid, an advance that a final invoice deducts,
/// or one that the register keeps by its rules.
void requireDeletable(DebtDocument document);
/// Takes back the credit that a stored document draws and its posting, within the deletion of the document.
void unsettleDebtDocument(Company& company, const PayableRegister& payable, Record& document);
/// Deletes a stored document as its register's rules allow, judged by what the database holds, and as they let the
/// user who deletes it in the register's window. The caller holds its lock.
void deleteDebtDocument(DebtDocument document, const SavedBy& by);

} // namespace kolt
