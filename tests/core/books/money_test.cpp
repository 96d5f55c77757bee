/*
 * Runs money documents of several registers through the steps their windows take: a document is
 * begun, paired with what it pays, brought in step, locked and written, and then the stored books
 * are read back. The fixture holds one header and its rows, and the functions under test change
 * these in place, so a test sees the results there without loading the document again. Payments,
 * balances and journal entries are read from the database instead, which shows what a save or a
 * deletion really did. Some tests make statements fail or bring in a second workstation, to check
 * that a write is whole or leaves no trace, and that what it pays is locked.
 */
#include "bookkeeper.h"
#include "books/money/amounts.h"
#include "books/money/cash_rounding.h"
#include "books/money/checks.h"
#include "books/money/row_split.h"
#include "books/money/rows.h"
#include "books/money/storing.h"
#include "books/money/taking.h"
#include "books/money/tax_advance_payments.h"
#include "company/keys/vat.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "store/locks.h"
#include "support/failing_statements.h"

namespace kolt {
namespace {

// One document at a time is worked on. A test calls begin first, as document() and balance()
// follow the book pointer, which is null until then. Beginning another document leaves the saved
// ones in the database.
struct Money : testing::Test, Bookkeeper {
    /// The document as its window works on it, asking the user and showing what it is told.
    MoneyDocument document()
    {
        // The result refers to the fixture's header and rows, so a new one can be made for every
        // call and still work on the same document.
        return {company, *book, header, rows, askingUser(company.oMsg), showingUser(company.oMsg)};
    }

    void begin(const MoneyRegister& in, const QString& druh, const QString& pv = "P")
    {
        book = &in;
        rows.clear();
        header = newMoneyHeader(in, druh, pv);
    }

    void inCurrency(const QString& mena, const Decimal& kurz)
    {
        setIfKept(header, field::mena, mena);
        setIfKept(header, field::kurz, kurz);
    }

    // The reference points into rows; use it before another row is added, which may move the rows
    // in memory.
    Record& addRow() { return rows.emplace_back(newMoneyRow(document())); }

    void type(Record& record, const Column<Decimal>& column, const Decimal& amount)
    {
        // The amount is already in the record when amountChanged runs, which then works out the
        // amounts that depend on it, such as the tax and the total.
        amountChanged(document(), record.set(column, amount), column);
    }

    void save()
    {
        // The order matters: the header and rows must agree before the paid documents are locked,
        // and the locks live to the end of this method, so they are held throughout the write.
        bringInStep(document());
        Locks locks(db);
        lockPaidDocuments(document(), locks);
        writeMoneyDocument(document(), SavedBy::run());
        EXPECT_EQ(breaches(), "");
    }

    Record invoiceOf(const Decimal& amount, const QString& symbol = "77")
    {
        // At the rate "0" no tax is added, so the invoice is worth exactly the given amount and
        // the tests can compare payments with it directly.
        Record invoice = newInvoice().set(Poh1::variabil, symbol);
        saveInvoice(invoice, {invoiceRow(amount, "0")});
        return invoice;
    }

    // The invoice is read again from the database, so that what earlier saves have paid counts in
    // the description.
    Nalezy open(const Record& paid) { return describeForPayment(company, stored(paid)); }
    Decimal paidOf(const Record& paid) { return stored(paid)[field::zaplkcs]; }
    // Takes the first account of the register's balances, so tests with several accounts must look
    // at the others by themselves.
    Decimal balance() { return (*db.first(book->balances->accounts))[book->balances->own.closing]; }

