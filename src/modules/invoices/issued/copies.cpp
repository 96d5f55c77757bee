/*
 * Turns a duplicated invoice into a new invoice or a credit note. completeCopy settles the type,
 * strips what tied the original to payments and other documents, restores the amounts before
 * deductions and gives a provisional number. Then one of two branches dates the document, detaches
 * its rows and prices them. The steps work in place on the same header and rows, so their order
 * matters, and pricing comes after dating and detaching in both branches.
 */
#include "invoices/issued/copies.h"

#include "books/invoice/storing.h"
#include "books/payments/credit.h"
#include "books/payments/payment_terms.h"
#include "books/totals/discounts.h"
#include "company/keys/invoicing.h"
#include "company/keys/sales_registration.h"
#include "documents/header/currency_fields.h"
#include "invoices/issued/header/kind.h"
#include "invoices/issued/header/terms.h"
#include "invoices/issued/new_invoice.h"
#include "invoices/issued/rows/amounts.h"
#include "invoices/issued/rows/header_changes.h"
#include "invoices/issued/rows/pricing.h"
#include "schema/code_lists.h"
#include "schema/stock.h"

namespace kolt {

namespace {

using enum TypFa;

bool isOneOf(TypFa type, std::initializer_list<TypFa> types)
{
    return std::ranges::count(types, type) > 0;
}

// The first matching branch decides. DleDodacihoListu stays itself in a credit note but becomes
// Skladova in a copy, while DleObjednavky becomes Skladova in both. An empty result makes
// completeCopy refuse.
std::optional<TypFa> typeOfCopy(TypFa type, CopyKind kind)
{
    if (isOneOf(type, {DleDodacihoListu, DleViceDodacichListu, ZKasy}))
        return kind == CopyKind::CreditNote ? type : Skladova;
    if (issuesStock(type) || isOneOf(type, {DleObjednavky, DleViceObjednavek}))
        return Skladova;
    if (textova(type))
        return typyzpohledavek(type) ? TextovaPoh : Textova;
    if (isWithoutRows(type))
        return BezRadku;
    return cenikovamala(type) ? std::optional(Cenikova) : std::nullopt;
}

/// The goods come back at the prices at which they left.
bool creditKeepsPrices(const Company& company, TypFa type)
{
    // The setting swaps the lists rather than widening one: with it on, ZKasy does not keep its
    // prices; with it off, ZKasy is the only type that does.
    if (company[lVrkOdpDleFak])
        return isOneOf(type, {Skladova, DleDodacihoListu, DleViceDodacichListu, DleObjednavky, DleZalohove});
    return type == ZKasy;
}

void forgetHistory(Invoice& invoice)
{
    // The invoice's own rows are not emptied here; detachRows cuts their links later.
    for (Rows* rows : {&invoice.payments, &invoice.retentions, &invoice.sources, &invoice.advances})
        rows->records.clear();
    invoice.header
        .clear({field::dodlist, field::cisobjed, field::objednavka, field::zakazka, field::zalohafa, field::fakzal,
                field::souhrnna, field::poznamka, field::predmet, field::dobrdat, field::demail})
        .clear({field::zaplkcs, field::zaplcastka, field::zaplaceno, field::dplatby, field::uhradit, field::uhradkcs,
                field::uhradcast, field::odeslano, field::dodeslano, field::zapoc, field::dzapoc})
        .clear({field::celndat, field::celnkurz, field::celnkcs})
        .clear({field::id_denik, field::id_eet, field::iddavka, field::prihranoi, field::oldverze, field::platbapt})
        .clearKept({Poh1::docsv, Poh1::pozas, Poh1::pozasc, Poh1::pozas2, Poh1::pozasc2})
        .clearKept({field::konecnafa, field::zrusena});
}

/// The copy deducts no advances, so it carries their tax itself.
void undoDeductions(Record& header)
{
    // The base is already whole, so only the tax gets the advances' share back. With base 1000,
    // tax 126 and advance tax 84, the tax becomes 210 and the remaining base 1000. This precedes
    // negate, which then turns the full amounts.
    for (const BreakdownFields* fields : {&inHomeCurrency, &inDocumentCurrency}) {
        Breakdown whole = fields->read(header);
        whole += {{}, fields->advanceTax.read(header)};
        fields->write(header, whole);
        fields->remainingBase.write(header, whole.base);
        header.clear(fields->advanceBase.columns()).clear(fields->advanceTax.columns()).clear({fields->advances});
    }
}

void detachRows(Invoice& invoice)
{
    Rows& rows = invoice.rows;
    // Maps the id of each stored row to the id of its duplicate. The two lists are matched by
    // index, so no row may be added, removed or reordered before this point.
    std::map<Id, Id> copyOf;
    for (int i = 0; i < rows.size(); ++i)
        copyOf[rows.stored[i].id()] = rows.records[i].id();
    for (Record& row : rows.records) {
        // The duplicate still names a stored row as its set. If stored rows 11 and 12 became 21
        // and 22, a row 22 that names 11 now names 21. A row that would name itself gets 0.
        const Id set = copyOf[row[field::idsada]];
        row.clear({field::vydejka, field::zakazka, field::objednavka, field::objodber, field::fakzal, field::prihranoi})
            .set(field::idsada, set == row.id() ? 0 : set)
            .set(field::datump, invoice.header[field::datump]);
        invoice.markArchived(row);
    }
    dejPoradiRadku(rows.records);
    rows.moveTo(0);
}

void dateAnew(Invoice& invoice)
{
    stampAsNew(invoice);
    for (const auto& date : {field::vystavena, field::uskut, field::pripad})
        invoice.header.set(date, invoice.company.workingDate());
    // This runs after the three dates are set, so dejdatumy finds the new ones, and it is skipped
    // when no partner is found.
    if (partnerOf(invoice.company, invoice.header))
        dejdatumy(invoice);
}

void negate(Invoice& invoice)
{
    // Both currencies are turned alike. The advance fields are not in the list because
    // undoDeductions has cleared them by now.
    for (const BreakdownFields* fields : {&inHomeCurrency, &inDocumentCurrency}) {
        for (const SlotFields* family :
             {&fields->base, &fields->remainingBase, &fields->tax, &fields->baseCorrection, &fields->taxCorrection}) {
            SlotAmounts amounts = family->read(invoice.header);
            std::ranges::transform(amounts.items, amounts.items.begin(), std::negate());
            family->write(invoice.header, amounts);
        }
    }
    for (Record& row : invoice.rows.records) {
        row.set(field::kcs, -row[field::kcs]);
        // Turning quantity and amount together keeps the unit price: 3 pieces for 300 become -3
        // for -300. On a text invoice only the amount changes sign.
        if (!invoice.textova())
            row.set(field::pocet, -row[field::pocet]);
    }
}

void dropDiscount(Record& header)
{
    header.clear({field::prirazka, field::prirazkat, field::prirazkapr, field::prirazkaab});
}

/// As a typed one, the discount of the credited invoice outlasts the user's changes of the rows.
void keepDiscount(Record& header)
{
    // negate leaves prirazkaab alone, so its sign is turned here, to agree with the negated
    // amounts.
    header.set(field::prirazkat, hasDiscountAmount(header) ? discountKind::typedAmount : discountKind::typedPercent)
        .set(field::prirazkaab, -header[field::prirazkaab]);
}

/// Rows of cards take the present VAT rates and prices.
void priceAnew(Invoice& invoice, Repricing repricing)
{
    // A row without a card keeps the VAT rate it was copied with. The rates are set before the
    // repricing below, so that it works with the present ones.
    for (Record& row : invoice.rows.records)
        if (const auto item = itemOf(invoice.company, row))
            row.set(field::dan, (*item)[Sklkarta::dph]);
    zmenradkyodb(invoice, repricing);
}

void priceCopy(Invoice& invoice, TypFa original)
{
    // With the setting on, the copy is repriced without a question. Otherwise the user is asked
    // for three original types only, and the rest are priced for the customer.
    const bool always = invoice.company[lVrkFakPrepPC];
    // The test takes the type before copying, as the invoice already bears the new one: a copy
    // from DleObjednavky is now Skladova, yet raises no question.
    if (!always && !isOneOf(original, {Skladova, DleDodacihoListu, ZKasy}))
        return priceAnew(invoice, Repricing::ForCustomer);
    // A refusal returns before the discount is dropped and the VAT rates are renewed, so both stay
    // as copied.
    if (!always &&
        !invoice.oMsg.lAnoNe("Chcete přepočítat ceny v kopii dokladu.", true, "Vytvořit kopii aktuálního dokladu"))
        return zmenradkyodb(invoice, Repricing::KeepPrices);
    dropDiscount(invoice.header);
    priceAnew(invoice, Repricing::Requested);
}

void completeInvoice(Invoice& invoice, TypFa original)
{
    Record& header = invoice.header;
    // The mark survives only in the archive; elsewhere the copy starts with it false.
    setIfKept(header, field::neuctovat, valueOr(header, field::neuctovat) && invoice.ArchivData);
    header.set(field::eet,
               invoice.company[lVrkEetEvid] && paymentFormOf(invoice.company, header[field::foruhr])[Cisuhr::eet]);
    // The dates come first because the exchange rate below is looked up by the new day of issue.
    dateAnew(invoice);
    detachRows(invoice);
    // An advance invoice takes the rate of its new day without a question, and is copied without its discounts, the
    // rows' too; its amounts follow.
    const bool isAdvance = !invoice.profile.isTaxDocument;
    if (!rateFollowsSupply(invoice) && (isAdvance ? takeListedRate(invoice.editor, header[field::vystavena])
                                                  : offerListedRate(invoice.editor, header[field::vystavena])))
        exchangeRateChanged(invoice);
    if (!invoice.profile.copiesDiscount) {
        dropDiscount(header);
        for (Record& row : invoice.rows.records)
            row.set(field::sleva, Decimal());
    }
    // The row discounts are zeroed before this point, so that pricing does not bring them into the
    // new prices.
    priceCopy(invoice, original);
    if (!invoice.profile.copiesDiscount)
        invoice.VypFaktur(DiscountSource::Stored);
}

void completeCreditNote(Invoice& invoice, TypFa original, const QString& credited)
{
    Record& header = invoice.header;
    // The note is written after forgetHistory has cleared the field, and it ends open for the user
    // to type the reason.
    header.set(Poh1::dobropis, true)
        .set(field::poznamka, "Evidenční číslo původního dokladu: " + credited + "\r\nDůvod opravy: ");
    negate(invoice);
    dateAnew(invoice);
    detachRows(invoice);
    if (creditKeepsPrices(invoice.company, original)) {
        keepDiscount(header);
        zmenradkyodb(invoice, Repricing::KeepPrices);
    } else {
        dropDiscount(header);
        priceAnew(invoice, Repricing::ForCustomer);
    }
}

} // namespace

bool mayBeCredited(const Invoice& invoice)
{
    // Types outside this list may always be credited. Of those on it, DleObjednavky needs the
    // company setting on and ZKasy needs it off; Skladova counts only when dodlist is filled.
    const TypFa type = invoice.type();
    const bool hasLeftStock =
        isOneOf(type, {DleDodacihoListu, DleViceDodacichListu, DleObjednavky, DleZalohove, ZKasy}) ||
        (type == Skladova && !invoice.header[field::dodlist].isEmpty());
    return !hasLeftStock || creditKeepsPrices(invoice.company, type);
}

void completeCopy(Invoice& invoice, CopyKind kind)
{
    Record& header = invoice.header;
    // Type and number are read first because setInvoicingType and numberInvoice replace them, and
    // both pricing and the credit note's text need the old ones.
    const TypFa original = invoice.type();
    const QString number = header[field::doklad];
    // The refusal comes before the first change, so an invoice that cannot be copied is left as it
    // was.
    const auto type = typeOfCopy(original, kind);
    // An advance invoice without rows has nothing to copy but its amounts.
    if (!type || (!invoice.profile.copiesDiscount && isWithoutRows(original)))
        throw Refusal(capitalized(invoice.profile.nounAccusative) + " nelze kopírovat!", "Fakturace");
    invoice.profile.setInvoicingType(header, *type);
    forgetHistory(invoice);
    undoDeductions(header);
    numberInvoice(invoice.document(), Numbering::Provisional, invoice.isNew() && !invoice.ArchivData);
    if (kind == CopyKind::CreditNote)
        completeCreditNote(invoice, original, number);
    else
        completeInvoice(invoice, original);
}

} // namespace kolt
