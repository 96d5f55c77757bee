/*
 * Checks that rights are judged inside the functions that save, delete and approve records, and
 * that tables of documents cannot be written by the generic way. A table of roads lets one test
 * drive several registers through the same steps: refusal of a reader, a save by a run, refusal of
 * a change and a deletion, then success for an editor. Further tests cover the approval of journal
 * documents by level and date, the road named for a table, and the generic writing of cards with
 * unique keys held by locks.
 */
#include "books/assets/asset_card.h"
#include "books/jobs/job_document.h"
#include "books/jobs/preliminary.h"
#include "books/jobs/received_orders.h"
#include "books/ledger/journal_entry.h"
#include "books/money/tax_advance_payments.h"
#include "books/payments/order_sending.h"
#include "books/roads.h"
#include "company/passwords.h"
#include "company/rights.h"
#include "company/users.h"
#include "schema/advances.h"
#include "schema/assets.h"
#include "schema/cash.h"
#include "schema/invoices.h"
#include "schema/jobs.h"
#include "schema/kinds.h"
#include "schema/ledger.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/payment_orders.h"
#include "schema/received_orders.h"
#include "schema/system.h"
#include "store/locks.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

/// The roads of the registers whose windows saved without naming their user: each judges the user it is given by the
/// rights of his area, whoever calls it, and a run by its own rules.
struct RoadRights : TestCompany, testing::Test {
    /// Makes a user of this level in the area, while the administrator is still logged in.
    void makeUser(const QString& name, const QString& area, int level)
    {
        // The level is given for one area only. The password must be the one that logInAs uses, or
        // its authentication yields no user.
        UserAccount account;
        account.record.set(Vrkuser::jmeno, name);
        account.newPassword = "heslo";
        account.levels[area] = level;
        saveUser(company, account);
    }
    void logInAs(const QString& name) { company.logIn(authenticate(db, name, "heslo").value()); }
};

/// One register's road: a save of a new record, a save of the stored one and its deletion, each by whoever is given.
struct Road {
    // The functions take the record by reference because a save completes it, and the later steps
    // need the id it then has. An empty remove makes the test skip the deletion steps.
    QString name;
    QString area;
    std::function<Record(RoadRights&)> record;
    std::function<void(Company&, Record&, const SavedBy&)> save;
    std::function<void(Company&, Record&, const SavedBy&)> remove;
    // The default wordings, which a register with words of its own overrides at the end of its
    // entry.
    QString refusedNew = noRightToCreate;
    QString refusedEdit = noRightToEdit;
    QString refusedDeletion = noRightToDelete;
};

