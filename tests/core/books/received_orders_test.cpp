/*
 * Checks how received orders are offered, picked and billed by an advance invoice. An order is
 * stored with one billed and one open row, and billing fills an advance invoice together with the
 * fixture's lists of rows and sources. The advance itself is never saved here, so the checks read
 * the filled records, and the database only to see that the order stays open.
 */
#include "books/sales/received_orders.h"
#include "company/keys/defaults.h"
#include "schema/advances.h"
#include "schema/partners.h"
#include "schema/stock.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

// The lists that billing fills are members, so they keep growing over several calls within a test
// unless it clears them.
struct ReceivedOrders : TestCompany, testing::Test {
    Record order(const QString& number, const QString& warehouse = "01", const QString& currency = "EUR")
    {
        Record header(Objpri::table());
        header.set(Objpri::doklad, number).set(Objpri::sklad, warehouse).set(Objpri::mena, currency);
        header.set(Objpri::icoodb, "25063677").set(Objpri::nazodb, "Alfa s.r.o.").set(Objpri::foruhr, "Převodem");
        header.set(Objpri::prirazkat, "ABS").set(Objpri::prirazkaab, -50).set(Objpri::stredisko, "S1");
        // Inserted before its rows, which take their id_hlava from the header's id.
        db.insert(header);
        const auto row = [&](const QString& name, const QString& invoice) {
            Record line(Objprir::table());
            line.set(Objprir::id_hlava, header.id()).set(Objprir::nazev, name).set(Objprir::faktura, invoice);
            line.set(Objprir::oznaceni, "K-" + name).set(Objprir::mjp, "ks").set(Objprir::pocetpj, 2);
            line.set(Objprir::cenapj, 50).set(Objprir::kcrad, 100).set(Objprir::procento, -5).set(Objprir::kn, "21");
            db.insert(line.set(Objprir::dan, "21"));
        };
        // Only the second row is open: a filled faktura marks a row as billed.
        row("Stůl", "F1");
        row("Židle", "");
        return header;
    }

    Record bill(const Record& picked)
    {
        Record advance(Poh3::table());
        advance.set(Poh3::doklad, "Z26001").set(Poh3::vystavena, company.workingDate()).set(Poh3::mena, "EUR");
        // The advance carries just its number, date and currency at this point; the rest of what
        // the tests find on it comes from billing.
        billOrder({company, issuedAdvanceProfile(), advance, rows, payments, sources, none, none}, picked);
        return advance;
    }

    Records rows, payments, sources, none;
};

TEST_F(ReceivedOrders, AreOfferedByWarehouseAndCurrencyAsWholeValues)
{
    // O2 has a warehouse that merely begins with 01, O3 differs only in currency, and the quote in
    // O4 would break a filter that pasted the value into its text unescaped.
    order("O1");
    order("O2", "011");
    order("O3", "01", "CZK");
    order("O4", "0'1");
    const auto numbers = [&](const Filter& filter) {
        QStringList texts;
        for (const Record& each : db.select(Query(Objpri::table()).where(filter).orderBy(Objpri::doklad)))
            texts << each[Objpri::doklad];
        return texts.join(' ');
    };
    EXPECT_EQ(numbers(ordersToBill(" 01 ", "EUR")), "O1");
    EXPECT_EQ(numbers(ordersToBill("0'1", "EUR")), "O4");
    // An empty warehouse offers no order, not the orders of all warehouses.
    EXPECT_EQ(numbers(ordersToBill("", "EUR")), "");
}

