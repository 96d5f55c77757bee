/*
 * Turns a data pack, one XML file that may hold several invoices, into one received document per
 * invoice. readDataPackFile checks the root and gives each invoice a fresh DataPackItemReader,
 * whose read takes the currency from the summary first and then the header and the rows in the
 * order of the file. The currency has to be known before the rows, since readItem asks whether the
 * document is foreign. Numbers that cannot be read count as zero and an unknown VAT class as
 * nothing, so neither refuses the file.
 */
#include "invoices/xml/isdoc_reader.h"

namespace kolt {
namespace {

using Line = TradeDocument::Line;

// Takes a decimal comma as well as a point: "12,50" and "12.50" both give 12.50. Text that does
// not parse gives zero, so a caller that must tell a missing element from a zero asks isNull()
// itself, as readItem does.
Decimal numberOf(const XmlElement& element)
{
    return Decimal::parse(QString(element.text).replace(',', '.')).value_or(Decimal());
}

/// The slot of a row's VAT class; nothing where the class is none that the format knows.
std::optional<Slot> slotOfClass(const QString& rateClass)
{
    // Both the current classes and their "history" counterparts fall into the same slot: the slot
    // tells the kind of rate, not its percentage.
    static const std::map<QString, Slot> classes{{"high", Slot::Basic},          {"historyHigh", Slot::Basic},
                                                 {"low", Slot::Reduced},         {"historyLow", Slot::Reduced},
                                                 {"third", Slot::SecondReduced}, {"historyThird", Slot::SecondReduced},
                                                 {"none", Slot::Zero},           {"historyNone", Slot::Zero}};
    const auto found = classes.find(rateClass);
    // An absent rateVAT arrives here as empty text, matches no key and so gives nothing, which is
    // different from "none", the zero slot.
    return found == classes.end() ? std::nullopt : std::optional(found->second);
}

// Reads one invoice into m_read, which its methods fill in turn. An instance serves a single
// invoice, because read moves the result out at its end.
class DataPackItemReader {
public:
    /// `fromInvoicingService`: the pack comes from the invoicing service whose rounding row is priced with VAT.
    explicit DataPackItemReader(bool fromInvoicingService) : m_fromInvoicingService(fromInvoicingService) {}

    ReceivedDocument read(const XmlElement& invoice)
    {
        // The pack is not checked against a schema; marking it validated keeps a caller that
        // reports unchecked files from reporting this one. It also says that no totals were read,
        // so nothing may be compared with them.
        m_read.version = "datapack";
        m_read.validated = true;
        m_read.hasTotals = false;
        TradeDocument& document = m_read.document;
        // The summary is read ahead of the loop below because readItem needs isForeign. A foreign
        // block whose currency is CZK, or has no code, leaves the document in the home currency.
        if (const XmlElement& foreign = invoice.child("invoiceSummary/foreignCurrency"); !foreign.children.empty()) {
            document.currency = foreign.textOf("currency/ids");
            document.isForeign = !document.currency.isEmpty() && document.currency != "CZK";
            document.linesAreForeign = document.isForeign;
            document.exchange.rate = Decimal::parse(foreign.textOf("rate")).value_or(Decimal());
        }
        // Header and details are taken in the order of the file; other parts, the summary among
        // them, are passed over here.
        for (const XmlElement& part : invoice.children) {
            if (part.name == "invoiceHeader")
                readHeader(part);
            else if (part.name == "invoiceDetail")
                for (const XmlElement* item : part.all("invoiceItem"))
                    readItem(*item);
        }
        // The move leaves m_read emptied, so a second call on the same reader would not start from
        // a fresh document.
        return std::move(m_read);
    }

private:
    // Goes through the header's elements once, in their order. isCredit starts as false and is set
    // by invoiceType, so the two tax date branches depend on the type standing before the dates.
    void readHeader(const XmlElement& header)
    {
        TradeDocument& document = m_read.document;
        bool isCredit = false;
        // An invoice of a pack that names no way of payment is paid on delivery.
        document.payment.form = "Dobírka";
        for (const XmlElement& element : header.children) {
            const QString& name = element.name;
            if (name == "invoiceType")
                isCredit = element.text == "issuedCorrectiveTax";
            else if (name == "number")
                document.number = element.textOf("numberRequested");
            else if (name == "symVar")
                document.payment.variableSymbol = element.text;
            else if (name == "date")
                document.issued = Date::fromIso(element.text);
            else if (name == "dateDue")
                document.payment.due = Date::fromIso(element.text);
            else if (name == "dateTax" && !isCredit)
                document.supplied = Date::fromIso(element.text);
            else if (name == "dateApplicationVAT" && isCredit)
                document.supplied = Date::fromIso(element.text);
            else if (name == "numberOrder")
                document.customersOrder = element.text;
            else if (name == "MOSS" && !element.children.empty()) {
                m_read.extension.vatType = "ES";
                document.customer.countryCode = element.textOf("ids");
            } else if (name == "partnerIdentity")
                readPartner(element);
            else if (name == "paymentType") {
                // Only the first letter stays a capital: "PŘÍKAZEM" becomes "Příkazem". This
                // replaces the default set above.
                const QString form = element.textOf("paymentType");
                document.payment.form = form.left(1).toUpper() + form.mid(1).toLower();
            }
        }
        document.kind = isCredit ? TradeDocument::Kind::CreditNote : TradeDocument::Kind::Invoice;
    }

