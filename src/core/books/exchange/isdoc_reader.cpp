#include "books/exchange/isdoc_reader.h"

#include "base/error.h"
#include "books/exchange/party_fields.h"
#include "books/vat/vat_document_type.h"
#include "platform/xml_values.h"
#include "schema/invoices.h"
#include "schema/partners.h"

#include <QDir>
#include <QFile>

namespace kolt {
namespace {

using Line = TradeDocument::Line;
using Party = TradeDocument::Party;
using Sums = ReceivedDocument::Sums;

const QString namespace6 = "http://isdoc.cz/namespace/2013";
const QString namespace5 = "http://isdoc.cz/namespace/invoice";

/// The versions whose schemas are looked for, newest first, with their files.
const std::vector<std::pair<QString, QString>> schemaFiles{{"6.0.1", "isdoc-invoice-6.0.1.xsd"},
                                                           {"5.3.1", "isdoc-invoice-5.3.1.xsd"},
                                                           {"5.2", "isdoc-invoice-5.2.xsd"},
                                                           {"5.1", "isdoc-invoice-5.1.xsd"}};

/// The document types that the format defines: an invoice, a credit note, a debit note, an advance invoice and the
/// tax documents and credit notes of advances.
const QStringList documentTypes{"1", "2", "3", "4", "5", "6", "7"};

/// The children of an invoice's root that the reader reads; what it never reads is passed over unbuilt.
const QStringList readElements{"ID",
                               "UUID",
                               "DocumentType",
                               "IssueDate",
                               "TaxPointDate",
                               "Note",
                               "VATApplicable",
                               "OriginalDocumentReference",
                               "OrderReferences",
                               "DeliveryNoteReferences",
                               "ForeignCurrencyCode",
                               "LocalCurrencyCode",
                               "CurrRate",
                               "RefCurrRate",
                               "AccountingSupplierParty",
                               "SellerSupplierParty",
                               "AccountingCustomerParty",
                               "BuyerCustomerParty",
                               "Delivery",
                               "InvoiceLines",
                               "TaxedDeposits",
                               "TaxTotal",
                               "LegalMonetaryTotal",
                               "PaymentMeans",
                               "Extensions"};

/// The most rows that a register's invoice holds; a file of more is refused before they are read.
constexpr qsizetype mostRows = 99'999;

[[noreturn]] void refuseInvalid(const QString& reason)
{
    throw Refusal("XML soubor obsahuje chyby. Validace vůči XSD schématu se nezdařila.\n\nPopis chyby:\n" +
                      reason.trimmed(),
                  readingTitle);
}

/// Checks the file against the schema of its version; false where no such schema is at hand.
bool validate(const QByteArray& content, const XmlElement& root, const IsdocSchemas& schemas)
{
    const bool isVersion6 = root.namespaceUri == namespace6;
    QStringList candidates;
    for (const auto& [version, file] : schemaFiles)
        if (version.startsWith('6') == isVersion6 && schemas.of(version))
            candidates << version;
    QStringList lastFaults;
    for (const QString& version : candidates) {
        lastFaults = schemas.of(version)->faults(content);
        if (lastFaults.isEmpty())
            return true;
    }
    // A file of a version whose schema the office has not put in place cannot be checked, only read.
    const QString declared = root.attribute("version");
    if (!isVersion6 && !candidates.contains(declared))
        return false;
    if (candidates.isEmpty())
        return false;
    refuseInvalid(lastFaults.value(0));
}

/// A party by the widths of the invoice's fields and of the partner's card that its values go to; the address of
/// the recipient goes to the invoice alone, which keeps as much as the card.
Party partyOf(const XmlValues& role, const PartyFields& fields, const ReadField& countryCode)
{
    const XmlValues party = role.below("Party");
    Party read{.ico = party.text("PartyIdentification/ID", fields.ico),
               .name = party.text("PartyName/Name", fields.name),
               .address = {.street = party.text("PostalAddress/StreetName", fieldFor(Cisico::ulice)),
                           .buildingNumber = party.text("PostalAddress/BuildingNumber", fieldFor(Cisico::ulice)),
                           .town = party.text("PostalAddress/CityName", fieldFor(Cisico::misto)),
                           .postalCode = party.text("PostalAddress/PostalZone", fieldFor(Cisico::psc)),
                           .phone = party.text("Contact/Telephone", fieldFor(Cisico::telefon))},
               .countryCode = party.text("PostalAddress/Country/IdentificationCode", countryCode),
               .countryName = party.text("PostalAddress/Country/Name", fieldFor(Cisico::stat)),
               .email = party.text("Contact/ElectronicMail", fieldFor(Cisico::email))};
    read.address.line = QStringList{read.address.street, read.address.buildingNumber}.join(' ').trimmed();
    if (read.address.line.size() > widthOf(Cisico::ulice))
        refuseReadValue({party.record(), fieldFor(Cisico::ulice).caption},
                        QString("ulice s číslem domu má %1 znaků, pole jich pojme %2.")
                            .arg(read.address.line.size())
                            .arg(widthOf(Cisico::ulice)));
    // The first of several VAT numbers is the partner's.
    if (const auto schemes = party.element().all("PartyTaxScheme/CompanyID"); !schemes.empty())
        read.dic =
            readText(schemes.front()->text, fields.dic.width, party.place("PartyTaxScheme/CompanyID", fields.dic));
    read.name2 = party.text("Contact/Name", fieldFor(Cisicok::kontakt));
    return read;
}

/// The person whom a party names as its contact, with his telephone and e-mail.
ReceivedDocument::Contact contactOf(const Party& party)
{
    return {.name = party.name2, .phone = party.address.phone, .email = party.email};
}

/// The orders or delivery notes of the header. Those with an id are what lines refer to; the last without one is
/// the header's own.
struct References {
    std::map<QString, TradeDocument::Reference> listed;
    TradeDocument::Reference own;
    QString customersOrder;
};

/// `into`: the header's field that the number of each goes to.
References referencesOf(const XmlValues& root, const QString& list, const QString& entry, const QString& number,
                        const ReadField& into, const ReadField& customersOrder)
{
    References references;
    for (const XmlElement* reference : root.element().all(list + "/" + entry)) {
        const XmlValues values(*reference, root.record(), list + "/" + entry + "/");
        const TradeDocument::Reference read{values.text(number, into), values.date("IssueDate")};
        const QString id = reference->attribute("id");
        if (!id.isEmpty()) {
            references.listed[id] = read;
            continue;
        }
        if (!read.number.isEmpty())
            references.own = read;
        if (const QString external = values.text("ExternalOrderID", customersOrder); !external.isEmpty())
            references.customersOrder = external;
    }
    return references;
}

class LineReader {
public:
    LineReader(const References& orders, const References& notes, bool isForeign, const DocumentFields::Rows& fields)
        : m_orders(orders), m_notes(notes), m_isForeign(isForeign), m_fields(fields)
    {}

