/*
 * Checks how delivery notes become invoice rows, either from one picked note or from many notes
 * gathered for one customer. The fixture stores notes and rows in a test database, and the
 * builders fill the header, rows and sources that it holds, which the tests then read. Notes go in
 * with plain defaults, and an update afterwards sets what a test is about. The last test covers
 * the step before: which notes are offered and whether a picked one is accepted.
 */
#include "books/invoice/from_notes.h"
#include "books/invoice/new_invoice.h"
#include "company/keys/invoicing.h"
#include "schema/partners.h"
#include "schema/stock.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

using N = Sklpoh;
using NR = Sklpohr;

/// Invoices made from delivery notes, without a window.
struct DeliveryNotes : TestCompany, testing::Test {
    DeliveryNotes() { db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677").set(Cisico::nazev, "Alfa")); }

    Record note(const QString& number, const QString& warehouse = "1", const QString& currency = "CZK")
    {
        Record header(N::table());
        header.set(N::doklad, number).set(N::pv, "V").set(N::ico, "25063677").set(N::firma, "Alfa");
        header.set(N::sklad, warehouse).set(N::mena, currency).set(N::datum, company.workingDate());
        db.insert(header);
        return header;
    }

    Record noteRow(const Record& header, const QString& rate, const Decimal& amount)
    {
        Record row(NR::table());
        row.set(NR::id_hlava, header.id()).set(NR::pv, "V").set(NR::dan, rate).set(NR::kcrad, amount);
        row.set(NR::pocetpj, 1).set(NR::nazevz, "Zboží " + rate).set(NR::sklad, header[N::sklad]);
        db.insert(row);
        return row;
    }

    // Call this anew for each build: it replaces the fixture's header, while rows and sources go
    // in as they stand. The results are read back from these same members after the returned
    // document is gone.
    InvoiceDocument invoiceIn(const QString& currency, const Decimal& rate)
    {
        header = newInvoice(company, issuedInvoiceProfile(), {}, {}, company.workingDate());
        const bool foreign = currency != "CZK";
        header.set(Poh1::mena, currency).set(Poh1::kurz, rate).set(Poh1::radkycizi, foreign);
        return {company, issuedInvoiceProfile(), header, rows, payments, sources, none, none};
    }

    // Gives rate and amount for each invoice row, in order. The opening row of a collective
    // invoice has neither a rate nor an amount and so reads "=0".
    QStringList billed() const
    {
        QStringList lines;
        for (const Record& row : rows)
            lines << row[Poh1r::dan] + "=" + row[Poh1r::kcs].toString();
        return lines;
    }

    Record header{Poh1::table()};
    Records rows, payments, sources, none;
};

TEST_F(DeliveryNotes, ACollectiveInvoiceBillsEachNoteByItsRatesAndKeepsThem)
{
    Record first = note("DL1");
    db.update(N::id == first.id(), {{N::prirazkapr, Decimal(10)}});
    first = db.get(N::table(), first.id());
    // With the surcharge of 10 %, DL1 gives 110 + 40 + 11 = 161 at 21 % and 55 at 12 %. The 40 is
    // not raised because zamezslevu is set, and the 999 is not billed because it belongs to a set.
    noteRow(first, "21", 100);
    noteRow(first, "12", 50);
    db.update(NR::id == noteRow(first, "21", 40).id(), {{NR::zamezslevu, true}});
    // A set's component is within the set's own row.
    const Record set = noteRow(first, "21", 10);
    db.update(NR::id == noteRow(first, "21", 999).id(), {{NR::idsada, set.id()}});
    // A set holds its own id in idsada, which tells it from a component, whose idsada is the id of
    // another row.
    db.update(NR::id == set.id(), {{NR::idsada, set.id()}});
    const Record second = note("DL2");
    for (const char* rate : {"0", " 0", "", "os", "OS"})
        noteRow(second, rate, 5);
    const Record partly = note("DL3");
    db.update(NR::id == noteRow(partly, "21", 70).id(), {{NR::faktura, QString("F9")}});

    buildCollective(invoiceIn("CZK", 1), db, db.select(Query(N::table()).orderBy(idColumn)), "25063677");
    // A row coded "0" or blank is at the zero rate, as " 0" is; only "os" is exempt.
    EXPECT_EQ(billed(), QStringList({"=0", "12=55", "21=161", "os=10", " 0=15"}));
    EXPECT_EQ(rows[1][Poh1r::nazev], "- č.DL1 ze " + company.workingDate().toCzech());
    EXPECT_EQ(rows[2][Poh1r::nazev], "");
    QStringList named;
    for (const Record& source : sources)
        named << source[Poh1z::dl_zbozi];
    EXPECT_EQ(named, QStringList({"DL1", "DL2"}));
}

TEST_F(DeliveryNotes, ACollectiveInvoiceInACurrencyConvertsOnlyTheNotesInCrowns)
{
    noteRow(note("DL1", "1", "EUR"), "21", 100);
    // 2 500 crowns at the rate of 25 make 100 euros, the same figure as the note in euros, which
    // is taken unconverted.
    noteRow(note("DL2", "1", "CZK"), "21", 2500);
    buildCollective(invoiceIn("EUR", 25), db, db.select(Query(N::table()).orderBy(idColumn)), "25063677");
    EXPECT_EQ(billed(), QStringList({"=0", "21=100", "21=100"}));
}

TEST_F(DeliveryNotes, PricesOfCrownsAreConvertedAndInvoicedRowsLeftOut)
{
    const Record picked = note("DL1");
    const Record priced = noteRow(picked, "21", 750);
    // The price is converted first: 250 / 25 = 10, less 10 % is 9, and three pieces make 27.
    db.update(NR::id == priced.id(), {{NR::cenapj, Decimal(250)},
                                      {NR::procento, Decimal(-10)},
                                      {NR::pocetpj, Decimal(3)},
                                      {NR::oznaceni, QString("SROUB")}});
    db.update(NR::id == noteRow(picked, "21", 99).id(), {{NR::faktura, QString("F9")}});
    buildFromNotes(invoiceIn("EUR", 25), db, {picked}, NoteRoad::One, true);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][Poh1r::material], "SROUB");
    EXPECT_EQ(rows[0][Poh1r::cena].toString(), "10");
    EXPECT_EQ(rows[0][Poh1r::cenapjs].toString(), "9");
    EXPECT_EQ(rows[0][Poh1r::kcs].toString(), "27");
    EXPECT_EQ(rows[0][Poh1r::vydejka], "DL1");
    EXPECT_EQ(header[Poh1::dodlist], "DL1");
    EXPECT_EQ(header[Poh1::icoodb], "25063677");
}

