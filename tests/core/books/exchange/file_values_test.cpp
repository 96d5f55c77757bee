/*
 * Changes single values in ISDOC, EDI and data pack files and checks that the import refuses each
 * bad one with a message that names the invoice, the row and the field. The files start as exports
 * of a good invoice or are put together from templates; text helpers then swap, repeat or multiply
 * elements, and an outcome function runs reader and importer and turns the result into one text. A
 * refusal may be thrown by the reader or returned by the importer, and the outcome functions treat
 * both alike. Other tests set bounds on what huge files may cost, and check what an empty value is
 * taken for.
 */
#include "books/exchange/edi.h"
#include "books/exchange/invoice_import.h"
#include "books/exchange/isdoc.h"
#include "platform/files.h"
#include "stored_invoices.h"
#include "support/limits.h"
#include "support/samples.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace kolt {
namespace {

using testing::HasSubstr;

/// The file with the text of the first element of that name replaced.
QByteArray withText(const QByteArray& file, const QString& element, const QString& text)
{
    QString changed = QString::fromUtf8(file);
    // The pattern wants an opening and a closing tag with plain text between them. An empty
    // element such as <Note/> does not match, so the tests that need one fill it in with replace
    // first. Attributes are captured and put back, and a longer name that starts the same is not
    // taken.
    const QRegularExpression first(QString("<%1( [^>]*)?>[^<]*</%1>").arg(element));
    const QRegularExpressionMatch match = first.match(changed);
    EXPECT_TRUE(match.hasMatch()) << element.toStdString();
    // Escaping keeps the file well formed whatever the text holds, so the reader meets the bad
    // value and not broken XML. All places are filled in one pass, so a percent sign in the text
    // is not taken for another place.
    changed.replace(match.capturedStart(), match.capturedLength(),
                    QString("<%1%2>%3</%1>").arg(element, match.captured(1), text.toHtmlEscaped()));
    return changed.toUtf8();
}

/// The file of one row of 1 000 crowns at 21 % with that row `rows` times, and its sums to match.
QByteArray withRows(const QByteArray& file, int rows)
{
    const qsizetype at = file.indexOf("<InvoiceLine>");
    // 14 is the length of the closing tag, so that line spans the whole element, both tags
    // included.
    const QByteArray line = file.mid(at, file.indexOf("</InvoiceLine>") + 14 - at);
    QByteArray sums = file.mid(at + line.size());
    // Sums are multiplied in the part after the row, while the row itself keeps its amounts. For
    // 10 000 rows 1210 becomes 12100000. The brackets around the number make sure that whole
    // values are replaced, not the 210 within 1210.
    for (const int amount : {1000, 210, 1210})
        sums.replace(">" + QByteArray::number(amount) + "<", ">" + QByteArray::number(qint64(amount) * rows) + "<");
    QByteArray many = file.left(at);
    many.reserve(file.size() + rows * line.size());
    for (int i = 0; i < rows; ++i)
        many += line;
    return many + sums;
}

/// Issued invoices imported from ISDOC files that our own export wrote and a hostile hand then changed. No schema is
/// at hand, as in an office that has not put the schemas in place, so that the reader alone stands between them.
class IsdocValues : public StoredInvoices {
protected:
    IsdocValues()
    {
        options.cDruh = "FV";
        options.cSklad = "1";
    }

    QByteArray exported()
    {
        const Record kept = store(invoice("FV26001"));
        const QByteArray file = writeIsdoc(readIssuedInvoice(company, kept).value(), IsdocVersion::V6_0_1);
        // The invoice is deleted once its file is written, rows first. Otherwise its number would
        // already be in the register when the file is imported.
        db.remove(Query(Poh1r::id_hlava == kept.id()));
        db.remove(Poh1::table(), kept.id());
        return file;
    }

