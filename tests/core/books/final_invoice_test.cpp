/*
 * Runs the whole life of an advance: issue() saves an advance invoice, payByBank() pays it and may
 * add a tax document, and finish() builds and saves the invoice that deducts it. The cases then
 * read back what was written to the invoice, its rows and deductions, the advance, the bank row
 * and the tax document. Saving changes records in the database and not the copies a case holds, so
 * advances are read again with stored() before they are passed on.
 */
#include "bookkeeper.h"
#include "books/invoice/from_advances.h"
#include "books/invoice/new_invoice.h"
#include "books/money/rows.h"
#include "books/money/storing.h"
#include "books/money/taking.h"
#include "books/vat/tax_advance_slots.h"
#include "company/keys/invoicing.h"
#include "company/keys/restrictions.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/code_lists.h"
#include "schema/kinds.h"
#include "schema/partners.h"
#include "schema/stock.h"
#include "store/locks.h"

namespace kolt {
namespace {

/// Advance invoices issued and paid by bank, and the final invoices that deduct them, saved without a window.
struct FinalInvoice : testing::Test, Bookkeeper {
    // The customer's 21 days are there so that a due date taken from the customer can be told from
    // other terms. The type FZV names FV as the type of its final invoice.
    FinalInvoice()
    {
        db.insert(Record(Cisico::table())
                      .set(Cisico::ico, "25063677")
                      .set(Cisico::nazev, "Alfa s.r.o.")
                      .set(Cisico::dic, "CZ25063677")
                      .set(Cisico::splatdnu, 21));
        db.insert(Record(Cisdokl::table()).set(Cisdokl::druh, "FZV").set(Cisdokl::drkonfak, "FV"));
    }

    /// An advance invoice of these rows, a text one unless the type says otherwise.
    Record issue(const QString& number, Records rows, TypZalohy type = TypZalohy::Textova, const QString& sklad = "1",
                 const Breakdown& typed = {})
    {
        // Saves in the same steps as an invoice: the header gets an id, the totals are computed
        // from the rows, and then the document is written. Currency and rate come from the
        // fixture's members, so a case sets those before calling.
        Record advance(Poh3::table());
        advance.set(Poh3::druh, "FZV").set(Poh3::ex, "D1").set(Poh3::mena, currency).set(Poh3::kurz, rate);
        advance.set(Poh3::radkycizi, currency != "CZK");
        advance.set(Poh3::typfa, type).set(Poh3::doklad, number).set(Poh3::variabil, number).set(Poh3::sklad, sklad);
        for (const auto& date : {Poh3::datum, Poh3::vystavena, Poh3::splatnost})
            advance.set(date, company.workingDate());
        advance.set(Poh3::foruhr, "Převodem").set(Poh3::icoodb, "25063677").set(Poh3::nazodb, "Alfa s.r.o.");
        advance.set(Poh3::predmet, "Stavební práce");
        // Empty unless a case gives amounts. An advance without rows has nothing to be totalled
        // from, so this is where its amounts come from.
        inHomeCurrency.write(advance, typed);
        db.insert(advance); // numbered by hand
        Records payments, none;
        // One empty list stands in for the parts that an advance invoice does not use here.
        const InvoiceDocument document{company, issuedAdvanceProfile(), advance, rows, payments, none, none,
                                       none,    preferredAnswers()};
        totalInvoice(document);
        Locks locks(db);
        writeInvoice(document, SavedBy::run(), {.locks = &locks});
        return advance;
    }

    static Record advanceRow(const Decimal& base, const QString& rate, const Decimal& quantity = 1)
    {
        // The unit price follows from the base: 1000 for 3 pieces gives a third of 1000. The
        // quantity must not be zero.
        return Record(Poh3r::table())
            .set(Poh3r::kcs, base)
            .set(Poh3r::kcraduct, base)
            .set(Poh3r::dan, rate)
            .set(Poh3r::pocet, quantity)
            .set(Poh3r::cena, base / quantity)
            .set(Poh3r::nazev, "Práce " + rate);
    }

