#pragma once

#include "books/batch.h"
#include "books/money/checks.h"
#include "books/money/money_document.h"
#include "books/payments/pairing.h"
#include "books/posting/posting.h"
#include "store/relied_records.h"

#include <functional>

// The save of a money document. A window asks its user and sends him to the field at fault; without a window it is
//
//     bringInStep(document);
//     lockMoneyDocument(document, locks);
//     writeMoneyDocument(document, SavedBy::run());    // refuses what the register's checks refuse, asking the
//     document's answerer
//
// and a run takes each document through these steps in a Batch.

namespace kolt {

class Eet;

/// Whether a pairing of the register's documents pays what it names, in the company's edition.
bool writesPayments(const Company& company, const MoneyRegister& book);

/// The document as the database holds it; nothing for a new one.
std::optional<PayingDocument> storedMoneyDocument(Database& db, const MoneyRegister& book, Id id);

/// What the register's checks make of a document. They judge a copy, so that the document stays as it is and nothing
/// is told: what the checks derive and tell as they go is for a window to show.
struct MoneyJudgement {
    /// In the checks' words and order, with a question that the document's answerer declines or refuses.
    QStringList refusals;
    /// Of the document as it is, where they refuse nothing.
    std::optional<Acceptance> accepted;
};
MoneyJudgement judgeMoneyDocument(MoneyDocument document, const MoneyChecking& checking = {});
/// The same of a document that comes from elsewhere and is new to the register whatever its id, such as one of a
/// transfer package.
MoneyJudgement judgeNewMoneyDocument(MoneyDocument document, const MoneyChecking& checking);
/// What they refuse; nothing where the register would save the document.
QStringList saveRefusals(MoneyDocument document, const MoneyChecking& checking = {});
/// Their acceptance, else their refusals as one Refusal. For the step of a run before it locks.
Acceptance requireAccepted(MoneyDocument document, const MoneyChecking& checking = {});

/// A document `Unposted` is left for the user to post once they have decided where it goes; one posted before keeps
/// its journal as it is, as a matching run leaves what it pairs in full books.
enum class Posting { Post, Unposted };

/// How a save writes a money document, and what it leaves to its caller.
struct MoneyWriting {
    /// How the register's checks judge the document.
    MoneyChecking checking = {};
    /// What the register's checks accepted, where the caller ran them itself: a window does, asking its user and
    /// sending him to the field at fault, and an import that judges all its documents before it stores any. The save
    /// writes only the very state that they accepted. Without it, the save runs them, asking the document's answerer.
    std::optional<Acceptance> accepted = {};
    /// What the caller links the header to once the checks have judged it, as the journal document that came with it
    /// or the record that it stores beside it: only fields of the register's `links`, which no check reads.
    std::vector<std::pair<AnyColumn, Value>> links = {};
    /// Registers the sale of a receipt that asks for it, once it is numbered; prepared by the caller before the save.
    /// None registers no sale.
    Eet* sales = nullptr;
    Posting posting = Posting::Post;
    /// A new document that comes with its number, such as one of a transfer package, keeps it.
    bool keepsNumber = false;
    /// The register's own step for a numbered document runs. A matching run, which writes only the pairing and the
    /// kind, skips it: a set-off keeps its currency, rate and amounts as they are stored.
    bool completes = true;
    /// The caller pays what the document is paired with and brings the balances up to date, as an import does once
    /// all its documents are written: it recognises the payments that came with the paid documents.
    bool pays = true;
    /// It pays what it names also where its register's pairing is otherwise only a note, as the cash payment made from
    /// the paid document does, and a matching run that pairs a set-off. Lock with the same writing.
    bool paysInEveryEdition = false;
    /// How its payments settle what they pay: a matching run may hold a document paid by a stricter test.
    PaidRules paid = {};
    /// The document as it is stored, where the caller has read it under the document's own lock and holds that lock
    /// since: the locks and the save take it instead of reading it again. Null, they read it themselves.
    const PayingDocument* stored = nullptr;
    /// What the document pays as its edit read it, when the user picked it, or what a dialog pays as it read it
    /// under its lock: the save reads them again under the caller's locks and refuses where another workstation has
    /// changed them meanwhile.
    ReliedRecords* relied = nullptr;
};

/// Locks what the stored state pays and what the present one is to pay, as the save with `writing` pays them. What is
/// held elsewhere is a Refusal. False where the credit locks passed a partner over.
bool lockPaidDocuments(MoneyDocument document, Locks& locks, const MoneyWriting& writing = {},
                       CreditLocks credit = CreditLocks::Required);
/// Locks all that the save of the document changes beside it: what it pays, and what its register's own steps touch.
bool lockMoneyDocument(MoneyDocument document, Locks& locks, const MoneyWriting& writing = {},
                       CreditLocks credit = CreditLocks::Required);

/// Refuses what the register's checks refuse, in their words, asking the document's answerer, unless the caller has
/// checked it. Then writes the final number, the header, the rows, the payments, the balance, the register's own
/// steps and the posting, all or nothing, within the caller's transaction if there is one. A new document that comes
/// with a number still gets the next one of its series, except in the archive, unless it keeps its number. When this
/// throws, the header and the rows are as they were.
PostingResult writeMoneyDocument(MoneyDocument document, const SavedBy& by, const MoneyWriting& writing = {});

/// The write of one document of a Batch: its save, telling the run what it tells.
Batch::Write writingInBatch(MoneyDocument document, MoneyWriting writing = {});

/// Takes back the payments, the balance and the posting of a stored document, which the caller is deleting.
/// Clearing out the archive leaves its payments: what was paid in closed years stays paid.
void unsettleMoneyDocument(Company& company, const MoneyRegister& book, Id id);
/// The same, and deletes it. The caller holds the locks of the document and of what it pays. A user who deletes it in
/// the register's window is refused what the register's rules do not let him delete.
void deleteMoneyDocument(Company& company, const MoneyRegister& book, Id id, const SavedBy& by);

/// Whether posting the document anew would take back the VAT claimed on a tax advance that it pays.
bool paysClaimedTaxAdvance(MoneyDocument document);

} // namespace kolt
