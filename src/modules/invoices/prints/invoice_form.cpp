/*
 * Turns one invoice into a printable form. InvoiceForm does the look-ups shared by several blocks
 * in its constructor and keeps the results in const members; form() then puts the page together
 * from blocks that the private methods build, and a part that is not wanted comes back as an empty
 * Block. Amounts come from totals() in the invoice's own currency, while a foreign invoice also
 * draws on m_document.home for its crown columns. missingPaymentAccount() stands apart, to be
 * asked without building the form, and shares with the QR code the test of what is paid by
 * transfer.
 */
#include "invoices/prints/invoice_form.h"

#include "base/bank_account.h"
#include "base/text.h"
#include "books/currency.h"
#include "books/document/document_texts.h"
#include "books/exchange/parties.h"
#include "books/exchange/payment_means.h"
#include "books/exchange/stored_document.h"
#include "books/fields.h"
#include "books/invoice/deductions.h"
#include "books/invoice/profile.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_rates.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "company/keys/identity.h"
#include "invoices/prints/rows.h"
#include "invoices/prints/words.h"
#include "platform/barcode.h"
#include "platform/spayd.h"
#include "schema/invoices.h"
#include "schema/partners.h"

namespace kolt {

namespace {

using namespace paper;
using Totals = TradeDocument::Totals;

QString money(const Decimal& amount)
{
    return amount.toCzech(2);
}

QString withCurrency(const Decimal& amount, const QString& currency)
{
    return money(amount) + " " + currency;
}

/// An invoice paid in cash or by card asks for no transfer.
bool isPaidByTransfer(const QString& paymentForm)
{
    // The form of payment is compared by its ISDOC code, 10 for cash and 48 for a card, and not by
    // its wording. Any other result counts as a transfer, so a form that maps to neither code
    // still gets the account check and the QR code.
    const QString means = isdocPaymentMeans(paymentForm);
    return means != "10" && means != "48";
}

} // namespace

QString missingPaymentAccount(Company& company, const Record& invoice)
{
    // With nothing left to pay, as when the advances paid it all or a credit note refunds, no account is asked for.
    if (Decimal(invoice[field::kcs]) <= Decimal())
        return {};
    const TradeDocument::Payment payment = paymentOf(company, invoice);
    // Either an account number or an IBAN is enough to pay into. Both are trimmed, so a field
    // holding only spaces counts as empty.
    if (!isPaidByTransfer(payment.form) || !payment.account.trimmed().isEmpty() || !payment.iban.trimmed().isEmpty())
        return {};
    return QString("Faktura %1 se platí převodem, ale nemá bankovní účet, na který platit: na tisku nebude číslo "
                   "účtu ani QR kód.\nČíslo účtu doplňte v Bankovních účtech nebo v Údajích o firmě.")
        .arg(invoice[field::doklad]);
}

namespace {

/// The invoice, with every look-up done, as its print needs it.
class InvoiceForm {
public:
    // The dobropis mark decides whether the record is read as a credit note or as an invoice. Two
    // notions of foreign meet here and must not be mixed: m_document.isForeign concerns the
    // currency of the amounts, m_abroad the customer's seat. A customer abroad who is invoiced in
    // the home currency gets the texts for foreign invoices but no second pair of currency
    // columns.
    InvoiceForm(Company& company, const Record& invoice, const InvoicePrint& print, const InvoiceReport& report)
        : m_company(company), m_invoice(invoice), m_print(print), m_report(report),
          m_words(invoiceWords(print.nVrkMutace)), m_rows(invoiceRows(company, invoice)),
          m_document(readTradeDocument(company, invoice, m_rows,
                                       valueOr(invoice, field::dobropis) ? TradeDocument::Kind::CreditNote
                                                                         : TradeDocument::Kind::Invoice)),
          m_currency(m_document.isForeign ? m_document.currency : company[UcetniMena]),
          m_abroad(customerKindOf(company, invoice) == CustomerKind::Foreign),
          m_texts(documentTexts(company, m_abroad ? TextsOf::ForeignInvoice : TextsOf::Invoice, invoice[field::ex]))
    {}

