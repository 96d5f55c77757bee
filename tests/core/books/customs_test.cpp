/*
 * Follows a customs declaration from the typed base through the checks to saving, posting and
 * deletion. A test changes the fixture's header, lets breakdown compute tax and total into it, and
 * hands it to the checks or the save through document(). Header, payments and breakdown are shared
 * state: breakdown keeps working on the same header object, so tests assign to it rather than make
 * another. The same path is run in full books and in tax records, where the posting differs.
 */
#include "bookkeeper.h"
#include "books/debt/customs.h"
#include "books/debt/debt_checks.h"
#include "books/debt/document.h"
#include "company/keys/vat.h"
#include "schema/kinds.h"
#include "schema/partners.h"
#include "schema/payables.h"

namespace kolt {
namespace {

/// Customs declarations entered and saved without a window, as imports and runs save them.
struct Customs : testing::Test, Bookkeeper {
    // The base Bookkeeper comes first because the member initializers below already use its
    // company. This body runs after them, so the two partners exist by the time a test starts, but
    // not yet while header and breakdown are being built.
    explicit Customs(Edition edition = FullBooks) : Bookkeeper(edition)
    {
        db.insert(Record(Cisico::table()).set(Cisico::ico, "71234567").set(Cisico::nazev, "Dovozce GmbH"));
        db.insert(Record(Cisico::table()).set(Cisico::ico, "00001").set(Cisico::nazev, "Celní úřad Praha"));
    }

    const PayableRegister& payable = *payableRegisterOf(ZavJcd::table());
    Record header = declaration();
    Records payments;
    // Must stay declared after header, which it is built on. What baseTyped computes appears in
    // header, even after a test has assigned a new declaration to it.
    TypedBreakdown breakdown{company, header, customsBreakdown(company), askingUser(company.oMsg)};

    /// An import of goods of the working day: duty 500, excise duty 300 and a base of 5 000 at the basic rate.
    Record declaration() const
    {
        // One date serves all the date columns, so the deduction falls on the day of the tax
        // point, the earliest day the checks allow.
        const Date today = company.workingDate();
        Record made(ZavJcd::table());
        made.set(ZavJcd::druh, "FP").set(ZavJcd::doklad, "FP2600001").set(ZavJcd::variabil, "26CZ0001");
        made.set(ZavJcd::icocel, "00001").set(ZavJcd::nazcel, "Celní úřad Praha");
        for (const auto& date : {ZavJcd::datum, ZavJcd::dosla, ZavJcd::splatnost, ZavJcd::uskut, ZavJcd::uplat})
            made.set(date, today);
        made.set(ZavJcd::foruhr, "Převodem").set(ZavJcd::ex, "IM").set(ZavJcd::narok, "1");
        // Neither the tax dan22 nor the total kcs is set. A test that needs them calls
        // breakdown.baseTyped first.
        return made.set(ZavJcd::clo, 500).set(ZavJcd::spotrdan, 300).set(ZavJcd::zaklad22, 5000);
    }

    // Built anew for each call from the current header and payments. Saving through it also
    // reaches the fixture's header, which is how stored(header) finds the saved row afterwards.
    DebtDocument document(bool archive = false) { return {company, payable, header, payments, archive}; }

