/*
 * Writes an invoice or an advance invoice as the XML from which an INVOIC message is converted.
 * proposedEnvelope draws up the identifiers and switches from the company's settings and the
 * document, and writeEdi combines such an envelope with a document. A one-use EdiWriter puts out
 * delivery, manifest, header, items and summary in this order; the items must precede the summary,
 * because their count and total quantity are gathered while they are written. Values go out either
 * directly, so that their element is there even when empty, or through the optional functions,
 * which obey llBezTagu.
 */
#include "books/exchange/edi.h"

#include "books/exchange/payment_means.h"
#include "books/exchange/xml_builder.h"
#include "company/company.h"
#include "company/keys/exchange.h"

namespace kolt {
namespace {

// Serves a single write(): m_xml, m_items and m_quantity keep what was added, so a second call
// would go on counting from the first. The document and the envelope are held by reference and
// must outlive the writer, which writeEdi ensures by using it as a temporary.
class EdiWriter {
public:
    EdiWriter(const TradeDocument& document, const EdiEnvelope& envelope)
        : m_document(document), m_envelope(envelope), m_isAdvance(document.kind == TradeDocument::Kind::AdvanceInvoice)
    {}

    QByteArray write()
    {
        m_xml.group("biztalk_1", [&] {
            m_xml.group("header", [&] {
                writeDelivery();
                writeManifest();
            });
            m_xml.group("body", [&] {
                m_xml.group("xml_document", {{"type_identifier", "INVOIC"}, {"version_number", "2003"}}, [&] {
                    writeFormHeader();
                    writeItems();
                    writeSummary();
                });
            });
        });
        return m_xml.toFile(XmlBuilder::Declaration::Standalone);
    }

private:
    void writeDelivery()
    {
        m_xml.group("delivery", [&] {
            m_xml.group("message", [&] { writeEmpty({"messageID", "sent", "subject"}); });
            writeStation("to", m_envelope.lcEdiidto);
            writeStation("from", m_envelope.lcEdiidfrom);
        });
    }

    void writeStation(const QString& name, const QString& ediId)
    {
        m_xml.group(name, [&] {
            m_xml.element("address");
            m_xml.group("state", [&] {
                writeEmpty({"referenceID", "handle", "process"});
                m_xml.element("ediid", ediId);
            });
        });
    }

    void writeManifest()
    {
        m_xml.group("manifest", [&] {
            m_xml.group("document", [&] {
                // The number comes from the document and not from the envelope's lcUserDocid, so a
                // change of the latter does not reach the file.
                m_xml.element("userdocid", m_document.number);
                m_xml.element("name", m_envelope.lcDocumName);
                m_xml.element("description", m_envelope.lcDocumDesc);
            });
            m_xml.group("attachment", [&] { writeEmpty({"index", "filename", "type", "description"}); });
        });
    }

    void writeFormHeader()
    {
        m_xml.group("form_header", [&] {
            optional("userdocid", m_document.number);
            // An advance invoice goes out under the same type; in this header it differs only by
            // the missing date_of_tax.
            m_xml.element("document_type", "380");  // commercial invoice
            m_xml.element("message_function", "9"); // original
            optional("date_of_issue", m_document.issued);
            if (!m_isAdvance) // it asks for a payment before any supply
                optional("date_of_tax", m_document.supplied);
            optional("due_date", m_document.payment.due);
            m_xml.element("payment_means", ediPaymentMeans(m_document.payment.form));
            optionalOfWidth("currancy_code", m_document.currency, 3);
            // The bare value is tested before the caption is joined to it; the joined text is
            // never blank, so llBezTagu could not leave the element out.
            if (isWanted(m_document.commercialRegister))
                m_xml.element("free_text_1", "Obch.rejstřík:" + m_document.commercialRegister);
            writeReferences();
            writeBuyer();
            writeSupplier();
        });
    }

    void writeReferences()
    {
        m_xml.group("referencies", [&] {
            // One order number goes out under two names, here and as supplier_order_number;
            // EdiReader takes it back from contract_number.
            optional("contract_number", m_document.order.number);
            optional("order_number", m_document.customersOrder);
            optional("supplier_order_number", m_document.order.number);
            optional("despatch_advice_number", m_document.deliveryNote.number);
            // Only the first character of the price group fits.
            optionalOfWidth("dealer_category", m_document.priceGroup, 1);
        });
    }

