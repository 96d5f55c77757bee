/*
 * Tests the reading and writing of DBF tables and their FPT memo files. Most tests write a small
 * table with DbfWriter, overwrite some of its bytes, and check that DbfReader gives the expected
 * values or refuses with an exact reason. The offsets used for this follow from the field lists,
 * so a changed field moves them. Other tests limit the memory used for large tables, or read
 * sample files. A reader is opened after the bytes are changed, because it may check the header as
 * it opens.
 */
#include "platform/dbf/cells.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "platform/files.h"
#include "support/limits.h"
#include "support/samples.h"
#include "support/testing.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gmock/gmock.h>

namespace kolt {
namespace {

const QString czech = "Příliš žluťoučký kůň úpěl ďábelské ódy";

class Dbf : public testing::Test {
protected:
    void write(CodePage codePage = CodePage::Windows1250)
    {
        // A record takes 1 byte for the deletion mark, then 4, 40, 12, 8, 1, 8 and 4 bytes for the
        // fields, 78 in all. So nazev begins at 5, kcs at 45, datum at 57, okamzikzmeny at 66 and
        // the memo's block number at 74, the offsets that the tests below write to.
        DbfWriter writer({{"id", Type::Integer},
                          {"nazev", Type::Text, 40},
                          {"kcs", Type::Number, 12, 2},
                          {"datum", Type::Date},
                          {"zaplaceno", Type::Flag},
                          {"okamzikzmeny", Type::DateTime},
                          {"poznamka", Type::Text}},
                         codePage);
        writer.append(filled);
        writer.append(empty);
        writer.save(path, {2026, 3, 10});
    }

