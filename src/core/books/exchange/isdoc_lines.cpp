/*
 * Writes the line section of an ISDOC file. writeLines() walks the document's lines and has the
 * other methods add references, amounts, tax category and item to each InvoiceLine, in that order,
 * all through the shared m_xml. Amounts and unit prices pass through taxed(), which makes a pair
 * without and with VAT of the one value entered. The profile decides whether references are ids or
 * full entries and whether reverse charge is expressed at all.
 */
#include "books/exchange/isdoc_writer.h"

namespace kolt {
namespace {

/// The unit in which a quantity under reverse charge is reported: the usual abbreviation, however it was typed.
QString PrevedMJ(const QString& unit)
{
    // Keys are lower case and without dots, as the lookup prepares them: " Kusy." is found as
    // "kusy" and gives "ks". A unit that is not found is returned just as typed, blanks and dots
    // included.
    static const QHash<QString, QString> abbreviations{
        {"ks", "ks"}, {"kus", "ks"},  {"kusy", "ks"}, {"kusů", "ks"}, {"g", "g"},    {"gram", "g"},
        {"kg", "kg"}, {"kilo", "kg"}, {"t", "t"},     {"tuna", "t"},  {"tuny", "t"}, {"tun", "t"},
    };
    return abbreviations.value(unit.trimmed().toLower().remove('.'), unit);
}

} // namespace

/// A price or an amount, without VAT and with it.
struct IsdocWriter::Taxed {
    Decimal net;
    Decimal gross;
};

void IsdocWriter::writeLines()
{
    m_xml.group("InvoiceLines", [&] {
        int position = 0;
        for (const Line& line : m_document.lines) {
            // Components are passed over before the position is raised, so the written IDs have no
            // gaps: an item, its component and another item give 1 and 2.
            if (line.isComponent)
                continue;
            m_xml.group("InvoiceLine", [&] {
                m_xml.element("ID", ++position);
                writeLineReferences(line);
                m_xml.element("InvoicedQuantity", line.quantity, {{"unitCode", line.unit}});
                writeLineAmounts(line);
                writeLineTaxCategory(line);
                m_xml.element("Note", line.note);
                writeItem(line);
            });
        }
    });
}

void IsdocWriter::writeLineReferences(const Line& line)
{
    const auto refer = [&](const QString& name, const Reference& reference, const ReferenceList& list,
                           const XmlBuilder::Content& writeFields) {
        if (reference.number.isEmpty())
            return;
        // The id stands for the whole reference, so writeFields is not called here; the header
        // must list the same entry under that id.
        if (m_profile.listsReferences)
            return m_xml.element(name, QString(), {{"ref", list.idOf(reference)}});
        m_xml.group(name, [&] {
            writeFields();
            m_xml.element("LineID", "0");
        });
    };
    // Matters only where references are written in full. Header texts bring the document's
    // customer order to each line; otherwise the line's own order number or its customer's order
    // is used, as the profile says.
    const QString& customersOrder = m_profile.takesHeaderTexts          ? m_document.customersOrder
                                    : m_profile.lineOrderIsTheCustomers ? line.order.number
                                                                        : line.customersOrder;
    refer("OrderReference", line.order, m_orders, [&] { writeOrderFields(line.order, customersOrder); });
    refer("DeliveryNoteReference", line.issueNote, m_issueNotes, [&] { writeDeliveryNoteFields(line.issueNote); });
}

IsdocWriter::Taxed IsdocWriter::taxed(const Line& line, const Decimal& entered, int scale) const
{
    // Under reverse charge the percentage stays at 100, so net and gross are equal and the line
    // bears no tax. Profiles without VAT regimes ignore the code and apply the line's rate.
    const bool customerPaysTax = m_profile.hasVatRegimes && !line.reverseChargeCode.isEmpty();
    const Decimal grossPercent = customerPaysTax ? Decimal(100) : line.vat.rate() + 100;
    // At 21 % an entered 121 gives net 100 where prices include VAT, and an entered 100 gives
    // gross 121 where they do not. Both values are rounded only at the end.
    if (m_document.pricesIncludeVat)
        return {(entered * 100 / grossPercent).rounded(scale), entered.rounded(scale)};
    return {entered.rounded(scale), (entered * grossPercent / 100).rounded(scale)};
}

void IsdocWriter::writeLineAmounts(const Line& line)
{
    const Exchange& exchange = m_document.exchange;
    const bool foreignLines = m_document.linesAreForeign;
    // The entered amount is converted first and split afterwards, so each currency is rounded on
    // its own; converting the rounded foreign pair instead could shift the home amounts by a cent.
    const Taxed home = taxed(line, foreignLines ? exchange.toHome(line.amount) : line.amount, 2);
    const Taxed foreign = taxed(line, foreignLines ? line.amount : exchange.toForeign(line.amount), 2);
    writeForeignAndHome("LineExtensionAmount", foreign.net, home.net);
    writeForeignAndHome("LineExtensionAmountTaxInclusive", foreign.gross, home.gross);
    // Taken as a difference of the rounded amounts, so that the three always add up: gross 10.01
    // at 21 % gives net 8.27 and tax 1.74.
    m_xml.element("LineExtensionTaxAmount", home.gross - home.net);

    // Unit prices keep four decimals and stay in the currency of the line, without conversion.
    const Taxed price = taxed(line, line.price, 4);
    m_xml.element("UnitPrice", price.net);
    m_xml.element("UnitPriceTaxInclusive", price.gross);
}

void IsdocWriter::writeLineTaxCategory(const Line& line)
{
    m_xml.group("ClassifiedTaxCategory", [&] {
        // The rate is stated under reverse charge too, although the amounts of the line then
        // contain no tax.
        m_xml.element("Percent", line.vat.rate());
        m_xml.element("VATCalculationMethod", m_document.pricesIncludeVat ? "1" : "0");
        // This return and the one below leave only the lambda, so the group is still closed.
        if (!m_profile.hasVatRegimes)
            return;
        m_xml.flag("VATApplicable", !line.vat.isBlank());
        if (line.reverseChargeCode.isEmpty())
            return;
        m_xml.group("LocalReverseCharge", [&] {
            m_xml.element("LocalReverseChargeCode", line.reverseChargeCode);
            // The quantity is the line's own; only its unit is normalised, while InvoicedQuantity
            // keeps the unit as typed.
            m_xml.element("LocalReverseChargeQuantity", line.quantity, {{"unitCode", PrevedMJ(line.unit)}});
        });
    });
}

void IsdocWriter::writeItem(const Line& line)
{
    m_xml.group("Item", [&] {
        m_xml.element("Description", line.name);
        m_xml.group("CatalogueItemIdentification", [&] { m_xml.element("ID", line.article.catalogueEan); });
        m_xml.group("SellersItemIdentification", [&] { m_xml.element("ID", line.code); });
        // Checked before StoreBatches is opened, so that the group never stands empty.
        if (line.batch.isEmpty() && line.serialNumber.isEmpty())
            return;
        m_xml.group("StoreBatches", [&] {
            writeBatch(line, line.batch, line.quantity, "B");
            // A serial number marks a single piece, hence quantity 1 whatever the line's quantity;
            // a batch covers the whole line. The reader takes "S" as a serial number and any other
            // mark as a batch.
            writeBatch(line, line.serialNumber, 1, "S");
        });
    });
}

void IsdocWriter::writeBatch(const Line& line, const QString& name, const Decimal& quantity, const QString& kind)
{
    // Lets writeItem() call this for both kinds when the line has only one of them.
    if (name.isEmpty())
        return;
    m_xml.group("StoreBatch", [&] {
        m_xml.element("Name", name);
        if (!line.expiry.isEmpty())
            m_xml.element("ExpirationDate", line.expiry);
        m_xml.element("Quantity", quantity, {{"unitCode", line.unit}});
        m_xml.element("BatchOrSerialNumber", kind);
    });
}

} // namespace kolt