    const MoneyRegister* book = nullptr;
    // A record needs a table from the start; begin replaces this one with a header of the register
    // in use.
    Record header{Poklad::table()};
    Records rows;
};

TEST_F(Money, EachRegisterPaysAnInvoiceAndTakesThePaymentBack)
{
    for (const auto& [in, kind] :
         {std::pair{&cashBook(), "PFV"}, {&bankStatements(), "BFV"}, {&generalDocuments(), "X"}}) {
        for (const bool byRow : {false, true}) {
            SCOPED_TRACE(in->title.toStdString() + (byRow ? ", row" : ", header"));
            // Without a symbol, only the pairing itself says that the row pays something.
            const Record invoice = invoiceOf(500, "");
            // Where the register has paying kinds, the kind starts empty and has to come from the
            // paid invoice, as PFV or BFV. The general documents have none and keep the X given
            // here.
            begin(*in, in->pairingRules.payingKinds ? "" : "X");
            if (byRow)
                takeIntoRow(document(), addRow(), open(invoice), Found::ByPicker);
            else
                takeIntoHeader(document(), open(invoice), Found::ByPicker);
            save();
            // The second save of the unchanged document must take back its former payment before
            // paying again: 500 stays 500 and does not become 1000.
            save();
            EXPECT_EQ(header[field::druh], kind);
            EXPECT_EQ(header[field::id_evid], invoice.id());
            EXPECT_EQ(paidOf(invoice), 500);
            // When the header did the paying no row was added by the test, so this one was made
            // while the document was brought in step.
            EXPECT_TRUE(rows.at(0)[field::evidjezap]);

            // Saving without the pairing must return the stored payment, which brings the invoice
            // from 500 back to 0.
            dropPairing(document(), header);
            save();
            EXPECT_EQ(paidOf(invoice), 0);
        }
    }
}

TEST_F(Money, TakesThePayingKindWithItsDefaultsOrAloneWhereItIsNotListed)
{
    db.update(Cisdokl::druh == QString("PFV"), {{Cisdokl::narok2, QString("N")}});
    // The list holds the paid kind twice: the first of it by id says how it is paid.
    const Record issued = *db.first(Cisdokl::druh == QString("FV"));
    // The copy gets a higher id and a different paying kind. Were it chosen instead of the first,
    // the header would show PXX.
    db.insert(Record(issued).set(idColumn, 0).set(Cisdokl::drzaphot, "PXX"));
    // PFV is in the list, so its default N comes with it. PNE is not listed: the header still
    // takes the kind, but the N stays away.
    for (const auto& [paying, narok] : {std::pair{"PFV", "N"}, {"PNE", "X"}}) {
        SCOPED_TRACE(paying);
        db.update(Cisdokl::id == issued.id(), {{Cisdokl::drzaphot, QString(paying)}});
        const Record invoice = invoiceOf(300);
        begin(cashBook(), "");
        takeIntoHeader(document(), open(invoice), Found::BySymbol);
        EXPECT_EQ(header[field::druh], paying);
        EXPECT_EQ(header[field::narok], narok);
    }
}

TEST_F(Money, TheOnlyRowKeepsThePartnerOfWhatItPays)
{
    Record invoice = newInvoice("25063677").set(Poh1::variabil, "88").set(Poh1::nazodb, "Alfa s.r.o.");
    saveInvoice(invoice, {invoiceRow(300, "0")});
    begin(bankStatements(), "");
    takeIntoRow(document(), addRow(), open(invoice), Found::BySymbol);
    // Saving brings the row and the header in step, and with a single row this must not wipe out
    // the partner the row took from the invoice.
    save();
    EXPECT_EQ(rows.at(0)[field::ico], "25063677");
    EXPECT_EQ(rows.at(0)[Bankar::organ], "Alfa s.r.o.");
}

// A money document keeps fewer characters of the partner's name than an invoice does: paying it keeps their start.
TEST_F(Money, APaymentKeepsTheStartOfAPartnersNameLongerThanItsField)
{
    const QString name = "Stavební společnost Alfa a synové, spol. s r.o., provozovna Brno-Královo Pole";
    Record invoice = newInvoice("25063677").set(Poh1::variabil, "88").set(Poh1::nazodb, name);
    saveInvoice(invoice, {invoiceRow(300, "0")});
    for (const MoneyRegister* in : {&cashBook(), &bankStatements(), &generalDocuments()})
        for (const bool byRow : {false, true}) {
            SCOPED_TRACE(in->title.toStdString() + (byRow ? ", row" : ", header"));
            begin(*in, in->pairingRules.payingKinds ? "" : "X");
            if (byRow)
                takeIntoRow(document(), addRow(), open(invoice), Found::BySymbol);
            else
                takeIntoHeader(document(), open(invoice), Found::BySymbol);
            bringInStep(document());
            // The widths are read from the schema, so the test holds for registers whose name
            // fields differ in length.
            const int width = header.table().info(in->partnerName).shape.width;
            if (!byRow) { // a row of a statement keeps a partner of its own
                // A cut may fall right after a space, which is not kept: at a width of 20, for
                // example, the name would end behind "společnost" with one, and 19 characters
                // would remain.
                EXPECT_EQ(header[in->partnerName], name.left(width).trimmed());
            }
            const int rowWidth = rows.at(0).table().info(in->partnerName).shape.width;
            // The name passes through both fields, so the narrower one decides how much of it the
            // row holds.
            EXPECT_EQ(rows.at(0)[in->partnerName], name.left(std::min(width, rowWidth)).trimmed());
            EXPECT_EQ(rows.at(0)[field::ico], "25063677");
        }
}

TEST_F(Money, ARunAnswersTheQuestionsOfTakingADocumentOverWithoutAWindow)
{
    const Record invoice = invoiceOf(300);
    begin(bankStatements(), "ZZ");
    QStringList asked;
    MoneyDocument run = document();
    // This answerer replaces the window's for this document alone, notes each question and
    // declines it. Declining keeps the kind ZZ, and the empty messages prove that the user was not
    // asked behind its back.
    run.answerer = [&](const QString& question, bool, const QString&) {
        asked << question;
        return false;
    };
    takeIntoRow(run, addRow(), open(invoice), Found::BySymbol);
    EXPECT_EQ(header[field::druh], "ZZ");
    EXPECT_EQ(asked, QStringList{"Související druh pro platbu je jiný, než máte v hlavičce dokladu. Mám jej přepsat?"});
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Money, ProposesTheAmountOfThePaidDocument)
{
    // Of the 600 left to pay 100 is a retention, so 600 - 100 = 500 is proposed.
    const Nalezy retained{.sparevid = PairingCode::Invoice,
                          .id = 1,
                          .mena = "CZK",
                          .kurz = 1,
                          .castka = 1000,
                          .zaplatit = 600,
                          .pozasc2 = 100};
    // What is left is the retention itself. Taking it off would propose 0, so the full 100 is
    // proposed.
    const Nalezy onlyRetention{
        .sparevid = PairingCode::Invoice, .mena = "CZK", .castka = 1000, .zaplatit = 100, .pozasc2 = 100};
    // The same subtraction holds below zero: -600 - (-60) = -540.
    const Nalezy creditNote{
        .sparevid = PairingCode::Invoice, .mena = "CZK", .castka = -600, .zaplatit = -600, .pozasc2 = -60};
    const Nalezy inEuro{.sparevid = PairingCode::Invoice, .mena = "EUR", .kurz = 25, .castka = 100, .zaplatit = 100};
    const Nalezy other{.sparevid = PairingCode::Other, .mena = "CZK", .kurz = 1, .castka = 300, .zaplatit = 300};
    struct Case {
        const MoneyRegister& in;
        QString mena;
        Decimal typed;
        Nalezy paid;
        QString expected; ///< in the document's currency, in crowns and in the paid document's currency
        bool onRow = false;
    };
    // An amount typed at the cash desk gives way to the proposal, 7 becoming 100, while a
    // statement keeps its 400, since that is what the bank moved. At the cash desk 100 euros are
    // worth 2400 crowns at the document's own rate of 24, but a general document in crowns uses
    // the invoice's rate: 100 * 25 = 2500. Where the cash document's currency differs from the
    // invoice's, its own amounts stay 0 and just the paid document's amount is filled.
    for (const Case& each : std::vector<Case>{
             {cashBook(), "CZK", 0, retained, "500 500 500"},
             {cashBook(), "CZK", 7, onlyRetention, "100 100 100"},
             {cashBook(), "CZK", 0, creditNote, "-540 -540 -540"},
             {cashBook(), "EUR", 0, inEuro, "100 2400 100"},
             {cashBook(), "CZK", 0, inEuro, "0 0 100"},
             {cashBook(), "EUR", 0, other, "0 0 300"},
             {bankStatements(), "CZK", 400, retained, "400 400 500"},
             {generalDocuments(), "CZK", 7, inEuro, "2500 2500 100"},
             // A row picked at the cash desk pays the retention too; elsewhere it waits.
             {cashBook(), "CZK", 0, retained, "600 600 600", true},
             {bankStatements(), "CZK", 0, retained, "500 500 500", true},
             {generalDocuments(), "CZK", 0, retained, "500 500 500", true},
         }) {
        SCOPED_TRACE(each.in.title.toStdString() + (each.onRow ? ", row" : ", header"));
        begin(each.in, "");
        inCurrency(each.mena, 24);
        // Typed amounts go in before the pairing, because the pairing decides whether to keep or
        // replace them.
        setPlainAmount(header, each.typed, each.typed);
        // A reference to the header or the new row, not a copy, so the amounts read below are
        // those the pairing wrote.
        Record& paying = each.onRow ? addRow() : header;
        if (each.onRow)
            takeIntoRow(document(), paying, each.paid, Found::ByPicker);
        else
            takeIntoHeader(document(), each.paid, Found::ByPicker);
        EXPECT_EQ(totalOf(paying).toString() + ' ' + paying[field::kcs].toString() + ' ' +
                      paying[field::pcastka].toString(),
                  each.expected);
    }
}

TEST_F(Money, ARowPairedAnewLosesItsTaxAndItsFormerCurrency)
{
    begin(generalDocuments(), "X");
    type(addRow(), Uct5::zaklad22, 100);
    EXPECT_EQ(header[field::kcs], 121);
    // The tax of 21 typed with the base of 100 must go, or the row would pay 121 for an invoice of
    // 100.
    takeIntoRow(document(), rows[0], open(invoiceOf(100)), Found::BySymbol);
    EXPECT_EQ(header[field::kcs], 100);

    // The header is now paired in euros, and bringing the document in step must carry that
    // currency to the row, which still has the one of its earlier pairing.
    takeIntoHeader(document(), {.sparevid = PairingCode::Invoice, .mena = "EUR", .kurz = 25, .zaplatit = 4},
                   Found::ByPicker);
    bringInStep(document());
    EXPECT_EQ(rows[0][field::pmena], "EUR");
}

TEST_F(Money, SummarisesSeveralPayingRowsAndTicksAnInstalmentForEach)
{
    Record card = Record(Poh4::table()).set(Poh4::splatkauhr, 50);
    db.insert(card);
    for (int i = 0; i < 3; ++i)
        db.insert(Record(Poh4s::table()).set(Poh4s::id_hlava, card.id()));
    const Record invoice = invoiceOf(200);
    begin(bankStatements(), "BFV");
    // Three rows pay two documents, the card twice: 200 + 50 + 50 = 300.
    for (const Record& paid : {invoice, card, card})
        takeIntoRow(document(), addRow(), open(paid), Found::BySymbol);
    save();
    // No single document can stand for several, so the header carries a summary symbol and no id
    // of a paid document, yet still counts as paired.
    EXPECT_EQ(header[field::variabil], "SOUHRN");
    EXPECT_EQ(header[field::id_evid], 0);
    EXPECT_TRUE(header[field::sparovano]);
    EXPECT_EQ(balance(), 300);
    EXPECT_EQ(stored(card)[Poh4::zaplsplat], 2);

    // The dropped row paid one instalment of 50. The next save must give back that tick and leave
    // the one of the remaining card row, so the count goes from 2 to 1.
    rows.pop_back();
    save();
    EXPECT_EQ(stored(card)[Poh4::zaplsplat], 1);

    // Deleting undoes what the last save stored: the other tick, the 200 paid on the invoice and
    // the balance.
    deleteMoneyDocument(company, *book, header.id(), SavedBy::run());
    EXPECT_EQ(stored(card)[Poh4::zaplsplat], 0);
    EXPECT_EQ(paidOf(invoice), 0);
    EXPECT_EQ(balance(), 0);
    EXPECT_EQ(breaches(), "");
}

TEST_F(Money, ARoundingIsNeverPaidOntoAnInvoiceNorKeptAsAnOrdinaryAmount)
{
    const Record invoice = invoiceOf(100);
    begin(cashBook(), "PFV");
    takeIntoRow(document(), addRow(), open(invoice), Found::BySymbol);
    // 100 + 20.6 = 120.6 is rounded to 121, and the 0.4 goes to a third row of its own. The
    // invoice must stay at 100, as the rounding is no part of its payment.
    type(addRow(), Poklad::zaklad0, 20.6_d);
    EXPECT_TRUE(bringInStep(document()));
    // The document is brought in step a second time here, which must not add another rounding row.
    save();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2][field::kcs], 0.4_d);
    EXPECT_EQ(header[Poklad::zaokrouh], 0.4_d);
    EXPECT_EQ(paidOf(invoice), 100);
    EXPECT_EQ(balance(), 121);

