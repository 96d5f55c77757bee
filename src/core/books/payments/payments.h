#pragma once

#include "books/conversation.h"
#include "books/payments/credit.h"
#include "books/payments/payable_registers.h"

#include <functional>

namespace kolt {

class Database;
struct PostingSource;

/// Says whether a receivable or payable counts as paid.
using PaidTest = std::function<bool(const Company& company, const Record& document)>;

/// The usual test: the payments reach the total, less the tolerance, in the document's own currency where it keeps
/// another than the accounting one, else in the accounting currency. Overpaid is paid.
bool isCovered(const Company& company, const Record& document);
/// The stricter one: the payments differ from the total by the tolerance at most, in the document's own currency.
bool isSettled(const Company& company, const Record& document);

/// The fields by which both tests judge a document: one read with these alone is judged alike.
const Columns& paidTestFields();

/// How payments settle a document: when it counts as paid, and what it loses while it is not.
struct PaidRule {
    PaidTest isPaid = isCovered;
    /// The marks that an unpaid document loses, by default that it stands in a sent payment order; those that its
    /// table lacks are passed over.
    Columns unsettled = {field::odeslano, field::dodeslano};
    /// False leaves the partner's credit as it is, for a recomputation: his record is held elsewhere.
    bool movesCredit = true;
    /// A payment of a recurring payment ticks its first unpaid instalment only where it pays that instalment's amount
    /// within the tolerance, as a matching run ticks them; otherwise each payment ticks one, as a window's save does.
    bool ticksInstalmentOfItsAmount = false;
};

/// The rule of each register, for a save whose records pay documents of several; none has the usual one for all.
using PaidRules = std::function<PaidRule(const PayableRegister& payable)>;

/// The rule that `rules` give the register's documents.
PaidRule paidRuleOf(const PaidRules& rules, const PayableRegister& payable);

/// Sets a document's paid and remaining amounts and the date of its last payment from its payments, in memory.
void sumPayments(Record& document, const Records& payments);

// The only writers of payments. The caller holds the lock of the paid document; they join its transaction.

/// Adds a payment, a record of one of the nine payment tables, to the document in its `id_hlava`, and returns its id.
/// The document's amounts and flags and the partner's credit follow. A document that is gone is a Refusal.
Id applyPayment(Company& company, Record payment, const PaidRule& rule = {});
/// A document to be paid, as a payment reads it for update: only the fields that a payment changes or judges it by
/// (a paid test other than isCovered() and isSettled() must judge by paidTestFields() too), and the day of its last
/// payment so far.
struct DocumentToPay {
    Record document;
    Date lastPaid;
    /// The partner whose credit the payment moves, where the rule moves it and he is listed.
    std::optional<Creditor> partner = {};
};
/// Reads it for update within the caller's transaction; nothing where it is gone.
std::optional<DocumentToPay> documentToPay(Company& company, const PayableRegister& payable, Id id,
                                           const PaidRule& rule = {});
/// The same as applyPayment(), within the caller's transaction, for the document of its `id_hlava` as the caller has
/// just read it; the payment takes its id. Returns the document as it now stands.
Record applyPaymentTo(Company& company, const DocumentToPay& paid, Record& payment, const PaidRule& rule = {});
/// The reverse, returning the document as it now stands. Nothing happens when the document has no such payment.
std::optional<Record> withdrawPayment(Company& company, const PayableRegister& payable, Id document, Id payment,
                                      const PaidRule& rule = {});
/// Stores the payments as the user left them on the document's own page, and its sums in the record and in the
/// database. The paid flag and the credit are left to the document's save.
void writeEditedPayments(Company& company, Record& document, const Records& before, Records& after);

struct PaymentOrigin {
    const PostingSource* source;
    Id id;
};

/// Ticks the first unpaid instalment of the recurring payment that the pairing names, where the amount pays it within
/// the tolerance: a payment of two instalments at once ticks none.
void tickInstalmentOfAmount(Company& company, const Pairing& pairing, const Decimal& amount);

/// The money document that wrote the payment, while that document exists.
std::optional<PaymentOrigin> originOf(Database& db, const Record& payment);

namespace AppKody {

/// Unticks the last paid instalment of the recurring payment of the old pairing, and ticks the first unpaid one of
/// the new. Equal pairings, and those of other registers, change nothing.
void ZaskrOdskrOpa(Company& company, const Pairing& before, const Pairing& after);

/// True, after telling the notices why, when a money document wrote the payment, so that only it may change it.
bool NelzeSmazatPlatbu(Company& company, const Record& payment, const Notices& notices);

} // namespace AppKody
} // namespace kolt
