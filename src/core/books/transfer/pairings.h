#pragma once

#include "books/payments/pairing.h"
#include "books/transfer/transfer.h"

namespace kolt {

/// Keeps money documents and the documents that they pay together while either side is imported. A pairing finds
/// its document again by the number, or else is undone with a warning. A payment that came with the paid document is
/// recognised, so that it does not count twice.
class Pairings {
public:
    /// The registers that it changes are locked with `locks`.
    Pairings(Company& company, const Transfer& transfer, Locks& locks, QStringList& warnings);

    // When money documents are imported; for other registers these do nothing.

    /// Turns the sender's pairings into the company's, in memory; with `unpair` into none.
    void findPaidDocuments(Package& package, bool unpair);
    /// Takes back the payments of a present document that is about to be deleted.
    void withdraw(const Record& head);
    /// Gives the stored documents their payments.
    void pay(const Ids& documents);

    // When receivables or payables are imported; for other registers it does nothing.

    enum class WithoutPayment { PayAgain, Unpair };
    /// Mends the company's money documents that paid these documents, which are gone or have other payments now.
    void reattach(const Ids& paidDocuments, WithoutPayment rule);

private:
    bool importsMoney() const;
    bool attachPayment(const Record& head, Record& paying, WithoutPayment rule);
    void reattachDocument(const Record& head, const PayableRegister& payable, const std::set<Id>& paidDocuments,
                          WithoutPayment rule);
    void warnUnpaired(const Record& head, const Record& paying);

    Company& m_company;
    const Transfer& m_transfer;
    Locks& m_locks;
    QStringList& m_warnings;
};

} // namespace kolt
