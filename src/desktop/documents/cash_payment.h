#pragma once

#include "store/record.h"

namespace kolt {

class Aplikace;

/// Pays a stored receivable or payable of any register in cash, in the accounting currency. Asks for the date, the cash
/// register and the amount, then writes the voucher with its paired item, the payment and the posting in one
/// transaction. `content` begins the purpose of the payment: "Fa". True when the payment was made.
bool PlacHot(Aplikace& oApp, const Record& document, const QString& content);
/// The same for a document in a foreign currency, through the foreign-currency cash book in the document's currency.
/// The voucher pays it in every edition.
bool PlacHotz(Aplikace& oApp, const Record& document, const QString& content);

} // namespace kolt
