#include "books/exchange/isdoc_reader.h"
#include "books/exchange/read_widths.h"
#include "platform/xml_values.h"
#include "schema/invoices.h"

#include <QCryptographicHash>
#include <QStringEncoder>
#include <QtEndian>

#include <map>
#include <set>

namespace kolt {
namespace {

using Line = TradeDocument::Line;

const std::map<QString, Slot> rateClasses{{"high", Slot::Basic},          {"historyHigh", Slot::Basic},
                                          {"low", Slot::Reduced},         {"historyLow", Slot::Reduced},
                                          {"third", Slot::SecondReduced}, {"historyThird", Slot::SecondReduced},
                                          {"none", Slot::Zero},           {"historyNone", Slot::Zero}};

/// The slot of a row's VAT class; nothing for a row without one, which is at the zero rate. A class that the format
/// does not know refuses the pack.
std::optional<Slot> slotOfClass(const XmlValues& item)
{
    static const QStringList known = [] {
        QStringList names;
        for (const auto& [name, slot] : rateClasses)
            names << name;
        return names;
    }();
    const QString rateClass = item.code("rateVAT", 20, known);
    return rateClass.isEmpty() ? std::nullopt : std::optional(rateClasses.at(rateClass));
}

class DataPackItemReader {
public:
    /// `fromInvoicingService`: the pack comes from the invoicing service whose rounding row is priced with VAT.
    explicit DataPackItemReader(bool fromInvoicingService) : m_fromInvoicingService(fromInvoicingService) {}

    /// `place`: how a person finds the invoice in the pack while its number is not known.
    ReceivedDocument read(const XmlElement& invoice, const QString& place)
    {
        m_read.version = "datapack";
        m_read.validated = true;
        m_read.hasTotals = false;
        m_read.townBeforeStreet = true;
        m_read.completesPartners = m_fromInvoicingService;
        m_read.typeOfWindow = false;
        m_read.enteredOnIssue = true;
        m_read.registrationUnderOptions = "SK";
        TradeDocument& document = m_read.document;
        const XmlValues header(invoice.child("invoiceHeader"), place, "invoiceHeader/");
        document.number = header.text("number/numberRequested", fieldFor(Poh1::doklad));
        const XmlValues values(invoice, document.number.isEmpty() ? place : "faktura " + document.number);
        readHeader(header.named(values.record()));
        if (const XmlValues foreign = values.below("invoiceSummary/foreignCurrency");
            !foreign.element().children.empty()) {
            document.currency = foreign.text("currency/ids", fieldFor(Poh1::mena));
            document.isForeign = !document.currency.isEmpty() && document.currency != "CZK";
            document.linesAreForeign = document.isForeign;
            // The format writes its rate with a point alone.
            if (foreign.element().textOf("rate").contains(','))
                refuseReadValue(foreign.place("rate"), "kurz se zapisuje s desetinnou tečkou.");
            document.exchange.rate = foreign.number("rate", 0);
            if (document.exchange.rate < 0)
                refuseReadValue(foreign.place("rate"), "kurz nemůže být záporný.");
        }
        // An invoice that lists no items is imported as its header gives it, at no amount.
        const std::vector<const XmlElement*> items = invoice.all("invoiceDetail/invoiceItem");
        for (qsizetype i = 0; i < std::ssize(items); ++i)
            readItem(XmlValues(*items[i], QString("%1, položka %2").arg(values.record()).arg(i + 1),
                               "invoiceDetail/invoiceItem/"));
        // A credit note that lowers the tax was delivered on the day of its issue.
        if (document.kind == TradeDocument::Kind::CreditNote && m_rowsTax < 0)
            m_read.creditNoteDelivered = document.issued;
        return std::move(m_read);
    }

private:
    void readHeader(const XmlValues& values)
    {
        TradeDocument& document = m_read.document;
        bool isCredit = false;
        // An invoice of a pack that names no way of payment is paid on delivery.
        document.payment.form = "Dobírka";
        for (const XmlElement& element : values.element().children) {
            const QString& name = element.name;
            if (name == "invoiceType")
                isCredit = element.text == "issuedCorrectiveTax";
            else if (name == "symVar")
                document.payment.variableSymbol = values.text(name, fieldFor(Poh1::variabil));
            else if (name == "date")
                document.issued = values.date(name);
            else if (name == "dateDue")
                document.payment.due = values.date(name);
            else if (name == "dateTax" && !isCredit)
                document.supplied = values.date(name);
            else if (name == "dateApplicationVAT" && isCredit)
                document.supplied = m_read.creditNoteDelivered = values.date(name);
            else if (name == "numberOrder")
                document.customersOrder = values.text(name, fieldFor(Poh1::objednavka));
            else if (name == "MOSS" && !element.children.empty()) {
                // A sale under the one-stop shop is of that type alone, not the items after it.
                m_read.vatType = "ES";
                document.customer.countryCode = values.text("MOSS/ids", fieldFor(Poh1::kodsazeu));
            } else if (name == "partnerIdentity")
                readPartner(values.below(name));
            else if (name == "paymentType") {
                // An empty form says nothing, and the invoice stays paid on delivery.
                if (const QString form = values.text("paymentType/paymentType", fieldFor(Poh1::foruhr));
                    !form.isEmpty())
                    document.payment.form = form.left(1).toUpper() + form.mid(1).toLower();
            }
        }
        document.kind = isCredit ? TradeDocument::Kind::CreditNote : TradeDocument::Kind::Invoice;
    }

