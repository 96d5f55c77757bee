/*
 * Stores invoices in a test company, prints them to PDF and reads the pages back with outside
 * programs: pdftotext for the words, pdftoppm and zbarimg for the payment code. The fixture turns
 * a stored record into a file with printed() and the file into one line of text with textOf().
 * Settings must be changed before printing, since the report and the form are both built from the
 * company, the invoice and the print options in that call. The last test prints nothing and
 * compares just the names and titles of the reports picked.
 */
#include "../../../core/books/exchange/stored_invoices.h"
#include "company/keys/vat.h"
#include "invoices/prints/invoice_form.h"
#include "platform/files.h"
#include "reports/printout.h"
#include "schema/bank.h"
#include "support/tools.h"

#include <QTemporaryDir>

namespace kolt {
namespace {

class InvoiceForm : public StoredInvoices {
protected:
    /// The printed invoice as a PDF file.
    QString printed(const Record& invoice, const InvoicePrint& print = {})
    {
        // The document number names the file, so two invoices of one test get files of their own.
        // A second print of the same invoice goes to the same path, so read the text of the first
        // before printing again.
        const QString path = folder.filePath(invoice[Poh1::doklad] + ".pdf");
        writePdf(printout(company, invoiceForm(company, invoice, print, invoiceReport(company, invoice, print))), path);
        return path;
    }

    // With -layout the columns of a table line stay on one line, and simplified() shrinks every
    // run of spaces and line breaks to one space. An expected string may therefore run across
    // cells and even rows.
    QString textOf(const QString& pdf) { return QString(runTool("pdftotext", {"-layout", pdf, "-"})).simplified(); }