    /// A line without its quantity is of one piece; every other value missing is nought or empty.
    std::pair<Line, ReceivedDocument::LineExtra> read(const XmlValues& values) const
    {
        const XmlElement& element = values.element();
        Line line;
        line.quantity = values.number("InvoicedQuantity", 1);
        line.unit = readText(element.child("InvoicedQuantity").attribute("unitCode"), m_fields.unit.width,
                             values.place("InvoicedQuantity/unitCode", m_fields.unit));
        const Decimal home = values.number("LineExtensionAmount", 0);
        line.amount = m_isForeign ? values.number("LineExtensionAmountCurr", 0) : home;
        line.price = values.number("UnitPrice", 0);
        line.listPrice = line.price;
        line.vat = VatCode(values.number("ClassifiedTaxCategory/Percent", 0));
        line.reverseChargeCode =
            values.text("ClassifiedTaxCategory/LocalReverseCharge/LocalReverseChargeCode", m_fields.reverseChargeCode);
        line.note = values.text("Note", m_fields.note);
        line.name = values.text("Item/Description", m_fields.name);
        line.code = values.text("Item/SellersItemIdentification/ID", m_fields.code);
        line.article.catalogueEan = values.text("Item/CatalogueItemIdentification/ID", m_fields.catalogueEan);
        // A later batch of a kind replaces an earlier one.
        for (const XmlElement* batch : element.all("Item/StoreBatches/StoreBatch")) {
            const XmlValues batchValues(*batch, values.record(),
                                        values.place("Item/StoreBatches/StoreBatch").field + "/");
            const bool isSerial = batch->textOf("BatchOrSerialNumber") == "S";
            QString& into = isSerial ? line.serialNumber : line.batch;
            const QString name = batchValues.text("Name", isSerial ? m_fields.serialNumber : m_fields.batch);
            if (!name.isEmpty())
                into = name;
            if (const Date expiry = batchValues.date("ExpirationDate"); !expiry.isEmpty())
                line.expiry = expiry;
        }
        line.order = reference(values.below("OrderReference"), m_orders, "SalesOrderID", m_fields.order);
        line.customersOrder = values.text("OrderReference/ExternalOrderID", m_fields.customersOrder);
        line.issueNote = reference(values.below("DeliveryNoteReference"), m_notes, "ID", m_fields.issueNote);
        return {line, {home}};
    }

private:
    /// A line names its order by a reference to the header's list, or gives it in full, for the row's field `into`.
    static TradeDocument::Reference reference(const XmlValues& values, const References& listed, const QString& number,
                                              const ReadField& into)
    {
        const XmlElement& element = values.element();
        if (element.isNull())
            return {};
        if (const QString ref = element.attribute("ref"); !ref.isEmpty()) {
            const auto found = listed.listed.find(ref);
            return found == listed.listed.end() ? TradeDocument::Reference() : found->second;
        }
        return {values.text(number, into), values.date("IssueDate")};
    }

