/*
 * Reads an EDI invoice in XML into a ReceivedDocument, with warnings where its summary disagrees
 * with its lines. readEdiFile parses the content and hands the tree to a one-use EdiReader, which
 * goes through the header, the lines and the summary in the order of the file and fills m_read.
 * That order matters: the header gives the name under which later values are reported, and the
 * summary is compared with the lines counted before it. What depends on the currency is settled
 * after the whole file is read. DocumentFields supplies the widths and captions for most texts.
 */
#include "books/exchange/isdoc_reader.h"
#include "platform/xml_values.h"

namespace kolt {
namespace {

using Line = TradeDocument::Line;
using SubTotal = ReceivedDocument::SubTotal;

/// Reads the children of an element in their order, each by its name; those without text are passed over, as the
/// fields keep what they had.
void walk(const XmlElement& parent, const std::function<void(const XmlElement&)>& take)
{
    // Every child is handed over, empty ones too; passing over those without text is left to the
    // callers, which ask hasText where they need it.
    for (const XmlElement& child : parent.children)
        take(child);
}

// A group such as referencies or buyer has no text of its own, so its children count as content
// too; otherwise readHeader would skip the whole group.
bool hasText(const XmlElement& element)
{
    return !element.text.isEmpty() || !element.children.empty();
}

/// Reads the values of the file by the reading functions, each named by its element: a number as it is written
/// and not as far as it goes, a day that can be, a text that fits its field.
class EdiReader {
public:
    // Keeps a reference, so the fields must live as long as the reader.
    explicit EdiReader(const DocumentFields& fields) : m_fields(fields) {}

    // Moves m_read out at the end, so a reader serves one file only.
    ReceivedDocument read(const XmlElement& root)
    {
        m_read.version = "EDI";
        m_read.validated = true;
        // All documents of the body go into the same m_read: lines are added to those already
        // there, while a header value replaces the earlier one.
        for (const XmlElement* document : root.all("body/xml_document")) {
            walk(*document, [&](const XmlElement& part) {
                if (part.name == "form_header")
                    readHeader(part);
                else if (part.name == "line_items")
                    readLines(part);
                else if (part.name == "summary")
                    readSummary(part);
            });
        }
        TradeDocument& document = m_read.document;
        // A file without a currency is taken as one in crowns. Only the start is compared, so text
        // after CZK does not make the document foreign.
        document.isForeign = !document.currency.isEmpty() && !document.currency.startsWith("CZK", Qt::CaseInsensitive);
        document.linesAreForeign = document.isForeign;
        // readSummary has put the sums into home without regard to the currency; the swap moves
        // them to foreign and leaves the untouched ones at home. It is done once, here, because
        // the currency must be known first.
        if (document.isForeign)
            std::swap(m_read.home, m_read.foreign);
        document.exchange.rate = 0; // the layout carries no rate
        // Lines and their extras share an index, as readLines adds to both together. A foreign
        // document has no rate to convert by, so its home amounts stay unset.
        for (qsizetype i = 0; i < std::ssize(document.lines) && !document.isForeign; ++i)
            m_read.lineExtras[i].homeAmount = document.lines[i].amount;
        // Only a type that the file gives can be the wrong one.
        if (!m_read.documentType.isEmpty() && m_read.documentType != "380")
            m_read.warnings.push_back({Message::Kind::Information, wrongTypeNotice, conversionTitle});
        // A difference only warns and the document is still returned with all its lines. A file
        // without the total in its summary sets no flag and gives no warning.
        if (m_wrongCount)
            m_read.warnings.push_back({Message::Kind::Warning, "Počet řádků neodpovídá sumáři.", conversionTitle});
        if (m_wrongQuantity)
            m_read.warnings.push_back({Message::Kind::Warning, "Celkové množství neodpovídá sumáři.", conversionTitle});
        return std::move(m_read);
    }

private:
    // Names the value for messages by the current record and its element, so it depends on how far
    // the header has been read.
    ReadPlace place(const XmlElement& element) const { return {m_record, element.name}; }
    Decimal number(const XmlElement& element) const { return readNumber(element.text, place(element), 0); }
    Date date(const XmlElement& element) const { return readDate(element.text, place(element)); }
    QString text(const XmlElement& element, int width) const { return readText(element.text, width, place(element)); }
    // The caption of the register's field is preferred, since that is the name the user knows; a
    // field without one is named by its element.
    QString text(const XmlElement& element, const ReadField& field) const
    {
        return readText(element.text, field.width,
                        field.caption.isEmpty() ? place(element) : ReadPlace{m_record, field.caption});
    }