    // Declared before the paths, because members are initialised in the order of their declaration
    // and both paths are made from it.
    QTemporaryDir folder;
    const QString path = folder.filePath("faktury.DBF");
    const QString memoPath = folder.filePath("faktury.FPT");
    const DateTime moment{Date(2026, 3, 10), QTime(14, 5, 9)};
    // The long text has letters that differ between the two Czech code pages, and the memo has a
    // line break, so a wrong page or a lost line end shows up in a comparison.
    const Values filled{-7, czech, -1234.5_d, Date(2026, 2, 28), true, moment, czech + "\n" + czech};
    const Values empty{0, "", 0_d, Date(), false, DateTime(), ""};
};

TEST_F(Dbf, ReadsWhatItWroteInBothCodePages)
{
    for (const CodePage codePage : {CodePage::Dos852, CodePage::Windows1250}) {
        write(codePage);
        // The page given here serves a table that marks none. In the first round the header marks
        // 852, and that mark must win.
        const DbfReader table(path, CodePage::Windows1250);
        ASSERT_EQ(table.recordCount(), 2);
        EXPECT_EQ(table.record(1), filled);
        EXPECT_EQ(table.record(2), empty);
        // Names are found in any case and positions count from 0; an unknown name gives no
        // position instead of an error.
        EXPECT_EQ(table.position("OkamzikZmeny"), 5);
        EXPECT_EQ(table.position("stred"), std::nullopt);
    }
}

TEST_F(Dbf, AnUnmarkedTableIsInCodePage852AndItsMemoFileInAnyCase)
{
    write(CodePage::Dos852);
    // Byte 29 of the header holds the mark of the code page, and 0 means that none is given. The
    // reader gets no page either, so it must fall back on 852.
    writeFile(path, readFile(path).replace(29, 1, QByteArray(1, 0)));
    // The new name differs in case from both the table's name and the usual extension, which
    // matters on file systems that tell cases apart.
    QFile::rename(memoPath, folder.filePath("Faktury.fpt"));
    EXPECT_EQ(DbfReader(path).record(1), filled);
}

TEST_F(Dbf, AnotherProgramReadsWhatItWrote)
{
    write();
    QProcess python;
    python.start("/usr/bin/python3", {"-X", "utf8", "-c",
                                      "import sys, dbfread\n"
                                      "for r in dbfread.DBF(sys.argv[1]): print(*r.values(), sep='|')",
                                      path});
    // Only a missing interpreter or module, or one that does not finish, skips the test. Other
    // errors leave the output short and fail the comparison.
    if (!python.waitForFinished() || python.readAllStandardError().contains("No module named"))
        GTEST_SKIP() << "python3-dbfread is not installed";
    // Line breaks in a memo are stored as CR and LF, though the value given to the writer had LF
    // alone. Empty dates and memos come out as None, an empty text field as nothing.
    EXPECT_EQ(QString(python.readAllStandardOutput()),
              QString("-7|%1|-1234.5|2026-02-28|True|2026-03-10 14:05:09|%1\r\n%1\n0||0.0|None|False|None|None\n")
                  .arg(czech));
}

TEST_F(Dbf, DamageIsAnErrorThatNamesTheFile)
{
    // The header of 32 bytes, seven field descriptions of 32, the byte that ends them and 263
    // bytes more: the first record begins at 520.
    constexpr int firstRecord = 32 + 7 * 32 + 1 + 263;
    // Within the header, the number of records is at 4, the position of the first record at 8 and
    // the length of a record at 10. A field's description holds its name at 0, its type at 11 and
    // its length at 16; the first begins at 32, the second at 64. Bytes with a zero among them are
    // given with their count, because a plain literal would end at the zero.
    const struct {
        const char* what;
        const QString& file;
        int at;
        QByteArray bytes; ///< none: the file ends here
    } cases[] = {
        {"no header", path, 20},
        {"half a record", path, firstRecord + 100},
        {"too many records", path, 4, "\xff\xff\xff\xff"},
        {"records that begin inside the fields", path, 8, {"\x30\x00", 2}},
        {"records of no length", path, 10, {"\x00\x00", 2}},
        {"a field longer than the record", path, 2 * 32 + 16, "\xfe"},
        {"an integer of one byte", path, 32 + 16, "\x01"},
        {"an unknown kind", path, 32 + 11, "?"},
        {"a number that overflowed", path, firstRecord + 45, "************"},
        {"a number out of all range", path, firstRecord + 45, "       1e400"},
        {"30 February", path, firstRecord + 57, "20260230"},
        {"a number with a blank inside", path, firstRecord + 45, "     1 21.00"},
        {"a date with blanks inside", path, firstRecord + 57, " 2024 1 "},
        {"the year 100", path, firstRecord + 57, "01000101"},
        {"a moment beyond the calendar", path, firstRecord + 66, "\xff\xff\xff\xff"},
        {"a memo beyond its file", path, firstRecord + 74, "\xff\xff\xff\xff"},
        {"a memo that lies about its length", memoPath, 512 + 4, "\xff\xff\xff\xff"},
        {"half a memo", memoPath, 530},
        {"a record neither live nor deleted", path, firstRecord, "X"},
        {"a field named as a path", path, 2 * 32, "../"},
        {"a field named by a control character", path, 2 * 32, "\x01"},
    };
    for (const auto& [what, file, at, bytes] : cases) {
        // Written anew for each case, so the damage of one case does not reach the next.
        write();
        writeFile(file, bytes.isEmpty() ? readFile(file).first(at) : readFile(file).replace(at, bytes.size(), bytes));
        // Opening and reading are tried together, since some damage is in the header and some is
        // met only in the record or its memo. The error names the table even where the memo file
        // was cut.
        EXPECT_THAT(errorOf([&] { DbfReader(path).record(1); }).toStdString(),
                    testing::StartsWith("Soubor faktury.DBF je poškozený"))
            << what;
    }
    write();
    // A zero byte is neither the blank of a live record nor the asterisk of a deleted one. Asking
    // for the mark alone must already refuse it.
    writeFile(path, readFile(path).replace(firstRecord, 1, QByteArray(1, 0)));
    EXPECT_EQ(errorOf([&] { DbfReader(path).isDeleted(1); }),
              "Soubor faktury.DBF je poškozený: záznam 1 nemá platnou značku smazání.");

    // A memo file whose header is cut or tells no size of its blocks is named, and no record is read as one without
    // its note.
    const struct {
        const char* what;
        int at;
        QByteArray bytes;
        QString how;
    } memoCases[] = {
        {"memo blocks of no size", 6, {"\x00\x00", 2}, "hlavička neuvádí velikost bloku"},
        {"a memo file cut inside its header", 100, {}, "chybí hlavička"},
    };
    for (const auto& [what, at, bytes, how] : memoCases) {
        write();
        writeFile(memoPath,
                  bytes.isEmpty() ? readFile(memoPath).first(at) : readFile(memoPath).replace(at, bytes.size(), bytes));
        // Braces are needed: with parentheses this statement would declare a variable named path.
        // No record is read, so the refusal must come from opening.
        EXPECT_EQ(errorOf([&] { DbfReader{path}; }),
                  "Soubor faktury.FPT je poškozený: " + how + " (je to soubor poznámek k souboru faktury.DBF).")
            << what;
    }
}

/// A table of `records` cards whose notes all point at one memo of `memoSize` letters.
void writeSharedMemo(const QString& path, int records, qsizetype memoSize)
{
    // The writer would give each record a memo of its own, so the table is written with short
    // notes, and then the block numbers and the whole memo file are replaced.
    DbfWriter writer({{"spz", Type::Text, 10}, {"poznamka", Type::Text}});
    for (int number = 1; number <= records; ++number)
        writer.append({QString("1AB %1").arg(number), "-"});
    writer.save(path, {2026, 3, 10});
    QByteArray table = readFile(path);
    const int firstRecord = qFromLittleEndian<quint16>(table.constData() + 8);
    // A record has 1 + 10 + 4 = 15 bytes, and the block number is its last four, at 11. Block 8 of
    // 64 bytes begins at 8 * 64 = 512, just behind the memo file's header. The table's numbers are
    // little-endian, the memo file's big-endian.
    for (int number = 0; number < records; ++number)
        qToLittleEndian<quint32>(8, table.data() + firstRecord + number * 15 + 11); // block 8, after the header
    writeFile(path, table);
    QByteArray memo(512, 0);
    // The next free block: for 1000 letters, 9 + 15 = 24, as the entry of 1008 bytes fills the 16
    // blocks from 8 to 23.
    qToBigEndian<quint32>(9 + memoSize / 64, memo.data());
    qToBigEndian<quint16>(64, memo.data() + 6);
    // An entry begins with its kind, 1 for text, and the length of the text, four bytes each.
    QByteArray entry(8, 0);
    qToBigEndian<quint32>(1, entry.data());
    qToBigEndian<quint32>(memoSize, entry.data() + 4);
    // The name of the memo file is fixed, so the path given must be that of vozidla.DBF.
    writeFile(QFileInfo(path).path() + "/vozidla.FPT", memo + entry + QByteArray(memoSize, 'x'));
}

// A thousand cards sharing a memo of a megabyte once took 2 GB and wrote a gigabyte into the company.
TEST(DbfMemos, TextsOutOfProportionToTheFilesAreRefusedWithinALimitOfMemory)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("vozidla.DBF");
    writeSharedMemo(path, 1000, megabyte);
    EXPECT_BOUNDED(256 * megabyte, 10, [&] {
        const DbfReader table(path);
        // The records are kept on purpose. A reader that let all thousand texts through would hold
        // them all at once and break the limit of memory.
        std::vector<Values> records;
        const QString error = errorOf([&] {
            for (int number = 1; number <= table.recordCount(); ++number)
                records.push_back(table.record(number));
        });
        return error.startsWith("Soubor vozidla.DBF nelze načíst: jeho texty jsou mnohem delší než soubor sám");
    });

