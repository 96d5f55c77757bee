/*
 * Prices a consignment from one tariff record by adding four parts: the rate of its weight band,
 * the money order fee, the special-handling surcharge and the declared-value surcharge. The
 * overload that takes a type code looks its tariff up first and hands over to the one that does
 * the sum.
 */
#include "office/mail/postage.h"

#include "schema/office.h"
#include "store/database.h"

namespace kolt {

namespace {

/// A band of a tariff: everything up to `limit` pays the field's rate.
struct Band {
    Decimal limit;
    Column<Decimal> rate;
};

Decimal weightRate(const Record& tariff, const Decimal& kilograms)
{
    // The limits must ascend, because the first band that fits wins. A limit belongs to its own
    // band: exactly 2 kg pays s_do2kg, 2.1 kg pays s_do5kg.
    const Band bands[] = {{0.05_d, Posta3::s_do50g}, {0.1_d, Posta3::s_do200g}, {0.5_d, Posta3::s_do500g},
                          {1, Posta3::s_do1kg},      {2, Posta3::s_do2kg},      {5, Posta3::s_do5kg},
                          {10, Posta3::s_do10kg}};
    for (const Band& band : bands)
        if (kilograms <= band.limit)
            return tariff[band.rate];
    return tariff[Posta3::s_do15kg];
}

Decimal moneyOrderFee(const Record& tariff, const Decimal& amount)
{
    // Without cash on delivery there is no order to pay for; otherwise zero would fall into the
    // lowest band.
    if (amount <= 0)
        return {};
    const Band bands[] = {
        {200, Posta3::s_do200}, {1000, Posta3::s_do1000}, {5000, Posta3::s_do5000}, {50000, Posta3::s_do50000}};
    for (const Band& band : bands)
        if (amount <= band.limit)
            return tariff[band.rate];
    // An amount of 65 000 is 1.5 steps over, rounded up to 2, so it pays s_do50000 plus twice
    // s_nad50000.
    const Decimal furtherSteps = ((amount - 50000) / 10000).roundedUp();
    return tariff[Posta3::s_do50000] + furtherSteps * tariff[Posta3::s_nad50000];
}

Decimal declaredValueSurcharge(const Record& tariff, const Decimal& value)
{
    // The steps are counted from zero, not from 30 000: 30 000 pays nothing, 35 000 pays 4 steps.
    return value > 30000 ? (value / 10000).roundedUp() * tariff[Posta3::p_za1000] : Decimal();
}

} // namespace

Decimal Vyplatne(const Record& tariff, const Decimal& dobirka, const Decimal& hmotnost, const Decimal& udana)
{
    return (weightRate(tariff, hmotnost) + moneyOrderFee(tariff, dobirka) + tariff[Posta3::p_zvl] +
            declaredValueSurcharge(tariff, udana))
        .rounded(2);
}

Decimal Vyplatne(Database& database, const QString& typ, const Decimal& dobirka, const Decimal& hmotnost,
                 const Decimal& udana)
{
    const auto tariff = database.first(Posta3::typ == typ);
    return tariff ? Vyplatne(*tariff, dobirka, hmotnost, udana) : Decimal();
}

} // namespace kolt