    void readHeader(const XmlElement& header)
    {
        TradeDocument& document = m_read.document;
        walk(header, [&](const XmlElement& element) {
            // An empty element must not reach the branches below: an empty userdocid, for example,
            // would replace the number and the variable symbol.
            if (!hasText(element))
                return;
            const QString& name = element.name;
            // Whatever follows a leading 380 is cut off, so that the comparison in read() needs
            // one form only. Another type is kept as written and leads to the notice.
            if (name == "document_type")
                m_read.documentType = element.text.startsWith("380") ? "380" : element.text;
            else if (name == "userdocid") {
                // The number serves as the variable symbol until a party's element gives one, so
                // it is read by ownNumber, the field of the register it may end up in. A variable
                // symbol read before userdocid would be overwritten here.
                document.number = document.payment.variableSymbol = text(element, m_fields.ownNumber);
                // From here on messages name the invoice, for instance "faktura 123"; values read
                // earlier are reported under the bare word.
                m_record = "faktura " + document.number;
            } else if (name == "date_of_issue")
                document.issued = date(element);
            else if (name == "date_of_tax")
                document.supplied = date(element);
            else if (name == "due_date")
                document.payment.due = date(element);
            else if (name == "currancy_code")
                document.currency = text(element, m_fields.currency);
            else if (name == "payment_means")
                document.payment.form = paymentFormOf(element.text);
            else if (name == "referencies")
                readReferences(element);
            else if (name == "buyer")
                readParty(element, m_fields.customer, document.customer, document.recipient.name);
            else if (name == "supplier")
                readParty(element, m_fields.supplier, document.supplier, m_read.suppliersPlace);
        });
    }

    // Gives the form of payment in words, or an empty text for a code that is not listed, which
    // then clears the document's form.
    static QString paymentFormOf(const QString& code)
    {
        static const std::vector<std::pair<QString, QString>> forms{
            {"42", "Převodní příkaz"}, {"10", "V hotovosti"}, {"21", "Směnka"}, {"23", "Šek"}};
        // Compared by prefix, so a code followed by spaces or a description is still recognised.
        for (const auto& [prefix, form] : forms)
            if (code.startsWith(prefix))
                return form;
        return {};
    }

    void readReferences(const XmlElement& references)
    {
        // supplier_order_number is passed over, as it is not among the names below; the order's
        // number comes from contract_number alone.
        TradeDocument& document = m_read.document;
        walk(references, [&](const XmlElement& element) {
            if (element.name == "contract_number")
                document.order.number = text(element, m_fields.order);
            else if (element.name == "order_number")
                document.customersOrder = text(element, m_fields.customersOrder);
            else if (element.name == "despatch_advice_number")
                document.deliveryNote.number = text(element, m_fields.deliveryNote);
        });
    }

