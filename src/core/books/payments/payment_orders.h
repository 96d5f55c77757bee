#pragma once

#include "books/batch.h"
#include "books/conversation.h"
#include "store/filter.h"
#include "store/record.h"

// Payment orders prepared from payables, and from refunds owed to customers. A window of preparation offers the
// documents of one register that may be paid now; the user marks some, and each marked document becomes one order.

namespace kolt {

class Company;
class Locks;

/// How a marked document's amount to pay is reckoned.
enum class OrderAmount {
    LessRetention,     ///< what remains in the document's currency, less the retention held back
    Remainder,         ///< what remains in the document's currency
    RemainderInCrowns, ///< what remains in the accounting currency
    Overpaid,          ///< what was paid beyond the amount, in the document's currency
    OverpaidInCrowns,  ///< the same in the accounting currency
    Instalment,        ///< the instalment to pay
    RefundInstalment,  ///< a negative instalment, turned positive
};

/// One register from which orders are prepared, and into which table they go.
struct OrderSource {
    bool isForeign() const { return abroad; }
    bool hasCurrency() const { return withCurrency; }

    QString module; ///< the window's name
    QString caption;
    const Table& documents;
    const Table& orders; ///< `banprik`, or `banpri_z` for payments abroad
    QString zdroj;       ///< the title that each order takes
    OrderAmount amount;
    Column<Decimal> toPay; ///< `uhradcast` or `uhradkcs`
    Column<QString> number;
    Column<QString> ico;
    Column<QString> partner;
    QString partnerCaption;
    bool withCurrency = false; ///< the register keeps a currency and an IBAN, which tell home from abroad
    bool abroad = false;
    bool refund = false;
    bool recurring = false;
    bool flaggedForm = false; ///< only payment forms that go into payment orders
};

/// The preparation windows, in the order of the menu.
const std::vector<OrderSource>& orderSources();
/// By the window's name in any case; null for any other.
const OrderSource* orderSourceOf(const QString& module);

/// The documents that may be paid now.
Filter orderCandidates(Company& company, const OrderSource& source);
/// The documents that a user marked and did not send yet.
Filter markedForOrder(Company& company, const OrderSource& source);
/// What a marked document pays, in the currency of its order.
Decimal amountToPay(const OrderSource& source, const Record& document);
/// The currency of a document's order.
QString orderCurrency(const Company& company, const OrderSource& source, const Record& document);

/// A document marked in the window, with the amount that the user accepted or typed.
struct MarkedDocument {
    Id id = 0;
    Decimal amount;
    QString number; ///< as the window shows it, which names the document where it is gone
};

/// What the orders of a document say of the payee: the account named on the document, else the partner's.
struct Payee {
    QString firma;
    QString account; ///< as the document or the partner gives it, with the bank code
    QString ucet;    ///< without the bank code
    QString bank;
    QString iban;
    QString bic;
};
Payee payeeOf(Company& company, const OrderSource& source, const Record& document);

/// Splits "19-2000145399/0800" at its first "/": the number, at most 35 characters, and the bank code of 4.
std::pair<QString, QString> splitAccount(const QString& account);

/// Locks the documents that a window of preparation marks or unmarks, keeping them off other workstations until it is
/// done, and reads them again under the locks; refuses, naming the document, one that another workstation holds or
/// that is no longer to be paid. A mark that an earlier preparation stored needs no longer be a candidate.
Records lockForOrder(Company& company, const OrderSource& source, Locks& locks, const Ids& documents,
                     bool candidatesOnly);

/// Marks a document paid by an order of the amount, sent on the working day, within the caller's transaction: the road
/// of the marks that payment orders keep on the documents that they pay. The document is read again under its lock,
/// taken here unless `locks` hold it already; one that another workstation holds, that is gone or that is no longer to
/// be paid is refused by its name. Gives the document as it now stands.
Record writeSentMark(Company& company, const OrderSource& source, Locks& locks, Id document, const Decimal& amount);
/// Withdraws the mark of a document that is still there, under its lock as above; false when it is gone.
bool writeWithdrawnMark(Company& company, const OrderSource& source, Locks& locks, Id document);

/// What one bank file of orders wrote.
struct WrittenOrders {
    Ids orders; ///< the new orders
    /// Of the marked documents and the withdrawn marks: each left out is named with its reason.
    BatchSummary summary;
};

/// Writes one order for each marked document and marks the documents sent, and clears the marks that the user
/// withdrew, all in one transaction: the file of orders is one whole. Refuses it all, naming the document, while one
/// lacks the payee's account. A document that is gone meanwhile, no longer to be paid or held by another workstation
/// is left out and named, and the others are written together. A cancelled run writes what it reached and leaves the
/// rest as they were. Locks that the window took already are its `held` ones.
WrittenOrders writePaymentOrders(Company& company, const OrderSource& source, const std::vector<MarkedDocument>& marked,
                                 const Ids& unmarked, BatchWatch watch = {}, const Locks* held = nullptr);

/// The due date of a recurring document's current instalment, from its first due date and period: for receivables
/// the first one after the working date, for payables the one after the instalments paid.
Date currentDueDate(const OrderSource& source, Date first, const QString& period, int paid, Date workingDate);
/// Clears the sent flag of a recurring document and moves its due date on, so that each period's instalment can be
/// ordered anew, within the caller's transaction and under the document's lock, which it takes; one that another
/// workstation holds is refused. False when there was nothing to change.
bool writeRenewedInstalment(Company& company, const OrderSource& source, Locks& locks, Id document);
/// The same for every recurring document that may be paid now, each in its own transaction. A document that another
/// workstation holds is told and left as it is.
BatchSummary renewRecurringDocuments(Company& company, const OrderSource& source, const Notices& notices,
                                     BatchWatch watch = {});

} // namespace kolt
