#include "base/text.h"
#include "books/exchange/import_run.h"
#include "books/exchange/invoice_import.h"
#include "books/exchange/isdoc.h"
#include "books/fields.h"
#include "books/invariants.h"
#include "books/partners/debts.h"
#include "books/payments/payment_terms.h"
#include "books/posting/posting_lines.h"
#include "books/totals/document_totals.h"
#include "company/keys/currency.h"
#include "company/keys/defaults.h"
#include "company/keys/exchange.h"
#include "company/keys/invoice_print.h"
#include "company/keys/receivables.h"
#include "company/keys/rounding.h"
#include "company/keys/transfer.h"
#include "platform/files.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/code_lists.h"
#include "schema/kinds.h"
#include "schema/ledger.h"
#include "schema/system.h"
#include "store/locks.h"
#include "stored_invoices.h"
#include "support/limits.h"
#include "support/samples.h"
#include "support/tools.h"

#include <QCryptographicHash>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <map>
#include <random>
#include <set>
#include <variant>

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

    const IsdocSchemas& schemas()
    {
        if (!m_schemas)
            m_schemas.emplace(samplePath("isdoc/xsd"));
        return *m_schemas;
    }

    ImportedDocument import(const QByteArray& content)
    {
        return importIssuedInvoice(company, readIsdocFile(content, schemas(), issuedInvoiceFields()), options,
                                   "FA_20260310_120000.ISDOC");
    }

    /// Imports a file that no schema checks.
    ImportedDocument importUnchecked(const QByteArray& content)
    {
        return importIssuedInvoice(company, readIsdocFile(content, IsdocSchemas(QString()), issuedInvoiceFields()),
                                   options, "F.ISDOC");
    }

    /// The file of an invoice that was stored and exported, and then deleted, as another company would send it.
    QByteArray exportedAway(const Record& header, Records rows = {row()}, IsdocVersion version = IsdocVersion::V6_0_1)
    {
        const Record kept = store(header, rows);
        const QByteArray file = writeIsdoc(readIssuedInvoice(company, kept).value(), version);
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

/// Makes about one in `oneIn` of the statements fail while `importing`, counting them in `failed`.
std::function<void()> failingNowAndThen(std::mt19937& draw, int oneIn, const bool& importing, int& failed)
{
    return [&draw, oneIn, &importing, &failed] {
        if (importing && draw() % oneIn == 0) {
            ++failed;
            throw Error(QString("Výpadek"));
        }
    };
}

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
                            "řádek 50, prvek PostalZone: hodnota „“ neodpovídá typu PostalZoneType."},
        // Paid deposits of 300 on an invoice of nought leave -300 to pay, which the file does not say.
        {"5.2-basic.isdoc", "Řádky faktury dávají k úhradě -300,00 CZK, soubor však uvádí 0,00 CZK."},
        // Rates of 19 % and less that were never Czech ones on those days.
        {"5.2-sample.isdoc", unknownRate},
        {"6.0.1-invalid-no-namespace.isdoc", "XML soubor obsahuje chyby."},
        {"6.0.1-invalid-no-vat-flag.isdoc", "XML soubor obsahuje chyby."},
        // Its batch is longer than the register's, which would cut it into another one.
        {"6.0.1-standard-example.isdoc", "Faktura FV-111999/2011, řádek 1, údaj Řádky vydaných faktur – Šarže: text "
                                         "„Šarže 3A5/2011“ má 14 znaků, pole jich pojme 10."},
        // The customer's IČO fails its check digit, as a typed one would.
        {"6.0.2-minimal.isdoc", "IČO 87654321 je formálně chybné. Kartu firmy s ním nelze založit."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file);
        const QString outcome = outcomeOf([&] { return import(sampleBytes(QString("isdoc/") + each.file)); }, db);
        EXPECT_TRUE(outcome.startsWith(each.outcome)) << outcome.toStdString();
    }
    EXPECT_TRUE(db.select(Poh1::table()).empty());
}

/// A document that our own export writes, to be read back.
struct ExportedCase {
    const char* name;
    IsdocVersion version;
    Record header;
    Records rows;
};

TEST_F(IsdocImport, OurOwnExportsComeBackWithTheirTotalsPartnerAndRows)
{
    SKIP_WITHOUT_SAMPLES();
    const ExportedCase cases[] = {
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
        {"final, its advance paid", IsdocVersion::V6_0_1, deducting(invoice("FV26005"), 1000, 210), {row()}},
        {"final, a part paid", IsdocVersion::V6_0_1, deducting(invoice("FV26006"), 500, 105), {row()}},
        {"in euros", IsdocVersion::V6_0_1, inEuros("FV26007"), {row()}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Record& exported = each.header;
        const QByteArray file = exportedAway(exported, each.rows, each.version);

        const ImportedDocument imported = import(file);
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
        EXPECT_EQ(back[Poh1::zakladkcs], exported[Poh1::kcs] + exported[Poh1::zalohakcs]);
        // An invoice that its paid advances settle comes as paid.
        EXPECT_EQ(back[Poh1::zaplaceno], exported[Poh1::kcs].isZero());
        const Records rows = db.select(Query(Poh1r::id_hlava == back.id()).orderBy(Poh1r::pc));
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

TEST_F(IsdocImport, OurOwnAdvanceExportsComeBackAsAdvancesWithTheirTotalsPartnerAndRows)
{
    SKIP_WITHOUT_SAMPLES();
    options.cDruh = "FZV";
    const ExportedCase cases[] = {
        {"two rates 6.0.1",
         IsdocVersion::V6_0_1,
         withAmounts(invoice("ZF26001"), inHomeCurrency, Slot::Reduced, 500, 60),
         {row(), row(500, "12")}},
        {"euros 5.2", IsdocVersion::V5_2, inEuros("ZF26002"), {row(1000)}},
        {"second reduced rate",
         IsdocVersion::V6_0_1,
         withAmounts(invoice("ZF23003"), inHomeCurrency, Slot::SecondReduced, 100, 10)
             .set(Poh1::vystavena, Date(2023, 12, 1)),
         {row(), row(100, "10")}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Record kept = storeAdvance(each.header, each.rows);
        const QByteArray file = writeIsdoc(readIssuedAdvance(company, kept).value(), each.version);
        db.remove(Query(Poh3r::id_hlava == kept.id()));
        db.remove(Poh3::table(), kept.id());

        const ImportedDocument imported = importIssuedAdvance(
            company, readIsdocFile(file, schemas(), issuedAdvanceFields()), options, "ZF_20260310_120000.ISDOC");
        ASSERT_EQ(imported.refused, QStringList());
        EXPECT_EQ(imported.notes, QStringList());
        const Record back = db.find(Poh3::table(), imported.added.at(0)).value();
        EXPECT_EQ(back[Poh3::doklad], kept[Poh3::doklad]);
        EXPECT_EQ(back[Poh3::icoodb], "25063677");
        EXPECT_EQ(back[Poh3::mena], kept[Poh3::mena]);
        const BreakdownFields& in = kept[Poh3::radkycizi] ? inDocumentCurrency : inHomeCurrency;
        EXPECT_EQ(back[in.total], kept[in.total]);
        for (const Slot slot : allSlots) {
            EXPECT_EQ(back[in.base[slot]], kept[in.base[slot]]);
            if (in.tax.has(slot)) {
                EXPECT_EQ(back[in.tax[slot]], kept[in.tax[slot]]);
            }
        }
        const Records rows = db.select(Query(Poh3r::id_hlava == back.id()).orderBy(idColumn));
        ASSERT_EQ(rows.size(), each.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i][Poh3r::kcs], each.rows[i][Poh1r::kcs]);
            EXPECT_EQ(rows[i][Poh3r::dan], each.rows[i][Poh1r::dan]);
        }
    }
}

TEST_F(IsdocImport, AForeignInvoiceWithoutItsRateTakesTheRateListsOrIsRefused)
{
    SKIP_WITHOUT_SAMPLES();
    Record header = invoice("FV26005").set(Poh1::mena, "EUR").set(Poh1::kurz, 25).set(Poh1::radkycizi, true);
    header = withAmounts(withAmounts(header, inDocumentCurrency, Slot::Basic, 1000, 210), inHomeCurrency, Slot::Basic,
                         25000, 5250);
    QByteArray file = exportedAway(header);
    file.replace("<CurrRate>25</CurrRate>", "<CurrRate>0</CurrRate>");

    const ImportedDocument refused = import(file);
    ASSERT_EQ(refused.refused.size(), 1);
    EXPECT_TRUE(refused.refused.front().startsWith("Soubor neuvádí kurz měny EUR"))
        << refused.refused.front().toStdString();
    EXPECT_TRUE(db.select(Poh1::table()).empty());
}

TEST_F(IsdocImport, ANewCustomerGetsTheFilesAddressAndContactAndAKnownOneOnlyWhereTheSettingsSaySo)
{
    const auto file = [](const QString& number, const QString& ico, const QString& street) {
        return QString(R"(<Invoice xmlns="http://isdoc.cz/namespace/2013" version="6.0.1">
<DocumentType>1</DocumentType><ID>%1</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
<AccountingCustomerParty><Party><PartyIdentification><ID>%2</ID></PartyIdentification>
<PartyName><Name>Gama s.r.o.</Name></PartyName><PostalAddress><StreetName>%3</StreetName>
<BuildingNumber>7</BuildingNumber><CityName>Brno</CityName><PostalZone>60200</PostalZone></PostalAddress>
<PartyTaxScheme><CompanyID>CZ%2</CompanyID></PartyTaxScheme>
<Contact><Name>Jana Nová</Name><Telephone>777123456</Telephone><ElectronicMail>jana@gama.cz</ElectronicMail></Contact>
</Party></AccountingCustomerParty>
<InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent>
</ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
<LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal></Invoice>)")
            .arg(number, ico, street)
            .toUtf8();
    };
    company.oFConfig.set(nvrkcs_default, 3);
    ASSERT_EQ(importUnchecked(file("FV26201", "45274649", "Lidická")).refused, QStringList());
    const Record added = db.first(Cisico::ico == "45274649").value();
    EXPECT_EQ(added[Cisico::nazev], "Gama s.r.o.");
    EXPECT_EQ(added[Cisico::censkup], "2");
    EXPECT_EQ(db.first(Poh1::doklad == "FV26201").value()[Poh1::censkup], "2");
    EXPECT_EQ(added[Cisico::ulice], "Lidická 7");
    EXPECT_EQ(added[Cisico::psc], "602 00");
    EXPECT_EQ(added[Cisico::dic], "CZ45274649");
    const Record contact = db.first(Cisicok::id_hlava == added.id()).value();
    EXPECT_EQ(contact[Cisicok::kontakt], "Jana Nová");
    EXPECT_EQ(contact[Cisicok::email], "jana@gama.cz");

    ASSERT_EQ(importUnchecked(file("FV26202", "25063677", "Lidická")).refused, QStringList());
    EXPECT_EQ(db.first(Cisico::ico == "25063677").value()[Cisico::ulice], "Na Příkopě 12");
    company.oFConfig.set(lVrkPoh1Cisico, true);
    ASSERT_EQ(importUnchecked(file("FV26203", "25063677", "Lidická")).refused, QStringList());
    EXPECT_EQ(db.first(Cisico::ico == "25063677").value()[Cisico::ulice], "Lidická 7");
}

TEST_F(IsdocImport, TheBuyerOfAKnownCustomerIsHisSecondAddressAndContactOnlyWhereTheSettingsSaySo)
{
    const auto file = [](const QString& number) {
        return QString(R"(<Invoice xmlns="http://isdoc.cz/namespace/2013" version="6.0.1">
<DocumentType>1</DocumentType><ID>%1</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
<AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification></Party>
</AccountingCustomerParty>
<BuyerCustomerParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification>
<PostalAddress><StreetName>Skladová</StreetName><BuildingNumber>8</BuildingNumber><CityName>Kladno</CityName>
<PostalZone>27201</PostalZone></PostalAddress><Contact><Name>Petr Dlouhý</Name><Telephone>777000111</Telephone>
</Contact></Party></BuyerCustomerParty>
<InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent>
</ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
<LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal></Invoice>)")
            .arg(number)
            .toUtf8();
    };
    const Id known = db.first(Cisico::ico == "25063677").value().id();
    const auto seatAndContacts = [&] {
        const Record card = db.find(Cisico::table(), known).value();
        QStringList shown{card[Cisico::druulice], card[Cisico::drupsc], card[Cisico::drumisto],
                          card[Cisico::drutelefon]};
        for (const Record& contact : db.select(Query(Cisicok::id_hlava == known).orderBy(idColumn)))
            shown << contact[Cisicok::kontakt] + " " + contact[Cisicok::telefon];
        return shown;
    };
    const QStringList before = seatAndContacts();
    ASSERT_EQ(importUnchecked(file("FV26211")).refused, QStringList());
    EXPECT_EQ(seatAndContacts(), before);
    company.oFConfig.set(lVrkPoh1Cisico, true);
    ASSERT_EQ(importUnchecked(file("FV26212")).refused, QStringList());
    EXPECT_EQ(seatAndContacts(), QStringList({"Skladová 8", "272 01", "Kladno", "777000111", "Petr Dlouhý 777000111"}));
    EXPECT_FALSE(db.first(Cisico::ico == "45274649")) << "the buyer of a customer whom the file names is no partner";
}

// Clearing between partners is named longer than an invoice's payment form holds: the invoice takes the code list's
// form of that means of payment, or is refused where the list has none, never with its name cut.
TEST_F(IsdocImport, APaymentFormLongerThanTheFieldIsTheCodeListsFormOfTheSameMeans)
{
    const auto import = [&](const QString& number) {
        const QByteArray file = QString(R"(<Invoice xmlns="http://isdoc.cz/namespace/2013" version="6.0.1">
<DocumentType>1</DocumentType><ID>%1</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
<InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent>
</ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
<LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
<PaymentMeans><Payment><PaymentMeansCode>97</PaymentMeansCode></Payment></PaymentMeans></Invoice>)")
                                    .arg(number)
                                    .toUtf8();
        return importUnchecked(file);
    };
    EXPECT_EQ(import("FV26231").refused,
              QStringList("Faktura FV26231 se hradí formou „Clearing mezi partnery“, jejíž název faktura nepojme celý "
                          "(nejvýše 15 znaků), a číselník forem úhrady nemá žádnou formu téhož způsobu platby. Doplňte "
                          "ji prosím do číselníku pod kratším názvem a soubor načtěte znovu."));
    EXPECT_FALSE(db.first(Poh1::doklad == "FV26231"));
    db.insert(Record(Cisuhr::table()).set(Cisuhr::foruhr, "Clearing"));
    ASSERT_EQ(import("FV26232").refused, QStringList());
    EXPECT_EQ(db.first(Poh1::doklad == "FV26232").value()[Poh1::foruhr], "Clearing");
}

// A file of plain text is no XML at all, which the parser would call an empty document; one that begins as XML and
// breaks off is told by the parser's reason.
TEST(InvoiceXml, AFileOfPlainTextIsNoXmlAndABrokenOneSaysWhy)
{
    const std::vector<std::pair<QByteArray, QString>> files{
        {"Faktura č. 7, poslaná jako text", "Načtení XML souboru se nezdařilo. Daný soubor zřejmě vůbec není XML."},
        {"\xEF\xBB\xBF\n Faktura", "Načtení XML souboru se nezdařilo. Daný soubor zřejmě vůbec není XML."},
        {"\xEF\xBB\xBF<Invoice><ID>1</Invoice>",
         "Načtení XML souboru se nezdařilo. Daný soubor zřejmě vůbec není XML.\nDokument není platné XML (řádek 1: "
         "dokument končí uprostřed prvku)."}};
    const std::vector<std::function<void(const QByteArray&)>> readers{
        [](const QByteArray& file) { readIsdocFile(file, IsdocSchemas(QString()), issuedInvoiceFields()); },
        [](const QByteArray& file) { readEdiFile(file, issuedInvoiceFields()); },
        [](const QByteArray& file) { readDataPackFile(file, [](ReceivedDocument&&, qsizetype) {}); }};
    for (const auto& [file, told] : files)
        for (const auto& read : readers) {
            SCOPED_TRACE(file.toStdString());
            try {
                read(file);
                ADD_FAILURE() << "read";
            } catch (const Refusal& refusal) {
                EXPECT_EQ(refusal.text(), told);
            }
        }
}

TEST_F(IsdocImport, TheRoundingOfTheTotalJoinsARealZeroRateBase)
{
    // 1 000 at 21 % and the zero-rate amount, rounded by the file.
    const auto file = [](const QString& number, const QString& zeroRated, const QString& rounding,
                         const QString& payable) {
        return QString(R"(<Invoice xmlns="http://isdoc.cz/namespace/2013" version="6.0.1">
<DocumentType>1</DocumentType><ID>%1</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
<InvoiceLines>
<InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine>
<InvoiceLine><LineExtensionAmount>%2</LineExtensionAmount><ClassifiedTaxCategory><Percent>0</Percent></ClassifiedTaxCategory></InvoiceLine>
</InvoiceLines>
<LegalMonetaryTotal><PayableRoundingAmount>%3</PayableRoundingAmount><PayableAmount>%4</PayableAmount></LegalMonetaryTotal>
</Invoice>)")
            .arg(number, zeroRated, rounding, payable)
            .toUtf8();
    };
    const auto rowsOf = [&](const Record& invoice) {
        return db.select(Query(Poh1r::id_hlava == invoice.id()).orderBy(Poh1r::pc));
    };

    // Where the company rounds by hellers, the file's rounding is a row of its own at the zero rate.
    ImportedDocument imported = importUnchecked(file("FV26301", "100.40", "-0.40", "1310"));
    ASSERT_EQ(imported.refused, QStringList());
    Record back = stored(imported);
    EXPECT_EQ(back[Poh1::kcs], 1310);
    EXPECT_EQ(back[Poh1::zaklad0], 100);
    EXPECT_EQ(back[Poh1::zaklad22], 1000);
    const Records rows = rowsOf(back);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2][Poh1r::nazev], "Zaokrouhlení");
    EXPECT_EQ(rows[2][Poh1r::kcs], Decimal::fromScaled(-40, 2));

    // Where it rounds to crowns as the file does, the rounding is the company's own.
    company.oFConfig.set(nVrkZaokrFakVyd, RoundTo::Crowns);
    imported = importUnchecked(file("FV26302", "100.40", "-0.40", "1310"));
    ASSERT_EQ(imported.refused, QStringList());
    back = stored(imported);
    EXPECT_EQ(back[Poh1::zaokrouh], Decimal::fromScaled(-40, 2));
    EXPECT_EQ(back[Poh1::zaklad0], 100);
    EXPECT_EQ(rowsOf(back).size(), 2u);

    // A file rounded to less than the company rounds is refused, with both roundings.
    EXPECT_EQ(importUnchecked(file("FV26303", "100.44", "-0.04", "1310.40")).refused,
              QStringList{"Soubor zaokrouhluje částku k úhradě o -0,04 CZK, nastavení firmy o -0,44 CZK. Takovou "
                          "fakturu pořiďte prosím ručně, nebo upravte zaokrouhlení faktur v nastavení."});
}