    /// `place`: where the party's place of delivery goes.
    void readParty(const XmlElement& element, const PartyFields& fields, TradeDocument::Party& party, QString& place)
    {
        // The payment values and the warehouse belong to the document, not to the party, so they
        // are taken from whichever party's element holds them; a later one replaces an earlier
        // one. The variable symbol alone is checked for text, because an empty one must not wipe
        // out the document's number that readHeader put there.
        TradeDocument& document = m_read.document;
        walk(element, [&](const XmlElement& field) {
            const QString& name = field.name;
            if (name == "company_id")
                party.ico = text(field, fields.ico);
            else if (name == "tax_id")
                party.dic = text(field, fields.dic);
            else if (name == "business_name_1")
                party.name = text(field, fields.name);
            else if (name == "street_1")
                party.address.line = party.address.street = text(field, fieldFor(Cisico::ulice));
            else if (name == "place")
                party.address.town = text(field, fieldFor(Cisico::misto));
            else if (name == "postcode")
                party.address.postalCode = text(field, fieldFor(Cisico::psc));
            else if (name == "place_of_delivery_name")
                place = text(field, m_fields.recipient);
            else if (name == "variable_symbol" && !field.text.isEmpty())
                document.payment.variableSymbol = text(field, m_fields.variableSymbol);
            else if (name == "constant_symbol")
                document.payment.constantSymbol = text(field, m_fields.constantSymbol);
            else if (name == "account_number")
                document.payment.account = text(field, m_fields.account);
            else if (name == "bank_code")
                document.payment.bankCode = text(field, m_fields.bankCode);
            else if (name == "storehouse_name")
                document.warehouse = text(field, m_fields.warehouse);
        });
    }

    void readLines(const XmlElement& items)
    {
        // Both counters start again with each line_items, so a summary is compared with the group
        // read last before it and not with all the lines collected.
        m_lines = 0;
        m_quantity = Decimal();
        walk(items, [&](const XmlElement& element) {
            // Any child raises the count, but only an item is read; another one leaves an empty
            // line in its place. The number goes into the messages, so the second item is reported
            // as "řádek 2" after the invoice's name.
            ++m_lines;
            Line line;
            if (element.name == "item")
                line = lineOf(element, QString("%1, řádek %2").arg(m_record).arg(m_lines));
            m_quantity += line.quantity;
            // Lines and extras must be added in pairs, as read() later uses one index for both.
            m_read.document.lines.push_back(line);
            m_read.lineExtras.push_back({});
        });
    }

    /// A price is taken as it comes: of the list price and the net price the later decides the price after the
    /// discount, and a list price comes with the discount read so far.
    Line lineOf(const XmlElement& item, const QString& record) const
    {
        // Values are looked up by name within this item and reported under the record of its line.
        const XmlValues values(item, record, "line_items/item/");
        Line line;
        walk(item, [&](const XmlElement& field) {
            // Skips empty elements, so the line keeps its defaults, and an empty net_price does
            // not undo the price worked out from gross_price.
            if (!hasText(field))
                return;
            const QString& name = field.name;
            if (name == "article_number")
                line.code = values.text(name, m_fields.rows.code);
            else if (name == "article_name")
                line.name = values.text(name, m_fields.rows.name);
            else if (name == "specification")
                line.note = values.text(name, m_fields.rows.note);
            else if (name == "unit")
                line.unit = values.text(name, m_fields.rows.unit);
            else if (name == "vat_rate")
                line.vat = field.text.compare("os", Qt::CaseInsensitive) == 0 ? VatCode::exempt()
                                                                              : VatCode(values.number(name, 0));
            else if (name == "quantity")
                line.quantity = values.number(name, 0);
            else if (name == "gross_price") {
                // With a list price of 200 and a discount of 10 already read, the price is 180.
                // When allowance_rate comes after gross_price, as EdiWriter writes it, the
                // discount is still at its default here, and the net_price that follows sets the
                // price.
                line.listPrice = values.number(name, 0);
                line.price = (line.listPrice * (100 - line.discountPercent) / 100).rounded(2);
            } else if (name == "allowance_rate")
                line.discountPercent = values.number(name, 0);
            else if (name == "total_price")
                line.amount = values.number(name, 0);
            else if (name == "net_price")
                line.price = values.number(name, 0);
            else if (name == "despatch_advice_number")
                line.issueNote.number = values.text(name, m_fields.rows.issueNote);
        });
        return line;
    }

