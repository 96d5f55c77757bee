// What the save of each register of money documents checks, in the order that its window tells it.

#include "base/text.h"
#include "books/money/checks.h"
#include "books/money/goods_rows.h"
#include "books/payments/payable_registers.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_slots.h"
#include "company/company.h"
#include "company/keys/edition.h"
#include "company/keys/sales_registration.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/currencies.h"
#include "schema/invoices.h"
#include "schema/kinds.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

QString twoDecimals(const Decimal& amount)
{
    return amount.rounded(2).toString(2).replace(QChar('.'), QChar(','));
}

// The cash book

/// The VAT types that an expenditure from the cash book may have with each deduction right.
const std::map<QString, QString> cashTypesByClaim{
    {"0", "D3,D2,OS,NE,EU,EQ,ES"}, {"1", "D1,DS,D5,EX,E7,DZ,M1,I1,I2,EU,EQ,ES"},
    {"2", "D3,D5,EX,E7,DZ"},       {"3", "D1,DS,D5,EX,E7,DZ,M1,I1,I2,EU,EQ,ES"},
    {"4", "D4,ZV,PO,E9"},          {"5", "D1,DS,D5,EX,E7,DZ,M1,I1,I2,EU,EQ,ES"},
};

const QString cashNumberRefusal = "Číslo dokladu nemůže být prázdné!";
const QString statementNumberRefusal = "Číslo bankovního výpisu musí být vyplněno!";
const QString entryDateRefusal = "Datum zápisu nemůže být prázdné!";
const QString missingRateRefusal = "Není uveden kurz!";

void checkCashDates(MoneyChecks& checks)
{
    const Record& header = checks.document.header;
    checks.filled(field::doklad, cashNumberRefusal);
    checks.filled(field::paidOn, emptyPaidOn);
    if (!vatTypeOf(header).isOutsideVat() || header[field::danzal])
        checks.filled(field::uskut, "Datum uskutečnění nemůže být prázdné!");
    checks.inBusinessYear(field::paidOn, "zaplacení");
    checks.inBusinessYear(field::uplat, "uplatnění odpočtu");
    const bool hasTax = std::ranges::any_of(taxedSlots, [&](Slot slot) {
        return !header[inDocumentCurrency.tax[slot]].isZero() || !header[inHomeCurrency.tax[slot]].isZero();
    });
    if (checks.document.isExpenditure() && header[field::uplat].isEmpty() && hasTax)
        checks.inform("Nemáte vyplněno datum uplatnění odpočtu.");
}

void checkCashVat(MoneyChecks& checks)
{
    const Record& header = checks.document.header;
    if (!header[field::dph])
        checks.filled(field::ex, "Typ daňového dokladu musí být vyplněn!");
    checks.filled(field::narok, "Nárok na odpočet DPH musí být vyplněn!");
    checks.evidenceNumber();
    if (!header[field::narok].isEmpty())
        checks.claimFits(cashTypesByClaim, "Uvedený nárok na odpočet DPH není přípustný pro příjem do pokladny!");
}

void checkEuRegistration(MoneyChecks& checks)
{
    const Record& header = checks.document.header;
    if (vatTypeOf(header).isEuRegistration() && header[field::kodsazeu].isEmpty())
        checks.refuse("Pro typ dokladu EU, EQ a ES musí být vyplněna i země registrace!", field::ex);
}

void checkSelfAssessment(MoneyChecks& checks)
{
    const Record& header = checks.document.header;
    if (checks.passed() && checks.document.isExpenditure() && header[field::dph] && header[field::dic].isEmpty())
        checks.confirm("Máte zaškrtnuté samovyměření, ale není vyplněno DIČ. Přejete si uložit?", false);
}

/// The bases and taxes add up to the total exactly.
void checkHeaderSum(MoneyChecks& checks)
{
    if (!checks.passed())
        return;
    const Record& header = checks.document.header;
    const Decimal sum = inHomeCurrency.read(header).total();
    if (sum != header[field::kcs])
        checks.refuse(QString("Součet základů a daní %1 nesouhlasí s Celkem Kč. Rozdíl je %2.")
                          .arg(twoDecimals(sum), twoDecimals(sum - header[field::kcs])),
                      field::kcs);
}

void checkClaimOfExpenditure(MoneyChecks& checks)
{
    if (checks.passed() && checks.document.isExpenditure() &&
        !QStringList{"0", "1", "3", "4", "5"}.contains(checks.document.header[field::narok]))
        checks.refuse("Nárok je špatně vyplněn.", field::narok);
}

