#include "books/payments/home_banking.h"

#include "base/bank_account.h"
#include "base/error.h"
#include "base/text.h"
#include "books/payments/order_checks.h"
#include "company/company.h"
#include "company/keys/identity.h"
#include "platform/code_pages.h"
#include "platform/files.h"
#include "schema/payment_orders.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include <map>

namespace kolt {

namespace {

const QString crowns = "CZK";

/// The digits of the hellers of one order and of a group's sum in the domestic format.
constexpr int aboAmountDigits = 12;
constexpr int aboSumDigits = 14;

/// Digits only, at most `width` of them, with leading zeros.
QString digits(const QString& text, int width)
{
    QString kept;
    for (QChar c : text)
        if (c.isDigit())
            kept.append(c);
    return kept.right(width).rightJustified(width, '0');
}

/// "19-2000145399" as the format writes it: a prefix of six digits, a dash and a number of ten.
QString aboAccount(const BankAccount& account)
{
    return account.prefix.rightJustified(6, '0') + "-" + account.number.rightJustified(10, '0');
}

/// An account that the checks before the file found right.
BankAccount checkedAccount(const QString& number, const QString& bank)
{
    return BankAccount::parse(number.trimmed() + "/" + bank.trimmed()).value();
}

/// Hellers, without a sign or a decimal point.
QString hellers(const Decimal& amount, int width)
{
    return QString::number(amount.rounded(2).toScaled(2)).rightJustified(width, '0');
}

/// Whether the amount's hellers fit a field of that many digits.
bool fitsHellers(const Decimal& amount, int width)
{
    return QString::number(amount.rounded(2).toScaled(2)).size() <= width;
}

/// The Latin letters of the Greek ones, for a code page that lacks them.
QString latinOfGreek(QChar letter)
{
    static const QString greek = QStringLiteral("ΑΒΓΔΕΖΗΙΚΛΜΝΞΟΠΡΣΤΥΦΩ");
    static const QStringList latin{"A", "B", "G", "D", "E", "Z", "I", "I", "K", "L", "M",
                                   "N", "X", "O", "P", "R", "S", "T", "Y", "F", "O"};
    const qsizetype at = greek.indexOf(letter.toUpper());
    if (at < 0)
        return {};
    return letter.isUpper() ? latin[at] : latin[at].toLower();
}

[[noreturn]] void refuse(const QString& text)
{
    throw Refusal(text, "Vytvoření souboru příkazů pro homebanking");
}

void refuseUnless(bool fits, const QString& text)
{
    if (!fits)
        refuse(text);
}

/// An account that the file cannot write exactly, by what it belongs to: "Příkaz Alfa (VS 7001)".
void refuseAccountFault(const std::optional<QString>& fault, const QString& owner)
{
    if (fault)
        refuse(QString("%1 nelze zapsat do souboru: %2").arg(owner, *fault));
}

/// A text of an order as a file in the code page can carry it: a control character, which would end a line of the
/// file, becomes a blank, and a letter that the code page lacks becomes its Latin letter (Ω becomes O, ŕ stays); a
/// character that has none refuses the order, naming it (`owner`: "Příkaz Alfa (VS 7001)") and the field.
QString textInCodePage(const QString& text, CodePage page, const QString& owner, const QString& field)
{
    QString written;
    for (const QChar letter : withoutControls(text)) {
        if (letter == '?' || toCodePage(QString(letter), page) != "?") {
            written += letter;
            continue;
        }
        QString latin = latinOfGreek(letter);
        if (const QString base = QString(letter).normalized(QString::NormalizationForm_KD).left(1);
            latin.isEmpty() && base != QString(letter) && toCodePage(base, page) != "?")
            latin = base;
        const QString shown = letter.isHighSurrogate() ? text.mid(text.indexOf(letter), 2) : QString(letter);
        refuseUnless(
            !latin.isEmpty(),
            QString("%1 má v poli %2 znak „%3“, který soubor pro banku nemůže nést.").arg(owner, field, shown));
        written += latin;
    }
    return written;
}

QString fixed(const QString& text, int width)
{
    return text.left(width).leftJustified(width, ' ');
}

QString abbreviated(const Date& day)
{
    return day.toQDate().toString("ddMMyy");
}

/// The orders by their due date, and in each in the order that they were given.
std::map<Date, std::vector<const Record*>> byDueDate(const HomeBankingBatch& batch)
{
    std::map<Date, std::vector<const Record*>> groups;
    for (const Record& order : batch.orders)
        groups[dueDateOf(batch, order)].push_back(&order);
    return groups;
}

QString currencyOf(const Record& order)
{
    const QString currency = order[Banprik::mena].trimmed().toUpper();
    return currency.isEmpty() ? crowns : currency;
}

QString ownIban(const OwnAccount& account)
{
    if (!account.iban.trimmed().isEmpty())
        return compactIban(account.iban);
    return ucet2iban(account.number + "/" + account.bank);
}

/// A symbol as the format carries it: digits, and no more of them than its field holds. One cut to its digits
/// would tell the payee of another document.
void checkAboSymbol(const Record& order, const Column<QString>& column, const QString& name, int width)
{
    const QString symbol = order[column].trimmed();
    refuseUnless(symbol.size() <= width && onlyDigits(symbol) == symbol,
                 QString("Příkaz %1 má %2 „%3“; formát ABO nese jen číslice, nejvýše %4.")
                     .arg(paymentOrderName(order), name, symbol)
                     .arg(width));
}

void checkAbo(const HomeBankingBatch& batch)
{
    refuseUnless(!batch.account.number.isEmpty() && !batch.account.bank.isEmpty(),
                 QString("Bankovní účet %1 nemá číslo s kódem banky.").arg(batch.account.code));
    // As the register holds it and as the file writes it: a bank code of five digits, cut to four, debits another.
    for (const QString& own : {batch.account.ucet, batch.account.number + "/" + batch.account.bank})
        if (!own.isEmpty())
            refuseAccountFault(bankAccountFault(own), "Bankovní účet " + batch.account.code);
    // The bank takes the file for the client that the number names; zeros name nobody.
    refuseUnless(digits(batch.clientNumber, 10) != QString(10, '0'),
                 QString("Bankovní účet %1 nemá vyplněno identifikační číslo klienta pro homebanking. Doplňte je "
                         "v Bankovních účtech, v poli Identifikační číslo.")
                     .arg(batch.account.code));
    for (const Record& order : batch.orders) {
        refuseUnless(currencyOf(order) == crowns, QString("Příkaz %1 je v měně %2; formát ABO nese jen platby v Kč.")
                                                      .arg(paymentOrderName(order), currencyOf(order)));
        refuseUnless(!order[Banprik::bank].trimmed().isEmpty(),
                     QString("Příkaz %1 nemá kód banky příjemce.").arg(paymentOrderName(order)));
        // The file pays the account exactly as the order holds it, or none.
        refuseAccountFault(payeeFault(order), "Příkaz " + paymentOrderName(order));
        checkAboSymbol(order, Banprik::var_sym, "variabilní symbol", 10);
        checkAboSymbol(order, Banprik::spe_sym, "specifický symbol", 10);
        checkAboSymbol(order, Banprik::kon_sym, "konstantní symbol", 4);
        // A wider amount would shift every later field of its line.
        refuseUnless(fitsHellers(order[Banprik::castka], aboAmountDigits),
                     QString("Příkaz %1 na %2 Kč je větší, než formát ABO nese (nejvýše 9 999 999 999,99 Kč).")
                         .arg(paymentOrderName(order), order[Banprik::castka].toCzech(2)));
    }
    for (const auto& [due, orders] : byDueDate(batch)) {
        Decimal sum;
        for (const Record* order : orders)
            sum += (*order)[Banprik::castka];
        refuseUnless(fitsHellers(sum, aboSumDigits),
                     QString("Příkazy se splatností %1 dávají dohromady %2 Kč, víc, než formát ABO nese v jedné "
                             "skupině (nejvýše 999 999 999 999,99 Kč).")
                         .arg(due.toCzech(), sum.toCzech(2)));
    }
}

void checkPain(const HomeBankingBatch& batch)
{
    refuseUnless(!ownIban(batch.account).isEmpty(), QString("Bankovní účet %1 nemá IBAN.").arg(batch.account.code));
    // The file debits the own account by its IBAN, which is held to its check as the domestic file holds the number;
    // one drawn from the number holds it.
    if (!batch.account.iban.trimmed().isEmpty()) {
        refuseAccountFault(ibanFault(batch.account.iban), "Bankovní účet " + batch.account.code);
        // The domestic file debits the number: an IBAN of another account would pay the same orders from two.
        refuseAccountFault(ownIbanOfAnotherAccountFault(batch.account.ucet, batch.account.iban),
                           "Bankovní účet " + batch.account.code);
    }
    for (const Record& order : batch.orders) {
        const QString currency = currencyOf(order);
        refuseUnless(currency == crowns || currency == "EUR",
                     QString("Příkaz %1 je v měně %2; soubor nese jen platby v Kč a v eurech.")
                         .arg(paymentOrderName(order), currency));
        // The file pays the IBAN, which must be the very account that the order names.
        refuseAccountFault(payeeFault(order), "Příkaz " + paymentOrderName(order));
        refuseUnless(!payeeIbanOf(order).isEmpty(),
                     QString("U příkazu %1 nelze určit IBAN příjemce.").arg(paymentOrderName(order)));
    }
}

} // namespace

HomeFormat homeFormatOf(int homeformat)
{
    return homeformat == static_cast<int>(HomeFormat::Pain001) ? HomeFormat::Pain001 : HomeFormat::Abo;
}

Date dueDateOf(const HomeBankingBatch& batch, const Record& order)
{
    const Date own = order[Banprik::zapldne];
    return batch.ownDueDates && own != Date() ? own : batch.due;
}

QByteArray aboFile(const HomeBankingBatch& batch)
{
    checkAbo(batch);
    QStringList lines;
    const QString client = textInCodePage(batch.clientName, CodePage::Windows1250, "Soubor", "Název klienta");
    lines << "UHL1" + abbreviated(batch.created.date()) + fixed(client, 20) + digits(batch.clientNumber, 10) +
                 "001999" + "000000" + "000000";
    const BankAccount own = checkedAccount(batch.account.number, batch.account.bank);
    lines << "1 1501 " + QString::number(batch.fileNumber).rightJustified(3, '0') + "000 " + own.bank;
    for (const auto& [due, orders] : byDueDate(batch)) {
        Decimal sum;
        for (const Record* order : orders)
            sum += (*order)[Banprik::castka];
        lines << "2 " + aboAccount(own) + " " + hellers(sum, aboSumDigits) + " " + abbreviated(due);
        for (const Record* order : orders) {
            const Record& o = *order;
            const BankAccount payee = checkedAccount(o[Banprik::ucet], o[Banprik::bank]);
            QString line = aboAccount(payee) + " " + hellers(o[Banprik::castka], aboAmountDigits) + " " +
                           digits(o[Banprik::var_sym], 10) + " " + payee.bank + digits(o[Banprik::kon_sym], 4) + " " +
                           digits(o[Banprik::spe_sym], 10);
            const QString message = textInCodePage(o[Banprik::poznamka], CodePage::Windows1250,
                                                   "Příkaz " + paymentOrderName(o), "Zpráva pro příjemce")
                                        .trimmed();
            if (!message.isEmpty())
                line += " AV:" + message.left(35);
            lines << line;
        }
        lines << "3 +";
    }
    lines << "5 +";
    return toCodePage(lines.join("\r\n") + "\r\n", CodePage::Windows1250);
}

QByteArray pain001File(const HomeBankingBatch& batch)
{
    checkPain(batch);
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace("urn:iso:std:iso:20022:tech:xsd:pain.001.001.03");
    xml.writeStartElement("Document");
    xml.writeStartElement("CstmrCdtTrfInitn");

    const QString messageId = batch.created.toQDateTime().toString("yyyyMMddHHmmss") +
                              QString::number(batch.fileNumber).rightJustified(3, '0');
    Decimal total;
    for (const Record& order : batch.orders)
        total += order[Banprik::castka];
    const auto amount = [](const Decimal& value) { return value.rounded(2).toString(2); };

    xml.writeStartElement("GrpHdr");
    xml.writeTextElement("MsgId", messageId);
    xml.writeTextElement("CreDtTm", batch.created.toQDateTime().toString("yyyy-MM-ddTHH:mm:ss"));
    xml.writeTextElement("NbOfTxs", QString::number(batch.orders.size()));
    xml.writeTextElement("CtrlSum", amount(total));
    // A control character would make the file one that the bank does not read.
    const QString client = withoutControls(batch.clientName).left(70);
    xml.writeStartElement("InitgPty");
    xml.writeTextElement("Nm", client);
    xml.writeEndElement();
    xml.writeEndElement();

    std::map<std::pair<Date, QString>, std::vector<const Record*>> blocks;
    for (const Record& order : batch.orders)
        blocks[{dueDateOf(batch, order), currencyOf(order)}].push_back(&order);
    int block = 0;
    for (const auto& [key, orders] : blocks) {
        Decimal sum;
        for (const Record* order : orders)
            sum += (*order)[Banprik::castka];
        xml.writeStartElement("PmtInf");
        xml.writeTextElement("PmtInfId", messageId + "-" + QString::number(++block));
        xml.writeTextElement("PmtMtd", "TRF");
        xml.writeTextElement("NbOfTxs", QString::number(orders.size()));
        xml.writeTextElement("CtrlSum", amount(sum));
        xml.writeTextElement("ReqdExctnDt", key.first.toQDate().toString("yyyy-MM-dd"));
        xml.writeStartElement("Dbtr");
        xml.writeTextElement("Nm", client);
        xml.writeEndElement();
        xml.writeStartElement("DbtrAcct");
        xml.writeStartElement("Id");
        xml.writeTextElement("IBAN", ownIban(batch.account));
        xml.writeEndElement();
        xml.writeTextElement("Ccy", key.second);
        xml.writeEndElement();
        xml.writeStartElement("DbtrAgt");
        xml.writeStartElement("FinInstnId");
        if (!batch.account.bic.trimmed().isEmpty())
            xml.writeTextElement("BIC", batch.account.bic.trimmed());
        else {
            xml.writeStartElement("Othr");
            xml.writeTextElement("Id", "NOTPROVIDED");
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeTextElement("ChrgBr", "SLEV");
        for (const Record* order : orders) {
            const Record& o = *order;
            xml.writeStartElement("CdtTrfTxInf");
            xml.writeStartElement("PmtId");
            xml.writeTextElement("InstrId", QString::number(o.id()));
            QString reference = "VS" + o[Banprik::var_sym].trimmed();
            if (!o[Banprik::spe_sym].trimmed().isEmpty())
                reference += "/SS" + o[Banprik::spe_sym].trimmed();
            if (!o[Banprik::kon_sym].trimmed().isEmpty())
                reference += "/KS" + o[Banprik::kon_sym].trimmed();
            xml.writeTextElement("EndToEndId", withoutControls(reference).left(35));
            xml.writeEndElement();
            xml.writeStartElement("Amt");
            xml.writeStartElement("InstdAmt");
            xml.writeAttribute("Ccy", key.second);
            xml.writeCharacters(amount(o[Banprik::castka]));
            xml.writeEndElement();
            xml.writeEndElement();
            if (!o[Banprik::bic].trimmed().isEmpty()) {
                xml.writeStartElement("CdtrAgt");
                xml.writeStartElement("FinInstnId");
                xml.writeTextElement("BIC", o[Banprik::bic].trimmed());
                xml.writeEndElement();
                xml.writeEndElement();
            }
            xml.writeStartElement("Cdtr");
            xml.writeTextElement("Nm", withoutControls(o[Banprik::firma]).trimmed().left(70));
            xml.writeEndElement();
            xml.writeStartElement("CdtrAcct");
            xml.writeStartElement("Id");
            xml.writeTextElement("IBAN", payeeIbanOf(o));
            xml.writeEndElement();
            xml.writeEndElement();
            if (const QString message = withoutControls(o[Banprik::poznamka]).trimmed(); !message.isEmpty()) {
                xml.writeStartElement("RmtInf");
                xml.writeTextElement("Ustrd", message.left(140));
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QString writeHomeBankingFile(Company& company, const QString& folder, HomeBankingBatch batch, const Progress& progress)
{
    const HomeFormat format = homeFormatOf(batch.account.homeformat);
    if (batch.clientName.isEmpty())
        batch.clientName = company[cVrkFirma];
    const QString extension = format == HomeFormat::Pain001 ? "xml" : "kpc";
    const QString stem = "prikaz_" + batch.account.code + "_" + batch.created.date().toQDate().toString("yyyyMMdd");
    const QDir dir(folder);
    const auto count = std::ssize(batch.orders);
    progress(0, count);
    // Two workstations that hand orders over at once take two names, and neither file overwrites the other's orders.
    const QString path = writeUnderFreeName(
        [&](int n) { return dir.filePath(QString("%1_%2.%3").arg(stem).arg(n, 3, 10, QChar('0')).arg(extension)); },
        [&](int n) {
            batch.fileNumber = n; // the file carries its number
            return format == HomeFormat::Pain001 ? pain001File(batch) : aboFile(batch);
        });
    progress(count, count);
    return path;
}

} // namespace kolt
