/*
 * Exercises the VAT breakdown of a received advance invoice through a header record that test and
 * breakdown share. A test fills in the document type, currency, rate and bases, calls the
 * breakdown, and reads the tax and totals back from the same header. The profile decides which
 * document types may carry taxed bases and in which words the user is asked.
 */
#include "books/vat/typed_breakdown.h"
#include "schema/payables.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

// A received advance invoice: it names its own taxed types and questions, and deducts no advances.
const BreakdownProfile advanceProfile{
    .rateDate = Zav3::vystavena,
    .taxedTypes = {VatDocumentType::domestic(), VatDocumentType::simplified(), VatDocumentType::advancePayment(),
                   VatDocumentType::specialCorrection()},
    .taxQuestions = {{{"", "", "v 1. snížené?", "v základní?", "ve 2. snížené?"}}},
};

struct AdvanceInvoice : TestCompany {
    AdvanceInvoice() { header.set(Zav3::vystavena, Date(2026, 3, 10)).set(Zav3::mena, "CZK").set(Zav3::kurz, 1); }

    // The breakdown works on this very record, so header must stay declared before it: members are
    // built in the order of their declaration.
    Record header{Zav3::table()};
    TypedBreakdown breakdown{company, header, advanceProfile, askingUser(company.oMsg)};
};

TEST(TypedBreakdown, TotalsTheBasesOfATableWithoutDeductedAdvances)
{
    AdvanceInvoice invoice;
    invoice.header.set(Zav3::ex, "D1").set(Zav3::zaklad22, 1000).set(Zav3::zaklad0, 50);
    invoice.breakdown.baseTyped(inHomeCurrency, Slot::Basic);
    // 21 % of 1000 is 210, and 1000 + 210 + 50 of the zero rate makes 1260. In crowns at rate 1
    // the amounts in the document's currency are the same.
    EXPECT_EQ(invoice.header[Zav3::dan22], 210);
    EXPECT_EQ(invoice.header[Zav3::kcs], 1260);
    EXPECT_EQ(invoice.header[Zav3::castka], 1260);
    EXPECT_EQ(invoice.header[Zav3::dan22c], 210);
}

TEST(TypedBreakdown, TakesBasesAndTaxOnlyUnderTheTypesThatTheRegisterNames)
{
    AdvanceInvoice invoice;
    for (const auto& [type, taxed] : {std::pair{"D1", true}, {"ZV", true}, {"D2", false}, {"", false}}) {
        SCOPED_TRACE(type);
        invoice.header.set(Zav3::ex, type);
        EXPECT_EQ(invoice.breakdown.edz(Slot::Basic), taxed);
        EXPECT_EQ(invoice.breakdown.hasTax(Slot::Reduced), taxed);
        // The list of taxed types closes only the taxed slots; zero and exempt bases stay open
        // even with no type chosen.
        EXPECT_TRUE(invoice.breakdown.edz(Slot::Zero));
        EXPECT_TRUE(invoice.breakdown.edz(Slot::Exempt));
    }
    // The traits decide where the register names none: the zero rate is closed to a correction with a supply code.
    Record header(Zav3::table());
    header.set(Zav3::ex, "PO");
    EXPECT_FALSE(TypedBreakdown(invoice.company, header, {Zav3::vystavena}).edz(Slot::Zero));
}

TEST(TypedBreakdown, AsksInTheRegistersWordsBeforeATypedTaxGivesWay)
{
    AdvanceInvoice invoice;
    invoice.header.set(Zav3::ex, "D1").set(Zav3::zaklad5, 1000).set(Zav3::dan5, 100);
    invoice.answers = {Answer::No};
    invoice.breakdown.baseTyped(inHomeCurrency, Slot::Reduced);
    // The reduced slot takes the first question of the profile. The answer No keeps the typed 100,
    // so the total is 1000 + 100.
    EXPECT_EQ(invoice.messages, QStringList{"v 1. snížené?"});
    EXPECT_EQ(invoice.header[Zav3::dan5], 100);
    EXPECT_EQ(invoice.header[Zav3::kcs], 1100);
}

TEST(TypedBreakdown, ConvertsAForeignBreakdownAnewAtANewRate)
{
    AdvanceInvoice invoice;
    invoice.header.set(Zav3::ex, "D1").set(Zav3::mena, "EUR").set(Zav3::kurz, 25);
    invoice.header.set(Zav3::zaklad22c, 100).set(Zav3::zaklad0c, 10);
    invoice.breakdown.baseTyped(inDocumentCurrency, Slot::Basic);
    EXPECT_EQ(invoice.header[Zav3::dan22c], 21);
    EXPECT_EQ(invoice.header[Zav3::castka], 131);

    invoice.header.set(Zav3::kurz, 24.5_d);
    invoice.breakdown.rateChanged();
    EXPECT_EQ(invoice.header[Zav3::zaklad22], 2450);
    // 100 × 24.5 is 2450 and its tax 514.5, whether taken as 21 × 24.5 or as 21 % of 2450; with
    // 245 of the zero rate that makes 3209.5.
    EXPECT_EQ(invoice.header[Zav3::dan22], 514.5_d);
    EXPECT_EQ(invoice.header[Zav3::zaklad0], 245);
    EXPECT_EQ(invoice.header[Zav3::kcs], 3209.5_d);
}

} // namespace
} // namespace kolt