    // Here the length of a single text is refused, not the sum of all: two records with the same
    // memo are few, but the memo itself is over the limit.
    writeSharedMemo(path, 2, 2 * megabyte);
    EXPECT_EQ(
        errorOf([&] { DbfReader(path).record(1); }),
        "Soubor vozidla.DBF nelze načíst: text pole poznamka v záznamu 1 je delší než 1\u00a0048\u00a0576 znaků.");
    writeSharedMemo(path, 3, 1000); // a memo may be shared, as long as the texts stay in proportion
    EXPECT_EQ(DbfReader(path).record(3).at(1).text(), QString(1000, 'x'));
}

// A package of 30 000 invoices was held whole before its tables were written, 1.15 GB.
TEST(DbfFiles, AWriterIntoFilesWritesWhatASavedTableHoldsAndHoldsNoneOfIt)
{
    const QTemporaryDir folder;
    const DbfFields fields{{"id", Type::Integer}, {"nazev", Type::Text, 250}, {"poznamka", Type::Text}};
    // Every third record has no note, so records with and without a memo alternate, and the letter
    // of the name changes with the number.
    const auto record = [](int number) {
        return Values{number, QString(200, QChar('a' + number % 26)), number % 3 ? QString(1000, 'x') : QString()};
    };
    DbfWriter saved(fields);
    // This writer gets its path at the start and writes as records arrive, while the other one
    // holds its records until save().
    DbfWriter streamed(fields, folder.filePath("streamed.DBF"));
    for (int number = 1; number <= 50; ++number) {
        saved.append(record(number));
        streamed.append(record(number));
    }
    saved.save(folder.filePath("saved.DBF"), {2026, 3, 10});
    // The date is given only at the end, as is the final number of records. The header must then
    // equal the saved one byte for byte.
    streamed.finish({2026, 3, 10});
    for (const char* extension : {".DBF", ".FPT"})
        EXPECT_EQ(readFile(folder.filePath(QString("streamed") + extension)),
                  readFile(folder.filePath(QString("saved") + extension)));

    constexpr int many = 50'000; // 62 MB of files
    EXPECT_BOUNDED(32 * megabyte, 20, [&] {
        DbfWriter large(fields, folder.filePath("large.DBF"));
        for (int number = 1; number <= many; ++number)
            large.append(record(number));
        large.finish({2026, 3, 10});
        // The smaller table tells the length of the header: its size less 50 records of 1 + 4 +
        // 250 + 4 = 259 bytes and the closing byte. The large table must then have the header,
        // 50,000 * 259 = 12,950,000 bytes and one more.
        const qint64 header = QFileInfo(folder.filePath("saved.DBF")).size() - 50 * (1 + 4 + 250 + 4) - 1;
        return QFileInfo(folder.filePath("large.DBF")).size() == header + qint64(many) * (1 + 4 + 250 + 4) + 1;
    });
}

// ... and read whole, 250 MB, before its records were.
TEST(DbfFiles, AReaderReadsATableOfAnySizeARecordAtATime)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("large.DBF");
    const DbfFields fields{
        {"id", Type::Integer}, {"a", Type::Text, 250}, {"b", Type::Text, 250}, {"c", Type::Text, 250}};
    const auto record = [](int number) {
        const QString text(250, QChar('a' + number % 26));
        return Values{number, text, text, text};
    };
    constexpr int many = 60'000; // 45 MB
    // A record takes 1 + 4 + 3 * 250 = 755 bytes, so the table is larger than the memory allowed.
    // Neither the writer nor the reader can pass by holding it whole.
    EXPECT_BOUNDED(32 * megabyte, 20, [&] {
        DbfWriter writer(fields, path);
        for (int number = 1; number <= many; ++number)
            writer.append(record(number));
        writer.finish({2026, 3, 10});
        const DbfReader table(path);
        bool same = table.recordCount() == many;
        // The letter changes from one record to the next, so a reader that returned a neighbouring
        // record would be caught. The loop ends at the first difference.
        for (int number = 1; number <= many && same; ++number)
            same = table.record(number) == record(number);
        // The reader stands at the end of the table now, so this also proves that records can be
        // read in any order.
        return same && table.record(7) == record(7); // back again
    });
}

