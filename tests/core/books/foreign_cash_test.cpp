/*
 * Runs foreign-currency cash documents through checks, locks and the write, then compares the
 * running balances in the currency list with figures worked out by hand. Records are built by
 * document(), go through save(), which hands back refusal texts or an empty list, and are read
 * back with currency() or stored(). Documents of one currency share one balance row, so the order
 * of saves within a test matters: later expectations build on earlier ones. The two fixtures
 * differ in the edition alone, because pairing a document with an invoice ends differently in
 * each.
 */
#include "bookkeeper.h"
#include "books/currency.h"
#include "books/money/checks.h"
#include "schema/cash.h"
#include "schema/currencies.h"
#include "store/locks.h"
#include "support/failing_statements.h"

namespace kolt {
namespace {

/// The cash book in foreign currencies: one record a document, its balance kept in the currency list.
struct ForeignCash : testing::Test, Bookkeeper {
    // TEST_F constructs its fixture without arguments, so the edition has a default here and
    // another edition needs a derived fixture.
    explicit ForeignCash(Edition edition = FullBooks) : Bookkeeper(edition)
    {
        // The forint is quoted per hundred.
        db.insert(Record(Kurzy::table()).set(Kurzy::mena, "HUF").set(Kurzy::nazev, "Forint").set(Kurzy::mnozstvi, 100));
        db.update(Query(Kurzy::table()).where(Kurzy::mena == "EUR"), {{Kurzy::pocstav, Decimal(100)}});
        db.update(Query(Kurzy::table()).where(Kurzy::mena == "EUR"), {{Kurzy::pocstavkc, Decimal(2500)}});
        // The opening amounts above go straight into the row, past the code that maintains
        // balances, so the running balance is rebuilt before a test relies on it. EUR then starts
        // at 100 with 2500 crowns, HUF at zero.
        recomputeBalances(db, foreignCashBalances());
    }

    // The company is a parameter so that a second workstation can build a document with its own
    // working date. The crown amount is worked out once, here: a test that later changes the
    // amount, rate or currency must set field::kcs itself.
    static Record document(Company& in, const QString& pv, const QString& mena, const Decimal& castka,
                           const Decimal& kurz)
    {
        Record header(Poklad_z::table());
        header.set(field::pv, pv).set(field::druh, pv == "P" ? "VP" : "VV").set(field::doklad, "1");
        header.set(field::datum, in.workingDate()).set(field::paidOn, in.workingDate()).set(field::ex, "OS");
        header.set(field::mena, mena).set(field::kurz, kurz).set(field::castka, castka);
        return header.set(field::kcs, AppKody::Castka_Cizi_Kc(in, castka, mena, kurz));
    }

    /// Saves as the window does: checks, locks, then the one road of money documents.
    /// Returns what the checks refused.
    static QStringList save(Company& in, Record& header)
    {
        Records rows;
        // Read before the write, while the row still holds the old values. A document not yet
        // stored gives an empty optional, which reaches the checks as a null pointer.
        const std::optional<Record> stored = in.db.find(Poklad_z::table(), header.id());
        const MoneyDocument saved{in, foreignCashBook(), header, rows, askingUser(in.oMsg), showingUser(in.oMsg)};
        const MoneyChecks checks = checkMoneyDocument(saved, {.stored = stored ? &*stored : nullptr});
        // A refusal leaves before a lock is taken or a row written, so the caller may expect the
        // balance to be untouched.
        if (!checks.refused().empty())
            return textsOf(checks.refused());
        // The locks live to the end of the function and so cover the whole write below.
        Locks locks(in.db);
        lockMoneyDocument(saved, locks);
        writeMoneyDocument(saved, SavedBy::run(), {.accepted = checks.acceptance()});
        return {};
    }

    QStringList save(Record& header) { return save(company, header); }

