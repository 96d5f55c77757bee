#pragma once

#include "books/invoice/document.h"

// The retentions of an issued invoice: parts of its total that the customer holds back until a term, each a share of a
// base, in the invoice's currency and in crowns.

namespace kolt {

/// The retention's amount as its percentage of its base, and that in crowns at the invoice's rate.
void retentionFromPercentage(Company& company, const Record& invoice, Record& retention);
/// The retention's percentage of its base, where `amount` in the invoice's currency is what it retains.
void retentionPercentageFrom(Record& retention, const Decimal& amount);
/// The retention's amount in crowns, at the invoice's rate.
void retentionInCrowns(Company& company, const Record& invoice, Record& retention);

/// Sums the retentions into the invoice's header: all of them, and those that block its payment, in both currencies.
/// True where those that block it retain more than the invoice's total.
bool sumRetentions(InvoiceDocument document);

} // namespace kolt