    PrintedForm form() const
    {
        const QString name = title() + " " + m_document.number;
        // The paper function title() needs its qualifier because the member of the same name hides
        // it. The blocks are listed in the order of the page.
        return {.name = name,
                .blocks = {logo(), paper::title(title(), m_words.number + " " + m_document.number), parties(), terms(),
                           text(m_texts.header), subject(), rows(), summary(), vatTexts(), text(m_texts.footer),
                           issuedBy()},
                .footer = joinFilled({m_document.supplier.name, m_document.commercialRegister}, " · "),
                .pageNumber = m_words.page};
    }

private:
    // These amounts belong with m_currency. Printing them beside UcetniMena would be wrong on a
    // foreign invoice, whose crown amounts are in m_document.home.
    const Totals& totals() const { return m_document.inOwnCurrency(); }
    /// An advance invoice asks for a payment before the supply, and is no tax document.
    bool isAdvance() const { return !invoiceProfileOf(m_invoice.table())->printedAsTaxDocument; }
    // Decides both the heading and whether terms() prints a date of supply.
    bool isTaxDocument() const { return m_report.paysVat && !isAdvance(); }

    QString title() const
    {
        // Has to be asked first: isTaxDocument() is false for an advance invoice too, which would
        // otherwise be headed as a plain invoice.
        if (isAdvance())
            return m_words.advanceInvoice;
        if (!isTaxDocument())
            return m_words.invoice;
        return m_document.kind == TradeDocument::Kind::CreditNote ? m_words.creditNote : m_words.taxDocument;
    }

    Block logo() const
    {
        const QString file = m_company[cVrkLogo].trimmed();
        // A character printer gets no picture, whatever the settings name.
        return file.isEmpty() || m_print.lVrkTiskZnakovy ? Block() : picture(file, 16 * mm);
    }

    // The parties

    /// A letter abroad needs the countries; at home the settings decide.
    bool showsCountries() const { return m_abroad || m_company[lVrkTiskStatOdb]; }

    Block parties() const
    {
        const TradeDocument::Party& supplier = m_document.supplier;
        Blocks supplierLines = {text(supplier.name, strong),
                                text(supplier.name2),
                                text(supplier.address.line),
                                text(joinFilled({supplier.address.postalCode, supplier.address.town}, " ")),
                                showsCountries() ? text(supplier.countryName) : Block(),
                                facts({{m_words.ico, supplier.ico.trimmed()},
                                       {m_words.dic, supplier.dic.trimmed()},
                                       {"Tel.", supplier.address.phone},
                                       {"E-mail", supplier.email}})};
        // This statement follows the document's own supplierPaysVat, whereas the tax columns and
        // the recapitulation follow m_report.paysVat.
        if (!m_document.supplierPaysVat)
            supplierLines.push_back(text(m_words.notVatPayer, smallPrint));
        const Address address = customerAddress();
        // The name and the identification numbers come from the invoice itself. Only the rest
        // depends on customerAddress(), so the customer stays named even when no partner is found.
        const Blocks customerLines = {text(m_invoice[field::nazodb], strong),
                                      text(address.name2),
                                      text(address.street),
                                      text(joinFilled({address.postalCode, address.town}, " ")),
                                      showsCountries() ? text(address.country) : Block(),
                                      identifiers(m_invoice[field::icoodb], m_invoice[field::dic])};
        return sideBySide({box(m_words.supplier, supplierLines), box(m_words.customer, customerLines)});
    }

    struct Address {
        QString name2, street, postalCode, town, country;
    };

