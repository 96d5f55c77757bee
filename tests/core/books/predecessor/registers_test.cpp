/*
 * Runs the take-over of a predecessor's folder from end to end and compares the rows that land in
 * the office's database, written as lines of plain text, with literal expectations. A test writes
 * tables into a temporary folder, calls one of the take-over helpers and reads the registers back;
 * both helpers end in the same function, which also expects the run to be done and the company's
 * invariants to hold. The folder and the office live as long as the test. Tables written for an
 * earlier run are therefore input of a later one too, unless rewritten or removed, and a later run
 * starts from what the earlier one left.
 */
#include "books/fields.h"
#include "books/invariants.h"
#include "books/transfer/predecessor/exchange_differences.h"
#include "books/transfer/predecessor/run.h"
#include "books/transfer/predecessor/texts.h"
#include "company/company.h"
#include "company/keys/exchange_differences.h"
#include "company/keys/periods.h"
#include "platform/files.h"
#include "schema/advances.h"
#include "schema/assets.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/code_lists.h"
#include "schema/currencies.h"
#include "schema/foreign_invoices.h"
#include "schema/general_documents.h"
#include "schema/invoices.h"
#include "schema/jobs.h"
#include "schema/ledger.h"
#include "schema/office.h"
#include "schema/payables.h"
#include "schema/received_orders.h"
#include "schema/references.h"
#include "schema/set_offs.h"
#include "schema/stock.h"
#include "support/predecessor_files.h"
#include "support/test_company.h"
#include "support/testing.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kolt::predecessor {
namespace {

/// The registers beside the invoices, and those that the predecessor's older layout keeps in two.
class Registers : public ::testing::Test {
protected:
    /// The predecessor's table, less the fields of the current layout named in `without`.
    void write(const QString& table, const QStringList& fields, const std::vector<QStringList>& lines,
               const QStringList& without = {})
    {
        // A line may hold fewer values than there are fields, as {"4", "75x1"} does under eight
        // fields; the rest then read as empty. One that begins with an asterisk holds a value
        // more, the mark of a deleted record, so its first field is the second value. Writing a
        // table again replaces the file of the earlier write, which the tests with several runs
        // count on.
        writePredecessorTable(m_folder.filePath(table + ".DBF"), table, {fields, lines}, without);
    }

    // The result of the removal is ignored, so a table that the test has not written may be
    // removed too: that changes nothing and only makes sure that the run finds no such file.
    void remove(const QString& table) { QFile::remove(m_folder.filePath(table + ".DBF")); }

    // The folder itself is private and a test is a class derived from this one, so a test that
    // opens the folder or rewrites the bytes of a file on its own asks for the path here.
    QString folder() const { return m_folder.path(); }

    // With `clean` the run is the one after a closing, which leaves finished history behind. What
    // `handedOn` holds goes to the loaders as if the predecessor's settings had given it, so a
    // test can choose one such setting without writing a table of settings.
    TakeOverResult takeOver(bool clean = false, HandedOn handedOn = {})
    {
        // The release is fixed to 924, so a test that depends on the release has to use
        // takeOverFrom instead.
        return takenOver({.importer = findImporter(Product::Pelmar, 924),
                          .dataFolder = m_folder.path(),
                          .clean = clean,
                          .mapSettings = [handedOn](Company& company) {
                              // The processed year is set at each run and not read from a file.
                              // The runs after a closing depend on it: with 2025 a record of
                              // 31.12.2024 belongs to the year closed and one of 1.1.2025 to the
                              // new one.
                              company.oFConfig.set(cVrkRok, QString("2025"));
                              return handedOn;
                          }});
    }

    /// The run of a release of Pelmar, with what that release's settings hand on to it.
    TakeOverResult takeOverFrom(Version version)
    {
        // The settings lie in a folder of their own and not among the data. It is deleted when
        // this method returns, which is late enough: the lambda below holds the importer and the
        // record by reference, and the run that calls it ends within the return statement.
        QTemporaryDir settings;
        writePredecessorSettings(settings.path(), {.version = version, .config = {{"Rok", "2025"}}});
        const SourceTable config("CONFIG", settings.filePath("CONFIG.DBF"));
        // Records are counted from 1. The result is dereferenced unasked because the line above
        // has just written exactly one record of settings, with the year 2025.
        const SourceRecord configuration = *config.record(1);
        const Importer& importer = *findImporter(Product::Pelmar, version);
        return takenOver({.importer = &importer, .dataFolder = m_folder.path(), .mapSettings = [&](Company& company) {
                              return mapConfiguration(importer, MappingSource{configuration}, company);
                          }});
    }

    /// Writes the bytes `to` in place of `from` in the predecessor's table, as no writer of a table would.
    void spoil(const QString& table, const QByteArray& from, const QByteArray& to)
    {
        // Replaces each occurrence, so two records with the same text are spoilt by one call.
        // `from` and `to` must be of the same length: the records of the table have a fixed width,
        // and a byte more or less would shift all that follows. "2QQ" and "2\xefQ" are three bytes
        // each.
        const QString path = m_folder.filePath(table + ".DBF");
        writeFile(path, readFile(path).replace(from, to));
    }

    static QStringList leftOutLines(const TakeOverResult& taken)
    {
        // Keeps the order in which the run reported the records and takes the whole line, that is
        // the register, the key and the reason, so a comparison fails on a change in any of the
        // three.
        QStringList found;
        for (const RefusedRecord& record : taken.leftOut)
            found << record.line();
        return found;
    }

    // The one way by which the fixture's runs go. Both checks only note a failure and let the test
    // go on, so the comparisons that follow still show what the run stored. A run refused for a
    // missing field does not get as far as the checks: its error passes through to the test, which
    // catches it with errorOf.
    TakeOverResult takenOver(const TakeOverRequest& request)
    {
        // The namespace has to be named, because the fixture's own takeOver hides the function of
        // that name.
        const TakeOverResult result = predecessor::takeOver(office.company, request);
        EXPECT_EQ(result.outcome, TakeOverResult::Outcome::Done) << result.text().toStdString();
        EXPECT_EQ(violatedInvariants(office.company), QStringList());
        return result;
    }

    /// What a run that took everything tells of the records that their registers would refuse.
    QStringList told(const TakeOverResult& result)
    {
        // These records are in the registers, unlike those of leftOut. Their lines tell what a
        // window would object to at the next save, so one record may have several.
        QStringList lines;
        for (const RefusedRecord& record : result.told)
            lines << record.line();
        return lines;
    }

    /// The values of the columns, a line to a record in the order of their ids.
    QStringList lines(const Table& table, const std::vector<AnyColumn>& columns)
    {
        // The order by id is the order in which the run stored the records. The expectations
        // therefore also check that order, and a loader that sorts differently fails here although
        // its values are right.
        QStringList found;
        for (const Record& record : office.db.select(Query(table).orderBy(idColumn))) {
            QStringList values;
            for (const AnyColumn& column : columns)
                values << record.value(column).toPlain();
            // An empty value still takes its place between the blanks: a transfer without a
            // partner reads "R1 R 001  300" with two of them, and an empty last value leaves a
            // blank at the end. A blank within a value looks the same as one between two, so
            // columns with longer texts are best compared on their own.
            found << values.join(' ');
        }
        return found;
    }