/// The document that the header pays, when its register keeps the registration of sales.
std::optional<Record> paidSale(const MoneyDocument& document)
{
    const Record& header = document.header;
    const PayableRegister* paid = AppKody::dejSparAlias(parsePairingCode(header[field::sparevid]), directionOf(header));
    if (!paid || !header[field::sparovano] || !paid->documents.has(field::eet))
        return std::nullopt;
    return document.company.db.find(paid->documents, header[field::id_evid]);
}

/// The sale was registered, here or elsewhere, when the edit began.
bool wasRegistered(const MoneyChecks& checks)
{
    const Record* stored = checks.checking.stored;
    return checks.document.company[lVrkEetEvid] && stored && (*stored)[field::eet] &&
           ((*stored)[field::id_eet] != 0 || (*stored)[field::prihranoi]);
}

void checkRegistration(MoneyChecks& checks)
{
    const MoneyDocument& document = checks.document;
    Record& header = document.header;
    const bool registersSales = document.company[lVrkEetEvid];
    const bool registered = wasRegistered(checks);
    if (!checks.passed() || !checks.checking.registersSale)
        return;
    if (header[field::kcs].isZero() && header[field::eet] && !registered) {
        checks.confirm("Položka celkem je nulová, nelze zaškrtnout EET. Chcete pokračovat v ukládání?\r", true);
        if (checks.passed())
            header.set(field::eet, false);
    }
    if (checks.passed() && registersSales && header[field::eet] &&
        document.company.workingDate() != document.company.now().date())
        checks.refuse("Nelze vystavovat doklad s povinností EET se změněným datem", field::eet);
    if (!checks.passed() || !registersSales || !document.isReceipt() || header[field::kcs].isZero())
        return;
    const auto paid = paidSale(document);
    if (!paid)
        return;
    if ((*paid)[field::eet] && header[field::eet] && !registered) {
        checks.confirm("Původní doklad je zaevidován v EET, nelze zaškrtnout EET i v pokladním dokladu. Chcete "
                       "pokračovat v ukládání? EET se odškrtne.\r",
                       true);
        if (checks.passed())
            header.set(field::eet, false);
    } else if (!(*paid)[field::eet] && !header[field::eet]) {
        checks.confirm("Tento doklad nebude zaevidován v EET. Pokud jej chcete zaevidovat, vraťte se zpět a zaškrtněte "
                       "políčko EET. Uložit?\r",
                       true);
    }
}

/// A paired amount typed in the pairing's own currency that the document does not take in for that payment would pay
/// another sum than the bookkeeper meant. Only the items that pay in the register's currency count, and the cash
/// rounding is no such difference.
void checkPairedAmount(MoneyChecks& checks)
{
    const MoneyDocument& document = checks.document;
    const Record& header = document.header;
    const QString currency = header[field::mena].trimmed();
    if (!checks.passed() || !header[field::sparovano] || currency.isEmpty())
        return;
    const auto paysInCurrency = [&currency](const Record& payment) {
        return payment[field::sparovano] && payment[field::pmena].trimmed() == currency;
    };
    Decimal paid;
    Decimal takenIn;
    const std::vector<Record> single{header};
    for (const Record& payment : document.rows.empty() ? single : document.rows)
        if (paysInCurrency(payment)) {
            paid += payment[field::pcastka];
            takenIn += payment[field::castka];
        }
    if (takenIn == header[field::castka])
        takenIn -= header[inDocumentCurrency.rounding];
    if (paid != takenIn)
        checks.confirm("Částky v měně pokladny a v měně platby jsou různé. Přejete si doklad přesto uložit?", false);
}

// The general documents

/// The VAT types that an expenditure of the general documents may have with each deduction right.
const std::map<QString, QString> generalTypesByClaim{
    {"0", "D2,D3,OS,NE"}, {"1", "D1,DS,ZM,D4,DZ,EX,E7,M1,M7,I1,I2,I3"}, {"3", "D1,DS,ZM,D4,DZ,EX,E7,M1,M7,I1,I2,I3"},
    {"4", "PO,ZV,E9,ZO"}, {"5", "D1,DS,ZM,D4,DZ,EX,E7,M1,M7,I1,I2,I3"},
};

QString sideOf(MoneyDirection pv)
{
    return pv == MoneyDirection::In ? "příjmu" : "výdeji";
}

