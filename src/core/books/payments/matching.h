#pragma once

#include "books/batch.h"
#include "books/money/money_document.h"
#include "books/payments/payable_registers.h"
#include "store/filter.h"

// Pairing money that pays nothing yet with the open receivable or payable that its variable symbol finds: the
// import of a statement pairs its entries so, and the matching runs pair the stored documents of a money register.

namespace kolt {

/// The open documents that a record paying nothing may pay: those of the document's direction with the record's
/// variable symbol; of its partner (the record's, else the header's) where it names one; and in its pairing
/// currency where it names one. Nothing for a record without a symbol.
std::vector<Nalezy> candidatesBySymbol(Company& company, const Record& header, const Record& paying);

/// Makes the header of a document whose money has already moved, such as a statement's entry, the payment of the
/// document that its symbol found, as takeIntoHeader() does; but the amount and the counter-account stay those that
/// the header had, and the amount in the paid document's currency follows at that document's rate.
void takeIntoMovedPayment(MoneyDocument document, const Nalezy& paid);

/// What the pairing found for one record that paid nothing.
struct Match {
    Record* paying;                 ///< the header or a row of the document
    std::vector<Nalezy> candidates; ///< it was paired when there was exactly one
};

/// Pairs each record of the document that pays nothing with the one open document that candidatesBySymbol() finds
/// for it; where there are none or several, the record stays as it was. A register with rows pays by its rows, but a
/// document of one row or none pays by its header, which the save brings into the row. Questions go to the
/// document's answerer. Stores nothing; returns what it found for each record that paid nothing and had a symbol.
std::vector<Match> pairUnmatched(MoneyDocument document);

/// A matching run: pairs the stored documents of the money register that the filter chooses as the one above, and
/// saves each that it paired through writeMoneyDocument(), with its payments and posting, in its own transaction. A
/// document whose save is refused, by a lock held elsewhere or by an answer, stays as it was and is listed.
BatchSummary pairUnmatched(Company& company, const MoneyRegister& book, const Filter& filter, const Answerer& answerer,
                           const BatchWatch& watch = {});

} // namespace kolt