    // The rounding leaves first and the rows are summed afterwards; the other way round the total
    // would still hold the 0.4.
    takeBackRounding(document());
    rowsChanged(document());
    EXPECT_EQ(header[field::kcs], 120.6_d);

    begin(cashBook(), "PP");
    // Without rows of the test's own the rounding works downwards: 10 + 2.1 = 12.1 becomes 12, and
    // -0.1 is posted apart from the base and the tax.
    type(header, Poklad::zaklad22, 10);
    save();
    EXPECT_EQ(postingOf(header), "211000/602000 10; 211000/602000 -0.1; 211000/343021 2.1");
    takeBackRounding(document());
    rowsChanged(document());
    EXPECT_EQ(header[field::kcs], 12.1_d);
}

TEST_F(Money, AsksOnlyAboutATaxThatFitsNeitherWay)
{
    begin(cashBook(), "PV", "V");
    inCurrency("EUR", 25);
    // The tax fits both ways, 21 euros and 21 * 25 = 525 crowns, so it is filled in without a
    // question: 121 * 25 = 3025.
    type(header, Poklad::zaklad22c, 100);
    EXPECT_EQ(header[Poklad::dan22], 525);
    EXPECT_EQ(header[field::kcs], 3025);
    EXPECT_TRUE(messages.isEmpty());

    // The answer must be waiting before the base is changed. Declined, the tax of 21 for the old
    // base stays, which gives 200 + 21 = 221 instead of 242.
    answers = {Answer::No};
    type(header, Poklad::zaklad22c, 200);
    EXPECT_EQ(header[field::castka], 221);
    EXPECT_EQ(messages, QStringList{"Přejete si přepočítat částku daně v základní sazbě?"});
}

