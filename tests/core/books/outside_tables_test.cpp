/*
 * Checks how invoices issued by other programs are taken in: importKotanBatch reads a folder with
 * a table of headers and one of rows, importUlbraTable reads a single table, and
 * appendOutsideInvoice stores one invoice already built. The fixtures write the DBF files into a
 * temporary folder, the tests alter single values by their position, run the import and compare
 * its OutsideImport with the database. Some faults refuse the whole input with an error, others
 * only put one document on the summary's list of refused ones while the rest is stored.
 */
#include "books/exchange/outside_invoice.h"
#include "books/exchange/outside_tables.h"
#include "books/invoice/new_invoice.h"
#include "company/keys/invoicing.h"
#include "platform/dbf/writer.h"
#include "platform/files.h"
#include "schema/invoices.h"
#include "schema/partners.h"
#include "schema/stock.h"
#include "store/locks.h"
#include "support/test_company.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace kolt {
namespace {

// The default of 20 leaves room for a day written as text with its time, such as 02.03.2026 10:15,
// which has 16 characters.
DbfField text(const QString& name, int width = 20)
{
    return {.name = name, .type = Type::Text, .width = width};
}

// The width counts the decimal point too: 12 with a scale of 2 holds at most 999999999.99.
DbfField number(const QString& name)
{
    return {.name = name, .type = Type::Number, .width = 12, .scale = 2};
}

// A DBF date is eight digits, year, month and day, so the width is fixed.
DbfField day(const QString& name)
{
    return {.name = name, .type = Type::Date, .width = 8};
}

class OutsideTables : public testing::Test, public TestCompany {
protected:
    // The customer whom kotanHeader and UlbraTable::record name. With his card present an import
    // need not add one; a test about a missing customer uses another number.
    OutsideTables()
    {
        db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677").set(Cisico::nazev, "Alfa s.r.o."));
    }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    /// A header of the batch: an invoice of 1 000 at the basic rate, its columns named after the rate of 23 %.
    Values kotanHeader(const QString& document, const QString& kind = "FV", const QString& symbol = "7001")
    {
        // The order is that of the fields in writeKotan, and tests replace values by index: 2 is
        // icoodb, 3 nazodb, 8 vystavena, 9 splatnost and 10 uskut. A field put in between would
        // shift them all. The amounts agree, 1000 + 210 = 1210, and uskut lies in 1926 on purpose,
        // for the test of the century.
        return {Value(document),
                Value(kind),
                Value(QString("25063677")),
                Value(QString("Alfa s.r.o.")),
                Value(symbol),
                Value(Decimal(1210)),
                Value(Decimal(1000)),
                Value(Decimal(210)),
                Value(Date(2026, 3, 2)),
                Value(Date(2026, 3, 16)),
                Value(Date(1926, 3, 2)),
                Value(QString("1"))};
    }

    /// `priceGroup`: each header names it, and the batch adds the customers whom the partners lack with it.
    void writeKotan(const std::vector<Values>& headers, const std::vector<Values>& rows = {},
                    const std::optional<QString>& priceGroup = std::nullopt)
    {
        std::vector<DbfField> fields{text("doklad", 10),   text("druh", 3),  text("icoodb", 10), text("nazodb", 120),
                                     text("variabil", 10), number("kcs"),    number("zaklad23"), number("dan23"),
                                     day("vystavena"),     day("splatnost"), day("uskut"),       text("sklad", 3)};
        // Goes last, because its value is pushed behind those of kotanHeader below.
        if (priceGroup)
            fields.push_back(text("censkup", 3));
        DbfWriter header(fields);
        for (Values values : headers) {
            if (priceGroup)
                values.push_back(Value(*priceGroup));
            header.append(values);
        }
        header.save(path("POH1.DBF"), Date(2026, 3, 10));
        // A batch without rows is POH1.DBF alone, and its invoices become TypFa::BezRadku.
        if (rows.empty())
            return;
        DbfWriter row(
            {text("doklad", 10), text("nazev", 40), number("cena"), number("pocet"), number("kcs"), number("dan")});
        for (const Values& values : rows)
            row.append(values);
        row.save(path("faktur.dbf"), Date(2026, 3, 10));
    }

    // The count is 1, so the price and the row's amount are the same number. Rows find their
    // invoice by the document number, the first value.
    static Values kotanRow(const QString& document, Decimal amount, Decimal rate = 21)
    {
        return {Value(document), Value(QString("Montáž")), Value(amount), Value(Decimal(1)), Value(amount),
                Value(rate)};
    }

