/*
 * Runs Vyplatne and Sil_dan over tables of inputs and expected amounts, with many rows placed on a
 * limit or just past it. The postage tests read a tariff record built in memory and the tax test
 * passes plain values, so no database is opened.
 */
#include "books/vehicles/road_tax.h"
#include "office/mail/postage.h"
#include "schema/office.h"

#include <gtest/gtest.h>

namespace kolt {
namespace {

Record letterTariff()
{
    // Weights are passed in kilograms although the lighter bands are named in grams: 0.05 is the
    // limit of the 50 g band. The fields not set here must add nothing to a price.
    return Record(Posta3::table())
        .set(Posta3::s_do50g, 13.00_d)
        .set(Posta3::s_do200g, 18.00_d)
        .set(Posta3::s_do500g, 25.00_d)
        .set(Posta3::s_do1kg, 32.00_d)
        .set(Posta3::s_do2kg, 40.00_d)
        .set(Posta3::s_do5kg, 60.00_d)
        .set(Posta3::s_do10kg, 80.00_d)
        .set(Posta3::s_do15kg, 100.00_d)
        .set(Posta3::s_do200, 20.00_d)
        .set(Posta3::s_do1000, 30.00_d)
        .set(Posta3::s_do5000, 40.00_d)
        .set(Posta3::s_do50000, 60.00_d)
        .set(Posta3::s_nad50000, 5.00_d)
        .set(Posta3::p_za1000, 7.00_d);
}

TEST(Postage, PricesTheWeightBandTheMoneyOrderAndTheDeclaredValue)
{
    struct Case {
        Decimal dobirka, hmotnost, udana, postage;
    };
    // The parts add up. For 70 000 on delivery the letter costs 13, the order 60 and the two steps
    // over 50 000 cost 5 each, 83 in all. The steps of the declared value are counted from nought
    // once it passes 30 000: 30 000.50 starts four of them, so 13 + 4 × 7 = 41.
    const Case cases[] = {
        {0, 0, 0, 13.00_d},       // no weight typed: the lightest band
        {0, 0.05_d, 0, 13.00_d},  // a band includes its limit
        {0, 0.051_d, 0, 18.00_d}, // the band captioned 100 g
        {0, 0.1_d, 0, 18.00_d},
        {0, 0.101_d, 0, 25.00_d},
        {0, 15_d, 0, 100.00_d},
        {0, 23.5_d, 0, 100.00_d}, // beyond the tariff: the heaviest band
        {200_d, 0.02_d, 0, 33.00_d},
        {200.01_d, 0.02_d, 0, 43.00_d},
        {50000_d, 0.02_d, 0, 73.00_d},
        {50000.01_d, 0.02_d, 0, 78.00_d}, // a started 10 000 Kč over 50 000
        {70000_d, 0.02_d, 0, 83.00_d},
        {0, 0.02_d, 30000_d, 13.00_d},    // 30 000 Kč itself pays nothing more
        {0, 0.02_d, 30000.50_d, 41.00_d}, // four started steps of 10 000 Kč
    };
    const Record tariff = letterTariff();
    for (const Case& c : cases)
        EXPECT_EQ(Vyplatne(tariff, c.dobirka, c.hmotnost, c.udana), c.postage)
            << c.dobirka << " " << c.hmotnost << " " << c.udana;
}

TEST(Postage, AddsTheSpecialHandlingSurchargeOfTheType)
{
    // A weight of 0.3 falls into the 500 g band: 25 + 24.50 = 49.50.
    const Record registered = letterTariff().set(Posta3::p_zvl, 24.50_d);
    EXPECT_EQ(Vyplatne(registered, 0, 0.3_d, 0), 49.50_d);
}

TEST(RoadTax, TrucksPayByAxlesAndWeightOrByEngine)
{
    struct Case {
        QString typ;
        int objem;
        Decimal hmotnost;
        int pocnaprav;
        TaxRate mode;
        QString kod;
        Decimal tax;
    };
    // A weight band includes its limit: 3.5 pays 3900 and 3.501 pays 5400. A code of one blank
    // counts as none, the same as an empty one. The AUS row has an engine and a weight and still
    // pays nothing, so the type decides before either of them.
    const Case cases[] = {
        {"AUN", 0, 3.5_d, 2, TaxRate::ByTariff, "2", 3900},
        {"AUN", 0, 3.501_d, 2, TaxRate::ByTariff, "2", 5400},
        {"AUN", 0, 40_d, 2, TaxRate::ByTariff, "3", 20400}, // above the bands: the heaviest
        {"AUN", 0, 16_d, 3, TaxRate::ByTariff, "5", 19800},
        {"AUN", 0, 26_d, 4, TaxRate::ByTariff, "6", 44400},
        {"AUN", 1900, 0, 0, TaxRate::ByTariff, " ", 3000}, // no code: by the engine
        {"AUN", 3500, 0, 0, TaxRate::ByTariff, "", 4200},
        {"AUN", 0, 0, 0, TaxRate::ByTariff, "", 0}, // a blank record
        {"AUN", 0, 0, 2, TaxRate::ByTariff, "2", 0},
        {"AUN", 0, 12_d, 2, TaxRate::ByHand, "2", 0}, // the typed rate stands instead
        {"AUS", 1900, 1.5_d, 2, TaxRate::ByTariff, "", 0},
        {"", 0, 0, 0, TaxRate::ByTariff, "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sil_dan(c.typ, c.objem, c.hmotnost, c.pocnaprav, c.mode, c.kod), c.tax)
            << c.typ.toStdString() << " " << c.hmotnost << " " << c.pocnaprav;
}

} // namespace
} // namespace kolt
