#pragma once

#include "books/money/money_document.h"
#include "books/payments/payable_registers.h"

// Taking a receivable or payable into the header or the row that is to pay it. Nothing is stored before the save.

namespace kolt {

/// How the paid document was found: picked in its register, or by the variable symbol, in a window or by a matching
/// run.
enum class Found { ByPicker, BySymbol, ByRun };

constexpr bool bySymbol(Found found)
{
    return found != Found::ByPicker;
}

/// The question before a row's pairing replaces the header's kind by the kind that pays the paired document.
extern const char* const payingKindQuestion;

/// The purpose of a payment: "FV 26001 - Zboží".
QString dejpoznamku(const Nalezy& paid);

/// What remains to be paid, in the paid document's currency. A retention is held back until nothing else remains.
Decimal amountToPay(const Nalezy& paid);

/// Writes the pairing alone into a header or a row.
void SparDokl(Record& paying, const Nalezy& paid);

/// Makes the whole document the payment: partner, kind, amounts and pairing. Asks nothing. The purpose goes into the
/// header after a symbol; after a picker it is left for the first row.
void takeIntoHeader(MoneyDocument document, const Nalezy& paid, Found found);

/// Makes one row the payment and updates the header. Asks before it replaces the header's kind.
void takeIntoRow(MoneyDocument document, Record& row, const Nalezy& paid, Found found);

/// After a change of the symbol that led to no document: the header or the row pays nothing.
void dropPairing(MoneyDocument document, Record& paying);

/// Gives the header the VAT type, the claim and the supply code that its kind prescribes.
void takeVatDefaultsOfKind(MoneyDocument document);
/// The same from a kind that is not yet the header's, as one chosen in a picker.
void takeVatDefaultsOfKind(MoneyDocument document, const Record& kind);
/// Gives the header the change types of its kind, where the company uses them.
void PorvnejTypyZmen(MoneyDocument document);

} // namespace kolt