/// In tax records the kind's column takes the document's side.
void kindFitsDirection(MoneyChecks& checks)
{
    Database& db = checks.document.company.db;
    const Record& header = checks.document.header;
    const auto kind = db.first(Cisdokl::druh == header[field::druh]);
    const auto column = kind ? db.first(Uctosn::ucet == (*kind)[Cisdokl::sloupec]) : std::nullopt;
    if (!column || (*column)[Uctosn::pv] == header[field::pv])
        return;
    checks.refuse("Doklad odpovídá " + sideOf(directionOf(header)) + ", ale Druh dokladu odpovídá " +
                      sideOf(directionOf(*column)) + "!",
                  field::druh);
}

// The cash book in foreign currencies

/// In tax records an invoice, other debt or customs declaration is paid only by a kind linked to debts; an advance
/// may be paid by any.
void foreignKindFitsPairing(MoneyChecks& checks)
{
    const Record& header = checks.document.header;
    const PairingCode code = parsePairingCode(header[field::sparevid]);
    const bool linked = header[field::sparovano] &&
                        (code == PairingCode::Invoice || code == PairingCode::Other || code == PairingCode::Customs);
    if (linked && !checks.checking.pairedByRun &&
        checks.document.company.db.exists(Cisdokl::druh == header[field::druh] && !Filter(Cisdokl::pohlzav)))
        checks.refuse("Druh dokladu neodpovídá vazbě na pohledávku/závazek!", field::druh);
}

// The foreign set-offs and bank statements

/// The currency is one of the rate list's, and the rate is given.
void currencyAndRateAreKnown(MoneyChecks& checks)
{
    const Record& header = checks.document.header;
    if (header[field::mena].isEmpty())
        checks.refuse("Není uvedena měna!", field::mena);
    else if (!checks.document.company.db.exists(Kurzy::mena == header[field::mena]))
        checks.refuse("Měna nebyla nalezena v Kurzovním lístku!", field::mena);
    if (header[field::kurz].isZero())
        checks.refuse(missingRateRefusal, field::kurz);
}

// The bank statements in foreign currencies

/// The window offers only the company's own accounts, while a new entry from elsewhere may name any. A stored one
/// keeps the account that it was written for.
void ownAccountIsKnown(MoneyChecks& checks)
{
    const QString account = checks.document.header[field::uct];
    if (checks.isNew() && !account.isEmpty() && !checks.checking.archive &&
        !checks.document.company.db.exists(Banucty::uct == account))
        checks.refuse("Bankovní účet nebyl nalezen v Seznamu bankovních účtů.", field::uct);
}

} // namespace

QString deductedRowRefusal(Company& company, const Record& stored, const Record* now)
{
    if (!stored.has(field::id_poh1dz) || stored[field::id_poh1dz] == 0)
        return {};
    const std::optional<Record> deduction = company.db.find(Poh1dz::table(), stored[field::id_poh1dz]);
    if (!deduction)
        return {};
    const QString deducted = "v konečné faktuře " + (*deduction)[Poh1dz::dokladfa].trimmed() + " částkou " +
                             twoDecimals((*deduction)[Poh1dz::kc]);
    if (!now)
        return "Položku nelze vymazat, je odečtena " + deducted + ".";
    if ((*now)[field::kcs].abs() < (*deduction)[Poh1dz::kc].abs())
        return "Položka je odečtena " + deducted + ". Její částku nelze snížit pod odečtenou částku.";
    return {};
}

void checkForeignCashDocument(MoneyChecks& checks)
{
    const Record& header = checks.document.header;
    checks.filled(field::doklad, "Číslo pokladního dokladu musí být vyplněno!");
    checks.filled(field::paidOn, emptyPaidOn);
    checks.inBusinessYear(field::paidOn, "zaplacení");
    checks.kindIsKnown();
    if (!checks.checking.archive)
        checks.centreIsKnown();
    checks.filled(field::ex, "Typ daňového dokladu musí být vyplněn!");
    checks.partnerIsKnown();
    if (header[field::kurz].isZero())
        checks.refuse(missingRateRefusal, field::kurz);
    if (!checks.passed() || !checks.document.company[lVrkDanEvid])
        return;
    foreignKindFitsPairing(checks);
    if (checks.checking.stored && (*checks.checking.stored)[field::sparovano])
        checks.confirmChangedPairing();
}

