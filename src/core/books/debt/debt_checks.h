#pragma once

#include "books/document/field_refusals.h"
#include "store/filter.h"

// The checks of a received advance invoice and of an other receivable or payable before their save, in the words
// that their windows show. A window runs them among its questions; a transfer import runs them all, and refuses the
// package while one fails.

namespace kolt {

class Company;

/// A received advance invoice's dates, kind, number, VAT type and payment form, and codes that name nothing.
/// `kinds` are the document kinds that it may have.
FieldRefusals refusedAdvanceHeader(Company& company, const Record& header, const Filter& kinds);
/// The right to deduct VAT, and a VAT document type that does not go with it.
FieldRefusals refusedClaim(const Record& header);
/// The VAT document type fits the right to deduct VAT.
bool fitsClaim(const QString& ex, const QString& narok);

/// An other receivable's or payable's dates, kind, number and payment form, and codes that name nothing, by the
/// table of its documents. The archive keeps kinds that are no longer listed.
FieldRefusals refusedOtherDebt(Company& company, const Record& header, const Filter& kinds, bool archive);

} // namespace kolt
