#pragma once

#include "books/money/money_document.h"

// A document with at most one row follows its header; from the second row on, the header follows the rows.

namespace kolt {

/// Stands on a header for the symbols or the tax-advance documents of several rows.
inline const QString souhrn = "SOUHRN";

/// A row of the document, not yet added to it, with the cost objects that the register carries over.
Record newMoneyRow(MoneyDocument document);

/// Writes the sums of the rows into the header.
void SectiRadky(MoneyDocument document);

/// Makes the first row from the header, with the purpose of the payment given, or refreshes the only row from it.
void ZHlavyRadek(MoneyDocument document, const QString& purpose = {});

/// Summarises the symbols, pairings, tax advances and purposes of the rows in the header.
void DoplnSouhrn(MoneyDocument document);
/// The part of it that says which rows pay tax advances and which of them the tax-advance register has entered.
void summariseTaxAdvances(Record& header, const Records& rows);

/// After any change of a row: the sums and the summary.
void rowsChanged(MoneyDocument document);

/// Gives the header's partner, where there is one, to the rows: to all where the document has one partner, else to
/// those that name none of their own.
void sharePartner(MoneyDocument document);

/// Rebuilds the item that takes up the difference between the header and the other items.
/// True when the document needs one and had none.
bool porovnej_hlavicku_polozky(MoneyDocument document, const QString& purpose = {});

/// Leaves the document as a save stores it: rounded if it is a cash receipt, with at least one row, and with a header
/// that agrees with its rows. True when that took a new balancing item. Running it again changes nothing.
bool bringInStep(MoneyDocument document, const QString& purpose = {});

} // namespace kolt
