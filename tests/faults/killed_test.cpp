#include "bookkeeping.h"
#include "kills.h"

#include "books/invoice/other_company.h"
#include "books/payments/matching_runs.h"
#include "schema/bank.h"
#include "schema/general_documents.h"
#include "schema/kinds.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/received_orders.h"
#include "schema/stock.h"
#include "schema/system.h"
#include "store/locks.h"

#include <QThread>

#include <gtest/gtest.h>

#include <iostream>
#include <random>

namespace kolt {

namespace {

/// The kills of a run over every road: enough that one falls, now and then, between two commits of one save. A long
/// run of KOLT_KILLS kills reaches every road.
int killsOverEveryRoad()
{
    return kills(24);
}

/// The kills of invoices of another company's notes.
int killsOfNotes()
{
    return kills(12);
}

/// What the kills have found.
struct Tally {
    int kills = 0;
    /// Those that came while a save was under way.
    int inSave = 0;
    /// The documents that the killed processes said they had saved.
    int stored = 0;
    /// How often the document in hand was there, saved but not yet told of.
    int whole = 0;
    /// The invoices that came from files, each with the record of its file.
    int imported = 0;
    /// The kills by the road of the save that was under way or had come last.
    std::map<QString, int> roads;
    /// What the killed processes have shown of their rounds: the most saves that one took, and the most saves that
    /// each road began in the rounds over which the kills spread.
    int savesOfARound = 0;
    std::map<QString, int> begun;
};

/// Sets the process to work and kills it at a random moment of its first `saves` saves: within one of them or between
/// two.
void killWithin(Bookkeeping& process, std::mt19937& random, int saves)
{
    ASSERT_TRUE(process.ready()) << process.errors.toStdString();
    process.go();
    process.waitForSaves(1 + static_cast<int>(random() % saves));
    QThread::usleep(random() % 50'000);
    process.kill();
    ASSERT_EQ(process.errors.toStdString(), "") << "on the road " << process.road.toStdString();
    ASSERT_EQ(process.messages, QStringList());
    ASSERT_EQ(process.refusals, 0);
}

/// A process's rounds over which the kills spread: every road has been taken by the end of the third, the correction
/// of a payment and the renewal of the recurring payables among them.
constexpr int roundsOfEveryRoad = 3;

/// Sets the process to work and kills it at a random moment: half the time within or after a random save of a random
/// one of its first rounds, on whichever road that is, and half the time within or just after a save on the road
/// that the kills have reached least so far. What the process shows of its rounds is kept for the next kills.
void killAtRandom(Bookkeeping& process, std::mt19937& random, Tally& tally)
{
    ASSERT_TRUE(process.ready()) << process.errors.toStdString();
    process.go();
    const auto beyond = [&] { return process.round > roundsOfEveryRoad; };
    std::vector<QString> least;
    for (const auto& [road, saves] : tally.begun)
        if (least.empty() || tally.roads[road] < tally.roads[least.front()])
            least = {road};
        else if (tally.roads[road] == tally.roads[least.front()])
            least.push_back(road);
    if (least.empty() || random() % 2) {
        const int round = 1 + static_cast<int>(random() % roundsOfEveryRoad);
        const int save = static_cast<int>(random() % std::max(tally.savesOfARound, 40));
        process.waitUntil([&] {
            return process.round > round ||
                   (process.round == round && process.saves >= process.savesBefore.at(round) + save);
        });
        QThread::usleep(random() % 50'000);
    } else {
        const QString road = least[random() % least.size()];
        const int saves = 1 + static_cast<int>(random() % tally.begun[road]);
        process.waitUntil([&] { return beyond() || process.begun[road] >= saves; });
        // Most saves take a few milliseconds: some kills fall within the save, some after it.
        QThread::usleep(random() % (random() % 2 ? 2'000 : 20'000));
    }
    process.kill();
    ASSERT_EQ(process.errors.toStdString(), "") << "on the road " << process.road.toStdString();
    ASSERT_EQ(process.messages, QStringList());
    // Alone on the company, nothing that it saves is held elsewhere; a refusal is a road that refuses its documents.
    ASSERT_EQ(process.refusals, 0);
    for (int round = 1; process.savesBefore.contains(round + 1); ++round)
        tally.savesOfARound =
            std::max(tally.savesOfARound, process.savesBefore[round + 1] - process.savesBefore[round]);
    for (const auto& [road, saves] : process.begun)
        tally.begun[road] = std::max(tally.begun[road], saves);
}

/// Delivery notes DL1 to DL`count` of the customer 25063677 in the database `db`, free to invoice, each of one row
/// of one to three hundreds.
void addDeliveryNotes(Database& db, Date day, int count)
{
    for (int n = 1; n <= count; ++n) {
        Record note(Sklpoh::table());
        note.set(Sklpoh::doklad, QString("DL%1").arg(n)).set(Sklpoh::pv, "V").set(Sklpoh::ico, "25063677");
        note.set(Sklpoh::mena, "CZK").set(Sklpoh::sklad, "1").set(Sklpoh::datum, day);
        db.insert(note);
        db.insert(Record(Sklpohr::table())
                      .set(Sklpohr::id_hlava, note.id())
                      .set(Sklpohr::pv, "V")
                      .set(Sklpohr::nazevz, "Zboží")
                      .set(Sklpohr::pocetpj, 1)
                      .set(Sklpohr::kcrad, 100 * (n % 3 + 1))
                      .set(Sklpohr::dan, "21"));
    }
}

/// What the roads of kolt-bookkeeper take from the company: its customer, delivery notes to invoice, the company's
/// account for payment orders and its account in euros.
void prepareRoads(TestCompany& books, int notes)
{
    books.db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677").set(Cisico::nazev, "Alfa"));
    books.db.update(Query(Banucty::table()), {{Banucty::ucet, QString("2501129872/2010")}});
    books.db.insert(
        Record(Banucty::table()).set(Banucty::uct, "E").set(Banucty::mena, "EUR").set(Banucty::devizovy, true));
    addDeliveryNotes(books.db, books.company.workingDate(), notes);
    books.db.insert(
        Record(Cisdokl::table()).set(Cisdokl::druh, "ZAK").set(Cisdokl::skupina, "KA").set(Cisdokl::cisrada, "Z"));
    books.db.insert(
        Record(Cisrady::table()).set(Cisrady::cisrada, "Z").set(Cisrady::citac, "Z0099").set(Cisrady::pevna, 1));
    books.db.insert(Record(Skl1::table()).set(Skl1::sklad, "1").set(Skl1::material, "CEM"));
    Record screws(Sklkarta::table());
    screws.set(Sklkarta::sklad, "1").set(Sklkarta::typ, TypKarty::Zbozi).set(Sklkarta::oznaceni, "SROUB");
    books.db.insert(screws.set(Sklkarta::stavpj, screwsInStock).set(Sklkarta::cenapj0, 4));
}

/// The other payables or receivables with a symbol that a general document names and has not paid.
int openPaidByGeneralDocuments(Database& db, const Table& debts)
{
    int open = 0;
    for (const Record& debt : db.select(Query(debts).where(field::variabil != QString() && !Filter(field::zaplaceno))))
        open += db.exists(Uct5r::variabil == debt[field::variabil]);
    return open;
}

/// Kills processes at work on the company `count` times, and checks the books after each.
void killOn(TestCompany& books, int count, std::mt19937& random, Tally& tally)
{
    std::vector<std::unique_ptr<Bookkeeping>> processes;
    std::vector<const Bookkeeping*> killed;
    int unsaid = 0;
    for (int kill = 1; kill <= count; ++kill) {
        Bookkeeping& process = *processes.emplace_back(
            std::make_unique<Bookkeeping>(books, ++tally.kills, 0, nullptr, Bookkeeping::AllRoads));
        ASSERT_NO_FATAL_FAILURE(killAtRandom(process, random, tally));
        killed.push_back(&process);

        const std::unique_ptr<Company> company = books.anotherWorkstation();
        ASSERT_EQ(breachesAfter(*company, killed, kill).join('\n'), "") << "kill " << tally.kills;
        // Matching runs after the kill pay what the killed ones left, nothing twice, and the books stay sound.
        runMatching(*company, supplierMatching());
        runMatching(*company, customerMatching());
        ASSERT_EQ(breachesAfter(*company, killed, kill).join('\n'), "") << "kill " << tally.kills << ", run again";
        ASSERT_EQ(openPaidByGeneralDocuments(company->db, Zav2::table()), 0) << "kill " << tally.kills << ", run again";
        ASSERT_EQ(openPaidByGeneralDocuments(company->db, Poh2::table()), 0) << "kill " << tally.kills << ", run again";
        const int unsaidNow = unsaidDocuments(*company, killed);
        ASSERT_LE(unsaidNow, unsaid + process.together)
            << "kill " << tally.kills << " on the road " << process.road.toStdString();
        tally.whole += unsaidNow - unsaid;
        unsaid = unsaidNow;
        tally.stored += static_cast<int>(process.invoices.size()) + process.payments;
        for (const auto& [table, ids] : process.documents)
            tally.stored += static_cast<int>(ids.size());
        tally.inSave += process.saving;
        ++tally.roads[process.road];
    }
    tally.imported += books.db.count(Impsoub::table());
}

} // namespace

// A process killed at a random moment of its work on any road leaves each document whole or absent, and what it
// committed stays.
TEST(Faults, AKilledSaveLeavesEachDocumentWholeOrAbsent)
{
    constexpr int killsPerCompany = 20; // a larger company only makes each check slower
    std::mt19937 random(qEnvironmentVariableIntValue("KOLT_SEED"));
    Tally tally;
    while (tally.kills < killsOverEveryRoad()) {
        TestCompany books;
        prepareRoads(books, roundsOfEveryRoad * killsPerCompany);
        ASSERT_NO_FATAL_FAILURE(
            killOn(books, std::min(killsPerCompany, killsOverEveryRoad() - tally.kills), random, tally));
    }
    std::cout << "killed " << tally.kills << " times, " << tally.inSave << " of them in a save, after " << tally.stored
              << " saved documents; the document in hand was found whole " << tally.whole << " times and absent "
              << tally.kills - tally.whole << " times; " << tally.imported << " invoices came from files" << std::endl;
    std::cout << "kills by road:";
    for (const auto& [road, count] : tally.roads)
        std::cout << ' ' << road.toStdString() << ' ' << count;
    std::cout << std::endl;
}

namespace {

/// What the kills of invoices of another company's notes have found.
struct NotesTally {
    int kills = 0;
    int inSave = 0;
    int invoices = 0;
    /// The notes reserved there, the invoice not saved here.
    int cutBeforeInvoice = 0;
    /// The invoice saved, the record of its notes left.
    int cutAfterInvoice = 0;
};

/// Kills processes that invoice the notes of the company `other` `count` times, and settles and checks after each.
void killOnNotes(TestCompany& books, TestCompany& other, int count, std::mt19937& random, NotesTally& tally)
{
    std::vector<std::unique_ptr<Bookkeeping>> processes;
    std::vector<const Bookkeeping*> killed;
    for (int kill = 1; kill <= count; ++kill) {
        Bookkeeping& process = *processes.emplace_back(std::make_unique<Bookkeeping>(books, ++tally.kills, 0, &other));
        ASSERT_NO_FATAL_FAILURE(killWithin(process, random, 10));
        killed.push_back(&process);
        tally.inSave += process.saving;

        // As the next invoicing of the company's notes would, before anything is offered.
        const std::unique_ptr<Company> company = books.anotherWorkstation();
        const std::unique_ptr<Company> theirs = other.anotherWorkstation();
        for (const Record& left : company->db.select(Poh1dl::table()))
            ++(company->db.find(Poh1::table(), left[Poh1dl::id_poh1]) ? tally.cutAfterInvoice : tally.cutBeforeInvoice);
        Locks locks(theirs->db);
        OtherCompanysNotes(company->db, theirs->db, theirs->sys_datapath1).settle(locks);
        ASSERT_EQ(notesBreachesAfter(*company, *theirs, killed).join('\n'), "") << "kill " << tally.kills;
    }
    for (const Bookkeeping* process : killed)
        tally.invoices += static_cast<int>(process->invoices.size());
}

} // namespace

// Invoices of another company's delivery notes, killed at a random moment: between the commits of the two companies
// too. What the next invoicing settles leaves no note billed twice, none marked by an invoice that is not there, and
// none reserved for good.
TEST(Faults, AKilledInvoiceOfAnotherCompanysNotesIsSettled)
{
    constexpr int killsPerCompany = 20; // more notes only make each check slower
    std::mt19937 random(qEnvironmentVariableIntValue("KOLT_SEED"));
    NotesTally tally;
    while (tally.kills < killsOfNotes()) {
        const int count = std::min(killsPerCompany, killsOfNotes() - tally.kills);
        const int noteCount = 20 * count;
        TestCompany books;
        TestCompany other;
        books.db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677").set(Cisico::nazev, "Alfa"));
        addDeliveryNotes(other.db, books.company.workingDate(), noteCount);
        ASSERT_NO_FATAL_FAILURE(killOnNotes(books, other, count, random, tally));
        ASSERT_LT(books.db.count(Poh1::table()), noteCount) << "the notes ran out before the last kill";
    }
    std::cout << "killed " << tally.kills << " times, " << tally.inSave << " of them in a save, after "
              << tally.invoices << " invoices of another company's notes; cut between the companies' commits "
              << tally.cutBeforeInvoice << " times before the invoice was saved and " << tally.cutAfterInvoice
              << " times after" << std::endl;
}

} // namespace kolt
