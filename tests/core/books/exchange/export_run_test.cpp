/*
 * Runs the XML export of issued invoices from the choice of documents to the files on disk, with
 * the fixture itself answering the dialogs. A test stores invoices, sets the choice, the answers
 * and the settings, and calls run, which returns the paths of the files written. The messages, the
 * progress, the last exported number and the contents of the temporary folder then show what
 * happened to each invoice. The signing test needs the xmlsec1 tool, and the last test measures
 * time, so it depends on the machine.
 */
#include "books/exchange/export_run.h"
#include "company/keys/exchange.h"
#include "platform/zip.h"
#include "stored_invoices.h"
#include "support/tools.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <iostream>

namespace kolt {
namespace {

/// The user confirms what is proposed and marks everything that is offered.
class XmlExport : public StoredInvoices, public XmlExportDialogs {
protected:
    XmlExport()
    {
        // A folder in the settings spares the export from asking for one, and signing is off so
        // that the tests that are not about it get no question.
        company.oFConfig.set(cVrkPoh1Exp, folder.path());
        company.oUConfig.set(nVrkCert, IsdocSigning::Never);
    }

    std::optional<XmlExportChoice> Xml_Fa2xml() override { return choice; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    QString chooseFile(const QString& proposedPath) override { return proposedPath; }
    std::optional<Ids> dlg_XmlExp(const Query& offered) override { return db.ids(offered); }

    std::optional<EdiEnvelope> Dlg_EDI(const EdiEnvelope& proposed) override
    {
        return proposed.lcUserDocid == cancelledEnvelope ? std::nullopt : std::optional(proposed);
    }

    // Questions and notices both go through company.oMsg, so messages holds the questions next to
    // the closing texts, in the order in which they came.
    Answerer answerer() override { return askingUser(company.oMsg); }
    Notices notices() override { return showingUser(company.oMsg); }

    std::optional<Certificate> Xml_podpis() override
    {
        // The count shows whether the export asks for a certificate once for the batch or again
        // for each file. The certificate is made in the keys folder, where the signing test finds
        // cert.pem to verify with.
        ++certificatesChosen;
        return Certificate(readFile(makeTestCertificate(keys.path(), "heslo")), "heslo");
    }

    QStringList run(const std::optional<Record>& current = {}, bool onDetailPage = false)
    {
        // Each run starts with no messages, so a test sees those of its last run alone. The
        // answers are not touched here, as the tests queue them before they call run.
        messages.clear();
        return vytvorxml(company, issuedInvoicesExport(), {Poh1::table(), current, onDetailPage}, *this,
                         {.progress = Progress([&](qint64 done, qint64) { steps = done; }), .cancelled = cancelled});
    }

    // entryList sorts by name and leaves out folders, so the expected lists are alphabetical and
    // not in the order of writing.
    QStringList written() const { return QDir(folder.path()).entryList(QDir::Files); }
    // The number is read as another workstation sees it, not from the settings object that the
    // export has just written to.
    QString lastExported() { return (*anotherWorkstation())[cVrkPoslExpPoh1]; }

    const QTemporaryDir folder;
    const QTemporaryDir keys;
    XmlExportChoice choice;
    QString cancelledEnvelope;
    int certificatesChosen = 0;
    qint64 steps = 0;
    std::function<bool()> cancelled;
};

TEST_F(XmlExport, ABatchSkipsInvoicesWithoutRowsAndPacksTheRest)
{
    const Record first = store(invoice("1"));
    const Record rowless = store(invoice("2").set(Poh1::typfa, TypFa::BezRadku), {});
    store(invoice("3"));
    choice.lVytvoritZIP = true;

    run(first);
    // The archive is named after the first and the last invoice written. The invoice without rows
    // has no file, yet the progress below counts it as one of the three steps.
    EXPECT_EQ(written(), (QStringList{"INVOIC1-3.ZIP", "INVOIC1.ISDOC", "INVOIC3.ISDOC"}));
    EXPECT_EQ(unpackZip(readFile(folder.filePath("INVOIC1-3.ZIP"))).back(),
              (ZipEntry{"INVOIC3.ISDOC", readFile(folder.filePath("INVOIC3.ISDOC"))}));
    EXPECT_EQ(messages, QStringList{"Export dokončen."});
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(lastExported(), "3");

    const QStringList refusal{"ISDOC formát nepodporuje fakturu bez řádků. V exportu do XML tvaru nelze pokračovat!"};
    EXPECT_TRUE(run(rowless, true).isEmpty());
    EXPECT_EQ(messages, refusal);
    // The invoice on show refuses a batch too.
    EXPECT_TRUE(run(rowless).isEmpty());
    EXPECT_EQ(messages, refusal);

    store(invoice("4/../x"));
    choice.lOmezitVyber = true;
    const QStringList files = run();
    ASSERT_EQ(files.size(), 1);
    // The slashes and dots in the number 4/../x must not lead the file out of the chosen folder.
    // canonicalPath resolves such steps, so it compares where the file really lies.
    EXPECT_EQ(QFileInfo(files.first()).canonicalPath(), QDir(folder.path()).canonicalPath());
}

TEST_F(XmlExport, AsksBeforeRepeatingAFile)
{
    const QTemporaryDir backups;
    company.oFConfig.set(cVrkPoh1ExpZ, backups.path());
    const Record first = store(invoice("1"));
    store(invoice("2"));
    writeFile(folder.filePath("INVOIC1.ISDOC"), "older");
    writeFile(backups.filePath("INVOIC2.ISDOC"), "sent");

    // Each No belongs to one file: the first to INVOIC1, which lies in the target folder, the
    // second to INVOIC2, which lies among the backups. With both turned down, a third message says
    // that there is nothing to export.
    answers = {Answer::No, Answer::No};
    EXPECT_TRUE(run().isEmpty());
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[1].contains("již existuje v zálohách"));
    EXPECT_TRUE(messages[2].endsWith("Není co exportovat."));
    EXPECT_EQ(readFile(folder.filePath("INVOIC1.ISDOC")), "older");