// "Čížková" was read as "╚Ý×kovß" from a table in code page 1250 that did not say so.
TEST_F(Dbf, TextsThatDoNotFitTheCodePageAreRefused)
{
    // Clears the mark of the code page, so the reader has to assume 852.
    const auto unmarked = [&] { writeFile(path, readFile(path).replace(29, 1, QByteArray(1, 0))); };
    const auto refusal = [&] { return errorOf([&] { DbfReader(path).record(1); }).toStdString(); };
    const auto refused = testing::StartsWith("Soubor faktury.DBF nelze načíst: text pole nazev v záznamu 1 "
                                             "neodpovídá kódové stránce 852");
    // Czech in 1250 read as 852 is no Czech, and read as 1250 it is: the whole table is of the other code page.
    write(CodePage::Windows1250);
    unmarked();
    // The message shows the same text as both pages read it, so that the user can see which one is
    // right. The garbled half is worked out here by decoding the bytes of 1250 as 852.
    EXPECT_EQ(refusal(), "Soubor faktury.DBF nelze načíst: jeho texty jsou zřejmě v kódové stránce 1250, ne v kódové "
                         "stránce 852, ve které se čte soubor, který žádnou neuvádí: v kódové stránce 852 se čtou „" +
                             fromCodePage(toCodePage(czech, CodePage::Windows1250), CodePage::Dos852).toStdString() +
                             "“, v kódové stránce 1250 „" + czech.toStdString() + "“.");

    write(CodePage::Dos852);
    unmarked();
    // The counterpart: the same table truly in 852 is read without a complaint when its mark is
    // missing.
    EXPECT_EQ(DbfReader(path).record(1), filled);
    QByteArray table = readFile(path);
    // The position comes from the header. It depends on the list of fields and not on the code
    // page, so it holds for the tables written below too.
    const int firstRecord = qFromLittleEndian<quint16>(table.constData() + 8);
    writeFile(path, table.replace(firstRecord + 5, 9, QString("Čížková").toUtf8().leftJustified(9)));
    EXPECT_THAT(refusal(), refused);

    // A table marked 1250 whose texts were written in code page 852, shown as each page reads them; the acute alone
    // is an apostrophe there, and the marks of names and amounts are read as they are.
    write(CodePage::Windows1250);
    // The bytes are kept in a variable and the same 40 are overwritten each time, so a later text
    // replaces the earlier one completely. The offset of 5 skips the deletion mark and the id.
    table = readFile(path);
    writeFile(path, table.replace(firstRecord + 5, 40,
                                  toCodePage(u"Žluťoučký kůň a.s.", CodePage::Dos852).leftJustified(40)));
    EXPECT_EQ(refusal(), "Soubor faktury.DBF nelze načíst: jeho texty jsou zřejmě v kódové stránce 852, ne v kódové "
                         "stránce 1250, kterou soubor uvádí: v kódové stránce 1250 se čtou „¦luśouźkě k…ĺ a.s.“, v "
                         "kódové stránce 852 „Žluťoučký kůň a.s.“.");
    // A text that neither page reads as Czech is its record's fault alone.
    writeFile(path, table.replace(firstRecord + 5, 40,
                                  QByteArray("Al\xa1\xbb"
                                             "fa")
                                      .leftJustified(40)));
    // Neither page gives Czech here, so there is no other page to suggest, and the message blames
    // the single text.
    EXPECT_THAT(refusal(), testing::StartsWith("Soubor faktury.DBF nelze načíst: text pole nazev v záznamu 1 "
                                               "neodpovídá kódové stránce 1250"));
    // A trade mark of 1250 is a letter of 852, but no letter of its own page decides for the other.
    for (const QString& text :
         {u"McDonald´s"_qs, u"Müller – 2 × 3 m, 5 °C, § 7"_qs, u"Ďurčo, Ľubochňa 3"_qs, u"Gama™ s.r.o."_qs}) {
        writeFile(path, table.replace(firstRecord + 5, 40, toCodePage(text, CodePage::Windows1250).leftJustified(40)));
        // Signs and foreign letters that 1250 has must pass, even where their bytes would be
        // letters in 852. Otherwise ordinary names would have a sound table refused.
        EXPECT_EQ(DbfReader(path).record(1)[1], Value(text));
    }

    // A table marked 1250 whose texts were written in UTF-8.
    write(CodePage::Windows1250);
    table = readFile(path);
    writeFile(path, table.replace(firstRecord + 5, 40, QString("Čížková").toUtf8().leftJustified(40)));
    // UTF-8 is named as such and the text is shown decoded, instead of being reported as a
    // mismatch of the code page.
    EXPECT_THAT(refusal(), testing::StartsWith("Soubor faktury.DBF nelze načíst: text pole nazev v záznamu 1 je v "
                                               "kódování UTF-8, ne v kódové stránce 1250, kterou soubor uvádí "
                                               "(„Čížková“)"));
}

