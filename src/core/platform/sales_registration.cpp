/*
 * Makes the two codes of a sale and sends the sale as a signed SOAP message. saleCodes comes first
 * and needs no network; its result is carried in SaleMessage, so a repeated attempt can send the
 * same codes. registerSale then writes header, data and codes, signs the body and accepts a
 * confirmation only if it repeats this message's identifier and security code. The signed text and
 * the XML must show the same values, so both format time and total in the same way.
 */
#include "platform/sales_registration.h"

#include "platform/answers.h"
#include "platform/soap.h"
#include "platform/xml_signature.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUuid>

namespace kolt {

namespace {

/// A customer is waiting; a sale that was not confirmed in time is sent again later.
constexpr std::chrono::seconds timeLimit(5);

/// Always in the Czech zone: the text is signed, and must come out the same on every workstation.
QString timeText(const DateTime& time)
{
    // The clock reading is placed in the Prague zone, not converted to it: noon on 1 July 2024
    // gives 2024-07-01T12:00:00+02:00, and noon in January ends in +01:00.
    return QDateTime(time.date().toQDate(), time.time(), QTimeZone("Europe/Prague")).toString(Qt::ISODate);
}

// The pattern is anchored, so the whole value must fit it; a correct part within a longer text is
// not enough.
void requireShape(const QString& caption, const QString& value, const QString& pattern)
{
    if (!QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch())
        throw Refusal(QString("Tržbu nelze evidovat: údaj %1 („%2“) nemá správný tvar.").arg(caption, value));
}

// Runs before anything is signed, so a sale with a malformed value never gets codes.
void checkSale(const Sale& sale)
{
    // Stands for one character; the range appended at each use sets the length. The class has no
    // "|", which saleCodes relies on as its separator.
    const QString character = "[0-9a-zA-Z.,:;/#_ -]";
    requireShape("DIČ", sale.dic_popl, R"(CZ\d{8,10})");
    // The whole group is optional, so an empty text passes; writeData then omits the attribute.
    requireShape("DIČ pověřujícího", sale.dic_poverujiciho, R"((CZ\d{8,10})?)");
    // Accepts 1 to 999999, so the default 0 of a Sale that was not filled in is refused.
    requireShape("označení provozovny", QString::number(sale.id_provoz), R"([1-9]\d{0,5})");
    requireShape("označení pokladního zařízení", sale.id_pokl, character + "{1,20}");
    requireShape("číslo dokladu", sale.porad_cis, character + "{1,25}");
    requireShape("datum tržby", sale.dat_trzby.toCzech(), ".+");
    // A minus sign and at most eight digits before the point: "-150.00" passes, "100000000.00"
    // does not.
    requireShape("celková částka", sale.celk_trzba.toString(2), R"(-?\d{1,8}\.\d\d)");
}

void writeHeader(QXmlStreamWriter& xml, const SaleMessage& message, const QString& uuid)
{
    // An empty element closes itself: the attributes must follow at once, and no writeEndElement
    // belongs to it.
    xml.writeEmptyElement("Hlavicka");
    xml.writeAttribute("uuid_zpravy", uuid);
    xml.writeAttribute("dat_odesl", timeText(message.sentAt));
    xml.writeAttribute("prvni_zaslani", message.firstAttempt ? "true" : "false");
}

void writeData(QXmlStreamWriter& xml, const Sale& sale)
{
    xml.writeEmptyElement("Data");
    xml.writeAttribute("dic_popl", sale.dic_popl);
    if (!sale.dic_poverujiciho.isEmpty())
        xml.writeAttribute("dic_poverujiciho", sale.dic_poverujiciho);
    xml.writeAttribute("id_provoz", QString::number(sale.id_provoz));
    xml.writeAttribute("id_pokl", sale.id_pokl);
    xml.writeAttribute("porad_cis", sale.porad_cis);
    // Must be the same text that saleCodes signed, as must the total below.
    xml.writeAttribute("dat_trzby", timeText(sale.dat_trzby));
    xml.writeAttribute("celk_trzba", sale.celk_trzba.toString(2));
    const std::pair<const char*, Decimal> optionalAmounts[] = {
        {"zakl_nepodl_dph", sale.zakl_nepodl_dph},
        {"zakl_dan1", sale.zakl_dan1},
        {"dan1", sale.dan1},
        {"zakl_dan2", sale.zakl_dan2},
        {"dan2", sale.dan2},
        {"zakl_dan3", sale.zakl_dan3},
        {"dan3", sale.dan3},
        {"cest_sluz", sale.cest_sluz},
        {"pouzit_zboz1", sale.pouzit_zboz1},
        {"pouzit_zboz2", sale.pouzit_zboz2},
        {"pouzit_zboz3", sale.pouzit_zboz3},
        {"urceno_cerp_zuct", sale.urceno_cerp_zuct},
        {"cerp_zuct", sale.cerp_zuct},
    };
    for (const auto& [name, amount] : optionalAmounts) {
        // An amount that rounds to zero is left out altogether, whereas the total above is written
        // even as 0.00.
        if (!amount.rounded().isZero())
            xml.writeAttribute(name, amount.toString(2));
    }
    xml.writeAttribute("rezim", sale.simplified ? "1" : "0");
}

// The attributes describe what saleCodes produces, a base64 signature and a SHA-1 digest in
// hexadecimal, so a change of algorithm or encoding there has to be made here too.
void writeCodes(QXmlStreamWriter& xml, const SaleCodes& codes)
{
    xml.writeStartElement("KontrolniKody");
    xml.writeStartElement("pkp");
    xml.writeAttribute("digest", "SHA256");
    xml.writeAttribute("cipher", "RSA2048");
    xml.writeAttribute("encoding", "base64");
    xml.writeCharacters(codes.pkp);
    xml.writeEndElement();
    xml.writeStartElement("bkp");
    xml.writeAttribute("digest", "SHA1");
    xml.writeAttribute("encoding", "base16");
    xml.writeCharacters(codes.bkp);
    xml.writeEndElement();
    xml.writeEndElement();
}

SaleConfirmation readAnswer(const XmlElement& answer, const QString& uuid, const QString& bkp)
{
    // A rejection is looked for before a confirmation. A kod that is not a number becomes 0, which
    // isTemporary() treats as final.
    if (const XmlElement& failure = answer.child("Chyba"); !failure.isNull())
        throw SaleRejected("Tržba nebyla zaevidována: " + failure.text, failure.attribute("kod").toInt());

    const XmlElement& receipt = answer.child("Potvrzeni");
    SaleConfirmation confirmation{receipt.attribute("fik"), receipt.attribute("test") == "true"};
    if (confirmation.fik.isEmpty())
        unreadableAnswer();
    const XmlElement& header = answer.child("Hlavicka");
    // registerSale makes the uuid in lower case and saleCodes the bkp in upper case. The answer is
    // brought to the same case, so that letter case alone does not make it another message's.
    if (header.attribute("uuid_zpravy").toLower() != uuid || header.attribute("bkp").toUpper() != bkp)
        throw Error("Potvrzení evidence tržeb patří k jiné zprávě.");
    // Warnings accompany a valid confirmation and do not undo it; the caller gets both.
    for (const XmlElement* warning : answer.all("Varovani"))
        confirmation.warnings << warning->text;
    return confirmation;
}

} // namespace

SaleCodes saleCodes(const Sale& sale, const Certificate& certificate)
{
    checkSale(sale);
    // Order, separator and formats are all part of what is signed, for example
    // CZ12345678|1|P1|1001|2024-07-01T12:00:00+02:00|150.00. Any change gives a different
    // signature.
    const QStringList signedFields{sale.dic_popl,  QString::number(sale.id_provoz), sale.id_pokl,
                                   sale.porad_cis, timeText(sale.dat_trzby),        sale.celk_trzba.toString(2)};
    const QByteArray signature = certificate.sign(signedFields.join('|').toUtf8());

    constexpr int bytesInGroup = 4;
    // The digest is taken from the raw bytes of the signature, not from their base64 text. Its 20
    // bytes make five groups of eight hexadecimal digits, 44 characters with the hyphens.
    const QByteArray digest = QCryptographicHash::hash(signature, QCryptographicHash::Sha1);
    QStringList groups;
    for (int start = 0; start < digest.size(); start += bytesInGroup)
        groups << digest.mid(start, bytesInGroup).toHex().toUpper();
    return {signature.toBase64(), groups.join('-')};
}

SaleConfirmation registerSale(const QString& address, const SaleMessage& message, const Certificate& certificate)
{
    // Each attempt gets its own identifier although the codes stay the same, so an answer can be
    // matched to the attempt that it belongs to.
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QByteArray envelope = soapEnvelope([&](QXmlStreamWriter& xml) {
        xml.writeStartElement("Trzba");
        xml.writeAttribute("xmlns", "http://fs.mfcr.cz/eet/schema/v3");
        writeHeader(xml, message, uuid);
        writeData(xml, message.sale);
        writeCodes(xml, message.codes);
    });
    // Signing comes last, once the envelope is complete: a later change to the body would no
    // longer agree with the signature.
    HttpRequest request =
        soapRequest(address, "http://fs.mfcr.cz/eet/OdeslaniTrzby", signSoapBody(envelope, certificate));
    request.timeLimit = timeLimit;
    request.sizeLimit = megabyte; // one confirmation of some kilobytes
    return readAnswer(soapContentOf(httpExchange(request), "Odpoved"), uuid, message.codes.bkp);
}

} // namespace kolt
