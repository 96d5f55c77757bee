/*
 * Imports bank statements built in memory and checks what is paired, refused and stored. A test
 * writes the bytes of a statement, prepare reads them and proposes entries, the test may then
 * pair, unpair or choose a kind as a user would, and saveImport stores the whole statement or
 * nothing. What was stored is then read from the database and checked against the rules of the
 * books. The last two tests measure how the time grows with the length of a statement and with the
 * number of invoices.
 */
#include "books/invariants.h"
#include "books/money/statement_import.h"
#include "platform/code_pages.h"
#include "schema/bank.h"
#include "schema/currencies.h"
#include "schema/invoices.h"
#include "schema/kinds.h"
#include "store/locks.h"
#include "support/failing_statements.h"
#include "support/scratch_database.h"
#include "support/test_company.h"
#include "support/testing.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <gmock/gmock.h>

namespace kolt {
namespace {

// An empty variabil is written as ten zeros, which means no symbol.
struct Movement {
    qint64 hellers; ///< positive for money in
    QString variabil;
};

/// A statement of the account 2501129872 in the ABO format, starting from nothing.
QByteArray statementOf(const std::vector<Movement>& movements, const QString& number = "007")
{
    qint64 credits = 0, debits = 0;
    QString items;
    for (const Movement& movement : movements) {
        (movement.hellers > 0 ? credits : debits) += std::abs(movement.hellers);
        // The fields have fixed widths and no separators, so each value is padded: 40000 hellers
        // become 000000040000. The amount has no sign; the digit after it gives the direction, 2
        // for money in and 1 for money out. An item is 128 characters long, and its value date
        // starts after 91 of them.
        items += "0750000002501129872" + QString(16, '0') + QString(13, '0') +
                 QString::number(std::abs(movement.hellers)).rightJustified(12, '0') +
                 (movement.hellers > 0 ? "2" : "1") + movement.variabil.rightJustified(10, '0') + QString(20, '0') +
                 "100326" + QString("Platba").leftJustified(20) + "00203100326\n";
    }
    const auto amount = [](qint64 hellers) { return QString::number(std::abs(hellers)).rightJustified(14, '0'); };
    // The opening balance is zero on 1 March 2026, so the closing one is credits less debits.
    // Amounts are written without a sign, which follows as a character of its own: 40000 in and
    // 5000 out give 35000 and a plus.
    const QString header = "0740000002501129872" + QString("Ukázka s.r.o.").leftJustified(20) + "010326" + amount(0) +
                           "+" + amount(credits - debits) + (credits >= debits ? "+" : "-") + amount(debits) + "+" +
                           amount(credits) + "+" + number + "100326" + QString(14, ' ');
    // Latin-1 keeps every character in one byte. In UTF-8 the accented letter of the name would
    // take two and shift all the fields behind it.
    return (header + "\n" + items).toLatin1();
}

struct StatementImportTest : testing::Test, TestCompany {
    StatementImportTest()
    {
        // Account 1 gets the number that the statements carry, so that they belong to it.
        db.update(Query(Banucty::table()).where(Banucty::uct == "1"),
                  {{Banucty::ucet, QString("2501129872/2010")}, {Banucty::mena, QString("CZK")}});
    }

    void invoice(const QString& doklad, const QString& variabil, const Decimal& kcs)
    {
        // The whole amount is a base at the zero rate, so the total, the amount and the base agree
        // without any tax.
        db.insert(Record(Poh1::table())
                      .set(Poh1::doklad, doklad)
                      .set(Poh1::variabil, variabil)
                      .set(Poh1::druh, "FV")
                      .set(Poh1::kurz, 1)
                      .set(Poh1::kcs, kcs)
                      .set(Poh1::castka, kcs)
                      .set(Poh1::zaklad0, kcs)
                      .set(Poh1::zaklad0c, kcs));
    }

    StatementImport prepare(const QByteArray& file, const Progress& progress = {})
    {
        // The files built here hold one statement each, so the first is the one to import.
        return prepareImport(company, readGpc(file).at(0), progress);
    }