// A table marked 1252 was read as one in 852, and bytes that its code page lacks were taken as letters.
// A partner "Gdańsk" refused a sound table of 852 as one of 1250, whose "ä" is a letter there.
TEST(DbfCodePages, TheTablesTextsDecideWhichCzechCodePageItIsOf)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("adresy.DBF");
    // The names written in one page, the table marked with the other where `marked` differs.
    const auto write = [&](CodePage written, CodePage marked, const QStringList& names) {
        // The writer sets the mark in the header. The names are then overwritten in the other
        // page, because the writer itself would encode them in the page it marks.
        DbfWriter writer({{"nazev", Type::Text, 40}}, marked);
        for (const QString& name : names)
            writer.append({name});
        writer.save(path, {2026, 3, 10});
        QByteArray table = readFile(path);
        const int first = qFromLittleEndian<quint16>(table.constData() + 8);
        // A record is 1 + 40 = 41 bytes long, and the name begins behind the deletion mark.
        // Padding to 40 covers the whole of what the writer put there.
        for (int record = 0; record < names.size(); ++record)
            table.replace(first + record * 41 + 1, 40, toCodePage(names[record], written).leftJustified(40));
        writeFile(path, table);
    };
    // Reads all the names through one reader, since the judgement may rest on any text of the
    // table.
    const auto readAll = [&] {
        const DbfReader table(path);
        QStringList names;
        for (int number = 1; number <= table.recordCount(); ++number)
            names << table.record(number).front().text();
        return names;
    };
    // A foreign letter must not condemn a table whose other texts are good Czech. A wrong mark is
    // caught once some name reads as Czech in one page alone; a name that does so in both proves
    // nothing.
    const struct {
        const char* what;
        CodePage written, marked;
        QStringList names;
        bool refused;
    } cases[] = {
        {"852 names of Polish places beside Czech ones",
         CodePage::Dos852,
         CodePage::Dos852,
         {"Gdańsk", "Čechova 5"},
         false},
        {"1250 names of Polish people beside Czech ones",
         CodePage::Windows1250,
         CodePage::Windows1250,
         {"Kościuszko s.r.o.", "Černý a syn"},
         false},
        {"852 names in a table marked 1250",
         CodePage::Dos852,
         CodePage::Windows1250,
         {"Jiřina Veselý", "Žluťoučký kůň a.s."},
         true},
        {"a name that reads as Czech in both pages alone",
         CodePage::Dos852,
         CodePage::Windows1250,
         {"Jiřina Veselý"},
         false},
    };
    for (const auto& [what, written, marked, names, refused] : cases) {
        SCOPED_TRACE(what);
        write(written, marked, names);
        if (refused)
            EXPECT_THAT(errorOf(readAll).toStdString(),
                        testing::StartsWith("Soubor adresy.DBF nelze načíst: jeho texty jsou zřejmě v kódové stránce "
                                            "852, ne v kódové stránce 1250, kterou soubor uvádí: v kódové stránce "
                                            "1250 se čtou „¦luśouźkě k…ĺ a.s.“, v kódové stránce 852 „Žluťoučký kůň "
                                            "a.s.“"));
        else if (written == marked)
            EXPECT_EQ(readAll(), names);
        else
            EXPECT_NO_THROW(readAll());
    }
}