    /// The address that the invoice keeps as it was written, or the partner's present one where it keeps none.
    Address customerAddress() const
    {
        // Only the street's column is tested; the five i_ columns are taken to come together.
        if (m_invoice.has(Poh1::i_ulice))
            return {m_invoice[Poh1::i_nazev2], m_invoice[Poh1::i_ulice], m_invoice[Poh1::i_psc],
                    m_invoice[Poh1::i_misto], m_invoice[Poh1::i_stat]};
        const QString ico = m_invoice[field::icoodb];
        // Without an identification number there is no look-up, since an empty one could match a
        // partner that has none either. No partner means an address of empty strings, not a
        // failure.
        const auto partner = ico.isEmpty() ? std::nullopt : m_company.db.first(Cisico::ico == ico);
        if (!partner)
            return {};
        return {(*partner)[Cisico::nazev2], (*partner)[Cisico::ulice], (*partner)[Cisico::psc],
                (*partner)[Cisico::misto], (*partner)[Cisico::stat]};
    }

    Block identifiers(const QString& ico, const QString& dic) const
    {
        return facts({{m_words.ico, ico.trimmed()}, {m_words.dic, dic.trimmed()}});
    }

    Block recipient() const
    {
        const QString name = m_invoice[field::prijemce];
        if (name.isEmpty())
            return {};
        return box(m_words.recipient,
                   {text(name, strong), text(m_invoice[field::prijemce2]), text(m_invoice[field::prijemce3])});
    }

    // Dates and payment

    Block terms() const
    {
        const TradeDocument::Payment& payment = m_document.payment;
        Facts dates{{m_words.issued, m_document.issued}};
        // An advance invoice, or any invoice of a supplier that pays no VAT, shows no date of
        // supply.
        if (isTaxDocument())
            dates.push_back({m_words.supplied, m_document.supplied});
        dates.push_back({m_words.due, payment.due, strong});
        dates.push_back({m_words.order, m_invoice[field::objednavka]});
        dates.push_back({m_words.deliveryNote, m_invoice[field::dodlist]});
        const Facts paymentFacts{
            {m_words.paymentForm, payment.form},
            {m_words.account, joinFilled({payment.account, payment.bankCode}, "/")},
            {"IBAN", printedIban(payment.iban)},
            {"BIC", payment.bic},
            {m_words.variableSymbol, payment.variableSymbol, strong},
            {m_words.constantSymbol, payment.constantSymbol},
        };
        Blocks columns{box(m_words.payment, {facts(paymentFacts)}), box(m_words.dates, {facts(dates)})};
        // An empty Block tests as false, so the third column appears only when the invoice names a
        // separate recipient.
        if (const Block delivery = recipient())
            columns.push_back(delivery);
        return sideBySide(columns);
    }

    /// A credit note's note names the corrected document and the reason.
    Block subject() const
    {
        // On a credit note the note is printed whatever the setting says; on other documents
        // lVrkFaTiskPoznDokl decides.
        const bool showsNote = m_document.kind == TradeDocument::Kind::CreditNote || m_company[lVrkFaTiskPoznDokl];
        return stack({text(m_document.subject, strong), showsNote ? text(m_document.note) : Block(), space()});
    }

    // Rows and totals

    Block rows() const
    {
        if (!m_report.hasRows)
            return {};
        // A narrow report overrides the layout chosen for the print. The currency follows
        // linesAreForeign and not isForeign, because the two are separate marks and the rows are
        // labelled by the currency they are priced in.
        const RowsLayout layout{.columns = m_report.narrow ? InvoiceLayout::Narrow : m_print.nVrkTiskFakt,
                                .paysVat = m_report.paysVat,
                                .pricesIncludeVat = m_document.pricesIncludeVat,
                                .cumulated = m_print.lVrkTiskKumul,
                                .nonZeroOnly = m_print.lVrkTiskNenu,
                                .withNotes = m_company[lVrkFaTiskPozn],
                                .currency = m_document.linesAreForeign ? m_document.currency : m_company[UcetniMena]};
        return rowsTable(m_rows, m_words, layout);
    }

