#include "books/invoice/row_rates.h"
#include "books/invoice/types.h"
#include "books/totals/document_totals.h"
#include "schema/invoices.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

Record invoiceOf(const QString& vatType)
{
    Record invoice(Poh1::table());
    invoice.set(Poh1::typfa, TypFa::TextovaPoh).set(Poh1::mena, "CZK").set(Poh1::kurz, 1).set(Poh1::ex, vatType);
    return invoice.set(Poh1::datum, {2026, 3, 10}).set(Poh1::uskut, {2026, 3, 10});
}

TEST(RateChecks, ARowTakesOnlyTheRatesOfItsInvoice)
{
    TestCompany test;
    const struct {
        Record invoice;
        QString typed, rowType, outcome;
    } cases[] = {
        {invoiceOf("D1"), "21,0", "", "21"},
        {invoiceOf("D1"), "OS", "", "os"},
        {invoiceOf("D1"), "abc", "", "Sazby DPH jsou následující"},
        {invoiceOf("D1").set(Poh1::vicesazeb, true), "15", "", "15"},
        {invoiceOf("D1"), "0", "ZZ", "0"},
        {invoiceOf("D1"), "os", "ZZ", "Nepovolená sazba"},
        {invoiceOf("OS"), "os", "U1", "Nepovolená sazba"},
        {invoiceOf("EU"), "19", "", "Není vyplněna země"},
        {invoiceOf("EU").set(Poh1::kodsazeu, "XX"), "19", "", "Země registrace nemá"},
        {invoiceOf("EU").set(Poh1::kodsazeu, "DE"), "19", "", "19"},
        {invoiceOf("EU").set(Poh1::kodsazeu, "DE"), "21", "", "Sazby DPH jsou následující"},
    };
    for (const auto& each : cases) {
        Record row(Poh1r::table());
        row.set(Poh1r::dan, each.typed).set(Poh1r::ex, each.rowType);
        const QString refusal =
            errorOf([&] { acceptRowRate(test.company, each.invoice, each.invoice[Poh1::uskut], row); });
        EXPECT_EQ(refusal.isEmpty() ? row[Poh1r::dan] : refusal.left(each.outcome.size()), each.outcome);
    }
}

TEST(RateChecks, ABreakdownThatLeftItsRowsIsNotPrinted)
{
    TestCompany test;
    Record invoice = invoiceOf("D1");
    const Records rows{Record(Poh1r::table()).set(Poh1r::dan, "21").set(Poh1r::kcs, 100)};
    AppKody::vypfakturu(test.company, invoice, rows);
    EXPECT_EQ(ZmenaVRozpisu(test.company, invoice, rows), "");

    invoice.add(Poh1::zaklad22c, 1).add(Poh1::zaklad5c, 1).add(Poh1::dan22c, 0.01_d);
    EXPECT_TRUE(ZmenaVRozpisu(test.company, invoice, rows)
                    .endsWith("Rozdíly jsou v položkách: Zaklad základní, snížený, DPH základní."));
    EXPECT_TRUE(test.messages.isEmpty()); // the window tells it
}

} // namespace
} // namespace kolt
