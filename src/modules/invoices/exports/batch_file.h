#pragma once

#include "base/date.h"
#include "store/record.h"

namespace kolt {

/// One run of the semicolon export. The numbers start from 1 on each working date.
struct ExportBatch {
    int number = 1;
    Date date;
};

/// The batch after the one stored. A working date set back before the stored one goes on from the stored date.
ExportBatch nextBatch(Date storedDate, int storedNumber, Date workingDate);

/// The semicolon file of the invoices: a line of the batch with the total, then a line for each invoice, in
/// Windows-1250 with CR LF. `today` is the computer's date, which each line carries.
QByteArray batchFile(const Records& invoices, const ExportBatch& batch, Date today);

} // namespace kolt
