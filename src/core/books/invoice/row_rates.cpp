/*
 * Checks a typed VAT rate against those that the invoice admits and puts it into its stored form,
 * and compares an invoice's stored VAT breakdown with the one its rows give. A rate has to be
 * readable and admitted by the home rates or those of the country of registration; after that it
 * may have to fit the row's own VAT document type. The place of entry steers the checks, the day
 * of the rates and the wording of the refusal. The rate check throws its refusal, while the
 * comparison works on a copy and returns a text.
 */
#include "books/invoice/row_rates.h"

#include "books/currency.h"
#include "books/invoice/types.h"
#include "books/totals/document_totals.h"
#include "books/vat/vat_document_type.h"
#include "company/company.h"
#include "company/keys/vat.h"
#include "schema/references.h"

namespace kolt {
namespace {

const char* const ratesTitle = "Sazby DPH";

/// The day whose rates a place offers: the empty day for the panel of an invoice, which offers those of the settings.
Date offeredDay(RateEntry entry, Date rateDate)
{
    return entry == RateEntry::Panel ? Date() : rateDate;
}

/// The rate of a slot as the list names it, with the former one beside it where the invoice admits both.
QString withFormer(const Decimal& rate, const Decimal& former, bool admitsFormer)
{
    // The last percent sign is left out here, since the texts that the callers append begin with
    // it.
    return AppKody::dph2str(rate) + (admitsFormer ? "% a " + AppKody::dph2str(former) : QString());
}

/// The home rates as the refusal lists them: the basic, the first and the second reduced rate, the last left out
/// where neither the current nor an admitted former one exists.
QStringList homeRateLines(const Company& company, const Record& header, Date rateDate, RateEntry entry)
{
    const VatRates current = ratesOn(company, offeredDay(entry, rateDate));
    const bool admitsFormer = admitsFormerRates(header);
    const Decimal secondReduced = current[Slot::SecondReduced];
    const Decimal formerSecondReduced = admitsFormer ? company[nVrkSazDph3old] : Decimal();
    const QString lonely = entry == RateEntry::Panel ? "%    super snížená sazba DPH" : "%    2. snížená sazba DPH";
    QString third;
    // A zero rate means that there is none: two existing rates are joined, a single one stands
    // alone whether it is the current or the former, and with neither the line stays empty.
    if (!secondReduced.isZero() && !formerSecondReduced.isZero())
        third = withFormer(secondReduced, formerSecondReduced, true) + "%    2. snížená sazba DPH";
    else if (!secondReduced.isZero() || !formerSecondReduced.isZero())
        third = AppKody::dph2str(secondReduced.isZero() ? formerSecondReduced : secondReduced) + lonely;
    return {withFormer(current[Slot::Basic], company[nVrkSazDph2Old], admitsFormer) + "%   základní sazba DPH",
            withFormer(current[Slot::Reduced], company[nVrkSazDph1old], admitsFormer) + "%    1. snížená sazba DPH",
            third};
}

/// The lists of the country of registration as its register writes them.
QStringList euRateLines(Company& company, const Record& header, RateEntry entry)
{
    const auto country = company.db.first(Cissazeu::kod2 == header[field::kodsazeu]);
    // Without an entry for the country there are no rates to name, and rateList shows only its two
    // closing lines.
    if (!country)
        return {};
    const auto listed = [&country](const Column<QString>& list, const char* kind) {
        const QString rates = QString((*country)[list]).remove('"').trimmed();
        return rates.isEmpty() ? QString() : rates + kind;
    };
    const bool panel = entry != RateEntry::Grid;
    return {listed(Cissazeu::zakladni, "%   základní sazba DPH"),
            listed(Cissazeu::snizena, panel ? "%    snížená sazba DPH" : "%    1. snížená sazba DPH"),
            listed(Cissazeu::zvysena, panel ? "%    zvýšená sazba DPH" : "%    2. snížená sazba DPH")};
}

/// The refusal of a rate that the invoice does not admit, which names those that it does. A rate left out keeps the
/// indent of its line.
QString rateList(QStringList lines)
{
    lines << " os     osvobozeno od DPH"
          << "          nezdanitelná částka";
    QString text = "Sazby DPH jsou následující:" + QString(15, ' ') + "\n\n";
    // An empty line adds its indent but no line break, so it leaves no blank line in the list; the
    // last line ends the text without a break.
    for (qsizetype i = 0; i < lines.size(); ++i)
        text += "  " + (lines[i].isEmpty() || i + 1 == lines.size() ? lines[i] : lines[i] + "\n");
    return text;
}

void requireAdmitted(Company& company, const Record& header, Date rateDate, const QString& typed, RateEntry entry)
{
    const VatCode code = VatCode::parse(typed);
    // Unreadable text parses to a blank code just as empty text does. Only the empty one is a real
    // choice, a row outside VAT; the other must end in a refusal.
    const bool isCode = !code.isBlank() || typed.trimmed().isEmpty();
    // Outside VAT, exempt and zero go with any invoice; the grid does not even ask for the country's rates for them.
    if (isCode && code.rate().isZero() && entry != RateEntry::Panel)
        return;
    const bool ofEuRegistration = vatTypeOf(header).isEuRegistration();
    if (ofEuRegistration) {
        if (header[field::kodsazeu].isEmpty())
            throw Refusal("Není vyplněna země registrace", ratesTitle);
        // Tested on the rate date even for the panel, although the rates that the panel admits are
        // then read for the empty day.
        if (ratesOf(company, header, rateDate)[Slot::Basic].isZero())
            throw Refusal("Země registrace nemá vyplněny sazby DPH", ratesTitle);
    }
    const VatRates rates = ratesOf(company, header, offeredDay(entry, rateDate));
    if (!isCode || !rates.admits(code))
        throw Refusal(rateList(ofEuRegistration ? euRateLines(company, header, entry)
                                                : homeRateLines(company, header, rateDate, entry)),
                      ratesTitle);
}

// Holds its fields by reference, so they have to outlive the group. The order of the words is the
// order in which differences are told.
struct ComparedGroup {
    QString prefix;
    const SlotFields& fields;
    std::vector<std::pair<Slot, QString>> words;
};

std::vector<ComparedGroup> comparedGroups(bool foreign)
{
    using enum Slot;
    const std::vector<std::pair<Slot, QString>> bases{{Exempt, "osvobozený"},
                                                      {Zero, "nulový"},
                                                      {Basic, "základní"},
                                                      {Reduced, "snížený"},
                                                      {SecondReduced, "2. snížený"}};
    // Tax is compared in the three taxed slots only. The two tax groups list the reduced rates in
    // opposite order, which shows in the message.
    std::vector<ComparedGroup> groups{
        {"Zaklad ", inDocumentCurrency.base, bases},
        {"DPH ", inDocumentCurrency.tax, {{Basic, "základní"}, {SecondReduced, "2. snížené"}, {Reduced, "snížené"}}}};
    // The home currency amounts are compared only where the invoice is in another currency.
    if (foreign) {
        groups.push_back({"Tuzemský zaklad ", inHomeCurrency.base, bases});
        groups.push_back({"Tuzemské DPH ",
                          inHomeCurrency.tax,
                          {{Basic, "základní"}, {Reduced, "snížené"}, {SecondReduced, "2. snížené"}}});
    }
    return groups;
}

} // namespace

void acceptRowRate(Company& company, const Record& header, Date rateDate, Record& row, RateEntry entry)
{
    // The row is written only after every check has passed, so a refusal leaves the text in it as
    // it was typed.
    requireAdmitted(company, header, rateDate, row[field::dan], entry);
    if (entry == RateEntry::Panel) {
        if (!vatTypeOf(row).isBlank() && !VatCode::parse(row[field::dan]).isExempt())
            throw Refusal("V řádku máte vyplněn typ daňového dokladu, lze zadat pouze sazbu \"os\".", ratesTitle);
    } else if (entry == RateEntry::Grid && !rowTypeFits(header, row)) {
        // An advance invoice's panel takes neither branch, so the row's own type does not matter
        // there.
        throw Refusal("Nepovolená sazba pro typ daňového dokladu");
    }
    const VatCode code = VatCode::parse(row[field::dan]);
    row.set(field::dan, code == VatCode(0) ? "0" : code.toString());
}

bool rowTypeFits(const Record& header, const Record& row)
{
    const VatDocumentType type = vatTypeOf(row);
    const VatDocumentType headerType = vatTypeOf(header);
    const VatCode code = VatCode::parse(row[field::dan]);
    if (type.isBlank())
        return true;
    if (code.isExempt())
        return !headerType.isOutsideVat() && type.mayBeExemptRow();
    // What is left is a rate that is not exempt. A row at 21 percent with a type of its own never
    // fits; one with a zero rate fits only as reverse charge, under a header type that holds such
    // rows.
    return type == VatDocumentType::reverseCharge() && code.rate().isZero() && headerType.holdsReverseChargeRows();
}

QString ZmenaVRozpisu(Company& company, const Record& invoice, const Records& rows)
{
    if (!typyzpohledavek(invoicingType(invoice)) || isWithoutRows(invoicingType(invoice)))
        return {};
    Record computed = invoice;
    // Writes into the copy, so the stored amounts remain to compare with. The invoice's own rate
    // date and stored discount are used, so that a later change of rates does not pass for a
    // difference in the rows.
    recomputeTotals(company, computed, rows, invoice[invoiceProfileOf(invoice.table())->rateDate],
                    DiscountSource::Stored);

    QStringList differences;
    for (const ComparedGroup& group : comparedGroups(!isHomeCurrency(company, invoice[field::mena]))) {
        QString prefix = group.prefix;
        // Amounts are compared exactly, with no tolerance. The prefix goes with the first
        // difference of its group and is empty after that: differing basic and reduced bases read
        // "Zaklad základní, snížený", which are two entries and so take the plural wording below.
        for (const auto& [slot, word] : group.words)
            if (invoice[group.fields[slot]] != computed[group.fields[slot]])
                differences << std::exchange(prefix, {}) + word;
    }
    if (differences.isEmpty())
        return {};
    return QString("Tutu fakturu nelze vytisknout! Vypočítaný rozpis není shodný s uloženým. ") +
           (differences.size() == 1 ? "Rozdíl je v položce " : "Rozdíly jsou v položkách: ") + differences.join(", ") +
           ".";
}

} // namespace kolt
