/*
 * Runs the XML export of advance invoices from stored records to files in a temporary folder, and
 * then follows such an export into the books of the customer. The first fixture plays the user: it
 * answers each window of the export from its own fields, so a test sets those fields, runs the
 * export and looks at the files, messages and last exported number. The second fixture holds two
 * companies, writes an advance in one, imports it in the other and compares the amounts.
 */
#include "books/exchange/export_run.h"
#include "books/exchange/isdoc_reader.h"
#include "books/exchange/received_advance_import.h"
#include "company/keys/exchange.h"
#include "company/keys/vat.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "schema/currencies.h"
#include "schema/kinds.h"
#include "schema/payables.h"
#include "stored_invoices.h"
#include "support/samples.h"

#include <QTemporaryDir>

namespace kolt {
namespace {

/// The user confirms what is proposed and marks every advance invoice offered.
class AdvanceExport : public StoredInvoices, public XmlExportDialogs, public EarlierXmlChoice {
protected:
    // With the folder set and signing turned off, a plain run needs neither a folder nor a
    // certificate from the user. Tests that are about those questions change the settings again.
    AdvanceExport()
    {
        company.oFConfig.set(cVrkPoh3Exp, folder.path());
        company.oUConfig.set(nVrkCert, IsdocSigning::Never);
    }

