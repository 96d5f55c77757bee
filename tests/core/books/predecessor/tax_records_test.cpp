/*
 * Takes over small hand-written predecessor tables into a tax records company and checks which
 * journal lines come out of them. A test first writes its source tables into a temporary folder,
 * then runs the take-over once, then reads the company's database. Entries of the cash journal
 * arrive in Uct8 with lines in Uct8r, while what documents leave open arrives in Uct9 with lines
 * in Uct9r. The run also demands a finished outcome and unbroken book invariants before a test
 * looks at its own figures.
 */
#include "books/invariants.h"
#include "books/transfer/predecessor/run.h"
#include "schema/invoices.h"
#include "schema/kinds.h"
#include "schema/ledger.h"
#include "schema/payables.h"
#include "support/predecessor_files.h"
#include "support/test_company.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kolt::predecessor {
namespace {

/// A Lantra company of the tax records, taken over into that edition.
class TaxRecordsTakeOver : public ::testing::Test {
protected:
    void write(const QString& table, const QStringList& fields, const std::vector<QStringList>& lines)
    {
        writePredecessorTable(m_folder.filePath(table + ".DBF"), table, {fields, lines});
    }

    // The fatal assertions in here leave only this function, so the tests call it inside
    // ASSERT_NO_FATAL_FAILURE to stop as well. Source tables must be written before the call.
    void run(bool clean = false)
    {
        const TakeOverRequest request{.importer = findImporter(Product::Lantra, 924),
                                      .dataFolder = m_folder.path(),
                                      .clean = clean,
                                      .mapSettings = [](Company&) { return HandedOn{}; }};
        const TakeOverResult result = takeOver(office.company, request);
        ASSERT_EQ(result.outcome, TakeOverResult::Outcome::Done) << result.text().toStdString();
        // Joining the violated invariants into one text makes a failure print them instead of just
        // a count.
        ASSERT_EQ(violatedInvariants(office.company).join('\n').toStdString(), "");
    }

    /// "column amount" of each line of a journal, in their order, of the entry with this id.
    QStringList linesOf(const Table& lines, Id entry)
    {
        // Lines of Uct9r are read through the columns of Uct8r too, so both tables must keep
        // sloupec and kcs alike.
        QStringList found;
        for (const Record& line : office.db.rowsOf(lines, entry))
            found << line[Uct8r::sloupec] + " " + line[Uct8r::kcs].toString();
        return found;
    }

