#include "books/money/money_register.h"
#include "books/money/simplified.h"
#include "schema/cash.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

struct Case {
    QString ex;
    QString mena;
    Decimal kurz;
    Decimal basic, reduced, zero;
    /// kcs, zaklad22, dan22, zaklad5, dan5, zaklad0; then castka, zaklad22c, dan22c
    std::array<Decimal, 9> expected;
};

TEST(SimplifiedDocument, SplitsGrossAmountsByRate)
{
    const Case cases[] = {
        {"D1", "CZK", 1, 121, 0, 50, {171, 100, 21, 0, 0, 50, 171, 100, 21}},
        {"D1", "CZK", 1, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"D1", "CZK", 1, 0, 112, 0, {112, 0, 0, 100, 12, 0, 112, 0, 0}},
        // Outside VAT, everything is an amount at the zero rate.
        {"NE", "CZK", 1, 121, 112, 10, {243, 0, 0, 0, 0, 243, 243, 0, 0}},
        // Without tax each amount is its base.
        {"ZZ", "CZK", 1, 121, 0, 0, {121, 121, 0, 0, 0, 0, 121, 121, 0}},
        // In euros the tax is split in both currencies, and the crowns add up to the converted total.
        {"D1", "EUR", 25.3_d, 100, 0, 0, {2530, 2090.91_d, 439.09_d, 0, 0, 0, 100, 82.64_d, 17.36_d}},
        {"D1", "EUR", 25.3_d, 0.01_d, 0.01_d, 0, {0.51_d, 0.21_d, 0.05_d, 0.22_d, 0.03_d, 0, 0.02_d, 0.01_d, 0}},
        {"ZZ", "EUR", 25.3_d, 0.01_d, 0, 0.01_d, {0.51_d, 0.26_d, 0, 0, 0, 0.25_d, 0.02_d, 0.01_d, 0}},
    };
    TestCompany fixture;
    for (const Case& c : cases) {
        Record header(Poklad::table());
        header.set(Poklad::pv, "P").set(Poklad::ex, c.ex).set(Poklad::mena, c.mena).set(Poklad::kurz, c.kurz);
        header.set(Poklad::uskut, Date(2026, 3, 10));
        Records rows;
        SlotAmounts gross;
        gross[Slot::Basic] = c.basic;
        gross[Slot::Reduced] = c.reduced;
        gross[Slot::Zero] = c.zero;
        zjednoduseny_doklad({fixture.company, cashBook(), header, rows}, gross);
        const std::array<Decimal, 9> found{header[Poklad::kcs],     header[Poklad::zaklad22],  header[Poklad::dan22],
                                           header[Poklad::zaklad5], header[Poklad::dan5],      header[Poklad::zaklad0],
                                           header[Poklad::castka],  header[Poklad::zaklad22c], header[Poklad::dan22c]};
        EXPECT_EQ(found, c.expected) << c.ex.toStdString() << ' ' << c.mena.toStdString() << ' '
                                     << c.basic.toString().toStdString();
        EXPECT_EQ(inHomeCurrency.read(header).total(), header[Poklad::kcs]);
    }
}

} // namespace
} // namespace kolt