    // The recipient starts as a copy of the customer's name and address, and the shipping address
    // then overwrites just the fields it gives. A pack with a shipping town alone thus keeps the
    // customer's street and postal code.
    void readPartner(const XmlElement& identity)
    {
        TradeDocument& document = m_read.document;
        TradeDocument::Party& customer = document.customer;
        TradeDocument::Party& recipient = document.recipient;
        for (const XmlElement& field : identity.child("address").children) {
            const QString& name = field.name;
            // Both elements write the same two names, so where an address has a name and a
            // company, the later one stands.
            if (name == "name" || name == "company")
                customer.name = recipient.name = field.text;
            else if (name == "city")
                customer.address.town = field.text;
            else if (name == "street")
                customer.address.line = customer.address.street = field.text;
            else if (name == "zip")
                customer.address.postalCode = field.text;
            else if (name == "ico")
                customer.ico = field.text;
            else if (name == "dic")
                customer.dic = field.text;
        }
        // Has to come after the whole address was read and before the shipping address is laid
        // over it.
        recipient.address = customer.address;
        for (const XmlElement& field : identity.child("shipToAddress").children) {
            const QString& name = field.name;
            if (name == "name")
                recipient.name = field.text;
            else if (name == "city")
                recipient.address.town = field.text;
            else if (name == "street")
                recipient.address.line = recipient.address.street = field.text;
            else if (name == "zip")
                recipient.address.postalCode = field.text;
        }
    }

    /// The prices of the home block, or of the foreign one where it gives them, the later deciding.
    void readItem(const XmlElement& item)
    {
        Line line;
        ReceivedDocument::LineExtra extra;
        line.name = item.textOf("text");
        line.quantity = numberOf(item.child("quantity"));
        line.unit = item.textOf("unit");
        // The format gives the discount with the opposite sign.
        line.discountPercent = -numberOf(item.child("discountPercentage"));
        extra.rateClass = slotOfClass(item.textOf("rateVAT"));
        for (const XmlElement& block : item.children) {
            if (block.name != "homeCurrency" && block.name != "foreignCurrency")
                continue;
            const bool foreign = block.name == "foreignCurrency";
            // The home block counts even with a zero price, while a zero in the foreign block is
            // taken for not given and leaves the home values standing.
            if (const Decimal price = numberOf(block.child("unitPrice")); !foreign || !price.isZero()) {
                if (!block.child("unitPrice").isNull()) {
                    // Quantity 3 at a unit price of 12.345 gives 37.035, rounded to an amount with
                    // two decimals.
                    line.listPrice = line.price = price;
                    line.amount = (price * line.quantity).rounded(2);
                }
            }
            if (const Decimal total = numberOf(block.child("price")); !foreign || !total.isZero()) {
                if (!block.child("price").isNull()) {
                    // The row's total outweighs the unit price: the price is derived back from it
                    // and the list price stays. With quantity 2, unit price 100 and total 180, the
                    // list price is 100, the price 90 and the amount 180. A quantity of zero is
                    // divided as one, so that there is no division by zero.
                    line.price = (total / (line.quantity.isZero() ? Decimal(1) : line.quantity)).rounded(4);
                    line.amount = total.rounded(2);
                }
            }
        }
        extra.isGross = m_fromInvoicingService && line.name.toUpper().startsWith("ZAOKROUHLENÍ");
        // In a foreign document the amount is in the foreign currency, so it is not passed on as
        // the home amount.
        if (!m_read.document.isForeign)
            extra.homeAmount = line.amount;
        // The two lists grow together: the extra at an index belongs to the line at the same
        // index.
        m_read.document.lines.push_back(line);
        m_read.lineExtras.push_back(extra);
    }

    bool m_fromInvoicingService;
    ReceivedDocument m_read;
};

} // namespace

std::vector<ReceivedDocument> readDataPackFile(const QByteArray& content)
{
    const XmlElement root = readInvoiceXml(content);
    // A pack is known by the names of its elements, whatever address its prefixes are bound to.
    if (root.name != "dataPack")
        throw Refusal("Struktura XML souboru neodpovídá stanovenému formátu. Soubor není datovým balíčkem faktur.",
                      "Načtení XML souboru");
    // The application's name is compared without regard to case or surrounding spaces, and decides
    // how the rounding row of each invoice in the pack is read.
    const bool fromInvoicingService = root.attribute("application").trimmed().toUpper() == "FAKTUROID";
    std::vector<ReceivedDocument> documents;
    for (const XmlElement* item : root.all("dataPackItem"))
        for (const XmlElement* invoice : item->all("invoice"))
            documents.push_back(DataPackItemReader(fromInvoicingService).read(*invoice));
    // A pack without invoices is not refused here; it gives an empty list.
    return documents;
}

} // namespace kolt