    void readSummary(const XmlElement& summary)
    {
        // A reference into m_read, so the sums are stored at once, and a value missing from the
        // summary leaves its sum as it was.
        ReceivedDocument::Sums& sums = m_read.home; // swapped for a foreign document at the end
        walk(summary, [&](const XmlElement& element) {
            const QString& name = element.name;
            if (name == "number_of_items" && hasText(element)) {
                // Compared with the children counted by readLines, so line_items must come before
                // the summary; the other way round the count would be compared with the starting
                // zero.
                m_wrongCount = number(element) != m_lines;
                m_read.document.subject = "Počet položek: " + element.text;
            } else if (name == "total_quantity" && hasText(element))
                m_wrongQuantity = number(element) != m_quantity;
            else if (name == "monetary_amounts")
                walk(element, [&](const XmlElement& amount) {
                    // Only these three amounts are taken; taxable_amount is passed over, since the
                    // bases come from tax_details.
                    if (amount.name == "price_invoiced")
                        sums.totalWithTax = number(amount);
                    else if (amount.name == "paid_advance_payment")
                        m_read.advancesTotal = number(amount);
                    else if (amount.name == "remains_unsettled")
                        sums.payable = number(amount);
                });
            else if (name == "tax_details")
                readTaxes(element, sums);
            else if (name == "allowances_and_charges")
                walk(element, [&](const XmlElement& rate) {
                    // One signed surcharge holds both: a charge rate of 5 is kept as 5 and an
                    // allowance rate of 5 as -5, the reverse of what EdiWriter does in its
                    // summary.
                    if (rate.name == "total_charge_rate")
                        m_read.document.surchargePercent = number(rate);
                    else if (rate.name == "total_allowance_rate")
                        m_read.document.surchargePercent = -number(rate);
                });
        });
    }

    /// A base and a tax go to the slot that the rates read before them give: slot 1 is the basic rate only when its
    /// rate is the greater.
    void readTaxes(const XmlElement& details, ReceivedDocument::Sums& sums) const
    {
        Decimal first;
        Decimal second;
        PerSlot<SubTotal> slots;
        // Each entry is given its slot beforehand, because it is later copied into the breakdown,
        // where its place in the array no longer tells which slot it was.
        for (const Slot slot : allSlots)
            slots[slot].slot = slot;
        walk(details, [&](const XmlElement& element) {
            const QString& name = element.name;
            // Worked out anew for each element from the rates known by then. With 21 and 12 read,
            // element 1 goes to the basic slot and 2 to the reduced one; with 12 and 21 it is the
            // other way round. Equal rates, or none read yet, also make 1 the reduced and 2 the
            // basic.
            const Slot one = first > second ? Slot::Basic : Slot::Reduced;
            const Slot two = first > second ? Slot::Reduced : Slot::Basic;
            if (name == "val_rate_1")
                first = number(element);
            else if (name == "val_rate_2")
                second = number(element);
            else if (name == "basis_of_vat_0")
                slots[Slot::Zero].base = number(element);
            else if (name == "basis_of_vat_1")
                slots[one].base = number(element);
            else if (name == "vat_1")
                slots[one].tax = number(element);
            else if (name == "basis_of_vat_2")
                slots[two].base = number(element);
            else if (name == "vat_2")
                slots[two].tax = number(element);
            else if (name == "basis_of_vat_1.2")
                slots[Slot::SecondReduced].base = number(element);
            else if (name == "vat_1.2")
                slots[Slot::SecondReduced].tax = number(element);
        });
        // A slot with neither base nor tax is left out, so the breakdown holds only what the file
        // really states; a base without tax, as at the zero rate, is kept.
        for (const Slot slot : allSlots)
            if (!slots[slot].base.isZero() || !slots[slot].tax.isZero())
                sums.breakdown.push_back(slots[slot]);
    }

    const DocumentFields& m_fields;
    ReceivedDocument m_read;
    // Stands in messages until the header gives the number.
    QString m_record = "faktura";
    int m_lines = 0;
    Decimal m_quantity;
    bool m_wrongCount = false;
    bool m_wrongQuantity = false;
};

} // namespace

// The reader is a temporary that ends with this call, so the reference to fields is needed no
// longer than that, and the result holds the values read, with any warnings beside them.
ReceivedDocument readEdiFile(const QByteArray& content, const DocumentFields& fields)
{
    return EdiReader(fields).read(readInvoiceXml(content));
}

} // namespace kolt