TEST_F(Money, ASplitKeepsTheTotalsAndLeavesNoHellersOnAnEmptiedRow)
{
    begin(bankStatements(), "BP");
    inCurrency("EUR", 25);
    addRow().set(field::castka, 3).set(field::kcs, 100);
    RowSplit split(document(), 0);
    // The lines used are not adjacent, and those left empty in between must not become rows: the
    // original and three new ones make four.
    for (const int line : {1, 4, 9})
        split.amountChanged(split.lines[line].set(field::castka, 1), field::castka);
    split.apply();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][field::kcs], 0);
    // Each euro is worth 33.33 crowns, which would leave one heller on the row with no euros left.
    // The last part takes it: 33.33 + 33.33 + 33.34 = 100.
    EXPECT_EQ(rows[3][field::kcs], 33.34_d);
    EXPECT_EQ(header[field::kcs], 100);

    begin(generalDocuments(), "X");
    type(addRow(), Uct5::zaklad22, 1000);
    RowSplit byRate(document(), 0);
    // 400 of the base moves to a new row and 600 stays, with a tax of 600 * 0.21 = 126. Both parts
    // together still make 1210.
    byRate.amountChanged(byRate.lines[0].set(Uct5::zaklad22, 400), Uct5::zaklad22);
    byRate.apply();
    EXPECT_EQ(rows[0][Uct5::dan22], 126);
    EXPECT_EQ(header[field::kcs], 1210);
}

