/*
 * Reads ISDOC files and stores them as issued invoices, checking what comes back or why a file is
 * refused. Samples test the refusals; for the round trips, invoices are stored, exported and
 * deleted, so that importing the file meets a company that no longer has them. A second fixture
 * builds on the first and runs a whole watched folder, answering the import's dialogs in code and
 * looking at which files are archived, which stay and what the log says. Both check files against
 * the schemas in the samples, so the tests that import a file are skipped without them.
 */
#include "company/keys/exchange.h"
#include "invoices/xml/import_run.h"
#include "invoices/xml/invoice_import.h"
#include "invoices/xml/isdoc.h"
#include "platform/files.h"
#include "stored_invoices.h"
#include "support/samples.h"
#include "support/tools.h"

#include <QTemporaryDir>

namespace kolt {
namespace {

/// Imports ISDOC files into the issued invoices of the company.
class IsdocImport : public StoredInvoices {
protected:
    IsdocImport()
    {
        options.cDruh = "FV";
        options.cSklad = "1";
    }

    // The schemas are loaded on the first call and kept for the rest of the test, so tests that
    // never read a file do not load them. The reference is valid as long as the fixture.
    const IsdocSchemas& schemas()
    {
        if (!m_schemas)
            m_schemas.emplace(samplePath("isdoc/xsd"));
        return *m_schemas;
    }

    ImportedDocument import(const QByteArray& content)
    {
        return importIssuedInvoice(company, readIsdocFile(content, schemas()), options, "FA_20260310_120000.ISDOC");
    }

    /// The file of an invoice that was stored and exported, and then deleted, as another company would send it.
    QByteArray exportedAway(const Record& header, Records rows = {row()}, IsdocVersion version = IsdocVersion::V6_0_1)
    {
        // The invoice has to be in the database while it is read for the export, and must be gone
        // before the file is imported, because a number already on record is refused.
        const Record kept = store(header, rows);
        const QByteArray file = writeIsdoc(readIssuedInvoice(company, kept).value(), version);
        // The rows go first, found by the id of their header, and then the header itself.
        db.remove(Query(Poh1r::id_hlava == kept.id()));
        db.remove(Poh1::table(), kept.id());
        return file;
    }

    /// Deducts an advance of the basic rate from an invoice of `invoice()`.
    static Record deducting(Record header, Decimal base, Decimal tax)
    {
        for (const BreakdownFields* in : {&inHomeCurrency, &inDocumentCurrency}) {
            header.set(in->advanceBase[Slot::Basic], base).set(in->advanceTax[Slot::Basic], tax);
            header.set(in->remainingBase[Slot::Basic], 1000 - base).set(in->tax[Slot::Basic], 210 - tax);
            header.set(in->advances, base + tax).set(in->totalWithAdvances, 1210);
            header.set(in->total, 1210 - base - tax);
        }
        return header;
    }

    /// The invoice of `invoice()` in euros at 25 crowns, its rows priced in euros.
    static Record inEuros(const QString& number)
    {
        Record header = invoice(number).set(Poh1::mena, "EUR").set(Poh1::kurz, 25).set(Poh1::radkycizi, true);
        return withAmounts(withAmounts(header, inDocumentCurrency, Slot::Basic, 1000, 210), inHomeCurrency, Slot::Basic,
                           25000, 5250);
    }

    Record stored(const ImportedDocument& imported) { return db.find(Poh1::table(), imported.added.at(0)).value(); }

