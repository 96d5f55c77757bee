/*
 * Checks the saving of an invoice whose delivery note lies in another company's database, so that
 * two databases have to agree. The fixture's invoice() builds the document, writes it and can
 * break off after a chosen step. The tests then compare the note on both sides, and let settle()
 * finish or withdraw what the broken save left behind.
 */
#include "books/invoice/from_notes.h"
#include "books/invoice/new_invoice.h"
#include "books/invoice/other_company.h"
#include "books/invoice/storing.h"
#include "schema/partners.h"
#include "schema/stock.h"
#include "store/locks.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

using N = Sklpoh;

// A type of its own, so that EXPECT_THROW can't mistake an ordinary refusal of the invoice for the
// planned stop.
struct Crash {};

/// An invoice of this company made from a delivery note of another, which lies in the other kind of database where
/// the test server is at hand.
struct OtherCompany : TestCompany, testing::Test {
    OtherCompany()
    {
        db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677").set(Cisico::nazev, "Alfa"));
        // A note of the same number here, which the invoice has nothing to do with.
        db.insert(Record(N::table()).set(N::doklad, "DL1").set(N::pv, "V").set(N::ico, "25063677"));
        Record header(N::table());
        header.set(N::doklad, "DL1").set(N::pv, "V").set(N::ico, "25063677").set(N::mena, "CZK");
        header.set(N::sklad, "1").set(N::datum, company.workingDate());
        theirs.insert(header);
        // Copied after the insert, so that note carries the id under which the row below and the
        // tests look for the stored one.
        note = header;
        theirs.insert(Record(Sklpohr::table())
                          .set(Sklpohr::id_hlava, note.id())
                          .set(Sklpohr::pv, "V")
                          .set(Sklpohr::nazevz, "Zboží")
                          .set(Sklpohr::pocetpj, 1)
                          .set(Sklpohr::kcrad, 100)
                          .set(Sklpohr::dan, "21"));
    }

    /// Saves the invoice of the note, stopping as a crash would after the step given.
    void invoice(int crashAfter)
    {
        // The crash test calls this once for each step, so what the previous call gathered must go
        // first.
        rows.clear();
        sources.clear();
        header = newInvoice(company, issuedInvoiceProfile(), {}, "FV", company.workingDate());
        // The id is set before anything is written: after a crash the test asks by header.id()
        // whether the invoice was saved.
        header.set(idColumn, company.oUniq.Nove_ID(Poh1::table())).set(Poh1::typfa, TypFa::DleDlJineFirmy);
        const InvoiceDocument document{company, issuedInvoiceProfile(), header, rows, payments, sources, none, none};
        buildFromNotes(document, theirs, {note}, NoteRoad::One, false);
        totalInvoice(document);
        OtherCompanysNotes notes(db, theirs, folder);
        // The steps are numbered from 1, so a crashAfter of 0 lets the save run to its end.
        notes.afterStep = [crashAfter](int step) {
            if (step == crashAfter)
                throw Crash{};
        };
        Locks locks(db);
        const NotesElsewhere elsewhere{notes, {note}, "Dodavatel"};
        writeInvoice(document, SavedBy::run(), {.locks = &locks, .notesElsewhere = &elsewhere});
    }

    QString theirNote() { return shownNote(theirs, theirs.get(N::table(), note.id())); }
    QString ownNote() { return shownNote(db, *db.first(N::doklad == "DL1")); }

    // Puts the note's state in one string. "to be invoiced - " is a note claimed by a save that
    // has not finished: it has no invoice number yet, which leaves the space at the end.
    static QString shownNote(Database&, const Record& stored)
    {
        return QString("%1 %2 %3")
            .arg(stored[N::fakturovat] ? "to be invoiced" : "free", stored[N::vyfaktur] ? "invoiced" : "-",
                 stored[N::cisfak]);
    }

    // Stays ahead of theirs and folder, which are initialised from it: members are made in the
    // order of their declaration.
    TestCompany other{FullBooks, !onPostgres() && testServerIsAround()};
    Database& theirs = other.db;
    const QString folder = other.company.sys_datapath1;
    Record note{N::table()};
    Record header{Poh1::table()};
    Records rows, payments, sources, none;
};

TEST_F(OtherCompany, TheNoteIsMarkedInItsCompanyOnly)
{
    invoice(0);
    const QString number = header[Poh1::doklad];
    EXPECT_EQ(theirNote(), "to be invoiced invoiced " + number);
    EXPECT_EQ(ownNote(), "free - ");
    // Poh1dl holds a row while a save is unsettled, as the last test shows after step 2. A save
    // that ran through leaves none.
    EXPECT_EQ(db.count(Poh1dl::table()), 0);
    EXPECT_EQ(theirs.rowsOf(Sklpohr::table(), note.id()).at(0)[Sklpohr::faktura], number);
}

TEST_F(OtherCompany, ACrashBetweenTheCommitsIsSettledWithoutANoteInvoicedTwice)
{
    const NoteScope offered{{}, "CZK", {}};
    for (const int step : {1, 2, 3, 4}) {
        SCOPED_TRACE(step);
        // Frees the note again, since the round before may have left it invoiced.
        theirs.update(Query(N::table()).where(N::id == note.id()),
                      {{N::fakturovat, false}, {N::vyfaktur, false}, {N::cisfak, QString()}});
        theirs.update(Query(Sklpohr::table()).where(Sklpohr::id_hlava == note.id()), {{Sklpohr::faktura, QString()}});
        EXPECT_THROW(invoice(step), Crash);
        const bool saved = db.find(Poh1::table(), header.id()).has_value();
        // The invoice is committed between steps 2 and 3. After step 2 the note is claimed without
        // an invoice, so settling frees it; after step 3 the invoice exists, so settling writes
        // its number into the note.
        EXPECT_EQ(saved, step >= 3);
        // Until it is settled, the note is offered to nobody, and only a saved invoice marks it.
        EXPECT_EQ(theirs.exists(Query(N::table()).where(N::id == note.id() && notesToInvoice(offered))), step == 1);
        EXPECT_TRUE(theirs.get(N::table(), note.id())[N::cisfak].isEmpty() || saved);

        Locks locks(theirs);
        OtherCompanysNotes(db, theirs, folder).settle(locks);
        EXPECT_EQ(theirNote(), saved ? "to be invoiced invoiced " + header[Poh1::doklad] : QString("free - "));
        EXPECT_EQ(db.count(Poh1dl::table()), 0);
        EXPECT_EQ(ownNote(), "free - ");
    }
}

TEST_F(OtherCompany, ANoteHeldByASavingWorkstationIsLeftToIt)
{
    EXPECT_THROW(invoice(2), Crash);
    Locks saving(theirs);
    // Stands for the workstation whose save is still running. Without this lock the state after
    // step 2 would be settled by freeing the note, as in the test above.
    ASSERT_TRUE(saving.tryRecord(N::table(), note.id()));
    auto elsewhere = other.anotherWorkstation();
    Locks locks(elsewhere->db);
    OtherCompanysNotes(db, elsewhere->db, folder).settle(locks);
    EXPECT_EQ(db.count(Poh1dl::table()), 1);
    EXPECT_EQ(theirNote(), "to be invoiced - ");
}

} // namespace
} // namespace kolt
