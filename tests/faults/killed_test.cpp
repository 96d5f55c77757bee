#include "bookkeeping.h"
#include "kills.h"

#include "books/invariants.h"
#include "books/invoice/other_company.h"
#include "books/invoice/profile.h"
#include "books/ledger/turnovers.h"
#include "books/payments/matching_runs.h"
#include "books/posting/posting.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/foreign_invoices.h"
#include "schema/general_documents.h"
#include "schema/invoices.h"
#include "schema/kinds.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/payables.h"
#include "schema/received_orders.h"
#include "schema/stock.h"
#include "schema/system.h"
#include "store/locks.h"

#include <QThread>

#include <gtest/gtest.h>

#include <iostream>
#include <limits>
#include <random>
#include <set>
#include <tuple>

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
    books.db.insert(customerCard(books.company));
    books.db.update(Query(Banucty::table()),
                    {{Banucty::ucet, QString("2501129872/2010")}, {Banucty::idecislo_p, QString("2501129872")}});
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

/// The payments of documents, of every register that the roads pay.
const std::vector<const Table*> paymentTables{&Poh1p::table(), &Poh2p::table(), &Zav2p::table(),   &Poh3p::table(),
                                              &Zav3p::table(), &Zav1p::table(), &Poh1p_z::table(), &ZavpJcd::table()};

