#pragma once

namespace kolt {

class Catalogue;

/// The received invoices with their rows, which the books of the received invoices write and the jobs read: a list to
/// look at.
void addReceivedInvoiceRows(Catalogue& catalogue);

} // namespace kolt