    Block summary() const
    {
        // Only the tax table depends on paying VAT. The deducted payments and the amount to pay
        // concern a supplier that pays none as well.
        return together(
            {m_report.paysVat ? recapitulation() : Block(), deductionNames(), sideBySide({qrCode(), amountsToPay()})});
    }

    /// The bases and taxes of each rate, the deducted advances, and the tax in crowns for a foreign invoice.
    Block recapitulation() const
    {
        ReportColumns columns{{m_words.rate, types::Name(12)},
                              {m_words.net, types::Money},
                              {m_words.vat, types::Money},
                              {m_words.amount, types::Money}};
        // recapitulationLines() appends its two crown values under this same condition. The
        // columns and the values must stay in step, four of each or six of each, in the same
        // order.
        if (m_document.isForeign) {
            columns.push_back({m_words.net + " " + m_words.inCrowns, types::Money});
            columns.push_back({m_words.vat + " " + m_words.inCrowns, types::Money});
        }
        return stack({section(m_words.recapitulation), table(recapitulationLines(), columns)});
    }

    /// The deducted advances by the documents of their payments, with the advance invoice that they paid.
    Block deductionNames() const
    {
        const InvoiceProfile* profile = invoiceProfileOf(m_invoice.table());
        // Not every kind of invoice has a table of deductions, so a profile without one prints
        // nothing here.
        if (!profile || !profile->deductions)
            return {};
        Blocks lines;
        for (const Record& deduction : m_company.db.rowsOf(*profile->deductions, m_invoice.id())) {
            const QString& named = isTaxAdvance(deduction) ? m_words.deductedTaxAdvance : m_words.deductedPayment;
            // The column is chosen to match m_currency, which is printed after the amount: fcastka
            // holds the foreign sum, kc the one in the home currency.
            const QString amount = deduction[m_document.isForeign ? field::fcastka : field::kc].toCzech(2);
            lines.push_back(text(named.arg(deduction[field::dokladdz], deduction[field::paidOn].toCzech()) + ": " +
                                 amount + " " + m_currency));
        }
        if (lines.empty())
            return {};
        // Put in front only after the test for emptiness, so the advance invoice is never named
        // without a deducted payment beneath it.
        if (const QString advanceInvoice = valueOr(m_invoice, field::zalohafa); !advanceInvoice.isEmpty())
            lines.insert(lines.begin(), text(m_words.fromAdvanceInvoice.arg(advanceInvoice)));
        return stack(lines);
    }

    std::vector<Values> recapitulationLines() const
    {
        const Totals& own = totals();
        std::vector<Values> lines;
        // The shown breakdown decides which rates get a line; home only fills the crown columns of
        // those lines. A rate is skipped when both its base and its tax are zero, so a line
        // remains when just one of them is.
        const auto add = [&](const QString& label, const Breakdown& shown, const Breakdown& home) {
            for (const Slot slot : allSlots) {
                if (shown.base[slot].isZero() && shown.tax[slot].isZero())
                    continue;
                Values line{label + rateName(slot), shown.base[slot], shown.tax[slot],
                            shown.base[slot] + shown.tax[slot]};
                if (m_document.isForeign)
                    line.insert(line.end(), {home.base[slot], home.tax[slot]});
                lines.push_back(line);
            }
        };
        // The lines run from the whole supply through the deducted advances to what remains. At
        // one rate, a whole of 1000 with tax 210 and advances of 400 with tax 84 give 1000, 210,
        // 1210, then -400, -84, -484, and a total line with the remaining base 600 and tax 126.
        add({}, whole(own), whole(m_document.home));
        const bool deducts = !own.advancesTotal.isZero();
        if (deducts)
            add(m_words.advances + " ", negated(own.advances), negated(m_document.home.advances));
        // A single rate without advances is its own total, so a total line would only repeat it.
        // With a deduction the total is needed even for one rate, since it shows the remainder.
        if (deducts || lines.size() > 1) {
            Values line{m_words.total, sum(own.remaining.base), sum(own.remaining.tax), own.remaining.total()};
            if (m_document.isForeign)
                line.insert(line.end(), {sum(m_document.home.remaining.base), sum(m_document.home.remaining.tax)});
            lines.push_back(line);
        }
        return lines;
    }