TEST_F(IsdocImport, AnInvoiceKeepsTheBreakdownOfItsFileWhateverItsRowsGiveWhereTheBreakdownMakesItsAmountToPay)
{
    // One line of 900 at 21 %, and a breakdown of the file's own making.
    const auto file = [](const QString& number, const QString& base, const QString& tax, const QString& payable) {
        return QString(R"(<Invoice xmlns="http://isdoc.cz/namespace/2013" version="6.0.1">
<DocumentType>1</DocumentType><ID>%1</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
<InvoiceLines>
<InvoiceLine><InvoicedQuantity>1</InvoicedQuantity><LineExtensionAmount>900</LineExtensionAmount><UnitPrice>900</UnitPrice><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine>
</InvoiceLines>
<TaxTotal><TaxSubTotal><TaxableAmount>%2</TaxableAmount><TaxAmount>%3</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
<LegalMonetaryTotal><PayableAmount>%4</PayableAmount></LegalMonetaryTotal>
</Invoice>)")
            .arg(number, base, tax, payable)
            .toUtf8();
    };

    const ImportedDocument imported = importUnchecked(file("FV26311", "1000", "210", "1210"));
    ASSERT_EQ(imported.refused, QStringList());
    EXPECT_EQ(imported.notes,
              QStringList{"Řádky faktury dávají k úhradě 1\u00a0089,00 CZK, soubor uvádí 1\u00a0210,00 CZK; "
                          "faktura má rozpis DPH a součty souboru."});
    const Record back = stored(imported);
    for (const BreakdownFields* in : {&inHomeCurrency, &inDocumentCurrency}) {
        EXPECT_EQ(back[in->base[Slot::Basic]], 1000);
        EXPECT_EQ(back[in->tax[Slot::Basic]], 210);
        EXPECT_EQ(back[in->baseCorrection[Slot::Basic]], 100); // what the rows do not give
        EXPECT_EQ(back[in->total], 1210);
    }
    EXPECT_EQ(back[Poh1::zbyva], 1210);
    EXPECT_EQ(db.first(Poh1r::id_hlava == back.id()).value()[Poh1r::kcs], 900);
    EXPECT_EQ(violatedInvariants(company).join('\n').toStdString(), "");

    // A breakdown that does not make the file's own amount to pay leaves nothing sound to keep.
    EXPECT_EQ(importUnchecked(file("FV26312", "1000", "210", "1300")).refused,
              QStringList{"Řádky faktury dávají k úhradě 1\u00a0089,00 CZK, soubor však uvádí 1\u00a0300,00 CZK."});
}

TEST_F(IsdocImport, TheTaxAdvancesThatAnInvoiceDeductsAreDrawnWithItOrNotAtAll)
{
    const auto file = [](const QString& number, const QString& advance) {
        return QString(R"(<Invoice xmlns="http://isdoc.cz/namespace/2013" version="6.0.1">
<DocumentType>1</DocumentType><ID>%1</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
<AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification></Party>
</AccountingCustomerParty>
<InvoiceLines><InvoiceLine><LineExtensionAmount>2000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent>
</ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
<TaxedDeposits><TaxedDeposit><ID>%2</ID><VariableSymbol>***</VariableSymbol>
<TaxableDepositAmount>1000</TaxableDepositAmount><TaxInclusiveDepositAmount>1210</TaxInclusiveDepositAmount>
<ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></TaxedDeposit></TaxedDeposits>
<TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount>
<AlreadyClaimedTaxableAmount>1000</AlreadyClaimedTaxableAmount><AlreadyClaimedTaxAmount>210</AlreadyClaimedTaxAmount>
<TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
<LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal></Invoice>)")
            .arg(number, advance)
            .toUtf8();
    };
    const Id advance = db.insert(Record(Danzal::table())
                                     .set(Danzal::doklad, "DZ26001")
                                     .set(Danzal::ico, "25063677")
                                     .set(Danzal::mena, "CZK")
                                     .set(Danzal::kurz, 1)
                                     .set(Danzal::kcs, 1210)
                                     .set(Danzal::castka, 1210)
                                     .set(Danzal::zaklad2, 1000)
                                     .set(Danzal::dan2, 210)
                                     .set(Danzal::zaplaceno, Date(2026, 2, 20)));

    const ImportedDocument unknown = importUnchecked(file("FV26301", "DZ26999"));
    EXPECT_EQ(unknown.refused, QStringList{"Daňová záloha DZ26999, kterou faktura odečítá, v evidenci není."});
    EXPECT_TRUE(db.select(Poh1::table()).empty());

    const ImportedDocument imported = importUnchecked(file("FV26302", "DZ26001"));
    ASSERT_EQ(imported.refused, QStringList());
    const Record invoice = stored(imported);
    EXPECT_EQ(invoice[Poh1::kcs], 1210);
    EXPECT_EQ(invoice[Poh1::zaloha22], 1000);
    EXPECT_EQ(invoice[Poh1::zalohakcs], 1210);
    EXPECT_EQ(invoice[Poh1::zakladkcs], 2420);
    const Record deduction = db.first(Poh1dz::id_hlava == invoice.id()).value();
    EXPECT_EQ(deduction[Poh1dz::id_danzal], advance);
    EXPECT_EQ(deduction[Poh1dz::variabil], "FV26302");
    EXPECT_EQ(deduction[Poh1dz::kc], 1210);
    EXPECT_EQ(db.find(Danzal::table(), advance).value()[Danzal::cerpkcs], 1210);
}

/// A folder of files, some of which are refused.
class IsdocFolderImport : public IsdocImport, public XmlImportDialogs {
protected:
    IsdocFolderImport() { company.oFConfig.set(cVrkPoh1Imp, watched.path()).set(cVrkPoh1ImpZ, archived.path()); }

    std::optional<ImportFormat> Xml_form(int) override { return format; }
    std::optional<FileImporter> options() override
    {
        return FileImporter([&](const ReceivedDocument& read, const QString& sourceName) {
            importing = true;
            const auto done = qScopeGuard([&] { importing = false; });
            return importIssuedInvoice(company, read, IsdocImport::options, sourceName);
        });
    }
    QString chooseFile(const QString&) override { return {}; }
    QString chooseFolder(const QString&) override { return {}; }
    bool replaceArchived(const QString&) override { return false; }