TEST_F(Money, BalancesFollowEditsAndARecomputationReportsWhatItLeavesOut)
{
    begin(cashBook(), "PP");
    type(header, Poklad::zaklad0, 1000);
    save();
    // The stored receipt turns into an expense. Its 1000 must be taken out before the expense is
    // counted: 1000 - 1000 - 1000 = -1000.
    header.set(field::pv, "V").set(field::druh, "PV").set(field::narok, "1");
    EXPECT_EQ(dej_stav(db, cashBalances(), header), -1000);
    save();
    EXPECT_EQ(balance(), -1000);
    // A document marked this way no longer counts in the balance, so its -1000 is returned and the
    // later change to 5 has no effect either.
    header.set(field::stara, true);
    save();
    type(header, Poklad::zaklad0, 5);
    save();
    EXPECT_EQ(balance(), 0);

    // These records go straight into the table and past the save, so the stored balances know
    // nothing of them until the recomputation.
    const auto add = [&](const char* number, const char* uct, const char* pv) {
        db.insert(Record(Poklad::table())
                      .set(field::doklad, number)
                      .set(field::uct, uct)
                      .set(field::pv, pv)
                      .set(field::castka, 7));
    };
    add("A", "", "");
    add("B", "", "P");
    add("C", "9", "P");
    add("D", "1", "V");
    // Just D belongs to an existing cash desk and has a direction: the stored balance is 0 and the
    // documents give -7. The other three cannot be counted anywhere and are told by the
    // recomputation.
    EXPECT_EQ(accountsOutOfBalance(db, cashBalances()), QStringList{"1"});
    EXPECT_EQ(
        recomputeBalances(db, cashBalances()),
        (QStringList{"Doklad č.A: není uvedeno, zda se jedná o příjem či výdej.", "Doklad č.B: není uvedena pokladna.",
                     "Doklad č.C: neexistující pokladna.", "Stav pokladny 1 se dostal do mínusu."}));
    EXPECT_EQ(balance(), -7);
}

TEST_F(Money, ARecomputationOfBalancesIsOneTransaction)
{
    // Cash desk 1 is already in the books, so there are three desks with a receipt of 5 each.
    for (const char* code : {"2", "3"})
        db.insert(Record(Pokladny::table()).set(Pokladny::uct, code).set(Pokladny::mena, "CZK"));
    for (const char* code : {"1", "2", "3"})
        db.insert(Record(Poklad::table()).set(field::uct, code).set(field::pv, "P").set(field::kcs, 5));
    const Records before = db.select(Query(Pokladny::table()).orderBy(idColumn));
    qint64 lastDone = 0;
    const auto progress = Progress([&](qint64 done, qint64) { lastDone = done; });
    // The second function runs after a failure and demands the old balances of every desk, so a
    // recomputation stopped halfway may not leave some of them new. In the end the work goes
    // through, as the sum 3 * 5 = 15 shows.
    failEachStatement(
        db, [&] { recomputeBalances(db, cashBalances(), progress); },
        [&] { ASSERT_EQ(db.select(Query(Pokladny::table()).orderBy(idColumn)), before); });
    EXPECT_EQ(lastDone, 3);
    EXPECT_EQ(db.sum(Pokladny::stav, Query(Pokladny::table())), 15);
    EXPECT_EQ(breaches(), "");
}

