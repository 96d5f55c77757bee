#pragma once

#include "books/invoice/document.h"

#include <map>
#include <set>

// An invoice made from a job: the job's customer, and a priced row for each cost category that the job has not
// invoiced yet. The builder fills a new invoice that has its defaults; nothing here writes a record but the
// write-back, which the invoice's save calls within its transaction.

namespace kolt {

/// The job that a picker returned, read again; a Refusal when its number is empty, when it is gone or when it has
/// another number now.
Record pickedJob(Database& db, Id id, const QString& number);

/// Fills a new invoice, which has its defaults, from the job as it was read: the header from its customer, the rows
/// from what remains to invoice of each category, at the job rate and the second rate. The invoice is not summed.
void buildFromJob(InvoiceDocument document, const Record& job);

/// A job as an invoice was built from it: the job, and its stock issue rows that were left to invoice then and that
/// the invoice bills.
struct JobAsBuilt {
    Record job;
    /// The open stock rows by id, each with its quantity as it was read.
    std::map<Id, Decimal> stockRows;
    /// The job's stock documents that no invoice had marked yet.
    std::set<Id> unmarkedNotes;
};

/// Reads the job's open stock rows and unmarked stock documents beside the job; the caller holds the job's lock. The
/// invoice bills the job's amounts as they are kept, so the rows of a field that does not hold them (a row issued
/// since the job was last recalculated) are left open, with their documents, for an invoice after the next
/// recalculation.
JobAsBuilt readJobAsBuilt(Company& company, const Record& job);

/// The fields of a job that say what its invoices have billed, which writeJobInvoiced() writes.
Columns jobInvoicedColumns();

/// Marks the job invoiced by the new invoice: each invoiced field takes what the job held when the invoice was built,
/// so that what was added since is left for the next invoice. The stock issue rows read at the build take the
/// invoice's number for the quantity read then; a row that another invoice billed in part is split, so that the
/// earlier invoice keeps its part. Rows and documents added since are left for the next invoice. Within the save's
/// transaction; the caller holds the job's lock.
void writeJobInvoiced(Database& db, const Record& invoice, const JobAsBuilt& built);

} // namespace kolt