    // Made anew for each test and deleted with it, so no batch is seen by another test.
    QTemporaryDir folder;
};

TEST_F(OutsideTables, AKotanBatchWithATextLongerThanItsFieldIsRefused)
{
    Values header = kotanHeader("K1");
    // One character more than the invoice's 100, yet within the 120 of the file's column. The text
    // therefore reaches the import whole, and the refusal is the import's own.
    header[3] = Value(QString(101, 'n'));
    writeKotan({header});
    EXPECT_THAT(errorOf([&] { importKotanBatch(company, folder.path()); }).toStdString(),
                testing::HasSubstr("POH1.DBF, záznam 1: Text „nnnnnnnnnnnnnnnnnnnn…nnnnnnnnnnnnnnnnnnn“ se do údaje "
                                   "„Odběratel“ nevejde: má 101 znaků, údaj jich pojme 100."));
    EXPECT_EQ(db.count(Poh1::table()), 0);
}

TEST_F(OutsideTables, AKotanBatchBecomesInvoicesOfTheKindsSeries)
{
    // The rows of K1 add up to its header's base, 600 + 400 = 1000. K2 has no rows, and the row of
    // X9 belongs to no header: it brings neither an invoice nor a refusal.
    writeKotan({kotanHeader("K1"), kotanHeader("K2", "FV", "7002")},
               {kotanRow("K1", 600), kotanRow("K1", 400), kotanRow("X9", 50)});
    QStringList waited;
    // The callback gets a text at the start of each stage. The checks come first, since they can
    // refuse the batch before anything is loaded.
    const OutsideImport imported =
        importKotanBatch(company, folder.path(), {}, [&](const QString& text) { waited << text; });
    ASSERT_EQ(imported.summary.text(), "Uloženo dokladů: 2, beze změny: 0, odmítnuto: 0, nezpracováno: 0.");
    ASSERT_EQ(imported.added.size(), 2u);
    EXPECT_EQ(waited, (QStringList{"Probíhají kontroly...", "Probíhá načítání..."}));

    const Record withRows = db.find(Poh1::table(), imported.added[0]).value();
    // The number comes from the series of the kind FV; K1 only ties the batch's rows to their
    // header.
    EXPECT_NE(withRows[Poh1::doklad], "K1");
    EXPECT_EQ(withRows[Poh1::typfa], TypFa::Textova);
    EXPECT_EQ(withRows[Poh1::kcs], 1210);
    EXPECT_EQ(withRows[Poh1::zakzal22], 1000);
    // A year of the last century two digits long is this one's.
    EXPECT_EQ(withRows[Poh1::uskut], Date(2026, 3, 2));
    // The two of K1, without the stray one of X9.
    EXPECT_EQ(db.select(Query(Poh1r::id_hlava == withRows.id())).size(), 2u);

    const Record rowless = db.find(Poh1::table(), imported.added[1]).value();
    // There are no rows to add up, so the amounts are those of the header: 1000 and 210 make 1210.
    EXPECT_EQ(rowless[Poh1::typfa], TypFa::BezRadku);
    EXPECT_EQ(rowless[Poh1::dan22], 210);
    EXPECT_EQ(rowless[Poh1::kcs], 1210);
}

TEST_F(OutsideTables, AKotanBatchWithAForeignKindOrADuplicateIsRefusedWhole)
{
    // K1 has nothing wrong with it, but the check covers the whole batch before anything is
    // stored, so the kind of K2 keeps both out.
    writeKotan({kotanHeader("K1"), kotanHeader("K2", "FP", "7002")});
    EXPECT_EQ(errorOf([&] { importKotanBatch(company, folder.path()); }),
              "Chyby při načtení:\n\nK2 DD: FP není v číselníku\n\nDávka vydaných faktur nebyla přihrána.");

    writeKotan({kotanHeader("K1")});
    importKotanBatch(company, folder.path());
    // A duplicate is the same customer with the same variable symbol, whatever the document
    // number. Both headers carry 7001, which the K1 stored above already has, so each is reported.
    writeKotan({kotanHeader("K3"), kotanHeader("K4", "FV", "7001")});
    EXPECT_EQ(errorOf([&] { importKotanBatch(company, folder.path()); }),
              "Chyby při načtení:\n\nK3 DUP: duplicita IČ 25063677 VS 7001\nK4 DUP: duplicita IČ 25063677 VS 7001"
              "\n\nDávka vydaných faktur nebyla přihrána.");
    // The one invoice is that of the middle batch; the refused batches before and after it added
    // nothing.
    EXPECT_EQ(db.select(Poh1::table()).size(), 1u);
}

TEST_F(OutsideTables, AKotanInvoiceThatIsRefusedIsListedAndTheOthersAreStoredWithoutIt)
{
    Values stranger = kotanHeader("K2", "FV", "7002");
    // Eight nines fail the check digit. The weights 8 to 2 on the first seven give 9 × 35 = 315,
    // which leaves 7 when divided by 11, so the last digit would have to be 4.
    stranger[2] = Value(QString("99999999"));
    // The price group "1" makes the batch add customers whom the partners lack. That is how K2
    // gets as far as the card that cannot be created.
    writeKotan({kotanHeader("K1"), stranger, kotanHeader("K3", "FV", "7003")}, {}, "1");
    const OutsideImport imported = importKotanBatch(company, folder.path());

    ASSERT_EQ(imported.summary.refused.size(), 1u);
    // The list names a refused invoice by the batch's number, as no number of the series stays
    // with it.
    EXPECT_EQ(imported.summary.refused[0].name, "Č.faktury K2");
    EXPECT_EQ(imported.summary.refused[0].reason, "IČO 99999999 je formálně chybné. Kartu firmy s ním nelze založit.");
    EXPECT_EQ(imported.summary.stored, 2);
    // The ids come in the order of the batch, so index 1 is K3. An ASSERT, because the lines below
    // index into the list.
    ASSERT_EQ(imported.added.size(), 2u);
    // The refused one left nothing, not even a number of the series: the third follows the first.
    const Record first = db.get(Poh1::table(), imported.added[0]);
    const Record third = db.get(Poh1::table(), imported.added[1]);
    EXPECT_EQ(first[Poh1::variabil], "7001");
    EXPECT_EQ(third[Poh1::variabil], "7003");
    EXPECT_EQ(third[Poh1::doklad].toLongLong(), first[Poh1::doklad].toLongLong() + 1);
    EXPECT_EQ(db.count(Poh1::table()), 2);
    EXPECT_FALSE(db.exists(Cisico::ico == "99999999"));
    EXPECT_FALSE(db.exists(Poh1::variabil == "7002"));
}

// A batch without a day of issue gives the invoice none: the invoice's check refuses it, and no day is made up.
TEST_F(OutsideTables, AKotanInvoiceWithoutADayOfIssueIsRefusedNamingIt)
{
    Values undated = kotanHeader("K2", "FV", "7002");
    // Position 8 is vystavena. The other values are in order, so the empty day is the only thing
    // to refuse.
    undated[8] = Value(Date());
    writeKotan({kotanHeader("K1"), undated});
    const OutsideImport imported = importKotanBatch(company, folder.path());
    ASSERT_EQ(imported.summary.refused.size(), 1u);
    EXPECT_EQ(imported.summary.refused[0].name, "Č.faktury K2");
    EXPECT_EQ(imported.summary.refused[0].reason, "Datum vystavení nemůže být prázdné!");
    EXPECT_EQ(imported.summary.stored, 1);
    EXPECT_FALSE(db.exists(Poh1::variabil == "7002"));
}

// Nor is a due day or a day of the taxable supply made up from the day of issue: what the batch leaves empty stays
// empty, and the invoice's check refuses it.
TEST_F(OutsideTables, AKotanInvoiceKeepsEmptyTheDaysThatTheBatchLeavesEmpty)
{
    // One day is emptied at a time, so each has to be refused for itself. If the import filled it
    // in from the day of issue, the invoice would be stored and the list of refused ones empty.
    for (const int day : {9, 10}) { // splatnost, uskut
        SCOPED_TRACE(day);
        db.remove(Query(Poh1::table()));
        Values undated = kotanHeader("K2", "FV", "7002");
        undated[static_cast<std::size_t>(day)] = Value(Date());
        writeKotan({undated});
        const OutsideImport imported = importKotanBatch(company, folder.path());
        ASSERT_EQ(imported.summary.refused.size(), 1u);
        EXPECT_EQ(imported.summary.refused[0].name, "Č.faktury K2");
        EXPECT_FALSE(db.exists(Poh1::variabil == "7002"));
    }
}

TEST_F(OutsideTables, ACancelledRunKeepsWhatItStoredAndLeavesTheRestUntouched)
{
    writeKotan({kotanHeader("K1"), kotanHeader("K2", "FV", "7002"), kotanHeader("K3", "FV", "7003")});
    int asked = 0;
    // The import asks before each invoice. The first time asked becomes 1 and K1 is stored; the
    // second time it is 2, which stops the run with K2 and K3 left. What was stored before is not
    // taken back.
    const OutsideImport imported = importKotanBatch(company, folder.path(), {.cancelled = [&] { return ++asked > 1; }});
    EXPECT_EQ(imported.summary.stored, 1);
    EXPECT_EQ(imported.summary.left, 2);
    ASSERT_EQ(imported.added.size(), 1u);
    EXPECT_EQ(db.get(Poh1::table(), imported.added[0])[Poh1::variabil], "7001");
    EXPECT_EQ(db.count(Poh1::table()), 1);
}

TEST_F(OutsideTables, AnInvoiceFromOutsideIsPostedIssuesNoStockAndWhenRefusedLeavesNothing)
{
    company.oFConfig.set(lVrkOdpDleFak, true);
    // Builds a stock invoice of one row at 100 and 21 %, which totals 121. Each call also inserts
    // a card of its own, since the row needs a card's id.
    const auto invoiceOf = [&](const QString& number, const QString& ico, const QString& kind) {
        Record header = newInvoice(company, issuedInvoiceProfile(), ico, kind, company.workingDate());
        header.set(Poh1::doklad, number).set(Poh1::typfa, TypFa::Skladova).set(Poh1::sklad, "1");
        Record card(Sklkarta::table());
        // The 10 pieces cover the 2 of the row, so the empty Sklpoh checked at the end does not
        // come from goods being short.
        db.insert(card.set(Sklkarta::sklad, "1").set(Sklkarta::oznaceni, "SROUB").set(Sklkarta::stavpj, 10));
        Record row(Poh1r::table());
        row.set(Poh1r::typ, TypKarty::Zbozi).set(Poh1r::material, "SROUB").set(Poh1r::sklad, "1");
        row.set(Poh1r::idkarta, card.id()).set(Poh1r::pocet, 2).set(Poh1r::kcs, 100).set(Poh1r::kcraduct, 100);
        return OutsideInvoice{.header = header, .rows = {row.set(Poh1r::dan, "21")}};
    };

    // A customer whom the partners lack is added with it; a refused one takes him back.
    OutsideInvoice refused = invoiceOf("FV1", "27082440", "FV");
    // The form of payment is emptied to bring about the refusal. The customer is new, so the test
    // sees whether his card goes away together with the invoice.
    refused.header.set(Poh1::foruhr, QString());
    refused.customer = Record(Cisico::table()).set(Cisico::ico, "27082440").set(Cisico::nazev, "Beta a.s.");
    EXPECT_EQ(errorOf([&] { appendOutsideInvoice(company, issuedInvoiceProfile(), refused); }),
              "Forma úhrady musí být vyplněna!");
    EXPECT_FALSE(db.exists(Cisico::ico == "27082440"));
    EXPECT_EQ(db.count(Poh1::table()), 0);

    const std::optional<Id> added =
        appendOutsideInvoice(company, issuedInvoiceProfile(), invoiceOf("FV2", "25063677", "FV"));
    // An id means that the invoice was stored. A refusal throws, and a number that the register
    // already holds gives an empty result without an error, as the last call shows.
    ASSERT_TRUE(added);
    const Record stored = db.get(Poh1::table(), *added);
    EXPECT_EQ(stored[Poh1::doklad], "FV2");
    EXPECT_EQ(stored[Poh1::kcs], 121);
    // The link to the journal is filled, so the invoice was posted as it was stored.
    EXPECT_NE(stored[Poh1::id_denik], 0);
    EXPECT_EQ(db.count(Sklpoh::table()), 0) << "the program that issued it issued its goods";
    EXPECT_FALSE(appendOutsideInvoice(company, issuedInvoiceProfile(), invoiceOf("FV2", "25063677", "FV")))
        << "the register holds its number";
    EXPECT_EQ(db.count(Poh1::table()), 1);
}

/// The other system's table: one record for each row, its document's header repeated.
class UlbraTable : public OutsideTables {
protected:
    static Values record(const QString& prefix, const QString& number, const QString& order, Decimal base)
    {
        // The order is that of the fields in write(), and tests replace values by index: 2 is
        // dokl_druh, 4 dokl_cis, 6 duzp_dat, 8 zakzn_jmen, 13 rozliseni, 15 dph_szb and 16
        // zaklad_1. The days are texts, and dokl_dat has a time behind the day, which the import
        // drops.
        return {Value(QString("Z")),
                Value(order),
                Value(QString("F")),
                Value(prefix),
                Value(number),
                Value(QString("02.03.2026 10:15")),
                Value(QString("02.03.2026")),
                Value(QString("16.03.2026")),
                Value(QString("Alfa s.r.o.")),
                Value(QString("25063677")),
                Value(QString("Dlouhá 5")),
                Value(QString("61200")),
                Value(QString("Brno")),
                Value(QString("KOD1")),
                Value(Decimal(1)),
                Value(Decimal(21)),
                Value(base),
                Value(Decimal()),
                Value(Decimal())};
    }

