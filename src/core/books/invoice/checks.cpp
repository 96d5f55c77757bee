/*
 * Decides whether an invoice may be saved, and corrects parts of its header and rows on the way.
 * walk() runs a fixed array of checks over one Checking, which joins the document, the context of
 * the save and a Verdict that gathers the reasons and speaks to the user. The refused... helpers
 * return texts and leave the telling to the verdict. The order counts: a check can fill fields
 * that a later one reads, and several keep quiet once a reason stands. An empty list of reasons
 * lets acceptInvoice and judgeInvoice hand out an InvoiceAcceptance tied to the document's state,
 * while invoiceRecordRefusals judges a record with no walk, question or correction.
 */
#include "books/invoice/checks.h"

#include "books/currency.h"
#include "books/invoice/storing.h"
#include "books/invoice/types.h"
#include "books/payments/credit.h"
#include "books/payments/payment_terms.h"
#include "books/sales/invoice_sale.h"
#include "books/totals/document_totals.h"
#include "books/vat/tax_advance_slots.h"
#include "books/vat/typed_breakdown.h"
#include "books/vat/vat_code.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_types.h"
#include "company/business_year.h"
#include "company/company.h"
#include "company/keys/edition.h"
#include "company/keys/invoicing.h"
#include "company/keys/periods.h"
#include "company/keys/receivables.h"
#include "company/keys/rounding.h"
#include "company/keys/sales_registration.h"
#include "company/keys/stock.h"
#include "company/keys/vat.h"
#include "schema/code_lists.h"
#include "schema/invoices.h"
#include "schema/jobs.h"
#include "schema/kinds.h"
#include "schema/partners.h"