TEST(DbfCodePages, ATableIsReadInTheCodePageThatItsHeaderMarks)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("adresy.DBF");
    const auto write = [&](CodePage page, const QString& text) {
        // The text goes both into a field of fixed width and into a memo, so both ways of decoding
        // are tested.
        DbfWriter writer({{"nazev", Type::Text, 40}, {"poznamka", Type::Text}}, page);
        writer.append({text, text});
        writer.save(path, {2026, 3, 10});
    };
    const auto mark = [&](char mark) { writeFile(path, readFile(path).replace(29, 1, QByteArray(1, mark))); };
    // Overwrites the start of the name in the first record, one byte behind the position that the
    // header gives. Only as many bytes change as are passed in.
    const auto spoilName = [&](const QByteArray& bytes) {
        QByteArray table = readFile(path);
        writeFile(path, table.replace(qFromLittleEndian<quint16>(table.constData() + 8) + 1, bytes.size(), bytes));
    };
    const auto refusal = [&] { return errorOf([&] { DbfReader(path).record(1); }); };

    // The four pages that a header may mark here. The reader is told 1250 each time, and the mark
    // must still decide.
    const std::pair<CodePage, QString> pages[] = {{CodePage::Windows1250, czech},
                                                  {CodePage::Dos852, czech},
                                                  {CodePage::Windows1252, "Müller & Söhne, café"},
                                                  {CodePage::Dos437, "Müller Straße ½"}};
    for (const auto& [page, text] : pages) {
        write(page, text);
        EXPECT_EQ(DbfReader(path, CodePage::Windows1250).record(1), (Values{text, text})) << static_cast<int>(page);
    }

    // Kamenický's code page, and a mark of no code page at all.
    for (const char unknown : {'\x68', '\x7f'}) {
        // This text has the same bytes in all the pages, so the refusal rests on the mark alone.
        write(CodePage::Windows1250, "Alfa");
        mark(unknown);
        EXPECT_EQ(refusal(), QString("Soubor adresy.DBF nelze načíst: jeho hlavička uvádí kódovou stránku se značkou "
                                     "0x%1, kterou nelze přečíst.")
                                 .arg(static_cast<uchar>(unknown), 2, 16));
    }

    // The literals are split because f and a are hexadecimal digits and would be taken into the
    // escape before them. Texts with a NUL state their length, which keeps the bytes behind it.
    // NULs at the end, also mixed with blanks, are padding and are dropped; one with letters
    // behind it makes the text unreadable.
    const struct {
        CodePage page;
        QByteArray name;
        QString refused; ///< empty where the name is read as "Alfa"
    } names[] = {
        {CodePage::Windows1250,
         "Al\x81"
         "fa",
         "obsahuje bajt 0x81, který kódová stránka 1250 nemá"},
        {CodePage::Windows1252,
         "Al\x9d"
         "fa",
         "obsahuje bajt 0x9d, který kódová stránka 1252 nemá"},
        {CodePage::Dos852, {"Al\0fa", 5}, "obsahuje řídicí znak s kódem 0"},
        {CodePage::Dos852, {"Alfa\0\0\0\0", 8}, ""}, // NULs that fill the field up
        {CodePage::Dos852, {"Alfa\0\0  \0", 9}, ""},
    };
    for (const auto& [page, name, refused] : names) {
        write(page, "Beta");
        // Filled up with blanks to the whole width, so nothing of "Beta" is left behind the new
        // bytes.
        spoilName(name.leftJustified(40, ' '));
        if (refused.isEmpty())
            EXPECT_EQ(DbfReader(path).record(1).front(), Value("Alfa"));
        else
            EXPECT_EQ(refusal(), "Soubor adresy.DBF nelze načíst: text pole nazev v záznamu 1 " + refused + ".");
        // Read with its unreadable values noted, a record whose text holds a NUL is refused alone.
        if (name.contains('\0') && !refused.isEmpty()) {
            std::vector<UnreadableValue> unreadable;
            EXPECT_EQ(DbfReader(path).record(1, unreadable).front(), Value(QString()));
            // The noted reason is the end of the message above, without the file, field and
            // record, and position 0 is that of the name.
            EXPECT_EQ(unreadable, (std::vector<UnreadableValue>{{0, refused}}));
        }
    }

    // A memo's text is held to its code page the same way.
    write(CodePage::Windows1250, "Beta");
    const QString memoPath = folder.filePath("adresy.FPT");
    // The replacement is as long as the original, so the length stored with the memo stays right.
    // The name in the table keeps its "Beta" and cannot cause the refusal.
    writeFile(memoPath, readFile(memoPath).replace("Beta", "B\x98ta"));
    EXPECT_EQ(refusal(), "Soubor adresy.DBF nelze načíst: text pole poznamka v záznamu 1 obsahuje bajt 0x98, který "
                         "kódová stránka 1250 nemá.");
}