TEST_F(Money, AFailedWriteChangesNeitherTheBooksNorTheDocument)
{
    const Record invoice = invoiceOf(100);
    begin(cashBook(), "");
    takeIntoHeader(document(), open(invoice), Found::BySymbol);
    bringInStep(document());
    const Record entered = header;
    failEachStatement(
        db, [&] { writeMoneyDocument(document(), SavedBy::run()); },
        [&] {
            // The header in memory must be as it was entered, without an id or number from the
            // failed attempt, so that the same document can simply be saved again.
            ASSERT_EQ(header, entered);
            ASSERT_EQ(paidOf(invoice) + balance(), 0);
        });
    EXPECT_NE(header.id(), 0);
    // The invoice has 100 paid and the cash desk holds 100, together 200.
    EXPECT_EQ(paidOf(invoice) + balance(), 200);
    EXPECT_EQ(breaches(), "");
}

TEST_F(Money, EveryRegisterSavesWithoutItsWindowAllOrNothing)
{
    db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677").set(Cisico::nazev, "Alfa s.r.o."));
    for (const auto& [in, kind] :
         {std::pair{&cashBook(), "PFV"}, {&bankStatements(), "BFV"}, {&generalDocuments(), "X"}, {&setOffs(), "ZP"}}) {
        SCOPED_TRACE(in->title.toStdString());
        Record invoice = newInvoice("25063677").set(Poh1::variabil, "77");
        saveInvoice(invoice, {invoiceRow(100, "0")});
        begin(*in, kind);
        takeIntoHeader(document(), open(invoice), Found::BySymbol);
        bringInStep(document());
        const Record entered = header;
        // One text gathers the documents, journal lines, payments and paid amount, so a single
        // comparison catches whichever of them a failed write left behind.
        const auto books = [&] {
            return QString("%1 documents, %2 journal lines, %3 payments, %4 paid")
                .arg(db.count(in->header))
                .arg(db.count(Uct2r::table()))
                .arg(db.count(Poh1p::table()))
                .arg(paidOf(invoice).toString());
        };
        const QString before = books();
        failEachStatement(
            db, [&] { writeMoneyDocument(document(), SavedBy::run()); },
            [&] {
                ASSERT_EQ(header, entered);
                ASSERT_EQ(books(), before);
            });
        // In full books the matching runs pay what a set-off settles, not its save.
        EXPECT_EQ(paidOf(invoice), in == &setOffs() ? 0 : 100);
        EXPECT_EQ(breaches(), "");
        if (in == &setOffs()) {
            // The set-off's own step: it pays in its own currency, amount and rate.
            EXPECT_EQ(stored(header)[field::pmena], "CZK");
            EXPECT_EQ(stored(header)[field::pcastka], 100);
        }
    }
}

TEST_F(Money, ASaveThatPaysWhatItsRegisterOnlyNotesLocksWhatItPays)
{
    db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677").set(Cisico::nazev, "Alfa s.r.o."));
    Record invoice = newInvoice("25063677").set(Poh1::variabil, "77");
    saveInvoice(invoice, {invoiceRow(100, "0")});
    begin(setOffs(), "ZP");
    takeIntoHeader(document(), open(invoice), Found::BySymbol);
    const auto other = anotherWorkstation();
    // The other workstation tries to lock the same invoice. It succeeds while the set-off merely
    // notes what it settles, and fails once the save is to pay it. Both sets of locks end with
    // each round, so the first does not disturb the second.
    for (const bool pays : {false, true}) {
        SCOPED_TRACE(pays ? "paying as a matching run does" : "as the set-off's own save");
        Locks locks(db);
        lockMoneyDocument(document(), locks, {.paysInEveryEdition = pays});
        Locks elsewhere(other->db);
        EXPECT_EQ(elsewhere.tryRecord(Poh1::table(), invoice.id()), !pays);
    }
    Locks locks(db);
    // The same options go to the locking and to the writing. With different ones, the write could
    // pay an invoice that was not locked.
    const MoneyWriting paying{.paysInEveryEdition = true};
    lockMoneyDocument(document(), locks, paying);
    writeMoneyDocument(document(), SavedBy::run(), paying);
    EXPECT_EQ(paidOf(invoice), 100);
}

