/*
 * Checks what foreign bank statements and foreign set-offs refuse, and what a paired statement
 * entry leaves in the books, with every test run in both editions. entry() builds a valid record
 * that a test then spoils field by field. refusals() runs the checks alone and writes nothing,
 * while save() goes straight to the write without them, so a test of messages and a test of stored
 * results take separate paths.
 */
#include "bookkeeper.h"
#include "books/currency.h"
#include "books/money/checks.h"
#include "schema/bank.h"
#include "schema/kinds.h"
#include "schema/ledger.h"
#include "schema/partners.h"
#include "schema/set_offs.h"

namespace kolt {
namespace {

/// Statements of foreign-currency accounts: entries without rows, whose pairing pays nothing.
struct ForeignStatements : testing::TestWithParam<TestCompany::Edition>, Bookkeeper {
    // The account E that entry() refers to must be in the list of bank accounts, or a valid entry
    // would be refused for its account.
    ForeignStatements() : Bookkeeper(GetParam())
    {
        db.insert(
            Record(Banucty::table()).set(Banucty::uct, "E").set(Banucty::mena, "EUR").set(Banucty::devizovy, true));
    }

    // The kind follows the direction, BP for a receipt and BV otherwise; a test wanting a mismatch
    // overwrites the kind afterwards. The amounts agree: 40 EUR at 25 are 1000 crowns.
    Record entry(const QString& pv = "P")
    {
        Record header(Banka_z::table());
        header.set(field::uct, "E")
            .set(field::doklad, "7")
            .set(field::pv, pv)
            .set(field::druh, pv == "P" ? "BP" : "BV");
        header.set(field::datum, company.workingDate()).set(field::paidOn, company.workingDate());
        header.set(field::ico, "25063677").set(field::mena, "EUR").set(field::kurz, Decimal(25));
        return header.set(field::castka, Decimal(40)).set(field::kcs, Decimal(1000));
    }

    // Takes the header by value, so a caller's record is not altered by the checks. The register
    // is a parameter because the set-offs are checked through the same helper.
    QStringList refusals(Record header, const MoneyRegister& in = foreignBankStatements())
    {
        Records rows;
        return textsOf(moneyRefusals({company, in, header, rows}, {}));
    }