    TestCompany office{TestCompany::TaxRecords};

private:
    // Every test gets a fixture of its own, so a table that one test writes is never found by
    // another.
    QTemporaryDir m_folder;
};

TEST_F(TaxRecordsTakeOver, TheCashJournalSplitsEachAmountIntoItsVatAndTheColumnOfItsKind)
{
    write("Doklady", {"Klic", "Skupina", "Nazev", "Zaverka1"}, {{"PP", "PP", "Příjem", "0"}});
    // PP is listed in Doklady and XY is not. For PP, 121 with 21 of VAT gives 21 in 4.01. and 100
    // in 1.06.; an amount that is all VAT gives no base line, and zero gives no line. The unlisted
    // XY falls back by direction: P to 2.01. with VAT in 4.01., V to 3.01. with VAT in 5.01.
    write("Uct2", {"Datum", "Druh", "Doklad", "Kcs", "DanKcs", "pv"},
          {{"1.11.2025", "PP", "1", "121", "21", "P"},
           {"2.11.2025", "PP", "2", "21", "21", "P"},
           {"3.11.2025", "PP", "3", "100", "0", "P"},
           {"4.11.2025", "PP", "4", "0", "0", "P"},
           {"5.11.2025", "XY", "5", "121", "21", "P"},
           {"6.11.2025", "XY", "6", "121", "21", "V"}});
    ASSERT_NO_FATAL_FAILURE(run());
    const std::vector<QStringList> expected{
        {"4.01. 21", "1.06. 100"}, {"4.01. 21"}, {"1.06. 100"}, {}, {"4.01. 21", "2.01. 100"},
        {"5.01. 21", "3.01. 100"}};
    const Records entries = office.db.select(Query(Uct8::table()).orderBy(idColumn));
    // Fatal, because the loop below indexes expected by the position of the entry.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(linesOf(Uct8r::table(), entries[i].id()), expected[i])
            << "entry " << entries[i][Uct8::doklad].toStdString();
    // The source table Uct2 lands in Uct8; the company's own table of that name must stay empty.
    EXPECT_EQ(office.db.count(Uct2::table()), 0);
}

TEST_F(TaxRecordsTakeOver, TheProgramsKindsFollowThePredecessorsRenumberedWhereItUsesTheirCodes)
{
    write("Doklady", {"Klic", "Skupina", "Nazev", "Zaverka1"},
          {{"PP", "PP", "Příjem", "0"}, {"Z01", "PV", "Výdej", "0"}});
    ASSERT_NO_FATAL_FAILURE(run());
    const auto kind = [&](const QString& druh) {
        // A missing kind gives an empty text, so the comparison fails with a readable difference.
        const auto found = office.db.first(Cisdokl::druh == druh);
        return found ? (*found)[Cisdokl::nazev] + " " + (*found)[Cisdokl::cisrada] : QString();
    };
    // Z01 stays with the predecessor's kind, which moves the program's cash sale to Z02; FV, which
    // the predecessor does not use, keeps its code.
    EXPECT_EQ(kind("PP"), "Příjem POK");
    EXPECT_EQ(kind("Z01"), "Výdej POK");
    EXPECT_EQ(kind("Z02"), "Tržba v hotovosti POK");
    EXPECT_EQ(kind("FV"), "Vydaná faktura - služby FV1");
}

TEST_F(TaxRecordsTakeOver, AFoldedVatEntryBringsAllItsLines)
{
    // Numbers 7 and 7* become one entry of 100 + 121 = 221 with the lines of both, in source
    // order. Doklady is not written here, so PP goes to 2.01. instead of 1.06.
    write("Uct2", {"Datum", "Druh", "Doklad", "Kcs", "DanKcs", "pv"},
          {{"1.11.2025", "PP", "7", "100", "0", "P"}, {"1.11.2025", "PP", "7*", "121", "21", "P"}});
    ASSERT_NO_FATAL_FAILURE(run());
    const Record entry = office.db.first(Query(Uct8::table())).value();
    EXPECT_EQ(office.db.count(Uct8::table()), 1);
    EXPECT_EQ(entry[Uct8::kcs], Decimal(221));
    EXPECT_EQ(linesOf(Uct8r::table(), entry.id()), (QStringList{"2.01. 100", "4.01. 21", "2.01. 100"}));
}

// What remains to pay is expected, its base first as far as the remainder goes and the VAT with the rest; what is
// paid awaits nothing and points to no entry, the cash journal's entry that paid it being its payment's.
TEST_F(TaxRecordsTakeOver, WhatRemainsOpenOfEachDocumentIsExpectedInTheColumnsOfItsVatAndItsKind)
{
    struct Case {
        const char* number;
        const char* kind;
        const char* total;
        const char* vat;
        const char* paid;
        QStringList lines;
    };
    // With 300 paid of 1210, 910 remains and fits into the base of 1000, so no VAT line is left;
    // with 100 paid, 1110 remains, 1000 as base and 110 as VAT. An overpayment leaves a negative
    // base.
    const std::vector<Case> cases{
        {"1", "FP", "1210", "210", "0", {"5.01. 210", "3.05. 1000"}},
        {"2", "FP", "1210", "210", "300", {"3.05. 910"}},
        {"3", "FP", "1210", "210", "100", {"5.01. 110", "3.05. 1000"}},
        {"4", "FP", "1000", "0", "1100", {"3.05. -100"}},
        {"5", "FP", "-1210", "-210", "0", {"5.01. -210", "3.05. -1000"}},
        {"6", "FP", "1210", "210", "1210", {}},
        {"7", "FP", "1210", "210", "1209.60", {"3.05. 0.4"}},
        {"8", "XX", "500", "0", "0", {"3.02. 500"}},
    };
    write("Doklady", {"Klic", "Skupina", "Nazev", "Zaverka1"}, {{"FP", "FP", "Přijaté faktury", "31"}});
    write("Uct2", {"Datum", "Druh", "Doklad", "Kcs", "DanKcs", "pv"}, {{"1.11.2025", "FP", "1", "1210", "0", "V"}});
    std::vector<QStringList> invoices;
    for (const Case& each : cases) {
        const QString base = (*Decimal::parse(QString(each.total)) - *Decimal::parse(QString(each.vat))).toString();
        // Denik is 1 for every invoice, paid or not, yet id_denik must end up as the id of the
        // invoice's own Uct9 entry, or 0 where nothing stays open.
        invoices.push_back({each.number, each.kind, "1.11.2025", each.total, base, each.vat, each.paid, "1"});
    }
    write("Zav1", {"Doklad", "Druh", "Datum", "Kcs", "Zaklad23", "Dan23", "ZaplKcs", "Denik"}, invoices);
    write("Poh1", {"Doklad", "Druh", "Datum", "Kcs", "ZaplKcs"}, {{"V1", "XX", "1.11.2025", "700", "0"}});
    ASSERT_NO_FATAL_FAILURE(run());

    for (const Case& each : cases) {
        const Record invoice = office.db.first(Query(Zav1::table()).where(Zav1::doklad == each.number)).value();
        const auto entry = office.db.first(Query(Uct9::table()).where(Uct9::id_evid == invoice.id()));
        EXPECT_EQ(entry ? linesOf(Uct9r::table(), entry->id()) : QStringList(), each.lines)
            << "invoice " << each.number;
        EXPECT_EQ(invoice[Zav1::id_denik], entry ? entry->id() : Id(0)) << "invoice " << each.number;
    }
    const Record receivable = office.db.first(Query(Uct9::table()).where(Uct9::zdroj == "Vydané faktury")).value();
    EXPECT_EQ(linesOf(Uct9r::table(), receivable.id()), QStringList{"2.01. 700"});
    // Only the receivable's single line may match; the lines of the received invoices must not.
    EXPECT_EQ(office.db.count(Query(Uct9r::table()).where(Uct9r::sparevid == "FAK" && Uct9r::pv == "P")), 1);
}

// After a closing the cash journal starts empty, and what the documents kept have open is all that is expected.
TEST_F(TaxRecordsTakeOver, ACleanRunTakesNoCashJournalAndExpectsWhatStaysOpen)
{
    write("Uct2", {"Datum", "Druh", "Doklad", "Kcs", "DanKcs", "pv"}, {{"1.11.2025", "FP", "1", "1210", "210", "V"}});
    write("Zav1", {"Doklad", "Druh", "Datum", "Kcs", "Zaklad23", "Dan23", "ZaplKcs", "Denik"},
          {{"1", "FP", "1.11.2025", "1210", "1000", "210", "1210", "1"},
           {"2", "FP", "2.11.2025", "1210", "1000", "210", "0", "1"}});
    ASSERT_NO_FATAL_FAILURE(run(true));
    EXPECT_EQ(office.db.count(Uct8::table()), 0);
    const Record open = office.db.first(Query(Zav1::table())).value();
    EXPECT_EQ(open[Zav1::doklad], "2");
    // FP is not listed in Doklady this time, so its base goes to 3.02. rather than 3.05.
    EXPECT_EQ(linesOf(Uct9r::table(), open[Zav1::id_denik]), (QStringList{"5.01. 210", "3.02. 1000"}));
}

} // namespace
} // namespace kolt::predecessor
