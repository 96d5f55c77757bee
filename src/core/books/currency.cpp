/*
 * Converts amounts between the accounting currency and a foreign one, and looks up the rates to do
 * it with. Conversions of single amounts go through exchangeOf(), which pairs a rate with the
 * number of units it is quoted for. Rates come from two tables: the currency's own row holds the
 * current one, and the dated rows that point to it by `id_hlava` hold the history. In both, a zero
 * counts as no rate.
 */
#include "books/currency.h"

#include "books/fields.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "schema/currencies.h"

namespace kolt {
namespace {

/// The field has the same name in the currency and in its dated rates.
Column<Decimal> rateField(RateKind kind)
{
    if (kind == RateKind::Devizy)
        return Kurzy::devizy;
    return kind == RateKind::Nakup ? Kurzy::vnakup : Kurzy::vprodej;
}

} // namespace

bool isHomeCurrency(const Company& company, const QString& mena)
{
    return mena.isEmpty() || mena == company[UcetniMena];
}

Breakdown Exchange::toHome(const Breakdown& breakdown) const
{
    Breakdown home;
    for (const Slot slot : allSlots) {
        home.base[slot] = toHome(breakdown.base[slot]).rounded();
        home.tax[slot] = toHome(breakdown.tax[slot]).rounded();
    }
    return home;
}

Exchange exchangeOf(Company& company, const QString& mena, const Decimal& kurz)
{
    if (isHomeCurrency(company, mena))
        return {};
    // A rate may be quoted for many units: 200 at a rate of 6.5 for 100 units is 200 * 6.5 / 100 =
    // 13. A quantity that is not positive becomes 1, because toHome() divides by it.
    const Decimal units = company.db.value(Kurzy::mnozstvi, Kurzy::mena == mena).number();
    return {kurz, units > 0 ? units : 1};
}

Exchange exchangeOf(Company& company, const Record& document)
{
    return exchangeOf(company, valueOr(document, field::mena), valueOr(document, field::kurz));
}

Decimal AppKody::Castka_Cizi_Kc(Company& company, const Decimal& amount, const QString& mena, const Decimal& kurz)
{
    return exchangeOf(company, mena, kurz).toHome(amount);
}

Decimal AppKody::Castka_Kc_Cizi(Company& company, const Decimal& amount, const QString& mena, const Decimal& kurz)
{
    return exchangeOf(company, mena, kurz).toForeign(amount);
}

std::vector<ListedRate> listedRates(Company& company, const QString& mena, RateKind kind)
{
    const auto currency = company.db.first(Kurzy::mena == mena);
    if (!currency)
        return {};
    const Column<Decimal> rate = rateField(kind);
    std::vector<ListedRate> rates;
    if (!(*currency)[rate].isZero())
        rates.push_back({Date(), (*currency)[rate]});
    const Query history = Query(Kurzyr::table())
                              .where(Kurzyr::id_hlava == currency->id() && rate != 0)
                              .orderBy(Kurzyr::datum, Direction::Descending);
    for (const Record& day : company.db.select(history))
        rates.push_back({day[Kurzyr::datum], day[rate]});
    return rates;
}

Decimal AppKody::dejkurz(Company& company, const QString& mena, Date date, RateKind kind)
{
    if (isHomeCurrency(company, mena))
        return 1;
    const auto currency = company.db.first(Kurzy::mena == mena);
    if (!currency)
        return 0;
    const Column<Decimal> rate = rateField(kind);
    const Query upToDate = Kurzyr::id_hlava == currency->id() && Kurzyr::datum <= date && rate != 0;
    // The newest dated rate not after the day wins; without one the currency's current rate stands
    // in, even if zero. With rates of 1 and 10 March, 5 March takes that of 1 March, and 20
    // February takes the current one.
    return company.db.first(upToDate.orderBy(Kurzyr::datum, Direction::Descending)).value_or(*currency)[rate];
}

} // namespace kolt
