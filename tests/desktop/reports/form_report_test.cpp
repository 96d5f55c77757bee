/*
 * Prints forms, a record card and sheets of labels to PDF and checks the text of each page. The
 * sample invoice combines the block types of a form, and its number of lines decides how many
 * pages it takes. One printout may hold several documents, each with page numbers of its own. The
 * printed code is checked from a picture of the page, since its content is not text.
 */
#include "journal.h"

#include "reports/form_report.h"
#include "support/tools.h"

namespace kolt {
namespace {

using namespace paper;
using testing::AllOf;
using testing::ElementsAre;

// Each line is worth 1000, so 60 lines total 60 000,00. The amounts below the table and the code
// are fixed and do not follow the number of lines.
PrintedForm invoice(int rows)
{
    std::vector<Values> lines;
    for (int i = 1; i <= rows; ++i)
        lines.push_back({QString("Účetní práce, položka %1").arg(i), Decimal(2), "hod", Decimal(500), Decimal(1000)});
    return {.name = "Faktura 2026001",
            .blocks = {title("Faktura – daňový doklad", "2026001"),
                       sideBySide({box("Dodavatel", {text("Kůň s.r.o.", large), text("Dlouhá 5\n110 00 Praha 1"),
                                                     facts({{"IČO", "25063677"}, {"DIČ", "CZ25063677"}})}),
                                   box("Odběratel", {text("Alfa a.s.", large), facts({{"DIČ", ""}})})}),
                       table(lines, {{"Označení dodávky", types::Name(60)},
                                     {"Počet", types::Number(8, 2)},
                                     {"MJ", types::Code(4)},
                                     {"Cena", types::Money},
                                     summed({"Celkem Kč", types::Money})}),
                       sideBySide({matrix(qrCode("SPD*1.0*AM:1210.00"), 32 * mm, "QR platba"),
                                   stack({amounts({{"Základ", Decimal(1000)}, {"DPH 21 %", Decimal(210)}}),
                                          grandTotal("K úhradě", "1 210,00 Kč")})}),
                       signatures({"Vystavil", "Převzal"})},
            .footer = "Zapsána v obchodním rejstříku."};
}

TEST_F(Journal, EachDocumentOfARunNumbersItsOwnPages)
{
    // D1 gets 60 lines and runs to a second page, where the form's name and the table's header are
    // repeated. D2 gets 2 lines and starts again at page 1 of 1.
    const auto formOf = [](const Record& document) { return invoice(document[Uct2::doklad] == "D1" ? 60 : 2); };
    EXPECT_THAT(
        pages(printout(company, "Faktury", byNumber.limit(2), formOf)),
        ElementsAre(AllOf(Says("Dodavatel Odběratel"), Says("Strana 1 z 2")),
                    AllOf(Says("Faktura 2026001 Označení dodávky"), Says("Celkem 60 000,00"), Says("Strana 2 z 2")),
                    AllOf(Says("K úhradě 1 210,00 Kč"), Says("Strana 1 z 1"))));
}

TEST_F(Journal, APrintedCodeCanBeScanned)
{
    writePdf(printout(company, invoice(3)), file("pdf"));
    // At 150 dots per inch the 32 mm code is about 189 pixels wide, which the scanner has to make
    // do with.
    runTool("pdftoppm", {"-r", "150", "-png", "-singlefile", file("pdf"), file("page")});
    EXPECT_EQ(runTool("zbarimg", {"--raw", "-q", file("page.png")}).trimmed(), "SPD*1.0*AM:1210.00");
}

TEST_F(Journal, ACardShowsItsFieldsAndABoxTooLongForAPageFlowsOn)
{
    PrintedForm card = recordCard("Účetní doklad", *db.first(byNumber), {Uct2::doklad, {"Ze dne", Uct2::datum}});
    card.blocks.push_back(sideBySide({box("Poznámka", {text(QString("řádek\n").repeated(100))}), text("vedle")}));
    // The pages are joined because the box spans them; exactly 100 words show that no line is lost
    // or printed twice at a page break.
    const QString printed = pages(printout(company, card)).join(' ');
    EXPECT_THAT(printed, AllOf(Says("D1 Ze dne 15.01.2026"), Says("vedle")));
    EXPECT_EQ(printed.count("řádek"), 100);
}

TEST_F(Journal, LabelsFillSheetAfterSheet)
{
    const auto linesOf = [](const Record& document) { return QStringList{document[Uct2::doklad], "", "Praha"}; };
    // The layout {2, 1} puts two labels side by side on a sheet, so three documents need two
    // sheets. The text is read across, which brings both numbers before both cities.
    EXPECT_THAT(pages(labels(company, "Štítky", byNumber, linesOf, {2, 1})),
                ElementsAre(Says("D1 D2 Praha Praha"), Says("D3 Praha")));
    EXPECT_EQ(errorOf([&] { pdfOf(labels(company, "Štítky", Records(), linesOf)); }), "Není co tisknout.");
}

} // namespace
} // namespace kolt
