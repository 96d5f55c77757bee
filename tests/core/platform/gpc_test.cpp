/*
 * Runs the GPC statement reader over a small hand-built statement, damaged variants of it, files
 * drawn at random and sample files, and checks the fields, line numbers, totals and error texts
 * that come back. Many tests take the same two-item text from statement() and overwrite or insert
 * bytes at offsets found by searching it, so a change to that text or its column widths moves what
 * they damage. The drawn files go through readGpc and both readers of kolt::earlier; readingOf and
 * the write overloads flatten each result to one string, so that results of different types can be
 * compared. The tests share no state and can run in any order.
 */
#include "base/error.h"
#include "gpc_earlier_readers.h"
#include "platform/code_pages.h"
#include "platform/gpc.h"
#include "support/samples.h"
#include "support/testing.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <gmock/gmock.h>

namespace kolt {
namespace {

// Gives the text of the refusal, or an empty string when the file is accepted, so a test expecting
// an error fails on a file that reads well. An exception of another type passes through and fails
// the test.
QString errorOf(const QByteArray& file)
{
    try {
        readGpc(file);
    } catch (const Error& error) {
        return error.text();
    }
    return {};
}

/// A statement of account 19-2000145399 from 1 000,00 to 800,00, with a credit of 400 and a debit of 600.
QByteArray statement(const QByteArray& lineEnd = "\n")
{
    // Each record is 128 characters before its line end, and amounts carry two decimals without a
    // point: 00000000100000+ is 1 000,00. The header has to agree with the items, 1000 + 400 - 600
    // = 800, or discrepancies() would not be empty. In an item the character at offset 60 is the
    // posting code, here 2 for the credit and 1 for the debit.
    return "0740000192000145399Test s.r.o.         01011400000000100000+00000000080000+00000000060000+00000000040000+"
           "002010214              " +
           lineEnd +
           "0750000192000145399000000000015678900000000020010000000400002000000001100100000120000000013050114"
           "Tran 1              01102050114" +
           lineEnd +
           "0750000192000145399000000000025678900000000020020000000600001000000002100200000220000000023070114"
           "Tran 2              01101070114" +
           lineEnd;
}

TEST(Gpc, ReadsAStatementWithEitherLineEnd)
{
    for (const QByteArray& lineEnd : {QByteArray("\n"), QByteArray("\r\n")}) {
        // The file is a temporary that is gone after this statement, so the result must hold on to
        // whatever it still needs of it.
        const auto statements = readGpc(statement(lineEnd));
        ASSERT_EQ(statements.size(), 1u);
        const GpcStatement& read = statements[0];
        EXPECT_EQ(read.account, "19-2000145399");
        EXPECT_EQ(read.accountName, "Test s.r.o.");
        EXPECT_EQ(read.previousBalance, 1000);
        EXPECT_EQ(read.closingBalance, 800);
        EXPECT_EQ(read.number, "002");
        EXPECT_EQ(read.date, Date(2014, 2, 1));
        ASSERT_EQ(read.movements.size(), 2u);
        const GpcMovement& in = read.movements[0];
        EXPECT_EQ(in.line, 2);
        // Put together from two fields that lie apart: the account at offset 19 and the bank code
        // at offset 73, with the leading zeros of the account dropped.
        EXPECT_EQ(in.counterAccount, "156789/1000");
        EXPECT_EQ(in.amount, 400);
        EXPECT_TRUE(in.credit);
        EXPECT_EQ(in.variabil, "11");
        EXPECT_EQ(in.konstant, "12");
        EXPECT_EQ(in.specific, "13");
        EXPECT_EQ(in.valueDate, Date(2014, 1, 5));
        EXPECT_EQ(in.counterName, "Tran 1");
        // The file holds 600 without a sign; the minus comes from posting code 1.
        EXPECT_EQ(read.movements[1].amount, -600);
        EXPECT_EQ(read.discrepancies(), QStringList());
    }
}

TEST(Gpc, AReversalCountsOnTheSideOfWhatItTakesBack)
{
    // The debit of 600 is taken back by code 4: the money comes in, and the header's debits are -600.
    QByteArray file = statement();
    // The search string is the end of the amount 000000060000 with the code 1 behind it, so +6
    // lands on the code. The header's 00000000060000+ does not match, as a sign follows it there.
    file.replace(file.indexOf("0600001") + 6, 1, "4");
    file.replace(file.indexOf("00000000060000+"), 15, "00000000060000-");
    // The debits are now -600, so 1000 + 400 - (-600) gives 2000 while the header still closes at
    // 800. The items agree with the header's totals, so the balance is the one complaint.
    const GpcStatement wrong = readGpc(file).at(0);
    EXPECT_TRUE(wrong.movements[1].reversal);
    EXPECT_EQ(wrong.movements[1].amount, 600);
    EXPECT_THAT(wrong.discrepancies(), testing::ElementsAre("Počáteční zůstatek 1\u00a0000,00 s příjmy 400,00 a výdaji "
                                                            "-600,00 nedává konečný zůstatek 800,00."));

    file.replace(file.indexOf("00000000080000+"), 15, "00000000200000+");
    EXPECT_EQ(readGpc(file).at(0).discrepancies(), QStringList());
    // Debits of -500 with a closing balance of 1900 keep the header consistent in itself, 1000 +
    // 400 + 500, so what remains is the difference between the header's debits and the items'
    // -600.
    file.replace(file.indexOf("00000000060000-"), 15, "00000000050000-");
    file.replace(file.indexOf("00000000200000+"), 15, "00000000190000+");
    EXPECT_THAT(readGpc(file).at(0).discrepancies(),
                testing::ElementsAre("Výdaje položek -600,00 nesouhlasí s výdaji -500,00 v hlavičce výpisu."));
}

TEST(Gpc, AMalformedFileIsRefusedNamingItsLine)
{
    // Overwrites as many bytes as it puts in, so the line keeps its length and the reader gets
    // past the length check to the damage meant.
    const auto broken = [](int at, const QByteArray& by) { return QByteArray(statement()).replace(at, by.size(), by); };
    const QByteArray second = "\n0750000192000145399";
    // Offset of the first item, 129: the 128 characters of the header and its line end. Offsets
    // here count from 0 but the messages count from 1, so item + 50 is reported as position 51.
    const int item = statement().indexOf(second) + 1;
    const struct {
        QByteArray file;
        const char* error;
    } cases[] = {
        {"", "Soubor neobsahuje žádný výpis ve formátu ABO (GPC)."},
        {statement().left(100), "Výpis nelze načíst: řádek 1 je kratší než hlavička výpisu (100 znaků místo 128)."},
        {broken(item + 60, "7"), "Výpis nelze načíst: řádek 2 má neznámý kód účtování 7."},
        {broken(item + 50, "x"), "Výpis nelze načíst: řádek 2 na pozici 51 očekává číslici."},
        {QByteArray(statement()).replace(item + 50, 1, "\xd9\xa1"), // an Arabic-Indic one, in UTF-8
         "Výpis nelze načíst: řádek 2 na pozici 51 očekává číslici."},
        {broken(item + 91, "32"), "Výpis nelze načíst: řádek 2 má na pozici 92 neplatné datum 320114."},
        {broken(item, "099"), "Výpis nelze načíst: řádek 2 nezačíná typem záznamu 074 ani 075."},
        {statement().mid(statement().indexOf(second) + 1),
         "Výpis nelze načíst: řádek 1 je položkou bez hlavičky výpisu."},
        {broken(item + 91, "000000"), "Výpis nelze načíst: řádek 2 má na pozici 92 prázdné datum."},
        {broken(108, "000000"), "Výpis nelze načíst: řádek 1 má na pozici 109 prázdné datum."},
        {"\xff\xfe" + statement(), "Soubor je v kódování UTF-16. Uložte jej v kódování Windows-1250 nebo UTF-8."},
        {statement("\r"), "Výpis nelze načíst: řádek 1 končí jen znakem CR; řádky výpisu mají končit znaky CR LF "
                          "nebo LF."},
        {QByteArray(statement()).insert(item - 1, "0750000192000145399"),
         "Výpis nelze načíst: řádek 1 je delší než řádek výpisu (147 znaků místo 128)."},
        {QByteArray(statement()).insert(statement().indexOf("\n", item) - 1, " 1"),
         "Výpis nelze načíst: řádek 2 je delší než řádek výpisu (130 znaků místo 128)."},
        {broken(item + 3, "0000002501129872"),
         "Výpis nelze načíst: řádek 2 je položkou účtu 2501129872, ne účtu 19-2000145399 z hlavičky výpisu."},
    };
    for (const auto& each : cases)
        EXPECT_EQ(errorOf(each.file), QString(each.error)) << each.file.toStdString();
}

// Some programs leave the item's own account out; such an item is of its header's account.
TEST(Gpc, AnItemWithoutItsAccountIsOfItsHeadersAccount)
{
    QByteArray file = statement();
    // The +4 skips the line end and the record type 075, leaving the 16 digits of the account to
    // be zeroed.
    file.replace(file.indexOf("\n0750000192000145399") + 4, 16, QByteArray(16, '0'));
    EXPECT_EQ(readGpc(file).at(0).movements.size(), 2u);
}

TEST(Gpc, ReadsUtf8WithOrWithoutItsMark)
{
    const QString name = "Příliš žluťoučký kůň";
    QByteArray windows = statement();
    // The name is exactly 20 characters, the width of the field. In Windows-1250 it is also 20
    // bytes, but in UTF-8 it is 29, so that line grows in bytes and reads correctly only if
    // columns are counted after decoding.
    windows.replace(windows.indexOf("Tran 1") + 0, 20, toCodePage(name, CodePage::Windows1250));
    QByteArray utf8 = statement();
    utf8.replace(utf8.indexOf("Tran 1") + 0, 20, name.toUtf8());
    for (const QByteArray& file : {windows, utf8, "\xef\xbb\xbf" + utf8})
        EXPECT_EQ(readGpc(file).at(0).movements.at(0).counterName, name);
}

TEST(Gpc, AControlCharacterInATextRefusesTheStatementNamingTheLine)
{
    // The zero byte is built by count, since a QByteArray made from the literal "\0" would be
    // empty and the replacement would delete a character instead.
    for (const QByteArray& control : {QByteArray("\x1b"), QByteArray("\t"), QByteArray(1, '\0')}) {
        QByteArray file = statement();
        const qsizetype at = file.indexOf("Tran 1") + 2;
        file.replace(at, 1, control);
        const int line = file.left(at).count('\n') + 1;
        // The distance from the preceding line end is already a position counted from 1: the
        // character right after it is at distance 1.
        EXPECT_EQ(errorOf(file), QString("Výpis nelze načíst: řádek %1 obsahuje na pozici %2 řídicí znak s kódem %3.")
                                     .arg(line)
                                     .arg(at - file.lastIndexOf('\n', at))
                                     .arg(int(control[0])));
    }
}

TEST(Gpc, ManyLinesOfAdviceAreReadInLinearTime)
{
    QByteArray file = statement();
    // The start of the second item. Advice belongs to the item before it, so lines put in here
    // extend the first movement.
    const int afterFirst = file.indexOf("\n075", file.indexOf("\n075") + 1) + 1;
    const QByteArray advice = "078" + QByteArray("Avizo").leftJustified(125, ' ') + "\n";
    file.insert(afterFirst, advice.repeated(160'000));
    QElapsedTimer clock;
    clock.start();
    const QString read = readGpc(file).at(0).movements.at(0).advice;
    // A generous limit that a slow machine should meet, while copying the whole text again for
    // each of the 160 000 lines should not.
    EXPECT_LT(clock.elapsed(), 5000);
    // Each line gives the five letters of Avizo without their padding, and a space joins it to the
    // one before: six characters a line, less the space the first does not need.
    EXPECT_EQ(read.size(), 160'000 * 6 - 1);
    EXPECT_TRUE(read.startsWith("Avizo Avizo"));
}

TEST(Gpc, AccountNumbersCompareInTheBanksDigits)
{
    // Six digits of prefix and ten of number, each padded with zeros: 19-2000145399 becomes 000019
    // and 2000145399. The bank code and surrounding spaces are dropped.
    for (const auto& [account, digits] : {std::pair{"19-2000145399/0800", "0000192000145399"},
                                          {"2501129872/2010", "0000002501129872"},
                                          {" 2501129872 ", "0000002501129872"}})
        EXPECT_EQ(gpcAccountDigits(account), digits);
}

// A file of code page 1250 behind the mark of UTF-8 was read as UTF-8 in name only: its code page is what is wrong.
TEST(Gpc, AMarkOfUtf8BeforeAnotherCodePageIsRefusedAsSuch)
{
    QByteArray file = statement();
    // Six bytes replace six, so the columns stay put. Ř is the byte D8 here, which opens a
    // two-byte sequence in UTF-8, and the plain e after it cannot complete one.
    file.replace(file.indexOf("Tran 2"), 6, toCodePage(u"Řeřicha", CodePage::Windows1250).left(6));
    EXPECT_EQ(errorOf("\xef\xbb\xbf" + file),
              "Výpis nelze načíst: soubor začíná značkou kódování UTF-8, ale řádek 3 v kódování UTF-8 není. Uložte "
              "celý soubor v kódování Windows-1250 bez značky, nebo v UTF-8.");
    EXPECT_EQ(readGpc(file).at(0).movements.at(1).counterName, "Řeřich");
}

// Lines hold nothing of a blank line: a statement padded with millions of them is read as the statement alone.
TEST(Gpc, BlankLinesAreSkippedAndCostNothing)
{
    QByteArray file = statement();
    file.insert(file.indexOf("\n075") + 1, QByteArray("\r\n").repeated(2'000'000));
    file += QByteArray("\n").repeated(3'000'000);
    const auto statements = readGpc(file);
    ASSERT_EQ(statements.at(0).movements.size(), 2u);
    EXPECT_EQ(statements[0].movements[0].line, 2'000'002);
}

/// A statement drawn at random: headers, items and advice in either code page and line end, with blank lines,
/// and now and then a byte put wrong.
QByteArray drawnStatement(QRandomGenerator& random)
{
    const auto digits = [&](int count) {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += char('0' + random.bounded(10));
        return text;
    };
    const auto day = [&] {
        // Days stop at 28 so that the date exists in any month; wrong dates are left to the damage
        // done at the end.
        return QByteArray::number(1 + random.bounded(28)).rightJustified(2, '0') +
               QByteArray::number(1 + random.bounded(12)).rightJustified(2, '0') + digits(2);
    };
    const QStringList names{"Alfa s.r.o.", "Příliš žluťoučký", "Řeřicha a syn", "", "Beta"};
    const bool utf8 = random.bounded(2) == 0;
    const auto text = [&](int width) {
        // Cut and padded as text before encoding, so the field is the right number of characters
        // wide in either code page, though longer in bytes in UTF-8.
        const QString name = names[random.bounded(names.size())].left(width).leftJustified(width, ' ');
        return utf8 ? name.toUtf8() : toCodePage(name, CodePage::Windows1250);
    };
    const QByteArray end = random.bounded(2) ? "\r\n" : "\n";
    QByteArray file = utf8 && random.bounded(3) == 0 ? "\xef\xbb\xbf" : "";
    for (int statement = 1 + random.bounded(3); statement > 0; --statement) {
        const auto sign = [&] { return QByteArray(1, "+-0"[random.bounded(3)]); };
        const QByteArray account = digits(16);
        file += "074" + account + text(20) + day() + digits(14) + sign() + digits(14) + sign() + digits(14) + sign() +
                digits(14) + sign() + digits(3) + day() + QByteArray(14, ' ') + end;
        for (int item = random.bounded(12); item > 0; --item) {
            // About one item in 40 gets an account of its own, which the readers must refuse as
            // not that of the header.
            file += "075" + (random.bounded(40) == 0 ? digits(16) : account) + digits(16) + digits(13) + digits(12) +
                    QByteArray(1, "1245"[random.bounded(4)]) + digits(10) + digits(2) + digits(4) + digits(4) +
                    digits(10) + day() + text(20) + "0" + digits(4) + day() + end;
            // Starts from -1 to 2, so half the items get no advice and the others one or two
            // lines. A blank line may come before one, and must not part the advice from its item.
            for (int advice = random.bounded(4) - 1; advice > 0; --advice)
                file += (random.bounded(5) == 0 ? end : QByteArray()) + QByteArray(random.bounded(3) ? "078" : "079") +
                        text(20).leftJustified(125, ' ') + end;
            if (random.bounded(4) == 0)
                file += QByteArray(random.bounded(3), ' ') + end;
        }
    }
    // One file in three has a single byte overwritten, which may break a number, split a line,
    // spoil the UTF-8 or change nothing. The file is not empty here, as at least one header was
    // written.
    if (random.bounded(3) == 0)
        file[random.bounded(file.size())] = "0x\t\r\n \xd8"[random.bounded(7)];
    return file;
}

void write(std::ostream& out, const GpcStatement& s)
{
    // The comparison sees only what is written here and in the overload for movements: a new field
    // has to be added to them, or readers could differ in it unnoticed.
    out << s.line << '|' << s.account.toStdString() << '|' << s.accountName.toStdString() << '|' << s.previousDate
        << '|' << s.previousBalance << '|' << s.closingBalance << '|' << s.debits << '|' << s.credits << '|'
        << s.number.toStdString() << '|' << s.date << '\n';
}

void write(std::ostream& out, const GpcMovement& m)
{
    out << ' ' << m.line << '|' << m.counterAccount.toStdString() << '|' << m.transaction.toStdString() << '|'
        << m.amount << '|' << m.credit << m.reversal << '|' << m.variabil.toStdString() << '|'
        << m.konstant.toStdString() << '|' << m.specific.toStdString() << '|' << m.valueDate << '|'
        << m.counterName.toStdString() << '|' << m.advice.toStdString() << '\n';
}

/// All that a reading gives, or its error.
template <class Read>
std::string readingOf(const Read& read)
{
    std::ostringstream out;
    try {
        for (const auto& statement : read()) {
            // The present reader gives GpcStatement itself, the earlier ones a HeldStatement with
            // the header inside. The choice must be made at compile time, since GpcStatement need
            // not have a header member.
            if constexpr (std::is_same_v<std::decay_t<decltype(statement)>, GpcStatement>) {
                write(out, statement);
                for (const GpcMovement& movement : statement.movements)
                    write(out, movement);
            } else {
                write(out, statement.header);
                for (const GpcMovement& movement : statement.movements)
                    write(out, movement);
            }
        }
    } catch (const Error& error) {
        out << "error " << error.text().toStdString();
    }
    return out.str();
}

TEST(Gpc, ReadsEveryDrawnFileAsTheReadersThatHeldItsItemsOrItsTextDid)
{
    // A fixed seed draws the same files in each run, so a failure can be repeated.
    QRandomGenerator random(83);
    int errors = 0;
    for (int round = 0; round < 3000; ++round) {
        const QByteArray file = drawnStatement(random);
        const std::string read = readingOf([&] { return readGpc(file); });
        // A mark of UTF-8 before bytes that are none is refused as such, which the earliest reader did not.
        QStringDecoder utf8(QStringConverter::Utf8);
        // The decoder works only when its result is converted to a QString; without this unused
        // variable hasError() below would have nothing to report.
        [[maybe_unused]] const QString text = utf8(file);
        if (file.startsWith("\xef\xbb\xbf") && utf8.hasError()) {
            EXPECT_TRUE(read.starts_with("error Výpis nelze načíst: soubor začíná značkou kódování UTF-8")) << read;
            // Leaves the file out of the error count too, so the bounds at the end speak of
            // compared files alone.
            continue;
        }
        ASSERT_EQ(read, readingOf([&] { return earlier::readHeld(file); })) << file.toStdString();
        ASSERT_EQ(read, readingOf([&] { return earlier::readWhole(file); })) << file.toStdString();
        // A refusal thrown by the reader itself leaves nothing before the word error, whereas a
        // successful reading starts with a line number.
        errors += read.starts_with("error");
    }
    // Both bounds guard the drawing: with too few errors the refusals would hardly be compared,
    // with too many the fields would not.
    EXPECT_GT(errors, 100) << "the drawn files should hold damage too";
    EXPECT_LT(errors, 2000) << "and mostly none";
}

TEST(GpcSamples, RealStatementsAddUpAndABrokenOneIsRefused)
{
    SKIP_WITHOUT_SAMPLES();
    const GpcStatement fio = readGpc(sampleBytes("bank/fio-year.gpc")).at(0);
    EXPECT_EQ(fio.account, "2501129872");
    EXPECT_EQ(fio.movements.size(), 35u);
    EXPECT_EQ(fio.closingBalance, 363939.36_d);
    EXPECT_EQ(fio.movements[2].counterName, "Poplatek za výběr a");
    EXPECT_EQ(fio.discrepancies(), QStringList());

    EXPECT_EQ(readGpc(sampleBytes("bank/debit-credit.gpc")).at(0).discrepancies(), QStringList());
    // Position 40 is where the header's first date starts, after 3 + 16 + 20 characters. Read as
    // day, month and year, 012340 asks for month 23.
    EXPECT_EQ(errorOf(sampleBytes("bank/made-up.gpc")),
              "Výpis nelze načíst: řádek 1 má na pozici 40 neplatné datum 012340.");
}

} // namespace
} // namespace kolt
