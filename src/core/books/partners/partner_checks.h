#pragma once

#include "books/batch.h"
#include "platform/registers/vat_payers.h"
#include "store/record.h"

// What the public registers say of partners. Every query waits for the network, so no transaction may be open; one
// that fails throws Error and changes nothing.

namespace kolt {

class Company;
class Database;

/// Why the partner card refuses an IČO: one of digits whose last digit does not check the others. A customer number
/// in its place is no IČO and passes.
std::optional<QString> icoFault(const QString& ico);
/// Why the partner card refuses a price group, which it only chooses from its list: one that the list lacks.
std::optional<QString> priceGroupFault(Database& db, const QString& group);

/// Asks the register of VAT payers about a DIČ, with or without its "CZ", and stores nothing.
VatPayer askVatPayer(Company& company, const QString& dic);
/// The most published accounts that one answer adds to a partner; the register lists a hundred for a large bank's
/// customer only rarely, and a partner card of more could not be read.
inline constexpr int mostAddedAccounts = 100;

/// Writes the register's answer into a partner and his accounts. Where the settings say so, it adds the published
/// accounts that he lacks, the first mostAddedAccounts of them.
void takeVatPayerAnswer(Company& company, const VatPayer& payer, Record& partner, Records& accounts);
/// For a partner whose DIČ has changed.
void forgetVatPayerAnswer(Record& partner, Records& accounts);
/// For an account whose number has changed.
void forgetPublication(Record& account);

namespace AppKody {

/// Asks the register of VAT payers about each DIČ, with or without its "CZ", and stores the answers in the partners
/// who have it.
void ws_dph(Company& company, const QStringList& dics, const Progress& progress = {});

/// Whether the insolvency register holds a current record of the IČO.
bool dej_stav_insolvence(Company& company, const QString& ico);

} // namespace AppKody

/// Stores that answer, and nothing else, in the partners with the IČO.
void storeInsolvency(Company& company, const QString& ico, bool insolvent);

/// Asks the register of VAT payers about each DIČ, as ws_dph() does, and stores the answers of each DIČ on their own:
/// the partners of a DIČ that cannot be stored keep what they had, and are listed.
BatchSummary checkVatPayers(Company& company, const QStringList& dics, BatchWatch watch);

/// Asks the insolvency register about each of the partners and stores each answer on its own as it comes; a partner
/// whose query fails keeps his flag and is listed with why. A register not reached before it has answered once ends the
/// run with NoConnection, with nothing stored.
BatchSummary checkInsolvencies(Company& company, const Records& partners, BatchWatch watch);

/// A partner's flag of the packaging scheme, as the scheme's list has it.
struct PackagingFlag {
    Id partner;
    bool listed = false;
};
/// Sets each partner's flag of the packaging scheme, each on its own; a partner deleted meanwhile is listed.
BatchSummary writePackagingFlags(Company& company, const std::vector<PackagingFlag>& flags, BatchWatch watch);

} // namespace kolt
