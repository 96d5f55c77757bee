#pragma once

#include "platform/mail.h"
#include "reports/form_report.h"

namespace kolt {

/// The company as the supplier, in a box, on the notes and orders that go with invoices.
paper::Block supplierBox(const Company& company);

/// The issue note printed with an invoice: its goods without prices, to be signed on delivery. Like rows are added
/// up in the cumulated one.
PrintedForm invoiceIssueNote(Company& company, const Record& invoice, bool cumulated);

/// A stored issue note of the warehouse, which is the delivery note.
PrintedForm deliveryNoteForm(Company& company, const Record& note);

/// The PDFs of the issue notes that an invoice's goods left on, each "DL_" and its number: those of its rows, then
/// its delivery note. A note that is missing or has no customer is reported and left out. `tell` hears of each PDF.
std::vector<Attachment> pdf_vydejky(Company& company, const Record& invoice,
                                    const std::function<void(const QString&)>& tell = {});

} // namespace kolt
