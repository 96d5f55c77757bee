#pragma once

#include "books/money/money_document.h"
#include "books/vat/vat_slots.h"

namespace kolt {

/// Splits the amounts of a simplified cash document, each including its VAT and given per slot in the document's
/// currency, into the header's bases and taxes in both currencies. A document that allows only an amount outside VAT
/// takes them all as that amount; whatever rounding leaves between the total and its parts in crowns goes into the
/// tax of the first taxed rate used, or into its base where no tax is computed.
void zjednoduseny_doklad(MoneyDocument document, const SlotAmounts& gross);

} // namespace kolt