    InvoiceImportOptions options;

private:
    std::optional<IsdocSchemas> m_schemas;
};

// Folds the possible endings of an import into one string for a table of cases: the reasons in the
// result joined by " | ", the text of a thrown Refusal, or the payable amount with two decimals
// when the invoice was stored. The result is looked at first, since a refused document has no
// added id to look up.
QString outcomeOf(const std::function<ImportedDocument()>& import, Database& db)
{
    try {
        const ImportedDocument imported = import();
        if (!imported.refused.isEmpty())
            return imported.refused.join(" | ");
        return db.find(Poh1::table(), imported.added.at(0)).value()[Poh1::kcs].toString(2);
    } catch (const Refusal& refusal) {
        return refusal.text();
    }
}

TEST_F(IsdocImport, TheSamplesAreImportedOrRefusedWithTheirReason)
{
    SKIP_WITHOUT_SAMPLES();
    const QString unknownRate = "Na řádku máte nepovolenou sazbu DPH!";
    const struct {
        const char* file;
        QString outcome; ///< the start of the payable amount or of the refusal
    } cases[] = {
        {"5.1-basic.isdoc", "XML soubor obsahuje chyby. Validace vůči XSD schématu se nezdařila.\n\nPopis chyby:\n"
                            "řádek 50: Element '{http://isdoc.cz/namespace/invoice}PostalZone'"},
        // Paid deposits of 300 on an invoice of nought leave -300 to pay, which the file does not say.
        {"5.2-basic.isdoc", "Řádky faktury dávají k úhradě -300 CZK, soubor však uvádí 0 CZK."},
        // Rates of 19 % and less that were never Czech ones on those days.
        {"5.2-sample.isdoc", unknownRate},
        {"6.0.1-invalid-no-namespace.isdoc", "XML soubor obsahuje chyby."},
        {"6.0.1-invalid-no-vat-flag.isdoc", "XML soubor obsahuje chyby."},
        {"6.0.1-standard-example.isdoc", unknownRate},
        // The customer's IČO fails its check digit, as a typed one would.
        {"6.0.2-minimal.isdoc", "Import nebyl proveden, žádný záznam nebyl uložen."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file);
        // The import runs inside the lambda so that outcomeOf can catch a Refusal thrown while the
        // file is read, and one bad sample does not end the loop.
        const QString outcome = outcomeOf([&] { return import(sampleBytes(QString("isdoc/") + each.file)); }, db);
        // Only the start is compared, as some messages go on with details.
        EXPECT_TRUE(outcome.startsWith(each.outcome)) << outcome.toStdString();
    }
    // Every sample above is refused, so not a single header may be left behind, even by those
    // refused after they were read.
    EXPECT_TRUE(db.select(Poh1::table()).empty());
}

TEST_F(IsdocImport, OurOwnExportsComeBackWithTheirTotalsPartnerAndRows)
{
    // The files are our own, but the schemas they are checked against lie among the samples.
    SKIP_WITHOUT_SAMPLES();
    // The cases differ in the version of the format, in having a second rate, and in sign. The
    // second rate adds 500 with a tax of 12 %, which is 60; the credit note has its row, base and
    // tax all negative.
    const struct {
        const char* name;
        IsdocVersion version;
        Record header;
        Records rows;
    } cases[] = {
        {"home 6.0.1", IsdocVersion::V6_0_1, invoice("FV26001"), {row()}},
        {"home 5.2", IsdocVersion::V5_2, invoice("FV26002"), {row()}},
        {"two rates",
         IsdocVersion::V6_0_1,
         withAmounts(invoice("FV26003"), inHomeCurrency, Slot::Reduced, 500, 60),
         {row(), row(500, "12")}},
        {"credit note",
         IsdocVersion::V6_0_1,
         withAmounts(invoice("FV26004").set(Poh1::dobropis, true), inHomeCurrency, Slot::Basic, -1000, -210),
         {row(-1000)}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The result is compared with the record that the case was built from, as the stored
        // invoice is deleted by the export.
        const Record& exported = each.header;
        const QByteArray file = exportedAway(exported, each.rows, each.version);

        const ImportedDocument imported = import(file);
        // The test stops here on a refusal, because stored() takes the first added id and there
        // would be none.
        ASSERT_EQ(imported.refused, QStringList());
        const Record back = stored(imported);
        EXPECT_EQ(back[Poh1::doklad], exported[Poh1::doklad]);
        EXPECT_EQ(back[Poh1::icoodb], "25063677");
        EXPECT_EQ(back[Poh1::kcs], exported[Poh1::kcs]);
        if (exported[Poh1::radkycizi]) {
            EXPECT_EQ(back[Poh1::castka], exported[Poh1::castka]);
        }
        EXPECT_EQ(back[Poh1::mena], exported[Poh1::mena]);
        EXPECT_EQ(back[Poh1::dan22], exported[Poh1::dan22]);
        EXPECT_EQ(back[Poh1::zaloha22], exported[Poh1::zaloha22]);
        EXPECT_EQ(back[Poh1::zalohakcs], exported[Poh1::zalohakcs]);
        EXPECT_EQ(back[Poh1::dobropis], exported[Poh1::dobropis]);
        // The order matters, since the rows are compared by position with those of the case.
        const Records rows = db.select(Query(Poh1r::id_hlava == back.id()).orderBy(Poh1r::pc));
        // The loop indexes both lists with one counter, so a different number of rows has to stop
        // the test first.
        ASSERT_EQ(rows.size(), each.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i][Poh1r::kcs], each.rows[i][Poh1r::kcs]);
            EXPECT_EQ(rows[i][Poh1r::dan], each.rows[i][Poh1r::dan]);
        }
        // Rows of one invoice keep ids of their own.
        if (rows.size() > 1) {
            EXPECT_NE(rows.front().id(), rows.back().id());
        }
    }
}

TEST_F(IsdocImport, AForeignInvoiceWithoutItsRateTakesTheRateListsOrIsRefused)
{
    SKIP_WITHOUT_SAMPLES();
    Record header = invoice("FV26005").set(Poh1::mena, "EUR").set(Poh1::kurz, 25).set(Poh1::radkycizi, true);
    // At 25 crowns, 1000 and 210 euros make 25 000 and 5 250 crowns, so both sets of amounts agree
    // before the rate is taken out of the file.
    header = withAmounts(withAmounts(header, inDocumentCurrency, Slot::Basic, 1000, 210), inHomeCurrency, Slot::Basic,
                         25000, 5250);
    QByteArray file = exportedAway(header);
    // A rate of nought makes the file count as one that states none. If the export wrote the rate
    // in another form, nothing would be replaced, the file would keep its rate and the check for a
    // refusal would fail.
    file.replace("<CurrRate>25</CurrRate>", "<CurrRate>0</CurrRate>");

    const ImportedDocument refused = import(file);
    // This refusal is returned in the result and not thrown, and nothing is stored.
    ASSERT_EQ(refused.refused.size(), 1);
    EXPECT_TRUE(refused.refused.front().startsWith("Soubor neuvádí kurz měny EUR"))
        << refused.refused.front().toStdString();
    EXPECT_TRUE(db.select(Poh1::table()).empty());
}

/// A folder of files, some of which are refused.
class IsdocFolderImport : public IsdocImport, public XmlImportDialogs {
protected:
    // The folders are members and exist before this body runs, so their paths can go into the
    // settings that the import reads.
    IsdocFolderImport() { company.oFConfig.set(cVrkPoh1Imp, watched.path()).set(cVrkPoh1ImpZ, archived.path()); }

