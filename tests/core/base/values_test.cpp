#include "base/decimal_library.h"
#include "base/text.h"
#include "base/value.h"
#include "support/testing.h"

#include <QElapsedTimer>

#include <array>
#include <bit>
#include <random>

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
    // A whole part of more digits than a decimal keeps would be another number, rounded; leading zeros and a long
    // fraction are kept as they round.
    EXPECT_FALSE(Decimal::parse(u"1234567890123456789012345678901234567890"));
    EXPECT_FALSE(Decimal::parse(u"-12345678901234567890123456789012345.5"));
    EXPECT_EQ(Decimal::parse(u"0000001234567890123456789012345678901234"),
              Decimal::parse(u"1234567890123456789012345678901234"));
    EXPECT_EQ(Decimal::parse(u"1.25000000000000000000000000000000000000"), 1.25_d);
}

// Decimal works on machine integers where the numbers fit them, and on the decimal library beyond: over drawn
// numbers of every scale and sign, the edges of 64 bits among them, and numbers past them, both ways give the same
// bits, texts, comparisons and refusals.
TEST(Decimal, MachineIntegersGiveWhatTheLibraryGives)
{
    using Bits = std::array<std::uint64_t, 2>;
    const auto bits = [](const Decimal& number) { return std::bit_cast<Bits>(number); };
    std::mt19937_64 draw(65);
    const auto pick = [&](int count) { return static_cast<int>(draw() % count); };
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    const auto units = [&]() -> std::int64_t {
        switch (pick(4)) {
        case 0: // an edge of 64 bits or of a power of ten
            return std::array<std::int64_t, 8>{largest, largest - 1, -largest - 1,         -largest, 0,
                                               -1,      5,           9'999'999'999'999'999}[pick(8)];
        case 1:
            return static_cast<std::int64_t>(draw()) >> pick(64);
        default:
            return pick(2'000'001) - 1'000'000;
        }
    };
    const auto number = [&]() -> Decimal {
        const int scale = pick(40) - 3;
        switch (pick(10)) {
        case 0: // past 64 bits, or with a shift past the library's range
            return decimalLibrary::product(Decimal::fromScaled(units(), scale), Decimal::fromScaled(units(), pick(6)));
        case 1: // 2^63, one past the largest number of units
            return decimalLibrary::difference(Decimal(), Decimal::fromScaled(-largest - 1, scale));
        case 2:
            return decimalLibrary::fromScaled(units(), pick(2) == 0 ? scale : 200 - pick(400));
        case 3: // a thirtieth, or a rounding that keeps the sign of zero
            return pick(2) == 0 ? Decimal(units()) / 30 : decimalLibrary::rounded(Decimal::fromScaled(-pick(5), 1), 0);
        default:
            return Decimal::fromScaled(units(), scale);
        }
    };
    for (int round = 0; round < 4000; ++round) {
        const std::int64_t drawnUnits = units();
        const int drawnScale = pick(50) - 8;
        EXPECT_EQ(bits(Decimal::fromScaled(drawnUnits, drawnScale)),
                  bits(decimalLibrary::fromScaled(drawnUnits, drawnScale)))
            << drawnUnits << ' ' << drawnScale;
        const Decimal left = number();
        // Now and then the same number in another form: 1.5 as 1.50.
        const Decimal right = pick(4) == 0 ? decimalLibrary::product(left, Decimal::fromScaled(100, 2)) : number();
        const auto context = [&] { return left.toString() + " and " + right.toString(); };
        EXPECT_EQ(bits(left + right), bits(decimalLibrary::sum(left, right))) << context().toStdString();
        EXPECT_EQ(bits(left - right), bits(decimalLibrary::difference(left, right))) << context().toStdString();
        EXPECT_EQ(bits(left * right), bits(decimalLibrary::product(left, right))) << context().toStdString();
        EXPECT_EQ(left == right, decimalLibrary::equal(left, right)) << context().toStdString();
        EXPECT_EQ(left <=> right, decimalLibrary::order(left, right)) << context().toStdString();
        EXPECT_EQ(left.sign(), decimalLibrary::sign(left)) << context().toStdString();
        EXPECT_EQ(left.decimals(), decimalLibrary::decimals(left)) << context().toStdString();
        EXPECT_EQ(left.toString(), decimalLibrary::toString(left, decimalLibrary::decimals(left)));
        EXPECT_EQ(left.toLatin1(), left.toString().toLatin1());
        for (int scale = -3; scale <= 36; scale += 1 + pick(4)) {
            if (scale >= 0) {
                EXPECT_EQ(left.toString(scale), decimalLibrary::toString(left, scale)) << context().toStdString();
            }
            EXPECT_EQ(bits(left.rounded(scale)), bits(decimalLibrary::rounded(left, scale))) << context().toStdString();
            EXPECT_EQ(bits(left.truncated(scale)), bits(decimalLibrary::truncated(left, scale)));
            EXPECT_EQ(bits(left.roundedUp(scale)), bits(decimalLibrary::roundedUp(left, scale)));
            const QString refusal = errorOf([&] { decimalLibrary::toScaled(left, scale); });
            EXPECT_EQ(errorOf([&] { left.toScaled(scale); }), refusal);
            if (refusal.isEmpty()) {
                EXPECT_EQ(left.toScaled(scale), decimalLibrary::toScaled(left, scale)) << context().toStdString();
            }
        }
    }
}

TEST(Date, EmptyDateIsAValue)
{
    EXPECT_EQ(Date() + 14, Date());
    EXPECT_LT(Date(), Date(1900, 1, 1));
    EXPECT_EQ(Date(2026, 2, 30), Date());
    EXPECT_EQ(Date(2024, 2, 10).lastOfMonth(), Date(2024, 2, 29));
    EXPECT_EQ(PocMesDD({2026, 12, 31}, {2026, 1, 1}), 12);
}

// Dates and moments are written for files and statements by hand; drawn days of every year kept, with the edges of
// the years and of the day, come out as Qt writes them.
TEST(Date, IsWrittenAsQtWritesIt)
{
    std::mt19937 draw(65);
    const Date first(100, 1, 1);
    const Date last(9999, 12, 31);
    std::vector<Date> days{first, last, Date(2000, 2, 29), Date(1900, 3, 1)};
    for (int count = 0; count < 20'000; ++count)
        days.push_back(first + static_cast<int>(draw() % static_cast<unsigned>(last - first + 1)));
    for (const Date day : days) {
        ASSERT_FALSE(day.isEmpty());
        EXPECT_EQ(day.toIso(), day.toQDate().toString(Qt::ISODate));
        const int second = draw() % 3 == 0 ? std::array{0, 86'399}[draw() % 2] : static_cast<int>(draw() % 86'400);
        const DateTime moment(day, QTime::fromMSecsSinceStartOfDay(second * 1000));
        EXPECT_EQ(moment.toIso(), day.toQDate().toString(Qt::ISODate) + moment.time().toString(" HH:mm:ss"));
    }
    EXPECT_EQ(Date().toIso(), "");
    EXPECT_EQ(DateTime().toIso(), "");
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