    static Breakdown whole(const Totals& totals)
    {
        // wholeBase already includes the advances, but the tax at hand is only the remaining one,
        // so the tax of the advances is added back. A remaining tax of 126 and 84 on the advances
        // give 210. Without this step the advances' tax would be subtracted twice on the page.
        Breakdown whole{totals.wholeBase, totals.remaining.tax};
        for (const Slot slot : taxedSlots)
            whole.tax[slot] += totals.advances.tax[slot];
        return whole;
    }

    static Breakdown negated(const Breakdown& breakdown)
    {
        // Subtracting from an empty breakdown turns every sign: a base of 400 becomes -400, so
        // deductions print as negative lines.
        Breakdown none;
        return none -= breakdown;
    }

    QString rateName(Slot slot) const
    {
        // The document's rates are read for taxed slots only. The exempt slot gets a word in place
        // of a percentage, and any other untaxed slot is shown with a rate of zero.
        if (slot == Slot::Exempt)
            return m_words.exempt;
        return AppKody::dph2str(isTaxed(slot) ? m_document.rates[slot] : Decimal()).trimmed() + " %";
    }

    Block amountsToPay() const
    {
        const Totals& own = totals();
        Facts lines;
        // The lines only explain how the payable amount came about. A home-currency invoice
        // without advances, rounding or a euro conversion shows the grand total alone.
        if (!own.advancesTotal.isZero()) {
            lines.push_back({m_words.total, money(own.totalWithAdvances)});
            lines.push_back({m_words.advances, money(-own.advancesTotal)});
        }
        if (!own.rounding.isZero())
            lines.push_back({m_words.rounding, money(own.rounding)});
        // The exchange rate is printed on every foreign invoice, while the sum in crowns appears
        // only when lTiskKc asks for it.
        if (m_document.isForeign) {
            lines.push_back({m_words.exchangeRate, exchangeText()});
            if (m_print.lTiskKc)
                lines.push_back({m_words.payable + " " + m_words.inCrowns,
                                 withCurrency(m_document.home.payable, m_company[UcetniMena])});
        }
        if (const QString euro = euroConversion(); !euro.isEmpty())
            lines.push_back({m_words.inEuro, euro});
        return stack({amounts(lines), grandTotal(m_words.payable, withCurrency(own.payable, m_currency))});
    }

    QString exchangeText() const
    {
        // A rate may be quoted for more than one unit, so the units are printed too, as in 100 HUF
        // = 6,250 CZK.
        const Exchange& exchange = m_document.exchange;
        return QString("%1 %2 = %3 %4")
            .arg(exchange.units.toCzech(0), m_document.currency, exchange.rate.toCzech(3), m_company[UcetniMena]);
    }

    QString euroConversion() const
    {
        // An invoice already in euros needs no conversion.
        if (!m_print.lVrkEuroPrepo || m_currency == "EUR")
            return {};
        // The rate is that of the day of supply, or of the day of issue when no supply date is
        // given.
        const Date day = m_document.supplied.isEmpty() ? m_document.issued : m_document.supplied;
        const Decimal rate = AppKody::dejkurz(m_company, "EUR", day);
        // A zero rate cannot convert anything, so the line is left out.
        if (rate.isZero())
            return {};
        // The conversion starts from the home amount, so an invoice in a third currency goes
        // through the home currency first. At 25 crowns for one euro, 2500 crowns make 100 euros.
        const Decimal euros = exchangeOf(m_company, "EUR", rate).toForeign(m_document.home.payable);
        return QString("%1 EUR (%2 %3)").arg(money(euros), rate.toCzech(3), m_company[UcetniMena]);
    }

