#pragma once

#include "base/progress.h"
#include "books/payments/order_sending.h"

#include <QByteArray>

// Files of payment orders for the own bank's home-banking program. The own account's `homeformat` chooses the
// format; docs/home-banking.md says which field each one takes from where.

namespace kolt {

class Company;

/// The formats of `banucty.homeformat`.
enum class HomeFormat {
    Abo = 1,     ///< the Czech domestic format, payments in crowns; also where the account names none
    Pain001 = 2, ///< ISO 20022 credit transfers, pain.001.001.03, in crowns and in euros
};
HomeFormat homeFormatOf(int homeformat);

/// What a file of orders is made of.
struct HomeBankingBatch {
    OwnAccount account;
    Records orders;
    Date due; ///< of every order, unless each keeps its own
    bool ownDueDates = false;
    QString clientName;   ///< the company, as its bank knows it
    QString clientNumber; ///< the own account's home-banking number
    int fileNumber = 1;   ///< the day's number of the file
    DateTime created;
};

/// The due date of an order in the batch.
Date dueDateOf(const HomeBankingBatch& batch, const Record& order);

/// The Czech domestic format, in code page 1250 with CR LF line ends. Refuses an order in another currency than
/// crowns, naming it.
QByteArray aboFile(const HomeBankingBatch& batch);
/// An ISO 20022 credit-transfer initiation; one payment block for each due date and currency.
QByteArray pain001File(const HomeBankingBatch& batch);

/// Writes the orders into a new file of the folder, under the day's next name that no file has, in the format of the
/// own account; gives the file's path. Refuses orders that the format cannot carry, naming them, before anything is
/// written.
QString writeHomeBankingFile(Company& company, const QString& folder, HomeBankingBatch batch,
                             const Progress& progress = {});

} // namespace kolt