/// Every check runs, so that one save tells all that is wrong; the amount and the symbol may stay empty.
void checkSetOff(MoneyChecks& checks)
{
    checks.filled(field::datum, entryDateRefusal);
    checks.filled(field::paidOn, emptyPaidOn);
    checks.filled(field::pv, "Položka \"příjem/výdej\" nemůže být prázdná!");
    // The window offers only the two; a set-off that came from elsewhere may say anything.
    if (const MoneyDirection pv = directionOf(checks.document.header);
        !checks.document.header[field::pv].isEmpty() && pv != MoneyDirection::In && pv != MoneyDirection::Out)
        checks.refuse("Položka \"příjem/výdej\" musí být P nebo V!", field::pv);
    checks.kindIsKnown();
    checks.filled(field::doklad, "Číslo zápočtu musí být vyplněno!");
    checks.centreIsKnown();
    if (checks.document.header[field::ico].isEmpty() && !checks.checking.pairedByRun)
        checks.refuse("IČO nemůže být prázdné!", field::ico);
    checks.partnerIsKnown();
}

void checkForeignSetOff(MoneyChecks& checks)
{
    checkSetOff(checks);
    currencyAndRateAreKnown(checks);
}

void checkForeignStatementEntry(MoneyChecks& checks)
{
    const Record& header = checks.document.header;
    checks.filled(field::doklad, statementNumberRefusal);
    checks.filled(field::datum, entryDateRefusal);
    checks.filled(field::paidOn, emptyPaidOn);
    checks.filled(field::uct, "Kód účtu nemůže být prázdný!");
    ownAccountIsKnown(checks);
    checks.filled(field::pv, "Položka \"příjem/výdej\" nemůže být prázdná!");
    checks.kindIsKnown();
    checks.centreIsKnown();
    checks.filled(field::ico, "IČO nemůže být prázdné!");
    checks.partnerIsKnown();
    currencyAndRateAreKnown(checks);
    if (header[field::kurz].isNegative()) // it would turn a receipt into crowns paid out
        checks.refuse("Kurz nemůže být záporný!", field::kurz);
}

/// A goods row at a rate that the day of supply does not have stops the save before any other check.
void checkGoodsRates(MoneyChecks& checks)
{
    const MoneyDocument& document = checks.document;
    if (document.goods &&
        !std::ranges::all_of(*document.goods, [&](const Record& row) { return hasAllowedRate(document, row); }))
        checks.refuseUntitled("Na řádku máte nepovolenou sazbu DPH!", Pokladrr::dan);
}

/// Goods rows that add up to more than the document, by a crown or more, are saved on the user's word.
void checkGoodsTotal(MoneyChecks& checks)
{
    const MoneyDocument& document = checks.document;
    if (!checks.passed() || !document.goods || document.goods->empty())
        return;
    const Decimal excess =
        goodsRowsTotals(document, *document.goods).document.total.abs() - document.header[field::castka].abs();
    if (excess >= 1)
        checks.confirm(QString("Součet řádků je větší než částka za doklad celkem. Rozdíl je %1.\r\nChcete pokračovat?")
                           .arg(twoDecimals(excess)),
                       false);
}

void checkCashDocument(MoneyChecks& checks)
{
    checkGoodsRates(checks);
    if (!checks.passed())
        return;
    checkCashDates(checks);
    checks.kindIsKnown();
    if (!checks.checking.archive)
        checks.centreIsKnown();
    checkCashVat(checks);
    checks.partnerIsKnown();
    checkSelfAssessment(checks);
    checks.pairingInTaxRecords();
    checkEuRegistration(checks);
    checkHeaderSum(checks);
    checkGoodsTotal(checks);
    checkPairedAmount(checks);
    checkClaimOfExpenditure(checks);
    checkRegistration(checks);
}

void checkStatementEntry(MoneyChecks& checks)
{
    const Record& header = checks.document.header;
    checks.filled(field::doklad, statementNumberRefusal);
    checks.filled(field::datum, entryDateRefusal);
    checks.filled(field::paidOn, emptyPaidOn);
    checks.inBusinessYear(field::paidOn, "zaplacení");
    checks.filled(field::uct, "Kód účtu nemůže být prázdný!");
    checks.filled(field::pv, "Položka \"příjem/výdej\" nemůže být prázdná!");
    checks.kindIsKnown();
    checks.centreIsKnown();
    checks.partnerIsKnown();
    if (header[field::devizovy] && header[field::kurz].isZero())
        checks.refuse(missingRateRefusal, field::kurz);
    if (header[field::mena].isEmpty())
        checks.warn("Políčko měna musí být vyplněno! Prosím, doplňte...");
    if (header[field::kurz].isZero())
        checks.warn("Políčko kurz nesmí mít nulovou hodnotu! Prosím, doplňte správný kurz.");
    checks.pairingInTaxRecords();
}