/// What no two workstations may do twice, a line for each time it was: a paying document, or a row of one, that is
/// the payment of two documents or twice of one; a document paid more than it asks; a delivery note or a job billed
/// by two invoices; a file imported twice.
QStringList doneTwice(Company& company)
{
    Database& db = company.db;
    QStringList breaches;
    constexpr Column<QString> way{"zaplzpusob"}, account{"zaplucet"}, payer{"zapldoklad"};
    constexpr Column<bool> byRow{"zradku"};
    constexpr Column<Id> row{"id_radku"};
    std::map<QString, QString> payments; // the paying document or row: the document that it pays
    for (const Table* table : paymentTables)
        db.forEach(Query(*table), [&](const Record& payment) {
            // One typed on its document names no paying document, and pays nothing twice.
            if (payment[payer].isEmpty())
                return;
            const QString paying =
                QString("%1 %2 %3%4")
                    .arg(payment[way], payment[account], payment[payer])
                    .arg(payment.has(byRow) && payment[byRow] ? QString(" row %1").arg(payment[row]) : QString());
            const QString paid = QString("%1 %2").arg(table->name()).arg(payment[field::id_hlava]);
            if (payments.contains(paying))
                breaches << QString("%1 pays twice: %2 and %3").arg(paying, payments[paying], paid);
            payments[paying] = paid;
        });
    for (const Table* documents :
         {&Poh1::table(), &Poh2::table(), &Zav2::table(), &Poh3::table(), &Zav3::table(), &Poh1_z::table()})
        db.forEach(Query(*documents), [&](const Record& document) {
            if (document[field::zaplkcs] > document[field::kcs])
                breaches << QString("%1 %2 is paid %3 of %4")
                                .arg(documents->name(), document[field::doklad], document[field::zaplkcs].toString(),
                                     document[field::kcs].toString());
        });
    std::map<QString, QString> billing; // a delivery note or a job: the invoice that bills it
    const auto billed = [&](const QString& what, const QString& invoice) {
        if (billing.contains(what))
            breaches << QString("%1 is billed by %2 and %3").arg(what, billing[what], invoice);
        billing[what] = invoice;
    };
    const Column<QString> note = *issuedInvoiceProfile().writeBack.issueNote;
    for (const Record& invoice : db.select(Poh1::table())) {
        for (const Record& source : db.rowsOf(Poh1z::table(), invoice.id()))
            if (!source[note].trimmed().isEmpty())
                billed("delivery note " + source[note].trimmed(), invoice[Poh1::doklad]);
        if (invoice[Poh1::typfa] == TypFa::DleZakazky)
            billed("job " + invoice[Poh1::zakazka].trimmed(), invoice[Poh1::doklad]);
    }
    // Every invoice that the roads' files bring has a symbol of its own.
    std::map<QString, QString> imported;
    db.forEach(Query(Poh1::table()), [&](const Record& invoice) {
        if (!invoice[Poh1::poznamka].contains("Načteno ze souboru") || invoice[Poh1::variabil].isEmpty())
            return;
        if (imported.contains(invoice[Poh1::variabil]))
            breaches << QString("invoices %1 and %2 are imported of one invoice of the symbol %3")
                            .arg(imported[invoice[Poh1::variabil]], invoice[Poh1::doklad], invoice[Poh1::variabil]);
        imported[invoice[Poh1::variabil]] = invoice[Poh1::doklad];
    });
    std::set<std::tuple<QString, QString, qint64>> files;
    for (const Record& file : db.select(Impsoub::table()))
        if (!files.insert({file[Impsoub::tabulka], file[Impsoub::soubor], file[Impsoub::poradi]}).second)
            breaches << QString("the file %1 (item %2) is imported twice")
                            .arg(file[Impsoub::soubor])
                            .arg(file[Impsoub::poradi]);
    return breaches;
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
        // Each kill may leave the document in hand untold, and a save that commits several before it tells of them, as
        // a package that replaces others does, each of them: beside what the kills before left.
        const int mayBeUntold = std::max(kill, unsaid + process.together);
        ASSERT_EQ(breachesAfter(*company, killed, mayBeUntold).join('\n'), "") << "kill " << tally.kills;
        // Matching runs after the kill pay what the killed ones left, nothing twice, and the books stay sound.
        runMatching(*company, supplierMatching());
        runMatching(*company, customerMatching());
        ASSERT_EQ(breachesAfter(*company, killed, mayBeUntold).join('\n'), "")
            << "kill " << tally.kills << ", run again";
        ASSERT_EQ(openPaidByGeneralDocuments(company->db, Zav2::table()), 0) << "kill " << tally.kills << ", run again";
        ASSERT_EQ(openPaidByGeneralDocuments(company->db, Poh2::table()), 0) << "kill " << tally.kills << ", run again";
        ASSERT_EQ(doneTwice(*company).join('\n'), "") << "kill " << tally.kills << ", run again";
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
    // Told also when a breach ends the run: the kills by road show what it reached.
    const struct Told {
        const Tally& tally;
        ~Told()
        {
            std::cout << "killed " << tally.kills << " times, " << tally.inSave << " of them in a save, after "
                      << tally.stored << " saved documents; the document in hand was found whole " << tally.whole
                      << " times and absent " << tally.kills - tally.whole << " times; " << tally.imported
                      << " invoices came from files" << std::endl;
            std::cout << "kills by road:";
            for (const auto& [road, count] : tally.roads)
                std::cout << ' ' << road.toStdString() << ' ' << count;
            std::cout << std::endl;
        }
    } told{tally};
    while (tally.kills < killsOverEveryRoad()) {
        TestCompany books;
        prepareRoads(books, roundsOfEveryRoad * killsPerCompany);
        ASSERT_NO_FATAL_FAILURE(
            killOn(books, std::min(killsPerCompany, killsOverEveryRoad() - tally.kills), random, tally));
    }
}

namespace {

/// How many times two processes take every road at once: KOLT_TWO_RUNS asks for the long run.
int runsOfTwo()
{
    const int asked = qEnvironmentVariableIntValue("KOLT_TWO_RUNS");
    return asked > 0 ? asked : 1;
}

/// Two processes of the seeds `seed - 1` and `seed` on the company, each to take every road in its rounds.
std::vector<std::unique_ptr<Bookkeeping>> twoOnEveryRoad(const TestCompany& books, unsigned seed)
{
    std::vector<std::unique_ptr<Bookkeeping>> two;
    for (const unsigned each : {seed - 1, seed})
        two.push_back(std::make_unique<Bookkeeping>(books, each, roundsOfEveryRoad, nullptr, Bookkeeping::AllRoads));
    return two;
}

} // namespace