    void writeBuyer()
    {
        // The file tells apart the buyer, the purchaser and the place of invoicing, but the
        // document has one customer, whose EAN and name are repeated for all three. Only the place
        // of delivery has values of its own.
        const TradeDocument::Party& buyer = m_document.customer;
        m_xml.group("buyer", [&] {
            optional("party_ean", m_envelope.lcEanOdb);
            // The buyer's number is brought to exactly eight characters, while the supplier's
            // below is written as long as it is.
            optionalOfWidth("company_id", buyer.ico, 8);
            optional("tax_id", buyer.dic);
            writeNameAndAddress(buyer);
            optional("purchaser_ean", m_envelope.lcEanOdb);
            optional("purchaser_name", buyer.name);
            optional("invoice_place_ean", m_envelope.lcEanOdb);
            optional("invoice_place_name", buyer.name);
            optional("place_of_delivery_ean", m_envelope.lcEanDel);
            optional("place_of_delivery_name", m_document.recipient.name);
        });
    }

    void writeSupplier()
    {
        const TradeDocument::Payment& payment = m_document.payment;
        m_xml.group("supplier", [&] {
            optional("party_ean", m_envelope.lcEanDod);
            optional("company_id", m_document.supplier.ico);
            optional("tax_id", m_document.supplier.dic);
            optional("account_number", payment.account);
            optional("bank_code", payment.bankCode);
            optional("constant_symbol", payment.constantSymbol);
            optional("variable_symbol", payment.variableSymbol);
            writeNameAndAddress(m_document.supplier);
            optional("storehouse_name", m_document.warehouse);
        });
    }

    void writeNameAndAddress(const TradeDocument::Party& party)
    {
        optional("business_name_1", party.name);
        optional("business_name_2", party.name2);
        optional("street_1", party.address.line);
        optional("place", party.address.town);
        optional("postcode", party.address.postalCode);
    }

    void writeItems()
    {
        m_xml.group("line_items", [&] {
            for (const TradeDocument::Line& line : m_document.lines) {
                // A component is left out of the items and of both summary totals. An article, its
                // component and another article give the positions 1 and 2 and number_of_items 2.
                if (line.isComponent)
                    continue;
                m_quantity += line.quantity;
                m_xml.group("item", [&] { writeItem(line, ++m_items); });
            }
        });
    }

    void writeItem(const TradeDocument::Line& line, int position)
    {
        const TradeDocument::Article& article = line.article;
        // Applies to the three unit prices only; 12.3456 is written as 12.35 with llUsekDes and as
        // 12.3456 without it.
        const int priceScale = m_envelope.llUsekDes ? 2 : 4;
        m_xml.element("item_number", position);
        // Without an EAN the article's own code stands in for it, so the element is empty only
        // when both are.
        optional("article_ean", article.ean.isEmpty() ? line.code : article.ean);
        // A PLU of zero means none and is turned into an empty text, so that llBezTagu can drop
        // the element instead of a 0 being written.
        if (!m_isAdvance)
            optional("article_plu", article.plu == 0 ? QString() : QString::number(article.plu));
        optional("article_name", line.name);
        optional("specification", article.description);
        optional("article_number", line.code);
        m_xml.element("quantity", line.quantity);
        m_xml.element("gross_price", line.listPrice.rounded(priceScale));
        m_xml.element("allowance_rate", line.discountPercent);
        // The difference is rounded once, from the full prices, so it need not equal the
        // difference of the two written ones: 10.1249 and 9.1151 at two decimals give 10.12 and
        // 9.12, but an allowance of 1.01.
        m_xml.element("allowance", (line.listPrice - line.price).rounded(priceScale));
        m_xml.element("net_price", line.price.rounded(priceScale));
        // The line's stored amount, not the quantity times the rounded net price, so the rounding
        // above does not change it.
        m_xml.element("total_price", line.amount);
        m_xml.element("vat_rate", line.vat.toString().toUpper());
        optional("unit", line.unit);
        if (m_isAdvance) // nothing of the stock issue
            return;
        m_xml.element("p_typ_pol", article.isPackaging ? "O" : "Z");
        // Written through writeDate directly, so a line without a stock issue gets the blank
        // pattern even when llBezTagu is set.
        writeDate("due_date", line.issuedFromStock);
        m_xml.element("place_of_delivery_ean", m_envelope.lcEanDel);
        m_xml.element("despatch_advice_number", line.issueNote.number);
    }

    void writeSummary()
    {
        // Every amount of the summary comes from these totals, so a document in another currency
        // must not mix them with its totals in home money.
        const TradeDocument::Totals& totals = m_document.inOwnCurrency();
        const Decimal& surcharge = m_document.surchargePercent;
        m_xml.group("summary", [&] {
            m_xml.element("total_quantity", m_quantity);
            m_xml.element("number_of_items", m_items);
            m_xml.group("monetary_amounts", [&] {
                m_xml.element("price_invoiced", totals.totalWithAdvances);
                m_xml.element("taxable_amount", sum(totals.wholeBase));
                // An advance in crowns has none; in another currency the converter expects the zero.
                if (!m_isAdvance || m_document.isForeign)
                    m_xml.element("paid_advance_payment", totals.advancesTotal);
                m_xml.element("remains_unsettled", totals.payable);
            });
            // The tax table is built from the remaining breakdown, whereas taxable_amount above
            // sums the whole base; the bases in the table need not add up to it.
            writeTaxes(totals.remaining);
            m_xml.group("allowances_and_charges", [&] {
                // The sign chooses the element and the rate is written without it: -5 becomes
                // total_allowance_rate 5, and 5 becomes total_charge_rate 5. A zero writes neither
                // and leaves the group empty.
                if (!surcharge.isZero())
                    m_xml.element(surcharge.isNegative() ? "total_allowance_rate" : "total_charge_rate",
                                  surcharge.abs());
            });
        });
    }

