/*
 * Looks up the annual tax of a truck in step tables, one by engine volume and three by axles and
 * weight. A search returns the first band whose limit is not exceeded, so the rows must stay
 * sorted by rising limit.
 */
#include "books/vehicles/road_tax.h"

#include <span>

namespace kolt {

namespace {

/// A band of the tariff: a vehicle up to `limit` pays `tax` a year.
struct Band {
    Decimal limit;
    int tax;
};

// clang-format off
constexpr std::pair<int, int> byEngine[] = {
    {800, 1200}, {1250, 1800}, {1500, 2400}, {2000, 3000}, {3000, 3600}};
constexpr int largestEngine = 4200;

const Band twoAxles[] = {
    {1, 1800}, {2, 2700}, {3.5_d, 3900}, {5, 5400}, {6.5_d, 7200}, {8, 8400}, {10, 10200}, {12, 12000},
    {13, 13800}, {14, 15600}, {15, 17400}, {18, 20400}};
const Band threeAxles[] = {
    {15, 17400}, {17, 19800}, {19, 23400}, {21, 28800}, {23, 34200}, {25, 39600}, {27, 44400}};
const Band moreAxles[] = {
    {23, 34200}, {25, 39600}, {27, 44400}, {29, 50400}, {32, 50400}};
// clang-format on

int byWeight(std::span<const Band> bands, const Decimal& tonnes)
{
    // Limits are inclusive: on two axles 3.5 t pays 3900, while 3.6 t falls into the band up to 5
    // t and pays 5400.
    for (const Band& band : bands)
        if (tonnes <= band.limit)
            return band.tax;
    // A weight above the last limit pays the last band's tax: 40 t on two axles costs 20400. The
    // table must not be empty.
    return bands.back().tax;
}

int engineTax(int ccm)
{
    for (const auto& [limit, tax] : byEngine)
        if (ccm <= limit)
            return tax;
    return largestEngine;
}

} // namespace

Decimal Sil_dan(const QString& typ, int objem, const Decimal& hmotnost, int pocnaprav, TaxRate jaka_dan,
                const QString& kod)
{
    if (typ != "AUN" || jaka_dan != TaxRate::ByTariff)
        return {};
    if (kod.trimmed().isEmpty())
        return objem > 0 ? Decimal(engineTax(objem)) : Decimal();
    if (hmotnost <= 0 || pocnaprav <= 0)
        return {};
    // A single axle shares the table of two.
    if (pocnaprav <= 2)
        return byWeight(twoAxles, hmotnost);
    return byWeight(pocnaprav == 3 ? std::span<const Band>(threeAxles) : std::span<const Band>(moreAxles), hmotnost);
}

} // namespace kolt