namespace kolt {

namespace {

// The condition and the text are both worked out before the call, whatever the condition says. A
// condition that reads a field which may be absent, or that depends on an earlier refusal, must
// therefore guard itself with && at the call.
void refuseIf(QStringList& refused, bool condition, const QString& text)
{
    if (condition)
        refused << text;
}

/// Whether some record has the one amount and lacks the other. A payment that settles an exchange difference has
/// only its amount in crowns.
bool anyLacks(const Records& records, const Column<Decimal>& lacked, const Column<Decimal>& filled)
{
    return std::ranges::any_of(records, [&](const Record& record) {
        // A record whose table has no `kr` counts as not marked. With `kc` 500 and `fcastka` 0 an
        // advance lacks its foreign amount; the same amounts marked `kr` pass.
        return record[lacked].isZero() && !record[filled].isZero() && !valueOr(record, field::kr);
    });
}

// The comparison is exact, with no tolerance for rounding: bases of 1000 and taxes of 210 need a
// `kc` of 1210, and 1209 fails.
bool addsUp(const Record& advance)
{
    const Breakdown parts = advanceInHome.read(advance);
    return sum(parts.base) + sum(parts.tax) == advance[field::kc];
}

/// An advance that was taxed at a former rate can bring its slot down to nothing, but not below.
bool overdrawsAcrossRateChange(InvoiceDocument document)
{
    const Record& header = document.header;
    // Only advances paid before the change count, and only against a supply on or after it. With a
    // base of 1000, deductions of 1000 pass and 1000.01 overdraws.
    const auto overdraws = [&](Slot slot, Date change) {
        Decimal deducted;
        for (const Record& advance : document.deductions)
            if (advance[field::paidOn] < change)
                deducted += advance[advanceInCurrency.base[slot]];
        // The test for zero comes first because a negative base would otherwise count as overdrawn
        // with nothing deducted from it.
        return !deducted.isZero() && header[field::uskut] >= change && deducted > header[inDocumentCurrency.base[slot]];
    };
    // Each slot has its own day of change, so an advance can be at a former rate in one slot and
    // at the current one in another.
    return overdraws(Slot::Reduced, document.company[dVrkZmenaDph1]) ||
           overdraws(Slot::Basic, document.company[dVrkZmenaDph2]) ||
           overdraws(Slot::SecondReduced, document.company[dVrkZmenaDph3]);
}

// These two texts are shared, as the walk and invoiceRecordRefusals both give them.
const QString entryDateRefusal = "Datum zápisu nemůže být prázdné!";
const QString numberRefusal = "Číslo faktury musí být vyplněno!";

// The dates are tested independently, so one save reports all that are blank. How they stand to
// each other is left to checkTermDates.
QStringList refusedTermDates(const Record& header)
{
    QStringList refused;
    refuseIf(refused, header[field::datum].isEmpty(), entryDateRefusal);
    refuseIf(refused, header[field::vystavena].isEmpty(), "Datum vystavení nemůže být prázdné!");
    refuseIf(refused, header[field::splatnost].isEmpty(), "Datum splatnosti nemůže být prázdné!");
    return refused;
}

QStringList refusedKind(InvoiceDocument document, const SparedChecks& spared = {})
{
    const QString kind = document.header[field::druh];
    // A blank kind is refused even when unlisted kinds are spared; sparing only skips the lookup
    // below.
    if (kind.isEmpty())
        return {"Druh dokladu nemůže být prázdný!"};
    // The kind must be listed in the group of this register's profile. The same code in another
    // group does not count.
    const Filter listed = Cisdokl::druh == kind && Cisdokl::skupina == document.profile.kindGroup;
    if (!spared.unlistedKind && !document.company.db.exists(listed))
        return {"Druh dokladu nebyl nalezen v Dokladové řadě!"};
    return {};
}

QStringList refusedVatType(const Record& header)
{
    if (header[field::ex].isEmpty())
        return {"Typ daňového dokladu musí být vyplněn!"};
    return {};
}

QStringList refusedSupplyDate(InvoiceDocument document)
{
    const Record& header = document.header;
    if (!document.profile.hasSupplyDate)
        return {};
    const Date issued = header[field::vystavena];
    const Date supplied = header[field::uskut];
    QStringList refused;
    // A correction uses the field `uskut` as its day of correction, which may not be later than
    // the day of issue. An ordinary invoice only has to have the date filled.
    if (valueOr(header, field::dobropis)) {
        refuseIf(refused, supplied.isEmpty(), "Datum opravy musí být vyplněn!");
        // Reading `refused` here keeps a blank date from being compared as well. A correction
        // dated 10 March and issued on 9 March is refused; issued on the 10th it passes.
        refuseIf(refused, refused.isEmpty() && issued < supplied, "Datum vystavení nesmí být dřív než Datum opravy!");
    } else {
        const QString name = document.company[lVrkPlatceDph] ? "Uskutečnění zdanitelného plnění" : "Splnění dodávky";
        refuseIf(refused, supplied.isEmpty(), "Datum " + name + " musí být vyplněno!");
    }
    return refused;
}

/// The codes that the invoice names are listed, but for those that `spared` or the archive leaves as they are, and
/// a foreign currency has its rate.
QStringList refusedListedCodes(InvoiceDocument document, bool archive, bool notesElsewhere,
                               const SparedChecks& spared = {})
{
    const Record& header = document.header;
    Company& company = document.company;
    // A blank code is never unknown, so these fields stay optional here. Where one is required,
    // another test has to say so.
    const auto isUnknown = [&](const Column<QString>& code, const Column<QString>& listed) {
        return !header[code].isEmpty() && !company.db.exists(listed == header[code]);
    };
    const bool hasStock = !company[llParKoltUcto];
    // Jobs are looked up only with `llParKoltUcto` off; if `llParKoltObchod` is on as well, the
    // register's profile decides.
    const bool hasJobs = hasStock && (!company[llParKoltObchod] || document.profile.looksUpJobsInTrade);

    QStringList refused;
    // A missing rate is refused for archived and spared invoices too: neither flag is consulted
    // here.
    refuseIf(refused, !isHomeCurrency(company, header[field::mena]) && header[field::kurz].isZero(),
             "Není uveden kurz!");
    const bool keepsCodes = archive || spared.unlistedCodes;
    refuseIf(refused, !keepsCodes && isUnknown(field::stred, Cisstred::stred),
             "Středisko nebylo nalezeno v Seznamu středisek!");
    refuseIf(refused, hasJobs && !keepsCodes && isUnknown(field::zakazka, Zak1::zakazka),
             "Zakázka nebyla nalezena v Evidenci zakázek!");
    // The archive does not excuse an unknown partner. Only `notesElsewhere` or the spared check
    // for partners does.
    refuseIf(refused, !notesElsewhere && !spared.unknownPartner && isUnknown(document.profile.payable.ico, Cisico::ico),
             "Firma nebyla nalezena v Číselníku organizací!");
    return refused;
}

/// What a new invoice must have besides: its payment form and a listed warehouse for its stock; then the codes.
QStringList refusedCodes(InvoiceDocument document, const InvoiceCheckContext& context)
{
    const Record& header = document.header;
    Company& company = document.company;
    const SparedChecks& spared = context.spared;
    const bool hasStock = !company[llParKoltUcto];
    // Needing a warehouse and listing it are separate questions: a blank warehouse can only fail
    // the first, a filled one only the second. The lookup does not ask about the archive, unlike
    // those for the other codes.
    const bool needsWarehouse = !spared.missingWarehouse && document.profile.takesStock(header) && !company[lVrkSklSD1];
    const bool listsWarehouse = hasStock && !context.notesElsewhere && !spared.unlistedCodes;
    const QString warehouse = header[field::sklad];
    QStringList refused;
    refuseIf(refused, header[field::foruhr].isEmpty(), "Forma úhrady musí být vyplněna!");
    refuseIf(refused, needsWarehouse && warehouse.isEmpty(), "Sklad musí být vyplněn!");
    refuseIf(refused, listsWarehouse && !warehouse.isEmpty() && !company.db.exists(Cisskl::sklad == warehouse),
             "Sklad nebyl nalezen v Seznamu skladů!");
    return refused + refusedListedCodes(document, context.archive, context.notesElsewhere, spared);
}

QStringList refusedDeductions(InvoiceDocument document)
{
    const Record& header = document.header;
    const Records& advances = document.deductions;
    QStringList refused;
    refuseIf(refused, !std::ranges::all_of(advances, addsUp), "Součet základů a daní se nerovná částce celkem!");
    // The foreign amount and the crowns must be both filled or both zero. The two calls swap the
    // columns to test each direction, and each has its own text.
    refuseIf(refused, anyLacks(advances, field::fcastka, field::kc),
             "Částka v cizí měně není v jedné nebo více zálohách vyplněna!");
    refuseIf(refused, anyLacks(advances, field::kc, field::fcastka),
             "Částka v Kč není v jedné nebo více zálohách vyplněna!");

    // The largest of the four is above zero as soon as one of them is: 0, 0, 12 and 0 give 12.
    // Negative amounts, which owe nothing, do not trigger it.
    const bool owesAtAbolishedRate =
        std::max({header[field::zakzal3], header[field::dan3], header[field::zakzal3c], header[field::dan3c]}) > 0;
    // The two tests exclude each other. A header marked `vicesazeb` is tested only for a debt left
    // at the ended rate; other headers only for slots drawn below nothing, and then only if their
    // type computes tax.
    if (valueOr(header, field::vicesazeb))
        refuseIf(refused, header[field::uskut] >= secondReducedRateEnd() && owesAtAbolishedRate,
                 "V sazbě DPH 10% je vypočítán nedoplatek. Upravte fakturovanou částku v této sazbě!");
    else
        refuseIf(refused, vatTypeOf(header).computesTax() && overdrawsAcrossRateChange(document),
                 "Nelze použít odečet zálohy převyšující hodnotu faktury v případě rozdílných sazeb DPH. "
                 "Proveďte odečet do 0 Kč!");
    return refused;
}

QStringList refusedPayments(InvoiceDocument document)
{
    QStringList refused;
    refuseIf(refused, anyLacks(document.payments, field::zaplkcs, field::zaplcastka),
             "Částka v Kč není v jedné nebo více platbách vyplněna!");
    refuseIf(refused, anyLacks(document.payments, field::zaplcastka, field::zaplkcs),
             "Částka v cizí měně není v jedné nebo více platbách vyplněna!");
    return refused;
}

// What is compared is what remains to pay, not the invoice's total. With a usable credit of 10
// 000, a remainder of 10 000 passes and 10 000.01 exceeds it. A customer who is not found, or
// whose `lkredity` is off, has no limit here.
bool exceedsCredit(InvoiceDocument document, bool isNew)
{
    const TypFa type = document.profile.invoicingType(document.header);
    const bool isWatched = type == TypFa::Skladova || type == TypFa::Textova;
    // The test for `zbyva` must come before the comparison below, which reads it. An invoice that
    // is not new is left out: usable credit is kept less what stored documents still owe, so it
    // would be counted against itself.
    if (!document.company[lVrkObjUpoKred] || !isWatched || !isNew || !document.header.has(field::zbyva))
        return false;
    const auto customer = partnerOf(document.company, document.header);
    return customer && (*customer)[Cisico::lkredity] && document.header[field::zbyva] > (*customer)[Cisico::kredityp];
}

QStringList refusedSupplyCode(const Record& header)
{
    const VatDocumentType type = vatTypeOf(header);
    // The types of EU registration need a country and leave here, so they are not asked for a
    // supply code.
    if (type.isEuRegistration()) {
        if (header[field::kodsazeu].isEmpty())
            return {"Pro typ dokladu EU, EQ a ES musí být vyplněna i země registrace!"};
        return {};
    }
    // The column is tested first, as a header without `kodpln` has nothing to fill in and passes.
    if (header.has(field::kodpln) && lacksSupplyCode(type, header[field::kodpln]))
        return {missingSupplyCode};
    return {};
}

} // namespace

// Blank is not the only way to lack a code. For the type summaryOnly() a code outside "1", "2" and
// "3" counts as missing too, so "4" lacks and "2" does not. A type that takes no supply code lacks
// nothing, whatever the field holds.
bool lacksSupplyCode(const VatDocumentType& type, const QString& code)
{
    const bool isMissing =
        code.isEmpty() || (type == VatDocumentType::summaryOnly() && !QStringList{"1", "2", "3"}.contains(code));
    return type.takesSupplyCode() && isMissing;
}

// With EU rates the rates come from the country in `kodsazeu`, otherwise from the date column that
// the profile names. The first and the last tests of row rates both use this, so they judge by the
// same rates.
VatRates admittedRates(InvoiceDocument document)
{
    const Record& header = document.header;
    if (usesEuRates(header))
        return AppKody::DejSazbyEU(document.company, header[field::kodsazeu]);
    return ratesOf(document.company, header, header[document.profile.rateDate]);
}

namespace {

QStringList refusedReducedSlot(InvoiceDocument document, const VatRates& rates)
{
    const Record& header = document.header;
    // Either amount is enough, and a negative one counts as well. A tax left behind on a zero base
    // is therefore caught too.
    const bool usesReducedSlot = !header[field::zaklad5].isZero() || !header[field::dan5].isZero();
    if (rates.jednaSazbaDPH() && usesReducedSlot && !valueOr(header, field::vicesazeb) &&
        !valueOr(header, field::dobropis))
        return {"Platí jediná sazba DPH, částky ve snížené sazbě proto musí být nulové!"};
    return {};
}

} // namespace

// Gives at most one reason, however many rows are wrong; a document without rows passes.
QStringList refusedRowRates(InvoiceDocument document, const VatRates& rates)
{
    const auto admitted = [&](const Record& row) { return rates.admits(VatCode::parse(row[field::dan])); };
    if (!std::ranges::all_of(document.rows, admitted))
        return {"Na řádku máte nepovolenou sazbu DPH!"};
    return {};
}

namespace {

// Covers headers without the `vicesazeb` mark; those with it are judged by the amount still owed,
// in refusedDeductions. A single advance with a base in this slot is enough to refuse.
QStringList refusedAbolishedRate(InvoiceDocument document)
{
    const Record& header = document.header;
    const auto inSecondReduced = [](const Record& advance) {
        return !advance[advanceInHome.base[Slot::SecondReduced]].isZero();
    };
    if (!valueOr(header, field::vicesazeb) && !usesEuRates(header) && header[field::uskut] >= secondReducedRateEnd() &&
        std::ranges::any_of(document.deductions, inSecondReduced))
        return {"Zálohu ve druhé snížené sazbě DPH není od čeho odečíst!"};
    return {};
}

QStringList refusedGrossPrices(const Record& header)
{
    if (header[field::lsdph] && vatTypeOf(header) == VatDocumentType::reverseCharge())
        return {grossPricesUnderReverseCharge};
    return {};
}

QStringList refusedHomeBreakdown(InvoiceDocument document)
{
    Record& header = document.header;
    // The conditions run from cheap to dear: the breakdown is built only for a foreign invoice of
    // a type that typyzpohledavek() admits.
    if (isHomeCurrency(document.company, header[field::mena]) || !typyzpohledavek(invoicingType(header)) ||
        TypedBreakdown(document.company, header, {.rateDate = document.profile.rateDate}).addsUp())
        return {};
    return {"Součet základů a daní v Kč se nerovná částce k úhradě!"};
}

QStringList refusedRegistrationDate(InvoiceDocument document)
{
    // The day of the clock is compared with the working date that the user can set apart from it,
    // and only for an invoice marked for registration.
    const Company& company = document.company;
    if (company[lVrkEetEvid] && document.header[field::eet] && company.now().date() != company.workingDate())
        return {"Nelze vystavovat fakturu s povinností EET se změněným datem"};
    return {};
}

/// The crowns of a foreign breakdown differ from the conversion of its amounts: the user has typed them.
bool hasTypedCrowns(InvoiceDocument document)
{
    const Record& header = document.header;
    if (isHomeCurrency(document.company, header[field::mena]) || !typyzpohledavek(invoicingType(header)))
        return false;
    const Exchange exchange = exchangeOf(document.company, header);
    // Only the bases are compared, and the first difference settles it. At 25 crowns to the unit,
    // a base of 100 converts to 2500, so a stored 2501 counts as typed.
    for (const Slot slot : allSlots)
        if (header[inHomeCurrency.base[slot]] != exchange.toHome(header[inDocumentCurrency.base[slot]]).rounded())
            return true;
    return false;
}

/// The amount of the rows at rates that the invoice does not know, summed on a copy of its header.
Decimal amountAtUnknownRates(InvoiceDocument document)
{
    // A typed breakdown does not come from the rows, so there is no amount to look for and the
    // result is zero.
    if (document.profile.hasTypedBreakdown(document.header))
        return {};
    Record summed = document.header;
    return recomputeTotals(document.company, summed, document.rows, summed[document.profile.rateDate],
                           DiscountSource::Stored, document.codes)
        .atUnknownRates;
}

bool hasForbiddenTax(const Record& header)
{
    // The slots are compared one by one, not by their sum: taxes of 100 and -100 cancel out but
    // still count as forbidden tax.
    return !vatTypeOf(header).computesTax() && inHomeCurrency.tax.read(header) != SlotAmounts();
}

void dropTax(Record& header, const std::function<void()>& retotal)
{
    // Both currencies are cleared together, and before the totals are made again, so that neither
    // keeps the old tax.
    header.clear(inHomeCurrency.tax.columns()).clear(inDocumentCurrency.tax.columns());
    retotal();
}

QString forbiddenTaxQuestion(const Record& header)
{
    return QString("Faktura s typem %1 nemůže obsahovat DPH. Vynulovat částky DPH?").arg(header[field::ex]);
}

/// The outcome of the checks so far, and the one voice they speak with.
class Verdict {
public:
    Verdict(InvoiceDocument document, const InvoiceCheckContext& context)
        : m_answerer(document.answerer), m_notices(document.notices), m_title(document.profile.title),
          m_tellsEachRefusal(context.tellsEachRefusal), m_asksNothing(context.spared.questions)
    {}

