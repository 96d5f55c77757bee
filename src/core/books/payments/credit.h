#pragma once

#include "store/filter.h"
#include "store/record.h"

#include <optional>

namespace kolt {

class Company;
struct PayableRegister;

/// The partner that a receivable or payable names; nothing when the register of partners lacks them.
std::optional<Record> partnerOf(Company& company, const Record& document);
/// The id of the same partner, read alone; 0 where there is none.
Id partnerIdOf(Company& company, const Record& document);
/// The same, for the stored document of the register's table.
Id partnerIdOf(Company& company, const Table& documents, Id document);

/// The partner whom a document names, as a credit write needs him: he is read for nothing else.
struct Creditor {
    Id id = 0;
    QString ico;
};

/// What a read of documents of the register computes beside each, so as to know its partner as a credit write needs
/// him; creditorBeside() takes him from that value. Nothing where the document names no partner that is listed.
Term creditorTerm(const PayableRegister& payable);
std::optional<Creditor> creditorBeside(const Record& document, const Value& value);

/// As AppKody::ZapisKreditPoh(), with the partner of the documents as the caller has read him within the write's
/// transaction, where it has.
void moveCredit(Company& company, const std::optional<Record>& before, const std::optional<Record>& after,
                const std::optional<Creditor>& partner);

/// Whether documents of the table draw on their partner's credit: issued invoices and other receivables do.
bool drawsOnCredit(const Table& documents);
/// Which of those documents draw on it, each with what remains of it, as of `asOf`, the day of the partner's last
/// recomputation: every unpaid one, or where the setting counts overdue ones alone, those overdue on that day.
Filter drawingCredit(const Company& company, Date asOf);

namespace AppKody {

/// Moves the usable credit by what a document's change did to its open amount. A new document has no `before`, a
/// deleted one no `after`; the partner may differ between them. Payments call it themselves.
void ZapisKreditPoh(Company& company, const std::optional<Record>& before, const std::optional<Record>& after);

} // namespace AppKody
} // namespace kolt
