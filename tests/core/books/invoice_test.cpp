/*
 * Checks that an invoice is saved, refused, copied and issued from stock without a window as a
 * window would have it. The InvoiceSave fixture holds the header and the lists of rows, payments,
 * sources, retentions and deductions, and document() ties them to the company and the profile for
 * a call. The usual path is to fill the records, total them, ask for refusals or write, and then
 * compare the stored records, postings, credit or stock. Several tests spoil one thing at a time
 * in a complete invoice and put it back, so that a refusal can be traced to its cause.
 */
#include "bookkeeper.h"
#include "books/invoice/checks.h"
#include "books/invoice/copy.h"
#include "books/invoice/deductions.h"
#include "books/invoice/new_invoice.h"
#include "books/invoice/storing.h"
#include "books/stock/issue_note.h"
#include "company/keys/defaults.h"
#include "company/keys/edition.h"
#include "company/keys/invoicing.h"
#include "company/keys/posting.h"
#include "company/keys/sales_registration.h"
#include "schema/advances.h"
#include "schema/kinds.h"
#include "schema/ledger.h"
#include "schema/partners.h"
#include "schema/stock.h"
#include "store/locks.h"
#include "support/failing_statements.h"

namespace kolt {
namespace {

/// An issued invoice saved without a window, as imports and runs save it.
struct InvoiceSave : testing::Test, Bookkeeper {
    /// A run that takes the answer that each question prefers.
    InvoiceDocument document()
    {
        // The document refers to the fixture's members instead of holding copies: the number,
        // totals and id that a save gives are read from header afterwards.
        return {company, profile, header, rows, payments, sources, retentions, deductions, preferredAnswers()};
    }

    PostingResult save()
    {
        // The partner is filed first, and the totals are made from the rows as they are now.
        // Checking breaches() here makes a test that saves check the consistency of the books as
        // well.
        filePartner(db, header[Poh1::icoodb]);
        totalInvoice(document());
        Locks locks(db);
        const PostingResult result = writeInvoice(document(), SavedBy::run(), {.locks = &locks});
        EXPECT_EQ(breaches(), "");
        return result;
    }

    /// Reads the invoice back as a window would begin to edit it.
    void reopen()
    {
        // The header must carry the id of a stored invoice. Retentions and deductions are not read
        // back and keep what the fixture holds.
        StoredInvoice stored = *storedInvoice(db, profile, header.id());
        header = stored.header;
        rows = stored.rows;
        payments = stored.payments;
        sources = stored.sources;
    }

    /// What a failed save must leave as it was.
    Records books()
    {
        // Ordering by id gives two snapshots of the same books the same sequence, so they can be
        // compared as lists. The stock cards are not among these tables, which is why the stock
        // test below compares them separately.
        Records all;
        for (const Table* table : {&Poh1::table(), &Poh1r::table(), &Poh1p::table(), &Uct2::table(), &Uct2r::table(),
                                   &Cisdokl::table(), &Cisico::table(), &Danzal::table()})
            std::ranges::move(db.select(Query(*table).orderBy(idColumn)), std::back_inserter(all));
        return all;
    }

