#pragma once

#include "books/transfer/transfer.h"

/// The transfer descriptions of the registers.
namespace kolt::transfers {

/// A code list, a register of cards, the jobs or the document kinds: one table without hooks.
Transfer codeList(const Table& table);
Transfer numberSeries();
Transfer partners();

Transfer chartOfAccounts();
Transfer accounts();
Transfer journal();
Transfer archiveJournal();

Transfer cashRegisters();
Transfer bankAccounts();
Transfer cashBook();
Transfer foreignCashBook();
Transfer bankStatements();
Transfer foreignBankStatements();
Transfer generalDocuments();
/// The set-offs, with their journal documents. Numbers may repeat, so a set-off is known by more than its number.
Transfer setOffs();
Transfer foreignSetOffs();
/// The payment orders paid at home. Orders have no key of their own, so each incoming one is added.
Transfer paymentOrders();

Transfer issuedInvoices();
/// The issued advance invoices with their rows, payments and sources. The package carries no journal: they are
/// posted anew.
Transfer issuedAdvances();
/// The received advance invoices with their payments. The package carries no journal: they are posted anew.
Transfer receivedAdvanceInvoices();
/// The customs declarations with their payments. The package carries no journal: they are posted anew.
Transfer customsDeclarations();
/// Other receivables or other payables, by the table of their documents.
Transfer otherDebts(const Table& table);
/// Recurring receivables or payables, by the table of their cards, with their calendars, instalments and payments.
Transfer recurringDebts(const Table& table);

/// The fixed-asset cards with their depreciation lines and revaluations.
Transfer fixedAssets();
/// The received orders with their rows; the orders that a package adds reserve their stock.
Transfer receivedOrders();
/// The preliminary calculations with their material and service rows.
Transfer preliminaryCalculations();

} // namespace kolt::transfers
