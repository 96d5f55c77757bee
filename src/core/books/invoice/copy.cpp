/*
 * Makes a new invoice out of an existing one, as a plain copy or as a credit note. copyOfInvoice
 * duplicates the stored records under new ids and hands them to completeCopy, which works on them
 * in place: it settles the kind, cuts the ties to the past, folds deducted advances back in and
 * numbers the document. The path then splits between completeInvoice and completeCreditNote, and
 * both date the document, price its rows and total it. The helpers share one Copy and read the
 * header as earlier steps left it, so the order of the calls matters.
 */
#include "books/invoice/copy.h"

#include "books/currency.h"
#include "books/invoice/home_breakdown.h"
#include "books/invoice/new_invoice.h"
#include "books/invoice/row_amounts.h"
#include "books/invoice/row_prices.h"
#include "books/invoice/storing.h"
#include "books/invoice/types.h"
#include "books/payments/credit.h"
#include "books/payments/payment_terms.h"
#include "books/totals/discounts.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_slots.h"
#include "company/company.h"
#include "company/keys/invoicing.h"
#include "company/keys/sales_registration.h"
#include "schema/code_lists.h"
#include "schema/stock.h"

namespace kolt {

namespace {

using enum TypFa;

bool isOneOf(TypFa type, std::initializer_list<TypFa> types)
{
    return std::ranges::count(types, type) > 0;
}

/// The copy being made: the document and how it is copied.
struct Copy {
    // Refers to its records rather than owning them, which is why the const accessors below can
    // hand them out for change.
    InvoiceDocument document;
    const Records& originalRows; ///< the stored rows that the document's rows duplicate, in their order
    const InvoiceCopying& copying;