    const InvoiceProfile& profile = issuedInvoiceProfile();
    Record header = newInvoice("25063677").set(Poh1::foruhr, "Převodem");
    // 1000 at 21% and 500 at 12% make 1500 + 210 + 60 = 1770, the total that the tests below start
    // from.
    Records rows{invoiceRow(1000), invoiceRow(500, "12")};
    Records payments, sources, retentions, deductions;
};

TEST_F(InvoiceSave, NumbersPostsIsPaidAndPostsAnewWithoutAWindow)
{
    filePartner(db, "25063677");
    // A credit of 5000 is set before the save, because the invoice draws on it: 3230 must be left.
    // The filing inside save() has to leave this existing record as it is.
    db.update(db.first(Cisico::ico == "25063677")->set(Cisico::kredityp, 5000));
    save();
    EXPECT_EQ(header[Poh1::doklad], header[Poh1::variabil]);
    EXPECT_FALSE(header[Poh1::doklad].isEmpty());
    EXPECT_EQ(stored(header)[Poh1::kcs], 1770);
    EXPECT_EQ(postingOf(header), "311000/602000 1000; 311000/602000 500; 311000/343021 210; 311000/343012 60");
    EXPECT_EQ((*db.first(Cisico::ico == "25063677"))[Cisico::kredityp], 5000 - 1770);

    PayingDocument payment = newPayment();
    payment.rows = {rowPaying(header, 1770)};
    savePayment(payment);
    EXPECT_TRUE(stored(header)[Poh1::zaplaceno]);

    // A correction keeps the payment and posts the invoice anew.
    reopen();
    // 1100 + 231 + 500 + 60 = 1891 against 1770 paid leaves 121 open, so the invoice is no longer
    // marked as paid, while its payment row stays.
    rows.front().set(Poh1r::kcs, 1100);
    save();
    const Record corrected = stored(header);
    EXPECT_EQ(corrected[Poh1::kcs], 1891);
    EXPECT_EQ(corrected[Poh1::zaplkcs], 1770);
    EXPECT_FALSE(corrected[Poh1::zaplaceno]);
    EXPECT_EQ(db.rowsOf(Poh1p::table(), header.id()).size(), 1u);
    EXPECT_EQ(postingOf(header), "311000/602000 1100; 311000/602000 500; 311000/343021 231; 311000/343012 60");
}

TEST_F(InvoiceSave, AFailedSaveChangesNeitherTheBooksNorTheEntries)
{
    save();
    PayingDocument payment = newPayment();
    payment.rows = {rowPaying(header, 700)};
    savePayment(payment);

    // Runs the same write with its statements failing in turn. The local name hides the support
    // function, hence kolt:: on the call inside.
    const auto failEachStatement = [&](const char* what) {
        SCOPED_TRACE(what);
        const Records before = books();
        const Record enteredHeader = header;
        const Records enteredRows = rows;
        const auto write = [&] {
            Locks locks(db);
            writeInvoice(document(), SavedBy::run(), {.locks = &locks});
        };
        kolt::failEachStatement(db, write, [&] {
            // The entries in memory are compared as well as the tables: a number or an id left in
            // header after a failure would make the next attempt save a different invoice.
            ASSERT_EQ(books(), before);
            ASSERT_EQ(header, enteredHeader);
            ASSERT_EQ(rows, enteredRows);
        });
        // What was finally stored is the entered invoice, numbered, with its rows and posted.
        const StoredInvoice stored = *storedInvoice(db, profile, header.id());
        EXPECT_EQ(stored.header, header);
        EXPECT_EQ(stored.rows, rows);
        EXPECT_FALSE(header[Poh1::doklad].isEmpty());
        EXPECT_NE(header[Poh1::id_denik], 0);
        EXPECT_EQ(breaches(), "");
    };

    reopen();
    rows.push_back(invoiceRow(300, "0"));
    totalInvoice(document());
    failEachStatement("a correction of a paid invoice");

    header = newInvoice("25063677");
    rows = {invoiceRow(200)};
    // The payments of the corrected invoice must not go along with the new one.
    payments.clear();
    totalInvoice(document());
    failEachStatement("a new invoice");
    EXPECT_EQ(stored(header)[Poh1::kcs], 242);
}

TEST_F(InvoiceSave, RefusesWhatItsWindowWouldRefuseInItsWords)
{
    db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677"));
    const Date day = company.workingDate();
    header.set(Poh1::typfa, TypFa::Textova).set(Poh1::vystavena, day).set(Poh1::splatnost, day + 14);
    header.set(Poh1::uskut, day);
    // The invoice has to pass untouched first; only then does a refusal below speak for the one
    // thing spoiled.
    EXPECT_EQ(invoiceRefusals(document(), true), QStringList());

    struct Case {
        std::function<void(Record&)> spoil;
        QString refused;
    };
    const Case cases[] = {
        {[](Record& invoice) { invoice.clear({Poh1::splatnost}); }, "Datum splatnosti nemůže být prázdné!"},
        {[](Record& invoice) { invoice.set(Poh1::druh, "XX"); }, "Druh dokladu nebyl nalezen v Dokladové řadě!"},
        {[](Record& invoice) { invoice.clear({Poh1::ex}); }, "Typ daňového dokladu musí být vyplněn!"},
        {[](Record& invoice) { invoice.clear({Poh1::uskut}); },
         "Datum Uskutečnění zdanitelného plnění musí být vyplněno!"},
        {[](Record& invoice) { invoice.set(Poh1::mena, "EUR").set(Poh1::kurz, 0); }, "Není uveden kurz!"},
        {[](Record& invoice) { invoice.set(Poh1::stred, "ZZZ"); }, "Středisko nebylo nalezeno v Seznamu středisek!"},
        {[](Record& invoice) { invoice.set(Poh1::icoodb, "12345678"); },
         "Firma nebyla nalezena v Číselníku organizací!"},
        {[](Record& invoice) { invoice.set(Poh1::lsdph, true).set(Poh1::ex, "ZZ"); },
         "Pro typ ceny s DPH nelze použít typ daňového dokladu \"ZZ\"!"},
        {[&](Record& invoice) {
             // This case reaches beyond the header: it turns on a setting and moves the day of the
             // application, which is why the loop puts dDatum back along with the header.
             company.oFConfig.set(lVrkEetEvid, true);
             company.oMojeAplikace.dDatum = day + 1;
             invoice.set(Poh1::eet, true);
         },
         "Nelze vystavovat fakturu s povinností EET se změněným datem"},
    };
    for (const Case& each : cases) {
        const Record complete = header;
        each.spoil(header);
        // The totals are made after the damage, since the currency and the exchange rate that a
        // case may change enter into them.
        totalInvoice(document());
        EXPECT_EQ(invoiceRefusals(document(), true), QStringList{each.refused});
        header = complete;
        company.oMojeAplikace.dDatum = day;
    }
    // A stored invoice must have its number; a new one gets it from the save.
    EXPECT_EQ(invoiceRefusals(document(), false), QStringList{"Číslo faktury musí být vyplněno!"});
}

TEST_F(InvoiceSave, TheWindowAndARunRefuseAnInvoiceInTheSameWordsAndOrder)
{
    db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677"));
    const Date day = company.workingDate();
    header.set(Poh1::typfa, TypFa::Textova).set(Poh1::vystavena, day).set(Poh1::splatnost, day + 14);
    header.set(Poh1::uskut, day).set(Poh1::doklad, "26100001"); // the window's provisional number
    // Has an amount in crowns and none in zaplcastka, which is what the refusal about the foreign
    // amount is for.
    const Record paidInCrowns = Record(Poh1p::table()).set(Poh1p::zaplkcs, 100);
    struct Case {
        const char* what;
        std::function<void()> spoil;
        QStringList refused;
    };
    const Case cases[] = {
        {"faults of the header, in the order of the fields",
         [&] {
             header.clear({Poh1::splatnost, Poh1::ex}).set(Poh1::druh, "XX").set(Poh1::stred, "ZZZ");
         },
         {"Datum splatnosti nemůže být prázdné!", "Druh dokladu nebyl nalezen v Dokladové řadě!",
          "Typ daňového dokladu musí být vyplněn!", "Středisko nebylo nalezeno v Seznamu středisek!"}},
        {"a question answered by its preferred No comes first",
         [&] { header.clear({Poh1::icoodb}).set(Poh1::foruhr, ""); },
         {"Není zadán odběratel, chcete pokračovat?", "Forma úhrady musí být vyplněna!"}},
        // Once something failed, a rate that the invoice does not know is named by the test of each row.
        {"payments before the rates of the rows",
         [&] {
             payments = {paidInCrowns};
             rows.push_back(invoiceRow(100, "17"));
         },
         {"Částka v cizí měně není v jedné nebo více platbách vyplněna!", "Na řádku máte nepovolenou sazbu DPH!"}},
        {"a type that needs a country",
         [&] { header.set(Poh1::ex, "EU"); },
         {"Pro typ dokladu EU, EQ a ES musí být vyplněna i země registrace!"}},
        {"nothing wrong", [] {}, {}},
    };
    const Record entered = header;
    const Records enteredRows = rows;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.spoil();
        // Totalling also returns the amount that falls to unknown rates. The window's check gets
        // it through a callback, while a run's check is given the document alone.
        const Decimal atUnknownRates = totalInvoice(document());

        // The window: the user takes each question's preferred answer and is told each refusal as it comes.
        Record shown = header;
        // The window works on copies, as a check may change header and rows, and the run that
        // follows must judge the same entries.
        Records shownRows = rows;
        Records shownPayments = payments;
        std::vector<Message> told;
        const InvoiceDocument window{company, profile,    shown,      shownRows,          shownPayments,
                                     sources, retentions, deductions, preferredAnswers(), collectedInto(told)};
        // Returns the refusals in one list and also tells each as it arises, so the two can be
        // compared. Other notices may be told as well, so the loop below picks out the warnings.
        const QStringList refusedByWindow =
            checkInvoice(window, {.atUnknownRates = [&] { return atUnknownRates; }, .tellsEachRefusal = true});
        QStringList toldWarnings;
        for (const Message& message : told)
            if (message.kind == Message::Kind::Warning)
                toldWarnings << message.text;

        EXPECT_EQ(refusedByWindow, each.refused);
        EXPECT_EQ(invoiceRefusals(document(), false), each.refused);
        // What the user answered is not told again; every other refusal is, at its turn.
        QStringList unanswered = each.refused;
        unanswered.removeAll("Není zadán odběratel, chcete pokračovat?");
        EXPECT_EQ(toldWarnings, unanswered);

        header = entered;
        rows = enteredRows;
        payments.clear();
    }
}

TEST_F(InvoiceSave, AnInvoiceFromOutsideIsTakenAsItCame)
{
    db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677"));
    const Date day = company.workingDate();
    header.set(Poh1::typfa, TypFa::Textova).set(Poh1::vystavena, day).set(Poh1::splatnost, day + 14);
    header.set(Poh1::uskut, day).set(Poh1::doklad, "FV9").set(Poh1::neuctovat, true);
    // An exempt type over rated rows, which the window offers to rewrite, and no customer, which it asks about.
    header.set(Poh1::ex, "OS").clear({Poh1::icoodb});
    totalInvoice(document());

    // The outside context keeps what the invoice brought: no question stops it, the rate of 21
    // stays under the type OS and neuctovat stays set. The ordinary run below differs in all
    // three.
    EXPECT_EQ(invoiceRefusals(document(), outsideContext(document())), QStringList());
    EXPECT_TRUE(header[Poh1::neuctovat]);
    EXPECT_EQ(rows[0][Poh1r::dan], "21");

    // A run that answers as the window's user would is stopped by the question of the customer.
    EXPECT_EQ(invoiceRefusals(document(), false), QStringList{"Není zadán odběratel, chcete pokračovat?"});
    header.set(Poh1::icoodb, "25063677");
    // The check does not leave the document alone: with preferred answers it rewrites the rates of
    // the rows and clears neuctovat, so the records after it are what a save would get.
    EXPECT_EQ(invoiceRefusals(document(), false), QStringList());
    EXPECT_EQ(rows[0][Poh1r::dan], "OS") << "the preferred answer rewrites the rates";
    EXPECT_FALSE(header[Poh1::neuctovat]);
}

TEST_F(InvoiceSave, RefusesTheAmountsAndRatesThatItsWindowRefuses)
{
    db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677"));
    const Date day = company.workingDate();
    header.set(Poh1::typfa, TypFa::Textova).set(Poh1::vystavena, day).set(Poh1::uskut, day);
    header.set(Poh1::splatnost, day + 14);
    const Record paid = Record(Poh1p::table()).set(Poh1p::zaplkcs, 100);
    struct Case {
        std::function<void()> spoil;
        QString refused;
    };
    // The unknown rate 17 is refused here for the rows as a whole, because nothing failed before
    // it. After another refusal the message is the one of the single row, as the test above shows.
    const Case cases[] = {
        {[&] { payments = {Record(paid).set(Poh1p::zaplcastka, 4).clear({Poh1p::zaplkcs})}; },
         "Částka v Kč není v jedné nebo více platbách vyplněna!"},
        {[&] { payments = {paid}; }, "Částka v cizí měně není v jedné nebo více platbách vyplněna!"},
        {[&] { rows.push_back(invoiceRow(100, "17")); }, "V řádcích se vyskytují neplatné sazby DPH."},
        {[&] { header.set(Poh1::ex, "EU"); }, "Pro typ dokladu EU, EQ a ES musí být vyplněna i země registrace!"},
        {[&] { deductions = {Record(Poh1dz::table()).set(Poh1dz::kc, 100).set(Poh1dz::fcastka, 100)}; },
         "Součet základů a daní se nerovná částce celkem!"},
        // A foreign breakdown typed by hand whose crowns, typed too, are 100 more than the total converted.
        {[&] {
             // 121 EUR at 25 are 3025 crowns, but the typed parts make 2600 + 525 = 3125. The type
             // has no rows to compute the breakdown from, so the typed amounts stand.
             header.set(Poh1::typfa, TypFa::BezRadku).set(Poh1::mena, "EUR").set(Poh1::kurz, 25);
             header.set(Poh1::zaklad22c, 100).set(Poh1::dan22c, 21).set(Poh1::zaklad22, 2600).set(Poh1::dan22, 525);
         },
         "Součet základů a daní v Kč se nerovná částce k úhradě!"},
    };
    const Record entered = header;
    const Records enteredRows = rows;
    for (const Case& each : cases) {
        each.spoil();
        totalInvoice(document());
        EXPECT_EQ(invoiceRefusals(document(), true), QStringList{each.refused}) << each.refused.toStdString();
        // Payments and deductions are cleared as well as header and rows restored, or the fault of
        // one case would be refused again in the next.
        header = entered;
        rows = enteredRows;
        payments.clear();
        deductions.clear();
    }
}

TEST_F(InvoiceSave, DrawsOnADeductedTaxAdvanceAndRefusesToOverdrawIt)
{
    Record advance(Danzal::table());
    advance.set(Danzal::doklad, "ZD1").set(Danzal::kcs, 1210).set(Danzal::castka, 1210);
    db.insert(advance);
    // Reads the advance's id when called, so the advance has to be inserted first to have one.
    const auto deduction = [&](const Decimal& amount) {
        return Record(Poh1dz::table())
            .set(Poh1dz::id_danzal, advance.id())
            .set(Poh1dz::kc, amount)
            .set(Poh1dz::castka, amount)
            .set(Poh1dz::zaklad0, amount)
            .set(Poh1dz::fcastka, amount);
    };

    deductions = {deduction(1000)};
    save();
    EXPECT_EQ(stored(advance)[Danzal::cerpkcs], 1000);
    // The invoice is numbered during the save, so the deduction can take the number only from
    // there.
    EXPECT_EQ(db.rowsOf(Poh1dz::table(), header.id()).front()[Poh1dz::dokladfa], header[Poh1::doklad]);

    deductions.front().set(Poh1dz::kc, 1300).set(Poh1dz::castka, 1300);
    // 1300 is more than the 1210 of the advance. lockInvoice already throws, before a write is
    // begun, so the stored deduction of 1000 stands.
    EXPECT_EQ(errorOf([&] {
                  Locks locks(db);
                  lockInvoice(document(), locks);
              }),
              "Celková čerpaná částka nemůže být vyšší než částka daňové zálohy");

    deductions = {};
    // Saving without the deduction gives the 1000 back to the advance: cerpkcs follows the
    // invoice's current deductions and does not just grow.
    save();
    EXPECT_EQ(stored(advance)[Danzal::cerpkcs], 0);
}

// The journal keeps fewer characters of a note than the issue note that an invoice's note goes to: their start.
TEST_F(InvoiceSave, AnIssueNotePostedWithALongNoteKeepsItsStartInTheJournal)
{
    // With lVrkOdpDleFak the save issues the goods on a note; lVrkAutoSklVyd is on as well because
    // the test needs the note posted to the journal.
    company.oFConfig.set(lVrkOdpDleFak, true).set(lVrkAutoSklVyd, true);
    Record card(Sklkarta::table());
    card.set(Sklkarta::sklad, "1").set(Sklkarta::typ, TypKarty::Zbozi).set(Sklkarta::oznaceni, "SROUB");
    db.insert(card.set(Sklkarta::stavpj, 1000).set(Sklkarta::cenapj0, 4));
    // Three times a sentence of 60 characters with its blank, less the blank at the end, is 179,
    // so the journal's 100 cut it short.
    const QString note = QString("Dodávka šroubů na stavbu, předáno na místě stavbyvedoucímu. ").repeated(3).trimmed();
    header.set(Poh1::typfa, TypFa::Skladova).set(Poh1::sklad, "1").set(Poh1::poznamka, note);
    rows = {invoiceRow(1200)
                .set(Poh1r::typ, TypKarty::Zbozi)
                .set(Poh1r::material, "SROUB")
                .set(Poh1r::sklad, "1")
                .set(Poh1r::idkarta, card.id())
                .set(Poh1r::pocet, 120)
                .set(Poh1r::cena, 10)};
    save();

    const Record issued = db.first(Sklpoh::cisfak == header[Poh1::doklad]).value();
    EXPECT_EQ(issued[Sklpoh::poznamka], note);
    const Record journal =
        db.first(Uct2::doklad == issued[Sklpoh::doklad] && Uct2::druh == issued[Sklpoh::druh]).value();
    // The cut may fall on a blank, so the expected text is trimmed after it.
    EXPECT_EQ(journal[Uct2::poznamka], note.left(100).trimmed());
}

TEST_F(InvoiceSave, AStockInvoiceIssuesItsGoodsWithoutAWindow)
{
    company.oFConfig.set(lVrkOdpDleFak, true);
    Record card(Sklkarta::table());
    card.set(Sklkarta::sklad, "1").set(Sklkarta::typ, TypKarty::Zbozi).set(Sklkarta::oznaceni, "SROUB");
    db.insert(card.set(Sklkarta::stavpj, 1000).set(Sklkarta::cenapj0, 4));
    const auto goods = [&](const Decimal& quantity) {
        return invoiceRow(quantity * 10)
            .set(Poh1r::typ, TypKarty::Zbozi)
            .set(Poh1r::material, "SROUB")
            .set(Poh1r::sklad, "1")
            .set(Poh1r::idkarta, card.id())
            .set(Poh1r::pocet, quantity)
            .set(Poh1r::cena, 10);
    };
    header.set(Poh1::typfa, TypFa::Skladova).set(Poh1::sklad, "1");
    rows = {goods(120)};
    save();

    // The note is found by the invoice's number, and the invoice's side keeps the link in three
    // places: the header, the row and a Poh1z record.
    const Record note = db.first(Sklpoh::cisfak == header[Poh1::doklad]).value();
    EXPECT_EQ(note[Sklpoh::ico], "25063677");
    EXPECT_EQ(stored(header)[Poh1::dodlist], note[Sklpoh::doklad]);
    EXPECT_EQ(stored(card)[Sklkarta::stavpj], 880);
    EXPECT_EQ(db.rowsOf(Poh1r::table(), header.id()).at(0)[Poh1r::vydejka], note[Sklpoh::doklad]);
    EXPECT_EQ(db.rowsOf(Poh1z::table(), header.id()).at(0)[Poh1z::dl_zbozi], note[Sklpoh::doklad]);
    EXPECT_EQ(db.rowsOf(Sklpohr::table(), note.id()).at(0)[Sklpohr::pocetpj], 120);

    // A row added later is issued on the same note; the row issued already is not issued again.
    reopen();
    // The row read back already carries the number of its note, so the second save takes 5 pieces
    // and not 125 from the card: 880 - 5 = 875.
    rows.push_back(goods(5));
    save();
    EXPECT_EQ(stored(card)[Sklkarta::stavpj], 875);
    EXPECT_EQ(db.count(Sklpoh::table()), 1);
    EXPECT_EQ(db.rowsOf(Sklpohr::table(), note.id()).size(), 2u);
}

TEST_F(InvoiceSave, TheStockIssueOfAStoredInvoiceIsWholeOrNothing)
{
    const auto card = [&](const QString& code, const Decimal& stock) {
        Record made(Sklkarta::table());
        made.set(Sklkarta::sklad, "1").set(Sklkarta::typ, TypKarty::Zbozi).set(Sklkarta::oznaceni, code);
        db.insert(made.set(Sklkarta::stavpj, stock).set(Sklkarta::cenapj0, 4));
        return made;
    };
    const auto goods = [&](const Record& of, const Decimal& quantity) {
        return invoiceRow(quantity * 10)
            .set(Poh1r::typ, TypKarty::Zbozi)
            .set(Poh1r::material, of[Sklkarta::oznaceni])
            .set(Poh1r::sklad, "1")
            .set(Poh1r::idkarta, of.id())
            .set(Poh1r::pocet, quantity)
            .set(Poh1r::cena, 10);
    };
    // The order of the rows matters: the first can be issued and the second cannot, so the test
    // shows that a row which would pass is not kept either.
    const Record screws = card("SROUB", 100);
    const Record novels = card("KNIHA", 2);
    header.set(Poh1::typfa, TypFa::Skladova).set(Poh1::sklad, "1");
    rows = {goods(screws, 10), goods(novels, 5)};
    save(); // the settings leave the goods for the user to issue

    // The second row asks for more books than the card has: nothing of the issue stays, the first row's neither.
    const Records before = books();
    const Records stockBefore = db.select(Query(Sklkarta::table()).orderBy(idColumn));
    {
        Locks locks(db);
        std::vector<Message> told;
        EXPECT_EQ(writeStoredIssue(company, profile, header.id(), locks, collectedInto(told)), StoredIssue::NotIssued);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].text, "Položku KNIHA nelze vydat: požadované množství je 5, stav na kartě je 2.");
    }
    EXPECT_EQ(books(), before);
    EXPECT_EQ(db.select(Query(Sklkarta::table()).orderBy(idColumn)), stockBefore);
    EXPECT_EQ(db.count(Sklpoh::table()), 0);
    EXPECT_EQ(db.count(Sklpohr::table()), 0);

    // With 5 on the card the request for 5 just fits, and a stock of zero is allowed.
    db.update(Sklkarta::id == novels.id(), {{Sklkarta::stavpj, 5}});
    Locks locks(db);
    EXPECT_EQ(writeStoredIssue(company, profile, header.id(), locks, ignoredNotices()), StoredIssue::Issued);
    EXPECT_EQ(stored(screws)[Sklkarta::stavpj], 90);
    EXPECT_EQ(stored(novels)[Sklkarta::stavpj], 0);
    const Record note = db.first(Sklpoh::cisfak == header[Poh1::doklad]).value();
    EXPECT_EQ(stored(header)[Poh1::dodlist], note[Sklpoh::doklad]);
    for (const Record& row : db.rowsOf(Poh1r::table(), header.id()))
        EXPECT_EQ(row[Poh1r::vydejka], note[Sklpoh::doklad]);
    // The rows now carry their note, so a repeated call finds nothing to issue and does not take
    // the goods twice.
    EXPECT_EQ(writeStoredIssue(company, profile, header.id(), locks, ignoredNotices()), StoredIssue::NothingDue);
    EXPECT_EQ(breaches(), "");
}