    Decimal paidOn(const QString& doklad) { return db.first(Poh1::doklad == doklad)->value(Poh1::zaplkcs).number(); }
};

TEST_F(StatementImportTest, PairsWhereOneDocumentFitsAndSavesAllOrRefusesAgain)
{
    // Symbol 11 fits one invoice and symbol 22 fits two of the same amount, so the second payment
    // cannot be paired without the user.
    invoice("26100001", "11", 400);
    invoice("26100002", "22", 300);
    invoice("26100003", "22", 300);
    StatementImport import = prepare(statementOf({{40000, "11"}, {30000, "22"}, {-5000, ""}}));
    ASSERT_EQ(import.entries.size(), 3u);
    EXPECT_EQ(import.entries[0].header()[field::spardoklad], "26100001");
    EXPECT_EQ(import.entries[0].header()[field::druh], "BFV");
    EXPECT_EQ(import.entries[1].candidates().size(), 2u);
    EXPECT_FALSE(import.entries[1].header()[field::sparovano]);
    EXPECT_EQ(import.entries[2].header()[field::pv], "V");
    EXPECT_EQ(import.entries[2].header()[field::druh], "BV");

    // The second candidate is the invoice 26100003, and the first entry gives up its invoice. The
    // checks after the save show that the user's choices count, not the proposal.
    pairWith(company, import.entries[1], import.entries[1].candidates()[1]);
    unpair(import.entries[0]);
    saveImport(company, import, showingUser(company.oMsg));
    EXPECT_EQ(paidOn("26100001"), 0);
    EXPECT_EQ(paidOn("26100003"), 300);
    // 400 and 300 in, 50 out: an entry without a pairing still moves the balance of the account.
    EXPECT_EQ(db.first(Banucty::uct == "1")->value(Banucty::stav).number(), 650);
    EXPECT_EQ(violatedInvariants(company), QStringList());

    // The same statement once more is refused already when it is prepared, before there is
    // anything to save.
    EXPECT_THROW(prepare(statementOf({{40000, "11"}, {30000, "22"}, {-5000, ""}})), Refusal);
    EXPECT_EQ(import.discrepancies, QStringList());
    // The account opened with a hundred, which the next statement does not know of.
    db.update(Query(Banucty::table()).where(Banucty::uct == "1"), {{Banucty::pocstavzah, Decimal(100)}});
    // The number 008 keeps this from being refused as known. The balance named is 100 and not 750,
    // because the entries saved above are dated 10 March, after the opening day of the statement.
    EXPECT_THAT(prepare(statementOf({{100, ""}}, "008")).discrepancies,
                testing::ElementsAre("Počáteční zůstatek výpisu 0,00 nesouhlasí se stavem 100,00 účtu 1 ke dni "
                                     "01.03.2026."));
}

TEST_F(StatementImportTest, AStatementIsKnownByItsHeaderWhateverItsItemsSay)
{
    const QByteArray file = statementOf({{40000, ""}, {-5000, ""}});
    StatementImport import = prepare(file);
    saveImport(company, import, showingUser(company.oMsg));

    QByteArray moved = file;
    // The offset is the line break and the 91 characters before the value date. The new date has
    // the same length, so nothing behind it moves.
    moved.replace(moved.indexOf("\n075") + 92, 6, "090326"); // the first item a day earlier
    EXPECT_THROW(prepare(moved), Refusal);
    // Items that the bank dates after the statement, or before the previous one, change nothing.
    for (const char* valueDate : {"200326", "150226"}) {
        // Starts again from the untouched file, so each round differs from the saved statement in
        // the value dates alone.
        moved = file;
        for (qsizetype item = moved.indexOf("\n075"); item >= 0; item = moved.indexOf("\n075", item + 1))
            moved.replace(item + 92, 6, valueDate);
        EXPECT_EQ(errorOf([&] { prepare(moved); }), "Výpis č. 007 účtu 1 již byl naimportován.") << valueDate;
    }
    // The same number in a later period is another statement.
    EXPECT_EQ(prepare(QByteArray(file).replace("0326", "0626")).entries.size(), 2u);
}

TEST_F(StatementImportTest, WhatPaysNothingIsStoredUnpostedUntilItsKindIsChosen)
{
    invoice("26100001", "11", 400);
    // The three amounts differ, 400, 50 and 7, so that each stored entry can be found by its
    // amount further down.
    StatementImport import = prepare(statementOf({{40000, "11"}, {-5000, ""}, {-700, ""}}));
    EXPECT_TRUE(isToBePosted(import.entries[0]));
    EXPECT_FALSE(isToBePosted(import.entries[1]));
    EXPECT_EQ(previewPosting(company, import.entries[0]).d, "311000");
    // The preview names an account for this entry too, although it is not going to be posted as it
    // stands.
    EXPECT_EQ(previewPosting(company, import.entries[1]).md, "548000");

    EXPECT_THROW(chooseKind(company, import.entries[2], "BFV"), Refusal); // a kind of receipts
    chooseKind(company, import.entries[2], "BPL");
    EXPECT_EQ(previewPosting(company, import.entries[2]).md, "568000");
    saveImport(company, import, showingUser(company.oMsg));

    // An entry counts as posted when it refers to a record of the journal, that is when id_denik
    // is not zero.
    const auto posted = [this](const Decimal& kcs) { return db.first(Banka::kcs == kcs)->value(Banka::id_denik) != 0; };
    EXPECT_TRUE(posted(400));
    EXPECT_FALSE(posted(50));
    EXPECT_TRUE(posted(7));
    EXPECT_EQ(violatedInvariants(company), QStringList());
}

TEST_F(StatementImportTest, AForeignAccountNeedsTheRateOfEachDay)
{
    db.update(Query(Banucty::table()).where(Banucty::uct == "1"),
              {{Banucty::mena, QString("EUR")}, {Banucty::devizovy, true}});
    // A rate of zero counts as no rate: the statement is refused rather than converted to nothing.
    db.update(Query(Kurzy::table()).where(Kurzy::mena == "EUR"), {{Kurzy::devizy, Decimal(0)}});
    EXPECT_THROW(prepare(statementOf({{10000, ""}})), Refusal);
    db.update(Query(Kurzy::table()).where(Kurzy::mena == "EUR"), {{Kurzy::devizy, Decimal(25)}});
    // 10000 hellers of the file are 100 euros, at 25 crowns each 2500.
    EXPECT_EQ(prepare(statementOf({{10000, ""}})).entries.at(0).header()[field::kcs], 2500);
}

/// An item of a drawn statement, as the file gives it.
struct DrawnItem {
    // The magnitude and the direction are stored apart, so the sign is never written to the file.
    qint64 hellers; ///< positive for money in
    QString variabil;
    QString name;
    // Each text becomes a line of its own in the file; the stored entry has them joined by blanks.
    QStringList advice;
};

/// A statement of the account 2501129872 in code page 1250, each item's advice in lines after it, blank lines here
/// and there.
QByteArray drawnFile(const std::vector<DrawnItem>& items, const QString& number, QRandomGenerator& random)
{
    qint64 credits = 0, debits = 0;
    QString lines;
    for (const DrawnItem& item : items) {
        (item.hellers > 0 ? credits : debits) += std::abs(item.hellers);
        // The same layout as in statementOf, but with a name for each item and Windows line ends.
        lines += "0750000002501129872" + QString(16, '0') + QString(13, '0') +
                 QString::number(std::abs(item.hellers)).rightJustified(12, '0') + (item.hellers > 0 ? "2" : "1") +
                 item.variabil.rightJustified(10, '0') + QString(20, '0') + "100326" + item.name.leftJustified(20) +
                 "00203100326\r\n";
        // About one advice in four has a blank line before it, which the reader has to skip
        // without losing the item that the advice belongs to.
        for (const QString& advice : item.advice)
            lines += (random.bounded(4) == 0 ? "\r\n" : "") + ("078" + advice).leftJustified(128) + "\r\n";
    }
    const auto amount = [](qint64 hellers) { return QString::number(std::abs(hellers)).rightJustified(14, '0'); };
    const QString header = "0740000002501129872" + QString("Ukázka s.r.o.").leftJustified(20) + "010326" + amount(0) +
                           "+" + amount(credits - debits) + (credits >= debits ? "+" : "-") + amount(debits) + "+" +
                           amount(credits) + "+" + number + "100326" + QString(14, ' ');
    // The drawn names have letters such as ř and ů, which Latin-1 lacks. Code page 1250 has them
    // in one byte each, so the columns stay in place.
    return toCodePage(header + "\r\n" + lines, CodePage::Windows1250);
}

// The entries are made from their items whenever they are asked for and keep only what the pairing or the user
// changed: what a drawn statement stores is, entry by entry, what its item says, with the pairing and the kind that
// the user chose.
TEST_F(StatementImportTest, EveryDrawnStatementStoresWhatItsItemsSayWithTheUsersChoices)
{
    // Symbols 1 to 12 have an invoice each, over 100 to 1200 crowns.
    for (int symbol = 1; symbol <= 12; ++symbol)
        invoice(QString::number(26100000 + symbol), QString::number(symbol), 100 * symbol);
    // The fixed seed draws the same statements in every run, so a failure can be repeated by its
    // round and item.
    QRandomGenerator random(91);
    const QStringList names{"Alfa s.r.o.", "Příliš žluťoučký kůň", "Řeřicha", "", "Beta"};
    const QStringList advices{"Úhrada faktury", "Záloha na služby za březen a duben", "x"};
    int pairedCount = 0, takenBack = 0, kinds = 0;
    for (int round = 1; round <= 8; ++round) {
        // From 1 to 39 items, since the upper bound is left out; a statement is never empty.
        std::vector<DrawnItem> items(static_cast<std::size_t>(random.bounded(1, 40)));
        for (DrawnItem& item : items) {
            // About one item in three is money out. The amounts run from 1.00 to 1000.99, so none
            // is zero.
            item.hellers = (random.bounded(3) == 0 ? -1 : 1) * (100 + random.bounded(100'000));
            // Of the sixteen values 0 leaves the symbol empty and 13 to 15 have no invoice, so
            // many items find nothing to pay.
            const int symbol = random.bounded(16);
            item.variabil = symbol == 0 ? QString() : QString::number(symbol);
            item.name = names[random.bounded(names.size())];
            for (int advice = random.bounded(3); advice > 0; --advice)
                item.advice << advices[random.bounded(advices.size())];
        }
        // Each round needs a number of its own, or its statement would be refused as already
        // imported.
        const QString number = QString::number(round).rightJustified(3, '0');
        StatementImport import = prepare(drawnFile(items, number, random));
        ASSERT_EQ(import.entries.size(), items.size());
        // The user takes back some pairings and chooses the kind of some entries that pay nothing.
        std::vector<QString> chosen(items.size());
        for (std::size_t index = 0; index < items.size(); ++index) {
            // A reference, so that the choices change the import that is saved and not a copy.
            ImportedEntry& entry = import.entries[index];
            // Only one of the two happens to an entry, so one that has just lost its pairing gets
            // no kind here. The kind follows the direction, BP for money in and BPL for money out,
            // because a kind of the other direction is refused.
            if (entry.header()[field::sparovano] && random.bounded(3) == 0)
                takenBack += (unpair(entry), 1);
            else if (!entry.header()[field::sparovano] && random.bounded(2) == 0)
                kinds += (chooseKind(company, entry, chosen[index] = items[index].hellers > 0 ? "BP" : "BPL"), 1);
        }
        // Noted after the user's choices and before the save, so the stored entries are compared
        // with what the user last saw.
        std::vector<bool> paired;
        for (const ImportedEntry& entry : import.entries)
            pairedCount += paired.emplace_back(entry.header()[field::sparovano]);
        saveImport(company, import, showingUser(company.oMsg));

        // Ordered by id, which puts the entries in the order of the statement; the loop below
        // relies on that when it compares them by position.
        const Records stored = db.select(Query(Banka::table()).where(Banka::doklad == number).orderBy(idColumn));
        ASSERT_EQ(stored.size(), items.size());
        for (std::size_t index = 0; index < items.size(); ++index) {
            const DrawnItem& item = items[index];
            const Record& entry = stored[index];
            const auto place = QString("round %1, item %2").arg(round).arg(index + 1).toStdString();
            // The amount is stored without its sign, and pv tells the direction: -5000 hellers are
            // 50.00 and V.
            EXPECT_EQ(entry[Banka::castka], Decimal::fromScaled(std::abs(item.hellers), 2)) << place;
            EXPECT_EQ(entry[field::pv], item.hellers > 0 ? "P" : "V") << place;
            // The symbol comes back without its padding: 0000000007 is stored as 7, and ten zeros
            // as an empty text.
            EXPECT_EQ(entry[field::variabil], item.variabil) << place;
            // A paired entry names the partner of the document that it pays.
            EXPECT_EQ(entry[Banka::organ], paired[index] ? QString() : item.name) << place;
            EXPECT_EQ(entry[Banka::avizo], item.advice.join(' ')) << place;
            EXPECT_EQ(entry[Banka::zaplaceno], Date(2026, 3, 10)) << place;
            EXPECT_EQ(entry[field::sparovano], paired[index]) << place;
            // The save gives the entries in memory the ids of their stored records.
            EXPECT_EQ(entry.id(), import.entries[index].header().id()) << place;
            if (!chosen[index].isEmpty()) {
                EXPECT_EQ(entry[field::druh], chosen[index]) << place;
            }
        }
    }
    EXPECT_GT(pairedCount, 3) << "the drawn statements should pay documents";
    EXPECT_GT(takenBack, 1) << "and have some pairings taken back";
    EXPECT_GT(kinds, 10) << "and some kinds chosen";
    EXPECT_EQ(violatedInvariants(company), QStringList());
}

TEST_F(StatementImportTest, APaymentThatAnotherWorkstationHoldsStoresNothing)
{
    invoice("26100001", "11", 400);
    // Nothing stands in the way of the first entry. It shows that a payment refused further down
    // also keeps back what comes before it.
    StatementImport import = prepare(statementOf({{10000, ""}, {40000, "11"}}));
    const auto other = anotherWorkstation();
    Locks held(other->db);
    // The other workstation holds the invoice that the second entry pays, not the bank account or
    // the statement.
    ASSERT_TRUE(held.tryRecord(Poh1::table(), db.first(Poh1::doklad == "26100001")->id()));
    EXPECT_THROW(saveImport(company, import, showingUser(company.oMsg)), Refusal);
    EXPECT_EQ(db.count(Query(Banka::table())), 0);
}

TEST_F(StatementImportTest, AnEntryThatItsWindowWouldRefuseRefusesTheStatementNamingItsLine)
{
    invoice("26100001", "11", 400);
    StatementImport import = prepare(statementOf({{40000, "11"}, {-5000, ""}, {10000, ""}}));
    // The kinds of money out are gone while the user pairs the entries.
    db.remove(Query(Cisdokl::table()).where(Cisdokl::skupina == "BV"));
    EXPECT_EQ(errorOf([&] { saveImport(company, import, showingUser(company.oMsg)); }),
              "Import nebyl proveden, žádný záznam nebyl uložen. Tyto záznamy nelze uložit tak, jak přišly:\n"
              "Řádek 3 výpisu: Druh dokladu nebyl nalezen v Dokladové řadě!");
    EXPECT_EQ(db.count(Query(Banka::table())), 0);
    // The first entry was valid and paired, yet its invoice stays unpaid.
    EXPECT_EQ(paidOn("26100001"), 0);
}

// An advice longer than its field was stored cut to the field. Its lines join with a blank: four full fields of the
// format's 35 characters are 141.
TEST_F(StatementImportTest, AnAdviceLongerThanItsFieldRefusesTheStatementNamingItsLine)
{
    // Both lines of advice follow the last item, so they belong to the second entry.
    const auto withAdvice = [](const QByteArray& second) {
        const QByteArray file = statementOf({{40000, "11"}, {10000, ""}});
        return file + "078" + QByteArray(70, 'a').leftJustified(125) + "\n079" + second.leftJustified(125) + "\n";
    };
    // 70 and 69 characters with the blank between them are 140, which just fits.
    EXPECT_EQ(prepare(withAdvice(QByteArray(69, 'b'))).entries.at(1).header()[Banka::avizo],
              QString(70, 'a') + " " + QString(69, 'b'));
    // One character more is refused while the file is prepared. The line named is that of the
    // item, 3, not that of the advice behind it.
    EXPECT_EQ(errorOf([&] { prepare(withAdvice(QByteArray(70, 'b'))); }),
              "Řádek 3 výpisu, údaj avízo: text „aaaaaaaaaaaaaaaaaaaa…bbbbbbbbbbbbbbbbbbb“ má 141 znaků, pole jich "
              "pojme 140.");
}

TEST_F(StatementImportTest, AFailedStatementOfTheSaveStoresNothing)
{
    invoice("26100001", "11", 400);
    const QByteArray file = statementOf({{40000, "11"}, {-5000, ""}, {10000, ""}});
    // Prepares the import anew for every attempt, so a run that failed half way leaves no changed
    // entries to the next.
    const auto save = [&] {
        StatementImport import = prepare(file);
        saveImport(company, import, showingUser(company.oMsg));
    };
    const int failed = failEachStatement(db, save,
                                         [&] {
                                             ASSERT_EQ(db.count(Query(Banka::table())), 0);
                                             ASSERT_EQ(paidOn("26100001"), 0);
                                             // The balance of the account is checked too, since a
                                             // save changes it besides the entries and the
                                             // invoices.
                                             ASSERT_EQ(db.first(Banucty::uct == "1")->value(Banucty::stav).number(), 0);
                                         },
                                         {.counts = inTransactionOf(db)});
    EXPECT_GT(failed, 2);
    // The last run goes through and stores each of the three entries once, with no trace of the
    // failed ones.
    EXPECT_EQ(db.count(Query(Banka::table())), 3);
    EXPECT_EQ(violatedInvariants(company), QStringList());
}

TEST_F(StatementImportTest, AFiveTimesLongerStatementTakesAboutFiveTimesAsLong)
{
    int statements = 0;
    const auto timeOf = [&](int count) {
        std::vector<Movement> movements;
        // Odd items are money in and even ones money out, each with a symbol of its own. There are
        // no invoices here, so none is paired.
        for (int index = 0; index < count; ++index)
            movements.push_back({index % 2 ? 1000 + index : -500 - index, QString::number(index)});
        qint64 reported = 0;
        QElapsedTimer timer;
        timer.start();
        // The number grows with every call, as a repeated one would be refused as already
        // imported.
        StatementImport import = prepare(statementOf(movements, QString::number(++statements).rightJustified(3, '0')),
                                         Progress([&](qint64 done, qint64) { reported = done; }));
        saveImport(company, import, showingUser(company.oMsg), Progress([&](qint64 done, qint64) { reported = done; }));
        // The save sets the value last, so its progress has to end at the number of entries.
        EXPECT_EQ(reported, count);
        return timer.nsecsElapsed();
    };
    // A statement that grows as its square fails every pair; a machine busy with other work may spoil one pair, so
    // up to three are measured.
    qint64 few = 0;
    qint64 many = 0;
    // Another pair is measured only while the last one was too slow. Five times the entries should
    // take about five times as long, and 25 times if the time grew as the square, so a limit of
    // eight tells the two apart.
    for (int pair = 0; pair < 3 && (pair == 0 || many >= few * 8); ++pair) {
        few = timeOf(1000);
        many = timeOf(5000);
        // Every pair adds 1000 and 5000 entries, so by the third the table holds 18 000.
        EXPECT_EQ(db.count(Query(Banka::table())), 6000 * (pair + 1));
    }
    EXPECT_EQ(violatedInvariants(company), QStringList());
    EXPECT_LT(many, few * 8) << "1 000 entries took " << few / 1000000 << " ms, 5 000 took " << many / 1000000 << " ms";
}

TEST_F(StatementImportTest, ASymbolIsFoundAsQuicklyAmongManyDocumentsAsAmongAThousand)
{
    // Ten thousand tell an index from a scan as well as the two hundred thousand of a large company, in a twentieth
    // of the time.
    if (onPostgres())
        GTEST_SKIP() << "measured on the file database";
    // One transaction for all the invoices spares a commit for each of them.
    const auto addInvoices = [this](int from, int to) {
        Transaction transaction(db);
        for (int number = from; number < to; ++number)
            invoice(QString::number(26000000 + number), QString::number(number), 100);
        transaction.commit();
    };
    const auto timeOfLookups = [this] {
        QElapsedTimer timer;
        timer.start();
        // As 7 and 1000 have no common divisor, the thousand steps visit every symbol from 0 to
        // 999 once, but not in the order in which they were inserted. Each has to find exactly one
        // invoice.
        for (int symbol = 0; symbol < 1000; ++symbol)
            EXPECT_EQ(findUnpaidBySymbol(company, QString::number(symbol * 7 % 1000), MoneyDirection::In).size(), 1u);
        return timer.nsecsElapsed();
    };
    addInvoices(0, 1000);
    // An unmeasured first pass, so that the smaller figure does not include the cost of first use,
    // which would hide a slowdown.
    timeOfLookups();
    const qint64 few = timeOfLookups();
    // The added invoices have symbols from 1000 up, so the second measurement looks for the same
    // thousand symbols as the first, among ten times as many invoices.
    addInvoices(1000, 10000);
    const qint64 many = timeOfLookups();
    // A scan would take ten times as long; the margin is for a machine busy with other work. scripts/bench
    // measures the ratio itself.
    EXPECT_LT(many, few * 3) << "among 1 000: " << few / 1000 << " µs, among 10 000: " << many / 1000 << " µs";
}

} // namespace
} // namespace kolt
