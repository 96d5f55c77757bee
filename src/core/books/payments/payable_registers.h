#pragma once

#include "books/debt/debt_rules.h"
#include "books/fields.h"
#include "books/money/money_direction.h"
#include "books/vat/vat_slots.h"
#include "store/filter.h"

namespace kolt {

/// The code by which a money document names the register that it pays, parsed once from the `sparevid` it stores.
enum class PairingCode {
    None,      ///< blank, or a code of no payable register
    Invoice,   ///< issued or received invoices
    Advance,   ///< advance invoices
    Other,     ///< other receivables and payables
    Recurring, ///< recurring payments
    Customs,   ///< customs declarations
};

/// Letter for letter, as the code is stored.
PairingCode parsePairingCode(const QString& sparevid);
/// As `sparevid` stores it.
QString codeOf(PairingCode code);
/// True where `column` stores `code`: `field::sparevid == payable.sparevid`.
Filter operator==(const Column<QString>& column, PairingCode code);
Filter operator!=(const Column<QString>& column, PairingCode code);

/// The receivable or payable that a money document, a row of it or a line of tax records names.
struct Pairing {
    bool isComplete() const { return !pv.isEmpty() && !sparevid.isEmpty() && id_evid != 0; }
    MoneyDirection direction() const { return parseDirection(pv); }
    PairingCode code() const { return parsePairingCode(sparevid); }
    bool operator==(const Pairing&) const = default;

    QString pv; ///< as stored, so that a line keeps whatever it names
    QString sparevid;
    Id id_evid = 0;
};

/// The direction of what a header or row of direction `pv` pays: its own, as a general document's row keeps it, or
/// `pv`.
QString paidDirectionOf(const Record& paying, const QString& pv);
/// The pairing of a header or row of direction `pv`; only the direction when it is not paired.
Pairing pairingOf(const Record& paying, const QString& pv);

/// One of the nine registers whose documents can be paid.
struct PayableRegister {
    bool isReceivable() const { return pv == MoneyDirection::In; }
    bool isRecurring() const { return instalments != nullptr; }

    PairingCode sparevid;
    MoneyDirection pv; ///< in: receivables, out: payables
    QString name;
    QString window; ///< the picker's
    const Table& documents;
    const Table& payments;
    Column<QString> ico;
    Column<QString> partner;
    Column<QString> number = field::doklad;
    Column<QString> subject = field::predmet;
    const Table* instalments = nullptr;
    bool drawsCredit = false; ///< an unpaid document draws on its partner's credit
    DebtRules rules = {};
};

const std::vector<PayableRegister>& payableRegisters();
/// By its table of documents or of payments; null for any other table.
const PayableRegister* payableRegisterOf(const Table& table);
/// The registration number of the document's partner, in whichever field its register keeps it.
QString partnerIcoOf(const Record& document);
/// Whether two documents of a register name two partners: of two registration numbers, or of two names where one
/// lacks a number. A document that names no partner names no other one.
bool ofOtherPartners(const Record& one, const Record& other);
/// The document's partner as a message names him: "Beta a.s. (IČO 45274649)".
QString partnerNamed(const Record& document);

/// A receivable or payable as a money document takes it over, or as a register that pays or deducts it picks it. A
/// register without a currency speaks in the accounting one; a field that the register lacks is empty.
struct Nalezy {
    PairingCode sparevid = PairingCode::None;
    MoneyDirection pv = MoneyDirection::None;
    Id id = 0;
    QString doklad;
    QString druh;
    QString variabil;
    QString ico;
    QString organ; ///< the partner's name
    QString stred;
    QString aktivita;
    QString zakazka;
    QString predmet;
    Date splatnost;
    QString mena;                 ///< the accounting currency where the document is kept in it
    bool namesNoCurrency = false; ///< its currency is empty, which makes it one in the accounting currency
    Decimal kurz;
    Decimal castka; ///< of a recurring payment, one instalment
    Decimal zaplcastka;
    Decimal kcs;
    Decimal zaplkcs;
    Decimal zaplatit; ///< remains to be paid, in the document's currency
    Decimal pozasc2;  ///< retention, in the document's currency
    QString konstsym;
    QString foruhr;
    QString ex;
    QString prijemce; ///< the recipient, on two lines
    QString prijemce2;
    QString doprava;   ///< the way of transport
    QString konecnafa; ///< of an advance invoice, the final invoice that deducts it
    bool zrusena = false;
    bool zaplaceno = false;
    Breakdown vat;           ///< as stored, in the accounting currency
    Breakdown vatInCurrency; ///< and in the document's
};

class Company;

Nalezy describeForPayment(const Company& company, const Record& document);
/// The unpaid documents of the register that meet the condition, described for their payment, in stored order. Of
/// each it reads only what the description takes.
std::vector<Nalezy> unpaidDocuments(Company& company, const PayableRegister& payable, const Filter& condition);
/// The unpaid documents that money of direction `pv` can pay, of those that meet the condition.
std::vector<Nalezy> findUnpaid(Company& company, MoneyDirection pv, const Filter& condition = {});
/// The unpaid documents with a variable symbol that money of direction `pv` can pay.
std::vector<Nalezy> findUnpaidBySymbol(Company& company, const QString& variabil, MoneyDirection pv);

namespace AppKody {

/// The register of a pairing code and a direction; null when there is none.
const PayableRegister* dejSparAlias(PairingCode sparevid, MoneyDirection pv);

} // namespace AppKody
} // namespace kolt