// To cover another register, add an entry whose record can be saved as it stands, with anything it
// depends on inserted by the record function. Its table must not be used by another entry, since
// the test expects it to be empty after the first refusal.
std::vector<Road> roads()
{
    const QString orders = noRightToChangeOrders;
    return {
        {"writeTaxAdvance", "Poh1",
         [](RoadRights&) { return Record(Danzal::table()).set(Danzal::doklad, "ZD1").set(Danzal::kcs, 1210); },
         [](Company& company, Record& advance, const SavedBy& by) { writeTaxAdvance(company, advance, {}, by); },
         [](Company& company, Record& advance, const SavedBy& by) { deleteTaxAdvance(company, advance.id(), by); }},
        {"writeAssetCard", "Maj",
         [](RoadRights& test) {
             return Record(Maj1::table())
                 .set(Maj1::invent, "M1")
                 .set(Maj1::nazev, "Soustruh")
                 .set(Maj1::datvyr, test.company.workingDate());
         },
         [](Company& company, Record& card, const SavedBy& by) {
             // Empty lists, as the card is written without rows; they need to live only for the
             // call.
             Records revaluations, depreciation;
             writeAssetCard({company, card, revaluations, depreciation}, by);
         },
         [](Company& company, Record& card, const SavedBy& by) { deleteAssetCard(company, card.id(), by); }},
        {"writeJob", "Zak",
         [](RoadRights& test) {
             // The job names the kind ZAK, so the kind is stored first. This insert goes straight
             // to the database and is not judged by rights, although the reader is already logged
             // in.
             test.db.insert(Record(Cisdokl::table()).set(Cisdokl::druh, "ZAK").set(Cisdokl::skupina, "KA"));
             return Record(Zak1::table())
                 .set(Zak1::druh, "ZAK")
                 .set(Zak1::zakazka, "Z1")
                 .set(Zak1::datum, test.company.workingDate());
         },
         [](Company& company, Record& job, const SavedBy& by) { writeJob(company, job, by); },
         [](Company& company, Record& job, const SavedBy& by) { deleteJob(company, job.id(), by); }},
        {"writeCalculation", "Zak",
         [](RoadRights& test) {
             return Record(Zak2::table())
                 .set(Zak2::doklad, "K1")
                 .set(Zak2::popis, "Hala")
                 .set(Zak2::datum, test.company.workingDate());
         },
         [](Company& company, Record& calculation, const SavedBy& by) {
             Records material, services;
             writeCalculation({company, calculation, material, services}, by);
         },
         [](Company& company, Record& calculation, const SavedBy& by) {
             deleteCalculation(company, calculation.id(), by);
         }},
        {"writeReceivedOrder", "Obj",
         [](RoadRights& test) {
             return Record(Obj1::table())
                 .set(Obj1::doklad, "O1")
                 .set(Obj1::datum, test.company.workingDate())
                 .set(Obj1::sklad, "01")
                 .set(Obj1::vykryto, true);
         },
         [](Company& company, Record& order, const SavedBy& by) {
             Records rows;
             writeReceivedOrder({company, order, rows}, by);
         },
         [](Company& company, Record& order, const SavedBy& by) { deleteReceivedOrder(company, order.id(), by); }},
        {"writePaymentOrder", "Banka",
         [](RoadRights& test) {
             // The id is drawn here, before the order is first saved.
             return Record(Banprik::table()).set(Banprik::id, test.company.oUniq.Nove_ID(Banprik::table()));
         },
         [](Company& company, Record& order, const SavedBy& by) { writePaymentOrder(company, order, by); },
         [](Company& company, Record& order, const SavedBy& by) {
             // Deletion is told the table besides the id, as payment orders are kept in more than
             // one table.
             deletePaymentOrder(company, order.table(), order.id(), by);
         },
         orders, orders, orders},
    };
}

TEST_F(RoadRights, EachRoadRefusesAUserWithoutTheRightInTheRegistersWordsAndARunSavesAndDeletes)
{
    // All users are made before the first login, since afterwards the administrator is no longer
    // the one logged in. The road's name is part of the user's name because two roads share the
    // area Zak.
    for (const Road& road : roads()) {
        makeUser("Čtenář " + road.name, road.area, level::read);
        makeUser("Účetní " + road.name, road.area, level::edit);
    }
    for (const Road& road : roads()) {
        SCOPED_TRACE(road.name.toStdString());
        logInAs("Čtenář " + road.name);
        // Holds just the area; the level comes from whoever is logged in, so the same value is
        // refused for the reader and accepted for the editor later.
        const DocumentUser user{road.area};
        Record record = road.record(*this);

        // A copy, so that whatever a refused save sets on it cannot reach the record saved next.
        Record refused = record;
        EXPECT_EQ(errorOf([&] { road.save(company, refused, user); }), road.refusedNew);
        EXPECT_TRUE(db.select(Query(record.table())).empty());

        // The reader is still logged in, yet a run is not measured by his rights.
        road.save(company, record, SavedBy::run());
        const Record saved = db.get(record.table(), record.id());
        // Equal to the stored record, so the refusal below depends on the right and not on what
        // was changed.
        Record changed = record;
        EXPECT_EQ(errorOf([&] { road.save(company, changed, user); }), road.refusedEdit);
        if (road.remove) {
            EXPECT_EQ(errorOf([&] { road.remove(company, record, user); }), road.refusedDeletion);
            // A refused deletion must leave the stored record exactly as it was, not just present.
            EXPECT_EQ(db.get(record.table(), record.id()), saved);
        }

        // A user who may edit in the area saves and deletes.
        logInAs("Účetní " + road.name);
        // Saved under the id the run gave it, so this counts as a change of a stored record and
        // not as a new one.
        road.save(company, changed, user);
        if (road.remove) {
            road.remove(company, changed, user);
            EXPECT_FALSE(db.find(record.table(), record.id()).has_value());
        }
    }
}

