/*
 * Reads an ISDOC invoice from its bytes into a ReceivedDocument. readIsdocFile parses the XML
 * through readInvoiceXml, checks the root and the schema, and then fills the document from the
 * header down to the payment. The header's orders and delivery notes and the currency are read
 * before the lines, because LineReader resolves references against them and picks its amounts by
 * them. Invalid files and impossible dates throw a Refusal, while an unreadable number becomes
 * zero and a missing schema merely leaves the document marked as not validated.
 */
#include "invoices/xml/isdoc_reader.h"

#include "base/error.h"

#include <QDir>
#include <QFile>

namespace kolt {
namespace {

using Line = TradeDocument::Line;
using Party = TradeDocument::Party;
using Sums = ReceivedDocument::Sums;

// The namespace of version 6 files; the versions 5 share the one below. validate tells the two
// generations apart by it and not by the version attribute.
const QString namespace6 = "http://isdoc.cz/namespace/2013";
const QString namespace5 = "http://isdoc.cz/namespace/invoice";
const QString readingTitle = "Načtení XML souboru";

/// The versions whose schemas are looked for, newest first, with their files.
const std::vector<std::pair<QString, QString>> schemaFiles{{"6.0.1", "isdoc-invoice-6.0.1.xsd"},
                                                           {"5.3.1", "isdoc-invoice-5.3.1.xsd"},
                                                           {"5.2", "isdoc-invoice-5.2.xsd"},
                                                           {"5.1", "isdoc-invoice-5.1.xsd"}};

// Accepts a decimal comma, so "1,5" is 1.5. Text that does not parse gives zero, without telling
// it from a real zero; where absence matters the caller tests the element, as with the quantity of
// a line.
Decimal numberOf(const XmlElement& element)
{
    return Decimal::parse(QString(element.text).replace(',', '.')).value_or(Decimal());
}

Decimal numberAt(const XmlElement& parent, const QString& path)
{
    return numberOf(parent.child(path));
}

/// A date that the file gives; one that cannot be refuses the file, naming its element, rather than being replaced.
Date dateAt(const XmlElement& parent, const QString& path)
{
    const QString text = parent.textOf(path);
    const Date date = Date::fromIso(text);
    // Just the first ten characters are compared, so what follows the day, such as a time, does
    // not matter. A text like 2024-02-30 is refused; an absent date is let through, as not every
    // element has to be there.
    if (!text.isEmpty() && (date.isEmpty() || date.toIso() != text.left(10)))
        throw Refusal(QString("Soubor uvádí v prvku %1 datum „%2“, které neexistuje.").arg(path, text), readingTitle);
    return date;
}

[[noreturn]] void refuseInvalid(const QString& reason)
{
    throw Refusal("XML soubor obsahuje chyby. Validace vůči XSD schématu se nezdařila.\n\nPopis chyby:\n" +
                      reason.trimmed(),
                  readingTitle);
}

/// Checks the file against the schema of its version; false where no such schema is at hand.
bool validate(const QByteArray& content, const XmlElement& root, const IsdocSchemas& schemas)
{
    // Everything that is not version 6 is treated as version 5 here, which holds because
    // readIsdocFile has already refused other namespaces.
    const bool isVersion6 = root.namespaceUri == namespace6;
    QStringList candidates;
    // Collects the schemas of the file's generation that are at hand, newest first.
    for (const auto& [version, file] : schemaFiles)
        if (version.startsWith('6') == isVersion6 && schemas.of(version))
            candidates << version;
    QStringList lastFaults;
    for (const QString& version : candidates) {
        // One schema that accepts the file is enough, whatever version the file declares: a file
        // declared as 5.2 may pass by 5.3.1. After the loop the faults are those of the last,
        // oldest candidate.
        lastFaults = schemas.of(version)->faults(content);
        if (lastFaults.isEmpty())
            return true;
    }
    // A file of a version whose schema the office has not put in place cannot be checked, only read.
    const QString declared = root.attribute("version");
    // With the schemas 5.3.1 and 5.1 at hand, a file declared as 5.2 that passes neither is
    // returned as unchecked, while one declared as 5.1 goes on to be refused.
    if (!isVersion6 && !candidates.contains(declared))
        return false;
    // Reached without candidates by version 6 files alone, when their schema is missing. Once it
    // is there, a version 6 file that fails it is refused, whatever minor version it declares.
    if (candidates.isEmpty())
        return false;
    // Does not return, which is why the function needs no value after it. The first fault alone is
    // shown.
    refuseInvalid(lastFaults.value(0));
}

Party partyOf(const XmlElement& role)
{
    const XmlElement& party = role.child("Party");
    Party read{.ico = party.textOf("PartyIdentification/ID"),
               .name = party.textOf("PartyName/Name"),
               .address = {.street = party.textOf("PostalAddress/StreetName"),
                           .buildingNumber = party.textOf("PostalAddress/BuildingNumber"),
                           .town = party.textOf("PostalAddress/CityName"),
                           .postalCode = party.textOf("PostalAddress/PostalZone"),
                           .phone = party.textOf("Contact/Telephone")},
               .countryCode = party.textOf("PostalAddress/Country/IdentificationCode"),
               .countryName = party.textOf("PostalAddress/Country/Name"),
               .email = party.textOf("Contact/ElectronicMail")};
    // Trimming drops the space that joining leaves when the street or the number is missing:
    // "Dlouhá" and "12" give "Dlouhá 12", "Dlouhá" alone stays "Dlouhá".
    read.address.line = QStringList{read.address.street, read.address.buildingNumber}.join(' ').trimmed();
    // The first of several VAT numbers is the partner's.
    if (const auto schemes = party.all("PartyTaxScheme/CompanyID"); !schemes.empty())
        read.dic = schemes.front()->text;
    read.name2 = party.textOf("Contact/Name");
    return read;
}

/// The orders or delivery notes of the header. Those with an id are what lines refer to; the last without one is
/// the header's own.
struct References {
    std::map<QString, TradeDocument::Reference> listed;
    TradeDocument::Reference own;
    QString customersOrder;
};

// Serves both orders and delivery notes, which differ in the names of their elements and in the
// one that holds the number.
References referencesOf(const XmlElement& root, const QString& list, const QString& entry, const QString& number)
{
    References references;
    for (const XmlElement* reference : root.all(list + "/" + entry)) {
        const TradeDocument::Reference read{reference->textOf(number), dateAt(*reference, "IssueDate")};
        const QString id = reference->attribute("id");
        if (!id.isEmpty()) {
            // An entry with an id is kept for the lines and does not become the header's own.
            // Where an id is repeated, the later entry replaces the earlier one.
            references.listed[id] = read;
            continue;
        }
        // An entry without a number does not wipe out an own reference found before it, though its
        // external order number is still taken.
        if (!read.number.isEmpty())
            references.own = read;
        if (const QString external = reference->textOf("ExternalOrderID"); !external.isEmpty())
            references.customersOrder = external;
    }
    return references;
}

// Reads the invoice lines one by one. It keeps references to the header's lists rather than
// copies, so both have to live as long as the reader.
class LineReader {
public:
    LineReader(const References& orders, const References& notes, bool isForeign)
        : m_orders(orders), m_notes(notes), m_isForeign(isForeign)
    {}