    bool isValid() const { return m_refused.isEmpty(); }
    bool isStopped() const { return m_stopped; }
    QStringList refused() const { return m_refused; }

    // A failure does not end the walk: reasons pile up, and later checks see them through
    // isValid(). The reason is kept whether or not it is told at once.
    void failIf(bool condition, const QString& reason, const QString& title = {})
    {
        if (!condition)
            return;
        if (m_tellsEachRefusal)
            warn(m_notices, reason, orOwn(title));
        m_refused << reason;
    }

    void failEach(const QStringList& reasons, const QString& title = {})
    {
        for (const QString& reason : reasons)
            failIf(true, reason, title);
    }

    /// A reason that the window does not tell again, as the user has just answered it or been told it.
    void failSilently(const QString& reason) { m_refused << reason; }

    /// Fails and walks no further.
    void stop(const QString& reason)
    {
        if (m_tellsEachRefusal)
            warn(m_notices, reason);
        m_refused << reason;
        // Only walk() reads this, after the check has returned. The check that calls stop() still
        // runs to its own end and has to return by itself.
        m_stopped = true;
    }

    // A warning is told and leaves no reason behind, so it cannot turn a valid invoice into a
    // refused one.
    void warnIf(bool condition, const QString& text, const QString& title = {}) const
    {
        if (condition)
            warn(m_notices, text, orOwn(title));
    }