    // An invoice exported from its detail page goes to the path that chooseFile accepted, and the
    // older file there is replaced without a question.
    EXPECT_EQ(run(first, true), QStringList{folder.filePath("INVOIC1.ISDOC")});
    EXPECT_EQ(messages, QStringList{"Export dokončen."});
}

TEST_F(XmlExport, CountsOnlyTheFilesThatWereWritten)
{
    for (const char* number : {"1", "2", "3", "4"})
        store(invoice(number));
    choice.nFormatXml = XmlFormat::Edi;
    cancelledEnvelope = "2";
    // A folder that bears the name of the third file makes writing it fail. So the four invoices
    // divide into two saved, one left unchanged because its envelope was cancelled, and one
    // refused.
    makeFolder(folder.filePath("INVOIC3.XML"));

    // The third cannot be written: it is named, the fourth is written all the same, and the last exported number
    // stays before the one that has no file.
    EXPECT_EQ(run(), (QStringList{folder.filePath("INVOIC1.XML"), folder.filePath("INVOIC4.XML")}));
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().startsWith("Uloženo dokladů: 2, beze změny: 1, odmítnuto: 1, nezpracováno: 0.\n"
                                           "Č.faktury 3: "))
        << messages.join("|").toStdString();
    EXPECT_EQ(lastExported(), "1");
}

TEST_F(XmlExport, ACancelledBatchKeepsTheFilesWrittenAndWritesNoMore)
{
    for (const char* number : {"1", "2", "3"})
        store(invoice(number));
    int asked = 0;
    // The first question is answered with false and the second with true, so one invoice gets
    // through before the batch stops.
    cancelled = [&] { return ++asked > 1; };
    EXPECT_EQ(run(), QStringList{folder.filePath("INVOIC1.ISDOC")});
    EXPECT_EQ(written(), QStringList{"INVOIC1.ISDOC"});
    EXPECT_EQ(lastExported(), "1");
}

TEST_F(XmlExport, AsksAboutSigningUnlessTheUserChoseNeverOrAlwaysAndProposesYes)
{
    store(invoice("1"));
    for (const IsdocSigning signing : {IsdocSigning::Unset, IsdocSigning::Ask}) {
        company.oUConfig.set(nVrkCert, signing);
        // No answer is queued, so the proposed one counts, and the signature in the file shows
        // that it is Yes. The second pass finds the file of the first in the folder and still has
        // to write it.
        const QStringList files = run();
        ASSERT_EQ(files.size(), 1);
        EXPECT_TRUE(messages.contains("Chcete fakturu elektronicky podepsat?"));
        EXPECT_TRUE(readFile(files[0]).contains("Signature"));
    }
    company.oUConfig.set(nVrkCert, IsdocSigning::Never);
    run();
    EXPECT_FALSE(messages.contains("Chcete fakturu elektronicky podepsat?"));
}

TEST_F(XmlExport, SignsTheFilesThatTheUserWantsWithOneCertificate)
{
    for (const char* number : {"1", "2", "3"})
        store(invoice(number).set(Poh1::poznamka, "ř Ж\r\n😀"));
    company.oUConfig.set(nVrkCert, IsdocSigning::Ask);
    answers = {Answer::Yes, Answer::No, Answer::Yes};

    const QStringList files = run();
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(certificatesChosen, 1);
    EXPECT_FALSE(readFile(files[1]).contains("Signature"));
    // The third file is the one verified, because it is signed after an unsigned one with the
    // certificate chosen for the first.
    EXPECT_EQ(errorOf([&] {
                  runTool("xmlsec1", {"--verify", "--trusted-pem", keys.filePath("cert.pem"), files[2]});
              }),
              "");
}

/// Each document costs the same, however many came before it: ten times the batch takes about ten times as long, far
/// from the hundred times of work that grows with the batch.
TEST_F(XmlExport, ABatchOfAThousandTakesTimeInProportionToItsSize)
{
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    const auto exportBatch = [&](int count) {
        db.remove(Query(Poh1::table()));
        // A new folder for each batch means that no file exists yet and no question about
        // overwriting is asked. The vector keeps the folders alive until the test ends.
        folders.push_back(std::make_unique<QTemporaryDir>());
        company.oFConfig.set(cVrkPoh1Exp, folders.back()->path());
        Transaction stored(db);
        for (int number = 1; number <= count; ++number)
            store(invoice(QString::number(number)));
        stored.commit();
        QElapsedTimer clock;
        // The clock starts after the invoices are stored and committed, so it measures the export
        // alone.
        clock.start();
        EXPECT_EQ(run().size(), count);
        EXPECT_EQ(steps, count);
        return clock.elapsed();
    };
    // A batch that grows as its square fails every pair; a machine busy with other work may spoil one pair, so up to
    // three are measured.
    qint64 tenth = 0;
    qint64 whole = 0;
    // Work in proportion gives a ratio near 10 and work that grows as the square one near 100; the
    // limit lies between them at 25. Times under 20 ms count as 20, so after a batch of 5 ms the
    // large one may still take up to 500 ms.
    const auto inProportion = [&] { return whole < 25 * std::max<qint64>(tenth, 20); };
    for (int pair = 0; pair < 3 && (pair == 0 || !inProportion()); ++pair) {
        tenth = exportBatch(100);
        whole = exportBatch(1000);
    }
    EXPECT_TRUE(inProportion()) << tenth << " ms for 100, " << whole << " ms for 1000";
    std::cout << "XML export: " << tenth << " ms for 100 invoices, " << whole << " ms for 1000\n";
}

} // namespace
} // namespace kolt