    /// The payer's bank reads the account, the amount and the symbols off the page.
    Block qrCode() const
    {
        const TradeDocument::Payment& payment = m_document.payment;
        // A credit note that refunds, or an invoice fully covered by advances, has nothing to
        // transfer and so gets no code.
        if (!m_print.lVrkTiskQR || totals().payable <= Decimal() || !isPaidByTransfer(payment.form))
            return {};
        // An IBAN on the invoice is taken as it is; otherwise one is worked out from the account
        // number and bank code.
        const QString iban =
            payment.iban.isEmpty() ? ucet2iban(joinFilled({payment.account, payment.bankCode}, "/")) : payment.iban;
        try {
            // The amount and the currency must come from the same side: the payable sum in the
            // invoice's own currency goes with m_currency. A refusal here costs only the code, and
            // the rest of the invoice still prints.
            const QString code = spayd({.iban = iban,
                                        .bic = payment.bic,
                                        .amount = totals().payable,
                                        .currency = m_currency,
                                        .due = payment.due,
                                        .message = m_words.invoice + " " + m_document.number,
                                        .variableSymbol = payment.variableSymbol,
                                        .constantSymbol = payment.constantSymbol,
                                        .recipient = m_document.supplier.name,
                                        .instant = m_print.lVrkTiskQRop});
            return matrix(qrCode(code), 30 * mm, m_words.qrPayment);
        } catch (const Refusal&) {
            return {}; // an account without an IBAN, or an amount too large for the code
        }
    }

    // Inside the class the member qrCode() hides the function of the namespace, so this overload
    // passes the text on by its qualified name.
    static BitMatrix qrCode(const QString& text) { return kolt::qrCode(text); }

    /// What the law asks a document of a reverse charge or of a supply into another member state to say.
    Block vatTexts() const
    {
        const VatDocumentType vatType = vatTypeOf(m_invoice);
        QString type;
        // An advance invoice is tested first, so it is marked as no tax document even when its VAT
        // type is a reverse charge or a supply into another member state. When no case applies,
        // the type stays empty.
        if (isAdvance()) // a payer's customer must not deduct tax from it; the payment's own tax document follows
            type = m_words.notTaxDocument;
        else if (m_document.isReverseCharge || vatType == VatDocumentType::euService())
            type = m_words.reverseCharge;
        else if (vatType == VatDocumentType::euGoods() || vatType == VatDocumentType::triangularTrade())
            type = m_words.euSupply;
        // The text from m_texts is added whichever statement was chosen above, or none.
        return stack({space(), text(type, strong), text(m_texts.forVatType)});
    }

    Block issuedBy() const
    {
        if (!m_company[lVrkFaTiskKdo])
            return {};
        return stack({space(), facts({{m_words.issuedBy, m_invoice[field::vystavil]}})});
    }

    // Members are initialised in the order declared here, not in that of the constructor's list.
    // m_document reads m_rows, m_currency reads m_document and m_texts reads m_abroad, so each
    // must stay below what it reads.
    Company& m_company;
    const Record& m_invoice;
    const InvoicePrint m_print;
    const InvoiceReport m_report;
    // Held by reference, so the words that invoiceWords() returns must outlive the form.
    const InvoiceWords& m_words;
    const Records m_rows;
    const TradeDocument m_document;
    const QString m_currency;
    const bool m_abroad; ///< the customer has its seat in another country
    const DocumentTexts m_texts;
};

} // namespace

PrintedForm invoiceForm(Company& company, const Record& invoice, const InvoicePrint& print, const InvoiceReport& report)
{
    // The InvoiceForm lives only for this expression, which is why it can hold the company and the
    // invoice by reference.
    return InvoiceForm(company, invoice, print, report).form();
}

} // namespace kolt