TEST_F(DeliveryNotes, AComponentFollowsItsSetIntoTheInvoice)
{
    const Record picked = note("DL1");
    const Record set = noteRow(picked, "21", 100);
    // Here the link is the id of the note's row. In the invoice it has to be the id of the set's
    // new row, so the old id cannot simply be copied.
    db.update(NR::id == noteRow(picked, "21", 0).id(), {{NR::idsada, set.id()}});
    buildFromNotes(invoiceIn("CZK", 1), db, {picked}, NoteRoad::One, false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].id(), 0);
    EXPECT_NE(rows[1].id(), rows[0].id());
    EXPECT_EQ(rows[1][Poh1r::idsada], rows[0].id());
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_NE(sources[0].id(), 0);
}

TEST_F(DeliveryNotes, ANoteInvoicedWholeKeepsItsBreakdownInEverySlot)
{
    for (const bool partly : {false, true}) {
        const Record picked = note(partly ? "DL2" : "DL1");
        // The stored tax of 209 differs from the 210 that 21 % of 1 000 gives, and the base of 100
        // has no row behind it. The total thus tells whether the note's own breakdown was kept
        // (1000 + 209 + 100 + 10 = 1319) or worked out again from the rows (1000 + 210 = 1210).
        db.update(N::id == picked.id(), {{N::zaklad22, Decimal(1000)},
                                         {N::dan22, Decimal(209)},
                                         {N::zaklad3, Decimal(100)},
                                         {N::dan3, Decimal(10)},
                                         {N::zaklad22c, Decimal(1000)},
                                         {N::dan22c, Decimal(209)},
                                         {N::zaklad3c, Decimal(100)},
                                         {N::dan3c, Decimal(10)}});
        noteRow(picked, "21", 1000);
        if (partly)
            db.update(NR::id == noteRow(picked, "21", 5).id(), {{NR::faktura, QString("F9")}});
        // Both passes share the fixture, so the first one's rows and sources must go before the
        // second builds.
        rows.clear();
        sources.clear();
        const bool kept =
            buildFromNotes(invoiceIn("CZK", 1), db, {db.get(N::table(), picked.id())}, NoteRoad::One, false);
        EXPECT_EQ(kept, !partly);
        EXPECT_EQ(header[Poh1::dan22].toString(), partly ? "210" : "209");
        EXPECT_EQ(header[Poh1::zaklad3].toString(), partly ? "0" : "100");
        EXPECT_EQ(header[Poh1::kcs].toString(), partly ? "1210" : "1319");
        EXPECT_EQ(header[Poh1::castka], header[Poh1::kcs]);
        EXPECT_EQ(header[Poh1::zbyva], header[Poh1::kcs]);
    }
}

TEST_F(DeliveryNotes, WarehousesAreAllowedAsWholeCodes)
{
    const Record inMain = note("DL1", "1");
    const Record inBrno = note("dl2", "10");
    // Warehouse 1 must not match as a part of 10 or 11.
    const NoteScope scope{{}, "CZK", AllowedCodes(Restriction::OnlyListed, "10,11")};
    QStringList offered;
    for (const Record& each : db.select(Query(N::table()).where(notesToInvoice(scope)).orderBy(idColumn)))
        offered << each[N::doklad];
    EXPECT_EQ(offered, QStringList({"dl2"}));
    // The id finds the note, and the number given has to agree with it, without regard to case.
    EXPECT_EQ(pickedDeliveryNote(db, scope, inBrno.id(), "DL2")[N::doklad], "dl2");
    EXPECT_EQ(errorOf([&] { pickedDeliveryNote(db, scope, inMain.id(), "DL1"); }), "Ze skladu 1 nemáte právo vydávat!");
    // This note fails on its number and on its warehouse alike. The number is what gets reported,
    // so it is checked first.
    EXPECT_EQ(errorOf([&] { pickedDeliveryNote(db, scope, inMain.id(), "DL2"); }),
              "Dodací list byl nalezen v evidenci, ale neodpovídá jeho číslo!");
    EXPECT_EQ(errorOf([&] { pickedDeliveryNote(db, scope, inMain.id() + 100, "DL1"); }),
              "Zadaný dodací list nebyl nalezen v evidenci!");
}

} // namespace
} // namespace kolt