// Two processes take every road at once, each saving again after a pause where the other holds what it writes, as a
// user would; in every other run one of them is killed at a random moment of its rounds. The other ends its rounds,
// nothing that either stored is lost, and nothing is paid, paired, billed or imported twice.
TEST(Faults, TwoProcessesOnEveryRoadDoNothingTwice)
{
    std::mt19937 random(qEnvironmentVariableIntValue("KOLT_SEED"));
    int refusals = 0;
    int messages = 0;
    int documents = 0;
    int killed = 0;
    for (int run = 1; run <= runsOfTwo(); ++run) {
        TestCompany books;
        prepareRoads(books, 2 * roundsOfEveryRoad);
        // Any seed is taken as it is: the sum wraps round, as the seeds of the processes may.
        const unsigned seed = 2u * static_cast<unsigned>(qEnvironmentVariableIntValue("KOLT_SEED")) + 2u * run;
        const std::string which =
            QString("run %1 of processes %2 and %3").arg(run).arg(seed - 1).arg(seed).toStdString();
        const std::vector<std::unique_ptr<Bookkeeping>> two = twoOnEveryRoad(books, seed);
        for (const auto& process : two)
            ASSERT_TRUE(process->ready()) << process->errors.toStdString();
        for (const auto& process : two)
            process->go();
        Bookkeeping* victim = run % 2 == 0 ? two[random() % 2].get() : nullptr;
        if (victim) {
            const int round = 1 + static_cast<int>(random() % roundsOfEveryRoad);
            const int save = static_cast<int>(random() % 40);
            victim->waitUntil([&] {
                return victim->round > round ||
                       (victim->round == round && victim->saves >= victim->savesBefore.at(round) + save);
            });
            QThread::usleep(random() % 50'000);
            victim->kill();
            ++killed;
            std::cout << which << ": killed on the road " << victim->road.toStdString() << std::endl;
        }
        std::vector<const Bookkeeping*> both;
        for (const auto& process : two) {
            if (process.get() != victim) {
                EXPECT_TRUE(process->finished(600'000))
                    << which << ": process " << seed - 1 + both.size() << " on the road " << process->road.toStdString()
                    << ": " << process->errors.toStdString();
            }
            EXPECT_EQ(process->errors.toStdString(), "") << which;
            refusals += process->refusals;
            messages += static_cast<int>(process->messages.size());
            for (const QString& message : process->messages)
                std::cout << which << " was told: " << message.toStdString() << std::endl;
            both.push_back(process.get());
        }
        const int unsaid = victim ? victim->together : 0;
        const std::unique_ptr<Company> company = books.anotherWorkstation();
        EXPECT_EQ(doneTwice(*company).join('\n'), "") << which;
        // What a run left to the next, because the other held it, the next pairs.
        runMatching(*company, supplierMatching());
        runMatching(*company, customerMatching());
        EXPECT_EQ((breachesAfter(*company, both, unsaid) + doneTwice(*company)).join('\n'), "")
            << which << ", run again";
        EXPECT_EQ(openPaidByGeneralDocuments(company->db, Zav2::table()), 0) << which;
        EXPECT_EQ(openPaidByGeneralDocuments(company->db, Poh2::table()), 0) << which;
        documents += static_cast<int>(both[0]->invoices.size() + both[1]->invoices.size());
    }
    std::cout << runsOfTwo() << " runs of two processes on every road, " << killed << " of them with one killed, "
              << documents << " invoices; " << refusals
              << " saves were held by the other process and saved again; the processes were told " << messages
              << " things" << std::endl;
}

// The numbers and symbols of a process's documents tell it from the other process by the last digits of its seed,
// and fit their fields whatever the seed: two processes of the largest seeds take every road as any others do.
TEST(Faults, TwoProcessesOfTheLargestSeedsNumberTheirDocumentsWithinTheirFields)
{
    TestCompany books;
    prepareRoads(books, 2 * roundsOfEveryRoad);
    const std::vector<std::unique_ptr<Bookkeeping>> two = twoOnEveryRoad(books, std::numeric_limits<unsigned>::max());
    for (const auto& process : two)
        ASSERT_TRUE(process->ready()) << process->errors.toStdString();
    for (const auto& process : two)
        process->go();
    std::vector<const Bookkeeping*> both;
    for (const auto& process : two) {
        EXPECT_TRUE(process->finished(600'000)) << process->errors.toStdString();
        EXPECT_EQ(process->messages, QStringList());
        both.push_back(process.get());
    }
    const std::unique_ptr<Company> company = books.anotherWorkstation();
    runMatching(*company, supplierMatching());
    runMatching(*company, customerMatching());
    EXPECT_EQ((breachesAfter(*company, both, 0) + doneTwice(*company)).join('\n'), "");
}

// A save that wrote a line of its posting a crown off, had its check at the commit let it through, breaks the books:
// the invariants that judge every kill see it, on every posted register that the roads write. The turnovers follow
// the line, as they would follow what such a save wrote.
TEST(Faults, AJournalLineWrittenACrownOffBreaksTheBooks)
{
    TestCompany books;
    prepareRoads(books, 2);
    Bookkeeping process(books, 1, 1, nullptr, Bookkeeping::AllRoads);
    ASSERT_TRUE(process.ready()) << process.errors.toStdString();
    process.go();
    ASSERT_TRUE(process.finished(300'000)) << process.errors.toStdString();
    const std::unique_ptr<Company> company = books.anotherWorkstation();
    Database& db = company->db;
    ASSERT_EQ(violatedInvariants(*company).join('\n'), "");
    QStringList unseen;
    int spoiled = 0;
    for (const Table* documents :
         {&Poh1::table(), &Poh2::table(), &Zav2::table(), &Poklad::table(), &Banka::table(), &Uct5::table(),
          &Poklad_z::table(), &Banka_z::table(), &ZavJcd::table(), &Sklpoh::table(), &Dph_odna::table()}) {
        std::optional<Record> line;
        Record document(*documents);
        for (const Record& each : db.select(Query(*documents).where(field::id_denik != 0).orderBy(idColumn)))
            if (const Records lines = journalLinesOf(*company, each); !lines.empty()) {
                line = lines.front();
                document = each;
                break;
            }
        if (!line)
            continue;
        ++spoiled;
        Record off = *line;
        off.set(field::kcs, (*line)[field::kcs] + 1);
        db.update(*line, off);
        recomputeTurnovers(*company);
        const QStringList breaches = violatedInvariants(*company);
        if (breaches.isEmpty())
            unseen << QString("%1 %2").arg(documents->name(), document[field::doklad]);
        db.update(off, *line);
        recomputeTurnovers(*company);
    }
    EXPECT_GE(spoiled, 8);
    EXPECT_EQ(unseen.join('\n'), "") << "a line a crown off is passed on these documents";
    EXPECT_EQ(violatedInvariants(*company).join('\n'), "");

    // Lines that the user corrected in the journal are his, and stand apart from the document's amount.
    const Record invoice = db.select(Query(Poh1::table()).where(field::id_denik != 0).orderBy(idColumn)).front();
    Records corrected = journalLinesOf(*company, invoice);
    corrected.front().set(field::kcs, corrected.front()[field::kcs] - 100);
    replaceJournalLines(*company, invoice, corrected);
    EXPECT_EQ(violatedInvariants(*company).join('\n'), "");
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
        books.db.insert(customerCard(books.company));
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