TEST_F(InvoiceSave, ANewInvoiceOfEitherRegisterTakesItsDefaultsDatesAndTerms)
{
    company.oFConfig.set(cVrkZakForUhr, "Převodem").set(cVrkZakKonSym, "0308");
    db.insert(
        Record(Cisico::table()).set(Cisico::ico, "25063677").set(Cisico::nazev, "Alfa").set(Cisico::splatdnu, 10));
    // Three days back, so that the entry date and the date of issue cannot be mistaken for one
    // another. The due date counts the partner's 10 days from the issue.
    const Date day = company.workingDate() - 3;
    struct Case {
        const InvoiceProfile& profile;
        QString kind;
        Date supplied;
    };
    // Date() stands for no date: the advance invoice is expected without a day of supply and with
    // an empty pripad.
    for (const Case& each : {Case{issuedInvoiceProfile(), "FV", day}, Case{issuedAdvanceProfile(), "FZV", Date()}}) {
        SCOPED_TRACE(each.kind.toStdString());
        // The qualified name is needed, as the fixture inherits a newInvoice of its own.
        Record invoice = kolt::newInvoice(company, each.profile, "25063677", each.kind, day);
        EXPECT_EQ(invoice[field::datum], company.workingDate());
        EXPECT_EQ(invoice[field::vystavena], day);
        EXPECT_EQ(valueOr(invoice, field::uskut), each.supplied);
        EXPECT_EQ(invoice[field::pripad], each.supplied);
        EXPECT_EQ(invoice[field::splatnost], day + 10);
        EXPECT_EQ(invoice[field::nazodb], "Alfa");
        EXPECT_EQ(invoice[field::foruhr], "Převodem");
        EXPECT_EQ(invoice[field::konstsym], "0308");
        EXPECT_EQ(invoice[field::ex], "D1");
        EXPECT_FALSE(invoice[field::doklad].isEmpty());
        EXPECT_EQ(invoice[field::variabil], invoice[field::doklad]);
        each.profile.setInvoicingType(invoice, TypFa::Textova); // the type is the caller's
        EXPECT_EQ(
            invoiceRefusals({company, each.profile, invoice, rows, payments, sources, retentions, deductions}, true),
            QStringList());
    }
}