TEST_F(RoadRights, TheJournalsApprovalJudgesTheLevelAndTheDateOfTheDocumentAsStored)
{
    // The two dates differ on purpose: datum is yesterday and datpripad is today, so a check that
    // looked at datpripad would let the middle level through.
    JournalDocument document{Record(Uct2::table())
                                 .set(Uct2::doklad, "UD1")
                                 .set(Uct2::datum, company.workingDate() - 1)
                                 .set(Uct2::datpripad, company.workingDate())
                                 .set(Uct2::obdobi, "03")};
    writeJournalDocument(company, document, SavedBy::run());
    const auto approve = [&] {
        // New locks for every attempt, released when it ends, so one attempt cannot stand in the
        // way of the next.
        Locks locks(db);
        approveJournalDocument(company, locks, Uct2::table(), document.head.id(), DocumentUser{"Uct"});
    };
    // The successful level has to stay last: all attempts share one stored document, and once
    // approved it could no longer show that a refusal leaves it unapproved.
    const std::pair<int, QString> levels[] = {
        {level::edit, "K této činnosti nemáte právo!"},
        {level::editThisMonth, "Vaše přístupová práva povolují schvalovat pouze dnešní doklady."},
        {level::editAnyDate, ""},
    };
    for (const auto& [userLevel, refusal] : levels)
        makeUser(QString("Účetní %1").arg(userLevel), "Uct", userLevel);
    for (const auto& [userLevel, refusal] : levels) {
        logInAs(QString("Účetní %1").arg(userLevel));
        EXPECT_EQ(errorOf(approve), refusal) << userLevel;
        // The flag is read from the database again, and must be set only where the expected
        // refusal is empty.
        EXPECT_EQ(db.get(Uct2::table(), document.head.id())[Uct2::schvaleno], refusal.isEmpty());
    }
}

/// The generic record road of the windows writes code lists and cards; every table of a document is written only by
/// its own road, which the refusal names.
TEST(Roads, TheGenericRecordRoadRefusesEveryTableThatHasARoadOfItsOwn)
{
    // A register of each kind of description: an invoice profile, a money register, a payable register, and the roads
    // of their own.
    const std::pair<QString, std::vector<const Table*>> roads[] = {
        {"writeInvoice", {&Poh1::table(), &Poh1r::table(), &Poh3::table()}},
        {"writeMoneyDocument", {&Poklad::table(), &Pokladr::table()}},
        {"writeDebtDocument", {&Poh2::table()}},
        {"writeTaxAdvance", {&Danzal::table()}},
        {"writeAssetCard", {&Maj1::table(), &Maj1r::table()}},
        {"writeJob", {&Zak1::table()}},
        {"writeCalculation", {&Zak2::table()}},
        {"writeReceivedOrder", {&Obj1::table(), &Obj1r::table()}},
        {"writePaymentOrder", {&Banprik::table(), &Banpri_z::table()}},
        {"writeJournalDocument", {&Uct2::table(), &Uct2rc::table()}},
    };
    // Both answers are checked for a table: the name of its road, and the refusal that has to
    // mention this name.
    for (const auto& [road, tables] : roads)
        for (const Table* table : tables) {
            EXPECT_EQ(roadOf(*table), road) << table->name().toStdString();
            try {
                // Must throw a logic_error and not a Refusal: using the wrong road is a mistake in
                // the program, not something the user did. Without a throw, the next line reports
                // the failure.
                requireGenericRoad(*table);
                ADD_FAILURE() << table->name().toStdString() << " passes the generic road";
            } catch (const std::logic_error& refusal) {
                EXPECT_TRUE(QString(refusal.what()).contains(road)) << refusal.what();
            }
        }
    for (const Table* codeList : {&Cisico::table(), &Uct1::table(), &Dmaj1::table()}) {
        EXPECT_EQ(roadOf(*codeList), "") << codeList->name().toStdString();
        // Has to return quietly; an exception here would fail the test.
        requireGenericRoad(*codeList);
    }
}