    /// Each text by the width of the invoice's field that it goes to.
    void readPartner(const XmlValues& identity)
    {
        TradeDocument& document = m_read.document;
        TradeDocument::Party& customer = document.customer;
        TradeDocument::Party& recipient = document.recipient;
        const XmlValues address = identity.below("address");
        for (const XmlElement& field : address.element().children) {
            const QString& name = field.name;
            if (name == "name" || name == "company")
                customer.name = recipient.name = address.text(name, fieldFor(Poh1::nazodb));
            else if (name == "city")
                customer.address.town = address.text(name, fieldFor(Poh1::prijemce2));
            else if (name == "street")
                customer.address.line = customer.address.street = address.text(name, fieldFor(Poh1::prijemce3));
            else if (name == "zip")
                customer.address.postalCode = address.text(name, fieldFor(Poh1::prijemce2));
            else if (name == "ico")
                customer.ico = address.text(name, fieldFor(Poh1::icoodb));
            else if (name == "dic")
                customer.dic = address.text(name, fieldFor(Poh1::dic));
        }
        recipient.address = customer.address;
        // The place of delivery is the customer's contact too.
        const XmlValues shipTo = identity.below("shipToAddress");
        ReceivedDocument::Contact& contact = m_read.contact;
        for (const XmlElement& field : shipTo.element().children) {
            const QString& name = field.name;
            if (name == "name")
                recipient.name = contact.name = shipTo.text(name, fieldFor(Poh1::prijemce));
            else if (name == "city")
                recipient.address.town = contact.town = shipTo.text(name, fieldFor(Poh1::prijemce2));
            else if (name == "street")
                recipient.address.line = recipient.address.street = contact.street =
                    shipTo.text(name, fieldFor(Poh1::prijemce3));
            else if (name == "zip")
                recipient.address.postalCode = contact.postalCode = shipTo.text(name, fieldFor(Poh1::prijemce2));
        }
    }

    /// The prices of the home block, or of the foreign one where it gives them, the later deciding. A row without
    /// its quantity is of none, as the format has it.
    void readItem(const XmlValues& item)
    {
        Line line;
        ReceivedDocument::LineExtra extra;
        line.name = item.text("text", fieldFor(Poh1r::nazev));
        line.quantity = item.number("quantity", 0);
        line.unit = item.text("unit", fieldFor(Poh1r::mer_jed));
        // The format gives the discount with the opposite sign.
        line.discountPercent = -item.number("discountPercentage", 0);
        extra.rateClass = slotOfClass(item);
        for (const XmlElement& block : item.element().children) {
            if (block.name != "homeCurrency" && block.name != "foreignCurrency")
                continue;
            const bool foreign = block.name == "foreignCurrency";
            const XmlValues prices = item.below(block.name);
            m_rowsTax += prices.number("priceVAT", 0);
            if (const Decimal price = prices.number("unitPrice", 0); !foreign || !price.isZero()) {
                if (!block.child("unitPrice").isNull()) {
                    line.listPrice = line.price = price;
                    line.amount = (price * line.quantity).rounded(2);
                }
            }
            if (const Decimal total = prices.number("price", 0); !foreign || !total.isZero()) {
                if (!block.child("price").isNull()) {
                    line.price = (total / (line.quantity.isZero() ? Decimal(1) : line.quantity)).rounded(4);
                    line.amount = total.rounded(2);
                }
            }
        }
        extra.isGross = m_fromInvoicingService && line.name.toUpper().startsWith("ZAOKROUHLENÍ");
        if (!m_read.document.isForeign)
            extra.homeAmount = line.amount;
        m_read.document.lines.push_back(line);
        m_read.lineExtras.push_back(extra);
    }

    bool m_fromInvoicingService;
    ReceivedDocument m_read;
    /// The VAT of the rows as the pack gives it, which tells whether a credit note lowers the tax.
    Decimal m_rowsTax;
};

/// The bytes of an element as it was read, by which it is known: its names, namespaces, attributes, text and
/// children, so that no two elements give the same bytes, while the file's encoding, prefixes and layout between the
/// elements do not count. Each text ends in a byte that UTF-8 never has, and each count takes four bytes.
class ElementBytes {
public:
    explicit ElementBytes(const XmlElement& element)
    {
        m_bytes.reserve(4096);
        add(element, {});
    }

    QByteArrayView bytes() const { return m_bytes; }

private:
    static constexpr char endOfText = '\xff';