    // Writes to the same path each time, so a later call replaces the table of an earlier one.
    // Some columns are wider than the invoice's fields, so that a text too long gets into the file
    // uncut and it is the import that meets it.
    QString write(const std::vector<Values>& records)
    {
        DbfWriter table({text("zak_druh", 1), text("zak_cis", 10), text("dokl_druh", 2), text("dokl_pfx", 6),
                         text("dokl_cis", 12), text("dokl_dat"), text("duzp_dat"), text("splat_dat"),
                         text("zakzn_jmen", 60), text("zakzn_ico", 10), text("zakzn_ulic", 40), text("zakzn_psc", 6),
                         text("zakzn_obec", 40), text("rozliseni", 40), number("poc_sklad"), number("dph_szb"),
                         number("zaklad_1"), number("zaklad_2"), number("zaklad_0")},
                        CodePage::Dos852);
        for (const Values& values : records)
            table.append(values);
        table.save(path("ULBRA.DBF"), Date(2026, 3, 10));
        return path("ULBRA.DBF");
    }
};

TEST_F(UlbraTable, TheRowsOfOneDocumentMakeOneInvoiceAndOtherDocumentsAreLeftOut)
{
    // Prefix and number make the document: the first two records share 202001 and 15 although
    // their orders differ, and become one invoice of 600 + 400, with 21 % tax 1210. The record
    // with the prefix 202101 is the document left out, counted in total but not in accepted.
    const QString file =
        write({record("202001", "15", "A", 600), record("202001", "15", "B", 400), record("202101", "16", "A", 100)});
    const OutsideImport imported = importUlbraTable(company, file, "FV", true);
    EXPECT_EQ(imported.accepted, 1);
    EXPECT_EQ(imported.total, 2);
    ASSERT_EQ(imported.added.size(), 1u) << imported.summary.text().toStdString();
    // The document left out was never the run's: nothing was left unreached.
    EXPECT_EQ(imported.summary.left, 0);
    const Record invoice = db.find(Poh1::table(), imported.added[0]).value();
    // The prefix and the number joined, 202001 and 15, not a number of the series.
    EXPECT_EQ(invoice[Poh1::doklad], "20200115");
    EXPECT_EQ(invoice[Poh1::kcs], 1210);
    EXPECT_EQ(invoice[Poh1::vystavena], Date(2026, 3, 2));
    EXPECT_TRUE(invoice[Poh1::zesouboru]);
    EXPECT_EQ(db.select(Query(Poh1r::id_hlava == invoice.id())).size(), 2u);
    // The customer whom the register had takes the address that the other system keeps.
    const Record customer = db.first(Cisico::ico == "25063677").value();
    EXPECT_EQ(customer[Cisico::ulice], "Dlouhá 5");
    EXPECT_EQ(customer[Cisico::misto], "Brno");

    // The same table again, as after a run that was cut off, brings nothing twice.
    const OutsideImport again = importUlbraTable(company, file, "FV", true);
    EXPECT_EQ(again.added, Ids());
    EXPECT_EQ(again.summary.unchanged, 1);
    EXPECT_EQ(db.count(Poh1::table()), 1);

    // Another document of a number that the register holds keeps its own number unique.
    const OutsideImport other = importUlbraTable(company, write({record("202001", "15", "C", 500)}), "FV", true);
    ASSERT_EQ(other.added.size(), 1u);
    EXPECT_EQ(db.find(Poh1::table(), other.added[0]).value()[Poh1::doklad], "202001151");
}

// A document that another workstation is importing at this moment is left to it, and a table that it is importing is
// not read at all.
TEST_F(UlbraTable, WhatAnotherWorkstationImportsIsLeftToIt)
{
    const QString file = write({record("202001", "15", "A", 600), record("202001", "16", "A", 400)});
    const std::unique_ptr<Company> other = anotherWorkstation();
    {
        Locks importing(other->db);
        // The import locks the table's name under its absolute path, so the test must spell it the
        // same way. The lock ends with the block, and the imports below can run.
        ASSERT_TRUE(importing.tryName(Poh1::table(), QFileInfo(file).absoluteFilePath()));
        EXPECT_EQ(errorOf([&] { importUlbraTable(company, file, "FV", true); }),
                  "Tabulku ULBRA.DBF právě načítá jiná pracovní stanice. Spusťte import znovu, až skončí.");
    }
    // Both workstations work on one database, so the invoice stored here is what the import below
    // finds as already present.
    const OutsideImport first = importUlbraTable(*other, write({record("202001", "15", "A", 600)}), "FV", true);
    ASSERT_EQ(first.added.size(), 1u);
    // The one that came before passes, the other is new: the table brings it alone.
    const OutsideImport rest = importUlbraTable(
        company, write({record("202001", "15", "A", 600), record("202001", "16", "A", 400)}), "FV", true);
    ASSERT_EQ(rest.added.size(), 1u);
    EXPECT_EQ(db.find(Poh1::table(), rest.added[0]).value()[Poh1::doklad], "20200116");
    EXPECT_EQ(db.count(Poh1::table()), 2);
}

TEST_F(UlbraTable, ADocumentThatIsRefusedIsListedAndTheOthersAreStoredWithoutIt)
{
    Values atUnknownRate = record("202001", "16", "A", 100);
    // Position 15 is the tax rate, and 17 is none of those valid for the invoice.
    atUnknownRate[15] = Value(Decimal(17));
    const QString file = write({record("202001", "15", "A", 600), atUnknownRate, record("202001", "17", "A", 300)});
    const OutsideImport imported = importUlbraTable(company, file, "FV", true);

    ASSERT_EQ(imported.summary.refused.size(), 1u);
    EXPECT_EQ(imported.summary.refused[0].name, "Č.faktury 20200116");
    EXPECT_EQ(imported.summary.refused[0].reason, "V řádcích se vyskytují neplatné sazby DPH.");
    ASSERT_EQ(imported.added.size(), 2u);
    EXPECT_EQ(db.get(Poh1::table(), imported.added[0])[Poh1::doklad], "20200115");
    EXPECT_EQ(db.get(Poh1::table(), imported.added[1])[Poh1::doklad], "20200117");
    EXPECT_FALSE(db.exists(Poh1::doklad == "20200116"));
    // One row for each of the two stored invoices: the refused one left no rows behind either.
    EXPECT_EQ(db.count(Poh1r::table()), 2);
}

// A day that cannot be, or one written otherwise, was stored as no day at all: the invoice is refused, naming it.
TEST_F(UlbraTable, ADayThatCannotBeReadRefusesItsDocument)
{
    // The first day has the right form but is not in the calendar, the second is a real day in
    // another notation, the third is no date at all. The reason tells the first from the other
    // two.
    const struct {
        const char* day;
        QString reason;
    } cases[] = {
        {"30.02.2026", "Záznam tabulky, údaj duzp_dat: „30.02.2026“ není skutečný den."},
        {"2026-03-02", "Záznam tabulky, údaj duzp_dat: „2026-03-02“ není datum v zápisu den.měsíc.rok."},
        {"x", "Záznam tabulky, údaj duzp_dat: „x“ není datum v zápisu den.měsíc.rok."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.day);
        Values wrong = record("202001", "16", "A", 100);
        // Position 6 is duzp_dat. The document number can stay the same in each round, as a
        // refused document leaves nothing that would clash.
        wrong[6] = Value(QString(each.day));
        const OutsideImport imported = importUlbraTable(company, write({wrong}), "FV", true);
        ASSERT_EQ(imported.summary.refused.size(), 1u);
        EXPECT_EQ(imported.summary.refused[0].reason, each.reason);
        EXPECT_TRUE(imported.added.empty());
    }
}

// The kind chosen for the table is no kind of the register: its documents are taken all the same, as tax documents
// of the type D1 with no supply code, their rows without posting accounts.
TEST_F(UlbraTable, ADocumentOfAKindThatTheKindsLackIsTakenAsATaxDocument)
{
    const QString file = write({record("202001", "15", "A", 600), record("202001", "16", "A", 400)});
    const OutsideImport imported = importUlbraTable(company, file, "FX", true);
    ASSERT_EQ(imported.added.size(), 2u) << imported.summary.text().toStdString();
    for (const Id added : imported.added) {
        const Record invoice = db.get(Poh1::table(), added);
        EXPECT_EQ(invoice[Poh1::druh], "FX");
        EXPECT_EQ(invoice[Poh1::ex], "D1");
        EXPECT_EQ(invoice[Poh1::kodpln], "");
        for (const Record& row : db.select(Query(Poh1r::id_hlava == added))) {
            EXPECT_EQ(row[Poh1r::md], "");
            EXPECT_EQ(row[Poh1r::d], "");
        }
    }
}

// A text longer than the field that it fills was cut into another name or number.
TEST_F(UlbraTable, ATextLongerThanItsFieldRefusesItsDocument)
{
    // One character over the limits of 50 and 30. The last letter differs, so the shortened text
    // in the message shows that it keeps the end.
    const QString name = QString(50, 'n') + "o";
    const QString code = QString(30, 'k') + "l";
    // The third case is about the joined number: 12345 would fit by itself, but with the prefix
    // 202001 it has 6 + 5 = 11 characters for a field of 10. The reason then names both columns.
    const struct {
        int field;
        QString text, reason;
    } cases[] = {
        {8, name,
         "Záznam tabulky, údaj zakzn_jmen: text „nnnnnnnnnnnnnnnnnnnn…nnnnnnnnnnnnnnnnnno“ má 51 znaků, pole jich "
         "pojme 50."},
        {4, "12345678901", "Záznam tabulky, údaj dokl_cis: text „12345678901“ má 11 znaků, pole jich pojme 10."},
        {4, "12345", "Záznam tabulky, údaj dokl_pfx a dokl_cis: text „20200112345“ má 11 znaků, pole jich pojme 10."},
        {13, code, "Záznam tabulky, údaj rozliseni: text „" + code + "“ má 31 znaků, pole jich pojme 30."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reason.toStdString());
        Values wrong = record("202001", "16", "A", 100);
        wrong[each.field] = Value(each.text);
        const OutsideImport imported = importUlbraTable(company, write({wrong}), "FV", true);
        ASSERT_EQ(imported.summary.refused.size(), 1u);
        EXPECT_EQ(imported.summary.refused[0].reason, each.reason);
        EXPECT_TRUE(imported.added.empty());
    }
}

TEST_F(UlbraTable, AHeaderOfTheMemoVariantIsReadAndTheFileIsLeftAsItWas)
{
    const QString file = write({record("202001", "15", "A", 1000)});
    QByteArray bytes = readFile(file);
    // The first byte of a DBF header gives the kind of table, and 0x8b is that of dBase IV with a
    // memo. The records behind the header stay as they were written.
    bytes[0] = char(0x8b);
    bytes[28] = 0x02; // says that there is a memo file, which there is not
    writeFile(file, bytes);

    const OutsideImport imported = importUlbraTable(company, file, "FV", false);
    EXPECT_EQ(imported.added.size(), 1u) << imported.summary.text().toStdString();
    // The import may overlook the header's claim, but must not mend it in the user's file.
    EXPECT_EQ(readFile(file), bytes);

    // Three bytes are too few for a DBF header, so the table can't even be opened.
    writeFile(file, "nic");
    EXPECT_EQ(errorOf([&] { importUlbraTable(company, file, "FV", false); }),
              "Dodanou tabulku se nepodařilo otevřít. Je buď poškozená anebo v neznámém formátu!");
}

TEST_F(UlbraTable, ATableLargerThanAnImportTakesIsRefusedBeforeItIsRead)
{
    const QString file = path("ULBRA.DBF");
    QFile sparse(file);
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sparse.resize(2048 * megabyte)); // holds nothing, so reading it would read 2 GB of zeros
    sparse.close();
    // The message is about the size. Had the import gone on to the zeros, it would have to
    // complain of a damaged table, as it does in the test above.
    EXPECT_THAT(errorOf([&] { importUlbraTable(company, file, "FV", true); }).toStdString(),
                testing::EndsWith("ULBRA.DBF je příliš velký."));
    EXPECT_EQ(db.count(Poh1::table()), 0);
}

