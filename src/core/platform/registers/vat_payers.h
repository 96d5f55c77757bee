#pragma once

#include "base/date.h"
#include "base/progress.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace kolt {

/// The numbers are those stored with a partner.
enum class PayerReliability { NotTested = 0, Reliable = 1, Unreliable = 2, NotRegistered = 9 };

struct PublishedAccount {
    QString number; ///< "670100-2202295563/6210", or as published when it is not a domestic number
    Date published;
    Date withdrawn;
};

struct VatPayer {
    /// The published account that is the given domestic number or IBAN, preferably one not withdrawn; or null.
    const PublishedAccount* findAccount(const QString& numberOrIban) const;

    PayerReliability reliability = PayerReliability::NotRegistered;
    Date unreliableSince;
    QString taxOffice; ///< its number
    std::vector<PublishedAccount> accounts;
};

/// The published accounts of a payer, each found by its domestic number or IBAN in one step: an answer may list
/// hundreds of them.
class PublishedAccounts {
public:
    explicit PublishedAccounts(const VatPayer& payer);

    /// As VatPayer::findAccount().
    const PublishedAccount* find(const QString& numberOrIban) const;

private:
    QHash<QString, const PublishedAccount*> m_byNumber;
};

/// Asks the Czech register of VAT payers and gives one result for each DIČ (with or without "CZ"), in their order.
/// A text that cannot be a Czech DIČ is not registered. A failed query throws Error.
std::vector<VatPayer> askVatPayers(const QString& address, const QStringList& dics, const Progress& progress = {});

} // namespace kolt