    // The result is dereferenced unchecked, so the currency must be in the list: EUR and HUF are,
    // USD is not.
    Record currency(const QString& mena) { return *db.first(Kurzy::mena == mena); }
};

struct ForeignCashInTaxRecords : ForeignCash {
    ForeignCashInTaxRecords() : ForeignCash(TaxRecords) {}
};

TEST_F(ForeignCash, TheBalanceOfEachCurrencyFollowsEverySaveAndEdit)
{
    Record receipt = document(company, "P", "EUR", 200, 25);
    Record forints = document(company, "P", "HUF", 10000, 6.5_d);
    // Quoted per hundred, 10000 forints at 6.5 make 10000 / 100 * 6.5 = 650 crowns; ignoring the
    // quantity would give 65000.
    EXPECT_EQ(forints[field::kcs], 650);
    ASSERT_EQ(save(receipt), QStringList());
    ASSERT_EQ(save(forints), QStringList());
    Record expenditure = document(company, "V", "EUR", 50, 25.5_d);
    ASSERT_EQ(save(expenditure), QStringList());
    // 100 at the opening + 200 received - 50 paid out = 250. The crowns follow each document's own
    // rate: 200 * 25 = 5000 in, 50 * 25.5 = 1275 out.
    EXPECT_EQ(currency("EUR")[Kurzy::stav], 250);
    EXPECT_EQ(currency("EUR")[Kurzy::stavkc], 2500 + 5000 - 1275);
    EXPECT_EQ(currency("HUF")[Kurzy::stav], 10000);
    EXPECT_EQ(currency("HUF")[Kurzy::stavkc], 650);
    EXPECT_EQ(breaches(), "");

    // The stored state goes out and the new one in: a receipt turned into an expenditure moves twice its amount, and
    // one moved to another currency leaves the first.
    receipt.set(field::pv, "V").set(field::druh, "VV");
    // Taking out the old receipt gives 250 - 200 = 50, and the new expenditure brings it to -150;
    // the total paid out becomes 50 + 200 = 250. A balance below zero does not refuse the save.
    ASSERT_EQ(save(receipt), QStringList());
    EXPECT_EQ(currency("EUR")[Kurzy::stav], -150);
    EXPECT_EQ(currency("EUR")[Kurzy::vydej], 250);
    // The crown amount is set by hand, 20 * 25 = 500, as document() is not run again. HUF returns
    // to zero in both columns and EUR rises from -150 to -130.
    forints.set(field::mena, "EUR").set(field::castka, 20).set(field::kurz, 25).set(field::kcs, 500);
    ASSERT_EQ(save(forints), QStringList());
    EXPECT_EQ(currency("HUF")[Kurzy::stav], 0);
    EXPECT_EQ(currency("HUF")[Kurzy::stavkc], 0);
    EXPECT_EQ(currency("EUR")[Kurzy::stav], -130);
    EXPECT_EQ(breaches(), "");

    // A document of a closed period no longer counts.
    forints.set(field::stara, true);
    // The 20 EUR counted a moment ago are taken out again: -130 - 20 = -150.
    ASSERT_EQ(save(forints), QStringList());
    EXPECT_EQ(currency("EUR")[Kurzy::stav], -150);
    EXPECT_EQ(breaches(), "");
}

TEST_F(ForeignCash, ARefusedOrFailedSaveLeavesTheBalanceAsItWas)
{
    Record receipt = document(company, "P", "EUR", 200, 25);
    ASSERT_EQ(save(receipt), QStringList());
    // The whole record is kept, so the comparisons below cover every column of the currency and
    // not the balance alone.
    const Record before = currency("EUR");

    Record faulty = document(company, "V", "EUR", 70, 0);
    faulty.set(field::doklad, "").set(field::ex, "");
    EXPECT_EQ(save(faulty), (QStringList{"Číslo pokladního dokladu musí být vyplněno!",
                                         "Typ daňového dokladu musí být vyplněn!", "Není uveden kurz!"}));
    EXPECT_EQ(currency("EUR"), before);

    // An edit of a stored document, with the crowns kept in step: 900 * 25 = 22500. Had part of it
    // survived, EUR would differ from the 300 held in the earlier copy.
    receipt.set(field::castka, 900).set(field::kcs, 22500);
    {
        // The inner braces end this object's life before the balance is read, so the injected
        // failure cannot hit the queries of the expectations.
        const FailingStatement fourth(db, 4);
        EXPECT_EQ(errorOf([&] { save(receipt); }), lostConnection);
    }
    EXPECT_EQ(currency("EUR"), before);
    EXPECT_EQ(breaches(), "");
}

TEST_F(ForeignCash, TwoWorkstationsSavingIntoOneCurrencyLoseNeither)
{
    const auto other = anotherWorkstation();
    Record here = document(company, "P", "EUR", 300, 25);
    Record there = document(*other, "V", "EUR", 40, 25);
    // Each has read the balance before the other saved.
    EXPECT_EQ(dej_stav(db, foreignCashBalances(), here), 400);
    // dej_stav gives the balance as it would stand with the document included: 100 + 300 = 400 for
    // one, 100 - 40 = 60 for the other. Neither figure knows of the other document.
    EXPECT_EQ(dej_stav(other->db, foreignCashBalances(), there), 60);
    ASSERT_EQ(save(here), QStringList());
    ASSERT_EQ(save(*other, there), QStringList());
    // 100 + 300 - 40 = 360. Had the second save written the figure read beforehand, the balance
    // would be 60 and the 300 would be lost.
    EXPECT_EQ(currency("EUR")[Kurzy::stav], 360);
    EXPECT_EQ(currency("EUR")[Kurzy::stavkc], 2500 + 7500 - 1000);
    EXPECT_EQ(breaches(), "");
}

TEST_F(ForeignCash, TheRecomputationListsWhatItLeavesOutAndEveryCurrencyInTheRed)
{
    // Inserts directly, past save(), so that records the checks might refuse can exist and the
    // stored balances stay behind the documents until the recomputation.
    const auto add = [&](const char* number, const char* pv, const char* mena, bool stara = false) {
        db.insert(Record(Poklad_z::table())
                      .set(field::doklad, number)
                      .set(field::pv, pv)
                      .set(field::mena, mena)
                      .set(field::castka, 7)
                      .set(field::kcs, 200)
                      .set(field::stara, stara));
    };
    add("A", "", "EUR");
    add("B", "P", "");
    add("C", "P", "USD");
    add("D", "X", "EUR");
    add("E", "", "", true);
    add("F", "V", "HUF");
    // Must come before the recomputation, which removes the difference. HUF is stored as 0 while
    // its documents give -7; EUR is not listed, because A has no direction and D an unknown one,
    // so neither counts.
    EXPECT_EQ(accountsOutOfBalance(db, foreignCashBalances()), QStringList{"HUF"});
    // Documents come first, then currencies below zero. D, whose direction is filled in but is
    // neither P nor V, gets no message, and neither does E, which lacks both direction and
    // currency but belongs to a closed period.
    EXPECT_EQ(
        recomputeBalances(db, foreignCashBalances()),
        (QStringList{"Doklad č.A: není uvedeno, zda se jedná o příjem či výdej.", "Doklad č.B: není uvedena měna.",
                     "Doklad č.C: měna USD neexistuje v Kurzovním lístku.", "Stav měny HUF se dostal do mínusu."}));
    EXPECT_EQ(currency("HUF")[Kurzy::stav], -7);
    EXPECT_EQ(currency("EUR")[Kurzy::stav], 100);
    EXPECT_EQ(breaches(), "");
}

TEST_F(ForeignCash, InFullBooksAPairingIsANoteAndPaysNothing)
{
    Record invoice = newInvoice().set(Poh1::variabil, "77");
    saveInvoice(invoice, {invoiceRow(1000, "0")});
    // 40 EUR at 25 are 1000 crowns, the same sum as the invoice row, so a payment made by mistake
    // would show plainly in the paid amount.
    Record receipt = document(company, "P", "EUR", 40, 25);
    receipt.set(field::sparovano, true).set(field::sparevid, "FAK").set(field::id_evid, invoice.id());
    ASSERT_EQ(save(receipt), QStringList());
    EXPECT_EQ(stored(invoice)[field::zaplkcs], 0);
    EXPECT_EQ(db.count(Query(Poh1p::table())), 0);
    EXPECT_EQ(stored(receipt)[field::id_plat], 0);
    // The receipt is still posted to the journal; it is the payment link alone that stays zero.
    EXPECT_NE(stored(receipt)[field::id_denik], 0);
    EXPECT_EQ(breaches(), "");
}

// The same pairing as in full books, but here it creates a payment and the invoice's paid amount
// follows it.
TEST_F(ForeignCashInTaxRecords, APairingPaysTheDocumentAndARepairingMovesThePayment)
{
    Record first = newInvoice().set(Poh1::variabil, "77");
    saveInvoice(first, {invoiceRow(1000, "0")});
    Record second = newInvoice().set(Poh1::variabil, "78");
    saveInvoice(second, {invoiceRow(1000, "0")});
    Record receipt = document(company, "P", "CZK", 1000, 1).set(field::druh, "PFV");
    receipt.set(field::sparovano, true).set(field::sparevid, "FAK").set(field::id_evid, first.id());
    ASSERT_EQ(save(receipt), QStringList());
    EXPECT_EQ(stored(first)[field::zaplkcs], 1000);
    EXPECT_NE(stored(receipt)[field::id_plat], 0);

    // Answers the question that the second save asks because the pairing differs from the stored
    // one; its text is checked below.
    answers = {Answer::Yes};
    // Continues from the stored row, so that the invoice's id is the one thing the second save
    // changes.
    receipt = stored(receipt);
    receipt.set(field::id_evid, second.id());
    ASSERT_EQ(save(receipt), QStringList());
    EXPECT_EQ(messages.last(), "Provedli jste přepárování. Doklad bude přeúčtován.\nChcete pokračovat?");
    // The payment has moved and was not doubled: the first invoice goes back to 0 and the second
    // holds the 1000.
    EXPECT_EQ(stored(first)[field::zaplkcs], 0);
    EXPECT_EQ(stored(second)[field::zaplkcs], 1000);
    EXPECT_EQ(breaches(), "");
}

} // namespace
} // namespace kolt