    // These overrides answer for the user: the format is ISDOC, no file or folder is picked by
    // hand, and an archived file is never replaced.
    std::optional<XmlFormat> Xml_form() override { return format; }
    // This function hides the inherited member of the same name, which is why the lambda writes
    // IsdocImport::options. The importer refers to the fixture and must not outlive it.
    std::optional<FileImporter> options() override
    {
        return FileImporter([&](const ReceivedDocument& read, const QString& sourceName) {
            return importIssuedInvoice(company, read, IsdocImport::options, sourceName);
        });
    }
    QString chooseFile(const QString&) override { return {}; }
    QString chooseFolder(const QString&) override { return {}; }
    bool replaceArchived(const QString&) override { return false; }

    void put(const QString& name, const QByteArray& content) { writeFile(watched.filePath(name), content); }

    // The invoice is deleted again after the export, so several files can be prepared before one
    // run.
    QByteArray exported(const QString& number) { return exportedAway(invoice(number)); }

    ImportRun run() { return importInvoiceFiles(company, issuedInvoicesImport(), *this, samplePath("isdoc/xsd")); }

    // entryList sorts by name, which lets the tests compare with a fixed list; folders are left
    // out.
    static QStringList in(const QTemporaryDir& folder) { return QDir(folder.path()).entryList(QDir::Files); }

