#pragma once

#include "books/money/money_document.h"
#include "books/payments/pairing.h"
#include "books/posting/posting.h"

#include <functional>

// The save of a money document. Without a window it is
//
//     bringInStep(document);
//     lockPaidDocuments(document, locks);
//     writeMoneyDocument(document);

namespace kolt {

/// Whether a pairing of the register's documents pays what it names, in the company's edition.
bool writesPayments(const Company& company, const MoneyRegister& book);

/// The document as the database holds it; nothing for a new one.
std::optional<PayingDocument> storedMoneyDocument(Database& db, const MoneyRegister& book, Id id);

/// Locks what the stored state pays and what the present one is to pay. What is held elsewhere is a Refusal.
void lockPaidDocuments(MoneyDocument document, Locks& locks);

/// What a save does to the rest of the books. It is made before the document's records are written, and used in
/// the same transaction.
class MoneySettlement {
public:
    MoneySettlement(Company& company, const MoneyRegister& book, Id document);

    const std::optional<PayingDocument>& stored() const { return m_stored; }

    /// Before the records are written: gives a new document its final number, except in the archive.
    void number(MoneyDocument document) const;
    /// Refuses the save of a document that removes a row that a final invoice deducts as an advance, or lowers it below
    /// what the invoice deducts.
    void keepDeductedRows(MoneyDocument document) const;
    /// Sets the fields that a save derives from others.
    static void complete(MoneyDocument document);
    /// After the records are written: replaces the payments and moves the balance. `always` pays also where the
    /// register's pairing is only a note in this edition.
    void pay(MoneyDocument document, bool always = false) const;
    /// After that: posts the document, and tells its notices of any trouble once the transaction has ended.
    PostingResult post(MoneyDocument document) const;

private:
    std::optional<PayingDocument> m_stored;
    std::optional<PostingRequest> m_posted;
};

/// A document `Unposted` is left for the user to post once they have decided where it goes.
enum class Posting { Post, Unposted };

/// How a save writes a money document, and what it leaves to its caller.
struct MoneyWriting {
    /// Adds what needs the final number and has to be in the payments, such as a registered sale.
    std::function<void(MoneyDocument)> numbered;
    Posting posting = Posting::Post;
    /// A new document that comes with its number, such as one of a transfer package, keeps it.
    bool keepsNumber = false;
    /// The caller pays what the document is paired with and brings the balances up to date, as an import does once
    /// all its documents are written: it recognises the payments that came with the paid documents.
    bool pays = true;
    /// It pays what it names also where its register's pairing is otherwise only a note, as the cash payment made from
    /// the paid document does.
    bool paysInEveryEdition = false;
};

/// Writes the final number, the header, the rows, the payments, the balance and the posting, all or nothing, within
/// the caller's transaction if there is one. A new document that comes with a number still gets the next one of its
/// series, except in the archive, unless it keeps its number. When this throws, the header and the rows are as they
/// were.
PostingResult writeMoneyDocument(MoneyDocument document, const MoneyWriting& writing = {});

/// Takes back the payments, the balance and the posting of a stored document, which the caller is deleting.
/// Clearing out the archive leaves its payments: what was paid in closed years stays paid.
void unsettleMoneyDocument(Company& company, const MoneyRegister& book, Id id);
/// The same, and deletes it. The caller holds the locks of the document and of what it pays.
void deleteMoneyDocument(Company& company, const MoneyRegister& book, Id id);

/// Whether posting the document anew would take back the VAT claimed on a tax advance that it pays.
bool paysClaimedTaxAdvance(MoneyDocument document);

} // namespace kolt