    void tell(const QString& text) const { inform(m_notices, text, m_title); }

    /// Offers a correction of the document; true to make it.
    bool asks(const QString& question, bool preferYes, const QString& title = {}) const
    {
        // With questions spared the answer is No, so an offered correction is not made.
        return !m_asksNothing && ask(m_answerer, question, preferYes, orOwn(title));
    }

    /// Asks whether the save is to go on all the same; No fails, in the question's words.
    void askIf(bool condition, const QString& question, bool preferYes = true, const QString& title = {})
    {
        // With questions spared the save goes on, as if the user had said Yes. This is the
        // opposite of asks(), so a doubt belongs here and a change of the document there.
        if (condition && !m_asksNothing && !ask(m_answerer, question, preferYes, orOwn(title)))
            failSilently(question);
    }

private:
    QString orOwn(const QString& title) const { return title.isEmpty() ? m_title : title; }

    Answerer m_answerer;
    Notices m_notices;
    QString m_title;
    bool m_tellsEachRefusal;
    bool m_asksNothing;
    QStringList m_refused;
    bool m_stopped = false;
};

/// One walk over the checks.
struct Checking {
    InvoiceDocument document;
    // Held by reference, so the context must outlive the walk. The callers pass their own
    // parameter, which does.
    const InvoiceCheckContext& context;
    Verdict verdict;

    // The header is reached by reference even from a const method, so what a check sets is set in
    // the caller's document and is seen by the checks after it.
    Record& header() const { return document.header; }
    Company& company() const { return document.company; }
    const InvoiceProfile& profile() const { return document.profile; }
    QString caption() const { return context.caption.isEmpty() ? profile().title : context.caption; }