    std::optional<XmlExportChoice> Xml_Fa2xml() override { return choice; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    QString chooseFile(const QString& proposedPath) override { return proposedPath; }
    std::optional<Ids> dlg_XmlExp(const Query& offered) override { return db.ids(offered); }
    Answerer answerer() override { return askingUser(company.oMsg); }
    Notices notices() override { return showingUser(company.oMsg); }

    // Being asked for a certificate is the one moment when a test can act in the middle of a
    // batch, so the file is removed here. No certificate is given back.
    std::optional<Certificate> Xml_podpis() override
    {
        if (!vanishingFile.isEmpty())
            QFile::remove(vanishingFile);
        return std::nullopt;
    }

    std::optional<EdiEnvelope> Dlg_EDI(const EdiEnvelope& proposed) override
    {
        return proposed.lcUserDocid == cancelledEnvelope ? std::nullopt : std::optional(proposed);
    }

    std::optional<XmlFormat> Xml_form() override
    {
        windowsShown << "Xml_form";
        return earlierFormat;
    }

    std::optional<IsdocVersion> Xml_isdoc() override
    {
        windowsShown << "Xml_isdoc";
        return earlierVersion;
    }

    // Messages are cleared first, so a test sees those of the latest run. The fixture itself goes
    // in as the dialogs.
    QStringList run(const std::optional<Record>& current = {}, bool onDetailPage = false)
    {
        messages.clear();
        return vytvorxml(company, issuedAdvancesExport(), {Poh3::table(), current, onDetailPage}, *this);
    }

    // The fixture is passed twice, once for the dialogs shared with the newer export and once for
    // the choice of format and version.
    QStringList runEarlier()
    {
        messages.clear();
        titles.clear();
        windowsShown.clear();
        return vytvorxml_puv4(company, {Poh3::table(), std::nullopt, false}, *this, *this);
    }

    // Folders are not listed, so one that stands in the place of an export file does not count as
    // written.
    QStringList written() const { return QDir(folder.path()).entryList(QDir::Files); }
    // Read through anotherWorkstation() and not from company.oFConfig, so the number has to be
    // stored and not just held by this company object.
    QString lastExported() { return (*anotherWorkstation())[cVrkPoslExpPoh3]; }

    const QTemporaryDir folder;
    XmlExportChoice choice;
    QString cancelledEnvelope;
    QString vanishingFile; ///< taken away whenever the user is asked for a certificate
    std::optional<XmlFormat> earlierFormat = XmlFormat::Isdoc;
    std::optional<IsdocVersion> earlierVersion = IsdocVersion::V5_2;
    QStringList windowsShown;
};

TEST_F(AdvanceExport, ABatchWritesTheAdvancesWithRowsAndRemembersTheLastWritten)
{
    storeAdvance(invoice("ZF1"));
    // An advance without rows lies between two that have them. The batch skips it without a
    // message, and the ZIP is still named after the first and the last written, ZF1 and ZF3. FV9
    // is an ordinary invoice and is not offered at all.
    const Record rowless = storeAdvance(advance(invoice("ZF2")).set(Poh3::typfa, TypZalohy::BezRadku), {});
    storeAdvance(invoice("ZF3"));
    store(invoice("FV9"));
    choice.lVytvoritZIP = true;

    EXPECT_EQ(run(), (QStringList{folder.filePath("INVOICZF1.ISDOC"), folder.filePath("INVOICZF3.ISDOC")}));
    EXPECT_EQ(written(), (QStringList{"INVOICZF1-ZF3.ZIP", "INVOICZF1.ISDOC", "INVOICZF3.ISDOC"}));
    EXPECT_EQ(messages, QStringList{"Export dokončen."});
    EXPECT_EQ(lastExported(), "ZF3");
    EXPECT_EQ(readXml(readFile(folder.filePath("INVOICZF3.ISDOC"))).textOf("DocumentType"), "4");

    const QStringList refusal{"ISDOC formát nepodporuje fakturu bez řádků. V exportu do XML tvaru nelze pokračovat!"};
    EXPECT_TRUE(run(rowless, true).isEmpty());
    EXPECT_EQ(messages, refusal);
    // The advance on show refuses a batch too, which would not hold it, before a folder or a file is asked about.
    company.oFConfig.set(cVrkPoh3Exp, "");
    EXPECT_TRUE(run(rowless).isEmpty());
    EXPECT_EQ(messages, refusal);
    company.oFConfig.set(cVrkPoh3Exp, folder.path());
    // EDI has no refusal of its own for an invoice without rows, so the run ends with the general
    // message that there is nothing to export.
    choice.nFormatXml = XmlFormat::Edi;
    EXPECT_TRUE(run(rowless, true).isEmpty());
    EXPECT_EQ(messages, QStringList{"Nebyla vybrána žádná faktura nebo nemá ani jeden řádek. Není co exportovat."});
}

TEST_F(AdvanceExport, AWriteThatFailedOrWasCancelledIsNoExport)
{
    for (const char* number : {"ZF1", "ZF2", "ZF3"})
        storeAdvance(invoice(number));
    choice.nFormatXml = XmlFormat::Edi;
    cancelledEnvelope = "ZF2";
    // A folder with the name of the target file makes the write of ZF3 fail, while ZF2 is
    // cancelled at its envelope. Just ZF1 gets written, so the remembered number must stay at ZF1
    // and not move to the last one tried.
    makeFolder(folder.filePath("INVOICZF3.XML"));

    EXPECT_EQ(run(), QStringList{folder.filePath("INVOICZF1.XML")});
    EXPECT_FALSE(messages.contains("Export dokončen."));
    EXPECT_EQ(lastExported(), "ZF1");

    cancelledEnvelope = "ZF1";
    QDir(folder.filePath("INVOICZF3.XML")).removeRecursively();
    // With ZF1 remembered, the limited choice goes on with ZF2 and ZF3, so what failed or was
    // cancelled before is exported now.
    choice.lOmezitVyber = true;
    EXPECT_EQ(run(), (QStringList{folder.filePath("INVOICZF2.XML"), folder.filePath("INVOICZF3.XML")}));
    EXPECT_EQ(lastExported(), "ZF3");
}

TEST_F(AdvanceExport, AFileGoneBeforeItIsPackedStopsTheZipWithItsName)
{
    storeAdvance(invoice("ZF1"));
    storeAdvance(invoice("ZF2"));
    choice.lVytvoritZIP = true;
    company.oUConfig.set(nVrkCert, IsdocSigning::Always);
    // ZF1 is already written when the certificate for ZF2 is asked for, and that question removes
    // it. Packing then misses the file: its path is in the message, no ZIP is left behind and ZF2
    // stays in the folder.
    vanishingFile = folder.filePath("INVOICZF1.ISDOC");

    run();
    EXPECT_EQ(messages, QStringList{"Chyba č. A1011> Nemohu překopírovat soubor " + vanishingFile});
    EXPECT_EQ(written(), QStringList{"INVOICZF2.ISDOC"});
}

TEST_F(AdvanceExport, TheEarlierExportAsksForTheFormatAndThenForTheVersion)
{
    storeAdvance(invoice("ZF1"));
    // Closing the first window ends the export, so the version is not asked for.
    earlierFormat = std::nullopt;
    EXPECT_TRUE(runEarlier().isEmpty());
    EXPECT_EQ(windowsShown, QStringList{"Xml_form"});

    earlierFormat = XmlFormat::Isdoc;
    earlierVersion = std::nullopt;
    EXPECT_TRUE(runEarlier().isEmpty());
    EXPECT_TRUE(written().isEmpty());

    earlierVersion = IsdocVersion::V5_2;
    EXPECT_EQ(runEarlier(), QStringList{folder.filePath("INVOICZF1.ISDOC")});
    EXPECT_EQ(windowsShown, (QStringList{"Xml_form", "Xml_isdoc"}));
    EXPECT_EQ(readXml(readFile(folder.filePath("INVOICZF1.ISDOC"))).attribute("version"), "5.2");
    EXPECT_EQ(messages, QStringList{"Export dokončen."});
    EXPECT_EQ(titles, QStringList{"Export"});
    EXPECT_EQ(lastExported(), ""); // the earlier export keeps no last number

    // EDI has no ISDOC version to choose, so the second window is left out.
    earlierFormat = XmlFormat::Edi;
    EXPECT_EQ(runEarlier(), QStringList{folder.filePath("INVOICZF1.XML")});
    EXPECT_EQ(windowsShown, QStringList{"Xml_form"});
}

/// What our export of an advance invoice becomes in the books of its customer, who receives it.
class AdvanceRoundTrip : public StoredInvoices {
protected:
    AdvanceRoundTrip()
    {
        // Both companies need the same reduced rates, since the amounts at 15 % and 10 % are
        // compared slot by slot.
        for (Company* each : {&company, &customersBooks.company})
            each->oFConfig.set(nVrkSazDph1, 15).set(nVrkSazDph3, 10);
        options.cDruh = customersBooks.db.value(Cisdokl::druh, Cisdokl::skupina == "FP").text();
        customersBooks.db.insert(
            Record(Cisico::table()).set(Cisico::ico, "27074358").set(Cisico::nazev, "Žluťoučký kůň s.r.o."));
        db.remove(Kurzy::mena == "EUR");
        db.insert(Record(Kurzy::table()).set(Kurzy::mena, "EUR").set(Kurzy::mnozstvi, 1));
        // The customer's own list has the rate of the day, which the EDI message does not name.
        customersBooks.db.remove(Kurzy::mena == "EUR");
        const Id euro =
            customersBooks.db.insert(Record(Kurzy::table()).set(Kurzy::mena, "EUR").set(Kurzy::mnozstvi, 1));
        // The rate has the day of issue used by withThreeRates() and equals the rate on the
        // invoice. Crowns worked out from it in the customer's books can therefore match the
        // supplier's.
        customersBooks.db.insert(Record(Kurzyr::table())
                                     .set(Kurzyr::id_hlava, euro)
                                     .set(Kurzyr::datum, Date(2023, 12, 1))
                                     .set(Kurzyr::devizy, 25));
    }

