#include "base/text.h"
#include "base/value.h"
#include "support/testing.h"

#include <QElapsedTimer>

namespace kolt {

TEST(Decimal, IsExactAndRoundsHalvesAwayFromZero)
{
    static_assert(!std::is_constructible_v<Decimal, double>);
    EXPECT_EQ(0.1_d + 0.2_d, 0.3_d);
    EXPECT_EQ((2.675_d).rounded(), 2.68_d);
    EXPECT_EQ((-0.005_d).rounded(), -0.01_d);
    EXPECT_EQ((1250_d).rounded(-2), 1300);
    EXPECT_EQ((-1.99_d).truncated(), -1);
    EXPECT_EQ((-1.01_d).roundedUp(), -2);
    EXPECT_EQ((100_d / 3 * 3).rounded(), 100);
    EXPECT_NE(errorOf([] { 1_d / 0; }), "");
    EXPECT_NE(errorOf([] { (99999999999999999999_d).toScaled(2); }), "");
}

TEST(Decimal, ReadsAndWritesText)
{
    EXPECT_EQ((-1234567.5_d).toCzech(), "-1\u00a0234\u00a0567,50");
    EXPECT_EQ((-123_d).toCzech(0), "-123");
    EXPECT_EQ((-0.004_d).toString(2), "0.00");
    EXPECT_EQ((1200_d).rounded(-2).toString(), "1200");
    EXPECT_EQ((0.0500_d).toString(), "0.05");
    EXPECT_EQ(Decimal::parse(u"-1 234,50"), -1234.5_d);
    EXPECT_EQ(Decimal::parse(u",5"), 0.5_d);
    for (const auto* nonsense : {u"", u"-", u"1,2,3", u"1e5", u"12-", u"NaN"})
        EXPECT_FALSE(Decimal::parse(nonsense));
}

TEST(Date, EmptyDateIsAValue)
{
    EXPECT_EQ(Date() + 14, Date());
    EXPECT_LT(Date(), Date(1900, 1, 1));
    EXPECT_EQ(Date(2026, 2, 30), Date());
    EXPECT_EQ(Date(2024, 2, 10).lastOfMonth(), Date(2024, 2, 29));
    EXPECT_EQ(PocMesDD({2026, 12, 31}, {2026, 1, 1}), 12);
}

TEST(Date, ReadsWhatPeopleType)
{
    const Date near(2026, 3, 10);
    for (const char* typed : {"5.3.2026", "05. 03. 26", "050326", "05032026", "0503", "5.3.", "5,3", "5"})
        EXPECT_EQ(Date::parse(typed, near), Date(2026, 3, 5)) << typed;
    for (const char* typed : {"31.2.2026", "x", "5.3.202", "5.13"})
        EXPECT_FALSE(Date::parse(typed, near)) << typed;
    EXPECT_EQ(DateTime::parse("5.3. 14:05", near), DateTime({2026, 3, 5}, QTime(14, 5)));
    EXPECT_FALSE(DateTime::parse("5.3. 25:05", near));
}

TEST(Text, BreaksLinesAndMakesFileNames)
{
    EXPECT_EQ(sys_cut_string("Alfa beta  gamadeltaepsilon", 10), QStringList({"Alfa beta", "gamadeltae", "psilon"}));
    EXPECT_EQ(dej_correct_filename("../FV 1/26"), "_._FV 1_26");
}

// A name of some megabytes from outside is broken in one pass, not by copying the rest of it at each line.
TEST(Text, BreaksAHugeTextInLinearTime)
{
    const QString name = QString("Alfa ").repeated(1'000'000) + "konec";
    QElapsedTimer clock;
    clock.start();
    const QStringList lines = sys_cut_string(name, 50);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(lines.size(), 100'001);
    EXPECT_EQ(lines.front(), QString("Alfa ").repeated(10).trimmed());
    EXPECT_EQ(lines.back(), "konec");
}

TEST(Text, OutsideTextsLoseControlsAndDirectionMarks)
{
    EXPECT_EQ(withoutControls("Alfa\tBeta\u0007\u0085"), "Alfa Beta  ");
    EXPECT_EQ(withoutControls("\u202eabc\u202c s.r.o.\u2066x\u2069"), "abc s.r.o.x");
    EXPECT_EQ(withoutControls("Žluťoučký kůň"), "Žluťoučký kůň");
}

TEST(Text, ALongNameIsShownByItsStartAndEnd)
{
    EXPECT_EQ(shortened("faktura.xml", 11), "faktura.xml");
    EXPECT_EQ(shortened(QString(2500, 'a') + QString(2500, 'z'), 11), "aaaaa…zzzzz");
}

TEST(Text, AnOutsideTextIsCutToLinesThatABoxCanShow)
{
    EXPECT_EQ(readableText(u"Chyba\r\n\u202evstupu\t1"), "Chyba\nvstupu 1");
    EXPECT_EQ(readableText(QString(5000, 'a') + QString(5000, 'z'), 3, 11), "aaaaa…zzzzz");
    EXPECT_EQ(readableText(QString("řádek\n").repeated(100'000), 2), "řádek\nřádek\n…");
}

} // namespace kolt
