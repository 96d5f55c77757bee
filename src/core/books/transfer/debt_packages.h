#pragma once

#include "books/transfer/transfer.h"

// What the transfer packages of the registers of receivables and payables share.

namespace kolt {

/// What the register's own save would refuse in an incoming receivable or payable, in the words of its window.
QStringList debtImportRefusals(Company& company, const Record& document);
/// Only what a record of its register must be, as a document of history kept elsewhere is checked
/// (`DebtChecking::OfRecord`).
QStringList debtRecordRefusals(Company& company, const Record& document);
/// A document of a closed period goes into the archive, where it keeps what is no longer listed.
bool isArchived(const Record& document);

/// Saves each incoming receivable or payable with its payments through the register's own save, keeping its number
/// and leaving its posting to the import, after the checks of its window. While one is refused none is stored, and
/// the refusal names each.
void storeDebts(Company& company, const Transfer& transfer, Package& package, const Progress& progress);

} // namespace kolt