    QTemporaryDir watched;
    QTemporaryDir archived;
    XmlFormat format = XmlFormat::Isdoc;
};

TEST_F(IsdocFolderImport, ARefusedFileStaysWhileTheOthersAreImportedAndArchived)
{
    SKIP_WITHOUT_SAMPLES();
    put("A.ISDOC", exported("FV26001"));
    // The document declares an entity that points to a file on the machine. It has to be refused
    // while loading, so that the content of that file never becomes an invoice number.
    put("B.ISDOC", "<?xml version=\"1.0\"?><!DOCTYPE Invoice [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                   "<Invoice xmlns=\"http://isdoc.cz/namespace/2013\"><ID>&x;</ID></Invoice>");
    put("C.isdoc", exported("FV26002"));
    // D.xml and MRVFAZ1.ISDOC hold good invoices, yet their names keep them out of the run: they
    // stay and are not among the two imported. C.isdoc shows that a lower-case ending is accepted.
    put("D.xml", exported("FV26003"));
    put("MRVFAZ1.ISDOC", exported("FV26004"));
    QFile huge(watched.filePath("E.ISDOC"));
    // Resizing gives a file one byte over the limit without writing any content, so the size alone
    // is tested.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(largestInvoiceFile + 1));
    huge.close();

    const ImportRun first = run();
    EXPECT_EQ(first.importedCount(), 2);
    EXPECT_EQ(first.added.size(), 2u);
    EXPECT_EQ(in(watched), (QStringList{"B.ISDOC", "D.xml", "E.ISDOC", "MRVFAZ1.ISDOC"}));
    // The archived name carries the time of the company's clock. The expected names hold only if
    // that clock shows the same second here as during the run.
    const QString stamp = "_" + company.now().toQDateTime().toString("yyyyMMdd_HHmmss");
    EXPECT_EQ(in(archived), (QStringList{"A" + stamp + ".ISDOC", "C" + stamp + ".isdoc"}));
    EXPECT_TRUE(first.log().contains("B.ISDOC: nenačten (Načtení XML souboru se nezdařilo."))
        << first.log().toStdString();
    EXPECT_TRUE(first.log().contains("E.ISDOC: nenačten (Soubor ")) << first.log().toStdString();
    EXPECT_EQ(db.select(Poh1::table()).size(), 2u);

    // The same invoice once more is not imported twice, and its file stays.
    put("A.ISDOC", readFile(QDir(archived.path()).filePath("A" + stamp + ".ISDOC")));
    // The other files are still in the folder, so they pass through this run again, and none of
    // them may be stored now either.
    const ImportRun second = run();
    EXPECT_EQ(second.importedCount(), 0);
    EXPECT_TRUE(second.log().contains("A.ISDOC: nenačten (Faktura číslo FV26001 už v evidenci je"))
        << second.log().toStdString();
    EXPECT_EQ(db.select(Poh1::table()).size(), 2u);
    EXPECT_TRUE(in(watched).contains("A.ISDOC"));
}

TEST_F(IsdocFolderImport, NoFileEndsTheRunWithAMessage)
{
    // Both folders are empty, so the run ends with a message before there is a file to check; this
    // test therefore does not need the samples.
    EXPECT_EQ(errorOf([&] { run(); }), "Nebyl nalezen žádný soubor.");
}

} // namespace
} // namespace kolt
