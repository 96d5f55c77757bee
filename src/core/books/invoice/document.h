#pragma once

#include "books/conversation.h"
#include "books/invoice/profile.h"

namespace kolt {

class CodeReadings;
class Company;
class Database;

/// An invoice that is being worked on: its header and the rows of each of its tables. Like a span it only refers to
/// them, and is passed by value: `writeInvoice({company, issuedInvoiceProfile(), header, rows, ...}, by, saving)`.
struct InvoiceDocument {
    bool isArchived() const { return valueOr(header, field::archiv); }

    Company& company;
    const InvoiceProfile& profile;
    Record& header;
    Records& rows;
    Records& payments;
    Records& sources;       ///< stays empty in a register that keeps none
    Records& retentions;    ///< the same
    Records& deductions;    ///< deducted advances; the same
    Answerer answerer = {}; ///< a window's asks the user; none refuses every question
    Notices notices = {};   ///< what the save tells, such as a posting's warning; none where nobody reads it
    /// The code lists as the caller's transaction has read them for this invoice; none where they are read afresh.
    CodeReadings* codes = nullptr;
};

/// An invoice as the database holds it.
struct StoredInvoice {
    Record header;
    Records rows;
    Records payments;
    Records sources;
    Records retentions;
    Records deductions;
};

/// The invoice of this id; nothing for a new one.
std::optional<StoredInvoice> storedInvoice(Database& db, const InvoiceProfile& profile, Id id);

} // namespace kolt
