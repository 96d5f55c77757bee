/*
 * Settles the surcharge or discount on a whole document and keeps it in the header, where negative
 * values are discounts. A typed one stays; otherwise the partner's own terms come first, then the
 * automatic entry that fits the customer, the moment in `datump` and the sum of the discountable
 * rows. The lookup compares `datump`, so fillDiscountMoment has to run before it. An amount
 * carries a percentage derived from it, by which storedDiscount later tells whether the amount
 * still fits the rows.
 */
#include "books/totals/discounts.h"

#include "books/fields.h"
#include "books/payments/payable_registers.h"
#include "company/company.h"
#include "company/keys/invoicing.h"
#include "schema/code_lists.h"
#include "schema/partners.h"

namespace kolt {
namespace {

QString kindOf(const Record& header)
{
    return header[field::prirazkat].trimmed().toUpper();
}

Decimal percentOf(const Decimal& amount, const Decimal& whole)
{
    // A zero whole gives zero percent; otherwise -50 on 400 gives -12.5. A tiny whole would blow
    // the quotient up, so it stops at 99999 either way.
    const Decimal widest = 99999;
    return whole.isZero() ? Decimal() : std::clamp(amount * 100 / whole, -widest, widest);
}

/// The entry bound to the customer wins over that of their group, and that over the one for everybody.
std::optional<Record> automaticEntry(Database& db, const Record& header, const QString& group, const Decimal& total)
{
    const DateTime moment = header[field::datump];
    const Filter applies = Cisslev::rucni != 0 && oneOfTexts(Cisslev::ico, {"", partnerIcoOf(header)}) &&
                           oneOfTexts(Cisslev::grupa, {"", group}) && Cisslev::termod <= moment &&
                           Cisslev::termdo >= moment && Cisslev::mnod <= total && Cisslev::mndo >= total;
    // Among entries with equal `n_co`, the one that starts at the highest amount wins.
    return db.first(
        Query(applies).orderBy(Cisslev::n_co, Direction::Descending).orderBy(Cisslev::mnod, Direction::Descending));
}

void load(Record& header, const QString& code, const Decimal& percent, const Decimal& amount = 0)
{
    header.set(field::prirazka, code).set(field::prirazkapr, percent).set(field::prirazkaab, amount);
    // The kind follows from the amount alone: an entry with both an amount and a percentage counts
    // as an amount, and dejPrirazkuDoklICO then replaces its percentage.
    header.set(field::prirazkat, amount.isZero() ? discountKind::foundPercent : discountKind::foundAmount);
}

void lookUp(Company& company, Record& header, const Decimal& discountable)
{
    // Clears the result of an earlier lookup first, so a header for which nothing is found now
    // keeps no old discount.
    load(header, "", 0);
    if (company[nVrkDoklSlevyF] == DocumentDiscounts::Forbidden)
        return;

    const QString ico = partnerIcoOf(header);
    const auto found = ico.isEmpty() ? std::nullopt : company.db.first(Cisico::ico == ico);
    const Record partner = found.value_or(Record(Cisico::table()));
    if (partner[Cisico::skontoano])
        return load(header, partner[Cisico::skonto], partner[Cisico::skontopr]);

    // The register speaks in the accounting currency.
    const Exchange rows = header[field::radkycizi] ? exchangeOf(company, header) : Exchange();
    if (const auto entry =
            automaticEntry(company.db, header, partner[Cisico::grupa], rows.toHome(discountable).rounded()))
        load(header, (*entry)[Cisslev::prirazka], (*entry)[Cisslev::proc], rows.toForeign((*entry)[Cisslev::castka]));
}

} // namespace

bool hasDiscountAmount(const Record& header)
{
    // The prefix covers the found and the typed amount alike, "ABS" and "ABSP".
    return kindOf(header).startsWith(discountKind::foundAmount);
}

void fillDiscountMoment(Record& header)
{
    if (!header[field::datump].isEmpty())
        return;
    const DateTime issued = header[field::datvyst];
    // The time of issue counts only on the document's own day; a document dated otherwise is
    // looked up by its date.
    header.set(field::datump, issued.date() == header[field::datum] ? issued : DateTime(header[field::datum]));
}

Discount storedDiscount(const Record& header, const Decimal& discountable)
{
    // The stored percentage is rounded. While it still stands for the stored amount, the amount is the exact one.
    const Decimal percent = header[field::prirazkapr];
    const int scale = header.table().info(field::prirazkapr).shape.scale;
    // Both signs are tried because the percentage decides the direction: with two decimals, a
    // stored 10 on 300 at -3.33 percent is returned as -10. Once the rows have changed and neither
    // sign matches, the percentage alone holds.
    if (hasDiscountAmount(header))
        for (const Decimal& amount : {header[field::prirazkaab], -header[field::prirazkaab]})
            if (percentOf(amount, discountable).rounded(scale) == percent)
                return {percent, amount};
    return {percent};
}

Discount dejPrirazkuDoklICO(Company& company, Record& header, const Decimal& discountable)
{
    if (kindOf(header) != discountKind::typedPercent && kindOf(header) != discountKind::typedAmount)
        lookUp(company, header, discountable);
    if (!hasDiscountAmount(header))
        return {header[field::prirazkapr]};
    header.set(field::prirazkapr, percentOf(header[field::prirazkaab], discountable));
    return {header[field::prirazkapr], header[field::prirazkaab]};
}

} // namespace kolt