// One partner's name in UTF-8, or a byte that the code page lacks in one note, refused the whole take-over.
TEST_F(Dbf, ATextThatItsCodePageDoesNotGiveRefusesItsRecordAloneWhereItsUnreadableValuesAreNoted)
{
    // The memo as the file holds it, with CR and LF, so that it can be found there and replaced.
    const QByteArray memoText = toCodePage(QString(czech + "\r\n" + czech), CodePage::Windows1250);
    const struct {
        const char* what;
        QByteArray text;
        QString why;
    } cases[] = {
        {"a byte that the code page lacks",
         "Al\x81"
         "fa",
         "obsahuje bajt 0x81, který kódová stránka 1250 nemá"},
        {"Czech in UTF-8", QString("Čížková").toUtf8(),
         "je v kódování UTF-8, ne v kódové stránce 1250, kterou soubor uvádí („Čížková“)"},
        {"a text that neither Czech code page reads as Czech",
         "Al\xa1\xbb"
         "fa",
         "neodpovídá kódové stránce 1250, soubor je zřejmě v jiném kódování („"},
        {"a NUL", {"Al\0fa", 5}, "obsahuje řídicí znak s kódem 0"},
    };
    for (const bool inMemo : {false, true})
        for (const auto& [what, text, why] : cases) {
            SCOPED_TRACE(std::string(what) + (inMemo ? " in a memo" : ""));
            write();
            if (inMemo) {
                // Padded to the length of the old text, so the memo's stored length still fits and
                // the text is the only thing wrong.
                writeFile(memoPath, readFile(memoPath).replace(memoText, text.leftJustified(memoText.size())));
            } else {
                QByteArray table = readFile(path);
                const int firstRecord = qFromLittleEndian<quint16>(table.constData() + 8);
                writeFile(path, table.replace(firstRecord + 5, 40, text.leftJustified(40)));
            }
            // The memo is the seventh field and the name the second, counted from 0.
            const int position = inMemo ? 6 : 1;
            const DbfReader table(path);
            std::vector<UnreadableValue> unreadable;
            Values record = table.record(1, unreadable);
            ASSERT_EQ(unreadable.size(), 1u);
            EXPECT_EQ(unreadable.front().position, position);
            EXPECT_THAT(unreadable.front().why.toStdString(), testing::StartsWith(why.toStdString()));
            // The value is empty, and the record's other values are read.
            EXPECT_EQ(record[position], Value(QString()));
            // With the one unreadable value put back, a single comparison shows that all the
            // others were read correctly.
            record[position] = filled[position];
            EXPECT_EQ(record, filled);
            unreadable.clear();
            // The same reader goes on to the next record, and a fault in the first one leaves no
            // trace there.
            EXPECT_EQ(table.record(2, unreadable), empty);
            EXPECT_TRUE(unreadable.empty());
            // Every other reader refuses the file, as before.
            EXPECT_THAT(errorOf([&] { DbfReader(path).record(1); }).toStdString(),
                        testing::StartsWith(QString("Soubor faktury.DBF nelze načíst: text pole %1 v záznamu 1 %2")
                                                .arg(inMemo ? "poznamka" : "nazev", why)
                                                .toStdString()));
        }
}

// A memo that a record cannot take is refused to every record that names it, and is not held in memory.
TEST(DbfMemos, AMemoThatARecordCannotTakeIsRefusedToEveryRecordThatNamesIt)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("vozidla.DBF");
    const QString memoPath = folder.filePath("vozidla.FPT");
    // Checks on the way that the card's number is still read and the note is left empty, then
    // returns what was noted.
    const auto unreadableOf = [&](const DbfReader& table, int number) {
        std::vector<UnreadableValue> unreadable;
        const Values record = table.record(number, unreadable);
        EXPECT_EQ(record.front(), Value(QString("1AB %1").arg(number)));
        EXPECT_EQ(record.back(), Value(QString()));
        return unreadable;
    };
    const std::vector<UnreadableValue> tooLong{{1, "je delší než 1\u00a0048\u00a0576 znaků"}};
    writeSharedMemo(path, 2, 2 * megabyte);
    // One reader serves both records, so the second request for the same memo must get the same
    // answer as the first and not an empty text without a reason.
    const DbfReader longMemos(path);
    EXPECT_EQ(unreadableOf(longMemos, 1), tooLong);
    EXPECT_EQ(unreadableOf(longMemos, 2), tooLong);

    writeSharedMemo(path, 3, 1000);
    // The text begins at 512 + 8 = 520, so byte 600 lies inside it, at its 81st letter.
    writeFile(memoPath, readFile(memoPath).replace(600, 1, "\x98"));
    const DbfReader spoiled(path);
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(unreadableOf(spoiled, number),
                  (std::vector<UnreadableValue>{{1, "obsahuje bajt 0x98, který kódová stránka 1250 nemá"}}));

    // What is wrong with the files themselves still refuses them: memos far longer than the files.
    writeSharedMemo(path, 1000, megabyte);
    const DbfReader shared(path);
    std::vector<UnreadableValue> unreadable;
    EXPECT_THAT(errorOf([&] {
                    // Noting unreadable values does not soften this error: it concerns the whole
                    // file, so it is thrown, and nothing is noted for a single value.
                    for (int number = 1; number <= shared.recordCount(); ++number)
                        shared.record(number, unreadable);
                }).toStdString(),
                testing::StartsWith("Soubor vozidla.DBF nelze načíst: jeho texty jsou mnohem delší než soubor sám"));
    EXPECT_TRUE(unreadable.empty());
}

