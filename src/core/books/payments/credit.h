#pragma once

#include "store/record.h"

#include <optional>

namespace kolt {

class Company;

/// The partner that a receivable or payable names; nothing when the register of partners lacks them.
std::optional<Record> partnerOf(Company& company, const Record& document);

/// Whether documents of the table draw on their partner's credit: issued invoices and other receivables do.
bool drawsOnCredit(const Table& documents);

namespace AppKody {

/// Moves the usable credit by what a document's change did to its open amount. A new document has no `before`, a
/// deleted one no `after`; the partner may differ between them. Payments call it themselves.
void ZapisKreditPoh(Company& company, const std::optional<Record>& before, const std::optional<Record>& after);

} // namespace AppKody
} // namespace kolt