    /// 1 000 crowns at 21 %, 200 at 15 % and 100 at 10 %, in crowns or as 40, 8 and 4 euros.
    Record withThreeRates(const QString& number, bool inEuros)
    {
        Record header = invoice(number).set(Poh1::vystavena, Date(2023, 12, 1)).set(Poh1::variabil, number);
        header = withAmounts(header, inHomeCurrency, Slot::Reduced, 200, 30);
        header = withAmounts(header, inHomeCurrency, Slot::SecondReduced, 100, 10);
        if (!inEuros)
            return header;
        // Each amount is the one in crowns divided by 25 without a remainder: 1 000 gives 40 and
        // its tax of 210 gives 8.4. Converting back brings no rounding difference, so exact
        // comparison is possible.
        for (const auto& [slot, base, tax] :
             {std::tuple{Slot::Basic, 40_d, 8.4_d}, {Slot::Reduced, 8_d, 1.2_d}, {Slot::SecondReduced, 4_d, 0.4_d}})
            header = withAmounts(header, inDocumentCurrency, slot, base, tax);
        return header.set(Poh1::mena, "EUR").set(Poh1::kurz, 25);
    }

    // When nothing was added, an empty record is returned, so the caller's comparisons fail one by
    // one and the test goes on to the next case.
    Record received(const ReceivedDocument& read)
    {
        const ImportedDocument imported = importReceivedAdvance(customersBooks.company, read, options);
        EXPECT_EQ(imported.refused, QStringList());
        return imported.added.empty() ? Record(Zav3::table())
                                      : customersBooks.db.find(Zav3::table(), imported.added.front()).value();
    }

