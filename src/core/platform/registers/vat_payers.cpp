/*
 * Asks the register of VAT payers about a list of DIČ and finds accounts among those it publishes.
 * askVatPayers reduces the texts to digits, sends them in batches through askOnce and puts the
 * results back in the caller's order. Bare digits are the key throughout, from the request to the
 * map of answers. Account lookups bring the published and the sought number to one form through
 * comparable, so either notation can be used.
 */
#include "platform/registers/vat_payers.h"

#include "base/bank_account.h"
#include "base/text.h"
#include "platform/answers.h"
#include "platform/soap.h"

#include <QRegularExpression>

namespace kolt {

namespace {

constexpr auto serviceName = "http://adis.mfcr.cz/rozhraniCRPDPH/";
constexpr qsizetype mostInOneQuery = 100;
/// Enough for a hundred payers with a thousand published accounts each; the register's answers are far smaller.
constexpr qint64 largestAnswer = 16 * megabyte;

/// The digits of a Czech DIČ; empty for any other text.
QString digitsOf(const QString& dic)
{
    // "cz 123 456 78" becomes "CZ12345678" and yields "12345678". Without a match the captured
    // text is empty, which askVatPayers takes as not worth asking.
    static const QRegularExpression shape(R"(^(?:CZ)?(\d{1,10})$)");
    return shape.match(dic.toUpper().remove(' ')).captured(1);
}

/// One form for the ways in which an account can be written.
QString comparable(const QString& account)
{
    // A domestic number becomes its IBAN, and a text for which ucet2iban gives nothing is kept in
    // compact form, so both notations of one account meet in one key.
    const QString iban = ucet2iban(account);
    return iban.isEmpty() ? compactIban(account) : iban;
}

Date dateOf(const XmlElement& element, const QString& attribute)
{
    return Date::fromIso(element.attribute(attribute).left(10)); // a time zone may follow
}

PublishedAccount toAccount(const XmlElement& element)
{
    const XmlElement& domestic = element.child("standardniUcet");
    const BankAccount account{domestic.attribute("predcisli"), domestic.attribute("cislo"),
                              domestic.attribute("kodBanky")};
    return {domestic.isNull() ? element.child("nestandardniUcet").attribute("cislo") : account.toString(),
            dateOf(element, "datumZverejneni"), dateOf(element, "datumZverejneniUkonceni")};
}

PayerReliability toReliability(const QString& isUnreliable)
{
    if (isUnreliable == "NE")
        return PayerReliability::Reliable;
    if (isUnreliable == "ANO")
        return PayerReliability::Unreliable;
    if (isUnreliable == "NENALEZEN")
        return PayerReliability::NotRegistered;
    // Any other word is refused, because a default would be taken for the register's verdict on
    // the payer.
    unreadableAnswer();
}

VatPayer toPayer(const XmlElement& element)
{
    VatPayer payer{toReliability(element.attribute("nespolehlivyPlatce")),
                   dateOf(element, "datumZverejneniNespolehlivosti"), element.attribute("cisloFu")};
    for (const XmlElement* account : element.all("zverejneneUcty/ucet"))
        payer.accounts.push_back(toAccount(*account));
    return payer;
}

std::map<QString, VatPayer> askOnce(const QString& address, const QStringList& numbers)
{
    const QByteArray envelope = soapEnvelope([&](QXmlStreamWriter& xml) {
        xml.writeStartElement("StatusNespolehlivyPlatceRequest");
        xml.writeAttribute("xmlns", serviceName);
        for (const QString& number : numbers)
            xml.writeTextElement("dic", number);
    });
    HttpRequest request = soapRequest(address, QByteArray(serviceName) + "getStatusNespolehlivyPlatce", envelope);
    request.sizeLimit = largestAnswer;
    const XmlElement answer = soapContentOf(httpExchange(request), "StatusNespolehlivyPlatceResponse");
    // Only an explicit 0 counts as success; the payers are not read otherwise.
    if (const XmlElement& status = answer.child("status"); status.attribute("statusCode") != "0")
        throw Error("Registr plátců DPH dotaz nevyřídil: " + readableText(status.attribute("statusText")));

    std::map<QString, VatPayer> payers;
    for (const XmlElement* payer : answer.all("statusPlatceDPH"))
        payers[digitsOf(payer->attribute("dic"))] = toPayer(*payer);
    // askVatPayers reads the results with at(), so a number left without an answer must be
    // reported here, where it can be named.
    for (const QString& number : numbers) {
        if (!payers.contains(number))
            throw Error(QString("Registr plátců DPH neodpověděl na DIČ CZ%1.").arg(number));
    }
    return payers;
}

} // namespace

// Builds the whole index for a single lookup, so for many lookups in one payer make a
// PublishedAccounts once. The returned pointer leads into this object's accounts, not into the
// temporary index, and stays valid as long as they are unchanged.
const PublishedAccount* VatPayer::findAccount(const QString& numberOrIban) const
{
    return PublishedAccounts(*this).find(numberOrIban);
}

// The index holds pointers into payer.accounts: the payer must outlive it, and its accounts must
// not be changed meanwhile.
PublishedAccounts::PublishedAccounts(const VatPayer& payer)
{
    for (const PublishedAccount& account : payer.accounts) {
        const PublishedAccount*& found = m_byNumber[comparable(account.number)];
        // A new key starts as null and takes the first account whatever its state. A later one
        // replaces it only if it is not withdrawn: withdrawn, current, withdrawn ends with the
        // current one.
        if (!found || account.withdrawn.isEmpty())
            found = &account;
    }
}

const PublishedAccount* PublishedAccounts::find(const QString& numberOrIban) const
{
    return m_byNumber.value(comparable(numberOrIban));
}

std::vector<VatPayer> askVatPayers(const QString& address, const QStringList& dics, const Progress& progress)
{
    // Keeps one entry for each given text, repeated and empty ones included, since the result must
    // match the input by position. For "CZ12345678", "x", "12345678" it holds "12345678", "",
    // "12345678", while toAsk is left with one number.
    QStringList numbers;
    for (const QString& dic : dics)
        numbers << digitsOf(dic);
    QStringList toAsk = numbers;
    toAsk.removeAll(QString());
    toAsk.removeDuplicates();

    std::map<QString, VatPayer> answered;
    // For 250 numbers this makes three queries, from 0, 100 and 200; mid() cuts the last one to
    // 50.
    for (qsizetype done = 0; done < toAsk.size(); done += mostInOneQuery) {
        progress(done, toAsk.size());
        answered.merge(askOnce(address, toAsk.mid(done, mostInOneQuery)));
    }

    std::vector<VatPayer> payers;
    // An empty entry was never sent and gets a default VatPayer, whose reliability is
    // NotRegistered. For the others at() finds a result, as askOnce throws when one is missing.
    for (const QString& number : numbers)
        payers.push_back(number.isEmpty() ? VatPayer() : answered.at(number));
    return payers;
}

} // namespace kolt