namespace {

/// The kind, centre and partner that a document kept elsewhere names are listed; the archive keeps its kinds and
/// centres as they were.
void namedCodesAreKnown(MoneyChecks& checks)
{
    checks.givenKindIsKnown();
    if (!checks.checking.archive)
        checks.centreIsKnown();
    checks.partnerIsKnown();
}

} // namespace

void checkCashRecord(MoneyChecks& checks)
{
    checks.filled(field::doklad, cashNumberRefusal);
    checks.filled(field::paidOn, emptyPaidOn);
    namedCodesAreKnown(checks);
}

void checkStatementRecord(MoneyChecks& checks)
{
    const Record& header = checks.document.header;
    checks.filled(field::doklad, statementNumberRefusal);
    checks.filled(field::datum, entryDateRefusal);
    namedCodesAreKnown(checks);
    if (header[field::devizovy] && header[field::kurz].isZero())
        checks.refuse(missingRateRefusal, field::kurz);
}

void checkForeignStatementRecord(MoneyChecks& checks)
{
    checks.filled(field::doklad, statementNumberRefusal);
    checks.filled(field::datum, entryDateRefusal);
    namedCodesAreKnown(checks);
}

/// Home and foreign alike: a set-off of the older layout names its currency only once it joins the home register.
void checkSetOffRecord(MoneyChecks& checks)
{
    checks.filled(field::doklad, "Číslo zápočtu musí být vyplněno!");
    checks.filled(field::datum, entryDateRefusal);
    namedCodesAreKnown(checks);
}

/// What the window asks of a general document at every save, also of one that came from elsewhere: its dates, its
/// direction, its kind and, within VAT, its type and claim; the rules of the business year and the questions are left
/// out.
void checkGeneralRecord(MoneyChecks& checks)
{
    const bool outsideVat = checks.document.direction() == MoneyDirection::Neither;
    checks.filled(field::datum, entryDateRefusal);
    checks.filled(field::pv, "Položka \"příjem/výdej/nezahrnovat\" nemůže být prázdná!");
    checks.filled(field::uskut, outsideVat ? "Datum účetního případu nemůže být prázdné!"
                                           : "Datum uskutečnění zdanitelného plnění nemůže být prázdné!");
    checks.kindIsKnown();
    checks.filled(field::doklad, "Číslo dokladu musí být vyplněno!");
    if (!checks.checking.archive)
        checks.centreIsKnown();
    if (!outsideVat)
        checks.filled(field::ex, "Typ daňového dokladu musí být vyplněn!");
    checks.partnerIsKnown();
    if (!outsideVat)
        checks.claimFits(generalTypesByClaim,
                         "Uvedený nárok na odpočet DPH není přípustný pro daňovou zálohu přijatou!");
}

void checkGeneralDocument(MoneyChecks& checks)
{
    Record& header = checks.document.header;
    const bool outsideVat = checks.document.direction() == MoneyDirection::Neither;
    const bool archive = checks.checking.archive;
    checks.filled(field::datum, entryDateRefusal);
    checks.filled(field::pv, "Položka \"příjem/výdej/nezahrnovat\" nemůže být prázdná!");
    checks.filled(field::uskut, outsideVat ? "Datum účetního případu nemůže být prázdné!"
                                           : "Datum uskutečnění zdanitelného plnění nemůže být prázdné!");
    checks.inBusinessYear(field::uskut, outsideVat ? "účetního případu" : "uskutečnění zdanitelného plnění");
    if (checks.document.isExpenditure())
        checks.inBusinessYear(field::uplat, "uplatnění odpočtu");
    checks.kindIsKnown();
    if (!archive && checks.document.company[lVrkDanEvid] && !outsideVat)
        kindFitsDirection(checks);
    checks.filled(field::doklad, "Číslo dokladu musí být vyplněno!");
    if (!archive)
        checks.centreIsKnown();
    if (outsideVat)
        header.clear({field::ex, field::narok, field::kr, field::hv, field::ztrata});
    else
        checks.filled(field::ex, "Typ daňového dokladu musí být vyplněn!");
    checks.partnerIsKnown();
    if (!outsideVat)
        checks.claimFits(generalTypesByClaim,
                         "Uvedený nárok na odpočet DPH není přípustný pro daňovou zálohu přijatou!");
    if (checks.document.isReceipt() || checks.document.isExpenditure())
        checks.evidenceNumber();
}

bool cashExpenditureAdmits(const QString& type, const QString& claim)
{
    const auto types = cashTypesByClaim.find(claim);
    return types != cashTypesByClaim.end() && splitList(types->second).contains(type);
}

} // namespace kolt
