#include "books/invoice/row_rates.h"

#include "books/currency.h"
#include "books/invoice/types.h"
#include "books/totals/document_totals.h"
#include "books/vat/vat_document_type.h"
#include "company/company.h"
#include "company/keys/vat.h"

namespace kolt {
namespace {

/// The rates that a row may take, as the refusal lists them: those of another member state by its own names.
QString rateList(const VatRates& rates, bool ofEuRegistration)
{
    const std::pair<Slot, const char*> domestic[] = {{Slot::Basic, "%   základní sazba DPH"},
                                                     {Slot::Reduced, "%    1. snížená sazba DPH"},
                                                     {Slot::SecondReduced, "%    2. snížená sazba DPH"}};
    const std::pair<Slot, const char*> foreign[] = {{Slot::Basic, "%   základní sazba DPH"},
                                                    {Slot::Reduced, "%    snížená sazba DPH"},
                                                    {Slot::SecondReduced, "%    zvýšená sazba DPH"}};
    const auto& kinds = ofEuRegistration ? foreign : domestic;
    QStringList lines;
    for (const auto& [slot, kind] : kinds) {
        QStringList codes;
        for (const Decimal& rate : rates.all(slot))
            codes << rate.toString();
        if (!codes.isEmpty())
            lines << codes.join("% a ") + kind;
    }
    lines << " os     osvobozeno od DPH"
          << "          nezdanitelná částka";
    return "Sazby DPH jsou následující:\n\n  " + lines.join("\n  ");
}

void requireAdmitted(Company& company, const Record& header, Date rateDate, const QString& typed)
{
    const char* const title = "Sazby DPH";
    const VatCode code = VatCode::parse(typed);
    const bool isCode = !code.isBlank() || typed.trimmed().isEmpty();
    if (isCode && code.rate().isZero())
        return;
    const VatRates rates = ratesOf(company, header, rateDate);
    if (vatTypeOf(header).isEuRegistration()) {
        if (header[field::kodsazeu].isEmpty())
            throw Refusal("Není vyplněna země registrace", title);
        if (rates[Slot::Basic].isZero())
            throw Refusal("Země registrace nemá vyplněny sazby DPH", title);
    }
    if (!isCode || !rates.admits(code))
        throw Refusal(rateList(rates, vatTypeOf(header).isEuRegistration()), title);
}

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
    std::vector<ComparedGroup> groups{
        {"Zaklad ", inDocumentCurrency.base, bases},
        {"DPH ", inDocumentCurrency.tax, {{Basic, "základní"}, {SecondReduced, "2. snížené"}, {Reduced, "snížené"}}}};
    if (foreign) {
        groups.push_back({"Tuzemský zaklad ", inHomeCurrency.base, bases});
        groups.push_back({"Tuzemské DPH ",
                          inHomeCurrency.tax,
                          {{Basic, "základní"}, {Reduced, "snížené"}, {SecondReduced, "2. snížené"}}});
    }
    return groups;
}

} // namespace

void acceptRowRate(Company& company, const Record& header, Date rateDate, Record& row)
{
    requireAdmitted(company, header, rateDate, row[field::dan]);
    if (!rowTypeFits(header, row))
        throw Refusal("Nepovolená sazba pro typ daňového dokladu");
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
    return type == VatDocumentType::reverseCharge() && code.rate().isZero() && headerType.holdsReverseChargeRows();
}

QString ZmenaVRozpisu(Company& company, const Record& invoice, const Records& rows)
{
    if (!typyzpohledavek(invoicingType(invoice)) || isWithoutRows(invoicingType(invoice)))
        return {};
    Record computed = invoice;
    recomputeTotals(company, computed, rows, invoice[invoiceProfileOf(invoice.table())->rateDate],
                    DiscountSource::Stored);

    QStringList differences;
    for (const ComparedGroup& group : comparedGroups(!isHomeCurrency(company, invoice[field::mena]))) {
        QString prefix = group.prefix;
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