    // One office serves all the runs of a test. That lets a test see whether a second run replaces
    // a register, merges into it or, when refused, leaves it alone.
    TestCompany office;

private:
    QTemporaryDir m_folder;
};

// The older table repeats the number of the order on each row. O1 has rows of 5 delivered out of 5
// and 4 out of 10, so its header is not covered; O2 with 2 out of 2 is; O3 has one row at 0 out of
// 1 and is not, although its other row is complete.
TEST_F(Registers, AFlatOrderBecomesAHeaderWithItsRowsAndIsCoveredOnlyWhenEachRowIs)
{
    const QStringList fields{"Doklad", "Datum", "Material", "Pocet", "Pocet_vyd"};
    // O2 stands before O1 here, yet the headers are expected as O1, O2, O3: the documents are
    // ordered by their number, while the rows within one keep the order of the file, as LA01
    // before HR01 in O3.
    const std::vector<QStringList> records{{"O2", "2.12.2025", "HR01", "2", "2"},
                                           {"O1", "1.12.2025", "HR01", "5", "5"},
                                           {"O1", "1.12.2025", "PR01", "10", "4"},
                                           {"O3", "3.12.2025", "LA01", "1", "0"},
                                           {"O3", "3.12.2025", "HR01", "1", "1"}};
    write("Objed", fields, records);
    takeOver();
    EXPECT_EQ(lines(Obj1::table(), {Obj1::doklad, Obj1::vykryto}), (QStringList{"O1 0", "O2 1", "O3 0"}));
    EXPECT_EQ(lines(Obj1r::table(), {Obj1r::material}), (QStringList{"HR01", "PR01", "HR01", "LA01", "HR01"}));

    // After a closing only the rows still to deliver, under a header made of the first of them.
    takeOver(true);
    // O2 has nothing left to deliver and is gone with its header. O1 keeps only PR01, of which 6
    // out of 10 are missing, and O3 only LA01.
    EXPECT_EQ(lines(Obj1::table(), {Obj1::doklad, Obj1::vykryto}), (QStringList{"O1 0", "O3 0"}));
    EXPECT_EQ(lines(Obj1r::table(), {Obj1r::material}), (QStringList{"PR01", "LA01"}));
}

TEST_F(Registers, StockMovementsComeAsDocumentsOfTheirDirectionAndATransferMovesBothWarehouses)
{
    // Z1 has no day of completion and is open, Z2 was completed on 1.10.2025. Only this difference
    // decides below which of the two issues outlives the closing.
    write("Mont1", {"Zakazka", "Splneno"}, {{"Z1", ""}, {"Z2", "1.10.2025"}});
    write("Sklady", {"Klic"}, {{"001"}, {"002"}});
    write("Ico", {"Klic", "Nazev"}, {{"45274649", "Beta a.s."}, {"27082440", "Gama s.r.o."}});
    // The receipt names no warehouse and is expected in 001, the first of the code list written
    // above.
    write("Mat2", {"Doklad", "Datum", "IcoDod", "Sklad", "Material", "Pocet", "Kcs"},
          {{"P1", "1.12.2025", "27082440", "", "HR01", "10", "500"}});
    write(
        "Mat4", {"Doklad", "Datum", "Sklad", "CilSklad", "Material", "Pocet", "Kcs"},
        {{"R1", "2.12.2025", "001", "002", "HR01", "3", "150"}, {"R1", "2.12.2025", "001", "002", "PR01", "1", "150"}});
    write("Mat3", {"Doklad", "Datum", "Zakazka", "IcoOdb", "Prirazka", "Material", "Pocet", "Kcs", "ProdKcs"},
          {{"V1", "3.12.2025", "Z1", "45274649", "20", "HR01", "4", "240", "400"},
           {"V2", "4.12.2025", "Z2", "45274649", "0", "HR01", "1", "60", "100"}});
    takeOver();
    // A document's value is the sum of its rows, 150 and 150 making the 300 of R1. The transfer
    // has one header, in the warehouse that the goods leave, and no partner.
    EXPECT_EQ(lines(Sklpoh::table(), {Sklpoh::doklad, Sklpoh::pv, Sklpoh::sklad, Sklpoh::ico, Sklpoh::kcs}),
              (QStringList{"P1 P 001 27082440 500", "R1 R 001  300", "V1 V 001 45274649 240", "V2 V 001 45274649 60"}));
    // Each transferred row becomes two, an issue from 001 and a receipt into 002 with the same
    // value. The four source rows of receipts and issues and transfers thus make seven: one for
    // P1, four for the two rows of R1 and one each for V1 and V2.
    EXPECT_EQ(lines(Sklpohr::table(), {Sklpohr::pv, Sklpohr::sklad, Sklpohr::oznaceni, Sklpohr::cenarad}),
              (QStringList{"P 001 HR01 500", "V 001 HR01 150", "P 002 HR01 150", "V 001 PR01 150", "P 002 PR01 150",
                           "V 001 HR01 240", "V 001 HR01 60"}));
    EXPECT_EQ(lines(Sklpoh::table(), {Sklpoh::prirazkapr}).value(2), "20");

    // After a closing neither receipts nor transfers, and only the issues of a job still open.
    takeOver(true);
    // V2 goes because its job Z2 is completed. V1 stays with the job still open, and is marked as
    // coming from before the closing.
    EXPECT_EQ(lines(Sklpoh::table(), {Sklpoh::doklad, Sklpoh::stara}), QStringList{"V1 1"});

    // A warehouse or a partner that its code list lacks is history as it was, and told.
    write("Mat4", {"Doklad", "Datum", "Sklad", "CilSklad", "Material", "Kcs"},
          {{"R2", "2.12.2025", "001", "009", "HR01", "150"}});
    // The partner 12345679 is not among the two of the code list and 009 is not among the
    // warehouses. Both documents are still stored, so the run tells of them and does not leave
    // them out.
    write("Mat3", {"Doklad", "Datum", "IcoOdb", "Sklad", "Material", "Kcs"},
          {{"V3", "3.12.2025", "12345679", "002", "HR01", "240"}});
    // The partners and jobs written at the start of the test are still in the folder, so this run
    // tells of them as well. The missing price group is told once for the register with the count
    // of its firms, the jobs' missing kind once for each job.
    EXPECT_EQ(
        told(takeOver()),
        (QStringList{"Číselník organizací, firmy bez cenové skupiny: Cenová skupina nemůže být prázdná! Firem bez "
                     "ní: 2. Doplňte ji na kartě firmy, než ji budete znovu ukládat.",
                     // The predecessor's jobs keep no kind, which their window asks at every save.
                     "Evidence zakázek, zakázka Z1: Druh musí být vyplněn!",
                     "Evidence zakázek, zakázka Z2: Druh musí být vyplněn!",
                     "Skladové doklady, doklad R2: Sklad: kód 009 nebyl nalezen.",
                     "Skladové doklady, doklad V3: Firma nebyla nalezena v Číselníku organizací!"}));
}

// The cards name no warehouse and fall to 002, the first in the code list. A movement finds its
// card by goods and warehouse together: HR01 has a card in 002 but none in 003, so the receiving
// row of the transfer has the card 0 and no group of goods.
TEST_F(Registers, StockCardsWithoutAWarehouseAreOfTheFirstAndTheMovementsNameTheirCards)
{
    write("Sklady", {"Klic", "Nazev"}, {{"002", "Sklad řeziva"}, {"003", "Sklad kování"}});
    write("Mat1", {"Material", "Nazev", "Skuzbo", "Prod_bez", "Pocet_sk", "Cena_inv"},
          {{"HR01", "Hranoly", "DRV", "100", "12", "60"}, {"PR01", "Prkna", "DRV", "40", "0", "25"}});
    write("Mat3", {"Doklad", "Datum", "Sklad", "Material", "Pocet", "Kcs"},
          {{"V1", "3.12.2025", "002", "HR01", "4", "240"}, {"V1", "3.12.2025", "002", "LA01", "1", "10"}});
    // The goods go to a warehouse where they have no card: the receiving row names none.
    write("Mat4", {"Doklad", "Datum", "Sklad", "CilSklad", "Material", "Pocet", "Kcs"},
          {{"R1", "2.12.2025", "002", "003", "HR01", "1", "60"}});
    takeOver();
    EXPECT_EQ(lines(Sklkarta::table(),
                    {Sklkarta::oznaceni, Sklkarta::sklad, Sklkarta::cenapj1, Sklkarta::stavpj, Sklkarta::cenapj0}),
              (QStringList{"HR01 002 100 12 60", "PR01 002 40 0 25"}));
    // The id of the first card, HR01, is read back and put into the expected lines, so the test
    // does not depend on the numbers that the database gives out.
    const Record card = office.db.first(Query(Sklkarta::table()).orderBy(idColumn)).value();
    EXPECT_EQ(lines(Sklpohr::table(), {Sklpohr::pv, Sklpohr::oznaceni, Sklpohr::idkarta, Sklpohr::skuzbo}),
              (QStringList{QString("V HR01 %1 DRV").arg(card.id()), "P HR01 0 ",
                           QString("V HR01 %1 DRV").arg(card.id()), "V LA01 0 "}));
}

// The value of the stocktaking is worked out from its count and price and rounded to hundredths: 5
// times 10 is 50, and 0.333 times 3.33 is 1.10889, which is stored as 1.11. The card's stock is a
// number apart from the count and comes over as one batch.
TEST_F(Registers, AStockCardOpensWithItsStocktakingAndBringsItsStockAsOneBatch)
{
    write("Sklady", {"Klic"}, {{"002"}, {"003"}});
    write("Mat1", {"Material", "Prod_s", "Prod_bez", "Prirazka", "Pocet_inv", "Pocet_sk", "Cena_inv"},
          {{"HR01", "121", "100", "999.9", "5", "12", "10"},
           {"PR01", "48.4", "40", "20", "0", "0", "25"},
           {"LA01", "0", "0", "0", "0.333", "-2", "3.33"}});
    takeOver();
    const std::vector<AnyColumn> opening{Sklkarta::oznaceni,  Sklkarta::sklad,     Sklkarta::neprecen,
                                         Sklkarta::pocet_inv, Sklkarta::pocet_poc, Sklkarta::cena_poc,
                                         Sklkarta::cena_inv};
    // The surcharge of 999.9 on HR01 comes over as the mark against repricing and not as a
    // percentage; the ordinary 20 on PR01 sets no mark. The count of the stocktaking is stored
    // twice, as the count taken and as the opening one.
    EXPECT_EQ(lines(Sklkarta::table(), opening),
              (QStringList{"HR01 002 1 5 5 10 50", "PR01 002 0 0 0 25 0", "LA01 002 0 0.333 0.333 3.33 1.11"}));
    // What the card holds and its prices stay as the predecessor kept them; the first price group is theirs.
    EXPECT_EQ(lines(Sklkarta::table(), {Sklkarta::stavpj, Sklkarta::cenapj0, Sklkarta::cenapj1, Sklkarta::cenapj1d}),
              (QStringList{"12 10 100 121", "0 25 40 48.4", "-2 3.33 0 0"}));
    // The batches point to their cards by id. PR01, at index 1, has no stock and so no batch; LA01
    // has one although its stock is negative, at -2.
    const Records cards = office.db.select(Query(Sklkarta::table()).orderBy(idColumn));
    EXPECT_EQ(lines(Skl1r::table(), {Skl1r::id_hlava, Skl1r::sklad, Skl1r::material, Skl1r::sarze, Skl1r::pocet,
                                     Skl1r::posl_pri, Skl1r::posl_vyd}),
              (QStringList{QString("%1 002 HR01 Převod 12 2026-03-10 ").arg(cards[0].id()),
                           QString("%1 002 LA01 Převod -2 2026-03-10 ").arg(cards[2].id())}));

    // A count whose value its field cannot hold leaves the card out, with its batch; a movement of its goods comes
    // without a card, and that is told.
    write("Mat1", {"Material", "Pocet_inv", "Pocet_sk", "Cena_inv"},
          {{"HR01", "1000000", "12", "99999999"}, {"PR01", "0", "0", "25"}});
    // The movement names goods whose card will be left out. It must still come over, with the card
    // 0 as if there had been none, and the run has to say why.
    write("Mat3", {"Doklad", "Datum", "Material", "Pocet", "Kcs"}, {{"V1", "3.12.2025", "HR01", "4", "240"}});
    // The count of 1,000,000 at the price of 99,999,999 makes 99,999,999,000,000, more than the
    // field for the value holds. The source record itself can be read; it is the derived figure
    // that has no place.
    const TakeOverResult leavingOut = takeOver();
    // An assertion, not an expectation: the lines below take the first element, which an empty
    // list does not have.
    ASSERT_EQ(leavingOut.leftOut.size(), 1U);
    EXPECT_EQ(leavingOut.leftOut[0].key, "karta HR01");
    EXPECT_TRUE(leavingOut.leftOut[0].reason.contains("do údaje „Inventura v Kč“ nevejde"))
        << leavingOut.leftOut[0].line().toStdString();
    EXPECT_EQ(lines(Sklkarta::table(), {Sklkarta::oznaceni}), QStringList{"PR01"});
    // The batches of the first run have gone with their cards, and the one card stored now, PR01,
    // has no stock to make a batch of.
    EXPECT_FALSE(office.db.exists(Query(Skl1r::table())));
    EXPECT_EQ(lines(Sklpohr::table(), {Sklpohr::oznaceni, Sklpohr::idkarta}), QStringList{"HR01 0"});
    EXPECT_TRUE(leavingOut.differences.contains(
        "Skladové doklady, doklad V1: skladová karta zboží HR01 nebyla převzata, proto je jeho řádek bez karty."))
        << leavingOut.differences.join('\n').toStdString();

    // A folder without cards leaves none, nor batches.
    remove("Mat1");
    remove("Mat3");
    // A missing table of cards empties the register, unlike a missing list of countries or classes
    // of assets, where the company keeps its own entries.
    takeOver();
    EXPECT_FALSE(office.db.exists(Query(Sklkarta::table())));
    EXPECT_FALSE(office.db.exists(Query(Skl1r::table())));
}

// The predecessor has one price for a service, which goes to the first price group; the second and
// the sixth are checked to stay at zero. The words "ano" and "ne" become 1 and 0.
TEST_F(Registers, AServiceTakesItsPriceForTheFirstGroupAndWhetherItIsRepriced)
{
    write("Vyk1", {"Klic", "Nazev", "Cena", "Neprecenov"},
          {{"MONT", "Montáž", "450", "ano"}, {"DOPR", "Doprava", "12.5", "ne"}});
    takeOver();
    EXPECT_EQ(
        lines(Vyk1::table(), {Vyk1::vykon, Vyk1::nazev, Vyk1::prod_1, Vyk1::prod_2, Vyk1::prod_6, Vyk1::neprecenov}),
        (QStringList{"MONT Montáž 450 0 0 1", "DOPR Doprava 12.5 0 0 0"}));
}

// A value other than 0 in Kniha marks a document as paired. Z1 with 3 is paired to the number in
// Variabil; Z2 with 0 is not paired, although it has such a number as well.
TEST_F(Registers, SetOffsAndForeignStatementsArePairedByWhatTheyPay)
{
    write("Banka2", {"Klic", "Nazev"}, {{"B", "Běžný účet"}});
    write("Zapoc1", {"Doklad", "Datum", "Kcs", "Mena", "Kniha", "Variabil"},
          {{"Z1", "5.12.2025", "100", "CZK", "3", "2510001"}, {"Z2", "6.12.2025", "50", "CZK", "0", "2510002"}});
    write("Banka_z", {"Doklad", "Datum", "Mena", "Castka", "Kcs", "Kniha"},
          {{"1", "7.12.2025", "EUR", "10", "250", "125"}});
    takeOver();
    EXPECT_EQ(lines(Zapoc1::table(), {Zapoc1::doklad, Zapoc1::sparovano, Zapoc1::spardoklad}),
              (QStringList{"Z1 1 2510001", "Z2 0 "}));
    // The entry has 125 in Kniha but no number in Variabil, so it is paired to a text made from
    // the former, "pův.125". It names no account either and takes B, the only one.
    EXPECT_EQ(lines(Banka_z::table(), {Banka_z::uct, Banka_z::spardoklad}), QStringList{"B pův.125"});

    // A set-off or a foreign entry that names a kind or a partner that their lists lack is taken and told.
    write("Zapoc1", {"Doklad", "Datum", "Pv", "Druh", "Ico"}, {{"Z3", "5.12.2025", "P", "INT", ""}});
    write("Zapoc1_z", {"Doklad", "Datum", "Pv", "Ico", "Mena"}, {{"Z4", "6.12.2025", "V", "12345679", "EUR"}});
    write("Banka_z", {"Doklad", "Datum", "Pv", "Druh", "Mena"}, {{"2", "7.12.2025", "P", "BV", "EUR"}});
    // The entry of the bank statement is told of twice, for its kind and for its empty partner,
    // while the set-off Z3 with an empty partner is told of for its kind alone. The two registers
    // ask for different things, so their lines are not to be made alike.
    EXPECT_EQ(told(takeOver()),
              (QStringList{"Valutové bankovní výpisy, doklad 2: Druh dokladu nebyl nalezen v Dokladové řadě!",
                           "Valutové bankovní výpisy, doklad 2: IČO nemůže být prázdné!",
                           "Provedené zápočty, doklad Z3: Druh dokladu nebyl nalezen v Dokladové řadě!",
                           "Provedené zahraniční zápočty, doklad Z4: Firma nebyla nalezena v Číselníku organizací!"}));
}

// An empty code and an unknown one are treated differently. P1 has the unknown kind XX and no
// supplier and is told of for the kind only; P2 has no kind and an unknown supplier and is told of
// for the supplier only. The other three lines are the same for both.
TEST_F(Registers, AReceivedAdvanceInvoiceWithAKindOrASupplierThatTheirListsLackIsTakenAndTold)
{
    write("Zav3", {"Doklad", "Datum", "Druh", "Icodod", "Kcs"},
          {{"P1", "1.12.2025", "XX", "", "500"}, {"P2", "2.12.2025", "", "12345679", "300"}});
    // The window asks at every save for the day the invoice came, its due date and its form of payment, which this
    // table does not keep.
    EXPECT_EQ(told(takeOver()),
              (QStringList{"Evidence přijatých zálohových faktur, doklad P1: Datum dojítí nemůže být prázdné!",
                           "Evidence přijatých zálohových faktur, doklad P1: Datum splatnosti nemůže být prázdné!",
                           "Evidence přijatých zálohových faktur, doklad P1: Druh dokladu nebyl nalezen v "
                           "Dokladové řadě!",
                           "Evidence přijatých zálohových faktur, doklad P1: Forma úhrady musí být vyplněna!",
                           "Evidence přijatých zálohových faktur, doklad P2: Datum dojítí nemůže být prázdné!",
                           "Evidence přijatých zálohových faktur, doklad P2: Datum splatnosti nemůže být prázdné!",
                           "Evidence přijatých zálohových faktur, doklad P2: Forma úhrady musí být vyplněna!",
                           "Evidence přijatých zálohových faktur, doklad P2: Firma nebyla nalezena v "
                           "Číselníku organizací!"}));
}

// An account whose currency is empty takes crowns, and one that names a currency keeps it.
TEST_F(Registers, ABankAccountWithoutACurrencyTakesTheAccountingOne)
{
    write("Banka2", {"Klic", "Nazev", "Mena"}, {{"B", "Běžný účet", ""}, {"E", "Devizový účet", "EUR"}});
    takeOver();
    EXPECT_EQ(lines(Banucty::table(), {Banucty::uct, Banucty::mena}), (QStringList{"B CZK", "E EUR"}));

    // A table that is there but has no records does not leave the register empty: E is gone, and
    // one account, B in crowns, stands after the run.
    write("Banka2", {"Klic", "Nazev", "Mena"}, {});
    takeOver();
    EXPECT_EQ(lines(Banucty::table(), {Banucty::uct, Banucty::mena}), QStringList{"B CZK"});
}

// A closing moves the year into the opening balance: 100 and the receipts of 50, less the payments
// of 20, plus the 5 in RocZuct make 135, and the receipts and payments start again at zero. The
// closing balance must come out equal to the opening one.
TEST_F(Registers, ACleaningFoldsABankAccountsYearIntoItsOpeningBalanceOnlyWhereTheTableHasItsParts)
{
    const QStringList fields{"Klic", "PocStav", "Prijem", "Vydej", "RocZuct"};
    const std::vector<AnyColumn> balances{Banucty::uct, Banucty::pocstav, Banucty::prijem, Banucty::vydej,
                                          Banucty::stav};
    write("Banka2", fields, {{"B", "100", "50", "20", "5"}});
    takeOver(true);
    EXPECT_EQ(lines(Banucty::table(), balances), QStringList{"B 135 0 0 135"});
    // Without RocZuct the sum is 100 plus 50 less 20, that is 130. This field and PocStavZah may
    // be missing, and their part then counts as nothing; the five fields of the loop below may
    // not.
    write("Banka2", {"Klic", "PocStav", "Prijem", "Vydej"}, {{"B", "100", "50", "20"}}, {"RocZuct", "PocStavZah"});
    takeOver(true);
    EXPECT_EQ(lines(Banucty::table(), balances), QStringList{"B 130 0 0 130"});

    // Each field is taken away alone, so the message has to name exactly that one. The two fields
    // of foreign amounts are required too, although the account in this table has none.
    for (const QString& field : QStringList{"PocStav", "Prijem", "Vydej", "PrijemZahr", "VydejZahr"}) {
        write("Banka2", {"Klic"}, {{"E"}}, {field});
        EXPECT_EQ(errorOf([&] { takeOver(true); }),
                  "Tabulce Banka2 předchůdce chybí pole " + field + ", bez kterého nelze načíst Bankovní účty.");
        // The refused table holds the account E, so finding B with its 130 shows that the run was
        // stopped before it changed the register, and not merely that it reported an error.
        EXPECT_EQ(lines(Banucty::table(), balances), QStringList{"B 130 0 0 130"});
    }
    // Without the cleaning the balances are copied as they are, and the table needs none of their parts.
    write("Banka2", {"Klic"}, {{"E"}}, {"PocStav", "Prijem", "Vydej", "PrijemZahr", "VydejZahr"});
    takeOver();
    EXPECT_EQ(lines(Banucty::table(), balances), QStringList{"E 0 0 0 0"});
}

// An entry of the journal that one of the registers accounts for carries that register's name as
// its source. Only I1, which no document written here claims, becomes a general document; a second
// document for Z1 or V1 would record the same event twice.
TEST_F(Registers, TheJournalsEntriesOfTheseRegistersAreLabelledByThemAndBecomeNoGeneralDocuments)
{
    write("Uct2", {"Datum", "Druh", "Doklad", "Md", "D", "Kcs"},
          {{"5.12.2025", "ZAP", "Z1", "321000", "311000", "100"},
           {"6.12.2025", "VYD", "V1", "504000", "132000", "240"},
           {"7.12.2025", "INT", "I1", "518000", "379000", "300"}});
    // Z1 has 1 in Denik and V1 has 2, the places of their entries in the journal written above.
    // The entry I1 in the third place is named by neither.
    write("Zapoc1", {"Doklad", "Datum", "Kcs", "Mena", "Denik"}, {{"Z1", "5.12.2025", "100", "CZK", "1"}});
    write("Sklady", {"Klic"}, {{"001"}});
    write("Mat3", {"Doklad", "Datum", "Sklad", "Material", "Kcs", "Denik"},
          {{"V1", "6.12.2025", "", "HR01", "240", "2"}});
    takeOver();
    EXPECT_EQ(lines(Uct2::table(), {Uct2::zdroj}),
              (QStringList{"Provedené zápočty", "Výdej ze skladu", "Všeobecné účetní doklady"}));
    EXPECT_EQ(lines(Uct5::table(), {Uct5::doklad}), QStringList{"I1"});
}

// A general document keeps fewer characters of the content and the partner than its journal entry: their start.
TEST_F(Registers, AnEntryBecomesAGeneralDocumentWithTheStartOfItsLongerTexts)
{
    write("Uct2", {"Datum", "Druh", "Doklad", "Md", "D", "Kcs", "Obsah", "Firma"},
          {{"7.12.2025", "INT", "I1", "518000", "379000", "300", QString(60, 'O'), QString(80, 'F')}});
    takeOver();
    EXPECT_EQ(lines(Uct2::table(), {Uct2::obsah}), QStringList{QString(60, 'O')});
    // The 60 characters of the content are cut to 40 and the 80 of the partner to 50. The entry
    // itself keeps its whole content, as the line above shows, so nothing of it is lost by the
    // cut.
    EXPECT_EQ(lines(Uct5::table(), {Uct5::obsah, Uct5::kdo}), QStringList{QString(40, 'O') + " " + QString(50, 'F')});
}

// An empty type of document becomes D1. As in the set-offs, a value in Kniha together with one in
// Variabil pairs the document, here to 2510004.
TEST_F(Registers, AForeignCashDocumentIsAPlainTaxDocumentWhereItNamesNone)
{
    write("Kurzy", {"Klic", "Nazev", "Mnozstvi", "Devizy", "Prijem", "Stav", "PrijemKc", "StavKc"},
          {{"EUR", "Eurozóna", "1", "25", "10", "10", "250", "250"}});
    write("Poklad_z",
          {"Doklad", "Datum", "Zaplaceno", "Pv", "Mena", "Kurz", "Castka", "Kcs", "Ex", "Kniha", "Variabil"},
          {{"VP1", "1.12.2025", "1.12.2025", "P", "EUR", "25", "10", "250", "", "4", "2510004"}});
    takeOver();
    EXPECT_EQ(lines(Poklad_z::table(), {Poklad_z::doklad, Poklad_z::ex, Poklad_z::spardoklad}),
              QStringList{"VP1 D1 2510004"});
    // The predecessor's list has euros only. Crowns are added with the rate 1 and no balance,
    // after the currencies that were taken.
    EXPECT_EQ(lines(Kurzy::table(), {Kurzy::mena, Kurzy::devizy, Kurzy::stav}), (QStringList{"EUR 25 10", "CZK 1 0"}));

    // After a closing the currency's year is folded into its opening balance.
    takeOver(true);
    // The opening balance of 0 and the 10 received make 10, and the receipts return to zero. The
    // balance in crowns stays at 250, for folding moves amounts between columns and does not
    // change what is held. Only the first line is compared, as the crowns follow it.
    EXPECT_EQ(lines(Kurzy::table(), {Kurzy::mena, Kurzy::pocstav, Kurzy::prijem, Kurzy::stavkc}).first(),
              "EUR 10 0 250");
}

// Without its three currency fields the table of domestic set-offs is of the older layout, which
// kept the foreign ones apart. A set-off in crowns then takes the rate 1 and its own amount, in
// the paired currency as well; ZZ2 comes from the foreign table, but names no currency and is
// treated as one in crowns.
TEST_F(Registers, OlderSetOffsTakeTheHomeCurrencyAndTheForeignOnesJoinThem)
{
    write("Zapoc1", {"Doklad", "Datum", "Kcs"}, {{"Z1", "5.12.2025", "100"}}, {"Mena", "Kurz", "Castka"});
    write("Zapoc1_z", {"Doklad", "Datum", "Kcs", "Mena", "Kurz", "Castka"},
          {{"ZZ1", "6.12.2025", "250", "EUR", "25", "10"}, {"ZZ2", "7.12.2025", "70", "", "", "70"}});
    takeOver();
    EXPECT_EQ(lines(Zapoc1::table(),
                    {Zapoc1::doklad, Zapoc1::mena, Zapoc1::kurz, Zapoc1::castka, Zapoc1::pmena, Zapoc1::pcastka}),
              (QStringList{"Z1 CZK 1 100 CZK 100", "ZZ1 EUR 25 10 EUR 10", "ZZ2 CZK 1 70 CZK 70"}));
    // The set-offs were moved and not copied: a record left here would be counted in both
    // registers.
    EXPECT_EQ(office.db.count(Zapoc1_z::table()), 0);
}

// Both older tables end up in one register. The domestic invoice 1 gets its figures in the
// currency copied from those in crowns, and the amount left to pay is 1210 less 400, that is 810.
// The foreign ones have no breakdown by rates, so their whole base goes into a single slot.
TEST_F(Registers, OlderInvoicesDeductTheirAdvancesInBothCurrenciesAndTheForeignOnesTakeOneSlot)
{
    const QStringList fields{"Doklad", "Datum", "Kcs", "ZaplKcs", "Zaklad5", "Dan5"};
    const std::vector<QStringList> invoice{{"1", "1.11.2025", "1210", "400", "1000", "210"}};
    write("Poh1", fields, invoice, {"Mena"});
    // The type in `ex` decides the slot: invoice 2 with OS has its base in zaklad0, invoice 3 with
    // E2 in zakladosv. Invoice 3 also deducts an advance of 250, or 10 in euros, from a base of
    // 1000, or 40, which is why its amount is only 750, or 30.
    write("Poh1_z",
          {"Doklad", "Datum", "Mena", "Kurz", "Castka", "Kcs", "ZakladCast", "ZakladKcs", "ZalohaCast", "ZalohaKcs",
           "ex"},
          {{"2", "2.11.2025", "EUR", "25", "40", "1000", "40", "1000", "0", "0", "OS"},
           {"3", "3.11.2025", "EUR", "25", "30", "750", "40", "1000", "10", "250", "E2"}});
    write("Faktur_z", {"Doklad", "Text", "Kcs"}, {{"2", "Fošny", "1000"}});
    takeOver();
    // The predecessor keeps no deducted advance here: its columns are as the loader left them, at zero.
    EXPECT_EQ(
        lines(Poh1::table(), {Poh1::doklad, Poh1::mena, Poh1::castka, Poh1::zakladkcs, Poh1::zaklad5c, Poh1::zbyvac,
                              Poh1::zaklad0, Poh1::zaklad0c, Poh1::oldverze}),
        (QStringList{"1 CZK 1210 1210 1000 810 0 0 1", "2 EUR 40 1000 0 40 1000 40 1", "3 EUR 30 1000 0 30 0 0 1"}));
    // The base is kept whole, at 1000 and 40, and beside it stands what remains after the advance:
    // 1000 less 250 is 750, and 40 less 10 is 30.
    EXPECT_EQ(lines(Poh1::table(), {Poh1::zakladosv, Poh1::zakladosvc, Poh1::zakzalosv, Poh1::zakzalosvc}).last(),
              "1000 40 750 30");
    // The row of the foreign table joins the rows of the domestic one. Of the two blanks one
    // separates the columns and the other belongs to the rate, which is a text and is kept as "
    // 0".
    EXPECT_EQ(lines(Poh1r::table(), {Poh1r::nazev, Poh1r::dan}), QStringList{"Fošny  0"});
    // An invoice without rows, foreign or not, is one of its VAT breakdown alone.
    EXPECT_EQ(lines(Poh1::table(), {Poh1::doklad, Poh1::typfa}), (QStringList{"1 14", "2 1", "3 14"}));
    // Only the invoice that deducts an advance has a deduction, of no tax advance.
    EXPECT_EQ(lines(Poh1dz::table(), {Poh1dz::id_danzal, Poh1dz::zakladosv, Poh1dz::zakladosvc, Poh1dz::kc}),
              QStringList{"0 250 10 250"});
    EXPECT_EQ(office.db.count(Poh1_z::table()), 0);
}

// The job Z1 has a date in a thirteenth month, which cannot be read, and is left out. Both
// invoices are fully paid, so a closing would drop them unless their job is open. Z2 is completed
// and F2 goes; nothing can be said of Z1, and F1 is kept, since dropping it would lose a document
// that may still be needed.
TEST_F(Registers, ACleaningKeepsThePaidDocumentsOfAJobLeftOutAsThoseOfAnOpenOne)
{
    write("Mont1", {"Zakazka", "Datum", "Splneno"}, {{"Z1", "20251345", ""}, {"Z2", "1.9.2025", "30.10.2025"}});
    write("Poh1", {"Doklad", "Datum", "Zakazka", "Kcs", "ZaplKcs"},
          {{"F1", "1.11.2025", "Z1", "1210", "1210"}, {"F2", "2.11.2025", "Z2", "121", "121"}});
    const TakeOverResult taken = takeOver(true);
    ASSERT_EQ(taken.leftOut.size(), 1U);
    EXPECT_EQ(taken.leftOut[0].key, "zakázka Z1");
    EXPECT_EQ(lines(Poh1::table(), {Poh1::doklad}), QStringList{"F1"});
}

// Invoice 2 has one good row and one with a control character. Storing the good row alone would
// give an invoice whose rows do not add up to its amount, so the header, both rows and the payment
// are left out together.
TEST_F(Registers, AnOlderForeignInvoiceWhoseRowCannotBeStoredIsLeftOutWhole)
{
    write("Poh1", {"Doklad", "Datum", "Kcs"}, {{"1", "1.11.2025", "1210"}}, {"Mena"});
    write("Poh1_z", {"Doklad", "Datum", "Mena", "Kurz", "Castka", "Kcs", "ZaplKcs"},
          {{"2", "2.11.2025", "EUR", "25", "40", "1000", "500"}, {"3", "3.11.2025", "EUR", "25", "30", "750", "0"}});
    write("Faktur_z", {"Doklad", "Text", "Kcs"},
          {{"2", "Fošny", "990"}, {"2", "Hranoly\x1b", "10"}, {"3", "Latě", "750"}});
    const TakeOverResult taken = takeOver();
    ASSERT_EQ(taken.leftOut.size(), 1U);
    EXPECT_EQ(taken.leftOut[0].key, "doklad 2");
    EXPECT_TRUE(taken.leftOut[0].reason.contains("řídicí znak s kódem 27")) << taken.leftOut[0].line().toStdString();
    EXPECT_EQ(lines(Poh1::table(), {Poh1::doklad}), (QStringList{"1", "3"}));
    EXPECT_EQ(lines(Poh1r::table(), {Poh1r::nazev}), QStringList{"Latě"});
    // Only invoice 2 had anything paid, 500 of 1000. A payment found here would be one without its
    // invoice.
    EXPECT_EQ(office.db.count(Poh1p::table()), 0);
}

// A row whose invoice cannot be read belongs to none that could be told: the older layout's merge dropped it without a
// word.
TEST_F(Registers, AnOlderForeignRowWhoseInvoiceCannotBeReadIsLeftOutNamedByItsPlace)
{
    write("Poh1", {"Doklad", "Datum", "Kcs"}, {{"1", "1.11.2025", "1210"}}, {"Mena"});
    write("Poh1_z", {"Doklad", "Datum", "Mena", "Kurz", "Castka", "Kcs"},
          {{"2", "2.11.2025", "EUR", "25", "40", "1000"}});
    write("Faktur_z", {"Doklad", "Text", "Kcs"}, {{"2", "Fošny", "990"}, {"2QQ", "Hranoly", "10"}});
    // The text "2QQ" occurs once in the file, in the number of the second row. The byte 0xEF is an
    // accent standing alone, which the reader refuses; the row can then be named only by its place
    // in the table, as record 2.
    spoil("Faktur_z", "2QQ", "2\xefQ");
    const TakeOverResult taken = takeOver();
    EXPECT_EQ(leftOutLines(taken),
              QStringList{"Evidence vydaných zahraničních faktur, řádek (záznam 2): Faktur_z, údaj "
                          "doklad: text neodpovídá kódové stránce 852, soubor je zřejmě v jiném "
                          "kódování („2´Q“)."});
    // The invoice 2 itself and its readable row are not touched by the loss of the other: nothing
    // shows that the unreadable row was one of its own.
    EXPECT_EQ(lines(Poh1r::table(), {Poh1r::nazev}), QStringList{"Fošny"});
}

// The issues keep a document's rows flat, as records of its number: those whose number could not be read came as one
// document under the first of them.
TEST_F(Registers, AStockIssueWhoseNumberCannotBeReadIsLeftOutAloneNamedByItsPlace)
{
    write("Mat3", {"Doklad", "Datum", "Material", "Pocet", "Kcs"},
          {{"V1", "3.12.2025", "HR01", "4", "240"},
           {"VQQ", "3.12.2025", "PR01", "1", "25"},
           {"V1", "3.12.2025", "LA01", "2", "20"},
           {"VQQ", "4.12.2025", "PR01", "3", "75"}});
    // Both records numbered "VQQ" are spoilt by this one call. Their numbers remain equal byte for
    // byte, so a loader that grouped them by what it could read would make one document of two.
    spoil("Mat3", "VQQ", "V\xefQ");
    const TakeOverResult taken = takeOver();
    const QString reason = "Mat3, údaj doklad: text neodpovídá kódové stránce 852, soubor je zřejmě v jiném kódování "
                           "(„V´Q“).";
    // Two lines are expected, for records 2 and 4, each with its own place. One line would mean
    // that the second of them had vanished unannounced.
    EXPECT_EQ(leftOutLines(taken), (QStringList{"Skladové doklady, doklad (záznam 2): " + reason,
                                                "Skladové doklady, doklad (záznam 4): " + reason}));
    // Records 1 and 3 still make one document V1, although an unreadable one lies between them.
    EXPECT_EQ(lines(Sklpoh::table(), {Sklpoh::doklad}), QStringList{"V1"});
    EXPECT_EQ(lines(Sklpohr::table(), {Sklpohr::oznaceni}), (QStringList{"HR01", "LA01"}));
}

// The older foreign table has one base for an invoice, which is booked whole at the zero rate.
// Invoice 3 has a base of 750 and an advance of 250, and its slot keeps 750: the advance is not
// taken off there but recorded as a drawing. The type OS comes over where it is known, and the
// right to deduct is 0 for both.
TEST_F(Registers, AForeignReceivedInvoiceBooksItsBaseAtZeroRateWithoutARightToDeduct)
{
    write("Zav1", {"Doklad", "Datum", "Kcs", "Dan23"}, {{"1", "1.11.2025", "1210", "210"}}, {"Mena"});
    write("Zav1_z",
          {"Doklad", "Datum", "Dosla", "Vystavena", "Mena", "Castka", "Kcs", "ZakladCast", "ZakladKcs", "ZalohaCast",
           "ZalohaKcs", "Odna", "OdnaDokl"},
          {{"2", "2.11.2025", "5.11.2025", "31.10.2025", "EUR", "40", "1000", "40", "1000", "0", "0", "ne", ""},
           {"3", "3.11.2025", "", "", "EUR", "20", "500", "30", "750", "10", "250", "ano", "SV0007"}});
    // Invoice 3 refers to this record by its number. Its two days, 1.11. and 4.11., are what the
    // invoice takes below, for it names none; invoice 2 has no such record and takes the days on
    // which it was issued and came.
    write("Odna", {"Doklad", "Datum", "Pv", "DatOdvod", "DatNarok"},
          {{"SV0007", "3.11.2025", "X", "1.11.2025", "4.11.2025"}});
    takeOver();
    EXPECT_EQ(lines(Zav1::table(), {Zav1::doklad, Zav1::mena, Zav1::ex, Zav1::narok, Zav1::zaklad0, Zav1::zaklad0c}),
              (QStringList{"1 CZK D1  0 0", "2 EUR OS 0 1000 40", "3 EUR  0 750 30"}));
    // What the third deducted stays on it, and is its drawing of no tax advance, at zero rate.
    EXPECT_EQ(lines(Zav1::table(), {Zav1::zalohakcs, Zav1::zalohacast}).last(), "250 10");
    EXPECT_EQ(lines(Zav1dz::table(), {Zav1dz::id_hlava, Zav1dz::id_danzal, Zav1dz::zaklad0, Zav1dz::zaklad0c,
                                      Zav1dz::kc, Zav1dz::fcastka, Zav1dz::mena, Zav1dz::castka}),
              QStringList{"3 0 250 10 250 10  0"});
    // The days of the taxable supply and of the claim that an invoice does not name are those of its record of
    // self-assessment, or else the days that the supplier issued it and that it came.
    EXPECT_EQ(lines(Zav1::table(), {Zav1::uskut, Zav1::uplat}).mid(1),
              (QStringList{"2025-10-31 2025-11-05", "2025-11-01 2025-11-04"}));
    // The tax of the domestic invoice comes from the field Dan23 and is stored as dan22. As the
    // invoice is in crowns, the column in the currency has the same 210.
    EXPECT_EQ(lines(Zav1::table(), {Zav1::dan22, Zav1::dan22c}).first(), "210 210");
    // The self-assessment of a foreign invoice stays named on it.
    EXPECT_EQ(lines(Zav1::table(), {Zav1::dph, Zav1::dph_odna}), (QStringList{"0 ", "0 ", "1 SV0007"}));
}

// The type chooses the slot here too: OS puts the 500 of Z2, or 20 in euros, into zaklad0, and D2
// puts the 300 of P2, or 12, into zakladosv. The domestic ones, Z1 and P1, have neither slot
// filled, and all four are marked as being of the old version.
TEST_F(Registers, AnOlderForeignAdvanceInvoiceBooksItsWholeAmountInTheSlotOfItsType)
{
    write("Poh3", {"Doklad", "Datum", "Kcs"}, {{"Z1", "1.11.2025", "500"}}, {"Mena"});
    write("Poh3_z", {"Doklad", "Datum", "Mena", "Kurz", "Castka", "Kcs", "Zaokrouh", "ex"},
          {{"Z2", "2.11.2025", "EUR", "25", "20", "500", "0.4", "OS"}});
    write("Zav3", {"Doklad", "Datum", "Kcs"}, {{"P1", "1.11.2025", "300"}}, {"Mena"});
    write("Zav3_z", {"Doklad", "Datum", "Mena", "Kurz", "Castka", "Kcs", "ex"},
          {{"P2", "2.11.2025", "EUR", "25", "12", "300", "D2"}});
    takeOver();
    EXPECT_EQ(lines(Poh3::table(), {Poh3::doklad, Poh3::mena, Poh3::zaklad0, Poh3::zaklad0c, Poh3::zaokzak0c,
                                    Poh3::zakladosv, Poh3::oldverze}),
              (QStringList{"Z1 CZK 0 0 0 0 1", "Z2 EUR 500 20 0.4 0 1"}));
    EXPECT_EQ(lines(Poh3::table(), {Poh3::typfa}), (QStringList{"6", "6"}));
    EXPECT_EQ(lines(Zav3::table(), {Zav3::doklad, Zav3::mena, Zav3::castka, Zav3::zakladosv, Zav3::zakladosvc,
                                    Zav3::zaklad0, Zav3::oldverze}),
              (QStringList{"P1 CZK 300 0 0 0 1", "P2 EUR 12 300 12 0 1"}));
}

// Whether the foreign register is merged depends on the layout of the domestic table. As long as
// Banka has the field Pcastka the two stay apart, also when both have records.
TEST_F(Registers, WithTheCurrentLayoutTheForeignRegistersStayAsLoaded)
{
    write("Banka2", {"Klic", "Nazev"}, {{"B", "Běžný účet"}});
    write("Banka", {"Doklad", "Datum", "Kcs", "Mena", "Kurz", "Castka", "Pcastka"},
          {{"1", "1.12.2025", "500", "CZK", "1", "500", "500"}});
    write("Banka_z", {"Doklad", "Datum", "Mena", "Castka", "Kcs"}, {{"2", "2.12.2025", "EUR", "10", "250"}});
    takeOver();
    EXPECT_EQ(lines(Banka::table(), {Banka::doklad}), QStringList{"1"});
    EXPECT_EQ(lines(Banka_z::table(), {Banka_z::doklad}), QStringList{"2"});

    // Taking away Pcastka alone makes the table one of the older layout. Banka_z is still in the
    // folder from the first run, so its entry 2 now joins the domestic register and is marked as
    // foreign.
    write("Banka", {"Doklad", "Datum", "Kcs"}, {{"1", "1.12.2025", "500"}}, {"Pcastka"});
    takeOver();
    EXPECT_EQ(lines(Banka::table(), {Banka::doklad, Banka::mena, Banka::devizovy}),
              (QStringList{"1 CZK 0", "2 EUR 1"}));
    EXPECT_EQ(office.db.count(Banka_z::table()), 0);
}

// An invoice with an empty currency becomes one in crowns at the rate 1, with 100, 50 and 100
// copied into the columns of the currency. Invoice 2 in euros must not be filled in this way: its
// base of 250 is in crowns, so the column in euros stays at 0.
TEST_F(Registers, AnInvoiceWithoutACurrencyKeepsItsCrownFiguresAsThoseInTheHomeCurrency)
{
    // The current layout keeps a currency, which an invoice in crowns may leave empty; one in euros keeps its own.
    const QStringList fields{"Doklad", "Datum", "Kcs", "ZaplKcs", "Zaklad0", "Mena", "Kurz", "Castka"};
    const std::vector<QStringList> invoices{{"1", "1.11.2025", "100", "50", "100", "", "0", "0"},
                                            {"2", "2.11.2025", "250", "0", "250", "EUR", "25", "10"}};
    for (const char* table : {"Poh1", "Poh3", "Zav1"})
        write(table, fields, invoices);
    takeOver();
    // The three registers each have a column of this name. One made from the name alone can be
    // asked of all three, which lets a single loop check them.
    const Column<Decimal> zaklad0c("zaklad0c");
    for (const Table* table : {&Poh1::table(), &Poh3::table(), &Zav1::table()})
        EXPECT_EQ(lines(*table, {field::mena, field::kurz, field::castka, field::zaplcastka, zaklad0c}),
                  (QStringList{"CZK 1 100 50 100", "EUR 25 10 0 0"}))
            << table->name().toStdString();
    // Only invoice 1 was paid, so each register has one payment. Its amount in the currency and
    // its rate have to agree with the invoice, 50 at the rate 1.
    for (const Table* payments : {&Poh1p::table(), &Poh3p::table(), &Zav1p::table()})
        EXPECT_EQ(lines(*payments, {field::zaplkcs, field::zaplcastka, field::zaplkurz}), QStringList{"50 50 1"})
            << payments->name().toStdString();
}

// D1 is drawn whole and without a credit note, and goes. D2 has 600 of its 1000 left to draw. D3
// is drawn whole as well, but was credited on 10.1.2025, in the new year, and stays for that. The
// two that stay are marked as old.
TEST_F(Registers, ATaxAdvanceStaysAfterAClosingWhileItCanStillBeDrawnOrItsVatClaimed)
{
    write("Dz1", {"Doklad", "Datum", "ZaloKc", "CerpKc", "Splatnost", "Dobropis", "DobrDat"},
          {{"D1", "1.11.2024", "1000", "1000", "15.11.2024", "ne", ""},
           {"D2", "1.11.2025", "1000", "400", "15.11.2025", "ne", ""},
           {"D3", "1.12.2024", "500", "500", "15.12.2024", "ano", "10.1.2025"}});
    takeOver();
    EXPECT_EQ(lines(Danzal::table(), {Danzal::doklad, Danzal::cerpano, Danzal::mena, Danzal::castka, Danzal::stara}),
              (QStringList{"D1 1 CZK 1000 0", "D2 0 CZK 1000 0", "D3 1 CZK 500 0"}));
    takeOver(true);
    EXPECT_EQ(lines(Danzal::table(), {Danzal::doklad, Danzal::stara}), (QStringList{"D2 1", "D3 1"}));
}

// O1 names the invoice F1 and takes its euros and its rate, so the base of 1000 becomes 40. O2
// names X9, which is not there, and stays in crowns at the rate 1, with 100 in both columns.
TEST_F(Registers, ASelfAssessmentOfAForeignInvoiceTakesItsCurrencyExceptAfterAClosing)
{
    write("Zav1_z", {"Doklad", "Datum", "Mena", "Kurz", "Castka", "Kcs"},
          {{"F1", "1.11.2025", "EUR", "25", "40", "1000"}});
    write("Odna", {"Doklad", "Datum", "Pv", "PuvEvid", "PuvDokl", "DatOdvod", "ZaloZak22", "ZaloKc"},
          {{"O1", "1.11.2025", "U", "ZAV", "F1", "20.12.2024", "1000", "210"},
           {"O2", "1.11.2024", "U", "ZAV", "X9", "1.11.2024", "100", "21"}});
    takeOver();
    EXPECT_EQ(lines(Dph_odna::table(), {Dph_odna::doklad, Dph_odna::mena, Dph_odna::kurz, Dph_odna::castka,
                                        Dph_odna::zaklad2c, Dph_odna::castka_dan}),
              (QStringList{"O1 EUR 25 1000 40 210", "O2 CZK 1 100 100 21"}));
    // Its levy is of the year before, but its invoice is unpaid: it stays, in crowns.
    takeOver(true);
    // O2 is gone: its levy is of 2024 and no unpaid invoice holds it. For O1 the base in the
    // currency is 1000 again and not 40, because it is now in crowns.
    EXPECT_EQ(lines(Dph_odna::table(), {Dph_odna::doklad, Dph_odna::mena, Dph_odna::zaklad2c}),
              QStringList{"O1 CZK 1000"});
}

TEST_F(Registers, CodeListsOfAssetsAndMailKeepTheirOwnEntriesWhereThePredecessorHasNoTableOfThem)
{
    // The list of kinds of mail is given an entry before the run, so that there is something for
    // the run to keep. The classes of assets come with the company, which the assertion below
    // checks: comparing two empty lists would prove nothing.
    office.db.insert(Record(Posta3::table()).set(Posta3::typ, QString("DOP")));
    const QStringList classes = lines(Majtri::table(), {Majtri::trida});
    const QStringList types = lines(Posta3::table(), {Posta3::typ});
    ASSERT_FALSE(classes.isEmpty());
    write("ZapSku", {"Klic", "Nazev"}, {{"2", "Skupina 2"}});
    write("Pps1", {"Nazev", "Pocet"}, {{"Židle", "4"}});
    write("Posta2", {"Datum", "Nazev"}, {{"1.12.2025", "Beta a.s."}});
    takeOver();
    EXPECT_EQ(lines(Majtri::table(), {Majtri::trida}), classes);
    EXPECT_EQ(lines(Posta3::table(), {Posta3::typ}), types);
    EXPECT_EQ(lines(Majsku::table(), {Majsku::skupina}), QStringList{"2"});
    EXPECT_EQ(lines(Dmaj1::table(), {Dmaj1::nazev, Dmaj1::pocet}), QStringList{"Židle 4"});
    EXPECT_EQ(lines(Posta2::table(), {Posta2::nazev}), QStringList{"Beta a.s."});

    // A table of no records empties its list; after a closing no outgoing mail is taken.
    write("ZapTr", {"Klic"}, {});
    // A table with records replaces the list whole: BAL remains alone, and the company's DOP is
    // gone.
    write("Posta3", {"Klic", "Nazev"}, {{"BAL", "Balík"}});
    takeOver(true);
    EXPECT_EQ(lines(Majtri::table(), {Majtri::trida}), QStringList{});
    EXPECT_EQ(lines(Posta3::table(), {Posta3::typ}), QStringList{"BAL"});
    EXPECT_EQ(lines(Posta2::table(), {Posta2::nazev}), QStringList{});
}

// The company's groups are matched by their code. The name stays the company's own, "Cenová
// skupina 1" and not "Velkoobchod", and only the three flags are taken over.
TEST_F(Registers, PriceGroupsMergeIntoTheCompanysOwnWhereOnlyTheirFlagsFollowThePredecessor)
{
    const std::vector<AnyColumn> group{Ciscsk::censkup, Ciscsk::nazev, Ciscsk::zpetdan, Ciscsk::zamezslevy,
                                       Ciscsk::used};
    const QStringList own = lines(Ciscsk::table(), group);
    // Pins the state from which the rest is worked out: the group 1 is the second line and has the
    // flags 0, 0 and 1. The expectations below change that line by its index.
    ASSERT_EQ(own.value(1), "1 Cenová skupina 1 0 0 1");
    takeOver();
    EXPECT_EQ(lines(Ciscsk::table(), group), own);

    const QStringList fields{"Klic", "Nazev", "ZpetDan", "ZamezSlevy", "Used"};
    // A group that the source names twice keeps the first and leaves the second out; one that the company lacks is
    // added.
    write("CenSkup", fields,
          {{"1", "Velkoobchod", "ano", "ano", "ne"},
           {"8", "Export", "ne", "ne", "ano"},
           {"8", "Export EU", "ano", "ne", "ano"}});
    // The list is taken into a value of its own, because the result of the run ends with this
    // statement and a reference to it would not.
    const std::vector<RefusedRecord> twice = takeOver().leftOut;
    ASSERT_EQ(twice.size(), 1U);
    EXPECT_EQ(twice[0].line(), "Cenové skupiny, kód 8 (záznam 3): Tento kód je v souboru vícekrát!");
    write("CenSkup", fields, {{"1", "Velkoobchod", "ano", "ano", "ne"}, {"8", "Export", "ne", "ne", "ano"}});
    takeOver();
    QStringList merged = own;
    // The flags "ano", "ano" and "ne" turn 0 0 1 into 1 1 0. The group 8 is already there from the
    // run before, and meeting it again must not add it twice.
    merged[1] = "1 Cenová skupina 1 1 1 0";
    EXPECT_EQ(lines(Ciscsk::table(), group), merged + QStringList{"8 Export 0 0 1"});

    // A source without a flag leaves the group's own; one without records adds nothing and empties nothing.
    write("CenSkup", {"Klic", "Nazev", "ZpetDan", "ZamezSlevy"}, {{"1", "Velkoobchod", "ne", "ne"}}, {"Used"});
    takeOver();
    // The first two flags follow the source back to 0. The last one is missing from the table and
    // stays at the 0 that the previous run stored, not at the 1 with which the company began. The
    // group 8 stays too, although this source does not name it.
    merged[1] = "1 Cenová skupina 1 0 0 0";
    EXPECT_EQ(lines(Ciscsk::table(), group), merged + QStringList{"8 Export 0 0 1"});
    write("CenSkup", fields, {});
    takeOver();
    EXPECT_EQ(lines(Ciscsk::table(), group), merged + QStringList{"8 Export 0 0 1"});
}

// The table is written with the name before the code, and the columns must still fall into their
// places, so the fields are found by name and not by position.
TEST_F(Registers, TheCountriesComeByNameAndAFolderWithoutThemKeepsTheCompanysOwn)
{
    const std::vector<AnyColumn> country{Ciszemi::kod2, Ciszemi::stat, Ciszemi::eu, Ciszemi::telefon};
    const QStringList own = lines(Ciszemi::table(), country);
    ASSERT_FALSE(own.isEmpty());
    remove("ciszemi");
    takeOver();
    EXPECT_EQ(lines(Ciszemi::table(), country), own);
    // Austria is a deleted record and does not come over. The countries of the source replace the
    // company's own, unlike the price groups, which are merged.
    write("ciszemi", {"Stat", "Kod2", "Eu", "Telefon"},
          {{"Slovensko", "SK", "ano", "+421"}, {"Norsko", "NO", "ne", "+47"}, {"*", "Rakousko", "AT", "ano", "+43"}});
    takeOver();
    EXPECT_EQ(lines(Ciszemi::table(), country), (QStringList{"SK Slovensko 1 +421", "NO Norsko 0 +47"}));
}

// The second line of the table ends after the rate of tax. What it does not give becomes 0 in a
// number and an empty text in a unit, hence the two blanks in "21 0  0".
TEST_F(Registers, TheTariffTakesItsCodeFromTheKeyAndTheRestByName)
{
    const std::vector<AnyColumn> item{Cissaz::jkpov, Cissaz::nazev, Cissaz::dan,
                                      Cissaz::clo,   Cissaz::dmj,   Cissaz::koef};
    write("Sazeb", {"Klic", "Nazev", "Dan", "Clo", "Dmj", "Koef"},
          {{"44071100", "Dřevo jehličnaté, řezané", "21", "2.5", "m3", "0.0015"}, {"94016100", "Sedadla", "21"}});
    takeOver();
    EXPECT_EQ(lines(Cissaz::table(), item),
              (QStringList{"44071100 Dřevo jehličnaté, řezané 21 2.5 m3 0.0015", "94016100 Sedadla 21 0  0"}));
    // A tariff without records empties the register and leaves nothing of the run before.
    write("Sazeb", {"Klic"}, {});
    takeOver();
    EXPECT_EQ(lines(Cissaz::table(), item), QStringList{});
}

// The predecessor keeps the name in one field, which is cut at the blanks into the surname, the
// first name and the title; a fourth part, as "ml.", is not kept. A name of one part leaves the
// other two empty. The first run is one after a closing, so the workers are kept through that as
// well.
TEST_F(Registers, AWorkerTakesHisNumberFromTheKeyAndHisNameInItsParts)
{
    const std::vector<AnyColumn> worker{Perzon::oscislo, Perzon::prijmeni, Perzon::jmeno, Perzon::titul, Perzon::podil};
    write("Mzd1", {"Klic", "Jmeno", "Podil"},
          {{"0001", "Nováková Marie Ing. ml."}, {"0002", "Dvořák   ", "0"}, {"0003", "Svoboda  Jiří", "12.5"}});
    takeOver(true);
    EXPECT_EQ(lines(Perzon::table(), worker),
              (QStringList{"0001 Nováková Marie Ing. 0", "0002 Dvořák   0", "0003 Svoboda  Jiří 12.5"}));
    remove("Mzd1");
    takeOver();
    EXPECT_EQ(lines(Perzon::table(), worker), QStringList{});
}

// Checks a full personal file in three groups of columns, as one line of all would be hard to read
// when it differs. The fields with names of their own in the predecessor are the ones at risk,
// since copying by name alone would leave them empty without an error.
TEST_F(Registers, AWorkerKeepsHisPersonalFileWithWhatThePredecessorKeepsUnderNamesOfItsOwn)
{
    const QStringList fields{"Klic",       "Jmeno",      "Rod_cis",    "Rozen",    "Dat_nar",    "Misto_nar",
                             "Narod",      "Stav",       "Okres",      "Stat_pr",  "Cislo_op",   "Ulice",
                             "Misto",      "Psc",        "Telefon",    "Zps",      "Poc_deti",   "Podil",
                             "ZdrPoj",     "Dobazamrok", "Dobazamdny", "Danprohl", "Dr_duchodu", "Datduch",
                             "Dr_duchod1", "Datduch1",   "Odbory",     "PlatceZP", "Datnastvs",  "Datukvs",
                             "Odcit",      "Nezcade",    "Prurok",     "Texty"};
    write("Mzd1", fields,
          {{"0001",
            "Nováková Marie Ing.",
            "755218/1234",
            "Malá",
            "18.2.1975",
            "Brno",
            "ČESKÁ",
            "vdaná",
            "  FRÝDEK-MÍSTEK",
            "cz",
            "123456789",
            "Dlouhá 5",
            "Ostrava",
            "70200",
            "596 111 222",
            "1",
            "2",
            "40",
            "111",
            "3",
            "120",
            "ANO",
            "s",
            "1.3.2020",
            "i",
            "1.9.2024",
            "ANO",
            "S",
            "1.9.1993",
            "31.8.1994",
            "A",
            "A",
            "12500.50",
            "Nastoupila po rodičovské."}});
    takeOver();
    const std::vector<AnyColumn> person{Perzon::oscislo,  Perzon::prijmeni, Perzon::jmeno,  Perzon::titul,
                                        Perzon::muz_zena, Perzon::rod_cis,  Perzon::rozen1, Perzon::dat_nar,
                                        Perzon::misto_na, Perzon::narod,    Perzon::stav,   Perzon::okres,
                                        Perzon::stat_pr,  Perzon::cislo_op};
    // The texts are brought into one form: "ČESKÁ" becomes "Česká", the country is written in
    // capitals, and the district loses its leading blanks and is cut to ten characters,
    // "Frýdek-mís". The sex 2 comes from the birth number, whose month reads 52.
    EXPECT_EQ(lines(Perzon::table(), person),
              QStringList{"0001 Nováková Marie Ing. 2 755218/1234 Malá 1975-02-18 Brno Česká Vdaná Frýdek-mís CZ "
                          "123456789"});
    const std::vector<AnyColumn> addressAndInsurance{Perzon::ulice,      Perzon::misto,      Perzon::psc,
                                                     Perzon::telefon,    Perzon::zps,        Perzon::zdrpoj,
                                                     Perzon::dobazamrok, Perzon::dobazamdny, Perzon::platcezp,
                                                     Perzon::odbory,     Perzon::dat_nastvs, Perzon::dat_ukvs};
    // The union's "ANO" and the insurance payer's "S" both become 1, though they are different
    // marks. The payer's field does not take any letter for a yes: a "Z" in it is stored as 0 in
    // the test that follows.
    EXPECT_EQ(lines(Perzon::table(), addressAndInsurance),
              QStringList{"Dlouhá 5 Ostrava 70200 596 111 222 1 111 3 120 1 1 1993-09-01 1994-08-31"});
    const std::vector<AnyColumn> pensionsAndTaxes{
        Perzon::dr_duch1, Perzon::dat_duch1, Perzon::dr_duch2, Perzon::dat_duch2, Perzon::danprohl,
        Perzon::nezcazak, Perzon::nezcade,   Perzon::poc_deti, Perzon::pocdetida, Perzon::pocdetiztp,
        Perzon::podil,    Perzon::odpurok,   Perzon::texty};
    // The codes of the pensions are raised to capitals and keep their order, each with its own
    // day. Danprohl stays the text "ANO", while the "A" of Odcit and of Nezcade each becomes 1.
    // The two counts of children that the source does not give are 0.
    EXPECT_EQ(lines(Perzon::table(), pensionsAndTaxes),
              QStringList{"S 2020-03-01 I 2024-09-01 ANO 1 1 2 0 0 40 12500.5 Nastoupila po rodičovské."});
}

TEST_F(Registers, AWorkersSexFlagsAndCapitalisedTextsFollowTheRulesOfThePersonnelFile)
{
    const std::vector<AnyColumn> worker{Perzon::oscislo, Perzon::muz_zena, Perzon::narod,    Perzon::okres,
                                        Perzon::odbory,  Perzon::platcezp, Perzon::nezcazak, Perzon::nezcade};
    // The second number, without a slash, has 50 for its month, just under the 51 at which the
    // months of women begin, and counts as a man's. An empty number and "75x1" have no month and
    // give a man too. In the flags "ano", "x" and "1" count as set; "NE", "Z" and an empty text do
    // not.
    write("Mzd1", {"Klic", "Rod_cis", "Narod", "Okres", "Odbory", "PlatceZP", "Odcit", "Nezcade"},
          {{"1", "755218/1234", "česká", "Praha", "ano", "Z", "", ""},
           {"2", "7550181234", "SLOVENSKÁ", "ÚSTÍ NAD LABEM", "NE", "", "x", ""},
           {"3", "", "", "", "", "", "", "1"},
           {"4", "75x1"},
           {"5", "750618/1234"},
           {"6", "856105/1234"}});
    takeOver();
    // The sex is read from the month of the birth number: a man born in June is a man, although the fourth and fifth
    // characters of his number read 61, and a woman born in November a woman, though they read 10.
    EXPECT_EQ(lines(Perzon::table(), worker),
              (QStringList{"1 2 Česká Praha 1 0 0 0", "2 1 Slovenská Ústí nad l 0 0 1 0", "3 1   0 0 0 1",
                           "4 1   0 0 0 0", "5 1   0 0 0 0", "6 2   0 0 0 0"}));
}

TEST_F(Registers, AWorkersEducationIsTheCodeOfItsLevelByNameOrWhatThePredecessorGaveWhereNoLevelHasIt)
{
    // The first worker's expectation rests on this level being in the list: without it the code M
    // of the source would come through, and the test would fail for a reason that has nothing to
    // do with the loader.
    ASSERT_TRUE(office.db.exists(Cisvzdel::nazev == "Vysokoškolské magisterské"));
    // The level is found by its name whatever the case of the letters, and its code T then wins
    // over the M that the source gives. The name "vyučen" has no level, so the given H is kept; an
    // empty name keeps K, and where neither is there the code stays empty.
    write("Mzd1", {"Klic", "Vzdelani", "Kod_vzd"},
          {{"1", "vysokoškolské magisterské", "M"}, {"2", "vyučen", "H"}, {"3", "", "K"}, {"4", "vyučen"}});
    takeOver();
    EXPECT_EQ(lines(Perzon::table(), {Perzon::oscislo, Perzon::kod_vzd}), (QStringList{"1 T", "2 H", "3 K", "4 "}));
    // The field of the code may be missing, and then only the name counts: "BEZ VZDĚLÁNÍ" finds
    // the code A, and "vyučen" has nothing to fall back on.
    write("Mzd1", {"Klic", "Vzdelani"}, {{"1", "BEZ VZDĚLÁNÍ"}, {"2", "vyučen"}}, {"Kod_vzd"});
    takeOver();
    EXPECT_EQ(lines(Perzon::table(), {Perzon::oscislo, Perzon::kod_vzd}), (QStringList{"1 A", "2 "}));
}

TEST_F(Registers, APersonnelFileWithoutAFieldTakenUnderAnotherNameRefusesTheRunAndChangesNothing)
{
    // The first run stores the worker 1. The tables refused below hold the worker 2, so finding
    // Dvořák again after each of them shows that the register was not emptied before the fields
    // were checked.
    write("Mzd1", {"Klic", "Jmeno"}, {{"1", "Dvořák Jan"}});
    takeOver();
    for (const QString& field : QStringList{"Rozen", "Misto_nar", "Vzdelani", "Datduch1", "Odcit", "Prurok"}) {
        write("Mzd1", {"Klic", "Jmeno"}, {{"2", "Svoboda Petr"}}, {field});
        EXPECT_EQ(errorOf([&] { takeOver(); }),
                  "Tabulce Mzd1 předchůdce chybí pole " + field + ", bez kterého nelze načíst Evidenci pracovníků.");
        EXPECT_EQ(lines(Perzon::table(), {Perzon::oscislo, Perzon::prijmeni}), QStringList{"1 Dvořák"});
    }
    // Two missing fields are named together in one message, in the plural, so that the user need
    // not meet them one at a time.
    write("Mzd1", {"Klic"}, {{"2"}}, {"Jmeno", "Rod_cis"});
    EXPECT_EQ(errorOf([&] { takeOver(); }),
              "Tabulce Mzd1 předchůdce chybí pole Jmeno, Rod_cis, bez kterých nelze načíst Evidenci pracovníků.");
    // The fields that keep their names are taken where the table has them.
    write("Mzd1", {"Klic", "Jmeno"}, {{"2", "Svoboda Petr"}}, {"Narod", "Stav", "Okres", "Odbory", "Texty"});
    takeOver();
    EXPECT_EQ(lines(Perzon::table(), {Perzon::oscislo, Perzon::prijmeni}), QStringList{"2 Svoboda"});
}

// The account for payments comes from zpUstav, and the variable and constant symbols from fields
// with the same beginning. The table also has the fields Ustav and Spec, named like columns of
// this register; their 0710 and 99 must not come over, so both columns are expected to be empty.
TEST_F(Registers, AHealthInsurerTakesItsAddressAndPaymentDetailsFromFieldsOfOtherNames)
{
    const std::vector<AnyColumn> insurer{Ciszdrpo::zdrpoj, Ciszdrpo::ulice, Ciszdrpo::misto, Ciszdrpo::psc,
                                         Ciszdrpo::ucet,   Ciszdrpo::ustav, Ciszdrpo::var,   Ciszdrpo::kon,
                                         Ciszdrpo::spec,   Ciszdrpo::iban,  Ciszdrpo::bic};
    write("ZdrPoj",
          {"Klic", "Nazev", "adr1", "adr2", "Psc", "zpUstav", "zpVar", "zpKon", "zpIban", "zpBic", "Ustav", "Spec"},
          {{"111", "VZP ČR", "Orlická 4", "Praha 3", "13000", "1011-7925201/0710", "25123456", "3558",
            "CZ8107100010110007925201", "CNBACZPP", "0710", "99"}});
    takeOver();
    EXPECT_EQ(lines(Ciszdrpo::table(), insurer),
              QStringList{"111 Orlická 4 Praha 3 13000 1011-7925201/0710  25123456 3558  "
                          "CZ8107100010110007925201 CNBACZPP"});
    EXPECT_EQ(lines(Ciszdrpo::table(), {Ciszdrpo::nazev}), QStringList{"VZP ČR"});
}

TEST_F(Registers, HealthInsurersWithoutAFieldTakenUnderAnotherNameRefuseTheRunAndChangeNothing)
{
    write("ZdrPoj", {"Klic", "Nazev"}, {{"111", "VZP ČR"}});
    takeOver();
    // The key belongs to the required fields as well, and it is therefore not among the fields
    // that the loop writes. The insurer 111 from the first run must outlast all eight refusals.
    for (const QString& field : QStringList{"Klic", "zpUstav", "zpVar", "zpKon", "adr1", "adr2", "zpIban", "zpBic"}) {
        write("ZdrPoj", {"Nazev"}, {{"Oborová"}}, {field});
        EXPECT_EQ(errorOf([&] { takeOver(); }), "Tabulce ZdrPoj předchůdce chybí pole " + field +
                                                    ", bez kterého nelze načíst Číselník zdravotních pojišťoven.");
        EXPECT_EQ(lines(Ciszdrpo::table(), {Ciszdrpo::zdrpoj, Ciszdrpo::nazev}), QStringList{"111 VZP ČR"});
    }
    // The fields that keep their names are taken where the table has them.
    write("ZdrPoj", {"Klic", "Nazev"}, {{"201", "Vojenská"}}, {"Psc", "Telefon", "Ustav", "Spec"});
    takeOver();
    EXPECT_EQ(lines(Ciszdrpo::table(), {Ciszdrpo::zdrpoj, Ciszdrpo::nazev}), QStringList{"201 Vojenská"});
}

TEST_F(Registers, AVehicleTakesItsFirstRegistrationWhereTheVersionKeepsIt)
{
    write("Ces2", {"Klic", "Regist"}, {{"1AB2345", "3.4.2020"}});
    takeOver();
    EXPECT_EQ(lines(Ces2::table(), {Ces2::spz, Ces2::registrace}), QStringList{"1AB2345 2020-04-03"});
    // Here the missing field is no reason to refuse the table: the vehicle is taken and its day of
    // registration stays empty, which leaves the blank at the end of the line.
    write("Ces2", {"Klic"}, {{"1AB2345"}}, {"Regist"});
    takeOver();
    EXPECT_EQ(lines(Ces2::table(), {Ces2::spz, Ces2::registrace}), QStringList{"1AB2345 "});
}

// The name is cut in the way of the workers' register, and the fourth part "st." is dropped. After
// a closing the second task goes, as it has a day of completion, and the first one without such a
// day stays.
TEST_F(Registers, ATaskTakesItsWorkersNameInItsPartsAndAfterAClosingOnlyOpenOnesAreTaken)
{
    write("Ukoly", {"Datum", "Ukol", "Splneno", "Jmeno"},
          {{"1.12.2025", "Inventura skladu", "", "Novák Jan Ing. st."},
           {"2.12.2025", "Uzávěrka pokladny", "3.12.2025", "Dvořák"}});
    takeOver();
    EXPECT_EQ(lines(Ukoly::table(), {Ukoly::prijmeni, Ukoly::jmeno, Ukoly::titul}),
              (QStringList{"Novák Jan Ing.", "Dvořák  "}));
    takeOver(true);
    EXPECT_EQ(lines(Ukoly::table(), {Ukoly::ukol}), QStringList{"Inventura skladu"});
}

TEST_F(Registers, ARegisterThatThisProgramDoesNotKeepIsNamedWithTheCountOfItsRecords)
{
    // A table that this program does not keep, but without records, loses nothing and must not be
    // named. Only the foreign invoices' rows, with their one record, appear in the expected list.
    write("Objed2", {"Doklad"}, {});
    // With the current layout the rows of the foreign invoices have nowhere to go.
    write("Poh1", {"Doklad", "Datum", "Kcs"}, {{"1", "1.11.2025", "100"}});
    write("Faktur_z", {"Doklad", "Text"}, {{"2", "Fošny"}});
    // The received invoices' deductions are kept as the issued ones are.
    write("Zav1", {"Doklad", "Datum", "Kcs", "ZaloKc", "DokladDz"},
          {{"P1", "1.11.2025", "100", "50", "D1"}, {"P2", "2.11.2025", "100", "0", ""}});
    // The deductions of the received invoices, P1 with 50 from the advance D1, must not be listed
    // here: a list with one item proves that they have a place to go.
    EXPECT_EQ(takeOver().untaken, QStringList{"Řádky: Evidence vydaných zahraničních faktur (záznamů: 1)"});
}

// A refund is complete when it reaches the claim in size: 100 of 100 is, 5 of 20 is not, and -40
// against -30 is, since with a negative claim the refund has to go as far below zero. The deleted
// V2 does not come over, and the others are marked as old even without a closing.
TEST_F(Registers, TheRefundsComeAsHistoryAndACleanRunKeepsThoseNotRefundedInFull)
{
    write("Vratky", {"Doklad", "VracDph", "SkuVraDph"},
          {{"V1", "100", "100"}, {"*", "V2", "50", "0"}, {"V3", "20", "5"}, {"V4", "-30", "-40"}});
    takeOver();
    EXPECT_EQ(lines(Vratky::table(), {Vratky::doklad, Vratky::vraceno, Vratky::stara}),
              (QStringList{"V1 1 1", "V3 0 1", "V4 1 1"}));
    takeOver(true);
    EXPECT_EQ(lines(Vratky::table(), {Vratky::doklad, Vratky::skuvradph}), QStringList{"V3 5"});
}

// An invoice and an advance may name each other from either side, in DokladDz or in CerpDokl, and
// the amounts have to agree before a link is made. F5 names Z3 and deducts exactly its 1000, so it
// is linked.
TEST_F(Registers, AnInvoiceDrawsTheTaxAdvanceThatAgreesWithItOrNoneWhereTheyDisagree)
{
    write("Dz1", {"Doklad", "PV", "Datum", "ZaloKc", "CerpDokl", "CerpKc", "Variabil"},
          {{"Z1", "P", "1.10.2025", "4000", "F9", "0", "7001"},
           {"Z2", "P", "2.10.2025", "2500", "F3", "2500", "7002"},
           {"Z3", "P", "3.10.2025", "1000", "", "0", "7003"},
           {"Z4", "V", "4.10.2025", "900", "F4", "900", "7004"}});
    write("Poh1", {"Doklad", "Datum", "Kcs", "ZaloKc", "ZaloZak22", "ZaloDan22", "DokladDz"},
          {{"F1", "1.11.2025", "6050", "5000", "4132.23", "867.77", "Z1"},
           {"F2", "2.11.2025", "1210", "0", "0", "0", "Z3"},
           {"F3", "3.11.2025", "3630", "3000", "2479.34", "520.66", ""},
           {"F4", "4.11.2025", "1210", "900", "743.80", "156.20", ""},
           {"F5", "5.11.2025", "2420", "1000", "826.45", "173.55", "Z3"}});
    // F1 would draw 5000 from an advance of 4000, and F3 deducts 3000 where its advance says 2500.
    // Neither gets a drawing at all, while F4 gets one without a link, because the only advance
    // that names it is of the other direction and so no advance contradicts its 900.
    takeOver();
    // F1 deducts more than its advance holds, F2 nothing, F3 other than its advance says was drawn; F4 names an
    // advance paid out, which is not one of its direction.
    EXPECT_EQ(
        lines(Poh1dz::table(), {Poh1dz::dokladfa, Poh1dz::dokladdz, Poh1dz::variabil, Poh1dz::zaklad2, Poh1dz::kc}),
        (QStringList{"F4   743.8 900", "F5 Z3 7003 826.45 1000"}));
    EXPECT_EQ(lines(Poh1dz::table(), {Poh1dz::mena, Poh1dz::castka, Poh1dz::fcastka}),
              (QStringList{"CZK 900 900", "CZK 1000 1000"}));
}

TEST_F(Registers, AnInvoiceDeductingATaxAdvanceLeftOutKeepsItsDeductionLinkedToNone)
{
    // Z1 has a date in a thirteenth month and is left out of the advances. Z2 differs only in that
    // its date can be read, which makes F2 the counterpart to compare F1 with.
    write("Dz1", {"Doklad", "PV", "Datum", "ZaloKc", "CerpDokl", "CerpKc"},
          {{"Z1", "P", "20251345", "1000", "", "0"}, {"Z2", "P", "2.10.2025", "500", "", "0"}});
    write("Poh1", {"Doklad", "Datum", "Kcs", "ZaloKc", "ZaloZak22", "ZaloDan22", "DokladDz"},
          {{"F1", "1.11.2025", "2420", "1000", "826.45", "173.55", "Z1"},
           {"F2", "2.11.2025", "1210", "500", "413.22", "86.78", "Z2"}});
    const TakeOverResult taken = takeOver();
    ASSERT_EQ(taken.leftOut.size(), 1U);
    EXPECT_EQ(taken.leftOut[0].key, "doklad Z1");
    // F1 keeps its deduction of 1000 with an empty number of the advance, as the tax of the
    // invoice depends on the amount and not on the link. A link to the missing Z1 would point to
    // nothing, and the loss is told in the differences.
    EXPECT_EQ(lines(Poh1dz::table(), {Poh1dz::dokladfa, Poh1dz::dokladdz, Poh1dz::kc}),
              (QStringList{"F1  1000", "F2 Z2 500"}));
    EXPECT_TRUE(taken.differences.contains("Evidence vydaných faktur, doklad F1: odečítá daňovou zálohu Z1, která "
                                           "nebyla převzata; odpočet je převzat bez ní."))
        << taken.differences.join('\n').toStdString();
}

// The side of an advance decides who may draw it: PV is "V" for those that received invoices draw
// and "P" for those of the issued ones. P3 names Z1 of the wrong side and keeps its deduction
// without a link; P4 names V2 but deducts nothing, and has no drawing.
TEST_F(Registers, AReceivedInvoiceDrawsOnlyTheTaxAdvancesOfItsDirection)
{
    write("Dz1", {"Doklad", "PV", "Datum", "ZaloKc", "CerpDokl", "CerpKc", "Variabil"},
          {{"Z1", "P", "1.10.2025", "1000", "", "0", "7001"},
           {"V1", "V", "2.10.2025", "2000", "P2", "2000", "8001"},
           {"V2", "V", "3.10.2025", "500", "", "0", "8002"}});
    write("Zav1", {"Doklad", "Datum", "Kcs", "ZaloKc", "ZaloZak22", "ZaloDan22", "DokladDz"},
          {{"P1", "1.11.2025", "1210", "500", "413.22", "86.78", "V2"},
           {"P2", "2.11.2025", "2420", "2000", "1652.89", "347.11", ""},
           {"P3", "3.11.2025", "1210", "1000", "826.45", "173.55", "Z1"},
           {"P4", "4.11.2025", "1210", "0", "0", "0", "V2"}});
    takeOver();
    // P2 draws the advance that names it; P3 names an advance of the issued side, so its drawing is of none.
    EXPECT_EQ(
        lines(Zav1dz::table(), {Zav1dz::dokladfa, Zav1dz::dokladdz, Zav1dz::variabil, Zav1dz::zaklad2, Zav1dz::kc}),
        (QStringList{"P1 V2 8002 413.22 500", "P2 V1 8001 1652.89 2000", "P3   826.45 1000"}));
    EXPECT_EQ(lines(Zav1dz::table(), {Zav1dz::mena, Zav1dz::castka, Zav1dz::fcastka}),
              (QStringList{"CZK 500 500", "CZK 2000 2000", "CZK 1000 1000"}));
    // The issued invoices must have none of these drawings, not even for Z1, which is of their
    // side: no issued invoice is in the folder.
    EXPECT_EQ(office.db.count(Query(Poh1dz::table())), 0);
}

// The amount of 605 is what remains after the advance. Adding the advance of 605 gives the base
// before it, 1210, which agrees with 1000 and its tax of 210. What is left at the rate is 1000
// less 500, that is 500, with a tax of 210 less 105.
TEST_F(Registers, AnOlderInvoiceSumsItsDeductionsIntoItsAdvanceColumns)
{
    write("Dz1", {"Doklad", "PV", "Datum", "ZaloKc", "CerpDokl", "CerpKc"}, {{"Z1", "P", "1.10.2025", "605", "", "0"}});
    write("Poh1",
          {"Doklad", "Datum", "Kcs", "Zaklad5", "Dan5", "CelkDan5", "ZaloKc", "ZaloZak5", "ZaloDan5", "DokladDz"},
          {{"F1", "1.11.2025", "605", "1000", "210", "105", "605", "500", "105", "Z1"}}, {"Mena"});
    takeOver();
    EXPECT_EQ(lines(Poh1::table(),
                    {Poh1::zalohakcs, Poh1::zakladkcs, Poh1::zakladcast, Poh1::zakzal5, Poh1::dan5, Poh1::dan5c}),
              QStringList{"605 1210 1210 500 105 105"});
    EXPECT_EQ(lines(Poh1dz::table(), {Poh1dz::mena, Poh1dz::castka, Poh1dz::fcastka}), QStringList{"CZK 605 605"});
    // Where the predecessor keeps the tax after the advances already, it is not taken from it again.
    takeOver(false, {.vatFromBaseDifference = true});
    // Both runs have to end at 105. Taking the advance's tax off once more would leave 0, and not
    // at all would leave 210.
    EXPECT_EQ(lines(Poh1::table(), {Poh1::dan5, Poh1::dan5c}), QStringList{"105 105"});
}

// The amount of P1 before its advance is 605 and 605, that is 1210. P2 names the advance V2 but
// deducts nothing, so its total stays at 300 and it has no drawing, as the single line below
// shows.
TEST_F(Registers, AnOlderReceivedInvoiceSumsItsDeductionsIntoItsAdvanceTotal)
{
    write("Dz1", {"Doklad", "PV", "Datum", "ZaloKc", "CerpDokl", "CerpKc"},
          {{"V1", "V", "1.10.2025", "605", "", "0"}, {"V2", "V", "2.10.2025", "121", "", "0"}});
    write("Zav1", {"Doklad", "Datum", "Kcs", "ZaloKc", "ZaloZak5", "ZaloDan5", "DokladDz"},
          {{"P1", "1.11.2025", "605", "605", "500", "105", "V1"}, {"P2", "2.11.2025", "300", "0", "0", "0", "V2"}},
          {"Mena"});
    takeOver();
    EXPECT_EQ(lines(Zav1::table(), {Zav1::doklad, Zav1::zalohakcs, Zav1::zalohacast, Zav1::zakladkcs}),
              (QStringList{"P1 605 605 1210", "P2 0 0 300"}));
    EXPECT_EQ(lines(Zav1dz::table(), {Zav1dz::dokladdz, Zav1dz::mena, Zav1dz::kurz, Zav1dz::castka, Zav1dz::fcastka,
                                      Zav1dz::zaklad1c, Zav1dz::dan1c}),
              QStringList{"V1 CZK 1 605 605 500 105"});
}

// One table is read as the file of two releases. The base of 500 less the deducted 100 leaves 400,
// the tax of 50 less 10 leaves 40, and the amount of 440 with the advance of 110 gives the 550
// before it.
TEST_F(Registers, AnOlderReceivedInvoiceKeepsWhatItsDeductionTookOfEachRateAndItsTaxAfterIt)
{
    write("Dz1", {"Doklad", "PV", "Datum", "ZaloKc", "CerpDokl", "CerpKc"}, {{"V1", "V", "1.10.2025", "110", "", "0"}});
    // The releases before 9.17 keep the whole tax in Dan5; the later ones its part after the deduction in CelkDan5.
    write("Zav1",
          {"Doklad", "Datum", "Kcs", "Zaklad5", "Dan5", "CelkZak5", "CelkDan5", "ZaloKc", "ZaloZak5", "ZaloDan5",
           "DokladDz"},
          {{"P1", "1.11.2025", "440", "500", "50", "400", "40", "110", "100", "10", "V1"}}, {"Mena"});
    const std::vector<AnyColumn> deducted{Zav1::zaloha5, Zav1::zaldan5, Zav1::zakzal5,   Zav1::zakzal5c,
                                          Zav1::dan5,    Zav1::dan5c,   Zav1::zalohakcs, Zav1::zakladkcs};
    // The release reaches the loader through its settings, hence takeOverFrom and not takeOver.
    // Both must give the same line, and the trace adds the release to the message when one of them
    // does not.
    for (const Version version : {916, 924}) {
        SCOPED_TRACE(version);
        takeOverFrom(version);
        EXPECT_EQ(lines(Zav1::table(), deducted), QStringList{"100 10 400 400 40 40 110 550"});
    }
}

// The options are translated and not copied: 0 in SlevPr becomes 1, 1 in Pausal becomes 2 and 3 in
// Pausal9 becomes 2. Comparing them with the numbers of the source would therefore mislead.
TEST_F(Registers, TheTaxReturnTakesItsOptionsAndTextsAndIsOneEmptyReturnWhereThePredecessorHasNone)
{
    write("Uct4", {"SlevPr", "Pausal", "Pausal9", "OdcTxt1", "OdcTxt6"}, {{"0", "1", "3", "Dary", "Úroky z úvěru"}});
    takeOver();
    EXPECT_EQ(lines(Uct4::table(), {Uct4::slevyrucne, Uct4::pausalem, Uct4::pausalem9, Uct4::odc1pop, Uct4::odc6pop}),
              QStringList{"1 2 2 Dary Úroky z úvěru"});

    // A table without records and a missing table differ here. The first leaves no tax return at
    // all, the second, further below, leaves one empty return.
    write("Uct4", {"SlevPr"}, {});
    takeOver();
    EXPECT_EQ(office.db.count(Query(Uct4::table())), 0);

    remove("Uct4");
    takeOver();
    EXPECT_EQ(lines(Uct4::table(), {Uct4::slevyrucne, Uct4::odc1pop}), QStringList{"0 "});
}

TEST_F(Registers, OffBalanceRecordsComeByNameAndAfterAClosingOnlyThoseAfterTheYearClosed)
{
    // After a closing the processed year 2025 is the new one.
    write("Uct7", {"Datum", "Doklad", "Ucet", "Obsah", "Kcs", "KcsD"},
          {{"15.6.2024", "P1", "751000", "Převzaté zboží", "1200", "0"},
           {"31.12.2024", "P2", "751000", "Vrácené zboží", "0", "200"},
           {"1.1.2025", "P3", "755000", "Ručení", "5000", "0"}});
    takeOver();
    EXPECT_EQ(
        lines(Uct7::table(), {Uct7::doklad, Uct7::datum, Uct7::ucet, Uct7::kcs, Uct7::kcsd}),
        (QStringList{"P1 2024-06-15 751000 1200 0", "P2 2024-12-31 751000 0 200", "P3 2025-01-01 755000 5000 0"}));
    // The boundary lies between the last day of 2024 and the first of 2025: P2 of 31.12.2024 goes
    // and P3 of 1.1.2025 stays.
    takeOver(true);
    EXPECT_EQ(lines(Uct7::table(), {Uct7::doklad}), QStringList{"P3"});
}

TEST_F(Registers, ThePostingsOfExchangeDifferencesComeIntoTheSettingsFromTheFirstRecord)
{
    // Two settings are filled beforehand to tell two cases apart. The table written below lacks
    // the field of the first, which has to keep 221100; it has the field of the second but no
    // value in it, which has to empty the 325000.
    office.company.oFConfig.set(cVrkRoBanZisMd, QString("221100")).set(cVrkKuPriZtrD, QString("325000"));
    const QStringList fields{"KuVysZisDr", "KuVysZisMd", "KuVysZisD", "RoPohRezD"};
    write("KurzRozd", fields, {{"KRZ", "311000", "663000", "459000"}, {"XXX", "999999", "999999", "999999"}},
          {"RoBanZisDr", "RoBanZisMd", "RoBanZisD", "RoBanZtrDr", "RoBanZtrMd", "RoBanZtrD"});
    takeOver();
    // A reference and not a copy, so the last check of the test reads the settings after the
    // second run.
    const Company& company = office.company;
    EXPECT_EQ(
        QStringList({company[cVrkKuVysZisDr], company[cVrkKuVysZisMd], company[cVrkKuVysZisD], company[cVrkRoPohRezD]}),
        (QStringList{"KRZ", "311000", "663000", "459000"}));
    // A field that the record leaves empty empties its setting; one that the table lacks keeps it.
    EXPECT_EQ(company[cVrkKuPriZtrD], "");
    EXPECT_EQ(company[cVrkRoBanZisMd], "221100");

    // A table without records changes none.
    write("KurzRozd", fields, {});
    takeOver();
    EXPECT_EQ(company[cVrkKuVysZisDr], "KRZ");
}

// Only the first record gives the postings: where a value of it cannot be read, none of them changes, also not from a
// later record that reads, and the record is named; the rest comes over.
TEST_F(Registers, AFirstRecordOfExchangePostingsThatCannotBeReadLeavesEveryPostingAsItWas)
{
    // The company starts with two of the three postings filled and the one between them empty. All
    // three are compared afterwards, so a run that stored the readable KRZ or 311000 before it met
    // the bad value would be found out.
    office.company.oFConfig.set(cVrkKuVysZisDr, QString("INT")).set(cVrkKuVysZisD, QString("668000"));
    write("KurzRozd", {"KuVysZisDr", "KuVysZisMd", "KuVysZisD"},
          {{"KRZ", "311000", "66~000"}, {"XXX", "999999", "999999"}});
    // An accent alone, which no text of code page 852 writes.
    const QString file = folder() + "/KurzRozd.DBF";
    // The literal is in two pieces because a hexadecimal escape takes all the hexadecimal digits
    // that follow it: written in one, the three zeros would belong to the escape. The new text has
    // six bytes like the old one, so the record keeps its width.
    writeFile(file, readFile(file).replace("66~000", "66\xef"
                                                     "000"));
    write("Uct7", {"Datum", "Doklad", "Ucet", "Kcs"}, {{"1.11.2025", "P1", "751000", "1200"}});
    QStringList lines;
    // The loop binds to a data member of the returned result, which keeps the whole result alive
    // until the loop ends. With a function in place of the member that would not hold.
    for (const RefusedRecord& record : takeOver().leftOut)
        lines << record.line();
    // Two lines are expected: one says which value could not be read and where, the other what
    // follows from it, that the company keeps its own postings.
    EXPECT_EQ(lines, (QStringList{"Zaúčtování kurzových rozdílů, záznam 1: KurzRozd, údaj kuvyszisd: text neodpovídá "
                                  "kódové stránce 852, soubor je zřejmě v jiném kódování („66´000“).",
                                  "Zaúčtování kurzových rozdílů: první záznam nelze přečíst; nastavení zaúčtování "
                                  "kurzových rozdílů nebylo převzato, firma si ponechává své."}));
    const Company& company = office.company;
    EXPECT_EQ(QStringList({company[cVrkKuVysZisDr], company[cVrkKuVysZisMd], company[cVrkKuVysZisD]}),
              (QStringList{"INT", "", "668000"}));
    // The record of another register came over, so the unreadable postings did not stop the run.
    EXPECT_EQ(office.db.count(Uct7::table()), 1);
}

TEST_F(Registers, ThePostingsOfExchangeDifferencesLetGoOfTheirTableWithRecordsOrWithout)
{
    // Both ways through the loader are tried, one that reads a record and one that finds none and
    // may return early, since either could keep the table open.
    for (const std::vector<QStringList>& records : {std::vector<QStringList>{{"KRZ"}}, std::vector<QStringList>{}}) {
        write("KurzRozd", {"KuVysZisDr"}, records);
        // The run is put together by hand, because the folder has to be asked again afterwards and
        // a whole take-over does not hand it out.
        predecessor::Run run{.company = office.company,
                             .folder = SourceFolder(folder()),
                             .clean = false,
                             .taxRecords = false,
                             .pelmar = true};
        loadExchangeDifferences(run);
        // A table let go is read again at the next asking: with its file gone there is none.
        remove("KurzRozd");
        // A table still held would be given out from memory even though its file is gone, so a
        // null pointer here shows that the loader let go of it. The count of records tells which
        // of the two cases failed.
        EXPECT_EQ(run.folder.table("KurzRozd"), nullptr) << records.size();
    }
}

TEST_F(Registers, AReceivedInvoiceIsClaimedOnTheDayThatThePredecessorsChoiceGives)
{
    write("Zav1", {"Doklad", "Datum", "Uskut", "Uplat", "Kcs"},
          {{"P1", "3.11.2025", "1.11.2025", "10.11.2025", "100"}, {"P2", "4.11.2025", "2.11.2025", "", "100"}});
    // The choice 2 takes the day in Uplat, 10.11. for P1. P2 has none there and falls back on the
    // day of its taxable supply, 2.11.
    takeOver(false, {.vatDateChoice = 2});
    EXPECT_EQ(lines(Zav1::table(), {Zav1::uplat}), (QStringList{"2025-11-10", "2025-11-02"}));
    // The choice 1 takes the day of the document, 3.11. and 4.11., also for P1, whose own day in
    // Uplat is then not used. The same files are read again, so the difference comes from the
    // choice alone.
    takeOver(false, {.vatDateChoice = 1});
    EXPECT_EQ(lines(Zav1::table(), {Zav1::uplat}), (QStringList{"2025-11-03", "2025-11-04"}));
}

} // namespace
} // namespace kolt::predecessor