    void put(const QString& name, const QByteArray& content) { writeFile(watched.filePath(name), content); }

    QByteArray exported(const QString& number) { return exportedAway(invoice(number)); }

    ImportRun run()
    {
        return importInvoiceFiles(company, issuedInvoicesImport(), *this, samplePath("isdoc/xsd"), watch);
    }

    static QStringList in(const QTemporaryDir& folder) { return QDir(folder.path()).entryList(QDir::Files); }

    /// What the run tells the user of its files, in order: a line for each message, with the file, the kind, the
    /// title and the first line of the text.
    static QStringList toldOf(const ImportRun& run)
    {
        QStringList told;
        for (const ImportedFile& file : run.files)
            for (const Message& message : file.messages)
                told << QString("%1 %2 %3: %4")
                            .arg(file.name, message.kind == Message::Kind::Warning ? "varování" : "informace",
                                 message.title, message.text.section('\n', 0, 0));
        return told;
    }

    QTemporaryDir watched;
    QTemporaryDir archived;
    ImportFormat format = ImportFormat::Isdoc;
    BatchWatch watch;
    bool importing = false; ///< within the import of one invoice, apart from the run's own records
};

TEST_F(IsdocFolderImport, ARefusedFileStaysWhileTheOthersAreImportedAndArchived)
{
    SKIP_WITHOUT_SAMPLES();
    put("A.ISDOC", exported("FV26001"));
    put("B.ISDOC", "<?xml version=\"1.0\"?><!DOCTYPE Invoice [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                   "<Invoice xmlns=\"http://isdoc.cz/namespace/2013\"><ID>&x;</ID></Invoice>");
    put("C.isdoc", exported("FV26002"));
    put("D.xml", exported("FV26003"));
    put("MRVFAZ1.ISDOC", exported("FV26004"));
    QFile huge(watched.filePath("E.ISDOC"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(largestInvoiceFile + 1));
    huge.close();

    const ImportRun first = run();
    EXPECT_EQ(first.importedCount(), 2);
    EXPECT_EQ(first.added.size(), 2u);
    EXPECT_EQ(in(watched), (QStringList{"B.ISDOC", "D.xml", "E.ISDOC", "MRVFAZ1.ISDOC"}));
    const QString stamp = "_" + company.now().toQDateTime().toString("yyyyMMdd_HHmmss");
    EXPECT_EQ(in(archived), (QStringList{"A" + stamp + ".ISDOC", "C" + stamp + ".isdoc"}));
    EXPECT_TRUE(first.log().contains("B.ISDOC: nenačten (Načtení XML souboru se nezdařilo."))
        << first.log().toStdString();
    EXPECT_TRUE(first.log().contains("E.ISDOC: nenačten (Soubor ")) << first.log().toStdString();
    EXPECT_EQ(db.select(Poh1::table()).size(), 2u);
    EXPECT_EQ(toldOf(first),
              (QStringList{"B.ISDOC varování Načtení XML souboru: Načtení XML souboru se nezdařilo. Daný soubor "
                           "zřejmě vůbec není XML.",
                           "E.ISDOC varování Načtení XML souboru: " + first.files.back().reasons.front()}));

    // The same invoice once more is not imported twice, and its file goes to the archive as imported before.
    put("A.ISDOC", readFile(QDir(archived.path()).filePath("A" + stamp + ".ISDOC")));
    const ImportRun second = run();
    EXPECT_EQ(second.importedCount(), 1);
    EXPECT_TRUE(second.log().contains("A.ISDOC: načten (Soubor byl načten už dříve, znovu se nenačítá.)"))
        << second.log().toStdString();
    EXPECT_EQ(toldOf(second), toldOf(first)) << "only the log tells of a file imported before";
    EXPECT_EQ(db.select(Poh1::table()).size(), 2u);
    EXPECT_FALSE(in(watched).contains("A.ISDOC"));
}

TEST_F(IsdocFolderImport, NoFileEndsTheRunBeforeItsOptions)
{
    const ImportRun nothing = run();
    EXPECT_TRUE(nothing.noFile);
    EXPECT_FALSE(nothing.started);
}

QString packItem(const QString& number, const QString& rows)
{
    return QString(R"(<dat:dataPackItem id="%1"><inv:invoice><inv:invoiceHeader>
<inv:invoiceType>issuedInvoice</inv:invoiceType><inv:number><typ:numberRequested>%1</typ:numberRequested></inv:number>
<inv:symVar>%1</inv:symVar><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax>
<inv:dateDue>2026-03-23</inv:dateDue><inv:partnerIdentity><typ:address><typ:company>Alfa s.r.o.</typ:company>
<typ:city>Praha</typ:city><typ:street>Na Příkopě 12</typ:street><typ:zip>11000</typ:zip><typ:ico>25063677</typ:ico>
</typ:address></inv:partnerIdentity><inv:paymentType><typ:paymentType>PŘEVODNÍ PŘÍKAZ</typ:paymentType></inv:paymentType>
</inv:invoiceHeader><inv:invoiceDetail>%2</inv:invoiceDetail></inv:invoice></dat:dataPackItem>)")
        .arg(number, rows);
}

QString packRow(const QString& rateClass, const QString& quantity, const QString& price)
{
    return QString("<inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>%2</inv:quantity>"
                   "<inv:rateVAT>%1</inv:rateVAT><inv:homeCurrency><typ:unitPrice>%3</typ:unitPrice>"
                   "</inv:homeCurrency></inv:invoiceItem>")
        .arg(rateClass, quantity, price);
}

/// A data pack of these items, written by `application`: only the invoicing service's packs complete the partners.
QByteArray packOf(const QString& items, const QString& application = "e-shop")
{
    return (QString(R"(<?xml version="1.0" encoding="UTF-8"?>
<dat:dataPack xmlns:dat="urn:balik:data"
 xmlns:inv="urn:balik:invoice"
 xmlns:typ="urn:balik:type" id="1" ico="27074358" application="%1" version="2.0">)")
                .arg(application) +
            items + "</dat:dataPack>")
        .toUtf8();
}

/// A data pack of two invoices: the first at the basic rate, the second in two rows at the reduced and at no rate.
QByteArray dataPack(const QString& secondNumber)
{
    return packOf(packItem("FV26101", packRow("high", "2", "500")) +
                  packItem(secondNumber, packRow("low", "1", "100") + packRow("none", "3", "10,50")));
}

// A name longer than the record's field is kept whole beside it, and one that the run's stamp would make too long for
// the system goes into the archive with the end of its name cut before the stamp: the file is taken once, in a data
// pack too, and a name of two bytes a letter counts by its bytes.
TEST_F(IsdocFolderImport, AFileOfALongNameIsTakenOnceAndArchived)
{
    const QString stamp = "_" + company.now().toQDateTime().toString("yyyyMMdd_HHmmss");
    const QString isdoc = "Faktura " + QString(120, u'č') + ".ISDOC";
    const QString archivedIsdoc = "Faktura " + QString(112, u'č') + stamp + ".ISDOC";
    const QString pack = QString(120, u'ž') + ".XML";
    const QString archivedPack = QString(117, u'ž') + stamp + ".XML";
    for (const auto& [chosen, name, content, archivedAs] :
         {std::tuple{ImportFormat::Isdoc, isdoc, exported("FV26001"), archivedIsdoc},
          std::tuple{ImportFormat::DataPack, pack, dataPack("FV26102"), archivedPack}}) {
        format = chosen;
        put(name, content);
        const ImportRun first = run();
        EXPECT_EQ(first.importedCount(), 1) << first.log().toStdString();
        EXPECT_TRUE(in(watched).isEmpty());
        EXPECT_TRUE(in(archived).contains(archivedAs)) << in(archived).join('\n').toStdString();
        EXPECT_LE(QFile::encodeName(archivedAs).size(), longestFileName);

        put(name, content);
        const ImportRun again = run();
        EXPECT_TRUE(again.log().contains("načten (Soubor byl načten už dříve, znovu se nenačítá.)"))
            << again.log().toStdString();
    }
    QStringList kept;
    for (const Record& record : db.select(Query(Impsoub::table()).orderBy(idColumn)))
        kept << record[Impsoub::soubor] + " | " + record[Impsoub::cely_nazev];
    const QString shortIsdoc = shortened(isdoc, 100);
    const QString shortPack = shortened(pack, 100);
    EXPECT_EQ(kept, (QStringList{shortIsdoc + " | " + isdoc, shortPack + " | " + pack, shortPack + " | " + pack}));
    EXPECT_EQ(db.select(Poh1::table()).size(), 3u);
}

// An invoice that keeps its file's number is given no provisional number of its kind's series, and reads its
// customer's card once before it is written: over drawn invoices of known and new customers, into both registers, what
// is stored is what a fresh reading of the card and the file's number and symbol give.
TEST_F(IsdocImport, AnInvoiceKeepsTheFilesNumberAndSymbolAndTheCardOfItsCustomerAsItWas)
{
    db.update(db.get(Cisico::table(), customer).set(Cisico::platcedph, true).set(Cisico::censkup, "3"));
    const QStringList customers{"25063677", "12345679", "45274649", "26063590", "60193646", "49000012"};
    const QStringList symbols{"", "***", "7788"};
    std::mt19937 draw(65);
    const auto any = [&](const QStringList& list) { return list[int(draw() % list.size())]; };
    for (int n = 1; n <= 120; ++n) {
        const QString number = QString("FV%1").arg(270'000 + n);
        const QString ico = any(customers);
        const QString symbol = any(symbols);
        const bool advance = draw() % 3 == 0;
        const QString dic = draw() % 2 ? "CZ" + ico : QString();
        SCOPED_TRACE(QString("%1 %2 „%3“ %4").arg(number, ico, symbol, advance ? "záloha" : "faktura").toStdString());
        QString item = packItem(number, packRow("high", "1", "100"))
                           .replace("25063677", ico)
                           .replace(QString("<inv:symVar>%1</inv:symVar>").arg(number),
                                    symbol.isEmpty() ? QString() : "<inv:symVar>" + symbol + "</inv:symVar>")
                           .replace("</typ:ico>", "</typ:ico><typ:dic>" + dic + "</typ:dic>");
        const std::optional<Record> card = db.first(Cisico::ico == ico);
        readDataPackFile(packOf(item), [&](ReceivedDocument&& read, qsizetype) {
            const ImportedDocument imported = advance ? importIssuedAdvance(company, read, options, "B.XML")
                                                      : importIssuedInvoice(company, read, options, "B.XML");
            ASSERT_EQ(imported.added.size(), 1u) << imported.refused.join(" | ").toStdString();
            const Record stored = db.get(advance ? Poh3::table() : Poh1::table(), imported.added.front());
            EXPECT_EQ(stored[field::doklad], number);
            EXPECT_EQ(stored[field::variabil], symbol == "7788" ? symbol : number);
            if (advance)
                return;
            EXPECT_EQ(stored[Poh1::ecdd], number);
            EXPECT_EQ(stored[Poh1::platcedph], card ? (*card)[Cisico::platcedph] : !dic.isEmpty());
            EXPECT_EQ(stored[Poh1::censkup], card ? (*card)[Cisico::censkup] : "0");
        });
    }
}

// The customer's card is read once for the whole way of an imported invoice up to its save: its due days, its bank
// account and whether he is new come from that reading, and the card is read again only to be completed. Over drawn
// invoices of known customers, new ones and one whose IČO is refused, into both registers and with and without the
// setting that lets a file complete a known card, what is stored is what fresh readings give, and a refused invoice
// leaves nothing behind. The packs are the invoicing service's, whose partners the import adds and completes.
TEST_F(IsdocImport, TheCustomersCardReadOnceGivesWhatFreshReadingsGive)
{
    const auto card = [&](const QString& ico, int days, const QString& account) {
        db.insert(Record(Cisico::table())
                      .set(Cisico::ico, ico)
                      .set(Cisico::nazev, "Firma " + ico)
                      .set(Cisico::splatdnu, days)
                      .set(Cisico::ucet, account)
                      .set(Cisico::misto, "Brno"));
    };
    card("12345679", 30, "19-2000145399");
    card("45274649", 0, "");
    card("26063590", 7, "2000145399");
    const QStringList customers{"25063677", "12345679", "45274649", "26063590", "60193646", "49000012", "12345678"};
    std::mt19937 draw(651);
    for (int n = 1; n <= 120; ++n) {
        const QString number = QString("FV%1").arg(280'000 + n);
        const QString ico = customers[int(draw() % customers.size())];
        const bool advance = draw() % 3 == 0;
        const bool due = draw() % 2;
        const bool completes = draw() % 2;
        company.oFConfig.set(lVrkPoh1Cisico, completes);
        SCOPED_TRACE(QString("%1 %2 %3%4%5")
                         .arg(number, ico, advance ? "záloha" : "faktura", due ? " se splatností" : "",
                              completes ? " doplňuje kartu" : "")
                         .toStdString());
        QString item = packItem(number, packRow("high", "1", "100")).replace("25063677", ico);
        if (!due)
            item.replace("<inv:dateDue>2026-03-23</inv:dateDue>", "");
        // The fresh readings, before the import.
        const std::optional<Record> before = db.first(Cisico::ico == ico);
        const Date dueDate = due ? Date(2026, 3, 23)
                                 : company.workingDate() + AppKody::dejSplatDnu(company, company[cVrkZakForUhr], ico);
        const int stored = db.count(Query(Poh1::table())) + db.count(Query(Poh3::table()));
        readDataPackFile(packOf(item, "FAKTUROID"), [&](ReceivedDocument&& read, qsizetype) {
            const ImportedDocument imported = advance ? importIssuedAdvance(company, read, options, "B.XML")
                                                      : importIssuedInvoice(company, read, options, "B.XML");
            const std::optional<Record> after = db.first(Cisico::ico == ico);
            if (ico == "12345678") {
                EXPECT_TRUE(imported.added.empty());
                EXPECT_FALSE(after);
                EXPECT_EQ(db.count(Query(Poh1::table())) + db.count(Query(Poh3::table())), stored);
                return;
            }
            ASSERT_EQ(imported.added.size(), 1u) << imported.refused.join(" | ").toStdString();
            const Record invoice = db.get(advance ? Poh3::table() : Poh1::table(), imported.added.front());
            EXPECT_EQ(invoice[field::splatnost], dueDate);
            ASSERT_TRUE(after);
            if (!before)
                return;
            if (!advance) {
                EXPECT_EQ(invoice[Poh1::ucet], (*before)[Cisico::ucet]);
            }
            // A known card changes by the invoice's credit, and by the file's address only where the setting says so.
            Record expected = *before;
            expected.set(Cisico::kredityp, (*after)[Cisico::kredityp]);
            if (completes && !advance) {
                EXPECT_EQ((*after)[Cisico::misto], "Praha");
                expected.copy(*after, {Cisico::ulice, Cisico::psc, Cisico::misto});
            }
            EXPECT_EQ(*after, expected);
        });
    }
}

// The kind, the payment form and the bank accounts are read once for the whole way of an imported invoice, and no id
// is drawn that its save drops. Over drawn invoices of both kinds of the register and one that the list lacks, of
// payment forms paid in cash or not and one that the list lacks, with and without a due date, under drawn default
// forms, printed accounts and sets of bank accounts, what is stored is what fresh readings give: the own account, the
// due date, the totals as the payment form rounds them, and the posting as the kind makes it.
TEST_F(IsdocImport, TheCodeListsReadOnceGiveWhatFreshReadingsGive)
{
    const QStringList forms{"PŘEVODNÍ PŘÍKAZ", "HOTOVĚ", "Platební karta", "Dobírka", "Šek"};
    const QStringList defaultForms{"Převodní příkaz", "Hotově", "Platební karta"};
    const QStringList kinds{"FV", "FVO", "FVX"};
    const QStringList printed{"", "A", "B", "E", "X"};
    const QStringList prices{"100", "100,40", "99,55", "1234,49"};
    const std::vector<std::pair<QString, QString>> accounts{{"B", "CZK"}, {"A", "CZK"}, {"E", "EUR"}};
    // The own account as it was read before: the printed one where it is of the currency, else the first.
    const auto ownAccount = [&](const QString& printed, const QString& mena) {
        if (db.exists(Banucty::uct == printed && Banucty::mena == mena))
            return printed;
        const Query all = Query(Banucty::table()).orderBy(Banucty::uct);
        const QString inCurrency = db.value(Banucty::uct, all.where(Banucty::mena == mena)).text();
        return inCurrency.isEmpty() ? db.value(Banucty::uct, all).text() : inCurrency;
    };
    const auto entries = [](const Records& lines) {
        std::vector<std::tuple<QString, QString, Decimal>> entries;
        for (const Record& line : lines)
            entries.emplace_back(line[Uct2r::md], line[Uct2r::d], line[Uct2r::kcs]);
        return entries;
    };
    std::mt19937 draw(653);
    const auto any = [&](const QStringList& list) { return list[int(draw() % list.size())]; };
    for (int n = 1; n <= 120; ++n) {
        const QString number = QString("FV%1").arg(290'000 + n);
        const QString form = any(forms);
        const QString defaultForm = any(defaultForms);
        const QString kind = any(kinds);
        const QString account = any(printed);
        const QString price = any(prices);
        const bool due = draw() % 2;
        db.remove(Query(Banucty::table()));
        for (const auto& [code, currency] : accounts)
            if (draw() % 3 != 0)
                db.insert(Record(Banucty::table())
                              .set(Banucty::uct, code)
                              .set(Banucty::nazev, "Účet " + code)
                              .set(Banucty::mena, currency));
        company.oFConfig.set(cVrkZakForUhr, defaultForm).set(cVrkFaBankUct, account);
        options.cDruh = kind;
        SCOPED_TRACE(QString("%1 %2 %3 %4 výchozí %5 tiskne %6 účty %7%8")
                         .arg(number, kind, form, price, defaultForm, account)
                         .arg(db.count(Query(Banucty::table())))
                         .arg(due ? " se splatností" : "")
                         .toStdString());
        QString item = packItem(number, packRow("high", "1", price)).replace("PŘEVODNÍ PŘÍKAZ", form);
        if (!due)
            item.replace("<inv:dateDue>2026-03-23</inv:dateDue>", "");
        // The fresh readings, before the import.
        const QString home = company[UcetniMena];
        const QString ownAccountRead = ownAccount(account, home);
        const QString expectedAccount = ownAccountRead.isEmpty() ? account : ownAccountRead;
        const Date dueDate =
            due ? Date(2026, 3, 23) : company.workingDate() + AppKody::dejSplatDnu(company, defaultForm, "25063677");
        const std::optional<Record> kindRead = db.first(Cisdokl::druh == kind);
        readDataPackFile(packOf(item), [&](ReceivedDocument&& read, qsizetype) {
            const ImportedDocument imported = importIssuedInvoice(company, read, options, "B.XML");
            ASSERT_EQ(imported.added.size(), 1u) << imported.refused.join(" | ").toStdString();
            const Record invoice = db.get(Poh1::table(), imported.added.front());
            EXPECT_EQ(invoice[Poh1::uct], expectedAccount);
            EXPECT_EQ(invoice[Poh1::splatnost], dueDate);
            Record totalled = invoice;
            recomputeTotals(company, totalled, db.rowsOf(Poh1r::table(), invoice.id()), invoice[Poh1::uskut],
                            DiscountSource::Stored);
            EXPECT_EQ(totalled, invoice);
            if (!kindRead) {
                EXPECT_EQ(invoice[Poh1::id_denik], 0);
                return;
            }
            const Record head = db.get(Uct2::table(), invoice[Poh1::id_denik]);
            EXPECT_EQ(head[Uct2::obsah], (*kindRead)[Cisdokl::nazev]);
            const Records expected =
                postingLines(company, storedPostingRequestOf(company, invoice), *kindRead, Uct2r::table());
            EXPECT_EQ(entries(db.rowsOf(Uct2r::table(), head.id())), entries(expected));
        });
    }
    EXPECT_EQ(violatedInvariants(company).join('\n').toStdString(), "");
}

// The customer of an invoice is locked by the card that the import read for it, the first of his IČO: over drawn
// invoices of known customers, one of them with a second card, and of new ones, an invoice is refused while another
// workstation changes the card that names its customer, with nothing stored, and stored once the card is let go.
TEST_F(IsdocImport, AnInvoiceWaitsForTheCardOfItsCustomerThatAnotherWorkstationChanges)
{
    const auto card = [&](const QString& ico) {
        return db.insert(Record(Cisico::table()).set(Cisico::ico, ico).set(Cisico::nazev, "Firma " + ico));
    };
    const Id changed = card("12345679");
    card("26063590");
    const Id second = card("25063677"); // the one that the invoices of his IČO do not name
    const auto other = anotherWorkstation();
    const QStringList customers{"25063677", "12345679", "26063590", "60193646"};
    std::mt19937 draw(654);
    for (int n = 1; n <= 60; ++n) {
        const QString number = QString("FV%1").arg(295'000 + n);
        const QString ico = customers[int(draw() % customers.size())];
        SCOPED_TRACE(QString("%1 %2").arg(number, ico).toStdString());
        const QByteArray pack = packOf(packItem(number, packRow("high", "1", "100")).replace("25063677", ico));
        const auto import = [&] {
            ImportedDocument imported;
            readDataPackFile(pack, [&](ReceivedDocument&& read, qsizetype) {
                imported = importIssuedInvoice(company, read, options, "B.XML");
            });
            return imported;
        };
        {
            Locks held(other->db);
            held.record(Cisico::table(), changed, "Číselník organizací");
            held.record(Cisico::table(), second, "Číselník organizací");
            const ImportedDocument imported = import();
            if (ico == "12345679") {
                EXPECT_EQ(imported.refused,
                          QStringList{"Záznam Číselník organizací právě někdo mění.\nZkuste to znovu za chvíli."});
                EXPECT_FALSE(db.exists(Poh1::doklad == number));
            } else {
                EXPECT_EQ(imported.refused, QStringList());
                EXPECT_TRUE(db.exists(Poh1::doklad == number));
            }
        }
        if (ico == "12345679") {
            EXPECT_EQ(import().refused, QStringList());
            EXPECT_TRUE(db.exists(Poh1::doklad == number));
        }
    }
    EXPECT_EQ(violatedInvariants(company).join('\n').toStdString(), "");
}

// An invoice draws on the credit of the first card of its customer's IČO by one update, which finds the card itself
// and judges an invoice that only overdue ones may draw by the card's day of recomputation as it stands then. Over
// drawn invoices of known customers (one with a second card), new ones that the invoicing service's packs add and
// unknown ones, due on drawn days, with and without that setting, while another workstation recomputes a card or
// moves its credit between invoices and statements fail on the way, every card's credit is what the rule gives for
// the invoices stored, read afresh after each.
TEST_F(IsdocImport, AnInvoiceDrawsTheCreditOfItsCustomersCardAsTheCardStandsThen)
{
    const Decimal limit(50'000);
    db.update(Query(Cisico::id == customer), {{Cisico::kredityp, limit}});
    for (const QString ico : {"12345679", "26063590", "25063677"}) // the last a second card of the fixture's customer
        db.insert(Record(Cisico::table())
                      .set(Cisico::ico, ico)
                      .set(Cisico::nazev, "Firma " + ico)
                      .set(Cisico::kredityp, limit));
    std::map<Id, Decimal> expected; // the credit of each card
    for (const Record& card : db.select(Query(Cisico::table())))
        expected[card.id()] = card[Cisico::kredityp];
    const auto other = anotherWorkstation();
    const QStringList customers{"25063677", "12345679", "26063590", "60193646", "49000012"};
    const QStringList dueDays{"2026-03-01", "2026-03-10", "2026-03-23", "2026-04-30"};
    const std::vector<Date> recomputed{Date(), Date(2026, 3, 10), Date(2026, 3, 23), Date(2026, 5, 1)};
    std::mt19937 draw(655);
    bool importing = false;
    int failed = 0;
    db.beforeStatement = failingNowAndThen(draw, 100, importing, failed);
    for (int n = 1; n <= 150; ++n) {
        const QString number = QString("FV%1").arg(297'000 + n);
        const QString ico = customers[int(draw() % customers.size())];
        const QString due = dueDays[int(draw() % dueDays.size())];
        const bool overdueOnly = draw() % 2;
        const bool service = draw() % 2;
        company.oFConfig.set(lVrkObjKrPoSplat, overdueOnly);
        if (draw() % 3 == 0) {
            const Id changed = std::next(expected.begin(), int(draw() % expected.size()))->first;
            const Decimal moved(int(draw() % 1000));
            other->db.update(Query(Cisico::id == changed),
                             {{Cisico::kredityp, Cisico::kredityp - moved},
                              {Cisico::datumprep, recomputed[draw() % recomputed.size()]}});
            expected[changed] -= moved;
        }
        SCOPED_TRACE(QString("%1 %2 splatná %3%4%5")
                         .arg(number, ico, due, overdueOnly ? " jen po splatnosti" : "", service ? " služba" : "")
                         .toStdString());
        const QString item = packItem(number, packRow("high", QString::number(1 + draw() % 3), "100"))
                                 .replace("25063677", ico)
                                 .replace("<inv:dateDue>2026-03-23", "<inv:dateDue>" + due);
        ImportedDocument imported;
        try {
            readDataPackFile(packOf(item, service ? "FAKTUROID" : "e-shop"), [&](ReceivedDocument&& read, qsizetype) {
                importing = true;
                const auto done = qScopeGuard([&] { importing = false; });
                imported = importIssuedInvoice(company, read, options, "B.XML");
            });
        } catch (const Error&) {
        }
        const std::optional<Record> invoice = db.first(Poh1::doklad == number);
        ASSERT_EQ(invoice.has_value(), !imported.added.empty());
        // The plain rule: the first card of his IČO, as it stands after the invoice; a new one began with none.
        const std::optional<Record> card = db.first(Cisico::ico == ico);
        if (invoice && card) {
            const bool counts = !overdueOnly || (*invoice)[Poh1::splatnost] < (*card)[Cisico::datumprep];
            if (counts && !(*invoice)[Poh1::zaplaceno])
                expected[card->id()] -= (*invoice)[Poh1::kcs] - (*invoice)[Poh1::zaplkcs];
        }
        for (const Record& each : db.select(Query(Cisico::table())))
            EXPECT_EQ(each[Cisico::kredityp], expected[each.id()])
                << each[Cisico::ico].toStdString() << " " << each.id();
    }
    db.beforeStatement = {};
    EXPECT_GT(failed, 10);
    EXPECT_GT(db.count(Query(Poh1::table())), 100);
    // The cards were moved by hand, as no save moves them: recomputed, the books hold.
    recomputeDebts(company, company.workingDate());
    EXPECT_EQ(violatedInvariants(company).join('\n').toStdString(), "");
}

// A customer whom the invoicing service adds gets a card that holds the file's values whole: a longer one refuses the
// invoice, naming it and the field, and neither the invoice nor the card is stored.
TEST_F(IsdocImport, ANewCustomersValueThatHisCardCannotHoldWholeRefusesTheInvoice)
{
    const QString name = "Velkoobchod se stavebninami, zahradní technikou a nářadím";
    const struct {
        QString from, to, reason;
    } cases[] = {
        {"<typ:company>Alfa s.r.o.<", "<typ:company>" + name + "<",
         "Faktura FV26231, údaj Číselník organizací – Název: text „Velkoobchod se stave…technikou a nářadím“ má 57 "
         "znaků, pole jich pojme 50."},
        {"<typ:city>Praha<", "<typ:city>Praha 1 – Nové Město, Staré Město, Josefov a Malá Strana<",
         "Faktura FV26231, údaj Číselník organizací – Místo: text „Praha 1 – Nové Město…sefov a Malá Strana“ má 56 "
         "znaků, pole jich pojme 40."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.to.toStdString());
        const QString item = packItem("FV26231", packRow("high", "1", "100"))
                                 .replace("25063677", "45274649")
                                 .replace(each.from, each.to);
        ImportedDocument imported;
        readDataPackFile(packOf(item, "FAKTUROID"), [&](ReceivedDocument&& read, qsizetype) {
            imported = importIssuedInvoice(company, read, options, "B.XML");
        });
        EXPECT_EQ(imported.refused, QStringList(each.reason));
        EXPECT_FALSE(db.first(Poh1::doklad == "FV26231"));
        EXPECT_FALSE(db.first(Cisico::ico == "45274649"));
    }
}

// The invoicing service's place of delivery is the contact of a customer whom it adds, and of a known one where the
// settings let a file change him; a contact that its card cannot hold whole refuses the invoice.
TEST_F(IsdocImport, ThePlaceOfDeliveryOfTheInvoicingServiceIsItsCustomersContactHeldWhole)
{
    const auto import = [&](const QString& number, const QString& ico, const QString& name) {
        const QString item = packItem(number, packRow("high", "1", "100"))
                                 .replace("25063677", ico)
                                 .replace("</typ:address>", "</typ:address><typ:shipToAddress><typ:name>" + name +
                                                                "</typ:name><typ:city>Kolín</typ:city><typ:street>"
                                                                "Krátká 1</typ:street><typ:zip>280 02</typ:zip>"
                                                                "</typ:shipToAddress>");
        ImportedDocument imported;
        readDataPackFile(packOf(item, "FAKTUROID"), [&](ReceivedDocument&& read, qsizetype) {
            imported = importIssuedInvoice(company, read, options, "B.XML");
        });
        return imported;
    };
    const auto contacts = [&](const QString& ico) {
        QStringList shown;
        if (const std::optional<Record> card = db.first(Cisico::ico == ico))
            for (const Record& contact : db.select(Query(Cisicok::id_hlava == card->id()).orderBy(idColumn)))
                shown << QStringList{contact[Cisicok::kontakt], contact[Cisicok::ulice], contact[Cisicok::misto],
                                     contact[Cisicok::psc]}
                             .join(", ");
        return shown;
    };
    EXPECT_EQ(import("FV26221", "45274649", "Velkoobchod se stavebninami a zahradní technikou").refused,
              QStringList("Faktura FV26221, údaj Kontakty – Kontakt: text „Velkoobchod se stave… zahradní technikou“ "
                          "má 48 znaků, pole jich pojme 40."));
    EXPECT_FALSE(db.first(Poh1::doklad == "FV26221"));
    EXPECT_FALSE(db.first(Cisico::ico == "45274649"));

    ASSERT_EQ(import("FV26222", "45274649", "Jan Novák").refused, QStringList());
    EXPECT_EQ(contacts("45274649"), QStringList("Jan Novák, Krátká 1, Kolín, 280 02"));
    const QStringList known = contacts("25063677");
    ASSERT_EQ(import("FV26223", "25063677", "Jan Novák").refused, QStringList());
    EXPECT_EQ(contacts("25063677"), known);
    company.oFConfig.set(lVrkPoh1Cisico, true);
    ASSERT_EQ(import("FV26224", "25063677", "Jan Novák").refused, QStringList());
    EXPECT_EQ(contacts("25063677"), QStringList("Jan Novák, Krátká 1, Kolín, 280 02"));
}

TEST_F(IsdocImport, TheRoundingRowOfTheInvoicingServiceIsPricedWithItsVat)
{
    const auto pack = [](const QString& application) {
        return QString(R"(<dat:dataPack xmlns:dat="urn:balik:data"
 xmlns:inv="urn:balik:invoice"
 xmlns:typ="urn:balik:type" id="1" application="%1">
<dat:dataPackItem><inv:invoice><inv:invoiceHeader><inv:number><typ:numberRequested>FV26401</typ:numberRequested>
</inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:dateDue>2026-03-23</inv:dateDue>
<inv:partnerIdentity><typ:address><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
<inv:invoiceDetail><inv:invoiceItem><inv:text>Zaokrouhlení</inv:text><inv:quantity>1</inv:quantity>
<inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>1.21</typ:unitPrice></inv:homeCurrency>
</inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem></dat:dataPack>)")
            .arg(application)
            .toUtf8();
    };
    const auto rowOf = [&](const QString& application) {
        ImportedDocument imported;
        readDataPackFile(pack(application), [&](ReceivedDocument&& read, qsizetype) {
            imported = importIssuedInvoice(company, read, options, "B.XML");
        });
        EXPECT_EQ(imported.refused, QStringList());
        // A pack that names no way of payment is paid on delivery.
        EXPECT_EQ(db.find(Poh1::table(), imported.added.at(0)).value()[Poh1::foruhr], "Dobírka");
        const Record row = db.first(Poh1r::id_hlava == imported.added.at(0)).value();
        db.remove(Query(Poh1r::id_hlava == imported.added.at(0)));
        db.remove(Poh1::table(), imported.added.at(0));
        return row[Poh1r::kcs];
    };
    EXPECT_EQ(rowOf("FAKTUROID"), 1);
    EXPECT_EQ(rowOf("e-shop"), Decimal::parse(u"1.21").value());
}

// Two workstations that import one watched folder at once: a file that the other has claimed is passed over and told,
// by its name and, under another name, by its content; once the claim is let go of, it is taken, once.
TEST_F(IsdocFolderImport, AFileThatAnotherWorkstationIsImportingIsPassedOverAndTold)
{
    format = ImportFormat::DataPack;
    const QByteArray pack = dataPack("FV26102");
    put("BALIK.XML", pack);
    const auto other = anotherWorkstation();
    const QString passedOver = "BALIK.XML informace Načtení XML souboru: Soubor BALIK.XML právě načítá jiná pracovní "
                               "stanice, proto jej tento import přeskočil. Zůstává ve složce importu a podruhé se "
                               "nenačte.";
    {
        Locks claim(other->db);
        ASSERT_TRUE(claim.tryName(Poh1::table(), QFileInfo(watched.filePath("BALIK.XML")).absoluteFilePath()));
        const ImportRun byName = run();
        EXPECT_EQ(byName.importedCount(), 0);
        EXPECT_EQ(toldOf(byName), QStringList{passedOver});
    }
    {
        Locks claim(other->db);
        const QString content = QCryptographicHash::hash(pack, QCryptographicHash::Sha256).toHex();
        ASSERT_TRUE(claim.tryName(Poh1::table(), content));
        const ImportRun byContent = run();
        EXPECT_EQ(byContent.importedCount(), 0);
        EXPECT_EQ(toldOf(byContent), QStringList{passedOver});
    }
    EXPECT_TRUE(db.select(Poh1::table()).empty());
    EXPECT_EQ(in(watched), QStringList{"BALIK.XML"});

    const ImportRun taken = run();
    EXPECT_EQ(taken.importedCount(), 1);
    EXPECT_EQ(db.select(Poh1::table()).size(), 2u);
    EXPECT_TRUE(in(watched).isEmpty());
}

TEST_F(IsdocFolderImport, TheInvoicesOfADataPackGoEachTheirWay)
{
    format = ImportFormat::DataPack;
    // The second invoice has a number that the register holds: it is held as imported before, the first is taken.
    store(invoice("FV26102"));
    put("BALIK.XML", dataPack("FV26102"));
    const ImportRun held = run();
    EXPECT_EQ(held.importedCount(), 1);
    EXPECT_EQ(held.added.size(), 1u);
    EXPECT_TRUE(held.log().contains("BALIK.XML: načten (Faktura číslo FV26102 už v evidenci je"))
        << held.log().toStdString();
    EXPECT_EQ(db.select(Poh1::table()).size(), 2u);
    EXPECT_TRUE(in(watched).isEmpty());
    db.remove(Query(Poh1::doklad == "FV26101"));

    // An invoice without its number is refused with its reason, and the other one is taken.
    put("BALIK.XML", dataPack(""));
    const ImportRun numberless = run();
    EXPECT_EQ(numberless.added.size(), 1u);
    EXPECT_TRUE(numberless.log().contains("Prázdné číslo dokladu. Doklad nebude přihrán."))
        << numberless.log().toStdString();
    EXPECT_EQ(toldOf(numberless),
              QStringList{"BALIK.XML informace Převod XML do tvaru faktury: Prázdné číslo dokladu. Doklad nebude "
                          "přihrán."});
    db.remove(Query(Poh1::doklad == "FV26101"));

    put("BALIK.XML", dataPack("FV26103"));
    const ImportRun imported = run();
    ASSERT_EQ(imported.added.size(), 2u);
    const Record first = db.find(Poh1::table(), imported.added[0]).value();
    EXPECT_EQ(first[Poh1::kcs], 1210);
    EXPECT_EQ(first[Poh1::foruhr], "Převodní příkaz");
    EXPECT_EQ(first[Poh1::splatnost], Date(2026, 3, 23));
    const Record second = db.find(Poh1::table(), imported.added[1]).value();
    EXPECT_EQ(second[Poh1::zakzal5], 100);
    EXPECT_EQ(second[Poh1::zaklad0], Decimal::parse(u"31.50").value());
    const Records rows = db.select(Query(Poh1r::id_hlava == second.id()).orderBy(Poh1r::pc));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][Poh1r::dan], "12");
    EXPECT_EQ(rows[1][Poh1r::dan].trimmed(), "0");
    EXPECT_TRUE(in(watched).isEmpty());
}

// An invoice of a pack that another workstation's pack brings at this moment is left to that one: the others are taken,
// the log tells why it was left, and the pack stays for the next run, which takes it once the other has let it go.
TEST_F(IsdocFolderImport, AnInvoiceThatAnotherWorkstationsPackBringsIsLeftToItAndTakenLater)
{
    format = ImportFormat::DataPack;
    const QByteArray pack = dataPack("FV26102");
    put("BALIK.XML", pack);
    QStringList items;
    readDataPackFile(
        pack, [](ReceivedDocument&&, qsizetype) {}, {}, [&](const QStringList& listed) { items = listed; });
    ASSERT_EQ(items.size(), 2);
    const auto other = anotherWorkstation();
    {
        // As the other workstation's import claims each item of its own pack before it reads what the register holds.
        Locks claim(other->db);
        ASSERT_TRUE(claim.tryName(Poh1::table(), "položka " + items[1]));
        const ImportRun left = run();
        EXPECT_EQ(left.importedCount(), 0);
        ASSERT_EQ(left.added.size(), 1u);
        EXPECT_EQ(db.find(Poh1::table(), left.added[0]).value()[Poh1::doklad], "FV26101");
        EXPECT_TRUE(
            left.log().contains("Tuto fakturu právě načítá jiná pracovní stanice; načte se při dalším importu."))
            << left.log().toStdString();
        EXPECT_EQ(in(watched), QStringList{"BALIK.XML"});
    }
    const ImportRun rest = run();
    EXPECT_EQ(rest.importedCount(), 1);
    ASSERT_EQ(rest.added.size(), 1u);
    EXPECT_EQ(db.find(Poh1::table(), rest.added[0]).value()[Poh1::doklad], "FV26102");
    EXPECT_EQ(db.select(Poh1::table()).size(), 2u);
    EXPECT_TRUE(in(watched).isEmpty());
}

// A pack is known by its items: one of none is told to be of another type and stays, whatever its root is named.
TEST_F(IsdocFolderImport, APackWithoutInvoicesIsOfAnotherType)
{
    format = ImportFormat::DataPack;
    put("PRAZDNY.XML", packOf("<dat:note>bez faktur</dat:note>"));
    put("ROOT.XML", packOf(packItem("FV26105", packRow("high", "1", "100")))
                        .replace("dat:dataPack ", "dat:jinyKoren ")
                        .replace("</dat:dataPack>", "</dat:jinyKoren>"));
    const ImportRun imported = run();
    EXPECT_EQ(toldOf(imported),
              QStringList{"PRAZDNY.XML informace Převod XML do tvaru faktury: Typ dokumentu neodpovídá stanovenému "
                          "formátu."});
    EXPECT_EQ(imported.added.size(), 1u);
    EXPECT_EQ(in(watched), QStringList{"PRAZDNY.XML"});
}

// Each invoice of a pack is committed with the record of its place, so that a run that stopped within the pack takes
// it up after the last invoice that it wrote, even where the invoices take numbers of the series and the register
// could not tell them by their own.
TEST_F(IsdocFolderImport, APackThatARunLeftUnfinishedIsTakenUpAfterItsLastInvoice)
{
    format = ImportFormat::DataPack;
    IsdocImport::options.lPrecisluj = true;
    put("BALIK.XML", dataPack("FV26102"));
    int asked = 0;
    watch.cancelled = [&] { return ++asked > 1; };
    const ImportRun cut = run();
    EXPECT_EQ(cut.added.size(), 1u);
    EXPECT_EQ(in(watched), QStringList{"BALIK.XML"});

    watch.cancelled = {};
    const ImportRun rest = run();
    ASSERT_EQ(rest.added.size(), 1u);
    EXPECT_EQ(db.find(Poh1::table(), rest.added[0]).value()[Poh1::zakzal5], 100);
    EXPECT_EQ(db.select(Poh1::table()).size(), 2u);
    EXPECT_TRUE(in(watched).isEmpty());
}

// A pack's invoices are committed in groups, which hold the turnovers that their postings add back to the commit and
// write them once for each account. Wherever the groups end, and whichever invoices fail on the way and are left out,
// the accounts file ends as the journal lines of the invoices kept make it, and every invoice that the run counts
// as imported is stored.
TEST_F(IsdocFolderImport, AGroupOfInvoicesWritesTheTurnoversOfTheInvoicesThatItKept)
{
    format = ImportFormat::DataPack;
    std::mt19937 draw(65);
    const auto pick = [&](int count) { return static_cast<int>(draw() % count); };
    const QStringList classes{"high", "low", "none"};
    QString items;
    constexpr int count = 120;
    for (int n = 1; n <= count; ++n) {
        QString rows;
        for (int row = 0, rowCount = 1 + pick(3); row < rowCount; ++row)
            rows +=
                packRow(classes[pick(3)], QString::number(1 + pick(5)), QString("%1,%2").arg(pick(900)).arg(pick(100)));
        items += packItem(QString("FV%1").arg(262'000 + n), rows);
    }
    put("BALIK.XML", packOf(items));

    // Each invoice moves the clock on by up to 150 ms against the groups' 250, so that groups end anywhere.
    std::chrono::steady_clock::time_point now;
    watch.clock = [&] { return now += std::chrono::milliseconds(pick(150)); };
    int failed = 0;
    db.beforeStatement = failingNowAndThen(draw, 100, importing, failed);
    const ImportRun run = this->run();
    db.beforeStatement = {};

    EXPECT_GT(failed, 10);
    EXPECT_EQ(std::ssize(run.added), count - failed);
    EXPECT_EQ(db.count(Poh1::table()), count - failed);
    for (const Id added : run.added)
        EXPECT_TRUE(db.find(Poh1::table(), added)) << added;
    EXPECT_EQ(violatedInvariants(company).join('\n').toStdString(), "");
    EXPECT_GT(db.sum(Uct1::mdkon, Query(Uct1::table())), 0) << "the invoices were posted";

    // An invoice of the pack whose record a faulty run did not keep would be imported again by the next run.
    Transaction rolledBack(db);
    db.remove(Impsoub::id_hlava == run.added.front());
    EXPECT_TRUE(violatedInvariants(company).join('\n').contains("no record of an imported file names it"));
}

// An invoice of a pack whose value its field cannot hold is refused alone, naming it and the field; the invoices
// before and after it are imported. The pack stays in the folder, wherever in it the refused invoice stands, and its
// message says so: mended, it brings the refused invoice alone and goes to the archive.
TEST_F(IsdocFolderImport, AnInvoiceOfAPackThatCannotBeTakenIsRefusedAloneAndTheNextGoOn)
{
    format = ImportFormat::DataPack;
    const QString wide = QString("Montáž sádrokartonových příček ").repeated(4);
    QString refusedRow = packRow("high", "1", "100");
    refusedRow.replace("<inv:text>Zboží<", "<inv:text>" + wide + "<");
    const QString good = packRow("high", "1", "100");
    const auto numbers = [&] {
        QStringList numbers;
        for (const Record& invoice : db.select(Query(Poh1::table()).orderBy(Poh1::doklad)))
            numbers << invoice[Poh1::doklad];
        return numbers;
    };
    for (const int refusedAt : {1, 2, 3}) {
        SCOPED_TRACE(refusedAt);
        db.remove(Query(Poh1::table()));
        QString items;
        for (int n = 1; n <= 3; ++n)
            items += packItem(QString("FV26400%1").arg(n), n == refusedAt ? refusedRow : good);
        put("BALIK.XML", packOf(items));
        const ImportRun run = this->run();
        QStringList taken{"FV264001", "FV264002", "FV264003"};
        const QString refused = taken.takeAt(refusedAt - 1);
        EXPECT_EQ(numbers(), taken);
        EXPECT_EQ(run.importedCount(), 0);
        EXPECT_EQ(in(watched), QStringList{"BALIK.XML"});
        ASSERT_EQ(run.files.size(), 1u);
        ASSERT_EQ(run.files[0].messages.size(), 1u) << toldOf(run).join('\n').toStdString();
        const QString told = run.files[0].messages[0].text;
        EXPECT_TRUE(told.contains(refused)) << told.toStdString();
        EXPECT_TRUE(told.contains("Řádky vydaných faktur – Název")) << told.toStdString();
        EXPECT_TRUE(told.contains("Soubor BALIK.XML proto zůstává ve složce importu. Opravte v něm odmítnutou fakturu"))
            << told.toStdString();

        put("BALIK.XML", packOf(QString(items).replace(wide, "Montáž příček")));
        const ImportRun mended = this->run();
        EXPECT_EQ(mended.added.size(), 1u);
        EXPECT_EQ(numbers(), QStringList({"FV264001", "FV264002", "FV264003"}));
        EXPECT_EQ(toldOf(mended), QStringList());
        EXPECT_TRUE(in(watched).isEmpty());
    }
}

// A group of invoices adds each line's turnover to the record of the accounts file that the group found for its
// account and centre first, without looking it up again; a record that an invoice made is forgotten with the invoice
// when it fails. Over drawn invoices of drawn centres, into a file that lacks one of their accounts and keeps another
// on one centre alone, with groups ending anywhere and statements failing on the way, the file holds the records that
// looking each line up afresh makes, each once, and its turnovers are what the journal lines of the invoices kept
// make of it.
TEST_F(IsdocFolderImport, AGroupAddsToTheRecordsOfTheAccountsFileThatItFoundFirst)
{
    format = ImportFormat::DataPack;
    db.remove(Query(oneOfTexts(Uct1::ucet, {"311000", "602000"})));
    db.update(Query(Uct1::ucet == QString("343021")), {{Uct1::stred, QString("S1")}});
    const auto accountsFile = [&] {
        std::multiset<std::pair<QString, QString>> records;
        for (const Values& record : db.rows(Query(Uct1::table()), {Uct1::ucet, Uct1::stred}))
            records.insert({record[0].text(), record[1].text()});
        return records;
    };
    const std::multiset<std::pair<QString, QString>> before = accountsFile();
    std::mt19937 draw(656);
    const auto pick = [&](int count) { return static_cast<int>(draw() % count); };
    QString items;
    constexpr int count = 120;
    for (int n = 1; n <= count; ++n)
        items += packItem(QString("FV%1").arg(263'000 + n), packRow("high", QString::number(1 + pick(3)), "100"));
    put("BALIK.XML", packOf(items));

    // The clock moves on by up to 50 ms at each look against the groups' 250, and the centre changes, between invoices.
    const QStringList centres{"", "S1", "S2", "S3", "S4"};
    std::chrono::steady_clock::time_point now;
    watch.clock = [&] {
        IsdocImport::options.cStred = centres[pick(int(centres.size()))];
        return now += std::chrono::milliseconds(pick(50));
    };
    int failed = 0;
    db.beforeStatement = failingNowAndThen(draw, 30, importing, failed);
    const ImportRun run = this->run();
    db.beforeStatement = {};
    EXPECT_GT(failed, 10);
    EXPECT_EQ(std::ssize(run.added), db.count(Poh1::table()));

    // Looked up afresh for each line of the invoices kept, in their order: a record of its centre, or without one,
    // takes it, or else one is made, of its centre only where the account is kept on others.
    std::multiset<std::pair<QString, QString>> expected = before;
    const Query lines = Query(Uct2r::table()).orderBy(Uct2r::id_hlava);
    for (const Record& line : db.select(lines))
        for (const QString& account : {line[Uct2r::md], line[Uct2r::d]}) {
            const QString centre = line[Uct2r::stred];
            if (expected.contains({account, centre}) || expected.contains({account, ""}))
                continue;
            const bool keptOnCentres =
                std::ranges::any_of(expected, [&](const auto& each) { return each.first == account; });
            expected.insert({account, keptOnCentres ? centre : ""});
        }
    const std::multiset<std::pair<QString, QString>> stored = accountsFile();
    EXPECT_EQ(stored, expected);
    // The draw reaches what the test is about, whichever invoices the failures leave out: the two accounts that the
    // file lacked, and 343021 on centres beside S1.
    EXPECT_TRUE(stored.contains({"311000", ""}) && stored.contains({"602000", ""}));
    const auto onCentres = [](const auto& records) {
        return std::ranges::count_if(records, [](const auto& each) { return each.first == "343021"; });
    };
    EXPECT_GE(onCentres(stored), onCentres(before) + 2);
    EXPECT_EQ(violatedInvariants(company).join('\n').toStdString(), "");
}

// Whether the register holds an invoice's number is read with the invoice's first readings, where the file's number
// stands; what the run then does is what the rule says of the register as each invoice comes. Drawn packs of numbers
// from a small pool, some held before or by an earlier round, one now and then missing, imported in rounds that keep or
// replace a held invoice and now and then number the invoices anew: an invoice of a number held is held or replaces the
// one held, one without a number is refused, and every other is added.
TEST_F(IsdocFolderImport, AnInvoiceOfANumberHeldIsHeldOrReplacesItAsTheRegisterHoldsItThen)
{
    format = ImportFormat::DataPack;
    std::mt19937 draw(6565);
    const auto pick = [&](int count) { return static_cast<int>(draw() % count); };
    const QStringList pool{"FV264001", "FV264002", "FV264003", "FV264004", "FV264005", "FV264006", "FV264007"};
    const auto held = [&](const QString& number) { return db.count(Query(Poh1::doklad == number)); };
    int replaced = 0, kept = 0;
    for (int round = 0; round < 8; ++round) {
        for (const QString& name : in(watched))
            QFile::remove(watched.filePath(name));
        for (const QString& number : pool)
            if (held(number) == 0 && pick(3) == 0)
                store(invoice(number));
        const bool replaces = pick(2) == 0;
        company.oFConfig.set(nVrkPrihrej15, replaces ? 0 : 2);
        IsdocImport::options.lPrecisluj = pick(4) == 0;
        std::set<QString> register_;
        for (const QString& number : pool)
            if (held(number) != 0)
                register_.insert(number);
        const int before = db.count(Poh1::table());
        // A pack names each number once; one invoice may lack its number.
        QStringList numbers = pool;
        std::ranges::shuffle(numbers, draw);
        numbers = numbers.mid(0, 2 + pick(int(pool.size()) - 1));
        if (pick(3) == 0)
            numbers.insert(pick(int(numbers.size()) + 1), QString());
        QString items;
        int added = 0, replacing = 0;
        for (const QString& number : numbers) {
            items += packItem(number, packRow("high", "1", QString::number(100 + round)));
            if (IsdocImport::options.lPrecisluj) {
                ++added;
            } else if (number.isEmpty()) {
                continue; // refused
            } else if (register_.contains(number)) {
                replacing += replaces;
                kept += !replaces;
            } else {
                register_.insert(number);
                ++added;
            }
        }
        replaced += replacing;
        put("BALIK.XML", packOf(items));
        const ImportRun run = this->run();
        EXPECT_EQ(std::ssize(run.added), added + replacing)
            << round << run.log().toStdString() << toldOf(run).join("\n").toStdString();
        EXPECT_EQ(db.count(Poh1::table()), before + added) << round;
        for (const QString& number : pool)
            EXPECT_EQ(held(number), register_.contains(number) ? 1 : 0) << round << " " << number.toStdString();
    }
    EXPECT_GT(replaced, 3);
    EXPECT_GT(kept, 3);
    EXPECT_EQ(violatedInvariants(company).join('\n').toStdString(), "");
}

// A pack of many invoices is read one invoice at a time, and each is imported on the batch frame, whose progress the
// watch sees.
TEST_F(IsdocFolderImport, APackOfManyInvoicesIsImportedOneAtATimeWithinBounds)
{
    format = ImportFormat::DataPack;
    constexpr int count = 1'000;
    QString items;
    for (int n = 1; n <= count; ++n)
        items += packItem(QString("FV%1").arg(260'000 + n), packRow("high", "1", "100"));
    put("BALIK.XML", packOf(items));
    qint64 reported = 0;
    watch.progress = Progress([&](qint64 done, qint64 total) { reported = total > 0 ? done : -1; });
    EXPECT_BOUNDED(40 * megabyte, 60, [&] { return std::ssize(run().added) == count && reported == count; });
}

// An invoice of a pack is known by its item as read: not by the file's encoding, prefixes or layout, nor by the item's
// own id, which a program writing the pack again may change, but by every value of the invoice.
TEST(DataPack, AnInvoiceIsKnownByItsItemAsRead)
{
    const QString item = packItem("FV26101", packRow("high", "2", "500"));
    const auto fingerprintOf = [](const QByteArray& pack) {
        QString fingerprint;
        readDataPackFile(pack, [&](ReceivedDocument&& read, qsizetype) { fingerprint = read.fingerprint; });
        return fingerprint;
    };
    const QString plain = fingerprintOf(packOf(item));
    ASSERT_EQ(plain.size(), 32);
    QStringEncoder toUtf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const struct {
        const char* what;
        QByteArray pack;
        bool same;
    } cases[] = {
        {"in UTF-16", toUtf16(QString::fromUtf8(packOf(item)).replace("UTF-8", "UTF-16")), true},
        {"under other prefixes", packOf(QString(item).replace("inv:", "f:")).replace("xmlns:inv", "xmlns:f"), true},
        {"laid out otherwise", packOf(QString(item).replace("><", ">\n  <")), true},
        {"of another id", packOf(QString(item).replace(R"(id="FV26101")", R"(id="7")")), true},
        {"of another application", packOf(item, "FAKTUROID"), true},
        {"of another price", packOf(packItem("FV26101", packRow("high", "2", "501"))), false},
        {"of another quantity", packOf(packItem("FV26101", packRow("high", "3", "500"))), false},
        {"with a blank more in a text", packOf(QString(item).replace("Alfa s.r.o.", "Alfa  s.r.o.")), false},
        {"of another number", packOf(packItem("FV26102", packRow("high", "2", "500"))), false},
    };
    for (const auto& [what, pack, same] : cases)
        EXPECT_EQ(fingerprintOf(pack) == plain, same) << what;
}

// A renumbered pack whose last invoice was refused stays in the folder. Mended, or sent again under another name with
// an invoice more, it brings only what the register lacks, each invoice known by its own item, whatever else changed:
// the same item twice in a pack is two invoices, and one whose invoice was deleted since comes again.
TEST_F(IsdocFolderImport, APackReadAgainAfterItChangedBringsOnlyWhatTheRegisterLacks)
{
    format = ImportFormat::DataPack;
    IsdocImport::options.lPrecisluj = true;
    const QString twin = packItem("", packRow("high", "1", "100"));
    QString wideRow = packRow("high", "1", "200");
    wideRow.replace("<inv:text>Zboží<", "<inv:text>" + QString("Montáž sádrokartonových příček ").repeated(4) + "<");
    const QString mended = packItem("FV265002", packRow("high", "1", "200"));
    const QString more = packItem("FV265003", packRow("high", "1", "300"));
    const auto amounts = [&] {
        QStringList all;
        for (const Record& invoice : db.select(Query(Poh1::table()).orderBy(idColumn)))
            all << invoice[Poh1::kcs].toString(0);
        return all;
    };

    put("BALIK.XML", packOf(twin + twin + packItem("FV265002", wideRow)));
    const ImportRun refused = run();
    EXPECT_EQ(refused.added.size(), 2u);
    EXPECT_EQ(in(watched), QStringList{"BALIK.XML"});

    put("BALIK.XML", packOf(twin + twin + mended));
    const ImportRun mending = run();
    EXPECT_EQ(mending.added.size(), 1u);
    EXPECT_EQ(amounts(), (QStringList{"121", "121", "242"}));
    EXPECT_TRUE(in(watched).isEmpty());

    put("ZNOVU.XML", packOf(mended + twin + more + twin));
    const ImportRun again = run();
    EXPECT_EQ(again.added.size(), 1u);
    EXPECT_EQ(amounts(), (QStringList{"121", "121", "242", "363"}));
    EXPECT_TRUE(in(watched).isEmpty());

    // Sent again whole, it is told in the log as a file imported before.
    put("ZASE.XML", packOf(twin + mended + twin + more));
    const ImportRun whole = run();
    EXPECT_TRUE(whole.added.empty());
    EXPECT_TRUE(whole.log().contains("ZASE.XML: načten (Soubor byl načten už dříve, znovu se nenačítá.)"))
        << whole.log().toStdString();
    EXPECT_TRUE(in(watched).isEmpty());

    db.remove(Query(Poh1r::id_hlava == refused.added[1]));
    db.remove(Poh1::table(), refused.added[1]);
    put("ZASE.XML", packOf(twin + mended + twin + more));
    const ImportRun deleted = run();
    EXPECT_EQ(deleted.added.size(), 1u);
    EXPECT_EQ(amounts(), (QStringList{"121", "242", "363", "121"}));
}

// The records of a pack's invoices that a program wrote before it knew each by its item hold for their places in a
// pack of the same content: a pack that such a run left unfinished is taken up after its last invoice, and then, with
// the invoices of both kinds of record, it brings nothing twice when it comes again.
TEST_F(IsdocFolderImport, AnOlderRecordOfAPacksInvoiceHoldsForItsPlaceInThePackOfTheSameContent)
{
    format = ImportFormat::DataPack;
    IsdocImport::options.lPrecisluj = true;
    put("BALIK.XML", dataPack("FV26102"));
    int asked = 0;
    watch.cancelled = [&] { return ++asked > 1; };
    ASSERT_EQ(run().added.size(), 1u);
    watch.cancelled = {};
    db.update(Query(Impsoub::table()), {{Impsoub::otisk_pol, QString()}});

    const ImportRun rest = run();
    ASSERT_EQ(rest.added.size(), 1u);
    EXPECT_EQ(db.find(Poh1::table(), rest.added[0]).value()[Poh1::zakzal5], 100);
    EXPECT_TRUE(in(watched).isEmpty());

    put("BALIK.XML", dataPack("FV26102"));
    EXPECT_TRUE(run().added.empty());
    EXPECT_EQ(db.count(Poh1::table()), 2);
    EXPECT_TRUE(in(watched).isEmpty());
}

/// An invoice of a drawn pack: its number (none where it is renumbered or refused), its price, and whether its text is
/// wider than the register's rows hold, which refuses it as it is read.
struct DrawnItem {
    QString number;
    int price = 100;
    bool wide = false;

    QString xml() const
    {
        QString row = packRow("high", "1", QString::number(price));
        if (wide)
            row.replace("<inv:text>Zboží<",
                        "<inv:text>" + QString("Montáž sádrokartonových příček ").repeated(4) + "<");
        return packItem(number, row);
    }
    QString shown() const
    {
        return (number.isEmpty() ? "-" : number) + " " + QString::number(price) + (wide ? "!" : "");
    }
};

QByteArray packOf(const std::vector<DrawnItem>& items)
{
    QString xml;
    for (const DrawnItem& item : items)
        xml += item.xml();
    return packOf(xml);
}

QString shown(const std::vector<DrawnItem>& items)
{
    QStringList all;
    for (const DrawnItem& item : items)
        all << item.shown();
    return all.join(", ");
}

/// An invoice added to the register, by its place in the pack, its item, its amount and its own number.
QString addedOf(qsizetype place, const QString& item, const Decimal& amount, const QString& number)
{
    return QString("%1. %2 %3 %4").arg(place).arg(item, amount.toString(2), number);
}

/// What the run of a pack does, read off the register and the run.
struct PackOutcome {
    QString log;
    QStringList told;
    QStringList added;  ///< as `addedOf` shows them, in their order
    bool stays = false; ///< in the import folder

    bool operator==(const PackOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PackOutcome& outcome)
{
    return out << "log: " << outcome.log.toStdString() << "\ntold:\n  " << outcome.told.join("\n  ").toStdString()
               << "\nadded:\n  " << outcome.added.join("\n  ").toStdString() << "\nstays: " << outcome.stays;
}

/// How the invoices of the pack went, counted so that a draw shows that it reaches each way.
using Ways = std::map<QString, int>;

/// What the run of `items` as the file `name` does, decided plainly, invoice by invoice, each by its own lookup of the
/// register as it stands before the run: an invoice is passed over where a record of the file's very content, written
/// before items were known, holds its place, or where the register holds as many documents of its item as the pack
/// has brought of it so far, this one included; one without a number is refused unless it is renumbered, one of a
/// number held is held, and every other is added.
PackOutcome plainOutcome(Database& db, const QString& name, const std::vector<DrawnItem>& items, bool renumbered,
                         Ways& ways)
{
    const QByteArray pack = packOf(items);
    const QString register_ = Poh1::table().name();
    const QString content = QString::fromLatin1(QCryptographicHash::hash(pack, QCryptographicHash::Sha256).toHex());
    const auto holds = [&](const Record& record) {
        return db.find(Poh1::table(), record[Impsoub::id_hlava]).has_value();
    };
    const auto line = [&](Message::Kind kind, const QString& title, const QString& text) {
        return QString("%1 %2 %3: %4")
            .arg(name, kind == Message::Kind::Warning ? "varování" : "informace", title, text.section('\n', 0, 0));
    };
    const auto logOf = [&](bool imported, const QStringList& reasons) {
        return name + ": " + (imported ? "načten" : "nenačten") +
               (reasons.isEmpty() ? QString() : " (" + reasons.join(" ") + ")");
    };
    PackOutcome plain;

    std::set<qsizetype> done;
    for (const Record& record : db.select(Query(Impsoub::tabulka == register_ && Impsoub::otisk == content)))
        if (record[Impsoub::otisk_pol].isEmpty() && holds(record))
            done.insert(record[Impsoub::poradi]);
    if (done.contains(0)) {
        ++ways["the pack was taken whole before"];
        plain.log = logOf(true, {"Soubor byl načten už dříve, znovu se nenačítá."});
        return plain;
    }

    // The pack as read, invoice by invoice: its item's fingerprint, or why it was refused.
    std::vector<std::variant<QString, Refusal>> read;
    readDataPackFile(
        pack, [&](ReceivedDocument&& invoice, qsizetype) { read.emplace_back(invoice.fingerprint); },
        [&](const Refusal& why, qsizetype) { read.emplace_back(why); });
    if (read.size() != items.size()) {
        ADD_FAILURE() << "the pack reads as " << read.size() << " invoices";
        return plain;
    }

    std::map<QString, qsizetype> met;
    std::map<QString, qsizetype> recorded; // of each item, for the count of the draw
    QStringList refused, notes;
    qsizetype passed = 0;
    bool anyTaken = false;
    for (qsizetype place = 1; place <= std::ssize(read); ++place) {
        const DrawnItem& drawn = items[place - 1];
        if (const auto* why = std::get_if<Refusal>(&read[place - 1])) {
            // A number that came before is refused in its turn, as a value that cannot be taken is.
            ++ways[why->text().contains("dvakrát") ? "the pack names a number twice" : "refused as read"];
            plain.told << line(Message::Kind::Warning, why->title(), why->text());
            refused << QString("%1. doklad souboru: %2").arg(place).arg(why->text());
            continue;
        }
        const QString item = std::get<QString>(read[place - 1]);
        const qsizetype occurrence = ++met[item];
        qsizetype ofItem = 0;
        bool elsewhere = false;
        const Records records = db.select(Query(Impsoub::tabulka == register_ && Impsoub::otisk_pol == item));
        for (const Record& record : records)
            if (holds(record)) {
                ++ofItem;
                elsewhere = elsewhere || record[Impsoub::soubor] != name;
            }
        recorded[item] = std::ssize(records);
        if (done.contains(place) || ofItem >= occurrence) {
            ++ways[ofItem >= occurrence ? (occurrence > 1 ? "passed, its item twice"
                                           : elsewhere    ? "passed, its item from another file"
                                                          : "passed, its item")
                                        : "passed, its place in the same content"];
            ++passed;
            anyTaken = true;
            continue;
        }
        if (!renumbered && drawn.number.isEmpty()) {
            ++ways["refused without a number"];
            plain.told << line(Message::Kind::Information, conversionTitle, emptyNumberNotice);
            refused << QString("%1. doklad souboru: %2").arg(place).arg(emptyNumberNotice);
            continue;
        }
        anyTaken = true;
        if (!renumbered && db.first(Poh1::doklad == drawn.number)) {
            ++ways["held by its number"];
            notes << QString("Faktura číslo %1 už v evidenci je, znovu se nenačítá.").arg(drawn.number);
            continue;
        }
        ++ways[ofItem > 0 || occurrence > 1 ? "added, its item again beside one held or added" : "added"];
        plain.added << addedOf(place, item, Decimal(drawn.price) * Decimal::parse(u"1.21").value(),
                               renumbered ? QString() : drawn.number);
    }
    qsizetype records = 0;
    for (const auto& [item, count] : recorded)
        records += count;
    if (std::ssize(read) > 30 && records > 30)
        ++ways["a pack of many invoices, of whose items the register has many records"];
    QStringList reasons;
    if (passed == std::ssize(read))
        reasons << "Soubor byl načten už dříve, znovu se nenačítá.";
    else if (anyTaken)
        reasons << refused << notes;
    else
        reasons << refused.join('\n');
    // A pack is done with once none of its invoices is refused; until then it stays to be mended.
    const bool imported = refused.isEmpty();
    plain.log = logOf(imported, reasons);
    plain.stays = !imported;
    return plain;
}

// A pack is looked up once for the documents that the register holds of its items, and each of its invoices goes as
// its own lookup of the register, as it stood before the run, decides. Over drawn histories of the register, of packs
// imported before under the same name or another, renumbered or not, some cut short, some of their invoices deleted
// since, some recorded by a program that knew no items, some with an invoice refused that is mended now, with items
// twice in a pack and records of another register, a drawn pack adds the documents of the items and places that a
// plain reading of the register decides, invoice by invoice, and the run tells what that reading tells.
TEST_F(IsdocFolderImport, EachInvoiceOfAPackGoesAsItsOwnLookupOfTheRegisterDecides)
{
    format = ImportFormat::DataPack;
    const QString register_ = Poh1::table().name();
    const auto contentOf = [](const QByteArray& pack) {
        return QString::fromLatin1(QCryptographicHash::hash(pack, QCryptographicHash::Sha256).toHex());
    };
    const auto held = [&] {
        std::set<Id> ids;
        for (const Values& invoice : db.rows(Query(Poh1::table()), {idColumn}))
            ids.insert(invoice[0].as<Id>());
        return ids;
    };
    const auto importNow = [&](const QString& name, const std::vector<DrawnItem>& items) {
        for (const QString& file : in(watched))
            QFile::remove(watched.filePath(file));
        put(name, packOf(items));
        return run();
    };
    Ways ways;
    constexpr unsigned firstSeed = 6500, cases = 300;
    for (unsigned seed = firstSeed; seed < firstSeed + cases; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 draw(seed);
        const auto pick = [&](int count) { return static_cast<int>(draw() % count); };
        db.remove(Query(Poh1r::table()));
        db.remove(Query(Poh1::table()));
        db.remove(Query(Impsoub::table()));

        // A few invoices to draw the packs of, some of one number at other prices, some refused with their mend; now
        // and then many more, so that the lookup names more items and documents than a statement lists one by one.
        std::vector<DrawnItem> pool;
        for (int count = 3 + pick(3); std::ssize(pool) < count;) {
            DrawnItem item{pick(3) == 0 ? QString() : QString("DP%1").arg(1 + pick(4)), 100 * (1 + pick(3)),
                           pick(6) == 0};
            pool.push_back(item);
            if (item.wide && pick(2) == 0)
                pool.push_back({item.number, item.price});
        }
        const bool many = pick(30) == 0;
        if (many)
            for (int n = 1; n <= 40; ++n)
                pool.push_back({QString("DM%1").arg(n), 100 * (1 + pick(3))});
        // Mostly each number once, as a pack that another program writes has it.
        const auto drawPack = [&] {
            const bool repeats = pick(12) == 0;
            std::vector<DrawnItem> items;
            QStringList numbers;
            for (int count = many ? 32 + pick(10) : 1 + pick(4), tries = 0; std::ssize(items) < count && tries < 500;
                 ++tries) {
                const DrawnItem& item = pool[pick(int(pool.size()))];
                if (!repeats && !item.number.isEmpty() && !item.wide && numbers.contains(item.number))
                    continue;
                if (!item.wide)
                    numbers << item.number;
                items.push_back(item);
            }
            return items;
        };
        const QStringList names{"BALIK.XML", "ZNOVU.XML"};
        std::vector<std::vector<DrawnItem>> sent;
        QStringList story;
        for (int round = many ? 1 + pick(2) : pick(4); round > 0; --round) {
            const std::vector<DrawnItem> items =
                !sent.empty() && pick(4) == 0 ? sent[pick(int(sent.size()))] : drawPack();
            const QString name = names[pick(2)];
            IsdocImport::options.lPrecisluj = pick(2) == 0;
            const int cutAfter = pick(5) == 0 ? 1 + pick(int(items.size())) : 0;
            int asked = 0;
            if (cutAfter != 0)
                watch.cancelled = [&] { return ++asked > cutAfter; };
            const ImportRun before = importNow(name, items);
            watch.cancelled = {};
            sent.push_back(items);
            story << QString("%1 [%2]%3%4: %5 added")
                         .arg(name, shown(items), IsdocImport::options.lPrecisluj ? " renumbered" : "",
                              cutAfter != 0 ? QString(" cut after %1").arg(cutAfter) : QString())
                         .arg(before.added.size());
            for (const Id invoice : held())
                if (pick(5) == 0) {
                    db.remove(Query(Poh1r::id_hlava == invoice));
                    db.remove(Poh1::table(), invoice);
                    story << QString("invoice %1 deleted").arg(invoice);
                }
            // As a program that knew the pack's invoices by their places alone recorded them, or the pack as a whole.
            if (pick(3) == 0) {
                const Query ofPack(Impsoub::tabulka == register_ && Impsoub::otisk == contentOf(packOf(items)));
                db.update(ofPack, {{Impsoub::otisk_pol, QString()}});
                const Records records = db.select(Query(ofPack).orderBy(Impsoub::poradi));
                const bool whole = !records.empty() && pick(2) == 0;
                if (whole)
                    db.update(Record(records.front()).set(Impsoub::poradi, 0));
                story << (whole ? "its records made of a whole file" : "its records made without items");
            }
        }

        // The pack now: one sent before, as it was or mended and added to, or a new one.
        std::vector<DrawnItem> items;
        if (!sent.empty() && (many ? pick(3) != 0 : pick(3) == 0)) {
            items = pick(2) == 0 ? sent.back() : sent[pick(int(sent.size()))];
        } else if (!sent.empty() && pick(2) == 0) {
            items = sent[pick(int(sent.size()))];
            for (DrawnItem& item : items)
                item.wide = item.wide && pick(3) == 0;
            if (pick(2) == 0)
                items.push_back(pool[pick(int(pool.size()))]);
            if (pick(3) == 0)
                std::ranges::shuffle(items, draw);
        } else {
            items = drawPack();
        }
        const QString name = names[pick(2)];
        IsdocImport::options.lPrecisluj = pick(2) == 0;
        // Records of another register, of the same content and items, which name an invoice of this one.
        if (const std::set<Id> invoices = held(); !invoices.empty() && pick(6) == 0) {
            QString item;
            readDataPackFile(
                packOf(items), [&](ReceivedDocument&& read, qsizetype) { item = read.fingerprint; },
                [](const Refusal&, qsizetype) {});
            db.insert(Record(Impsoub::table())
                          .set(Impsoub::tabulka, Poh3::table().name())
                          .set(Impsoub::otisk, contentOf(packOf(items)))
                          .set(Impsoub::soubor, name)
                          .set(Impsoub::id_hlava, *invoices.begin())
                          .set(Impsoub::poradi, pick(2))
                          .set(Impsoub::otisk_pol, pick(2) == 0 ? QString() : item));
            story << "a record of another register";
        }
        story << QString("now %1 [%2]%3").arg(name, shown(items), IsdocImport::options.lPrecisluj ? " renumbered" : "");

        const PackOutcome plain = plainOutcome(db, name, items, IsdocImport::options.lPrecisluj, ways);
        const std::set<Id> before = held();
        const int records = db.count(Query(Impsoub::table()));
        const ImportRun now = importNow(name, items);

        PackOutcome outcome{.log = now.log(), .told = toldOf(now), .stays = in(watched).contains(name)};
        const std::set<Id> after = held();
        EXPECT_TRUE(std::ranges::includes(after, before)) << "an invoice held before is gone";
        Ids added;
        for (const Record& invoice : db.select(Query(Poh1::table()).orderBy(idColumn))) {
            if (before.contains(invoice.id()))
                continue;
            added.push_back(invoice.id());
            const Records of = db.select(Query(Impsoub::tabulka == register_ && Impsoub::id_hlava == invoice.id()));
            const QString number = IsdocImport::options.lPrecisluj ? QString() : invoice[Poh1::doklad];
            if (of.size() != 1 || of[0][Impsoub::soubor] != name || of[0][Impsoub::otisk] != contentOf(packOf(items)))
                outcome.added << QString("%1 with %2 records not of this file").arg(number).arg(of.size());
            else
                outcome.added << addedOf(of[0][Impsoub::poradi], of[0][Impsoub::otisk_pol], invoice[Poh1::kcs], number);
        }
        EXPECT_EQ(now.added, added);
        EXPECT_EQ(db.count(Query(Impsoub::table())), records + std::ssize(added));
        EXPECT_EQ(outcome, plain) << story.join("\n").toStdString();
        if (HasFailure())
            return; // the first case that differs is the one to look at
    }
    // The draw reaches every way that an invoice and a pack may go.
    for (const char* way :
         {"the pack was taken whole before", "the pack names a number twice", "refused as read", "passed, its item",
          "passed, its item twice", "passed, its item from another file", "passed, its place in the same content",
          "added, its item again beside one held or added", "refused without a number", "held by its number", "added",
          "a pack of many invoices, of whose items the register has many records"})
        EXPECT_GE(ways[way], 3) << way;
}

} // namespace
} // namespace kolt