TEST_F(Money, TheRoadRefusesWhatTheRegistersChecksRefuseWhoeverSaves)
{
    struct Case {
        const char* what;
        // The change is applied to a document that is otherwise in order, so the refusal can come
        // from nothing else.
        std::function<void(Record&)> change;
        QString refusal;
    };
    const std::vector<Case> cases{
        {"a kind of no series", [](Record& h) { h.set(field::druh, "QQQ"); },
         "Druh dokladu nebyl nalezen v Dokladové řadě!"},
        {"a question declined by the run's policy",
         [](Record& h) { h.set(field::pv, "V").set(field::druh, "PV").set(field::narok, "1").set(field::dph, true); },
         "Máte zaškrtnuté samovyměření, ale není vyplněno DIČ. Přejete si uložit?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(cashBook(), "PP");
        type(header, Poklad::zaklad0, 100);
        c.change(header);
        bringInStep(document());
        const Record entered = header;
        // No window takes part: the questions get the preferred answers, and a declined question
        // becomes a refusal with the question as its text.
        const MoneyDocument run{company, cashBook(), header, rows, preferredAnswers()};
        EXPECT_EQ(errorOf([&] { writeMoneyDocument(run, SavedBy::run()); }), c.refusal);
        EXPECT_EQ(header, entered);
        EXPECT_EQ(db.count(Poklad::table()), 0);
    }
}

TEST_F(Money, ASaveWithinItsCallersTransactionFindsTheKindOfItsGroupAmongThoseOfItsCode)
{
    // Lists taken over from elsewhere hold a code twice; here the first of it by id is another group's.
    const Record receipt = *db.first(Cisdokl::druh == QString("PP"));
    for (const bool inGroup : {true, false}) {
        SCOPED_TRACE(inGroup ? "also in the group" : "only in another group");
        // The kinds of the former round are removed, so the second one finds DUP in the other
        // group alone.
        db.remove(Cisdokl::druh == QString("DUP"));
        db.insert(Record(receipt).set(idColumn, 0).set(Cisdokl::druh, "DUP").set(Cisdokl::skupina, "ZZ"));
        if (inGroup)
            db.insert(Record(receipt).set(idColumn, 0).set(Cisdokl::druh, "DUP"));
        begin(cashBook(), "DUP");
        type(header, Poklad::zaklad0, 100);
        bringInStep(document());
        const MoneyDocument run{company, cashBook(), header, rows, preferredAnswers()};
        // The caller's transaction is already open when the document is written, and the test does
        // not commit it.
        Transaction transaction(db);
        EXPECT_EQ(errorOf([&] { writeMoneyDocument(run, SavedBy::run()); }),
                  inGroup ? QString() : QString("Druh dokladu nebyl nalezen v Dokladové řadě!"));
    }
}

TEST_F(Money, PostingAnewInTaxRecordsTakesBackTheClaimOnATaxAdvance)
{
    // The fixture keeps full books, so these are second books kept as tax records. The header is
    // the fixture's, but the document below is given the company of these.
    Bookkeeper records(TaxRecords);
    Record advance = Record(Danzal::table()).set(Danzal::uplatneno, true);
    begin(bankStatements(), "BP");
    header.set(field::danzal, true).set(field::id_danzal, records.db.insert(advance));
    const MoneyDocument entry{records.company, *book, header, rows};
    bringInStep(entry);
    // This has to be asked before the write, which itself takes the claim back.
    EXPECT_TRUE(paysClaimedTaxAdvance(entry));
    writeMoneyDocument(entry, SavedBy::run());
    EXPECT_FALSE(records.stored(advance)[Danzal::uplatneno]);
    EXPECT_EQ(records.stored(advance)[Danzal::id_denik], header[field::id_denik]);
}

/// The tax advance of an advance paid by bank or in cash posts the tax that the payment brought, unless the payment
/// charged it itself; without an advance invoice to say the rate, at the rate of the settings.
TEST_F(Money, ATaxAdvancePostsTheTaxOfItsPaymentThatThePaymentDidNotPostItself)
{
    struct Case {
        const MoneyRegister* in;
        QString druh;
        Column<Decimal> typed;
        Decimal amount;
        int rateOfSettings;
        QString posted;
    };
    // The payment contains its tax: 1210 at 21 % holds 210 and 1120 at 12 % holds 120, with the
    // rate chosen by the setting. The cash row is typed as a base of 1000 and charges its tax
    // itself, so nothing remains for the advance to post.
    const Case cases[] = {
        {&bankStatements(), "BZV", Bankar::kcs, 1210, 2, "324000/343021 210"},
        {&bankStatements(), "BZV", Bankar::kcs, 1120, 1, "324000/343012 120"},
        {&cashBook(), "PZV", Pokladr::zaklad22, 1000, 2, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.druh.toStdString() + " " + each.amount.toString().toStdString());
        company.oFConfig.set(nVrkDaNZalDPH, each.rateOfSettings);
        begin(*each.in, each.druh);
        type(addRow().set(field::danzal, true), each.typed, each.amount);
        save();
        // The payment is named by the ids of the header and the row, which exist only after the
        // save.
        const TaxAdvancePayment payment{book, header.id(), rows.at(0).id()};
        Record advance = Record(Danzal::table()).set(Danzal::doklad, "DZ" + each.amount.toString());
        takePayment(company, advance, payment);
        EXPECT_EQ(advance[Danzal::druh], "DP");
        EXPECT_EQ(advance[Danzal::kcs], rows.at(0)[field::kcs]);
        writeTaxAdvance(company, advance, payment, SavedBy::run());
        EXPECT_EQ(postingOf(stored(advance)), each.posted);
        EXPECT_EQ(breaches(), "");
    }
}

TEST_F(Money, InTaxRecordsEachPayingRowRealisesTheExpectedEntryOfItsOwnDocument)
{
    Bookkeeper records(TaxRecords);
    std::vector<Record> invoices;
    // The amounts differ, so that an entry realised with the other invoice's amount, or with the
    // sum of 400, is noticed.
    for (const auto& [symbol, amount] : {std::pair{"41", 100}, {"42", 300}}) {
        Record& invoice = invoices.emplace_back(records.newInvoice().set(Poh1::variabil, symbol));
        records.saveInvoice(invoice, {invoiceRow(amount, "0")});
    }
    begin(generalDocuments(), "X");
    const MoneyDocument document{records.company, *book, header, rows};
    for (const Record& invoice : invoices) {
        Record& row = rows.emplace_back(newMoneyRow(document));
        // The invoices are in the second books, so the fixture's open(), which reads its own,
        // cannot describe them.
        takeIntoRow(document, row, describeForPayment(records.company, records.stored(invoice)), Found::BySymbol);
    }
    bringInStep(document);
    writeMoneyDocument(document, SavedBy::run());
    for (const Record& invoice : invoices) {
        // The expected entry is found through the invoice, and must be realised by that invoice's
        // own amount.
        const Record expected = records.db.get(Uct9::table(), records.stored(invoice)[Poh1::id_denik]);
        EXPECT_EQ(expected[Uct9::real_kcs], records.stored(invoice)[Poh1::kcs])
            << invoice[Poh1::variabil].toStdString();
    }
    EXPECT_EQ(records.breaches(), "");
}

TEST_F(Money, TheChecksOfASaveTellEachFaultAndAskOnlyWhileNoneFailed)
{
    begin(cashBook(), "PV", "V");
    header.set(Poklad::narok, "1").set(Poklad::kcs, 100).set(Poklad::zaklad0, 100).set(Poklad::dph, true);
    QStringList asked;
    MoneyDocument run = document();
    run.answerer = [&](const QString& question, bool, const QString&) {
        asked << question;
        return false;
    };
    std::vector<Message> told;
    run.notices = collectedInto(told);

    // Declined, the question about a self-assessment without a VAT number stops the save, and names no fault.
    const MoneyChecks declined = checkMoneyDocument(run, {});
    EXPECT_EQ(asked, QStringList{"Máte zaškrtnuté samovyměření, ale není vyplněno DIČ. Přejete si uložit?"});
    // A declined question stops the save without a refusal, so a caller must look at passed() and
    // not merely at whether the refusals are empty.
    EXPECT_FALSE(declined.passed());
    EXPECT_TRUE(declined.refused().empty());

    // Faults are each told in their order and asked about no more; the user goes to the first.
    asked.clear();
    // The self-assessment is still ticked, yet its question is not asked again, because two faults
    // now stand in the way.
    header.clear({Poklad::doklad}).set(Poklad::druh, "XX");
    const MoneyChecks checks = checkMoneyDocument(run, {});
    EXPECT_EQ(textsOf(checks.refused()),
              (QStringList{"Číslo dokladu nemůže být prázdné!", "Druh dokladu nebyl nalezen v Dokladové řadě!"}));
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].text, "Druh dokladu nebyl nalezen v Dokladové řadě!");
    EXPECT_EQ(told[1].title, cashBook().title);
    EXPECT_TRUE(checks.focus()->sameName(field::doklad));
    EXPECT_EQ(asked, QStringList());
    // Of the two faults the missing number remains.
    EXPECT_EQ(moneyRefusals(run, {.archive = true}).size(), 1u) << "the archive keeps kinds no longer listed";
}

} // namespace
} // namespace kolt