// "1.21e3" in a numeric field was read as 1210: only a float field's numbers are written with an exponent.
TEST(DbfNumbers, OnlyAFloatFieldTakesAnExponent)
{
    // No value means that the cell is refused. A blank cell is zero in both kinds of field, while
    // a blank inside a number, a hexadecimal number and infinity are refused in both.
    const struct {
        QByteArrayView cell;
        std::optional<Value> numeric;
        std::optional<Value> floating;
    } cases[] = {
        {"  -1234.50", -1234.5_d, -1234.5_d},
        {"    1.21e3", std::nullopt, 1210_d},
        {"   1.5E-02", std::nullopt, 0.015_d},
        {"     1 210", std::nullopt, std::nullopt},
        {"    0x1210", std::nullopt, std::nullopt},
        {"       inf", std::nullopt, std::nullopt},
        {"          ", 0_d, 0_d},
    };
    for (const auto& [cell, numeric, floating] : cases) {
        // The same cell is read under both rules, so the cases with an exponent are the ones where
        // the two results differ.
        EXPECT_EQ(dbf::writtenNumber(cell, dbf::Exponent::Refused), numeric) << cell.data();
        EXPECT_EQ(dbf::writtenNumber(cell, dbf::Exponent::Allowed), floating) << cell.data();
    }
}

TEST(DbfSamples, EveryRecordOfEveryKindOfTableIsRead)
{
    SKIP_WITHOUT_SAMPLES();
    // The number of records includes the deleted ones. The map names fields of the first record
    // with their values, and where it is empty the counts and the number of values are checked
    // alone.
    const struct {
        const char* file;
        int records;
        int deleted;
        std::map<QString, Value> first;
    } samples[] = {
        {"ALLTYPES.DBF",
         3,
         1,
         {{"price", 12.3456_d},
          {"double", 78.9_d},
          {"desc", "PRODUCT DESCRIPTION"},
          {"var", ""},
          {"var_nil", "Test value with variable length"},
          {"datetime", DateTime(Date(2022, 4, 10))}}},
        {"czech-1250.dbf", 3, 0, {{"ds", "Mateřská škola Deštná"}, {"x", -719069_d}}},
        {"deleted-rows.dbf", 3, 2, {}},
        {"memotest.dbf", 3, 1, {{"memo", "Alice memo"}, {"birthdate", Date(1987, 3, 1)}}},
        {"products.dbf", 67, 0, {{"id", 87_d}, {"taxable", true}}},
        {"types.dbf", 3, 0, {{"text", "text 1 text"}}},
    };
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.file);
        // The page is a fallback for samples that mark none; without it they would be read in 852.
        const DbfReader table(samplePath(QString("dbf/") + sample.file), CodePage::Windows1250);
        int deleted = 0;
        for (int number = 1; number <= table.recordCount(); ++number) {
            deleted += table.isDeleted(number);
            // Deleted records are read too, and each must give one value for every field.
            EXPECT_EQ(table.record(number).size(), table.fields().size());
        }
        EXPECT_EQ(table.recordCount(), sample.records);
        EXPECT_EQ(deleted, sample.deleted);
        for (const auto& [field, value] : sample.first)
            EXPECT_EQ(table.record(1)[table.position(field).value()], value);
    }
    const DbfReader products(samplePath("dbf/products.dbf"));
    EXPECT_TRUE(products.record(1)[*products.position("desc")].text().startsWith("Our Original assortment"));
    // The table names a memo file that is not there. It is refused on opening, before a record
    // could be returned without its note.
    EXPECT_EQ(errorOf([] { DbfReader(samplePath("dbf/memo-missing.dbf")); }),
              "K souboru memo-missing.dbf chybí soubor poznámek memo-missing.FPT.");
}

} // namespace
} // namespace kolt