    const QTemporaryDir folder;
};

/// Tools that we did not write read the stored totals and the payment code off the page.
TEST_F(InvoiceForm, ItsTotalsAndItsQrCodeCanBeReadOffThePage)
{
    // Both settings describe one account: 0800, 19 and 2000145399 come back in the IBAN, padded
    // with zeros. The payment code is expected to carry the IBAN form.
    company.oFConfig.set(cVrkUcet, "19-2000145399/0800").set(cVrkIBAN, "CZ6508000000192000145399");
    Record invoice = store(StoredInvoices::invoice("26100007").set(Poh1::variabil, "26100007"));
    const QString pdf = printed(invoice);
    EXPECT_TRUE(textOf(pdf).contains("K úhradě 1 210,00 CZK")) << textOf(pdf).toStdString();

    // Only the first page is drawn. pdftoppm adds the page number to the given prefix, which makes
    // page-1.png; it would pad the number in a document of ten pages or more.
    runTool("pdftoppm", {"-r", "300", "-png", "-f", "1", "-l", "1", pdf, folder.filePath("page")});
    const QString code = runTool("zbarimg", {"-q", "--raw", folder.filePath("page-1.png")}).trimmed();
    EXPECT_TRUE(code.startsWith("SPD*1.0*ACC:CZ6508000000192000145399*AM:1210.00*CC:CZK*DT:20260310*"))
        << code.toStdString();
    // The asterisks on both sides are the separators of the code's fields, so the number has to
    // match as a whole and not as part of a longer one.
    EXPECT_TRUE(code.contains("*X-VS:26100007*")) << code.toStdString();
}

TEST_F(InvoiceForm, NoQrCodeAsksForTheRefundOfACreditNoteOrForCash)
{
    // The amounts are made negative in the home currency here and in the document currency just
    // before storing, so both sets of fields agree with the single row of -1000.
    Record credit = withAmounts(StoredInvoices::invoice("26100008"), inHomeCurrency, Slot::Basic, -1000, -210);
    credit.set(Poh1::dobropis, true).set(Poh1::poznamka, "Evidenční číslo původního dokladu: 26100007");
    store(withAmounts(credit, inDocumentCurrency, Slot::Basic, -1000, -210), {row(-1000)});
    const QString text = textOf(printed(credit));
    EXPECT_TRUE(text.contains("Opravný daňový doklad")) << text.toStdString();
    EXPECT_TRUE(text.contains("Evidenční číslo původního dokladu: 26100007"));
    EXPECT_FALSE(text.contains("QR Platba"));

    company.oFConfig.set(cVrkIBAN, "CZ6508000000192000145399");
    const Record cash = store(StoredInvoices::invoice("26100009").set(Poh1::foruhr, "Hotově"));
    EXPECT_FALSE(textOf(printed(cash)).contains("QR Platba"));
    // The account settings are the same as for the cash invoice and only the form of payment
    // differs, so the code missing there cannot be put down to a missing IBAN.
    const Record transfer = store(StoredInvoices::invoice("26100010").set(Poh1::foruhr, "Převodem"));
    EXPECT_TRUE(textOf(printed(transfer)).contains("QR Platba"));
}

TEST_F(InvoiceForm, ACompanyOutsideVatIssuesAPlainInvoice)
{
    company.oFConfig.set(lVrkPlatceDph, false);
    // The taxed fields are cleared and the whole 1000 moves to the fields without tax. The row has
    // an empty rate to match, and the total is 1000 with nothing added.
    Record invoice = StoredInvoices::invoice().set(Poh1::zaklad22, 0).set(Poh1::zakzal22, 0).set(Poh1::dan22, 0);
    store(invoice.set(Poh1::zaklad0, 1000).set(Poh1::zakzal0, 1000).set(Poh1::kcs, 1000), {row(1000, "")});
    const QString text = textOf(printed(invoice));
    EXPECT_TRUE(text.startsWith("Faktura č. FV26001")) << text.toStdString();
    EXPECT_TRUE(text.contains("Není plátcem DPH."));
    // The headings are matched as one string, so a column for the rate or the tax between any two
    // of them would fail the test.
    EXPECT_TRUE(text.contains("Název Množství MJ Cena za MJ Celkem CZK"));
    EXPECT_FALSE(text.contains("Rekapitulace DPH"));
    EXPECT_FALSE(text.contains("zdan. plnění"));
}

TEST_F(InvoiceForm, AddsUpLikeRowsAndLeavesOutEmptyItemsWhenAsked)
{
    Record empty = row(0).set(Poh1r::material, "NIC").set(Poh1r::nazev, "Nevydáno").set(Poh1r::pocet, 0);
    // Half a unit at 1000 makes 500, so this row differs from the first in quantity and amount but
    // not in name or unit price.
    Record half = row(500).set(Poh1r::pocet, 0.5_d).set(Poh1r::cenapjs, 1000);
    const Record invoice = store(withAmounts(StoredInvoices::invoice(), inHomeCurrency, Slot::Basic, 1500, 315),
                                 {row().set(Poh1r::cenapjs, 1000), half, empty});

    // The same stored invoice is printed twice and only the options differ. Here each row stands
    // alone, the empty one included.
    const QString each = textOf(printed(invoice, {.nVrkTiskFakt = InvoiceLayout::Brief}));
    EXPECT_TRUE(each.contains("Práce 1,0 1 000,00 Práce 0,5 500,00 Nevydáno 0,0 0,00")) << each.toStdString();

    const QString added =
        textOf(printed(invoice, {.nVrkTiskFakt = InvoiceLayout::Brief, .lVrkTiskKumul = true, .lVrkTiskNenu = true}));
    // The rows alike are added to 1,0 + 0,5 = 1,5 and 1 000 + 500 = 1 500.
    EXPECT_TRUE(added.contains("Práce 1,5 1 500,00")) << added.toStdString();
    EXPECT_FALSE(added.contains("Nevydáno"));
}

/// A collective invoice bills each note by an amount under a heading: neither shows a quantity or a price of nought.
TEST_F(InvoiceForm, AHeadingShowsItsNameAloneAndARowOfAnAmountNoQuantityNorPrice)
{
    // Both rows start from blank records and not from row(), so that the heading has nothing but a
    // name, and the note only a name, a rate and an amount.
    Record heading(Poh1r::table());
    heading.set(Poh1r::nazev, "Dle dodacích listů:");
    Record note(Poh1r::table());
    note.set(Poh1r::nazev, "- č.DL1").set(Poh1r::dan, "21").set(Poh1r::kcs, 1000);
    const Record invoice =
        store(withAmounts(StoredInvoices::invoice(), inHomeCurrency, Slot::Basic, 1000, 210), {heading, note});

    const QString text = textOf(printed(invoice));
    // The heading runs straight into the next name, and that name into its rate, so a printed zero
    // in between would break the match.
    EXPECT_TRUE(text.contains("Dle dodacích listů: - č.DL1 21 % 1 000,00")) << text.toStdString();
}

TEST_F(InvoiceForm, PicksTheReportByRowsPayerAndLayout)
{
    struct Case {
        TypFa type;
        bool cumulated;
        bool paysVat;
        bool characterPrinter;
        InvoiceLayout layout;
        QString printed;
        QString mailed;
        QString title;
    };
    using enum TypFa;
    const InvoiceLayout basic = InvoiceLayout::Basic;
    const InvoiceLayout narrow = InvoiceLayout::Narrow;
    // The character printer changes the printed report only: with the narrow layout it gives
    // Fakt_rzz on paper but still Fakt_uzk by mail. For the types without rows, cumulating changes
    // only the mailed name, Fakk_roR against Fakt_roR. The title says cumulated only when the
    // company also pays no VAT.
    for (const Case& each : std::vector<Case>{
             {Textova, true, true, false, basic, "Fakk_roz", "Fakk_roz", "Faktura"},
             {Textova, true, false, false, basic, "Fakk_bez", "Fakk_bez", "Kumulovaná faktura"},
             {Textova, false, true, true, narrow, "Fakt_rzz", "Fakt_uzk", "Faktura"},
             {Textova, false, true, false, narrow, "Fakt_uzk", "Fakt_uzk", "Faktura"},
             {Textova, false, true, true, basic, "Fakt_rzz", "Fakt_roz", "Faktura"},
             {Textova, false, false, false, basic, "Fakt_bez", "Fakt_bez", "Faktura"},
             {BezRadku, true, true, false, basic, "Fakt_roR", "Fakk_roR", "Faktura"},
             {DleZalohoveBezRadku, true, false, false, basic, "Fakt_beR", "Fakk_beR", "Kumulovaná faktura"},
             {BezRadku, false, true, true, narrow, "Fakt_rzR", "Fakt_uzR", "Faktura"},
             {BezRadku, false, true, false, narrow, "Fakt_uzR", "Fakt_uzR", "Faktura"},
             {BezRadku, false, false, false, basic, "Fakt_beR", "Fakt_beR", "Faktura"},
         }) {
        company.oFConfig.set(lVrkPlatceDph, each.paysVat);
        // The invoice is not stored, as the choice needs just the record, the settings and the
        // options.
        const Record invoice = StoredInvoices::invoice().set(Poh1::typfa, each.type);
        const InvoicePrint print{
            .nVrkTiskFakt = each.layout, .lVrkTiskKumul = each.cumulated, .lVrkTiskZnakovy = each.characterPrinter};
        const InvoiceReport report = invoiceReport(company, invoice, print);
        EXPECT_EQ(report.cSestava, each.printed);
        EXPECT_EQ(report.title, each.title) << each.printed.toStdString();
        EXPECT_EQ(mailedInvoiceReport(company, invoice, print).cSestava, each.mailed);
    }
}

} // namespace
} // namespace kolt