// The table is read a record at a time, its documents kept as the numbers of their records. Over tables drawn at
// random, with documents whose rows are spread among others', deleted records and documents left out, every document
// taken becomes the invoice of all its rows in the order of the table, the documents in the order in which the table
// first names them.
TEST_F(UlbraTable, OverDrawnTablesEachDocumentTakenBecomesTheInvoiceOfItsRows)
{
    // A fixed seed draws the same tables on each run, so a failure in a given round can be
    // repeated. Another draw added in between changes all the tables after it.
    QRandomGenerator random(83);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // What the import should make of one document, worked out here while the table is being
        // written.
        struct Expected {
            QString number;
            QStringList codes;
            Decimal bases;
        };
        std::vector<Expected> expected;
        // Leads from prefix and number to the document's index in expected. A document left out is
        // in documents but not here, which is how the loop tells them apart.
        std::map<QString, std::size_t> places; // of the documents taken
        std::set<QString> documents;
        DbfWriter table({text("zak_druh", 1), text("zak_cis", 10), text("dokl_druh", 2), text("dokl_pfx", 6),
                         text("dokl_cis", 12), text("dokl_dat"), text("duzp_dat"), text("splat_dat"),
                         text("zakzn_jmen", 60), text("zakzn_ico", 10), text("zakzn_ulic", 40), text("zakzn_psc", 6),
                         text("zakzn_obec", 40), text("rozliseni", 40), number("poc_sklad"), number("dph_szb"),
                         number("zaklad_1"), number("zaklad_2"), number("zaklad_0")},
                        CodePage::Dos852);
        const int records = 1 + random.bounded(60);
        for (int each = 0; each < records; ++each) {
            // Three prefixes and eight numbers allow at most 24 documents, so in a longer table
            // their rows repeat and mix. The third prefix is one that the import leaves out. The
            // round's hundred keeps numbers apart between rounds: round 3 draws 300 to 307.
            const QString prefix = QStringList{"20201", "20301", "20211"}[random.bounded(3)];
            const QString number = QString::number(round * 100 + random.bounded(8));
            Values values = record(prefix, number, "A", Decimal(1 + random.bounded(900)));
            // Differs for each record, so comparing the codes also shows a row that is lost,
            // doubled or out of order.
            const QString code = QString("K%1").arg(each);
            values[13] = Value(code);
            const QString key = prefix + number;
            // Asked before the key is inserted below. Deleted records never get that far, so a
            // document whose first record is deleted begins with its next one.
            const bool isNew = !documents.contains(key);
            // A document's kind is that of its first record; the same kind on its other records.
            if (isNew && random.bounded(5) == 0)
                values[2] = Value(QString("FA"));
            else if (!isNew && !places.contains(key))
                values[2] = Value(QString("FA"));
            const bool deleted = random.bounded(8) == 0;
            table.append(values, deleted);
            // The record is in the file but must count for nothing: neither its document nor its
            // amount is expected.
            if (deleted)
                continue;
            documents.insert(key);
            const bool taken = values[2].toPlain() == "F" && prefix != "20211";
            if (isNew && taken) {
                // The size before the push is the index of the new entry, which keeps expected in
                // the order in which documents first appear.
                places[key] = expected.size();
                expected.push_back({prefix + number, {}, Decimal()});
            }
            // Holds for the first record too, as its place was made just above. Position 16 is
            // zaklad_1, the row's base.
            if (places.contains(key)) {
                expected[places[key]].codes << code;
                expected[places[key]].bases += values[16].number();
            }
        }
        table.save(path("ULBRA.DBF"), Date(2026, 3, 10));
        // The invoices of the round before go, so each table is imported into an empty register.
        db.remove(Query(Poh1::table()));

        const OutsideImport imported = importUlbraTable(company, path("ULBRA.DBF"), "FV", true);
        // The total counts each document with at least one record not deleted, accepted only those
        // taken.
        EXPECT_EQ(imported.total, std::ssize(documents));
        EXPECT_EQ(imported.accepted, std::ssize(expected));
        EXPECT_EQ(imported.summary.left, 0);
        // An ASSERT, since the loop below reads added at each index of expected. Equal positions
        // also prove the order of the documents.
        ASSERT_EQ(imported.added.size(), expected.size()) << imported.summary.text().toStdString();
        for (std::size_t at = 0; at < expected.size(); ++at) {
            const Record invoice = db.get(Poh1::table(), imported.added[at]);
            EXPECT_EQ(invoice[Poh1::doklad], expected[at].number);
            QStringList codes;
            Decimal bases;
            // Sorted by the row number, without which the database might return the rows in any
            // order and the comparison of codes would mean nothing.
            for (const Record& row : db.select(Query(Poh1r::id_hlava == invoice.id()).orderBy(Poh1r::pc))) {
                codes << row[Poh1r::material];
                bases += row[Poh1r::kcs];
            }
            EXPECT_EQ(codes, expected[at].codes);
            EXPECT_EQ(bases, expected[at].bases);
        }
    }
}

} // namespace
} // namespace kolt