// The generic road writes a card and its rows whole, changes only what differs, and deletes the card with its rows.
TEST(GenericRoad, WritesAndDeletesACardWithItsRows)
{
    TestCompany books;
    Database& db = books.db;
    // The id is drawn ahead of the save because the contacts below already refer to it.
    Record card = Record(Cisico::table()).set(idColumn, db.nextId(Cisico::table())).set(Cisico::ico, "12345678");
    Records contacts{Record(Cisicok::table()).set(Cisicok::id_hlava, card.id()).set(Cisicok::kontakt, "Novák"),
                     Record(Cisicok::table()).set(Cisicok::id_hlava, card.id()).set(Cisicok::kontakt, "Svoboda")};
    const Records none;
    int numbered = 0;
    // An empty record and an empty list stand for the stored state, which makes this a new card.
    // Both callbacks change the card through a reference, and the comparison below demands that
    // the stored card has the number and the name they set.
    writeGenericRecord(db, Record(Cisico::table()), card, {{Cisicok::table(), none, contacts}},
                       {.numbering = [&] { card.set(Cisico::zakcislo, QString::number(++numbered)); },
                        .following = [&] { card.set(Cisico::nazev, "Alfa"); }});
    EXPECT_EQ(db.get(Cisico::table(), card.id()), card);
    EXPECT_EQ(card[Cisico::zakcislo], "1"); // drawn once, before the first write
    EXPECT_EQ(db.rowsOf(Cisicok::table(), card.id()).size(), 2u);

    // Copies of the state before the change; the next write compares against them to find what
    // differs.
    const Record stored = card;
    const Records storedContacts = db.rowsOf(Cisicok::table(), card.id());
    // Only the first contact is kept, so the write has to delete the second, which is in the
    // stored rows but not in the new ones.
    Records changed{storedContacts[0]};
    card.set(Cisico::misto, "Brno");
    writeGenericRecord(db, stored, card, {{Cisicok::table(), storedContacts, changed}});
    EXPECT_EQ(db.get(Cisico::table(), card.id())[Cisico::misto], "Brno");
    EXPECT_EQ(db.rowsOf(Cisicok::table(), card.id()), changed);

    deleteGenericRecord(db, Cisico::table(), card.id());
    EXPECT_FALSE(db.find(Cisico::table(), card.id()));
    // Counts the whole table, so rows left behind without their card would show.
    EXPECT_EQ(db.count(Cisicok::table()), 0);
}

// A key claimed by another workstation's save refuses the save until it is committed; one that another record has
// refuses it in the register's words; a record keeps its own key.
TEST(GenericRoad, HoldsAKeyUniqueUnderItsClaim)
{
    TestCompany books;
    Database& db = books.db;
    const QString taken = "Toto IČO je již v číselníku zapsáno.";
    Record stored = Record(Cisico::table()).set(Cisico::ico, "12345678");
    const Id storedId = db.insert(stored);
    // Has an id and an ico different from the stored record, so nothing but a claim can stand
    // against it.
    const Record fresh = Record(Cisico::table()).set(idColumn, db.nextId(Cisico::table())).set(Cisico::ico, "87654321");
    {
        // The other workstation has its own database connection and locks. Both end with this
        // block, the locks first, and that frees the key for the claim after it.
        auto other = books.anotherWorkstation();
        Locks theirs(other->db);
        claimUniqueKey(other->db, theirs, fresh, Cisico::ico, taken);
        Locks mine(db);
        try {
            claimUniqueKey(db, mine, fresh, Cisico::ico, taken);
            ADD_FAILURE() << "claimed twice";
        } catch (const Refusal& refusal) {
            // A key under claim is refused with words about someone changing it, not with the text
            // for a key that is taken.
            EXPECT_TRUE(refusal.text().contains("právě někdo mění")) << refusal.text().toStdString();
        }
    }
    Locks mine(db);
    // The same claim that was just refused now passes, so the refusal came from the other's lock
    // alone.
    claimUniqueKey(db, mine, fresh, Cisico::ico, taken);
    {
        Locks again(db);
        Record twin = fresh;
        // The ico of the stored record under a different id, which makes it a duplicate.
        twin.set(Cisico::ico, "12345678");
        try {
            claimUniqueKey(db, again, twin, Cisico::ico, taken);
            ADD_FAILURE() << "a twin passed";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.text(), taken);
        }
    }
    Locks own(db);
    // The stored record meets its own ico in the table; having the same id, it is not taken for a
    // duplicate.
    claimUniqueKey(db, own, db.get(Cisico::table(), storedId), Cisico::ico, taken);
}

} // namespace
} // namespace kolt
