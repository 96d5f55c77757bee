#include "base/reading.h"
#include "support/testing.h"

#include <gmock/gmock.h>

namespace kolt {
namespace {

using testing::HasSubstr;

std::string refusal(const std::function<void()>& reading)
{
    return errorOf(reading).toStdString();
}

const ReadPlace place{"faktura FV26001, řádek 2", "InvoicedQuantity"};

} // namespace

TEST(Reading, TakesNumbersOnlyAsTheyAreWritten)
{
    EXPECT_EQ(readNumber("-1234.5", place), -1234.5_d);
    EXPECT_EQ(readNumber(" 1,5 ", place), 1.5_d);
    EXPECT_EQ(readNumber(".5", place), 0.5_d);
    EXPECT_EQ(readNumber("", place), std::nullopt);
    EXPECT_EQ(readNumber("  ", place, 1), 1);
    for (const QString text : {"1e3", "1.21e3", "NaN", "x", "2 ks", "500 Kč", "12 0", "1.2.3", "--1", "inf"})
        EXPECT_EQ(errorOf([&] { readNumber(text, place); }),
                  QString("Faktura FV26001, řádek 2, údaj InvoicedQuantity: „%1“ není číslo.").arg(text))
            << text.toStdString();
    EXPECT_EQ(readCount("12", place), 12);
    EXPECT_THAT(refusal([] { readCount("-5", place); }), HasSubstr("„-5“ není celé nezáporné číslo."));
}

TEST(Reading, TakesOnlyDaysThatCanBe)
{
    EXPECT_EQ(readDate("2026-03-10", place), Date(2026, 3, 10));
    EXPECT_EQ(readDate("9.3.2026", place, DateForm::Czech), Date(2026, 3, 9));
    EXPECT_TRUE(readDate("", place).isEmpty());
    const std::vector<std::pair<QString, QString>> refused{
        {"2026-02-30", "„2026-02-30“ není skutečný den."},
        {"0001-01-01", "„0001-01-01“ leží mimo roky 1900 až 2099."},
        {"9999-12-31", "„9999-12-31“ leží mimo roky 1900 až 2099."},
        {"9.3.2026", "„9.3.2026“ není datum v zápisu rok-měsíc-den."},
        {"2026-03-10T00:00", "není datum v zápisu rok-měsíc-den."},
    };
    for (const auto& [text, reason] : refused)
        EXPECT_THAT(refusal([&] { readDate(text, place); }), HasSubstr(reason.toStdString())) << text.toStdString();
}

TEST(Reading, RefusesTextsLongerThanTheirFieldAndCodesThatTheListLacks)
{
    EXPECT_EQ(readText("  FV26001 ", 10, place), "FV26001");
    EXPECT_EQ(readText(QString(longestReadNote, 'a'), 0, place).size(), longestReadNote);
    EXPECT_THAT(refusal([] { readText("FV26009919" + QString(299, '9'), 10, place); }),
                HasSubstr("má 309 znaků, pole jich pojme 10."));
    EXPECT_THAT(refusal([] { readText(QString(longestReadNote + 1, 'a'), 0, place); }),
                HasSubstr("pole jich pojme 65535."));
    EXPECT_EQ(readCode("EUR", 3, {"CZK", "EUR"}, place), "EUR");
    EXPECT_EQ(readCode("", 3, {"CZK", "EUR"}, place), "");
    EXPECT_THAT(refusal([] { readCode("XQZ", 3, {"CZK", "EUR"}, place); }), HasSubstr("„XQZ“ číselník nezná."));
}

TEST(Reading, RefusesControlCharactersInTextsAndKeepsLineEndsAndTabsOfNotes)
{
    struct Case {
        QString text;
        int width;
        std::optional<int> refusedCode;
    };
    const std::vector<Case> cases{{"Gama\ns.r.o.", 50, 10},
                                  {"Gama\rs.r.o.", 50, 13},
                                  {"Gama\ts.r.o.", 50, 9},
                                  {QString("Gama\x1b a.s."), 50, 27},
                                  {QString("Al") + QChar(0) + "fa", 50, 0},
                                  {"\n Gama s.r.o.\n", 50, std::nullopt},
                                  {"řádek\r\ndruhý\tsloupec", 0, std::nullopt},
                                  {QString("pozn\x1b"), 0, 27},
                                  {QString("Gama") + QChar(0x7F) + "s.r.o.", 50, 127},
                                  {QString("M") + QChar(0x80) + "ller", 50, 128},
                                  {QString("Gama") + QChar(0x85) + "s.r.o.", 50, 133},
                                  {QString("M") + QChar(0x9F) + "ller", 50, 159},
                                  {QString("řádek") + QChar(0x85) + "druhý", 0, 133},
                                  {QString("Gama") + QChar(0xA0) + "s.r.o. Müller", 50, std::nullopt}};
    for (const Case& test : cases) {
        if (!test.refusedCode) {
            EXPECT_NO_THROW(readText(test.text, test.width, place)) << test.text.toStdString();
            continue;
        }
        EXPECT_THAT(refusal([&] { readText(test.text, test.width, place); }),
                    HasSubstr(QString("řídicí znak s kódem %1.").arg(*test.refusedCode).toStdString()))
            << test.text.toStdString();
    }
}

// Such a mark makes a name read otherwise than it is stored; the marks of a single letter's direction and the letters
// of a script written from the right are text.
TEST(Reading, RefusesMarksThatOverrideTheDirectionOfWriting)
{
    for (const char16_t mark : {u'\u202a', u'\u202e', u'\u2066', u'\u2069'})
        EXPECT_EQ(errorOf([&] { refuseDirectionMarks(QString("Alfa") + QChar(mark) + "s.r.o.", place); }),
                  QString("Faktura FV26001, řádek 2, údaj InvoicedQuantity: text obsahuje znak s kódem %1, který mění "
                          "směr písma.")
                      .arg(int(mark)));
    EXPECT_NO_THROW(refuseDirectionMarks("Alfa\u200f \u05d0\u05d1 s.r.o.", place));
}

} // namespace kolt