    QStringList refusals() { return textsOf(debtRefusals(document(), kindsOf(payable), false)); }
};

// Google Test creates a fixture without arguments, so the other edition is chosen by a derived
// class.
struct TaxRecordCustoms : Customs {
    TaxRecordCustoms() : Customs(TaxRecords) {}
};

// The customs office is owed the duties and the VAT it collects; a VAT payer declares the VAT of an import itself.
TEST_F(Customs, OwesTheDutiesAndTheVatThatTheOfficeCollects)
{
    // Duties are 500 + 300 = 800 and the tax is 21 % of 5000 = 1050. The office is owed 800 when a
    // payer imports under IM, and 800 + 1050 = 1850 for a non-payer or for the types EX and M4.
    const struct {
        bool payer;
        const char* ex;
        int total;
    } cases[] = {{true, "IM", 800}, {true, "EX", 1850}, {false, "IM", 1850}, {true, "M4", 1850}};
    for (const auto& each : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(each.payer).arg(each.ex).toStdString());
        company.oFConfig.set(lVrkPlatceDph, each.payer);
        // A fresh declaration has no tax yet, so the previous case's 1050 is not there to be asked
        // about.
        header = declaration().set(ZavJcd::ex, each.ex);
        breakdown.baseTyped(inHomeCurrency, Slot::Basic);
        // The tax is computed alike in all cases; only its share in the total depends on the payer
        // and the type.
        EXPECT_EQ(header[ZavJcd::dan22], 1050);
        EXPECT_EQ(header[ZavJcd::kcs], each.total);
    }
}

TEST_F(Customs, ComputesTheTaxByTheRatesOfItsTaxPointAndAsksBeforeATypedOneGivesWay)
{
    // A currency is named for information only: the amounts stay in crowns.
    header.set(ZavJcd::ex, "EX").set(ZavJcd::mena, "EUR").set(ZavJcd::kurz, 25);
    // The typed tax of 200 differs from the 210 that the rate gives, which is what raises the
    // question.
    header.set(ZavJcd::zaklad22, 1000).set(ZavJcd::dan22, 200);
    answers = {Answer::No};
    breakdown.baseTyped(inHomeCurrency, Slot::Basic);
    EXPECT_EQ(messages.back(), "Přejete si přepočítat částku daně v základní sazbě?");
    EXPECT_EQ(header[ZavJcd::dan22], 200);
    // The total holds duties and tax but not the base: 800 + 200 = 1000. Answering no keeps the
    // typed tax and still refreshes the total. The rate of 25 multiplies nothing.
    EXPECT_EQ(header[ZavJcd::kcs], 1000);

    answers = {Answer::Yes};
    breakdown.baseTyped(inHomeCurrency, Slot::Basic);
    EXPECT_EQ(header[ZavJcd::dan22], 210);
    EXPECT_EQ(header[ZavJcd::kcs], 1010);

    // The bases of the zero rate and of exempt goods carry no tax and owe nothing.
    header.set(ZavJcd::zaklad0, 400).set(ZavJcd::zakladosv, 300);
    // The total stays 800 + 210 = 1010 although bases of 400 and 300 have been added.
    breakdown.baseTyped(inHomeCurrency, Slot::Zero);
    EXPECT_EQ(header[ZavJcd::kcs], 1010);
}

TEST_F(Customs, IsRefusedAsItsWindowRefusesIt)
{
    // Each case names one change to a complete declaration and the exact refusals it must cause.
    // The first case changes nothing and shows that the starting point passes, so what the others
    // report comes from their change.
    const struct {
        const char* what;
        std::function<void(Record&)> change;
        QStringList refused;
    } cases[] = {
        {"complete", [](Record&) {}, {}},
        {"import with the right of other supplies",
         [](Record& d) { d.set(ZavJcd::narok, "4"); },
         {"Uvedený typ daňového dokladu nemůže být v kombinaci s daným nárokem na odpočet DPH!"}},
        {"correction of an import with the right of other supplies",
         [](Record& d) { d.set(ZavJcd::ex, "E9").set(ZavJcd::narok, "4"); },
         {}},
        {"no type",
         [](Record& d) { d.set(ZavJcd::ex, "").set(ZavJcd::narok, "0"); },
         {"Typ daňového dokladu musí být vyplněn!",
          "Uvedený typ daňového dokladu nemůže být v kombinaci s daným nárokem na odpočet DPH!"}},
        {"no tax dates outside VAT",
         [](Record& d) {
             // With the type NE both tax dates may be empty; the same empty dates are refused
             // further down for IM.
             d.set(ZavJcd::ex, "NE").set(ZavJcd::narok, "0").set(ZavJcd::uskut, {}).set(ZavJcd::uplat, {});
         },
         {}},
        {"deduction before the tax point",
         [](Record& d) { d.set(ZavJcd::uplat, d[ZavJcd::uskut] - 1); },
         {"Uplatnění odpočtu nemůže být dřív než daňová povinnost!"}},
        {"unknown supplier, whatever the office",
         [](Record& d) { d.set(ZavJcd::icodod, "99999999"); },
         {"Firma nebyla nalezena v Číselníku organizací!"}},
        {"a known supplier", [](Record& d) { d.set(ZavJcd::icodod, "71234567"); }, {}},
        {"no office, whom the total would be owed to",
         [](Record& d) { d.set(ZavJcd::icocel, "").set(ZavJcd::nazcel, ""); },
         {"Celnice musí být vyplněna!"}},
        {"unknown office",
         [](Record& d) { d.set(ZavJcd::icocel, "99999999"); },
         {"Celnice nebyla nalezena v Číselníku organizací!"}},
        {"kind of another group",
         [](Record& d) { d.set(ZavJcd::druh, "OP"); },
         {"Druh dokladu nebyl nalezen v Dokladové řadě!"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Starting over keeps one case's damage out of the next.
        header = declaration();
        each.change(header);
        EXPECT_EQ(refusals(), each.refused);
    }
    // Several gaps at once show that the checks collect refusals instead of stopping at the first,
    // and in which order. An empty kind is reported as empty, not also as unknown, and two empty
    // tax dates do not count as a deduction made too early.
    header = declaration().set(ZavJcd::uskut, {}).set(ZavJcd::uplat, {}).set(ZavJcd::dosla, {});
    header.set(ZavJcd::doklad, "").set(ZavJcd::druh, "").set(ZavJcd::foruhr, "");
    EXPECT_EQ(refusals(), (QStringList{"Datum dojítí nemůže být prázdné!", "Druh dokladu nemůže být prázdný!",
                                       "Číslo faktury musí být vyplněno!",
                                       "Datum daňové povinnosti musí být u daňových dokladů vyplněno!",
                                       "Datum uplatnění odpočtu musí být u daňových dokladů vyplněno!",
                                       "Forma úhrady musí být vyplněna!"}));
}

TEST_F(Customs, IsNumberedAndPostedWithTheImportVatApartAndKeptOutOfTheArchiveOnly)
{
    // Fills in the tax and the total, which declaration() leaves out.
    breakdown.baseTyped(inHomeCurrency, Slot::Basic);
    header.set(ZavJcd::doklad, AppKody::DejDoklad(company, header, Numbering::Provisional, ZavJcd::doklad));
    writeDebtDocument(document(), SavedBy::run());
    const Record saved = stored(header);
    EXPECT_EQ(saved[ZavJcd::kcs], 800);
    EXPECT_EQ(saved[ZavJcd::dan22], 1050);
    EXPECT_EQ(saved[ZavJcd::doklad], "FP2600001");
    // Each line reads debit/credit and amount. The duties of 800 are owed to the office, while the
    // import VAT stands on one account on both sides and so cancels out there.
    EXPECT_EQ(postingOf(header), "518000/321000 800; 343021/343021 1050");
    EXPECT_EQ(breaches(), "");

    // A declaration that is never posted gets no journal document.
    header = declaration().set(ZavJcd::neuctovat, true);
    // Such a declaration is still stored; the zero in id_denik shows that it has no journal
    // document.
    writeDebtDocument(document(), SavedBy::run());
    EXPECT_EQ(stored(header)[ZavJcd::id_denik], 0);

    // Only the archive deletes a declaration, and only one that nothing has paid.
    header = saved;
    // The header is the first, posted declaration again, with its id. Outside the archive its
    // deletion must end in an error text, whatever the wording.
    EXPECT_NE(errorOf([&] { deleteDebtDocument(document(false), SavedBy::run()); }), "");
    deleteDebtDocument(document(true), SavedBy::run());
    EXPECT_FALSE(db.find(ZavJcd::table(), saved.id()));
    EXPECT_EQ(breaches(), "");
}

// The office collects the VAT of an export declaration; where the kind's VAT accounts are one account on both sides,
// that line counts in the journal document's amount as any other.
TEST_F(Customs, OfAnExportIsPostedWholeWithItsVatOnOneAccount)
{
    // Gives the kind the same VAT account on both sides before the save, because the posting takes
    // its accounts from the kind.
    db.update(Cisdokl::druh == QString("FP"),
              {{Cisdokl::dan22md, QString("343000")}, {Cisdokl::dan22d, QString("343000")}});
    header.set(ZavJcd::ex, "EX");
    breakdown.baseTyped(inHomeCurrency, Slot::Basic);
    writeDebtDocument(document(), SavedBy::run());
    EXPECT_EQ(stored(header)[ZavJcd::kcs], 1850);
    // The two lines add up to the stored total, 800 + 1050 = 1850. For an import by a payer the
    // VAT line is posted as well but is not part of the total.
    EXPECT_EQ(postingOf(header), "518000/321000 800; 343000/343000 1050");
    EXPECT_EQ(breaches(), "");
}

TEST_F(TaxRecordCustoms, PassesTheImportVatOnlyAsTheDifference)
{
    breakdown.baseTyped(inHomeCurrency, Slot::Basic);
    writeDebtDocument(document(), SavedBy::run());
    EXPECT_EQ(stored(header)[ZavJcd::kcs], 800);
    EXPECT_NE(stored(header)[ZavJcd::id_denik], 0);
    // Only the 800 owed to the office is passed on; the 1050 of import VAT leaves no line of its
    // own, unlike in full books.
    EXPECT_EQ(postingOf(header), "3.05. 800");
    EXPECT_EQ(breaches(), "");
}

} // namespace
} // namespace kolt
