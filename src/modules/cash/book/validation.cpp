#include "cash/book/validation.h"

#include "base/text.h"
#include "books/payments/payable_registers.h"
#include "books/vat/vat_document_type.h"
#include "cash/book/editor.h"
#include "cash/book/goods_rows.h"
#include "documents/money/money_checks.h"
#include "schema/cash.h"
#include "schema/invoices.h"

namespace kolt {

namespace {

/// The VAT types that an expenditure may have with each deduction right.
const std::map<QString, QString> typesByClaim{
    {"0", "D3,D2,OS,NE,EU,EQ,ES"}, {"1", "D1,DS,D5,EX,E7,DZ,M1,I1,I2,EU,EQ,ES"},
    {"2", "D3,D5,EX,E7,DZ"},       {"3", "D1,DS,D5,EX,E7,DZ,M1,I1,I2,EU,EQ,ES"},
    {"4", "D4,ZV,PO,E9"},          {"5", "D1,DS,D5,EX,E7,DZ,M1,I1,I2,EU,EQ,ES"},
};

QString twoDecimals(const Decimal& amount)
{
    return amount.rounded(2).toString(2).replace(QChar('.'), QChar(','));
}

void checkDates(frmPoklad& editor, MoneyChecks& checks)
{
    const Record& header = editor.header;
    checks.filled(Poklad::doklad, "Číslo dokladu nemůže být prázdné!");
    checks.filled(Poklad::zaplaceno, "Datum zaplacení nemůže být prázdné!");
    if (!vatTypeOf(header).isOutsideVat() || header[Poklad::danzal])
        checks.filled(Poklad::uskut, "Datum uskutečnění nemůže být prázdné!");
    checks.inBusinessYear(Poklad::zaplaceno, "zaplacení");
    checks.inBusinessYear(Poklad::uplat, "uplatnění odpočtu");
    const bool hasTax = std::ranges::any_of(taxedSlots, [&](Slot slot) {
        return !header[inDocumentCurrency.tax[slot]].isZero() || !header[inHomeCurrency.tax[slot]].isZero();
    });
    if (editor.isExpenditure() && header[Poklad::uplat].isEmpty() && hasTax)
        editor.oMsg.Info("Nemáte vyplněno datum uplatnění odpočtu.", editor.book.title);
}

void checkVat(frmPoklad& editor, MoneyChecks& checks)
{
    const Record& header = editor.header;
    if (!header[Poklad::dph])
        checks.filled(Poklad::ex, "Typ daňového dokladu musí být vyplněn!");
    checks.filled(Poklad::narok, "Nárok na odpočet DPH musí být vyplněn!");
    checks.evidenceNumber();
    if (!header[Poklad::narok].isEmpty())
        checks.claimFits(typesByClaim, "Uvedený nárok na odpočet DPH není přípustný pro příjem do pokladny!");
}

void checkEuRegistration(frmPoklad& editor, MoneyChecks& checks)
{
    const Record& header = editor.header;
    if (vatTypeOf(header).isEuRegistration() && header[Poklad::kodsazeu].isEmpty())
        checks.refuse("Pro typ dokladu EU, EQ a ES musí být vyplněna i země registrace!", Poklad::ex);
}

void checkSelfAssessment(frmPoklad& editor, MoneyChecks& checks)
{
    const Record& header = editor.header;
    if (checks.passed() && editor.isExpenditure() && header[Poklad::dph] && header[Poklad::dic].isEmpty())
        checks.confirm("Máte zaškrtnuté samovyměření, ale není vyplněno DIČ. Přejete si uložit?", false);
}

/// The bases and taxes add up to the total exactly.
void checkHeaderSum(frmPoklad& editor, MoneyChecks& checks)
{
    if (!checks.passed())
        return;
    const Record& header = editor.header;
    const Decimal sum = inHomeCurrency.read(header).total();
    if (sum != header[Poklad::kcs])
        checks.refuse(QString("Součet základů a daní %1 nesouhlasí s Celkem Kč. Rozdíl je %2.")
                          .arg(twoDecimals(sum), twoDecimals(sum - header[Poklad::kcs])),
                      Poklad::kcs);
}

void checkClaimOfExpenditure(frmPoklad& editor, MoneyChecks& checks)
{
    if (checks.passed() && editor.isExpenditure() &&
        !QStringList{"0", "1", "3", "4", "5"}.contains(editor.header[Poklad::narok]))
        checks.refuse("Nárok je špatně vyplněn.", Poklad::narok);
}

/// The document that the header pays, when its register keeps the registration of sales.
std::optional<Record> paidSale(frmPoklad& editor)
{
    const Record& header = editor.header;
    const PayableRegister* paid =
        AppKody::dejSparAlias(parsePairingCode(header[Poklad::sparevid]), directionOf(header));
    if (!paid || !header[Poklad::sparovano] || !paid->documents.has(Poh1::eet))
        return std::nullopt;
    return editor.db.find(paid->documents, header[Poklad::id_evid]);
}

void checkRegistration(frmPoklad& editor, MoneyChecks& checks)
{
    Record& header = editor.header;
    if (!checks.passed())
        return;
    if (header[Poklad::kcs].isZero() && header[Poklad::eet] && !editor.lPuvEet) {
        checks.confirm("Položka celkem je nulová, nelze zaškrtnout EET. Chcete pokračovat v ukládání?\r", true);
        if (checks.passed())
            header.set(Poklad::eet, false);
    }
    if (checks.passed() && editor.registersSales() && header[Poklad::eet] &&
        editor.workingDate() != editor.company.now().date())
        checks.refuse("Nelze vystavovat doklad s povinností EET se změněným datem", Poklad::eet);
    if (!checks.passed() || !editor.registersSales() || !editor.isReceipt() || header[Poklad::kcs].isZero())
        return;
    const auto paid = paidSale(editor);
    if (!paid)
        return;
    if ((*paid)[Poh1::eet] && header[Poklad::eet] && !editor.lPuvEet) {
        checks.confirm("Původní doklad je zaevidován v EET, nelze zaškrtnout EET i v pokladním dokladu. Chcete "
                       "pokračovat v ukládání? EET se odškrtne.\r",
                       true);
        if (checks.passed())
            header.set(Poklad::eet, false);
    } else if (!(*paid)[Poh1::eet] && !header[Poklad::eet]) {
        checks.confirm("Tento doklad nebude zaevidován v EET. Pokud jej chcete zaevidovat, vraťte se zpět a zaškrtněte "
                       "políčko EET. Uložit?\r",
                       true);
    }
}

/// A rate that the day of supply does not have stops the save at once, on the page of the rows.
bool goodsRatesAllowed(frmPoklad& editor)
{
    const auto isAllowed = [&editor](const Record& row) { return hasAllowedRate(editor.document(), row); };
    if (std::ranges::all_of(editor.goodsRows.records, isAllowed))
        return true;
    editor.oMsg.Vystraha("Na řádku máte nepovolenou sazbu DPH!", QString());
    editor.view().showRows(editor.goodsRows);
    return false;
}

void checkGoodsTotal(frmPoklad& editor, MoneyChecks& checks)
{
    if (!checks.passed() || editor.goodsRows.isEmpty())
        return;
    const Decimal excess = editor.goodsTotals().document.total.abs() - editor.header[Poklad::castka].abs();
    if (excess >= 1)
        checks.confirm(QString("Součet řádků je větší než částka za doklad celkem. Rozdíl je %1.\r\nChcete pokračovat?")
                           .arg(twoDecimals(excess)),
                       false);
}

/// A paired amount typed in the pairing's own currency that the document does not take in for that payment would pay
/// another sum than the bookkeeper meant. Only the items that pay in the register's currency count, and the cash
/// rounding is no such difference.
void checkPairedAmount(frmPoklad& editor, MoneyChecks& checks)
{
    const Record& header = editor.header;
    const QString currency = header[Poklad::mena].trimmed();
    if (!checks.passed() || !header[field::sparovano] || currency.isEmpty())
        return;
    const auto paysInCurrency = [&currency](const Record& payment) {
        return payment[field::sparovano] && payment[field::pmena].trimmed() == currency;
    };
    Decimal paid;
    Decimal takenIn;
    const std::vector<Record> single{header};
    for (const Record& payment : editor.items.isEmpty() ? single : editor.items.records)
        if (paysInCurrency(payment)) {
            paid += payment[field::pcastka];
            takenIn += payment[Poklad::castka];
        }
    if (takenIn == header[Poklad::castka])
        takenIn -= header[inDocumentCurrency.rounding];
    if (paid != takenIn)
        checks.confirm("Částky v měně pokladny a v měně platby jsou různé. Přejete si doklad přesto uložit?", false);
}

} // namespace

bool validateCashDocument(frmPoklad& editor)
{
    if (!goodsRatesAllowed(editor))
        return false;
    MoneyChecks checks(editor);
    checkDates(editor, checks);
    checks.kindIsKnown();
    if (!editor.ArchivData)
        checks.centreIsKnown();
    checkVat(editor, checks);
    checks.partnerIsKnown();
    checkSelfAssessment(editor, checks);
    checks.pairingInTaxRecords();
    checkEuRegistration(editor, checks);
    checkHeaderSum(editor, checks);
    checkGoodsTotal(editor, checks);
    checkPairedAmount(editor, checks);
    checkClaimOfExpenditure(editor, checks);
    checkRegistration(editor, checks);
    return checks.passed();
}

} // namespace kolt
