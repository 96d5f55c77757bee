#pragma once

#include "books/transfer/transfer.h"

/// The transfer descriptions of the registers.
namespace kolt::transfers {

/// A code list, the jobs, the document kinds or the chart of accounts: one table without hooks.
Transfer codeList(const Table& table);
Transfer numberSeries();
Transfer partners();

Transfer accounts();
Transfer journal();

Transfer cashRegisters();
Transfer bankAccounts();
Transfer cashBook();
Transfer bankStatements();
Transfer generalDocuments();

Transfer issuedInvoices();

} // namespace kolt::transfers