    std::pair<Line, ReceivedDocument::LineExtra> read(const XmlElement& element) const
    {
        Line line;
        const XmlElement& quantity = element.child("InvoicedQuantity");
        // A line without the quantity element counts as one piece, but an element whose text is no
        // number gives zero.
        line.quantity = quantity.isNull() ? Decimal(1) : numberOf(quantity);
        line.unit = quantity.attribute("unitCode");
        const Decimal home = numberAt(element, "LineExtensionAmount");
        // In a foreign invoice the line's amount is the one in its currency; the home amount goes
        // along beside it, in the line's extra.
        line.amount = m_isForeign ? numberAt(element, "LineExtensionAmountCurr") : home;
        line.price = numberAt(element, "UnitPrice");
        line.listPrice = line.price;
        const XmlElement& percent = element.child("ClassifiedTaxCategory/Percent");
        line.vat = VatCode(numberOf(percent));
        line.reverseChargeCode = element.textOf("ClassifiedTaxCategory/LocalReverseCharge/LocalReverseChargeCode");
        line.note = element.textOf("Note");
        line.name = element.textOf("Item/Description");
        line.code = element.textOf("Item/SellersItemIdentification/ID");
        line.article.catalogueEan = element.textOf("Item/CatalogueItemIdentification/ID");
        // A later batch of a kind replaces an earlier one.
        for (const XmlElement* batch : element.all("Item/StoreBatches/StoreBatch")) {
            // The mark "S" sends the name to the serial number, and anything else, a missing mark
            // included, to the batch. A nameless entry leaves the earlier name in place.
            QString& into = batch->textOf("BatchOrSerialNumber") == "S" ? line.serialNumber : line.batch;
            if (const QString name = batch->textOf("Name"); !name.isEmpty())
                into = name;
            // The expiry is shared by both kinds, so the last one given stands whichever entry it
            // came from.
            if (const Date expiry = dateAt(*batch, "ExpirationDate"); !expiry.isEmpty())
                line.expiry = expiry;
        }
        line.order = reference(element.child("OrderReference"), m_orders, "SalesOrderID");
        line.customersOrder = element.textOf("OrderReference/ExternalOrderID");
        line.issueNote = reference(element.child("DeliveryNoteReference"), m_notes, "ID");
        return {line, {home}};
    }

private:
    /// A line names its order by a reference to the header's list, or gives it in full.
    static TradeDocument::Reference reference(const XmlElement& element, const References& listed,
                                              const QString& number)
    {
        if (element.isNull())
            return {};
        // The `ref` attribute outweighs a number written in the line. One that points to no listed
        // entry gives an empty reference and does not refuse the file.
        if (const QString ref = element.attribute("ref"); !ref.isEmpty()) {
            const auto found = listed.listed.find(ref);
            return found == listed.listed.end() ? TradeDocument::Reference() : found->second;
        }
        return {element.textOf(number), dateAt(element, "IssueDate")};
    }