TEST_F(ReceivedOrders, APickedOrderIsReadAgainByItsId)
{
    // The id finds the order and the number must then agree with it, so a blank number, an unknown
    // id and a number of another order are refused in different words.
    const Record picked = order("O1");
    EXPECT_EQ(pickedOrder(db, picked.id(), "O1")[Objpri::doklad], "O1");
    EXPECT_EQ(errorOf([&] { pickedOrder(db, picked.id(), " "); }), "Číslo objednávky je prázdné!");
    EXPECT_EQ(errorOf([&] { pickedOrder(db, picked.id() + 100, "O1"); }),
              "Zadaná objednávka nebyla nalezena v evidenci!");
    EXPECT_EQ(errorOf([&] { pickedOrder(db, picked.id(), "O2"); }),
              "Objednávka byla nalezena v evidenci, ale neodpovídá její číslo!");
}

TEST_F(ReceivedOrders, AnAdvanceInvoiceBillsTheOpenRowsAndLeavesTheOrderOpen)
{
    company.oFConfig.set(cVrkZakKonSym, "0308");
    Record partner(Cisico::table());
    // Its ico equals the order's icoodb, and the recipient expected below is written nowhere but
    // on this partner.
    db.insert(partner.set(Cisico::ico, "25063677").set(Cisico::prijemce, "Sklad Alfa"));
    const Record picked = order("O1");
    const Record advance = bill(picked);

    EXPECT_EQ(advance[Poh3::cisobjed], "O1");
    EXPECT_EQ(advance[Poh3::icoodb], "25063677");
    EXPECT_EQ(advance[Poh3::stred], "S1");
    EXPECT_EQ(advance[Poh3::variabil], "Z26001");
    EXPECT_EQ(advance[Poh3::konstsym], "0308");
    EXPECT_EQ(advance[Poh3::prirazkat], "ABSP");
    EXPECT_EQ(advance[Poh3::prirazkaab], -50_d);
    EXPECT_EQ(advance[Poh3::prijemce], "Sklad Alfa");
    EXPECT_TRUE(advance[Poh3::radkycizi]);
    EXPECT_EQ(advance[Poh3::predmet], "Stůl"); // the first row, though it is billed already
    EXPECT_FALSE(advance[Poh3::splatnost].isEmpty());

    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][Poh3r::nazev], "Židle");
    EXPECT_EQ(rows[0][Poh3r::material], "K-Židle");
    EXPECT_EQ(rows[0][Poh3r::mer_jed], "ks");
    EXPECT_EQ(rows[0][Poh3r::pocet], 2_d);
    EXPECT_EQ(rows[0][Poh3r::cena], 50_d);
    EXPECT_EQ(rows[0][Poh3r::kcs], 100_d);
    EXPECT_EQ(rows[0][Poh3r::sleva], -5_d);
    EXPECT_EQ(rows[0][Poh3r::objednavka], "O1");
    EXPECT_EQ(rows[0][Poh3r::predapo], "21");
    // No header id yet, as the advance has not been stored.
    EXPECT_EQ(rows[0][Poh3r::id_hlava], 0);
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(sources[0][Poh3z::objednavky], "O1");

    // A second advance invoice bills the same rows again.
    rows.clear();
    bill(picked);
    EXPECT_EQ(rows.size(), 1);
    // Billing by an advance leaves faktura empty on the open row, which is why the second advance
    // could take it again.
    EXPECT_EQ(db.count(Objprir::faktura == ""), 1);
}

TEST_F(ReceivedOrders, AnOrderInCrownsGivesRowsInTheAccountingCurrency)
{
    for (const QString currency : {"", "czk "}) {
        Record picked = order("O" + currency, "01", currency);
        // Changed only in memory: the stored order still has ABS, so PROP rather than ABSP shows
        // that billing works from the record it is handed.
        picked.set(Objpri::prirazkat, "");
        // The advance made by bill is in EUR, so the answer follows the order's currency, where
        // empty and a lower-case czk with a trailing blank both count as crowns.
        EXPECT_FALSE(bill(picked)[Poh3::radkycizi]) << currency.toStdString();
        EXPECT_EQ(bill(picked)[Poh3::prirazkat], "PROP");
    }
}

} // namespace
} // namespace kolt