    // The callback in the context takes the place of totalInvoice; the two are not both run.
    void retotal() const
    {
        if (context.retotal)
            context.retotal();
        else
            totalInvoice(document);
    }
};

// The checks, each in the place that the list at the end gives it.

/// A register whose rows' rates are tested before all else stops at a row that its issue date refuses.
void checkRowRatesFirst(Checking& c)
{
    if (!c.profile().testsRowRatesFirst)
        return;
    const QStringList refused = refusedRowRates(c.document, admittedRates(c.document));
    if (refused.isEmpty())
        return;
    // refusedRowRates gives at most one reason, so the first is the whole of it. The rows are
    // shown after the reason has been recorded.
    c.verdict.stop(refused.front());
    if (c.context.showRefusedRows)
        c.context.showRefusedRows();
}

void checkCustomer(Checking& c)
{
    // The preferred answer is No here, unlike most of the questions that let a save go on.
    c.verdict.askIf(c.header()[field::icoodb].isEmpty(), "Není zadán odběratel, chcete pokračovat?", false,
                    "Kontrola odběratele");
}

void checkTermDates(Checking& c)
{
    const Record& header = c.header();
    c.verdict.failEach(refusedTermDates(header));
    // Warned of only while no reason stands, which also means that both dates are filled. A due
    // date equal to the day of issue passes.
    c.verdict.warnIf(c.verdict.isValid() && header[field::vystavena] > header[field::splatnost],
                     "Datum splatnosti je nižší než datum vystavení!");
}

void checkKind(Checking& c)
{
    if (c.context.archive)
        return;
    const QStringList refused = refusedKind(c.document, c.context.spared);
    c.verdict.failEach(refused);
    // The right to use the kind is asked only once the kind has passed the list, and only if the
    // context brings that test.
    if (refused.isEmpty() && c.context.mayUseKind) // a copy brings the kind of its original along
        c.verdict.failIf(!c.context.mayUseKind(), forbiddenKind);
}

void checkNumber(Checking& c)
{
    // A blank number is no fault when the save is going to give one.
    c.verdict.failIf(!c.context.numberedBySave && c.header()[field::doklad].isEmpty(), numberRefusal);
}

void checkRowTypes(Checking& c)
{
    const VatDocumentType type = vatTypeOf(c.header());
    const Records& rows = c.document.rows;
    // The test for empty rows matters: all_of is true of an empty list, and an invoice without
    // rows would be refused for having rows of another type.
    if (type.isBlank() || type.isOutsideVat() || typyzpohledavek(invoicingType(c.header())) || rows.empty())
        return;
    // A row with a blank type follows the header. The refusal needs every row to name another
    // type, so a single row that is blank or agrees lets the invoice pass.
    const auto hasOtherType = [&](const Record& row) { return !vatTypeOf(row).isBlank() && vatTypeOf(row) != type; };
    c.verdict.failIf(std::ranges::all_of(rows, hasOtherType),
                     "Pro všechny řádky nelze použít jiný typ daňového dokladu, než je uveden v záhlaví!");
}

void checkVatType(Checking& c)
{
    c.verdict.failEach(refusedVatType(c.header()));
    // For a tax document the supply code is tested later, in checkVat, which leaves before that
    // point for the others. Each profile thus meets that test once.
    if (c.profile().checkedAsTaxDocument)
        checkRowTypes(c);
    else // no supply code and no rows of other types: only the country of registration goes with the type
        c.verdict.failEach(refusedSupplyCode(c.header()));
}

void checkSupplyDate(Checking& c)
{
    const Record& header = c.header();
    if (!c.profile().hasSupplyDate)
        return;
    c.verdict.failEach(refusedSupplyDate(c.document));
    // The deadline includes the fifteenth day: issued on 1 March, a supply on 16 March passes and
    // one on 17 March is warned of.
    c.verdict.warnIf(c.verdict.isValid() && vatTypeOf(header).hasSupplyDeadline() &&
                         header[field::uskut] > header[field::vystavena] + 15,
                     "Datum uskutečnění musí být do 15 dní po vystavení!");
}

void noteOtherYears(Checking& c)
{
    if (!c.profile().hasSupplyDate || !c.context.isNew || c.context.archive)
        return;
    // Tells without failing. A blank date is skipped, and the wording depends on whether the
    // company keeps a business year of its own.
    const auto note = [&](const Column<Date>& date, const char* ofBusinessYear, const char* ofCalendarYear) {
        const Date day = c.header()[date];
        if (!day.isEmpty() && !PatriDoHR(c.company(), day))
            c.verdict.tell(c.company()[lVrkHospRok] ? ofBusinessYear : ofCalendarYear);
    };
    note(field::pripad, "Datum účetního případu neodpovídá hospodářskému roku!",
         "Rok účetního případu neodpovídá zpracovávanému roku!");
    note(field::uskut, "Datum uskutečnění zdanitelného plnění neodpovídá hospodářskému roku!",
         "Rok uskutečnění zdanitelného plnění neodpovídá zpracovávanému roku!");
    // This runs before fillSendingDate, so it notes the date that the user entered and not one
    // filled in by the walk.
    if (valueOr(c.header(), field::dobropis))
        note(field::dobrdat, "Datum data doruční neodpovídá hospodářskému roku!",
             "Rok data doruční neodpovídá zpracovávanému roku!");
}

void fillSendingDate(Checking& c)
{
    Record& header = c.header();
    if (c.context.spared.questions || !valueOr(header, field::dobropis) || !header[field::dobrdat].isEmpty())
        return;
    // The sign of the whole tax decides, not that of a single slot: 210 and -300 make -90. A
    // positive sum takes the day of correction without asking, a negative one offers the day of
    // issue unless `lVrkDatZaslani` is on, and zero fills nothing.
    const Decimal tax = sum(inHomeCurrency.tax.read(header));
    if (tax > 0) {
        c.verdict.tell("Datum zaslání se nerovná datu opravy. Bude opraveno.");
        header.set(field::dobrdat, header[field::uskut]);
    } else if (tax < 0 && !c.company()[lVrkDatZaslani] &&
               c.verdict.asks("Doplnit datum zaslání dle data vystavení?", false)) {
        header.set(field::dobrdat, header[field::vystavena]);
    }
}

void checkCodes(Checking& c)
{
    c.verdict.failEach(refusedCodes(c.document, c.context));
}

/// An invoice in the accounting currency has the same amounts in both sets of fields.
void copyHomeAmounts(Checking& c)
{
    // This has to come before checkAmounts, where the deductions are held against the bases in the
    // document's currency. Without the copy a crown invoice could be judged by amounts left from
    // before.
    Record& header = c.header();
    if (!isHomeCurrency(c.company(), header[field::mena]))
        return;
    using Fields = BreakdownFields;
    // Each pointer to member picks the same group of columns in both sets, so what is read from
    // the crowns is written to its counterpart.
    for (const auto family : {&Fields::base, &Fields::remainingBase, &Fields::tax, &Fields::advanceBase})
        (inDocumentCurrency.*family).write(header, (inHomeCurrency.*family).read(header));
    for (const auto amount : {&Fields::total, &Fields::totalWithAdvances, &Fields::advances})
        header.set(inDocumentCurrency.*amount, header[inHomeCurrency.*amount]);
    header.set(field::zaplcastka, header[field::zaplkcs]);
    setIfKept(header, Poh1::zbyvac, valueOr(header, Poh1::zbyva));
}

void checkTypedCrowns(Checking& c)
{
    if (c.context.crownsTyped)
        c.verdict.failEach(refusedHomeBreakdown(c.document));
}

/// The settings let a customer over the credit limit after a question, or refuse him.
void checkAmounts(Checking& c)
{
    c.verdict.failEach(refusedDeductions(c.document));
    c.verdict.failEach(refusedPayments(c.document));
    // Worked out once for both branches, so the setting changes only what follows from exceeding
    // the credit and not how it is measured.
    const bool exceeds = exceedsCredit(c.document, c.context.isNew);
    if (c.company()[lVrkObjUlozKred])
        c.verdict.failIf(exceeds, "Odběratel překročil svůj kredit!", "Kontrola odběratele");
    else
        c.verdict.askIf(exceeds, "Odběratel překročil svůj kredit, chcete pokračovat?", true, "Kontrola odběratele");
}

bool hasRate(const Record& row)
{
    // Goes by the numeric value of the code, so a code whose value is zero counts as no rate.
    return !AppKody::dph2val(row[field::dan]).isZero();
}

void offerRewrite(Checking& c, const QString& question, const QString& code)
{
    // No leaves the rows as they are and fails nothing; the save goes on with the rates that the
    // question named.
    if (!c.verdict.asks(question.arg(c.header()[field::ex]), true))
        return;
    if (c.context.focusRows)
        c.context.focusRows();
    // Only rows with a rate are rewritten, so other codes survive. The totals follow at the end,
    // as the old ones still hold the tax of the former rates.
    for (Record& row : c.document.rows)
        if (hasRate(row))
            row.set(field::dan, code);
    c.retotal();
}

void holdTypeAgainstRates(Checking& c)
{
    const VatDocumentType type = vatTypeOf(c.header());
    // An invoice that already has a reason against it is not offered a rewrite. One without rows
    // leaves here too, as none_of is true of an empty list.
    if (!c.verdict.isValid() || type.computesTax() || type == VatDocumentType::reverseCharge() ||
        std::ranges::none_of(c.document.rows, hasRate))
        return;
    if (type == VatDocumentType::nonPayer())
        offerRewrite(c,
                     "Řádky obsahují sazby DPH, ale typ dokladu %1 odpovídá nulové sazbe.\n"
                     "Přejete si přepsat tyto sazby na \"0\"?",
                     VatCode(0).toString());
    else if (c.header()[field::lsdph])
        c.verdict.askIf(true, QString("Typ dokladu %1 odpovídá osvobozenému plnění, ale ceny v řádcích jsou s DPH. "
                                      "Chcete pokračovat v ukládání?")
                                  .arg(type.code()));
    else
        offerRewrite(c,
                     "Řádky obsahují nenulové sazby DPH, ale typ dokladu %1 odpovídá osvobozenému plnění.\n"
                     "Přejete si přepsat tyto sazby na \"OS\"?",
                     "OS");
}

void checkTypedTax(Checking& c)
{
    const QString question = "Faktura s typem %1 má obsahovat DPH. Chcete pokračovat v ukládání?";
    // Two opposite faults are tested: a type that computes tax with none typed, and one that does
    // not with some typed. The first may be saved after a Yes, the second only once the tax is
    // gone.
    c.verdict.askIf(lacksTax(c.header()), question.arg(c.header()[field::ex]));
    if (!hasForbiddenTax(c.header()))
        return;
    // With questions spared asks() says No, so such an invoice is refused and its tax is left
    // standing.
    if (c.verdict.asks(forbiddenTaxQuestion(c.header()), false))
        dropTax(c.header(), [&c] { c.retotal(); });
    else
        c.verdict.failSilently(forbiddenTaxQuestion(c.header()));
}

/// A rate on the wrong side of its last change.
struct WrongRate {
    Decimal wrong;
    Decimal right;
    bool isOutdated; ///< otherwise it was not in force yet
};

// Tests both rates that have a former value against the day in the profile's date column. Say 20
// became 21 on 1 January: a row at 20 supplied on 5 January is wrong and outdated, with 21 as the
// right rate. A row at 21 supplied on 30 December is wrong and not yet in force, with 20 as the
// right one.
std::vector<WrongRate> wrongRatesIn(InvoiceDocument document)
{
    const Company& company = document.company;
    const Date supply = document.header[document.profile.rateDate];
    const VatRates inForce = ratesOn(company, supply);
    std::vector<WrongRate> found;
    const auto test = [&](const Decimal& current, const Decimal& former, Date changed) {
        // A blank day counts as after the change, so the former rate is the one under suspicion.
        const bool early = !supply.isEmpty() && supply < changed;
        const WrongRate rate{early ? current : former, early ? former : current, !early};
        const auto carriesIt = [&](const Record& row) { return AppKody::dph2val(row[field::dan]) == rate.wrong; };
        // A rate that the day still admits is left alone even if it is the former value of this
        // slot, and a rate that no row carries is not reported.
        if (!inForce.admits(VatCode(rate.wrong)) && std::ranges::any_of(document.rows, carriesIt))
            found.push_back(rate);
    };
    test(company[nVrkSazDph1], company[nVrkSazDph1old], company[dVrkZmenaDph1]);
    test(company[nVrkSazDph2], company[nVrkSazDph2Old], company[dVrkZmenaDph2]);
    return found;
}

/// "15 %" or "15 % a 20 %".
QString percents(const std::vector<WrongRate>& rates, Decimal WrongRate::*which)
{
    QStringList texts;
    for (const WrongRate& rate : rates)
        texts << (rate.*which).toString() + " %";
    return texts.join(" a ");
}

/// Rows at a rate that is not in force on the day of the supply fail, and an outdated one is offered its
/// replacement, which the user saves again.
void holdRatesToTheirDay(Checking& c)
{
    if (!c.verdict.isValid() || vatTypeOf(c.header()).isEuRegistration() || valueOr(c.header(), field::vicesazeb))
        return;
    std::vector<WrongRate> rates = wrongRatesIn(c.document);
    if (rates.empty())
        return;
    const Date day = c.header()[c.profile().rateDate];
    // The report is made before the list is narrowed below, so it names the rates not yet in force
    // together with the outdated ones.
    const QString report =
        QString(c.profile().hasSupplyDate
                    ? "Vzhledem k datu uskutečnění zdanitelného plnění %1 řádky obsahují %2 DPH = %3!"
                    : "Vzhledem k datu vystavení %1 řádky obsahují %2 DPH = %3!")
            .arg(day.toCzech(), rates.size() > 1 ? "chybné sazby" : "chybnou sazbu",
                 percents(rates, &WrongRate::wrong));
    // Only outdated rates get a replacement. If none is left, all the wrong ones were too early,
    // and the invoice fails with the report told in the usual way.
    std::erase_if(rates, [](const WrongRate& rate) { return !rate.isOutdated; });
    if (rates.empty())
        return c.verdict.failIf(true, report);
    const QString offer = QString(rates.size() > 1 ? "Přejete si sazby %1 nahradit sazbami %2?"
                                                   : "Přejete si sazbu %1 nahradit sazbou %2?")
                              .arg(percents(rates, &WrongRate::wrong), percents(rates, &WrongRate::right));
    if (c.verdict.asks(report + "\n" + offer, true)) {
        for (Record& row : c.document.rows) {
            // Each row is looked up once by its value before the change, so a replacement that
            // equals another wrong rate in the list is not replaced again.
            const auto rate = std::ranges::find(rates, AppKody::dph2val(row[field::dan]), &WrongRate::wrong);
            if (rate != rates.end())
                row.set(field::dan, AppKody::dph2str(rate->right));
        }
        c.retotal();
    }
    // Fails after either answer, and also when no question may be asked. It is silent because the
    // report was part of the question.
    c.verdict.failSilently(report);
}

void checkRowRates(Checking& c)
{
    holdRatesToTheirDay(c);
    // Read after the rates were held to their day, which may have rewritten rows or recorded a
    // reason; the narrower tests below look at that result.
    const VatRates rates = admittedRates(c.document);
    if (c.verdict.isValid())
        c.verdict.failEach(refusedReducedSlot(c.document, rates));

    const auto lacksRate = [](const Record& row) {
        // Only a text row with a price and a blank rate raises the question. A row that is a mere
        // note, with no price, needs no rate.
        return row[field::typ] == TypKarty::Text && !row[field::cenarad].isZero() && row[field::dan].isEmpty();
    };
    c.verdict.askIf(c.verdict.isValid() && std::ranges::any_of(c.document.rows, lacksRate),
                    "Textové řádky nemají zadanou sazbu DPH.\nChcete pokračovat v ukládání?", true, c.caption());
    // The callback, if there is one, spares summing the rows again here.
    const Decimal atUnknownRates =
        c.context.atUnknownRates ? c.context.atUnknownRates() : amountAtUnknownRates(c.document);
    // One of the two tests runs, not both, so the same rows are not reported twice. The second
    // also catches rows whose amounts cancel out: 100 and -100 at unknown rates sum to zero and
    // pass the first.
    if (c.verdict.isValid() && atUnknownRates > 0)
        c.verdict.failIf(true, "V řádcích se vyskytují neplatné sazby DPH.", c.caption());
    else
        c.verdict.failEach(refusedRowRates(c.document, rates), c.caption());
}

/// The VAT document type against the rates, and the rates against the day of the supply.
void checkVat(Checking& c)
{
    holdTypeAgainstRates(c);
    if (!c.profile().checkedAsTaxDocument) // its rows' rates were tested before all else
        return;
    c.verdict.failEach(refusedSupplyCode(c.header()));
    // Without rows the tax is typed into the header, so it has to be held against the type
    // directly.
    if (isWithoutRows(invoicingType(c.header())))
        checkTypedTax(c);

    const RoundTo rounding = c.company()[nVrkZaokrDph];
    c.verdict.warnIf(c.header()[c.profile().rateDate] >= Date(2009, 1, 1) && rounding != RoundTo::Hellers &&
                         rounding != RoundTo::Crowns,
                     "Od 1.1.2009 se DPH zaokrouhluje na haléře nebo na celé koruny!");
    checkRowRates(c);
    c.verdict.failEach(refusedAbolishedRate(c.document), c.caption());
}

/// A paid flag that the user ticks against what the payments say is offered its correction; the answer fails nothing.
void checkPaidFlag(Checking& c)
{
    // The question is put past the verdict, straight to the answerer, so the sparing of questions
    // has to be tested here.
    if (c.verdict.isValid() && !c.context.spared.questions)
        offerPaidFlag(c.document, c.document.answerer);
}

void checkGrossPrices(Checking& c)
{
    c.verdict.failEach(refusedGrossPrices(c.header()));
}

void checkRegistration(Checking& c)
{
    if (!c.verdict.isValid())
        return;
    Record& header = c.header();
    Company& company = c.company();
    // Asked only while `eet` is not ticked, and the correction below only when it is, so one
    // invoice does not meet both questions.
    c.verdict.askIf(company[lVrkEetEvid] && c.context.isNew && !header[field::eet] &&
                        paymentFormOf(company, header[field::foruhr])[Cisuhr::eet],
                    "Podle typu úhrady by částka měla jít do EET, ale na dokladu není zaškrtnuta položka EET. "
                    "Chcete pokračovat v ukládání?");
    const bool mayCorrect = !c.context.spared.questions;
    if (mayCorrect && header[field::eet] && !c.context.wasRegistered && registeredAmount(c.document).isZero()) {
        c.verdict.askIf(true, "Položka " + c.profile().words.total +
                                  " je nulová, nelze zaškrtnout EET. Chcete pokračovat v ukládání?");
        // The verdict was valid until this question, so it now holds the answer alone. Yes leaves
        // it valid and unticks `eet`; No fails it and keeps the tick.
        header.set(field::eet, !c.verdict.isValid());
    }
    if (c.verdict.isValid())
        c.verdict.failEach(refusedRegistrationDate(c.document));
    // A registered sale is not undone by cancelling the advance invoice: it stays valid instead.
    if (mayCorrect && c.verdict.isValid() && company[lVrkEetEvid] && header[field::eet] &&
        valueOr(header, field::zrusena) && !header[field::kcs].isZero()) {
        // A sale unticked just above does not come here, as `eet` is read again. The cancellation
        // is withdrawn only after a Yes; after a No the header stays as the user left it.
        c.verdict.askIf(true, "Nelze rušit nenulovou fakturu s povinností EET. Chcete pokračovat v ukládání?");
        if (c.verdict.isValid())
            header.set(field::zrusena, false);
    }
}

/// A valid invoice of an open period is posted, whatever it was marked; one from outside keeps its mark.
void clearUnposted(Checking& c)
{
    // Stands last in the list because it needs the outcome of all the other checks: a refused
    // invoice must keep its mark.
    if (c.verdict.isValid() && !c.context.spared.questions && !c.header()[field::stara])
        setIfKept(c.header(), Poh1::neuctovat, false);
}

/// The checks in the order of the window.
constexpr void (*invoiceChecks[])(Checking&) = {
    checkRowRatesFirst, checkCustomer,  checkTermDates,  checkKind,        checkNumber,       checkVatType,
    checkSupplyDate,    noteOtherYears, fillSendingDate, checkCodes,       copyHomeAmounts,   checkTypedCrowns,
    checkAmounts,       checkVat,       checkPaidFlag,   checkGrossPrices, checkRegistration, clearUnposted,
};

} // namespace

// Leaves the callbacks of the context unset, so the walk makes its totals and its sum at unknown
// rates from the document itself. Whether the crowns are typed is settled here, before a check can
// change the header.
InvoiceCheckContext runContext(InvoiceDocument document, bool isNew)
{
    return {.isNew = isNew,
            .archive = document.isArchived(),
            .numberedBySave = isNew,
            .crownsTyped = hasTypedCrowns(document)};
}

namespace {

void walk(Checking& checking)
{
    for (const auto check : invoiceChecks) {
        check(checking);
        if (checking.verdict.isStopped())
            return;
    }
}

} // namespace

// The document may come back changed even when it is refused: dates filled, amounts copied, rates
// rewritten. A Refusal thrown during a question is not caught here and reaches the caller.
QStringList checkInvoice(InvoiceDocument document, const InvoiceCheckContext& context)
{
    Checking checking{document, context, Verdict(document, context)};
    walk(checking);
    return checking.verdict.refused();
}

InvoiceCheckContext outsideContext(InvoiceDocument document)
{
    // Judged as a new invoice, so the notes on other years and the credit limit apply, but a blank
    // number is refused.
    InvoiceCheckContext context = runContext(document, true);
    context.numberedBySave = false; // it came with its number
    context.spared = sparedOutside;
    return context;
}

QStringList invoiceRefusals(InvoiceDocument document, const InvoiceCheckContext& context)
{
    // Made outside the try block, so that the reasons gathered before the exception are still
    // there to be returned with the last one.
    Checking checking{document, context, Verdict(document, context)};
    try {
        walk(checking);
    } catch (const Refusal& refusal) {
        // The walk cannot go on without the answer: the question is the last reason.
        checking.verdict.failSilently(refusal.text());
    }
    return checking.verdict.refused();
}

namespace {

// Names the parts that an acceptance covers: the header and the five lists of records. The
// constructor and isOf both use it, so they cannot come to compare different parts.
JudgedState stateOf(InvoiceDocument document)
{
    return {document.header,
            {document.rows, document.payments, document.sources, document.retentions, document.deductions}};
}

} // namespace

InvoiceAcceptance::InvoiceAcceptance(InvoiceDocument document) : m_state(stateOf(document)) {}

bool InvoiceAcceptance::isOf(InvoiceDocument document) const
{
    // Builds the state again and compares it with the one held since the acceptance. A document
    // that differs in a covered part has to be judged anew.
    return m_state == stateOf(document);
}

std::optional<InvoiceAcceptance> acceptInvoice(InvoiceDocument document, const InvoiceCheckContext& context)
{
    if (!checkInvoice(document, context).isEmpty())
        return std::nullopt;
    // The last questions come only when the checks have found nothing, so the user is not asked
    // about an invoice that would be refused anyway.
    if (context.lastQuestions && !context.lastQuestions())
        return std::nullopt;
    // Taken at the very end, so the state includes the corrections that the walk has made.
    return InvoiceAcceptance(document);
}

InvoiceJudgement judgeInvoice(InvoiceDocument document, const InvoiceCheckContext& context)
{
    QStringList refusals = invoiceRefusals(document, context);
    // The result has either reasons or an acceptance, never both. Unlike acceptInvoice, this does
    // not ask the context's last questions, and a question that cannot be answered becomes a
    // reason.
    if (!refusals.isEmpty())
        return {std::move(refusals), std::nullopt};
    return {{}, InvoiceAcceptance(document)};
}

QStringList invoiceRecordRefusals(InvoiceDocument document, bool archive)
{
    const Record& header = document.header;
    QStringList refused;
    refuseIf(refused, header[field::doklad].isEmpty(), numberRefusal);
    refuseIf(refused, header[field::datum].isEmpty(), entryDateRefusal);
    // The window asks at every save for the day of issue, the due date and the form of payment, also of an invoice
    // that came from elsewhere.
    refuseIf(refused, header.table().has(field::vystavena) && header[field::vystavena].isEmpty(),
             "Datum vystavení nemůže být prázdné!");
    refuseIf(refused, header.table().has(field::splatnost) && header[field::splatnost].isEmpty(),
             "Datum splatnosti nemůže být prázdné!");
    // A blank kind passes here, while the walk refuses it for an invoice outside the archive.
    // Nothing is spared, so a filled one must be listed.
    if (!archive && !header[field::druh].isEmpty())
        refused << refusedKind(document);
    refuseIf(refused, header.table().has(field::foruhr) && header[field::foruhr].isEmpty(),
             "Forma úhrady musí být vyplněna!");
    return refused + refusedListedCodes(document, archive, false);
}

bool lacksTax(const Record& header)
{
    // One taxed slot is enough: a remaining base of 1000 with no tax lacks it, even if another
    // slot has its tax. A slot with a zero base needs none.
    const SlotAmounts bases = inHomeCurrency.remainingBase.read(header);
    const SlotAmounts taxes = inHomeCurrency.tax.read(header);
    return vatTypeOf(header).computesTax() &&
           std::ranges::any_of(taxedSlots, [&](Slot slot) { return !bases[slot].isZero() && taxes[slot].isZero(); });
}

// True means that the header holds no forbidden tax when this returns, either because there was
// none or because the user let it be cleared. On No the header is unchanged. The question is put
// directly, with no regard to spared questions.
bool dropForbiddenTax(InvoiceDocument document, const std::function<void()>& retotal)
{
    Record& header = document.header;
    if (!hasForbiddenTax(header))
        return true;
    if (!ask(document.answerer, forbiddenTaxQuestion(header), false, document.profile.title))
        return false;
    dropTax(header, retotal);
    return true;
}

} // namespace kolt