    Company& company() const { return document.company; }
    Record& header() const { return document.header; }
    Records& rows() const { return document.rows; }
    // Read from the header at each call, so after setInvoicingType it gives the kind of the copy.
    // Steps that depend on the old kind take `original` as a parameter.
    TypFa type() const { return document.profile.invoicingType(header()); }
    bool isForeign() const { return !isHomeCurrency(company(), header()[field::mena]); }
    void total(DiscountSource discount = DiscountSource::LookUp) const { totalInvoice(document, discount); }
    bool ask(const QString& question, bool preferYes, const QString& title) const
    {
        return kolt::ask(document.answerer, question, preferYes, title);
    }
};

// The kind that the copy gets, the first matching rule deciding; nothing where the kind cannot be
// copied, which completeCopy turns into a Refusal. For example, DleDodacihoListu stays as it is in
// a credit note but becomes Skladova in a plain copy.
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
bool creditKeepsPrices(Company& company, TypFa type)
{
    // Both mayBeCredited and completeCreditNote ask this, so a kind added to a list becomes
    // creditable after leaving stock and also keeps its prices when credited.
    if (company[lVrkOdpDleFak])
        return isOneOf(type, {Skladova, DleDodacihoListu, DleViceDodacichListu, DleObjednavky, DleZalohove});
    return type == ZKasy;
}

// The flags are written either way, so a copy made outside the archive sheds those that its
// original carried.
void markArchived(const Copy& copy, Record& record)
{
    for (const auto& flag : {field::stara, field::starde, field::archiv})
        setIfKept(record, flag, copy.copying.archive);
}

// Runs before completeCreditNote, which writes its own text to poznamka. The amounts of the
// advances stay in the header for undoDeductions, though the list of deductions is emptied here.
void forgetHistory(const Copy& copy)
{
    const InvoiceDocument& document = copy.document;
    for (Records* rows : {&document.payments, &document.retentions, &document.sources, &document.deductions})
        rows->clear();
    copy.header()
        .clear({field::dodlist, field::cisobjed, field::objednavka, field::zakazka, field::zalohafa, field::fakzal,
                field::souhrnna, field::poznamka, field::predmet, field::dobrdat, field::demail})
        .clear({field::zaplkcs, field::zaplcastka, field::zaplaceno, field::dplatby, field::uhradit, field::uhradkcs,
                field::uhradcast, field::odeslano, field::dodeslano, field::zapoc, field::dzapoc})
        .clear({field::celndat, field::celnkurz, field::celnkcs})
        .clear({field::id_denik, field::id_eet, field::iddavka, field::prihranoi, field::oldverze, field::platbapt,
                field::zesouboru})
        .clearKept({Poh1::docsv, Poh1::pozas, Poh1::pozasc, Poh1::pozas2, Poh1::pozasc2})
        .clearKept({field::konecnafa, field::zrusena});
}

/// The copy deducts no advances, so it carries their tax itself.
void undoDeductions(Record& header)
{
    // Done for each currency apart. With a base of 1000, a remaining base of 600, a tax of 126 and
    // an advance tax of 84, the tax becomes 210 and the remaining base 1000. The advance fields
    // are cleared last, once their tax has been added.
    for (const BreakdownFields* fields : {&inHomeCurrency, &inDocumentCurrency}) {
        Breakdown whole = fields->read(header);
        whole += {{}, fields->advanceTax.read(header)};
        fields->write(header, whole);
        fields->remainingBase.write(header, whole.base);
        header.clear(fields->advanceBase.columns()).clear(fields->advanceTax.columns()).clear({fields->advances});
    }
}

void detachRows(const Copy& copy)
{
    const Records& originalRows = copy.originalRows;
    Records& rows = copy.rows();
    // Originals and duplicates are paired by position alone, so nothing may add, drop or reorder
    // rows before this point.
    KOLT_ASSERT(originalRows.size() == rows.size());
    std::map<Id, Id> copyOf;
    for (std::size_t i = 0; i < rows.size(); ++i)
        copyOf[originalRows[i].id()] = rows[i].id();
    for (Record& row : rows) {
        // Moves the link from the original row to its duplicate. If rows 11 and 12 became 21 and
        // 22, a link to 11 in row 22 turns into 21. A row linked to itself gets 0, and so does a
        // link to no row of this invoice, because the map yields 0 for an unknown id.
        const Id set = copyOf[row[field::idsada]];
        row.clear({field::vydejka, field::zakazka, field::objednavka, field::objodber, field::fakzal, field::prihranoi})
            .set(field::idsada, set == row.id() ? 0 : set)
            .set(field::datump, copy.header()[field::datump]);
        markArchived(copy, row);
    }
    dejPoradiRadku(rows);
}

/// The due date by the payment form and the customer, and the date of the correction that a credit note with tax
/// gets from its day of issue.
void dateTerms(const Copy& copy)
{
    Record& header = copy.header();
    const Date issued = header[field::vystavena];
    header.set(field::splatnost, dueDateOf(copy.company(), copy.document.profile, header));
    if (!copy.document.profile.hasSupplyDate)
        return;
    if (valueOr(header, field::dobropis) && header[field::dobrdat].isEmpty() &&
        sum(inHomeCurrency.tax.read(header)) > 0)
        header.set(field::dobrdat, issued);
}

/// The rows are dated as their header, and belong to the copy alone.
void dateAnew(const Copy& copy)
{
    // The header comes first: dateTerms reads its day of issue, and detachRows copies its datump
    // to the rows.
    stampAsNew(copy.company(), copy.header());
    markArchived(copy, copy.header());
    for (const auto& date : {field::vystavena, field::uskut, field::pripad})
        copy.header().set(date, copy.company().workingDate());
    if (partnerOf(copy.company(), copy.header()))
        dateTerms(copy);
    detachRows(copy);
}

/// The rate belongs to the day of the supply, which the copy takes from the day of issue.
bool rateFollowsSupply(const Copy& copy)
{
    return copy.company()[lVrkTuzemPlneni] && vatTypeOf(copy.header()).isDomestic();
}

/// Takes the listed rate of the new day of issue, asking first where the register asks; whether it changed.
bool takeListedRate(const Copy& copy)
{
    // The rate stays as it was for the home currency, after a No, where none is listed (zero) and
    // where the listed one is the same. Only a real change returns true, and with it the caller
    // totals again.
    if (!copy.isForeign())
        return false;
    if (copy.document.profile.copyAsksForRate && !copy.ask("Přepsat kurz?", true, copy.copying.title))
        return false;
    Record& header = copy.header();
    const Decimal listed = AppKody::dejkurz(copy.company(), header[field::mena], header[field::vystavena]);
    if (listed.isZero() || listed == header[field::kurz])
        return false;
    header.set(field::kurz, listed);
    return true;
}

void dropDiscount(Record& header)
{
    header.clear({field::prirazka, field::prirazkat, field::prirazkapr, field::prirazkaab});
}

/// As a typed one, the discount of the credited invoice outlasts the user's changes of the rows.
void keepDiscount(Record& header)
{
    // Only the amount changes sign, to match the rows that negate has already turned: -50 becomes
    // 50. A percentage needs no turning, as it applies to amounts that are negative by now.
    header.set(field::prirazkat, hasDiscountAmount(header) ? discountKind::typedAmount : discountKind::typedPercent)
        .set(field::prirazkaab, -header[field::prirazkaab]);
}

void reprice(const Copy& copy, Repricing repricing)
{
    // Totals even where no price changed, since callers have altered rates, signs or discounts
    // before. The notice needs both an actual change and a setting that tells of it.
    const bool repriced = repriceRows(copy.company(), copy.header(), copy.rows(), repricing, copy.copying.lCMzCZK);
    copy.total();
    if (repriced && tellsRepricing(copy.company(), repricing))
        warn(copy.document.notices, "Bylo provedeno přecenění dokladu", copy.copying.title);
}

/// Rows of cards take the present VAT rates and prices.
void priceAnew(const Copy& copy, Repricing repricing)
{
    // The VAT rates are set before the repricing and the totals that build on them. Rows without a
    // card keep their rate.
    for (Record& row : copy.rows())
        if (const auto item = itemOf(copy.company(), row))
            row.set(field::dan, (*item)[Sklkarta::dph]);
    reprice(copy, repricing);
}

/// Whether the copy was priced anew at the user's wish or by the setting.
bool priceCopy(const Copy& copy, TypFa original)
{
    // Judged by the original kind, as the copy's own may already differ: a copy of DleObjednavky
    // is Skladova by now, yet is priced for the customer without a question. The setting skips the
    // question and reprices every kind. A No keeps the prices but still totals.
    const bool always = copy.company()[lVrkFakPrepPC];
    if (!always && !isOneOf(original, {Skladova, DleDodacihoListu, ZKasy})) {
        priceAnew(copy, Repricing::ForCustomer);
        return false;
    }
    if (!always && !copy.ask("Chcete přepočítat ceny v kopii dokladu.", true, "Vytvořit kopii aktuálního dokladu")) {
        reprice(copy, Repricing::KeepPrices);
        return false;
    }
    // Dropped before the pricing, whose total looks the discount up anew.
    dropDiscount(copy.header());
    priceAnew(copy, Repricing::Requested);
    return true;
}

bool completeInvoice(const Copy& copy, TypFa original)
{
    Record& header = copy.header();
    const bool copiesDiscount = copy.document.profile.copiesDiscount;
    setIfKept(header, field::neuctovat, valueOr(header, field::neuctovat) && copy.copying.archive);
    // Worked out from the present setting and payment form, not taken over from the original.
    header.set(field::eet,
               copy.company()[lVrkEetEvid] && paymentFormOf(copy.company(), header[field::foruhr])[Cisuhr::eet]);
    dateAnew(copy);
    // Needs the new day of issue from dateAnew, by which the rate is looked up. Where the rate
    // follows the supply, the copied rate is left alone and no question is asked.
    if (!rateFollowsSupply(copy) && takeListedRate(copy)) {
        // Without rows there is nothing to sum up at the new rate, so the header's breakdown is
        // converted by itself before the total.
        if (isWithoutRows(copy.type()))
            RozpisDoKc(copy.company(), header);
        copy.total();
    }
    if (!copiesDiscount) {
        dropDiscount(header);
        for (Record& row : copy.rows())
            row.set(field::sleva, Decimal());
    }
    const bool repriced = priceCopy(copy, original);
    // The totals within priceCopy look a discount up; this last one goes by the stored discount,
    // which was cleared above.
    if (!copiesDiscount)
        copy.total(DiscountSource::Stored);
    return repriced;
}

// Turns the breakdown in both currencies and then the rows. The advance fields are not among the
// families, because undoDeductions has emptied them by now.
void negate(const Copy& copy)
{
    for (const BreakdownFields* fields : {&inHomeCurrency, &inDocumentCurrency}) {
        for (const SlotFields* family :
             {&fields->base, &fields->remainingBase, &fields->tax, &fields->baseCorrection, &fields->taxCorrection}) {
            SlotAmounts amounts = family->read(copy.header());
            std::ranges::transform(amounts.items, amounts.items.begin(), std::negate());
            family->write(copy.header(), amounts);
        }
    }
    // Amount and quantity turn together, so 2 pieces for 200 become -2 for -200 and the price of
    // one stays 100. Rows of text turn only their amount.
    const bool ofText = textova(copy.type());
    for (Record& row : copy.rows()) {
        row.set(field::kcs, -row[field::kcs]);
        if (!ofText)
            row.set(field::pocet, -row[field::pocet]);
    }
}

void completeCreditNote(const Copy& copy, TypFa original, const QString& credited)
{
    Record& header = copy.header();
    // The mark is set before dateAnew, whose dateTerms reads it. `credited` is the number that the
    // header held before the copy was numbered.
    header.set(Poh1::dobropis, true)
        .set(field::poznamka, "Evidenční číslo původního dokladu: " + credited + "\r\nDůvod opravy: ");
    negate(copy);
    dateAnew(copy);
    // The signs are turned by now, so either pricing works on negative quantities and its total
    // gives the credit.
    if (creditKeepsPrices(copy.company(), original)) {
        keepDiscount(header);
        reprice(copy, Repricing::KeepPrices);
    } else {
        dropDiscount(header);
        priceAnew(copy, Repricing::ForCustomer);
    }
}

} // namespace

// Goods that left stock may be credited only where their prices can be kept; other kinds always
// may. Skladova counts as having left once it names a delivery note. completeCopy does not test
// this, so a caller asks here beforehand.
bool mayBeCredited(Company& company, const Record& header)
{
    const TypFa type = invoicingType(header);
    const bool hasLeftStock =
        isOneOf(type, {DleDodacihoListu, DleViceDodacichListu, DleObjednavky, DleZalohove, ZKasy}) ||
        (type == Skladova && !header[field::dodlist].isEmpty());
    return !hasLeftStock || creditKeepsPrices(company, type);
}

bool completeCopy(InvoiceDocument document, const Records& originalRows, const InvoiceCopying& copying)
{
    const Copy copy{document, originalRows, copying};
    const InvoiceProfile& profile = document.profile;
    Record& header = document.header;
    // The kind and the number are read now, because setInvoicingType and numberInvoice replace
    // them below.
    const TypFa original = copy.type();
    const QString number = header[field::doklad];
    // Decided before the first change, so a refused document is left as it was given.
    const auto type = typeOfCopy(original, copying.kind);
    // An advance invoice without rows has nothing to copy but its amounts.
    if (!type || (!profile.copiesDiscount && isWithoutRows(original)))
        throw Refusal(capitalized(profile.nounAccusative) + " nelze kopírovat!", "Fakturace");
    // Set ahead of the numbering and of every helper that asks copy.type().
    profile.setInvoicingType(header, *type);
    forgetHistory(copy);
    undoDeductions(header);
    numberInvoice(document, Numbering::Provisional, !copying.archive);
    if (copying.kind == CopyKind::CreditNote) {
        completeCreditNote(copy, original, number);
        return false;
    }
    return completeInvoice(copy, original);
}

StoredInvoice copyOfInvoice(Company& company, const InvoiceProfile& profile, const StoredInvoice& original,
                            const InvoiceCopying& copying, Answerer answerer, Notices notices)
{
    // A full copy by value: the original stays untouched, and its rows serve below as the pattern
    // for relinking the duplicates.
    StoredInvoice copy = original;
    copy.header.set(idColumn, company.oUniq.Nove_ID(profile.header()));
    // One run of ids is reserved for all rows, handed out in order: from 50, three rows get 50, 51
    // and 52. An invoice without rows reserves none.
    Id id = copy.rows.empty() ? 0 : company.db.reserveIds(profile.rows, copy.rows.size());
    for (Record& row : copy.rows)
        row.set(idColumn, id++).setValue(profile.rows.parentLink()->column, copy.header.id());
    // The copied payments, sources, retentions and deductions still carry their old ids, which
    // does no harm because forgetHistory empties these lists. Whether the copy was repriced is not
    // passed on, and a Refusal goes through to the caller.
    completeCopy({company, profile, copy.header, copy.rows, copy.payments, copy.sources, copy.retentions,
                  copy.deductions, std::move(answerer), std::move(notices)},
                 original.rows, copying);
    return copy;
}

} // namespace kolt