    // Bound to the locals of readIsdocFile, which are declared before the reader there.
    const References& m_orders;
    const References& m_notes;
    bool m_isForeign;
};

// The suffix picks the currency: an empty one reads TaxableAmount, "Curr" reads TaxableAmountCurr.
// The breakdown is appended to, so the sums have to come in empty.
void readSums(const XmlElement& root, const QString& suffix, Sums& sums)
{
    for (const XmlElement* sub : root.all("TaxTotal/TaxSubTotal")) {
        sums.breakdown.push_back({.percent = numberAt(*sub, "TaxCategory/Percent"),
                                  .base = numberAt(*sub, "TaxableAmount" + suffix),
                                  .tax = numberAt(*sub, "TaxAmount" + suffix),
                                  .claimedBase = numberAt(*sub, "AlreadyClaimedTaxableAmount" + suffix),
                                  .claimedTax = numberAt(*sub, "AlreadyClaimedTaxAmount" + suffix)});
    }
    const XmlElement& totals = root.child("LegalMonetaryTotal");
    // An element that is missing gives zero here, the same as one that says zero.
    sums.totalWithTax = numberAt(totals, "TaxInclusiveAmount" + suffix);
    sums.rounding = numberAt(totals, "PayableRoundingAmount" + suffix);
    sums.paidDeposits = numberAt(totals, "PaidDepositsAmount" + suffix);
    sums.payable = numberAt(totals, "PayableAmount" + suffix);
}

ReceivedDocument::Extension extensionOf(const XmlElement& root)
{
    ReceivedDocument::Extension extension;
    for (const XmlElement* block : root.all("Extensions/KoltData")) {
        // Other programs may use the same element name, so a block counts only in the expected
        // namespace.
        if (block->namespaceUri != koltExtensionNamespace)
            continue;
        // Over several blocks the first value that is not empty stands, for each field on its own,
        // so one block may add what another leaves out.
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

TradeDocument::Payment paymentOf(const XmlElement& root)
{
    static const std::map<QString, QString> forms{{"10", "V hotovosti"},           {"20", "Šek"},
                                                  {"42", "Převodní příkaz"},       {"48", "Bankovní karta"},
                                                  {"49", "Direct debit"},          {"50", "Platba dobírkou"},
                                                  {"97", "Clearing mezi partnery"}};
    const XmlElement& payment = root.child("PaymentMeans/Payment");
    const QString code = payment.textOf("PaymentMeansCode");
    const auto form = forms.find(code);
    const XmlElement& details = payment.child("Details");
    // A code outside the table is itself the form of payment: "42" becomes "Převodní příkaz",
    // while "99" stays "99".
    return {.form = form == forms.end() ? code : form->second,
            .due = dateAt(details, "PaymentDueDate"),
            .account = details.textOf("ID"),
            .bankCode = details.textOf("BankCode"),
            .bankName = details.textOf("Name"),
            .iban = details.textOf("IBAN"),
            .bic = details.textOf("BIC"),
            .variableSymbol = details.textOf("VariableSymbol"),
            .constantSymbol = details.textOf("ConstantSymbol")};
}

} // namespace

IsdocSchemas::IsdocSchemas(const QString& folder) : m_folder(folder)
{
    for (const auto& [version, file] : schemaFiles) {
        const QString path = QDir(folder).filePath(file);
        // A missing file is no error: its version is left out, `of` then gives null for it, and
        // validate treats it as not at hand.
        if (QFile::exists(path))
            m_schemas.emplace(version, std::make_shared<XmlSchema>(path));
    }
}

const XmlSchema* IsdocSchemas::of(const QString& version) const
{
    const auto found = m_schemas.find(version);
    // The pointer belongs to this object and must not be used after it is gone.
    return found == m_schemas.end() ? nullptr : found->second.get();
}

// Parses the file for both this reader and the one of data packs, and turns each failure into a
// Refusal with the title of the import. What it returns has at least one child element.
XmlElement readInvoiceXml(const QByteArray& content)
{
    // Content of nothing but white space is told as empty, not as faulty XML.
    if (content.trimmed().isEmpty())
        throw Refusal("Není co převádět!", readingTitle);
    XmlElement root;
    try {
        root = readXml(content);
    } catch (const XmlTooLarge& error) {
        // Handlers are tried in order, so this one has to stand before the general one; a file
        // that is too large would otherwise be told to be no XML.
        throw Refusal(error.text(), readingTitle);
    } catch (const Error& error) {
        throw Refusal("Načtení XML souboru se nezdařilo. Daný soubor zřejmě vůbec není XML.\n" + error.text(),
                      readingTitle);
    }
    if (root.children.empty())
        throw Refusal("Struktura XML souboru neodpovídá stanovenému formátu. Kořen XML souboru nemá podřízené nody.",
                      readingTitle);
    return root;
}

ReceivedDocument readIsdocFile(const QByteArray& content, const IsdocSchemas& schemas)
{
    const XmlElement root = readInvoiceXml(content);
    // Has to precede validate, which would take any other namespace for version 5.
    if (root.name != "Invoice" || (root.namespaceUri != namespace6 && root.namespaceUri != namespace5))
        refuseInvalid("Kořenem souboru není faktura v prostoru jmen ISDOC.");

    ReceivedDocument read;
    read.version = root.attribute("version");
    // A file that fails its schema is refused in this call, before any of its content is taken
    // over.
    read.validated = validate(content, root, schemas);
    read.extension = extensionOf(root);

    TradeDocument& document = read.document;
    read.documentType = root.textOf("DocumentType");
    // Any type but "2" becomes an invoice; the type itself is kept in documentType for a caller
    // that has to tell the others apart.
    document.kind = read.documentType == "2" ? TradeDocument::Kind::CreditNote : TradeDocument::Kind::Invoice;
    document.number = root.textOf("ID");
    document.uuid = root.textOf("UUID");
    document.issued = dateAt(root, "IssueDate");
    document.supplied = dateAt(root, "TaxPointDate");
    document.note = root.textOf("Note");
    // VAT applies unless the file says exactly "false", so a missing element means that it does.
    document.vatApplies = root.textOf("VATApplicable") != "false";
    read.originalNumber = root.textOf("OriginalDocumentReference/ID");
    read.originalIssued = dateAt(root, "OriginalDocumentReference/IssueDate");

    const References orders = referencesOf(root, "OrderReferences", "OrderReference", "SalesOrderID");
    const References notes = referencesOf(root, "DeliveryNoteReferences", "DeliveryNoteReference", "ID");
    document.order = orders.own;
    document.customersOrder = orders.customersOrder;
    document.deliveryNote = notes.own;
    // Unlike the header's own note, this takes in the entries with an id too, so it is set even
    // when every note is listed for the lines.
    for (const XmlElement* note : root.all("DeliveryNoteReferences/DeliveryNoteReference"))
        if (const QString number = note->textOf("ID"); !number.isEmpty())
            read.lastDeliveryNote = number;

    document.currency = root.textOf("ForeignCurrencyCode");
    if (document.currency.isEmpty())
        document.currency = root.textOf("LocalCurrencyCode");
    // Decides which amounts are read below, from the lines to the sums, so it must be settled
    // before them. A file that names no currency counts as one in crowns.
    document.isForeign = !document.currency.isEmpty() && document.currency != "CZK";
    document.linesAreForeign = document.isForeign;
    document.exchange.rate = numberAt(root, "CurrRate");
    // The rate holds for this many units of the currency: a rate of 6.5 with 100 units means 6.5
    // crowns for 100. A zero or missing value leaves the default units, as the rate may later be
    // divided by them.
    if (const Decimal units = numberAt(root, "RefCurrRate"); !units.isZero())
        document.exchange.units = units;

    document.supplier = partyOf(root.child("AccountingSupplierParty"));
    // The number decides. The seller's name fills in just an empty one, and his address is not
    // taken over.
    if (document.supplier.ico.isEmpty()) {
        // The seller stands for the supplier who does not name himself as the accounting party.
        const Party seller = partyOf(root.child("SellerSupplierParty"));
        document.supplier.ico = seller.ico;
        if (document.supplier.name.isEmpty())
            document.supplier.name = seller.name;
    }
    document.customer = partyOf(root.child("AccountingCustomerParty"));
    if (const XmlElement& buyer = root.child("BuyerCustomerParty"); !buyer.isNull()) {
        const Party party = partyOf(buyer);
        // The buyer's address is kept as the seat even where the accounting party is complete;
        // only the number and name below are mere substitutes.
        document.customersSeat = party.address;
        // The buyer names the customer where the accounting party leaves it out.
        if (document.customer.ico.isEmpty())
            document.customer.ico = party.ico;
        if (document.customer.name.isEmpty())
            document.customer.name = party.name;
    }
    // Without a delivery the recipient stays empty, and is not filled from the customer here.
    if (const XmlElement& delivery = root.child("Delivery"); !delivery.isNull())
        document.recipient = partyOf(delivery);

    // Comes after the references and the currency, which it takes as they are at this point.
    const LineReader lines(orders, notes, document.isForeign);
    for (const XmlElement* element : root.all("InvoiceLines/InvoiceLine")) {
        auto [line, extra] = lines.read(*element);
        document.lines.push_back(std::move(line));
        // Appended in step with the lines, so an extra is found by the index of its line.
        read.lineExtras.push_back(extra);
    }
    for (const XmlElement* deposit : root.all("TaxedDeposits/TaxedDeposit")) {
        // The number is cut to its first ten characters: "ZAL2024000123" is kept as "ZAL2024000".
        // Whoever looks a deposit up has to compare with the shortened form.
        ReceivedDocument::Deposit taken{.number = deposit->textOf("ID").left(10),
                                        .variableSymbol = deposit->textOf("VariableSymbol"),
                                        .percent = numberAt(*deposit, "ClassifiedTaxCategory/Percent"),
                                        .base = numberAt(*deposit, "TaxableDepositAmount"),
                                        .baseInCurrency = numberAt(*deposit, "TaxableDepositAmountCurr"),
                                        .withTax = numberAt(*deposit, "TaxInclusiveDepositAmount"),
                                        .withTaxInCurrency = numberAt(*deposit, "TaxInclusiveDepositAmountCurr")};
        // One without its number, its base or its amount is no deduction.
        if (!taken.number.isEmpty() && !(taken.base.isZero() && taken.baseInCurrency.isZero()) &&
            !(taken.withTax.isZero() && taken.withTaxInCurrency.isZero()))
            read.deposits.push_back(taken);
    }
    // The home sums are read for every invoice, the foreign ones just for an invoice in another
    // currency; otherwise read.foreign stays as it was created.
    readSums(root, "", read.home);
    if (document.isForeign)
        readSums(root, "Curr", read.foreign);
    document.payment = paymentOf(root);
    return read;
}

} // namespace kolt
