#pragma once

#include "books/transfer/transfer.h"

// What the transfer packages of the invoice registers share.

namespace kolt {

struct InvoiceProfile;

/// Saves each incoming invoice with its rows through the invoice road, so that it draws on credit and advances as
/// a save would.
void storeInvoices(Company& company, const InvoiceProfile& profile, Package& package, const Progress& progress);

/// Gives a record without a currency the accounting currency, and one in the accounting currency the rate 1. The
/// invoice road completes the amounts from there.
void completeCurrency(Company& company, Record& record);

/// Fills what an issued invoice from outside may lack, as older versions left it empty: the case of its payment
/// form, the customer's bank account, the company's own account, the currencies and the date of its accounting case.
/// `customersCard`: his card as the partners hold it (none where they lack him), where the caller has read it.
void completeIncomingInvoice(Company& company, Record& invoice, const std::optional<Record>* customersCard = nullptr);

/// Finds again by their codes the cards of the package's rows, as the sender's ids name other cards here.
void findCards(Company& company, Package& package, const Table& rows);

/// Finds the customer of each incoming invoice, and adds one that this company lacks with the price group "1",
/// taking his card from the package's `cisico` records where it has them.
void addCustomers(Company& company, const Transfer& transfer, Package& package);

} // namespace kolt