TEST_F(InvoiceSave, ACopyOrACreditNoteIsMadeWithoutAWindowAndSavesAsANewInvoice)
{
    db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677").set(Cisico::nazev, "Alfa"));
    header.set(Poh1::typfa, TypFa::Textova).set(Poh1::poznamka, "Leden");
    save();
    const Record original = stored(header);
    // This local hides the member function stored(), so the calls further down go through this.
    const StoredInvoice stored = *storedInvoice(db, profile, header.id());
    // Moving the day a week on tells the copy's own dates from those of the original.
    company.oMojeAplikace.dDatum = company.workingDate() + 7;
    const Date today = company.workingDate();

    for (const CopyKind kind : {CopyKind::Invoice, CopyKind::CreditNote}) {
        const bool credits = kind == CopyKind::CreditNote;
        SCOPED_TRACE(credits ? "credit note" : "copy");
        const Records before = books();
        // The copy comes with an id, a number and new row ids, yet books() must be the same before
        // and after: nothing is stored until the save below.
        StoredInvoice copy = copyOfInvoice(company, profile, stored, {.kind = kind}, refusingQuestions());
        EXPECT_EQ(books(), before) << "the copy writes nothing";
        EXPECT_NE(copy.header.id(), original.id());
        EXPECT_NE(copy.header[Poh1::doklad], original[Poh1::doklad]);
        EXPECT_EQ(copy.header[Poh1::id_denik], 0);
        for (const auto& date : {Poh1::datum, Poh1::vystavena, Poh1::uskut, Poh1::pripad})
            EXPECT_EQ(copy.header[date], today);
        EXPECT_EQ(copy.header[Poh1::dobropis], credits);
        EXPECT_EQ(
            copy.header[Poh1::poznamka].startsWith("Evidenční číslo původního dokladu: " + original[Poh1::doklad]),
            credits);
        ASSERT_EQ(copy.rows.size(), 2u);
        EXPECT_NE(copy.rows[0].id(), stored.rows[0].id());
        EXPECT_EQ(copy.rows[0][Poh1r::id_hlava], copy.header.id());
        // A credit note takes the amount with the opposite sign, -1770 here against 1770 for the
        // copy, and saving it must not change that.
        EXPECT_EQ(copy.header[Poh1::kcs], credits ? -original[Poh1::kcs] : original[Poh1::kcs]);

        header = copy.header;
        rows = copy.rows;
        payments.clear();
        this->save();
        EXPECT_EQ(this->stored(header)[Poh1::kcs], copy.header[Poh1::kcs]);
    }
    // The original, the copy and the credit note.
    EXPECT_EQ(db.count(Poh1::table()), 3);
    EXPECT_EQ(this->stored(original), original) << "the copied invoice stays as it was";
}

