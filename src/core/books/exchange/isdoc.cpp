/*
 * Writes a trade document as ISDOC XML. An entry function picks an IsdocProfile, a set of switches
 * for the chosen format version, and hands it with the document to an IsdocWriter, whose steps
 * consult the profile instead of the version. write() opens the root and calls one step for each
 * section, and all steps append to the same m_xml, so the order of calls is the order of elements
 * in the file. Two ReferenceLists give ids to the orders and delivery notes of the lines, which
 * the header lists and the lines then refer to.
 */
#include "books/exchange/isdoc.h"

#include "base/error.h"
#include "books/exchange/isdoc_writer.h"

namespace kolt {
namespace {

// Switches that a version does not name keep the defaults of IsdocProfile, so a new switch needs a
// look at each case here.
IsdocProfile profileOf(IsdocVersion version)
{
    // The 5.x versions share this namespace, so only the version attribute tells their files
    // apart.
    const QString namespace5 = "http://isdoc.cz/namespace/invoice";
    switch (version) {
    case IsdocVersion::V5_1:
        return {.version = "5.1", .namespaceUri = namespace5};
    case IsdocVersion::V5_2:
        return {.version = "5.2", .namespaceUri = namespace5};
    case IsdocVersion::V5_3_1:
        return {.version = "5.3.1",
                .namespaceUri = namespace5,
                .hasVatRegimes = true,
                .takesHeaderTexts = true,
                .listsSecondReducedRate = true};
    case IsdocVersion::V6_0_1:
        return {.version = "6.0.1",
                .namespaceUri = "http://isdoc.cz/namespace/2013",
                .hasVatRegimes = true,
                .takesHeaderTexts = true,
                .listsReferences = true,
                .taxComesFirst = true,
                .listsSecondReducedRate = true};
    }
    // Each enumerator returns above, so this is reached only by a value outside the enumeration,
    // such as a cast number.
    programmingError("unknown ISDOC version");
}

/// The 5.1 file of an advance invoice lists all three rates, and its lines name their order twice.
IsdocProfile profileOf(IsdocVersion version, TradeDocument::Kind kind)
{
    // Starts from the general profile of the version and changes only the pair of advance invoice
    // and 5.1; an advance invoice in a later version is written by the same switches as an
    // invoice.
    IsdocProfile profile = profileOf(version);
    if (kind == TradeDocument::Kind::AdvanceInvoice && version == IsdocVersion::V5_1) {
        profile.listsSecondReducedRate = true;
        profile.lineOrderIsTheCustomers = true;
    }
    return profile;
}

} // namespace

QByteArray writeIsdoc(const TradeDocument& document, IsdocVersion version)
{
    return IsdocWriter(document, profileOf(version, document.kind)).write();
}

QByteArray writeEarlierAdvanceIsdoc(const TradeDocument& document)
{
    // Calls the overload without a kind on purpose: the one that takes the kind would switch on
    // the advance invoice's own 5.1 rules, which this file must not follow.
    IsdocProfile profile = profileOf(IsdocVersion::V5_1);
    profile.writesDelivery = false;
    return IsdocWriter(document, profile).write();
}

// The member pointer chooses which reference of a line is collected, so one class serves both
// orders and delivery notes.
ReferenceList::ReferenceList(const QString& prefix, const TradeDocument& document,
                             TradeDocument::Reference TradeDocument::Line::*reference)
{
    // Entries are keyed by number, so lines that share a number share one entry and one id; where
    // their dates differ, the last line's reference stays.
    for (const TradeDocument::Line& line : document.lines)
        m_entries[(line.*reference).number].reference = line.*reference;
    // Ids are given only after all lines are collected. The position is padded to five digits
    // after the prefix: the third entry ends in 00003, and a position above 99999 simply grows
    // longer.
    int position = 0;
    for (auto& [number, entry] : m_entries)
        entry.id = prefix + QString::number(++position).rightJustified(5, '0');
    m_entries.erase(""); // the lines without a number have taken the first id
}

IsdocWriter::IsdocWriter(const TradeDocument& document, IsdocProfile profile)
    : m_document(document), m_profile(std::move(profile))
{}

// The root closes when the lambda returns, so toFile() sees a finished tree. A new section belongs
// inside the lambda, at its place in the sequence.
QByteArray IsdocWriter::write()
{
    m_xml.group("Invoice", {{"xmlns", m_profile.namespaceUri}, {"version", m_profile.version}}, [&] {
        writeHead();
        // A profile that lists references puts currencies and parties before the orders and
        // delivery notes; the others put them after.
        if (m_profile.listsReferences) {
            writeCurrencies();
            writeParties();
            writeOrders();
            writeDeliveryNotes();
        } else {
            writeOrders();
            writeDeliveryNotes();
            writeCurrencies();
            writeParties();
        }
        if (m_profile.writesDelivery)
            writeParty("Delivery", m_document.recipient, false);
        writeLines();
        writeTaxTotal();
        writeMonetaryTotal();
        writePayment();
    });
    return m_xml.toFile();
}

void IsdocWriter::writeHead()
{
    m_xml.element("DocumentType", static_cast<int>(m_document.kind));
    m_xml.element("ID", m_document.number);
    m_xml.element("UUID", m_document.uuid);
    m_xml.element("IssueDate", m_document.issued);
    // The element is left out rather than written empty; the reader then takes the day of issue as
    // the day of supply.
    if (!m_document.supplied.isEmpty())
        m_xml.element("TaxPointDate", m_document.supplied);
    if (m_profile.hasVatRegimes) {
        m_xml.flag("VATApplicable", m_document.vatApplies);
        m_xml.element("ElectronicPossibilityAgreementReference");
    }
    // Profiles without header texts have the document's subject in this element instead of its
    // note.
    m_xml.element("Note", m_profile.takesHeaderTexts ? m_document.note : m_document.subject);
}

void IsdocWriter::writeCurrencies()
{
    m_xml.element("LocalCurrencyCode", "CZK");
    if (m_document.isForeign)
        m_xml.element("ForeignCurrencyCode", m_document.currency);
    // The rate holds for the number of units beside it: 6.50 with 100 units means 6.50 CZK for 100
    // of the foreign currency. Both are written for a domestic document too.
    m_xml.element("CurrRate", m_document.exchange.rate);
    m_xml.element("RefCurrRate", m_document.exchange.units);
}

void IsdocWriter::writeParties()
{
    const bool vat = m_document.supplierPaysVat;
    // This one flag, the supplier's, sets the tax scheme of all four parties below.
    writeParty("AccountingSupplierParty", m_document.supplier, vat);
    writeParty("SellerSupplierParty", m_document.supplier, vat);

    // A copy, because the number and then the address are changed between the two calls.
    TradeDocument::Party customer = m_document.customer;
    // Pads the number with blanks to exactly eight characters and cuts a longer one: seven digits
    // get one blank at the end, and an empty number becomes eight blanks.
    customer.ico = customer.ico.leftJustified(8, ' ', true);
    writeParty("AccountingCustomerParty", customer, vat);
    // The buyer is the same customer at his seat; the accounting party above keeps the address of
    // the document.
    customer.address = m_document.customersSeat;
    writeParty("BuyerCustomerParty", customer, vat);
}

void IsdocWriter::writeParty(const QString& role, const TradeDocument::Party& party, bool paysVat)
{
    m_xml.group(role, [&] {
        m_xml.group("Party", [&] {
            m_xml.group("PartyIdentification", [&] {
                m_xml.element("UserID");
                m_xml.element("CatalogFirmIdentification");
                // Goes through verbatim() and not element(), as the customer's number may end in
                // padding blanks.
                m_xml.verbatim("ID", party.ico);
            });
            m_xml.group("PartyName", [&] { m_xml.element("Name", party.name); });
            writeAddress(party);
            m_xml.group("PartyTaxScheme", [&] {
                m_xml.element("CompanyID", party.dic);
                m_xml.element("TaxScheme", paysVat ? "VAT" : "");
            });
            m_xml.group("Contact", [&] {
                m_xml.element("Name", party.name2);
                m_xml.element("Telephone", party.address.phone);
                m_xml.element("ElectronicMail", party.email);
            });
        });
    });
}

void IsdocWriter::writeAddress(const TradeDocument::Party& party)
{
    // Works on a copy, since remove() edits in place: "110 00" becomes "11000", and a code of
    // blanks alone counts as empty and is written as "00000".
    const QString postalCode = QString(party.address.postalCode).remove(' ');
    m_xml.group("PostalAddress", [&] {
        m_xml.element("StreetName", party.address.street);
        m_xml.element("BuildingNumber", party.address.buildingNumber);
        m_xml.element("CityName", party.address.town);
        m_xml.element("PostalZone", postalCode.isEmpty() ? "00000" : postalCode);
        m_xml.group("Country", [&] {
            m_xml.element("IdentificationCode", party.countryCode);
            m_xml.element("Name", party.countryName);
        });
    });
}

void IsdocWriter::writeOrders()
{
    // The customer's own order number is enough for a header entry, which then has an empty
    // SalesOrderID.
    const bool ofHeader = !m_document.order.number.isEmpty() || !m_document.customersOrder.isEmpty();
    const bool ofLines = m_profile.listsReferences && !m_orders.entries().empty();
    // Returns before the group is opened, so that no empty list is written.
    if (!ofHeader && !ofLines)
        return;
    const auto writeOrder = [&](const Reference& order, const XmlBuilder::Attributes& attributes) {
        m_xml.group("OrderReference", attributes, [&] { writeOrderFields(order, m_document.customersOrder); });
    };
    m_xml.group("OrderReferences", [&] {
        // The header's own order carries no id, while those of the lines do. The reader tells them
        // apart by this, so an id here would turn the header's order into one that only lines can
        // refer to.
        if (ofHeader)
            writeOrder(m_document.order, {});
        if (ofLines) {
            for (const auto& [number, entry] : m_orders.entries())
                writeOrder(entry.reference, {{"id", entry.id}});
        }
    });
}

void IsdocWriter::writeDeliveryNotes()
{
    const bool ofHeader = !m_document.deliveryNote.number.isEmpty();
    // Without listsReferences the lines give their delivery notes in full, so only the header's
    // own note is listed.
    const bool ofLines = m_profile.listsReferences && !m_issueNotes.entries().empty();
    if (!ofHeader && !ofLines)
        return;
    const auto writeNote = [&](const Reference& note, const XmlBuilder::Attributes& attributes) {
        m_xml.group("DeliveryNoteReference", attributes, [&] { writeDeliveryNoteFields(note); });
    };
    m_xml.group("DeliveryNoteReferences", [&] {
        if (ofHeader)
            writeNote(m_document.deliveryNote, {});
        if (ofLines) {
            for (const auto& [number, entry] : m_issueNotes.entries())
                writeNote(entry.reference, {{"id", entry.id}});
        }
    });
}

// Used for the header's list and for a line's full reference alike; the caller chooses the
// customer's order, as its source differs by profile.
void IsdocWriter::writeOrderFields(const Reference& order, const QString& customersOrder)
{
    m_xml.element("SalesOrderID", order.number);
    m_xml.element("ExternalOrderID", customersOrder);
    m_xml.element("IssueDate", order.date);
}

void IsdocWriter::writeDeliveryNoteFields(const Reference& note)
{
    m_xml.element("ID", note.number);
    m_xml.element("IssueDate", note.date);
}

} // namespace kolt