    /// A bank entry that pays the advance invoice in full; with `taxAdvance`, its row gave that tax document.
    Record payByBank(const Record& advance, const QString& statement, const QString& taxAdvance = {})
    {
        // The argument may be older than the saved totals, and the payment has to be for the saved
        // amount.
        const Record paid = stored(advance);
        PayingDocument entry{newMoneyHeader(bankStatements(), "BZV")};
        entry.head.set(field::doklad, statement);
        MoneyDocument money{company, bankStatements(), entry.head, entry.rows, preferredAnswers()};
        // Held by reference while it is filled, so no further row may be added to the entry before
        // the saving is done.
        Record& row = entry.rows.emplace_back(newMoneyRow(money));
        takeIntoRow(money, row, describeForPayment(company, paid), Found::ByPicker);
        // A crown account pays an invoice in another currency by what the bank charged in crowns.
        if (paid[Poh3::mena] != "CZK")
            row.set(field::kcs, paid[Poh3::kcs]).set(field::castka, paid[Poh3::kcs]);
        if (!taxAdvance.isEmpty()) {
            // The tax document takes the advance's whole breakdown in crowns, even for an advance
            // in another currency, and is stored before the payment that refers to it by number.
            Record document(Danzal::table());
            document.set(Danzal::doklad, taxAdvance).set(Danzal::pv, "P").set(Danzal::ico, "25063677");
            document.set(Danzal::mena, "CZK").set(Danzal::kurz, 1).set(Danzal::zaplaceno, company.workingDate());
            advanceInHome.write(document, inHomeCurrency.read(paid));
            db.insert(document.set(Danzal::kcs, paid[Poh3::kcs]).set(Danzal::castka, paid[Poh3::kcs]));
            row.set(field::danzal, true).set(field::dokladdz, taxAdvance);
        }
        // The row returned is the one after saving, so a case can look it up again by its id.
        savePayment(entry);
        return entry.rows.front();
    }

    /// A new invoice of the type, built from the advance invoices and saved.
    Record finish(TypFa type, const Records& advances, const Decimal& share = 1)
    {
        // The steps depend on each other: the type is set on a new header, the lists are emptied,
        // the rows and deductions are built, the totals are computed from them, and only then is
        // the invoice written.
        header = kolt::newInvoice(company, profile, QString(), "FV", company.workingDate());
        header.set(Poh1::splatnost, company.workingDate() + 1); // the defaults' terms, which the customer's replace
        profile.setInvoicingType(header, type);
        header.set(Poh1::sklad, "1");
        // The lists belong to the fixture and a case may call this several times; rows left from
        // the first invoice would otherwise get into the second.
        rows.clear();
        sources.clear();
        deductions.clear();
        // The type must have a road, since its value is taken without a check. The share is the
        // part of the advance to be invoiced, 1 for the whole.
        buildFromAdvances(document(), advances, *advanceRoadOf(type), share);
        totalInvoice(document());
        Locks locks(db);
        writeInvoice(document(), SavedBy::run(), {.locks = &locks});
        // Makes every invoice saved here pass the bookkeeper's checks, whatever the case itself
        // goes on to look at.
        EXPECT_EQ(breaches(), "");
        return stored(header);
    }

    InvoiceDocument document()
    {
        // Built anew for each step from the fixture's members, so what one step changes in the
        // header or the lists is there for the next.
        return {company, profile, header, rows, payments, sources, retentions, deductions, preferredAnswers()};
    }

    /// "kind document base21 tax21 base12 tax12 base0 total" of each deduction of the invoice.
    QString deducted(const Record& invoice)
    {
        // One text for all the deductions lets a case compare kinds, amounts, count and order at
        // once; no deduction gives an empty text.
        QStringList texts;
        for (const Record& line : db.rowsOf(Poh1dz::table(), invoice.id()))
            texts << QStringList{line[Poh1dz::bapoza],
                                 line[Poh1dz::dokladdz],
                                 line[Poh1dz::zaklad2].toString(),
                                 line[Poh1dz::dan2].toString(),
                                 line[Poh1dz::zaklad1].toString(),
                                 line[Poh1dz::dan1].toString(),
                                 line[Poh1dz::zaklad0].toString(),
                                 line[Poh1dz::kc].toString()}
                         .join(' ');
        return texts.join("; ");
    }