TEST_F(InvoiceSave, AnAdvanceInvoiceWithoutRowsCannotBeCopied)
{
    const InvoiceProfile& advances = issuedAdvanceProfile();
    Record advance = kolt::newInvoice(company, advances, "", "FZV", company.workingDate());
    advances.setInvoicingType(advance, TypFa::BezRadku);
    // A header alone is enough here, as the copy is refused before rows could matter. The refusal
    // is thrown as an error, not returned in a list.
    const StoredInvoice stored{advance};
    EXPECT_EQ(errorOf([&] { copyOfInvoice(company, advances, stored, {}); }), "Zálohovou fakturu nelze kopírovat!");
}

TEST_F(InvoiceSave, AnAdvanceInvoiceOfAnOrderNeedsAWarehouseAndLooksItsJobUpInTheTradeEditionToo)
{
    db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677"));
    company.settingsOf(Scope::Installation).set(llParKoltObchod, true);
    const InvoiceProfile& advances = issuedAdvanceProfile();
    Record advance = kolt::newInvoice(company, advances, "25063677", "FZV", company.workingDate());
    advance.set(Poh3::foruhr, "Převodem").set(Poh3::splatnost, company.workingDate() + 14);
    Records none;
    // Sets the type and the job in the same advance record before asking, so a call decides both
    // and neither is carried over from the call before.
    const auto refusals = [&](TypFa type, const QString& job) {
        advances.setInvoicingType(advance, type);
        advance.set(Poh3::zakazka, job);
        return invoiceRefusals({company, advances, advance, none, none, none, none, none, preferredAnswers()}, true);
    };
    // The advance passes as a text invoice without a job, so the next two refusals come from the
    // warehouse that DleObjednavky needs and from the unknown job Z9.
    EXPECT_EQ(refusals(TypFa::Textova, ""), QStringList());
    EXPECT_EQ(refusals(TypFa::DleObjednavky, ""), QStringList{"Sklad musí být vyplněn!"});
    EXPECT_EQ(refusals(TypFa::Textova, "Z9"), QStringList{"Zakázka nebyla nalezena v Evidenci zakázek!"});
    // An invoice's job is not looked up in the trade edition.
    header.set(Poh1::typfa, TypFa::Textova).set(Poh1::uskut, company.workingDate()).set(Poh1::zakazka, "Z9");
    EXPECT_EQ(invoiceRefusals(document(), true), QStringList());
}

} // namespace
} // namespace kolt