    void writeTaxes(const Breakdown& taxes)
    {
        // The suffixes are fixed to slots whatever the rates are: 1 is the reduced, 2 the basic
        // and 1.2 the second reduced. The rates come from the document, the amounts from the
        // breakdown passed in.
        const auto writeRate = [&](const QString& suffix, Slot slot) {
            m_xml.element("basis_of_vat_" + suffix, taxes.base[slot]);
            m_xml.element("vat_rate_" + suffix, m_document.rates[slot].rounded());
            m_xml.element("vat_" + suffix, taxes.tax[slot]);
        };
        m_xml.group("tax_details", [&] {
            // Exempt and zero-rated bases share one element, so a reader of the file cannot
            // separate them again.
            m_xml.element("basis_of_vat_0", taxes.base[Slot::Exempt] + taxes.base[Slot::Zero]);
            writeRate("1", Slot::Reduced);
            writeRate("2", Slot::Basic);
            writeRate("1.2", Slot::SecondReduced);
            m_xml.element("total_vat", sum(taxes.tax));
        });
    }

    // For elements that stay in the file without a value; llBezTagu has no say here.
    void writeEmpty(const QStringList& names)
    {
        for (const QString& name : names)
            m_xml.element(name);
    }

    /// The converter gets the empty date as the bare pattern.
    void writeDate(const QString& name, Date date)
    {
        m_xml.verbatim(name, date.isEmpty() ? "    -  -  " : date.toIso());
    }

    // Without llBezTagu everything is wanted, empty or not; with it a value of nothing but spaces
    // counts as empty.
    bool isWanted(const QString& value) const { return !m_envelope.llBezTagu || !value.trimmed().isEmpty(); }

    void optional(const QString& name, const QString& text)
    {
        if (isWanted(text))
            m_xml.element(name, text);
    }

    // When empty elements are kept, an empty date passes the test and goes out as the pattern of
    // writeDate.
    void optional(const QString& name, Date date)
    {
        if (isWanted(date.toIso()))
            writeDate(name, date);
    }

    // Pads with spaces on the right or cuts to the width: at 8, a number of seven digits gains one
    // space and one of nine loses its last digit. The test takes the text before padding, so an
    // empty value is dropped under llBezTagu and is otherwise written as spaces.
    void optionalOfWidth(const QString& name, const QString& text, int width)
    {
        if (isWanted(text))
            m_xml.verbatim(name, text.leftJustified(width, ' ', true));
    }

    const TradeDocument& m_document;
    const EdiEnvelope& m_envelope;
    const bool m_isAdvance;
    XmlBuilder m_xml;
    // Raised just before an item is written, so it is both that item's position and, in the end,
    // the number of items.
    int m_items = 0;
    Decimal m_quantity;
};

} // namespace

// Only a proposal: writeEdi uses whatever the envelope holds when it is called and does not look
// into the settings again.
EdiEnvelope proposedEnvelope(const Company& company, const TradeDocument& document)
{
    // Trimmed first, so that a setting of mere spaces also falls back to the default description
    // below.
    const QString description = company[cVrkXmlDocumDesc].trimmed();
    // An advance invoice is proposed the company's identifiers of the recipient, an invoice the partner's.
    const bool advance = document.kind == TradeDocument::Kind::AdvanceInvoice;
    return {.lcEdiidto = advance ? company[cVrkXmlEdiIdto].trimmed() : document.customer.ediId,
            .lcEdiidfrom = company[cVrkXmlEdiIdfrom].trimmed(),
            .lcEanOdb = advance ? company[cVrkXmlEanOdb].trimmed() : document.customer.ean,
            .lcEanDod = company[cVrkXmlEanDod].trimmed(),
            .lcEanDel = advance ? company[cVrkXmlEanDel].trimmed() : document.recipient.ean,
            .lcUserDocid = document.number,
            .lcDocumName = "xml_document",
            .lcDocumDesc = description.isEmpty() ? "Testovaci dokument pro XML2EDI" : description,
            .llBezTagu = company[lVrkXmlBezTagu],
            .llUsekDes = company[lVrkXmlUsekDes]};
}

QByteArray writeEdi(const TradeDocument& document, const EdiEnvelope& envelope)
{
    return EdiWriter(document, envelope).write();
}

} // namespace kolt
