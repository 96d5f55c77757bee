#pragma once

#include "books/transfer/predecessor/loader.h"

// The predecessor's orders, performed services and stock movements keep a document flat, one record to each of its
// rows; they come over as headers with their rows. The service catalogue is a code list.

namespace kolt::predecessor {

Loader receivedOrders();
Loader issuedOrders();
/// The services performed for jobs, which their journal entries name.
Loader performedServices();
/// The stock documents: the receipts, then the transfers between warehouses, then the issues.
Loader stockReceipts();
Loader stockTransfers();
Loader stockIssues();
Loader serviceCatalogue();
/// The stock cards, before the stock documents, whose rows name them.
Loader stockCards();

} // namespace kolt::predecessor