    TestCompany customersBooks;
    ReceivedAdvanceOptions options;
};

TEST_F(AdvanceRoundTrip, TheCustomerReceivesTheSameTotalsFromTheSupplier)
{
    SKIP_WITHOUT_SAMPLES();
    const IsdocSchemas schemas(samplePath("isdoc/xsd"));
    // Each entry writes a document and reads it back in one call, so the loop below treats the
    // three formats alike.
    const std::vector<std::pair<QString, std::function<ReceivedDocument(const TradeDocument&)>>> formats{
        {"6.0.1",
         [&](const TradeDocument& d) { return readIsdocFile(writeIsdoc(d), schemas, receivedAdvanceFields()); }},
        {"5.2",
         [&](const TradeDocument& d) {
             return readIsdocFile(writeIsdoc(d, IsdocVersion::V5_2), schemas, receivedAdvanceFields());
         }},
        {"EDI",
         [&](const TradeDocument& d) {
             return readEdiFile(writeEdi(d, proposedEnvelope(company, d)), receivedAdvanceFields());
         }},
    };
    int number = 0;
    for (const auto& [format, roundTrip] : formats) {
        for (const bool inEuros : {false, true}) {
            // The number grows over formats and currencies, so the six advances are ZF1 to ZF6 and
            // none repeats an earlier one in either set of books.
            const QString name = QString("ZF%1").arg(++number);
            const Record sent = storeAdvance(withThreeRates(name, inEuros), {row(), row(200, "15"), row(100, "10")});
            const Record got = received(roundTrip(readIssuedAdvance(company, sent).value()));
            SCOPED_TRACE((format + (inEuros ? " EUR" : " CZK")).toStdString());
            EXPECT_EQ(got[Zav3::icodod], "27074358");
            EXPECT_EQ(got[Zav3::nazdod], "Žluťoučký kůň s.r.o.");
            EXPECT_EQ(got[Zav3::variabil], name);
            EXPECT_EQ(got[Zav3::mena], inEuros ? "EUR" : "CZK");
            for (const BreakdownFields* fields : {&inHomeCurrency, &inDocumentCurrency}) {
                // An advance in crowns was given no amounts in a document currency, so there is
                // nothing to compare.
                if (fields == &inDocumentCurrency && !inEuros)
                    continue;
                for (const Slot slot : {Slot::Basic, Slot::Reduced, Slot::SecondReduced}) {
                    EXPECT_EQ(got[fields->base[slot]], sent[fields->base[slot]])
                        << fields->base[slot].name().toStdString();
                    EXPECT_EQ(got[fields->tax[slot]], sent[fields->tax[slot]])
                        << fields->tax[slot].name().toStdString();
                }
                EXPECT_EQ(got[fields->total], sent[fields->total]);
            }
        }
    }
}

} // namespace
} // namespace kolt