    const References& m_orders;
    const References& m_notes;
    bool m_isForeign;
    const DocumentFields::Rows& m_fields;
};

void readSums(const XmlValues& root, const QString& suffix, Sums& sums)
{
    for (const XmlElement* sub : root.element().all("TaxTotal/TaxSubTotal")) {
        const XmlValues values(*sub, root.record(), "TaxTotal/TaxSubTotal/");
        sums.breakdown.push_back({.percent = values.number("TaxCategory/Percent", 0),
                                  .base = values.number("TaxableAmount" + suffix, 0),
                                  .tax = values.number("TaxAmount" + suffix, 0),
                                  .claimedBase = values.number("AlreadyClaimedTaxableAmount" + suffix, 0),
                                  .claimedTax = values.number("AlreadyClaimedTaxAmount" + suffix, 0)});
    }
    const XmlValues totals = root.below("LegalMonetaryTotal");
    sums.totalWithTax = totals.number("TaxInclusiveAmount" + suffix, 0);
    sums.rounding = totals.number("PayableRoundingAmount" + suffix, 0);
    sums.paidDeposits = totals.number("PaidDepositsAmount" + suffix, 0);
    sums.payable = totals.number("PayableAmount" + suffix, 0);
}

/// A line of the VAT breakdown that says that the customer owes the tax makes the whole invoice one of reverse charge.
bool isReverseCharge(const XmlElement& root)
{
    return std::ranges::any_of(root.all("TaxTotal/TaxSubTotal"), [](const XmlElement* sub) {
        return sub->textOf("TaxCategory/LocalReverseChargeFlag").trimmed().compare("true", Qt::CaseInsensitive) == 0;
    });
}

ReceivedDocument::Extension extensionOf(const XmlElement& root)
{
    ReceivedDocument::Extension extension;
    for (const XmlElement* block : root.all("Extensions/KoltData")) {
        if (block->namespaceUri != koltExtensionNamespace)
            continue;
        const auto take = [&](QString& into, const QString& name) {
            if (into.isEmpty())
                into = block->textOf(name);
        };
        take(extension.kind, "Druh");
        take(extension.vatType, "Ex");
        take(extension.supplyCode, "Kodpln");
        take(extension.centre, "Stred");
        take(extension.job, "Zakazka");
        take(extension.subject, "Predmet");
        take(extension.activity, "Aktivita");
    }
    return extension;
}

/// What one "Payment" of the payment means gives; a value that it lacks stays empty.
TradeDocument::Payment paymentIn(const XmlValues& payment, const DocumentFields& fields)
{
    static const std::map<QString, QString> forms{{"10", "V hotovosti"},           {"20", "Šek"},
                                                  {"42", "Převodní příkaz"},       {"48", "Bankovní karta"},
                                                  {"49", "Direct debit"},          {"50", "Platba dobírkou"},
                                                  {"97", "Clearing mezi partnery"}};
    const QString code = payment.text("PaymentMeansCode", fields.paymentForm);
    const auto form = forms.find(code);
    const XmlValues details = payment.below("Details");
    return {.form = form == forms.end() ? code : form->second,
            .due = details.date("PaymentDueDate"),
            .account = details.text("ID", fields.account),
            .bankCode = details.text("BankCode", fields.bankCode),
            .bankName = details.text("Name", fields.bankName),
            .iban = details.text("IBAN", fields.iban),
            .bic = details.text("BIC", fields.bic),
            .variableSymbol = details.text("VariableSymbol", fields.variableSymbol),
            .constantSymbol = details.text("ConstantSymbol", fields.constantSymbol)};
}

const char notXmlText[] = "Načtení XML souboru se nezdařilo. Daný soubor zřejmě vůbec není XML.";

/// XML begins with a tag, after a byte order mark and blanks if any; in UTF-16 its characters take two bytes.
bool beginsAsXml(const QByteArray& content)
{
    static const QByteArray leading(" \t\r\n\0\xEF\xBB\xBF\xFE\xFF", 10);
    const auto first = std::ranges::find_if(content, [](char byte) { return !leading.contains(byte); });
    return first != content.end() && *first == '<';
}

/// The root of the file without its rows, which refer to what the rest says, and how many rows it has.
/// The root's children that the tree keeps: every one where it is whole.
QStringList keptOf(IsdocTree tree)
{
    return tree == IsdocTree::Read ? readElements : QStringList();
}

XmlElement readWithoutRows(const QByteArray& content, IsdocTree tree, qsizetype& rows)
{
    return readInvoiceXml(content, {"InvoiceLine", [&rows](XmlElement&&) { ++rows; }, keptOf(tree)});
}

/// Reads the rows into the document as a stream: one row's elements at a time.
void readRows(const QByteArray& content, IsdocTree tree, const LineReader& lines, qsizetype rows,
              ReceivedDocument& read)
{
    TradeDocument& document = read.document;
    document.lines.reserve(rows);
    read.lineExtras.reserve(rows);
    readInvoiceXml(content,
                   {"InvoiceLine",
                    [&](XmlElement&& element) {
                        const QString record =
                            QString("faktura %1, řádek %2").arg(document.number).arg(document.lines.size() + 1);
                        auto [line, extra] = lines.read(XmlValues(element, record, "InvoiceLine/"));
                        document.lines.push_back(std::move(line));
                        read.lineExtras.push_back(extra);
                    },
                    keptOf(tree)});
}

/// The payment terms of every "Payment" in the file's order: each value that a payment gives replaces that of the
/// payments before it, so that a cash payment listed first leaves the due date and the symbols of a transfer after it.
TradeDocument::Payment paymentOf(const XmlValues& root, const DocumentFields& fields)
{
    TradeDocument::Payment terms;
    const auto take = [](auto& kept, const auto& given) {
        if (!given.isEmpty())
            kept = given;
    };
    for (const XmlElement* element : root.element().all("PaymentMeans/Payment")) {
        const TradeDocument::Payment payment =
            paymentIn(XmlValues(*element, root.record(), "PaymentMeans/Payment/"), fields);
        take(terms.form, payment.form);
        take(terms.due, payment.due);
        take(terms.account, payment.account);
        take(terms.bankCode, payment.bankCode);
        take(terms.bankName, payment.bankName);
        take(terms.iban, payment.iban);
        take(terms.bic, payment.bic);
        take(terms.variableSymbol, payment.variableSymbol);
        take(terms.constantSymbol, payment.constantSymbol);
    }
    return terms;
}

} // namespace

IsdocSchemas::IsdocSchemas(const QString& folder) : m_folder(folder)
{
    for (const auto& [version, file] : schemaFiles) {
        const QString path = QDir(folder).filePath(file);
        if (QFile::exists(path))
            m_schemas.emplace(version, std::make_shared<XmlSchema>(path));
    }
}

const XmlSchema* IsdocSchemas::of(const QString& version) const
{
    const auto found = m_schemas.find(version);
    return found == m_schemas.end() ? nullptr : found->second.get();
}

XmlElement readInvoiceXml(const QByteArray& content, const XmlStream& streamed)
{
    if (content.trimmed().isEmpty())
        throw Refusal("Není co převádět!", readingTitle);
    // The parser's reason would call a file of plain text empty.
    if (!beginsAsXml(content))
        throw Refusal(notXmlText, readingTitle);
    // Whether the root had children that the tree does not hold.
    bool anyApart = false;
    const XmlStream counted{streamed.name,
                            [&](XmlElement&& element) {
                                anyApart = true;
                                streamed.each(std::move(element));
                            },
                            streamed.kept, [&](const QString&) { anyApart = true; }};
    XmlElement root;
    try {
        root = streamed.each ? readXml(content, counted) : readXml(content);
    } catch (const XmlTooLarge& error) {
        throw Refusal(error.text(), readingTitle);
    } catch (const Refusal&) {
        throw; // of a streamed element
    } catch (const Error& error) {
        throw Refusal(QString(notXmlText) + "\n" + error.text(), readingTitle);
    }
    if (root.children.empty() && !anyApart)
        throw Refusal("Struktura XML souboru neodpovídá stanovenému formátu. Kořen XML souboru nemá podřízené nody.",
                      readingTitle);
    return root;
}

ReceivedDocument readIsdocFile(const QByteArray& content, const IsdocSchemas& schemas, const DocumentFields& fields,
                               IsdocTree tree)
{
    // Each row costs its elements; a file of more than the register holds is refused before they are read.
    if (countXmlElements(content, "InvoiceLine", mostRows) > mostRows)
        refuseReadValue({"faktura", "InvoiceLines"},
                        QString("soubor má víc než %1 řádků, faktura jich pojme nejvýše %1.").arg(mostRows));
    qsizetype rows = 0;
    const XmlElement root = readWithoutRows(content, tree, rows);
    if (root.name != "Invoice" || (root.namespaceUri != namespace6 && root.namespaceUri != namespace5))
        refuseInvalid("Kořenem souboru není faktura v prostoru jmen ISDOC.");

    ReceivedDocument read;
    read.version = root.attribute("version");
    read.validated = validate(content, root, schemas);
    read.extension = extensionOf(root);

    TradeDocument& document = read.document;
    // The number goes whole to the register's field that keeps it, and to the document's own where it is not
    // renumbered, which its import checks.
    document.number = XmlValues(root, "faktura").text("ID", fields.number);
    const XmlValues values(root, "faktura " + document.number);
    read.documentType = values.code("DocumentType", 2, documentTypes);
    document.kind = read.documentType == "2" ? TradeDocument::Kind::CreditNote : TradeDocument::Kind::Invoice;
    document.uuid = values.text("UUID", fields.uuid);
    document.issued = values.date("IssueDate");
    if (document.issued.isEmpty())
        refuseReadValue(values.place("IssueDate"), "faktura nemá datum vystavení.");
    // An invoice states the day of its taxable supply only where it is not the day of issue.
    document.supplied = values.date("TaxPointDate");
    if (document.supplied.isEmpty())
        document.supplied = document.issued;
    document.note = values.text("Note", fields.note);
    document.vatApplies = values.below("VATApplicable").element().text != "false";
    read.originalNumber = values.text("OriginalDocumentReference/ID", fields.original);
    read.originalIssued = values.date("OriginalDocumentReference/IssueDate");

    const References orders =
        referencesOf(values, "OrderReferences", "OrderReference", "SalesOrderID", fields.order, fields.customersOrder);
    const References notes = referencesOf(values, "DeliveryNoteReferences", "DeliveryNoteReference", "ID",
                                          fields.deliveryNote, fields.customersOrder);
    document.order = orders.own;
    document.customersOrder = orders.customersOrder;
    document.deliveryNote = notes.own;
    for (const XmlElement* note : root.all("DeliveryNoteReferences/DeliveryNoteReference"))
        if (const QString number = note->textOf("ID"); !number.isEmpty())
            read.lastDeliveryNote = number;

    document.currency = values.text("ForeignCurrencyCode", fields.currency);
    if (document.currency.isEmpty())
        document.currency = values.text("LocalCurrencyCode", fields.currency);
    document.isForeign = !document.currency.isEmpty() && document.currency != "CZK";
    document.linesAreForeign = document.isForeign;
    document.exchange.rate = values.number("CurrRate", 0);
    if (const Decimal units = values.number("RefCurrRate", 0); !units.isZero())
        document.exchange.units = units;

    document.supplier = partyOf(values.below("AccountingSupplierParty"), fields.supplier, fields.countryCode);
    if (document.supplier.ico.isEmpty()) {
        // The seller stands for the supplier who does not name himself as the accounting party.
        const Party seller = partyOf(values.below("SellerSupplierParty"), fields.supplier, fields.countryCode);
        document.supplier.ico = seller.ico;
        if (document.supplier.name.isEmpty())
            document.supplier.name = seller.name;
    }
    document.customer = partyOf(values.below("AccountingCustomerParty"), fields.customer, fields.countryCode);
    read.contact = contactOf(document.customer);
    if (!values.below("BuyerCustomerParty").element().isNull()) {
        const Party party = partyOf(values.below("BuyerCustomerParty"), fields.customer, fields.countryCode);
        document.customersSeat = party.address;
        read.buyersContact = contactOf(party);
        // The buyer names the customer where the accounting party leaves it out.
        if (document.customer.ico.isEmpty()) {
            document.customer.ico = party.ico;
            read.buyerNamesCustomer = !party.ico.isEmpty();
        }
        if (document.customer.name.isEmpty())
            document.customer.name = party.name;
    }
    if (!values.below("Delivery").element().isNull())
        document.recipient = partyOf(values.below("Delivery"),
                                     {fields.customer.ico, fields.recipient, fields.customer.dic}, fields.countryCode);

    readRows(content, tree, LineReader(orders, notes, document.isForeign, fields.rows), rows, read);
    for (const XmlElement* deposit : root.all("TaxedDeposits/TaxedDeposit")) {
        const XmlValues taken(*deposit, values.record(), "TaxedDeposits/TaxedDeposit/");
        ReceivedDocument::Deposit advance{.number = taken.text("ID", fieldFor(Poh1dz::dokladdz)),
                                          .variableSymbol = taken.text("VariableSymbol", fieldFor(Poh1dz::variabil)),
                                          .percent = taken.number("ClassifiedTaxCategory/Percent", 0),
                                          .base = taken.number("TaxableDepositAmount", 0),
                                          .baseInCurrency = taken.number("TaxableDepositAmountCurr", 0),
                                          .withTax = taken.number("TaxInclusiveDepositAmount", 0),
                                          .withTaxInCurrency = taken.number("TaxInclusiveDepositAmountCurr", 0)};
        // One without its number, its base or its amount is no deduction.
        if (!advance.number.isEmpty() && !(advance.base.isZero() && advance.baseInCurrency.isZero()) &&
            !(advance.withTax.isZero() && advance.withTaxInCurrency.isZero()))
            read.deposits.push_back(advance);
    }
    readSums(values, "", read.home);
    if (document.isForeign)
        readSums(values, "Curr", read.foreign);
    if (isReverseCharge(root))
        read.vatType = VatDocumentType::reverseCharge().code();
    document.payment = paymentOf(values, fields);
    return read;
}

} // namespace kolt