    void add(const XmlElement& element, const QString& namespaceAbove)
    {
        addText(element.name);
        // An element's namespace is mostly its parent's.
        const bool ownNamespace = element.namespaceUri != namespaceAbove;
        m_bytes.append(ownNamespace ? '\1' : '\0');
        if (ownNamespace)
            addText(element.namespaceUri);
        addCount(element.attributes.size());
        for (const auto& [name, value] : element.attributes.asKeyValueRange()) {
            addText(name);
            addText(value);
        }
        addText(element.text);
        addCount(std::ssize(element.children));
        for (const XmlElement& child : element.children)
            add(child, element.namespaceUri);
    }

    void addText(QStringView text)
    {
        const qsizetype at = m_bytes.size();
        m_bytes.resize(at + m_toUtf8.requiredSpace(text.size()));
        char* const end = m_toUtf8.appendToBuffer(m_bytes.data() + at, text);
        m_bytes.resize(end - m_bytes.constData());
        m_bytes.append(endOfText);
    }

    void addCount(qsizetype count)
    {
        const quint32 bytes = qToLittleEndian(quint32(count));
        m_bytes.append(reinterpret_cast<const char*>(&bytes), sizeof bytes);
    }

    QStringEncoder m_toUtf8{QStringEncoder::Utf8};
    QByteArray m_bytes;
};

/// 128 bits of a BLAKE2b hash of the invoice's bytes as read, in hexadecimal.
QString fingerprintOf(const XmlElement& invoice)
{
    const QByteArray hash = QCryptographicHash::hash(ElementBytes(invoice).bytes(), QCryptographicHash::Blake2b_256);
    return QString::fromLatin1(hash.first(16).toHex());
}

using EachOfPack = std::function<void(ReceivedDocument&& invoice, const QString& place)>;
using RefusedOfPack = std::function<void(const Refusal& why)>;

/// Reads the invoices of the pack's items in their order, each with how a person finds it in the pack; gives the root
/// without them. An invoice whose value cannot be taken goes to `refused` where it is given, or refuses the pack.
/// Given `fingerprints`, the fingerprints of the pack's invoices by their places from the first, each invoice takes
/// its own from it, where it is not yet there the fingerprint of its item as read.
XmlElement readPackItems(const QByteArray& content, bool fromInvoicingService, QStringList* fingerprints,
                         const EachOfPack& each, const RefusedOfPack& refused)
{
    qsizetype read = 0;
    const XmlStream items{"dataPackItem", [&](XmlElement&& item) {
                              for (const XmlElement* invoice : item.all("invoice")) {
                                  const QString place = QString("faktura na %1. místě balíčku").arg(++read);
                                  if (fingerprints && fingerprints->size() < read)
                                      fingerprints->push_back(fingerprintOf(*invoice));
                                  std::optional<ReceivedDocument> taken;
                                  try {
                                      taken = DataPackItemReader(fromInvoicingService).read(*invoice, place);
                                  } catch (const Refusal& why) {
                                      if (!refused)
                                          throw;
                                      refused(why);
                                      continue;
                                  }
                                  if (fingerprints)
                                      taken->fingerprint = (*fingerprints)[read - 1];
                                  each(std::move(*taken), place);
                              }
                          }};
    return readInvoiceXml(content, items);
}

} // namespace

void readDataPackFile(const QByteArray& content,
                      const std::function<void(ReceivedDocument&& invoice, qsizetype count)>& each,
                      const std::function<void(const Refusal& why, qsizetype count)>& refused,
                      const std::function<void(const QStringList& items)>& listed)
{
    // Each invoice is imported on its own, so an invoice that the pack holds twice would be left out as one that the
    // register holds. It is refused in its turn, by its place, or refuses the pack where no refusal is taken.
    std::set<QString> numbers;
    std::map<QString, Refusal> repeated;
    qsizetype count = 0;
    const auto counted = [&](ReceivedDocument&& invoice, const QString& place) {
        ++count;
        if (const QString& number = invoice.document.number; !number.isEmpty() && !numbers.insert(number).second) {
            Refusal why(QString("Balíček obsahuje fakturu číslo %1 dvakrát, podruhé %2.")
                            .arg(number, place.mid(place.indexOf(' ') + 1)),
                        readingTitle);
            if (!refused)
                throw why;
            repeated.emplace(place, std::move(why));
        }
    };
    // Each item is hashed once: the reading that counts keeps what the one that hands the invoices over takes.
    QStringList fingerprints;
    const XmlElement root = readPackItems(content, false, listed ? &fingerprints : nullptr, counted,
                                          refused ? RefusedOfPack([&](const Refusal&) { ++count; }) : RefusedOfPack());
    if (count == 0)
        return;
    const bool fromInvoicingService = root.attribute("application").trimmed().toUpper() == "FAKTUROID";
    if (listed)
        listed(fingerprints);
    readPackItems(
        content, fromInvoicingService, &fingerprints,
        [&](ReceivedDocument&& invoice, const QString& place) {
            if (const auto again = repeated.find(place); again != repeated.end())
                refused(again->second, count);
            else
                each(std::move(invoice), count);
        },
        refused ? RefusedOfPack([&](const Refusal& why) { refused(why, count); }) : RefusedOfPack());
}

} // namespace kolt
