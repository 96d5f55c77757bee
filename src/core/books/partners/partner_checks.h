#pragma once

#include "books/batch.h"
#include "platform/registers/vat_payers.h"
#include "store/record.h"

// What the public registers say of partners. Every query waits for the network, so no transaction may be open; one
// that fails throws Error and changes nothing.

namespace kolt {

class Company;

/// Why the partner card refuses an IČO: one of digits whose last digit does not check the others. A customer number
/// in its place is no IČO and passes.
std::optional<QString> icoFault(const QString& ico);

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

/// The state of a payer or of his account before a payment. The numbers are those that documents store.
enum class PayeeState { Missing = 0, Good = 1, Bad = 2, Unknown = 9 };

struct PayeeCheck {
    PayeeState payer = PayeeState::Missing;   ///< good when reliable, missing without a DIČ
    PayeeState account = PayeeState::Unknown; ///< good when published, missing when the IBAN is wrong
    Date checked;                             ///< empty when the register gave no answer
};

namespace AppKody {

/// Asks the register of VAT payers about each DIČ, with or without its "CZ", and stores the answers in the partners
/// who have it.
void ws_dph(Company& company, const QStringList& dics, const Progress& progress = {});

/// Whether the partner is a reliable payer, and the account a published one on the day of the payment.
/// A query that fails gives `Unknown`.
PayeeCheck dej_spoleh_platcedph(Company& company, const QString& ico, const QString& iban, Date due);

/// Whether the insolvency register holds a current record of the IČO.
bool dej_stav_insolvence(Company& company, const QString& ico);

} // namespace AppKody

/// Stores that answer, and nothing else, in the partners with the IČO.
void storeInsolvency(Company& company, const QString& ico, bool insolvent);

/// Asks the insolvency register about each of the partners and stores each answer on its own as it comes; a partner
/// whose query fails keeps his flag and is listed with why.
BatchSummary checkInsolvencies(Company& company, const Records& partners, BatchWatch watch);

/// A partner's flag of the packaging scheme, as the scheme's list has it.
struct PackagingFlag {
    Id partner;
    bool listed = false;
};
/// Sets each partner's flag of the packaging scheme, each on its own; a partner deleted meanwhile is listed.
BatchSummary writePackagingFlags(Company& company, const std::vector<PackagingFlag>& flags, BatchWatch watch);

} // namespace kolt
