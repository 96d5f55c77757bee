#pragma once

#include "books/money/money_document.h"
#include "books/vat/vat_slots.h"

// What a change of an amount does to the rest of a header or a row. `record` is the header or one of the rows.

namespace kolt {

/// Whether the document's VAT type, "OS" or "NE", allows nothing but an amount outside VAT.
bool allowsOnlyZeroRate(const Record& header);

/// Whether the document computes tax: not under reverse charge, nor when the buyer assesses it.
bool pocdan(const Record& header);

/// The tax on a base of the slot at the document's rates, rounded as the register rounds it on that side.
Decimal dejDan(MoneyDocument document, Slot slot, const Decimal& base, const BreakdownFields& side = inHomeCurrency);

enum class TypedTax { Ask, Overwrite };

/// Writes the slot's tax. A typed tax that fits the base from neither the net nor the gross side is asked about.
void VypDan(MoneyDocument document, Record& record, Slot slot, const BreakdownFields& side = inHomeCurrency,
            TypedTax typed = TypedTax::Ask);

/// Recomputes the totals and the pairing amount of the record. Without a VAT breakdown it converts the amount,
/// asking before it overwrites a converted one.
void VypCelkem(MoneyDocument document, Record& record);

/// Everything that follows when the user has changed an amount field: the tax of a base, the twin in the accounting
/// currency, the totals and, after a row, the header.
void amountChanged(MoneyDocument document, Record& record, const AnyColumn& column);

/// After a change of the VAT type: where it allows only an amount outside VAT, clears the rest in header and rows.
void ExJeOsNe(MoneyDocument document);

/// Makes the whole record one amount outside VAT.
void setPlainAmount(Record& record, const Decimal& castka, const Decimal& kcs);

} // namespace kolt