    /// The refusal of the file, or its amount to pay where it was stored; checked by the schemas of the folder.
    QString outcomeOf(const QByteArray& file, const QString& schemas = {})
    {
        try {
            const ImportedDocument imported = importIssuedInvoice(
                company, readIsdocFile(file, IsdocSchemas(schemas), issuedInvoiceFields()), options, "FA.ISDOC");
            // The importer reports some refusals in its result while others arrive as an
            // exception. Both become plain text here, so a case need not know which stage
            // objected. A stored invoice gives its amount with two decimals, such as 1210.00.
            if (!imported.refused.isEmpty())
                return imported.refused.join(" | ");
            return db.find(Poh1::table(), imported.added.at(0)).value()[Poh1::kcs].toString(2);
        } catch (const Refusal& refusal) {
            return refusal.text();
        }
    }

    /// The refusal of reading the file, or nothing.
    static QString refusalOf(const QByteArray& file)
    {
        // This stops after reading, so the bounds measured with it leave out the importer and the
        // database.
        return errorOf([&] { readIsdocFile(file, IsdocSchemas(QString()), issuedInvoiceFields()); });
    }

    InvoiceImportOptions options;
};

TEST_F(IsdocValues, AValueThatCannotBeTakenAsWrittenRefusesTheFileNamingItsPlace)
{
    // The exported note is an empty element, which withText cannot replace, so it gets a text
    // first.
    const QByteArray file =
        QByteArray(exported()).replace("<Note/><LocalCurrencyCode>", "<Note>Dodávka</Note><LocalCurrencyCode>");
    // The file must be accepted before it is changed, or the cases below could fail for some other
    // reason. What this import stored is then removed, so that the register is empty again for the
    // check at the end.
    ASSERT_EQ(outcomeOf(file), "1210.00");
    db.remove(Query(Poh1r::id_hlava != 0));
    db.remove(Query(Poh1::id != 0));
    // Ten characters and 299 nines make 309, too long for the record number, which holds 60. The
    // number with 11 characters in the cases fits there and fails at the invoice number, which
    // holds 10.
    const QString longNumber = "FV26009919" + QString(299, '9');
    // Numbers with an exponent are refused although many parsers would take 1e3 as 1000. The dates
    // fail in three ways: a day that does not exist, a year outside 1900 to 2099, and a notation
    // other than year, month, day. A message names the invoice unless its number is the value at
    // fault, and names the row where the value belongs to one.
    const struct {
        const char* element;
        QString text;
        std::string refusal;
    } cases[] = {
        {"PayableAmount", "1e3", "Faktura FV26001, údaj LegalMonetaryTotal/PayableAmount: „1e3“ není číslo."},
        {"PayableAmount", "1.21e3", "„1.21e3“ není číslo."},
        {"PayableAmount", "NaN", "„NaN“ není číslo."},
        {"LineExtensionAmount", "x", "Faktura FV26001, řádek 1, údaj InvoiceLine/LineExtensionAmount: „x“ není číslo."},
        {"InvoicedQuantity", "2 ks", "řádek 1, údaj InvoiceLine/InvoicedQuantity: „2 ks“ není číslo."},
        {"IssueDate", "", "Faktura FV26001, údaj IssueDate: faktura nemá datum vystavení."},
        {"IssueDate", " ", "Faktura FV26001, údaj IssueDate: faktura nemá datum vystavení."},
        {"TaxPointDate", "2026-02-30", "Faktura FV26001, údaj TaxPointDate: „2026-02-30“ není skutečný den."},
        {"TaxPointDate", "0001-01-01", "„0001-01-01“ leží mimo roky 1900 až 2099."},
        {"TaxPointDate", "9.3.2026", "„9.3.2026“ není datum v zápisu rok-měsíc-den."},
        {"PaymentDueDate", "2026-02-30", "údaj PaymentMeans/Payment/Details/PaymentDueDate: „2026-02-30“ není"},
        {"PaymentDueDate", "9999-12-31", "„9999-12-31“ leží mimo roky 1900 až 2099."},
        {"ID", longNumber, "Faktura, údaj Evidence vydaných faktur – Ev. číslo daň. dokladu: text „FV26009919999999"},
        {"ID", longNumber, "má 309 znaků, pole jich pojme 60."},
        {"ID", "FV26009919X",
         "Faktura FV26009919X, údaj Evidence vydaných faktur – Č.faktury: text „FV26009919X“ má 11 znaků, pole jich "
         "pojme 10."},
        {"Note", QString(70'000, 'n'), "údaj Evidence vydaných faktur – Poznámka: text „nnnnn"},
        {"DocumentType", "99", "Faktura FV26001, údaj DocumentType: „99“ číselník nezná."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.element + (" " + each.text.left(20)).toStdString());
        // Each case changes one value in a fresh copy of the good file, so one refusal cannot hide
        // another.
        EXPECT_THAT(outcomeOf(withText(file, each.element, each.text)).toStdString(), HasSubstr(each.refusal));
    }
    // A number of 300 digits would have been cut into a partner of ten.
    const QByteArray longIco = QByteArray(file).replace("<ID>25063677</ID>", "<ID>" + QByteArray(300, '1') + "</ID>");
    EXPECT_THAT(outcomeOf(longIco).toStdString(), HasSubstr("údaj Evidence vydaných faktur – IČO: text"));
    EXPECT_TRUE(db.select(Poh1::table()).empty());
    // The list of partners still has its single record, so none of the refused files, the one with
    // the long number included, added a partner on the way.
    EXPECT_EQ(db.select(Cisico::table()).size(), 1u);
}

TEST_F(IsdocValues, EachRegisterNamesAValueByItsOwnFieldAndReadsBankDetailsAsCodes)
{
    // The company gives no BIC or constant symbol, which a supplier's file may.
    const QByteArray file = QByteArray(exported())
                                .replace("<BIC/>", "<BIC>GIBACZPX</BIC>")
                                .replace("<ConstantSymbol/>", "<ConstantSymbol>0308</ConstantSymbol>");
    // The same bytes are read with the fields of different registers, so the refusal has to name
    // the register that was passed in. Nothing is stored.
    const auto refusal = [](const QByteArray& changed, const DocumentFields& fields) {
        return errorOf([&] { readIsdocFile(changed, IsdocSchemas(QString()), fields); }).toStdString();
    };
    // Bank details are codes, so a line break, a tab or a carriage return within them is refused
    // and not trimmed away. An XML parser reads a bare carriage return as a line feed, and the
    // case of BankCode leaves the code of the character open. The UUID is named by its element
    // alone, without a register.
    const struct {
        const char* element;
        QString text;
        const DocumentFields& fields;
        std::string refusal;
    } cases[] = {
        {"ConstantSymbol", "030800", receivedAdvanceFields(),
         "údaj Evidence přijatých zálohových faktur – Kon.symbol: text „030800“ má 6 znaků, pole jich pojme 4."},
        {"ConstantSymbol", "030800", issuedAdvanceFields(), "údaj Evidence vydaných zálohových faktur – Kon.symbol"},
        {"Description", QString(101, 'n'), issuedAdvanceFields(),
         "řádek 1, údaj Řádky vydaných zálohových faktur – Název"},
        // A received advance keeps no rows: its row's value is named by its place in the file.
        {"Description", QString(101, 'n'), receivedAdvanceFields(), "řádek 1, údaj InvoiceLine/Item/Description"},
        {"IBAN", "CZ6508000000\n192000145399", issuedInvoiceFields(),
         "údaj Evidence vydaných faktur – IBAN: text obsahuje řídicí znak s kódem 10"},
        {"IBAN", "CZ65080000001920001453990000000000000", receivedAdvanceFields(),
         "údaj Evidence přijatých zálohových faktur – IBAN"},
        {"BIC", "GIBACZPX\tX", issuedInvoiceFields(), "údaj Evidence vydaných faktur – BIC: text obsahuje řídicí znak"},
        {"BankCode", "08\r00", receivedAdvanceFields(), "Evidence přijatých zálohových faktur – Bankovní účet"},
        {"UUID", "6F2E4A1B-0000-4000-8000-000000000001-X", issuedInvoiceFields(), "údaj UUID: text"},
        {"UUID", "6F2E4A1B\n0000", issuedInvoiceFields(), "údaj UUID: text obsahuje řídicí znak s kódem 10"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.element + (" " + each.text.left(20)).toStdString());
        EXPECT_THAT(refusal(withText(file, each.element, each.text), each.fields), HasSubstr(each.refusal));
    }
}

TEST_F(IsdocValues, AHugeNoteOrMoreRowsThanTheRegisterHoldsAreRefusedWithinBounds)
{
    const QByteArray file = exported();
    const QByteArray hugeNote = QByteArray(file).replace(
        "<Note/><LocalCurrencyCode>", "<Note>" + QByteArray(60 * megabyte, 'n') + "</Note><LocalCurrencyCode>");
    // The limit of 320 megabytes is a little over five times the note of 60. The lambda also has
    // to return true, so a quick failure for another reason does not pass.
    EXPECT_BOUNDED(320 * megabyte, 4, [&] {
        return refusalOf(hugeNote).contains("údaj Evidence vydaných faktur – Poznámka: text „nnnn");
    });

    // One row more than the 99 999 allowed is enough for the refusal, which names the limit and
    // not the actual number of rows.
    const QByteArray tooMany = withRows(file, 100'000);
    EXPECT_BOUNDED(256 * megabyte, 10, [&] {
        return refusalOf(tooMany).contains(
            "Faktura, údaj InvoiceLines: soubor má víc než 99999 řádků, faktura jich pojme nejvýše 99999.");
    });
}

// The rows are read one at a time into the invoice, and its lines are let go once they are its rows, which are
// saved in place: a file of many rows takes its bytes and its rows, and a few hundred bytes a row beside them.
TEST_F(IsdocValues, AFileOfManyRowsIsImportedWithinBounds)
{
    constexpr int rows = 10'000;
    const QByteArray file = withRows(exported(), rows);
    // Each of the 10 000 rows is worth 1210 with tax, hence 12100000.00. The file is built before
    // the measuring starts; 48 megabytes leave about 5 000 bytes for a row.
    EXPECT_BOUNDED(48 * megabyte, 30, [&] { return outcomeOf(file) == "12100000.00"; });
}

// The schema checks the file as the parser meets its elements: the parser's tree of a file of many rows took more
// than the rows themselves.
TEST_F(IsdocValues, AFileOfManyRowsIsCheckedByItsSchemaWithinBounds)
{
    // The schemas are taken from the sample folder, so there is nothing to check against without
    // it.
    SKIP_WITHOUT_SAMPLES();
    const QByteArray file = withRows(exported(), 10'000);
    // The bounds are those of the import without a schema, so the check has to fit into the same
    // room as the rows.
    EXPECT_BOUNDED(48 * megabyte, 30, [&] { return outcomeOf(file, samplePath("isdoc/xsd")) == "12100000.00"; });
}

TEST_F(IsdocValues, AnAmountToPayThatDiffersBelowTheHellerIsShownAsTheFileGivesIt)
{
    // The difference is 0.004 of a crown. With both amounts rounded to two places the message
    // would set 1 210,00 against 1 210,00, so the file's amount keeps its third decimal.
    EXPECT_EQ(outcomeOf(withText(exported(), "PayableAmount", "1210.004")),
              "Řádky faktury dávají k úhradě 1\u00a0210,00 CZK, soubor však uvádí 1\u00a0210,004 CZK.");
}

/// The file with the first element of that name given a second time right after it, with the text.
QByteArray withSecond(const QByteArray& file, const QString& element, const QString& text)
{
    const QString name = QString("</%1>").arg(element);
    EXPECT_TRUE(file.contains(name.toUtf8())) << element.toStdString();
    QByteArray changed = file;
    // The copy goes in behind the first closing tag of that name and becomes the next sibling of
    // that element. This works for elements with children too, which withText cannot match.
    const qsizetype end = changed.indexOf(name.toUtf8()) + name.size();
    return changed.insert(end, QString("<%1>%2</%1>").arg(element, text).toUtf8());
}

TEST_F(IsdocValues, AnElementThatTheInvoiceHoldsOnceGivenTwiceRefusesTheFileNamingIt)
{
    const QByteArray file = exported();
    // The second value differs from the first where a value is given, such as 12100 against 1210,
    // so taking either would be a guess. When the ID is doubled, the message cannot name the
    // invoice, as its number is what is in doubt. An empty second party is refused just like a
    // full one.
    const struct {
        const char* element;
        QString text;
        std::string refusal;
    } cases[] = {
        {"ID", "FV26002", "Faktura, údaj ID: je v souboru dvakrát, nelze poznat, která z hodnot platí."},
        {"PayableAmount", "12100", "Faktura FV26001, údaj LegalMonetaryTotal/PayableAmount: je v souboru dvakrát"},
        {"IssueDate", "2026-03-02", "Faktura FV26001, údaj IssueDate: je v souboru dvakrát"},
        {"LineExtensionAmount", "5000", "Faktura FV26001, řádek 1, údaj InvoiceLine/LineExtensionAmount: je v"},
        {"AccountingCustomerParty", "", "Faktura FV26001, údaj AccountingCustomerParty: je v souboru dvakrát"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.element);
        EXPECT_THAT(outcomeOf(withSecond(file, each.element, each.text)).toStdString(), HasSubstr(each.refusal));
    }
    EXPECT_TRUE(db.select(Poh1::table()).empty());
    // What the format lets come more than once is all read: two payments, each with what it gives.
    const QByteArray payments = QByteArray(file).replace("</PaymentMeans>", "<Payment><PaymentMeansCode>10"
                                                                            "</PaymentMeansCode></Payment>"
                                                                            "</PaymentMeans>");
    // Had the closing tag not been found, the file would be unchanged and the next check would
    // pass without testing anything.
    ASSERT_NE(payments, file);
    EXPECT_EQ(outcomeOf(payments), "1210.00");
}

TEST_F(IsdocValues, AMissingValueTakesWhatTheFormatSaysOfIt)
{
    // A line without its quantity is of one piece, and an invoice without a day of supply was supplied on the day of
    // its issue, never on the working day of its import.
    QByteArray file = withText(withText(exported(), "TaxPointDate", ""), "InvoicedQuantity", "");
    // The day of issue is moved to 27 February, so that the same date in uskut and pripad can have
    // come from nowhere but this element.
    file = withText(file, "IssueDate", "2026-02-27");
    EXPECT_EQ(outcomeOf(file), "1210.00");
    const Record stored = db.first(Query(Poh1::table())).value();
    EXPECT_EQ(stored[Poh1::vystavena], Date(2026, 2, 27));
    EXPECT_EQ(stored[Poh1::uskut], Date(2026, 2, 27));
    EXPECT_EQ(stored[Poh1::pripad], Date(2026, 2, 27));
}

/// A data pack of invoices of one row each, with the parts that a case changes.
struct PackInvoice {
    QString number = "FV26101";
    QString dateTax = "2026-03-09";
    // Two pieces at 500 make the base of 1000, and the class high adds 21 %, so an invoice with
    // nothing changed comes to 1210.
    QString quantity = "2";
    QString unitPrice = "500";
    QString rateClass = "high";
    QString foreign; ///< the invoice's block of its currency
    bool hasItem = true;
};

QByteArray dataPackOf(const std::vector<PackInvoice>& invoices)
{
    QString items;
    for (const PackInvoice& invoice : invoices) {
        const QString item = QString("<inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>%1</inv:quantity>"
                                     "<inv:rateVAT>%2</inv:rateVAT><inv:homeCurrency><typ:unitPrice>%3</typ:unitPrice>"
                                     "</inv:homeCurrency></inv:invoiceItem>")
                                 .arg(invoice.quantity, invoice.rateClass, invoice.unitPrice);
        // The values go in without escaping, so a case must not use characters that mean something
        // in XML. The currency block is passed as ready markup for that reason. The prefixes inv
        // and typ are declared on the root element below.
        items += QString(R"(<dat:dataPackItem><inv:invoice><inv:invoiceHeader>
<inv:number><typ:numberRequested>%1</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date>
<inv:dateTax>%2</inv:dateTax><inv:partnerIdentity><typ:address><typ:ico>25063677</typ:ico></typ:address>
</inv:partnerIdentity></inv:invoiceHeader><inv:invoiceDetail>%3</inv:invoiceDetail>
<inv:invoiceSummary>%4</inv:invoiceSummary></inv:invoice></dat:dataPackItem>)")
                     .arg(invoice.number, invoice.dateTax, invoice.hasItem ? item : QString(), invoice.foreign);
    }
    return (R"(<dat:dataPack xmlns:dat="urn:balik:data"
 xmlns:inv="urn:balik:invoice"
 xmlns:typ="urn:balik:type" id="1" application="e-shop">)" +
            items + "</dat:dataPack>")
        .toUtf8();
}

// The block gives a currency and a rate without any amounts, and the rate is a text so that a
// malformed one can be passed. The currency need not be the euro: one case passes XQZ.
QString euros(const QString& currency, const QString& rate)
{
    return QString("<inv:foreignCurrency><typ:currency><typ:ids>%1</typ:ids></typ:currency><typ:rate>%2</typ:rate>"
                   "</inv:foreignCurrency>")
        .arg(currency, rate);
}

TEST_F(IsdocValues, EveryItemOfADataPackIsCheckedAsAnIsdocInvoiceIs)
{
    const auto outcome = [&](const std::vector<PackInvoice>& invoices) {
        try {
            QStringList outcomes;
            // The reader hands over one invoice at a time, and the callback imports it at once. A
            // refusal that is thrown ends the whole pack, and the outcomes gathered so far are
            // dropped in favour of its text.
            readDataPackFile(dataPackOf(invoices), [&](ReceivedDocument&& read, qsizetype) {
                const ImportedDocument imported = importIssuedInvoice(company, read, options, "B.XML");
                outcomes << (imported.refused.isEmpty()
                                 ? db.find(Poh1::table(), imported.added.at(0)).value()[Poh1::kcs].toString(2)
                                 : imported.refused.join(" | "));
            });
            return outcomes.join(", ").toStdString();
        } catch (const Refusal& refusal) {
            return refusal.text().toStdString();
        }
    };
    EXPECT_EQ(outcome({{}}), "1210.00");
    // An invoice without items is accepted and stored with an amount of nought, so the absence of
    // rows is no refusal by itself.
    EXPECT_EQ(outcome({{.number = "FV26102", .hasItem = false}}), "0.00");
    db.remove(Query(Poh1r::id_hlava != 0));
    db.remove(Query(Poh1::id != 0));
    // Each case changes one part of a good invoice. The message names the place within the
    // invoice, down to the item. A number of 208 digits is too long to name the invoice by, so
    // that refusal tells its place in the pack instead.
    const struct {
        const char* name;
        PackInvoice invoice;
        std::string refusal;
    } cases[] = {
        {"quantity with its unit",
         {.quantity = "2 ks"},
         "Faktura FV26101, položka 1, údaj invoiceDetail/invoiceItem/quantity: „2 ks“ není číslo."},
        {"price with its currency", {.unitPrice = "500 Kč"}, "údaj invoiceDetail/invoiceItem/homeCurrency/unitPrice"},
        {"price with an exponent", {.unitPrice = "5e2"}, "„5e2“ není číslo."},
        {"unknown rate class",
         {.rateClass = "super"},
         "údaj invoiceDetail/invoiceItem/rateVAT: „super“ číselník nezná."},
        {"negative rate",
         {.foreign = euros("EUR", "-25")},
         "údaj invoiceSummary/foreignCurrency/rate: kurz nemůže být záporný."},
        {"rate with a comma", {.foreign = euros("EUR", "25,5")}, "kurz se zapisuje s desetinnou tečkou."},
        {"currency that the list lacks",
         {.foreign = euros("XQZ", "25")},
         "Měnu XQZ, kterou soubor uvádí, kurzovní lístek nemá."},
        {"day that cannot be",
         {.dateTax = "2026-02-30"},
         "údaj invoiceHeader/dateTax: „2026-02-30“ není skutečný den."},
        {"number longer than its field",
         {.number = QString(208, '7')},
         "Faktura na 1. místě balíčku, údaj Evidence vydaných faktur – Č.faktury: text"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_THAT(outcome({each.invoice}), HasSubstr(each.refusal));
    }
    // The first and the third invoice share the default number. The callback would store the first
    // as soon as it got it, so the empty register afterwards shows that the repeated number stops
    // the pack before any invoice is handed over.
    EXPECT_EQ(outcome({{}, {.number = "FV26102"}, {}}),
              "Balíček obsahuje fakturu číslo FV26101 dvakrát, podruhé na 3. místě balíčku.");
    EXPECT_TRUE(db.select(Poh1::table()).empty());
}

TEST_F(IsdocValues, AnEdiFileIsReadAsWrittenNotAsFarAsItsNumbersGo)
{
    const Record kept = store(invoice("FV26001"));
    const TradeDocument document = readIssuedInvoice(company, kept).value();
    const QByteArray file = writeEdi(document, proposedEnvelope(company, document));
    db.remove(Query(Poh1r::id_hlava == kept.id()));
    db.remove(Poh1::table(), kept.id());
    const auto outcome = [&](const QByteArray& changed) {
        try {
            const ImportedDocument imported =
                importIssuedInvoice(company, readEdiFile(changed, issuedInvoiceFields()), options, "FA.XML");
            // Unlike the outcome of the other formats, this one gives no amount: an accepted file
            // returns a text without any refusal.
            return imported.refused.join(" | ").toStdString();
        } catch (const Refusal& refusal) {
            return refusal.text().toStdString();
        }
    };
    // Reading up to the first odd character would turn 1.2e2 into 1.2, 12 0 into 12, and 1210 CZK
    // into the right amount. All of them are refused, the last one too, since the whole text has
    // to be a number.
    const struct {
        const char* element;
        QString text;
        std::string refusal;
    } cases[] = {
        {"quantity", "1.2e2", "Faktura FV26001, řádek 1, údaj line_items/item/quantity: „1.2e2“ není číslo."},
        {"quantity", "12 0", "„12 0“ není číslo."},
        {"remains_unsettled", "1210 CZK", "Faktura FV26001, údaj remains_unsettled: „1210 CZK“ není číslo."},
        {"date_of_tax", "2026-02-30", "Faktura FV26001, údaj date_of_tax: „2026-02-30“ není skutečný den."},
        {"due_date", "2026-02-30", "údaj due_date: „2026-02-30“ není skutečný den."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.element + (" " + each.text.left(20)).toStdString());
        EXPECT_THAT(outcome(withText(file, each.element, each.text)), HasSubstr(each.refusal));
    }
    // The number stands in the envelope too, which the reader passes over.
    const QByteArray longNumber =
        QByteArray(file).replace("<userdocid>FV26001<", "<userdocid>" + QByteArray(208, '2') + "<");
    // The number of 208 digits is itself the fault, so the message starts with the invoice unnamed
    // and points to the field of the register.
    EXPECT_THAT(outcome(longNumber), HasSubstr("Faktura, údaj Evidence vydaných faktur – Č.faktury: text"));
    EXPECT_TRUE(db.select(Poh1::table()).empty());
}

} // namespace
} // namespace kolt
