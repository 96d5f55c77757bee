#pragma once

#include "books/payments/payable_registers.h"
#include "books/payments/payments.h"
#include "books/posting/posting_sources.h"

#include <optional>
#include <span>

namespace kolt {

class Locks;

/// A money document in one state. Registers with rows pay by their rows, the others by the header.
struct PayingDocument {
    Record head;
    Records rows;
};

/// The records that may carry a pairing: the rows, or the header of a register without rows.
template <class Document>
auto payingRecords(Document& document)
{
    return postingSourceOf(document.head.table()).rows ? std::span(document.rows) : std::span(&document.head, 1);
}

/// Whether the locks of what a document pays take the partners whose credit its payments move.
enum class CreditLocks {
    Required,  ///< a partner held elsewhere refuses the document, as anything else held elsewhere does
    WhereFree, ///< a partner held elsewhere is passed over: the caller pays without moving the credit
};

/// Locks all that the payments of this state touch: the paid documents with their payments, and the partners whose
/// credit may move. A save calls it for the stored and for the new state. What is held elsewhere is a Refusal. False
/// where it passed a partner over.
bool lockPairings(Company& company, Locks& locks, const PayingDocument& document,
                  CreditLocks credit = CreditLocks::Required);
/// The same for one paid document.
bool lockPaidDocument(Company& company, Locks& locks, const PayableRegister& payable, Id document,
                      CreditLocks credit = CreditLocks::Required);

/// The payment, not yet stored, that `paying` makes to a document. `paying` is a row of `head`, or `head` itself.
Record paymentFor(Company& company, const Record& head, const Record& paying, const Record& paidDocument);

/// Takes back the payments and the instalment of a stored document that is being deleted.
void withdrawPayments(Company& company, const PayingDocument& stored);

namespace AppKody {

/// Replaces the payments of the stored state `before` (none for a new document) by those of `after`, whose header
/// and rows are already written. It sets their `id_plat` and `evidjezap`, there and in the database, and ticks the
/// instalments of a recurring payment. The payments settle what they pay, and what they paid, by the `rules` of its
/// register. A pairing whose document is gone is a Refusal.
void GenerujPlatbu(Company& company, const std::optional<PayingDocument>& before, PayingDocument& after,
                   const PaidRules& rules = {});

} // namespace AppKody
} // namespace kolt