    void save(Record& header)
    {
        // The partner is added when missing, so a test that saves need not register it. refusals()
        // does not do this, and tests of messages insert the partner themselves.
        if (!db.exists(Cisico::ico == header[field::ico]))
            db.insert(Record(Cisico::table()).set(Cisico::ico, header[field::ico]).set(Cisico::nazev, "Alfa s.r.o."));
        Records rows;
        writeMoneyDocument({company, foreignBankStatements(), header, rows}, SavedBy::run());
    }
};

TEST_P(ForeignStatements, AnEntryIsRefusedForEachFaultInTheOrderOfTheWindow)
{
    db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677").set(Cisico::nazev, "Alfa s.r.o."));
    EXPECT_EQ(refusals(entry()), QStringList());
    // An empty record yields all nine messages at once: the checks do not stop at the first fault,
    // and the list is compared in order.
    EXPECT_EQ(refusals(Record(Banka_z::table())),
              (QStringList{"Číslo bankovního výpisu musí být vyplněno!", "Datum zápisu nemůže být prázdné!",
                           "Datum zaplacení nemůže být prázdné!", "Kód účtu nemůže být prázdný!",
                           "Položka \"příjem/výdej\" nemůže být prázdná!", "Druh dokladu nemůže být prázdný!",
                           "IČO nemůže být prázdné!", "Není uvedena měna!", "Není uveden kurz!"}));
    // A receipt's kind on an expenditure, and codes that no register lists.
    EXPECT_EQ(
        refusals(entry("V")
                     .set(field::uct, "X")
                     .set(field::druh, "BP")
                     .set(field::stred, "XX")
                     .set(field::ico, "1")
                     .set(field::mena, "XYZ")),
        (QStringList{"Bankovní účet nebyl nalezen v Seznamu bankovních účtů.",
                     "Druh dokladu nebyl nalezen v Dokladové řadě!", "Středisko nebylo nalezeno v Seznamu středisek!",
                     "Firma nebyla nalezena v Číselníku organizací!", "Měna nebyla nalezena v Kurzovním lístku!"}));
    // A negative rate has its own message; the one for a missing rate is given at zero.
    EXPECT_EQ(refusals(entry().set(field::kurz, Decimal(-25))), QStringList{"Kurz nemůže být záporný!"});
}

// One table of expectations serves both registers, so a difference between them in the currency or
// rate checks fails here.
TEST_P(ForeignStatements, AForeignSetOffIsRefusedTheCurrencyAndRateThatAnEntryIs)
{
    db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677").set(Cisico::nazev, "Alfa s.r.o."));
    Record setOff(Zapoc1_z::table());
    setOff.set(field::datum, company.workingDate()).set(field::paidOn, company.workingDate());
    setOff.set(field::pv, "P").set(field::druh, "ZP").set(field::doklad, "Z-1").set(field::ico, "25063677");
    // An empty currency counts as missing and an unknown one as not found, so neither case yields
    // both messages. The first case is the valid one and expects an empty list.
    const struct {
        QString currency;
        int rate;
        QStringList refused;
    } cases[] = {
        {"EUR", 25, {}},
        {"", 0, {"Není uvedena měna!", "Není uveden kurz!"}},
        {"XYZ", 25, {"Měna nebyla nalezena v Kurzovním lístku!"}},
        {"EUR", 0, {"Není uveden kurz!"}},
    };
    for (const auto& [currency, rate, refused] : cases) {
        SCOPED_TRACE(QString("%1 at %2").arg(currency).arg(rate).toStdString());
        // setOff is reused across the cases, which works because both varied fields are
        // overwritten on every pass.
        EXPECT_EQ(refusals(setOff.set(field::mena, currency).set(field::kurz, Decimal(rate)), foreignSetOffs()),
                  refused);
        EXPECT_EQ(refusals(entry().set(field::mena, currency).set(field::kurz, Decimal(rate))), refused);
    }
}

TEST_P(ForeignStatements, APairedEntryPaysNothingAndIsPostedIntoTheJournalOfFullBooks)
{
    // Tax records start with kinds that have columns and no accounts.
    db.update(Query(Cisdokl::table()).where(Cisdokl::druh == "BP"),
              {{Cisdokl::md, QString("221000")}, {Cisdokl::d, QString("648000")}});
    // The invoice row of 1000 equals the entry's crown amount, so a payment would be visible in
    // zaplkcs.
    Record invoice = newInvoice().set(Poh1::variabil, "77");
    saveInvoice(invoice, {invoiceRow(1000, "0")});
    Record paired = entry().set(field::sparovano, true).set(field::sparevid, "FAK").set(field::id_evid, invoice.id());
    paired.set(idColumn, company.oUniq.Nove_ID(Banka_z::table()));
    save(paired);
    EXPECT_EQ(stored(invoice)[field::zaplkcs], 0);
    EXPECT_EQ(db.count(Query(Poh1p::table())), 0);
    EXPECT_EQ(stored(paired)[field::id_plat], 0);
    // The expectations do not branch on the edition: in both, the entry has a journal document and
    // no payment, with the accounts taken from the kind set above.
    EXPECT_TRUE(db.exists(Uct2::id == stored(paired)[field::id_denik]));
    EXPECT_EQ(describe(db.rowsOf(Uct2r::table(), stored(paired)[field::id_denik])), "221000/648000 1000");
    EXPECT_EQ(breaches(), "");
}

// The last argument replaces the numeric suffix of the test names with the edition. GoogleTest
// requires these suffixes to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Editions, ForeignStatements, testing::Values(TestCompany::FullBooks, TestCompany::TaxRecords),
                         [](const auto& info) {
                             return info.param == TestCompany::FullBooks ? "FullBooks" : "TaxRecords";
                         });

} // namespace
} // namespace kolt