    // The type's rules for issued invoices, shared by building, totalling and saving.
    const InvoiceProfile& profile = issuedInvoiceProfile();
    /// Of the advance invoices issued next.
    QString currency = "CZK";
    // Belongs with the currency: change both together, as for EUR at 25.
    Decimal rate = 1;
    Record header{Poh1::table()};
    Records rows, payments, sources, retentions, deductions;
};

TEST_F(FinalInvoice, DeductsAnAdvancePaidByBankWithItsTax)
{
    // 10 000 and 21 % tax make 12 100, which the bank then pays in full.
    const Record advance = issue("Z1", {advanceRow(10000, "21")}, TypZalohy::Skladova);
    const Record paying = payByBank(advance, "1", "ZD1");
    EXPECT_EQ(stored(advance)[Poh3::zaplkcs], 12100);

    const Record invoice = finish(TypFa::DleZalohove, {stored(advance)});
    EXPECT_EQ(invoice[Poh1::icoodb], "25063677");
    EXPECT_EQ(invoice[Poh1::dic], "CZ25063677");
    EXPECT_EQ(invoice[Poh1::druh], "FV");
    EXPECT_EQ(invoice[Poh1::zalohafa], "Z1");
    EXPECT_EQ(invoice[Poh1::splatnost], company.workingDate() + 21); // the customer's days, known only now
    EXPECT_EQ(invoice[Poh1::zakladkcs], 12100);
    // The whole 12 100 has been paid in advance, so nothing remains to be paid, and the invoice
    // counts as settled at once.
    EXPECT_EQ(invoice[Poh1::kcs], 0);
    EXPECT_EQ(invoice[Poh1::zalohakcs], 12100);
    EXPECT_EQ(invoice[Poh1::zaloha22], 10000);
    EXPECT_EQ(invoice[Poh1::zaldan22], 2100);
    EXPECT_EQ(invoice[Poh1::zbyva], 0);
    EXPECT_TRUE(invoice[Poh1::zaplaceno]);
    EXPECT_EQ(deducted(invoice), "Z ZD1 10000 2100 0 0 0 12100");
    EXPECT_EQ(db.rowsOf(Poh1r::table(), invoice.id()).at(0)[Poh1r::fakzal], "Z1");
    // The link to the advance is kept by id, apart from the number shown on the header and on the
    // row.
    EXPECT_EQ(db.rowsOf(Poh1z::table(), invoice.id()).at(0)[Poh1z::id_zalohy], advance.id());

    EXPECT_EQ(stored(advance)[Poh3::konecnafa], invoice[Poh1::doklad]);
    // The deduction must not count as another payment of the advance; the amount paid stays as the
    // bank entry left it.
    EXPECT_EQ(stored(advance)[Poh3::zaplkcs], 12100);
    // The tax document is now drawn in full, so a later invoice finds nothing left on it.
    EXPECT_EQ(db.first(Danzal::doklad == "ZD1")->operator[](Danzal::cerpkcs), 12100);
    EXPECT_EQ(stored(paying)[Bankar::doklad_fa], ""); // it gave a tax advance, which is what is deducted
    // The tax of the advance was charged when it was paid; the final invoice charges none.
    EXPECT_EQ(postingOf(invoice), "311000/602000 10000; 311000/324000 -10000");
}

TEST_F(FinalInvoice, TakesThreeAdvanceInvoicesAtTwoRates)
{
    // With tax the three come to 1210, then 2000 × 1.12 + 500 × 1.21 = 2845, and 3000 × 1.12 =
    // 3360.
    const Record first = issue("Z1", {advanceRow(1000, "21")}, TypZalohy::Skladova);
    const Record second = issue("Z2", {advanceRow(2000, "12"), advanceRow(500, "21")}, TypZalohy::Skladova);
    const Record third = issue("Z3", {advanceRow(3000, "12")}, TypZalohy::Skladova);
    payByBank(first, "1", "ZD1");
    payByBank(second, "2", "ZD2");
    // The third is paid without a tax document: its paying row is deducted as a base at the zero rate.
    const Record paying = payByBank(third, "3");

    const Record invoice = finish(TypFa::DleViceZalohovych, {stored(first), stored(second), stored(third)});
    // With several advances the header has no single number to show, so it carries this word, and
    // the links are in the rows of Poh1z.
    EXPECT_EQ(invoice[Poh1::zalohafa], "příloha");
    EXPECT_EQ(invoice[Poh1::predmet], "Dle zálohových faktur");
    EXPECT_EQ(db.rowsOf(Poh1r::table(), invoice.id()).size(), 4u);
    EXPECT_EQ(db.rowsOf(Poh1z::table(), invoice.id()).size(), 3u);
    // Kind Z deducts a tax document with its bases and taxes, kind B a bank row, named by its
    // statement number, with the whole 3360 at the zero rate.
    EXPECT_EQ(deducted(invoice), "Z ZD1 1000 210 0 0 0 1210; "
                                 "Z ZD2 500 105 2000 240 0 2845; "
                                 "B 3 0 0 0 0 3360 3360");
    EXPECT_EQ(invoice[Poh1::zakladkcs], 1210 + 2845 + 3360);
    EXPECT_EQ(invoice[Poh1::kcs], 0);
    EXPECT_EQ(invoice[Poh1::zbyva], 0);
    // A bank row deducted directly is marked with the invoice's number. In the case with a tax
    // document the row stays unmarked.
    EXPECT_EQ(stored(paying)[Bankar::doklad_fa], invoice[Poh1::doklad]);
    for (const Record& advance : {first, second, third})
        EXPECT_EQ(stored(advance)[Poh3::konecnafa], invoice[Poh1::doklad]);
}

TEST_F(FinalInvoice, ATextAdvanceInvoicedInTwoPartsDeductsEachPaymentOnce)
{
    // Three pieces for 1000 make a unit price that does not come out even, so a price computed
    // again from the halved amount could differ.
    const Record advance = issue("Z1", {advanceRow(1000, "21", 3)});
    payByBank(advance, "1", "ZD1");

    const Record half = finish(TypFa::DleTextoveZalohove, {stored(advance)}, *Decimal::parse(u"0.5"));
    const Record row = db.rowsOf(Poh1r::table(), half.id()).at(0);
    // The share applies to quantity and amount, 3 × 0.5 = 1.5 and 1000 × 0.5 = 500, and leaves the
    // unit price alone; halving all three would count the share twice.
    EXPECT_EQ(row[Poh1r::pocet], *Decimal::parse(u"1.5"));
    EXPECT_EQ(row[Poh1r::kcs], 500);
    EXPECT_EQ(row[Poh1r::cena], db.rowsOf(Poh3r::table(), advance.id()).at(0)[Poh3r::cena]); // not halved
    EXPECT_EQ(half[Poh1::zakladkcs], 605);
    // Only as much of the tax document is drawn as this part needs, 605 of 1210, and the rest
    // waits for the next invoice.
    EXPECT_EQ(deducted(half), "Z ZD1 500 105 0 0 0 605");
    EXPECT_EQ(half[Poh1::zbyva], 0);

    const Record rest = finish(TypFa::DleTextoveZalohove, {stored(advance)}, *Decimal::parse(u"0.5"));
    EXPECT_EQ(deducted(rest), "Z ZD1 500 105 0 0 0 605");
    // Two parts of 605 have used it up.
    EXPECT_EQ(db.first(Danzal::doklad == "ZD1")->operator[](Danzal::cerpkcs), 1210);

    // Nothing is left to deduct for a third part, whose tax advance stands at nought.
    const Record more = finish(TypFa::DleTextoveZalohove, {stored(advance)}, *Decimal::parse(u"0.5"));
    // A used-up tax document still gives a line, with zeros in it, so the third part has its whole
    // 605 left to pay.
    EXPECT_EQ(deducted(more), "Z ZD1 0 0 0 0 0 0");
    EXPECT_EQ(more[Poh1::zbyva], 605);
}

TEST_F(FinalInvoice, AnAdvanceInvoiceWithoutRowsGivesAFinalInvoiceWithoutRows)
{
    // Typed amounts take the place of rows: 1000 and 210.
    Breakdown typed;
    typed.base[Slot::Basic] = 1000;
    typed.tax[Slot::Basic] = 210;
    const Record advance = issue("Z1", {}, TypZalohy::BezRadku, {}, typed);
    payByBank(advance, "1", "ZD1");
    const Record invoice = finish(TypFa::DleZalohovePoh, {stored(advance)});
    // The type asked for is not the one stored: without rows to copy, building turns it into the
    // type for invoices without rows.
    EXPECT_EQ(invoice[Poh1::typfa], TypFa::DleZalohoveBezRadku);
    EXPECT_TRUE(db.rowsOf(Poh1r::table(), invoice.id()).empty());
    EXPECT_EQ(invoice[Poh1::zakladkcs], 1210);
    EXPECT_EQ(invoice[Poh1::zbyva], 0);
    EXPECT_EQ(deducted(invoice), "Z ZD1 1000 210 0 0 0 1210");
}

TEST_F(FinalInvoice, AComponentFollowsItsSetIntoTheCopy)
{
    const Record advance = issue("Z1", {advanceRow(1000, "21"), advanceRow(0, "21")}, TypZalohy::Skladova);
    const Records stored = db.rowsOf(Poh3r::table(), advance.id());
    // Done after issuing, because the second row can refer to the first only once that one has an
    // id.
    db.update(stored.at(1), Record(stored.at(1)).set(Poh3r::idsada, stored.at(0).id()));
    // The local variable hides the method of the same name, hence this->.
    const Record invoice = finish(TypFa::DleZalohove, {this->stored(advance)});
    const Records copied = db.rowsOf(Poh1r::table(), invoice.id());
    ASSERT_EQ(copied.size(), 2u);
    // The copy must refer to the copied set row. Keeping the old value would point at a row of the
    // advance invoice, in another table.
    EXPECT_EQ(copied.at(1)[Poh1r::idsada], copied.at(0).id());
}

TEST_F(FinalInvoice, AForeignAdvanceInvoiceGivesAFinalInvoiceInItsCurrency)
{
    // Set before issue(), which reads both: 100 and 21 % make 121 EUR, and at 25 that is 3025
    // crowns.
    currency = "EUR";
    rate = 25;
    const Record advance = issue("Z1", {advanceRow(100, "21")}, TypZalohy::Skladova);
    EXPECT_EQ(stored(advance)[Poh3::castka], 121);
    EXPECT_EQ(stored(advance)[Poh3::kcs], 3025);
    payByBank(advance, "1");
    const Record invoice = finish(TypFa::DleZalohove, {stored(advance)});
    EXPECT_EQ(invoice[Poh1::mena], "EUR");
    EXPECT_EQ(invoice[Poh1::kurz], 25);
    EXPECT_TRUE(invoice[Poh1::radkycizi]);
    EXPECT_EQ(invoice[Poh1::zakladcast], 121);
    EXPECT_EQ(invoice[Poh1::zakladkcs], 3025);
    // Paid without a tax document, so the bank row is deducted in crowns at the zero rate.
    EXPECT_EQ(deducted(invoice), "B 1 0 0 0 0 3025 3025");
    // The remainder must reach zero in both currencies, although the payment was made in crowns.
    EXPECT_EQ(invoice[Poh1::zbyvac], 0);
    EXPECT_EQ(invoice[Poh1::zbyva], 0);
    EXPECT_TRUE(invoice[Poh1::zaplaceno]);
}

TEST_F(FinalInvoice, ASetTakesItsComponentsFromItsCardAsItIsNow)
{
    // A set's card refers to its list of components by the number given as the last argument, 7
    // for SADA below; plain goods leave it at 0.
    const auto card = [&](const QString& code, TypKarty type, Id bill = 0) {
        Record made(Sklkarta::table());
        made.set(Sklkarta::sklad, "1").set(Sklkarta::oznaceni, code).set(Sklkarta::nazev, "Karta " + code);
        made.set(Sklkarta::typ, type).set(Sklkarta::idmk, bill).set(Sklkarta::dph, "21").set(Sklkarta::cenapj, 10);
        db.insert(made);
        return made;
    };
    card("A", TypKarty::Zbozi);
    card("B", TypKarty::Zbozi);
    const Record set = card("SADA", TypKarty::Sada, 7);
    // One set takes two of A and one of B.
    db.insert(Record(Sklkv::table()).set(Sklkv::idsest, 7).set(Sklkv::oznaceni, "A").set(Sklkv::pocet, 2));
    db.insert(Record(Sklkv::table()).set(Sklkv::idsest, 7).set(Sklkv::oznaceni, "B").set(Sklkv::pocet, 1));

    Record setRow = advanceRow(1000, "21", 2);
    setRow.set(Poh3r::typ, TypKarty::Sada).set(Poh3r::idkarta, set.id()).set(Poh3r::sklad, "1");
    setRow.set(Poh3r::material, "SADA");
    const Record advance = issue("Z1", {setRow, advanceRow(0, "21")}, TypZalohy::Skladova);
    // The advance invoice's component is one that the card no longer lists.
    const Records issued = db.rowsOf(Poh3r::table(), advance.id());
    // Turns the second row into a component of the set under a code that has no card, so a plain
    // copy of the advance's rows would show up as STARA.
    db.update(issued.at(1), Record(issued.at(1)).set(Poh3r::idsada, issued.at(0).id()).set(Poh3r::material, "STARA"));

    const Record invoice = finish(TypFa::DleZalohove, {stored(advance)});
    QStringList rows;
    for (const Record& row : db.rowsOf(Poh1r::table(), invoice.id()))
        rows << row[Poh1r::material] + " " + row[Poh1r::pocet].toString() +
                    (row[Poh1r::idsada] == 0 ? QString()
                                             : " of " + db.get(Poh1r::table(), row[Poh1r::idsada])[Poh1r::material]);
    // Quantities are multiplied by the two sets sold: 2 × 2 = 4 of A and 2 × 1 = 2 of B. STARA is
    // gone, and the components name the new set row.
    EXPECT_EQ(rows, QStringList({"SADA 2", "A 4 of SADA", "B 2 of SADA"}));
    // The price is that of the set row, 1000 and 21 %; the components' card prices of 10 add
    // nothing.
    EXPECT_EQ(invoice[Poh1::zakladkcs], 1210);
}

TEST_F(FinalInvoice, ABankRowIsDeductedByOneInvoiceOnly)
{
    const Record advance = issue("Z1", {advanceRow(1000, "21")});
    payByBank(advance, "1");
    const Record whole = finish(TypFa::DleTextoveZalohove, {stored(advance)});
    EXPECT_EQ(deducted(whole), "B 1 0 0 0 0 1210 1210");
    // The bank row was used whole by the first invoice, so there is no line at all, unlike a
    // used-up tax document, which leaves a line of zeros.
    const Record again = finish(TypFa::DleTextoveZalohove, {stored(advance)});
    EXPECT_EQ(deducted(again), "");
}

TEST_F(FinalInvoice, OffersTheAdvanceInvoicesOfItsRoadAndOfWholeWarehouses)
{
    // Number 10 begins with number 1, so a comparison of parts of the text would confuse the two
    // warehouses.
    db.insert(Record(Cisskl::table()).set(Cisskl::sklad, "10").set(Cisskl::nazev, "Sklad 10"));
    issue("Z1", {advanceRow(100, "21")}, TypZalohy::Skladova, "1");
    issue("Z2", {advanceRow(100, "21")}, TypZalohy::Skladova, "10");
    issue("Z3", {advanceRow(100, "21")}, TypZalohy::Textova, "1");
    issue("Z4", {advanceRow(100, "21")}, TypZalohy::TextovaPoh, "1");
    const Record cancelled = issue("Z5", {advanceRow(100, "21")}, TypZalohy::Skladova, "1");
    // Marked straight in the table, which leaves the rest of the advance just as it was issued.
    db.update(Poh3::id == cancelled.id(), {{Poh3::zrusena, true}});
    const auto offered = [&](AdvanceRoad road, bool fromReceivables) {
        QStringList numbers;
        // Sorted by number, so the expected text does not depend on the order of storing.
        for (const Record& each : db.select(
                 Query(Poh3::table()).where(advanceInvoicesFor(company, road, fromReceivables)).orderBy(Poh3::doklad)))
            numbers << each[Poh3::doklad];
        return numbers.join(' ');
    };
    // The road for one advance still offers the cancelled Z5; the road for several, below, does
    // not, but adds the text advance Z3.
    EXPECT_EQ(offered(AdvanceRoad::One, false), "Z1 Z2 Z5");
    EXPECT_EQ(offered(AdvanceRoad::Text, false), "Z3");
    // The second argument switches between the two text types: Z3 without receivables, Z4 with
    // them.
    EXPECT_EQ(offered(AdvanceRoad::Text, true), "Z4");
    EXPECT_EQ(offered(AdvanceRoad::Several, false), "Z1 Z2 Z3");

    company.oFConfig.set(lVrkOdpDleFak, true);
    // The user may now sell from warehouses 10 and 11 only. Z1 and Z5 are in warehouse 1, which
    // must not be found inside "10,11".
    company.oUConfig.set(nVrkSkladyV, Restriction::OnlyListed).set(cVrkSkladyV, "10,11");
    EXPECT_EQ(offered(AdvanceRoad::One, false), "Z2");
    EXPECT_EQ(offered(AdvanceRoad::One, true), "");

    // A number of blanks counts as empty and is refused with its own message, whatever the id.
    EXPECT_EQ(errorOf([&] { pickedAdvanceInvoice(db, 0, " "); }), "Číslo zálohové faktury je prázdné!");
    EXPECT_EQ(errorOf([&] { pickedAdvanceInvoice(db, 999, "Z1"); }),
              "Zadaná zálohová faktura nebyla nalezena v evidenci!");
    const Record z1 = db.first(Poh3::doklad == "Z1").value();
    // The id is found, but it belongs to Z1. Both values have to agree, so a number retyped after
    // picking is not silently ignored.
    EXPECT_EQ(errorOf([&] { pickedAdvanceInvoice(db, z1.id(), "Z2"); }),
              "Zálohová faktura byla nalezena v evidenci, ale neodpovídá její číslo!");
}

} // namespace
} // namespace kolt
