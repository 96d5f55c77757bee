/*
 * Writes partner exports to a temporary folder, or packs them into a ZIP archive as the e-shop's,
 * imports them and checks both what reached the database and what the user was told. A partner
 * with a bad value is left out and named in one joint message while the other partners of its file
 * are stored; a file that is too large is refused whole. The tests share a fixture with a company
 * and a folder of their own, and those about size also run under a limit of memory.
 */
#include "platform/eshop.h"
#include "platform/files.h"
#include "platform/zip.h"
#include "registers/partners/imports.h"
#include "schema/partners.h"
#include "support/limits.h"
#include "support/test_company.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace kolt {
namespace {

/// A file of the partner register's export with these items.
QByteArray partnerFile(const QByteArray& items)
{
    // The items go in as they are, without escaping, so that a test can pass nested elements,
    // character references and raw control bytes.
    return "<?xml version='1.0' encoding='UTF-8'?>\n<KOLTDATA agenda='Číselník organizací'><EXPORT_INFO>"
           "<Agenda>Číselník organizací</Agenda><Typ_Exp>1</Typ_Exp></EXPORT_INFO><CisIco><Polozky>" +
           items + "</Polozky></CisIco></KOLTDATA>";
}

QByteArray partner(const QByteArray& ico, const QByteArray& name)
{
    // Neither value is escaped or checked here; a wrong number has to reach the import unchanged.
    return "<Polozka><ico>" + ico + "</ico><nazev>" + name + "</nazev></Polozka>";
}

// The order of the members matters: path is built from folder, so folder must be declared first.
// The file's name is part of the expected messages, and the folder is deleted with the fixture.
struct PartnerImport : testing::Test, TestCompany {
    const QTemporaryDir folder;
    const QString path = folder.filePath("partneri.xml");

    // Looks a partner up by name because the number is often the very value under test.
    bool isStored(const QString& nazev) { return db.exists(Cisico::nazev == nazev); }
};

TEST_F(PartnerImport, PartnersThatTheCardWouldRefuseAreLeftOutAndNamed)
{
    // Far over the limit of 10 characters, so that the message has to shorten it too: the first
    // ten digits, an ellipsis and the last nine.
    const QByteArray longIco(5000, '1');
    // Delta's number begins with the three UTF-8 bytes of character 8238. The literal is split
    // after them because a hexadecimal escape runs on through any following hexadecimal digits and
    // would swallow the noughts of the number. Eta and Theta differ by one digit in the account
    // number, eleven against the ten allowed.
    writeFile(path,
              partnerFile(partner("25063677", "Alfa") + partner("25063678", "Beta") + partner(longIco, "Gama") +
                          partner("\xe2\x80\xae"
                                  "00006947",
                                  "Delta") +
                          "<Polozka><ico>45274649</ico><nazev>Epsilon</nazev><censkupina>ZZ9</censkupina></Polozka>"
                          "<Polozka><ico>27680339</ico><nazev>Zeta</nazev><censkupina>3</censkupina></Polozka>"
                          "<Polozka><ico>68407700</ico><nazev>Eta</nazev>"
                          "<Bucet><ucet>19-12000145399/0800</ucet></Bucet></Polozka>"
                          "<Polozka><ico>25596641</ico><nazev>Theta</nazev>"
                          "<Bucet><ucet>19-2000145399/0800</ucet></Bucet></Polozka>"
                          "<Polozka><ico>49000004</ico><nazev>Iota</nazev>"
                          "<Bucet><iban>DE00370400440532013000</iban></Bucet></Polozka>"));
    // Leaving partners out does not make the import fail: the file still counts as taken.
    EXPECT_TRUE(import_xml(company, path).taken);
    EXPECT_TRUE(isStored("Alfa"));
    EXPECT_FALSE(isStored("Beta"));
    EXPECT_FALSE(isStored("Gama"));
    EXPECT_FALSE(isStored("Delta"));
    ASSERT_EQ(messages.size(), 1);
    // The number at the start of a line is the partner's position in the file, counting the
    // accepted ones too. Zeta and Theta are sixth and eighth, so the list goes from 5 to 7 and
    // then to 9.
    EXPECT_EQ(messages[0], "Ze souboru partneri.xml nebyly načteny tyto záznamy:\n"
                           "2. Beta: IČO 25063678 je formálně chybné.\n"
                           "3. Gama: IČO " +
                               QString(10, '1') + "…" + QString(9, '1') +
                               " je delší než 10 znaků.\n"
                               "4. Delta: Organizace 00006947, údaj ico: text obsahuje znak s kódem 8238, který mění "
                               "směr písma.\n"
                               "5. Epsilon: Cenová skupina ZZ9 není v číselníku cenových skupin.\n"
                               "7. Eta: Účet 19-12000145399/0800 nemá tvar českého čísla účtu: předčíslí nejvýše "
                               "šest číslic, číslo nejvýše deset číslic a kód banky čtyři číslice.\n"
                               "9. Iota: IBAN DE00370400440532013000 nemá správné kontrolní číslice.");
    // The accepted neighbours prove that the price group and the account are judged by their
    // values and not refused outright.
    EXPECT_EQ(db.first(Cisico::ico == "27680339").value()[Cisico::censkup], "3");
    EXPECT_EQ(db.first(Cisico::ico == "25596641").value()[Cisico::ucet], "19-2000145399/0800");
}

TEST_F(PartnerImport, APartnerWhoseTextsTheFieldsWouldCutOrWhosePostalCodeCannotBeIsLeftOut)
{
    const QByteArray longName(80, 'N');
    // Beta and Gama have the same four-digit postal code and differ in the country: without one
    // the Czech five digits are required, with AT they are not. Delta's own fields are fine; the
    // text that is too long belongs to its recipient.
    writeFile(path,
              partnerFile("<Polozka><ico>25063677</ico><nazev>" + longName +
                          "</nazev></Polozka>"
                          "<Polozka><ico>45274649</ico><nazev>Beta</nazev><psc>1234</psc></Polozka>"
                          "<Polozka><ico>27680339</ico><nazev>Gama</nazev><kod2>AT</kod2><psc>1234</psc></Polozka>"
                          "<Polozka><ico>00006947</ico><nazev>Delta</nazev><Prijemce><kontakt>" +
                          QByteArray(60, 'K') + "</kontakt></Prijemce></Polozka>"));
    EXPECT_TRUE(import_xml(company, path).taken);
    ASSERT_EQ(messages.size(), 1);
    // Two lengths of shortening meet here. The name that opens the line is cut to 30 + 1 + 29 = 60
    // characters, the quoted text to 20 + 1 + 19 = 40.
    EXPECT_EQ(messages[0], "Ze souboru partneri.xml nebyly načteny tyto záznamy:\n"
                           "1. " +
                               QString(longName).left(30) + "…" + QString(longName).right(29) +
                               ": Organizace 25063677, údaj nazev: text „" + QString(20, 'N') + "…" + QString(19, 'N') +
                               "“ má 80 znaků, pole jich pojme 50.\n"
                               "2. Beta: PSČ 1234 nemá pět číslic.\n"
                               "4. Delta: Příjemce organizace 00006947, údaj kontakt: text „" +
                               QString(20, 'K') + "…" + QString(19, 'K') + "“ má 60 znaků, pole jich pojme 40.");
    // Abroad a postal code has the country's own form.
    EXPECT_TRUE(isStored("Gama"));
    // Gama is the one partner stored, so a fault in a recipient leaves out the whole partner and
    // not just the recipient.
    EXPECT_EQ(db.count(Cisico::table()), 1);
}

// A text is stored as the file gives it. A control character in one would be stored in the card, so its partner is
// left out, in the words of every reader; the blanks and line breaks around a value are the file's layout.
TEST_F(PartnerImport, APartnerWithAControlCharacterInATextIsLeftOutAndNamed)
{
    // The carriage return is written as a character reference because an XML parser turns a raw
    // one into a line feed, and the code reported would be 10 instead of 13. The bytes C2 85 are
    // character 133 in UTF-8. The literal is split after \x7f so that the digit 1 does not become
    // part of the escape.
    writeFile(path, partnerFile("<Polozka><ico>25063677</ico><nazev>\n    Alfa s.r.o.\n  </nazev>"
                                "<misto>\tPraha </misto></Polozka>"
                                "<Polozka><ico>45274649</ico><nazev>Beta\ns.r.o.</nazev></Polozka>"
                                "<Polozka><ico>27680339</ico><nazev>Gama</nazev><ulice>Dlouhá\t5</ulice></Polozka>"
                                "<Polozka><ico>00006947</ico><nazev>Delta</nazev><Prijemce><kontakt>Sklad</kontakt>"
                                "<poznamka>rampa&#13;vrata</poznamka></Prijemce></Polozka>"
                                "<Polozka><ico>68407700</ico><nazev>Epsilon</nazev><Bucet><banka>KB\xc2\x85"
                                "Praha</banka><ucet>19-2000145399/0800</ucet></Bucet></Polozka>"
                                "<Polozka><ico>2506\t3677</ico><nazev>Zeta</nazev></Polozka>"
                                "<Polozka><ico/><zakcislo>Z\x7f"
                                "1</zakcislo><nazev>Eta</nazev></Polozka>"
                                "<Polozka><ico>25596641</ico><nazev>Theta</nazev>"
                                "<Prijemce><kontakt>Sklad</kontakt><misto>Brno</misto></Prijemce>"
                                "<Bucet><ucet>19-2000145399/0800</ucet></Bucet></Polozka>"));
    EXPECT_TRUE(import_xml(company, path).taken);
    ASSERT_EQ(messages.size(), 1);
    // A control character inside a quoted name or number is shown as a blank, which keeps each
    // partner on its own line: 2506 3677, Z 1. Eta has no number, so the message identifies it by
    // its zakcislo.
    EXPECT_EQ(messages[0], "Ze souboru partneri.xml nebyly načteny tyto záznamy:\n"
                           "2. Beta s.r.o.: Organizace 45274649, údaj nazev: text obsahuje řídicí znak s kódem 10.\n"
                           "3. Gama: Organizace 27680339, údaj ulice: text obsahuje řídicí znak s kódem 9.\n"
                           "4. Delta: Příjemce organizace 00006947, údaj poznamka: text obsahuje řídicí znak s kódem "
                           "13.\n"
                           "5. Epsilon: Účet organizace 68407700, údaj banka: text obsahuje řídicí znak s kódem 133.\n"
                           "6. Zeta: Organizace 2506 3677, údaj ico: text obsahuje řídicí znak s kódem 9.\n"
                           "7. Eta: Organizace Z 1, údaj zakcislo: text obsahuje řídicí znak s kódem 127.");
    // Alfa and Theta remain. Alfa shows that the blanks around a value are trimmed before the
    // check, since they contain line breaks and a tab themselves.
    EXPECT_EQ(db.count(Cisico::table()), 2);
    EXPECT_EQ(db.first(Cisico::ico == "25063677").value()[Cisico::nazev], "Alfa s.r.o.");
    EXPECT_EQ(db.first(Cisico::ico == "25063677").value()[Cisico::misto], "Praha");
    // The single row in each of these tables is Theta's. The recipient of Delta and the account of
    // Epsilon must not stay behind without their partner.
    EXPECT_EQ(db.count(Cisicok::table()), 1);
    EXPECT_EQ(db.count(Cisicobu::table()), 1);
    EXPECT_TRUE(isStored("Theta"));
}

/// The address space that the process already has, in bytes.
rlim_t addressSpaceInUse()
{
    QFile statm("/proc/self/statm");
    statm.open(QIODevice::ReadOnly);
    // The first number in statm is the total size of the process in pages, hence the
    // multiplication by the page size.
    return statm.readAll().split(' ').value(0).toULongLong() * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// Millions of empty elements once took seventy times the file's size, also when they came from the e-shop in a small
// archive. The limit is far below what they took.
TEST_F(PartnerImport, AFileOfMillionsOfElementsIsRefusedWithinALimitOfMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
#endif
    // In this style the child process starts the test program anew and runs this test from its
    // beginning, instead of going on from a fork of a process that may have threads. The lines
    // above the death test therefore run in the child as well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The elements make 60 MB of text. The valid partner stands before them, so a reader that
    // stored partners as it went would leave Alfa behind.
    const QByteArray huge = partnerFile(partner("25063677", "Alfa") + QByteArray("<x/>").repeated(15'000'000));
    writeFile(path, huge);
    const QByteArray archive = packZip({{"ICO_1.XML", huge}});
    // Called in the child process alone, so the lowered limit cannot reach the other tests.
    const auto importUnderLimit = [&] {
        // The limit is counted from what the process already occupies, which includes the file and
        // the archive built above. A fixed number would depend on the size of the program and its
        // libraries.
        const rlim_t limit = addressSpaceInUse() + 768 * megabyte;
        const rlimit memory{limit, limit};
        setrlimit(RLIMIT_AS, &memory);
        const bool fileRefused = !import_xml(company, path).taken;
        const bool archiveRefused =
            !import_xml(company, extractZip(archive, folder.filePath("eshop")).at(0), true).taken;
        const bool told = messages.size() == 2 && messages[0].contains("partneri.xml nelze načíst") &&
                          messages[1].contains("ICO_1.XML nelze načíst");
        // The parent sees neither the child's messages nor its database, so all the conditions are
        // folded into the exit code. _Exit leaves at once, without running destructors under the
        // exhausted limit.
        std::_Exit(fileRefused && archiveRefused && told && !isStored("Alfa") ? 0 : 1);
    };
    // A child that is killed or aborts for want of memory does not exit with 0, so this fails for
    // it too.
    EXPECT_EXIT(importUnderLimit(), testing::ExitedWithCode(0), "");
}

// An archive of 230 KB holding one file of 225 MB once took 1.45 GB to store a name of 50 characters.
TEST_F(PartnerImport, AnEshopFileLargerThanAnyPartnersRecordIsRefusedWithinALimitOfMemory)
{
    // The second file is a good one. It shows that one oversized entry stops the whole archive,
    // not just itself.
    const QByteArray archive =
        packZip({{"ICO_1.XML", partnerFile(partner("25063677", QByteArray(225 * megabyte, 'A')))},
                 {"ICO_2.XML", partnerFile(partner("25063677", "Alfa"))}});
    EXPECT_BOUNDED(256 * megabyte, 10, [&] {
        const QString error = errorOf([&] {
            // The range of the loop is evaluated before its first pass, so an error while
            // unpacking comes before any file is imported.
            for (const EshopPartnerFile& file : unpackEshopPartners(archive, folder.filePath("eshop")))
                import_xml(company, file.path, true, file.name);
        });
        // The folder must be empty as well: nothing unpacked before the refusal may be left on the
        // disk.
        return error == "Soubor „ICO_1.XML“ v archivu ZIP je větší než 1 MB, takový nelze načíst." &&
               QDir(folder.filePath("eshop")).isEmpty() && !isStored("Alfa");
    });
}

// Two entries of one name were unpacked over each other, and the first was lost without a word; a file of nothing
// was named by the path of its copy, which the user never saw.
TEST_F(PartnerImport, EachFileOfTheEshopsArchiveIsReadAndNamedAsTheArchiveNamesIt)
{
    // The packer refuses a name twice: the second is renamed in the archive's bytes, in its header and its directory.
    const QByteArray archive = packZip({{"ICO_7.XML", partnerFile(partner("25063677", "Alfa"))},
                                        {"ICO_X.XML", partnerFile(partner("25596641", "Beta"))},
                                        {"ICO_8.XML", ""},
                                        {"ostatni.txt", "nic"}})
                                   .replace("ICO_X.XML", "ICO_7.XML");
    // Both names have nine characters, so the replacement leaves the sizes and offsets recorded in
    // the archive valid.
    const std::vector<EshopPartnerFile> files = unpackEshopPartners(archive, folder.filePath("eshop"));
    // Three of the four entries: the text file is not handed over, while the empty XML file is, so
    // that the import can report it.
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].name, "ICO_7.XML");
    EXPECT_EQ(files[1].name, "ICO_7.XML");
    // The names may repeat but the copies on the disk may not, or the second would overwrite the
    // first.
    EXPECT_NE(files[0].path, files[1].path);
    for (const EshopPartnerFile& file : files)
        import_xml(company, file.path, true, file.name);
    EXPECT_TRUE(isStored("Alfa"));
    EXPECT_TRUE(isStored("Beta"));
    // The one complaint uses the name passed along with the path, not the name of the unpacked
    // copy.
    EXPECT_EQ(messages, QStringList{"XML soubor ICO_8.XML nemá správný formát!"});
}

} // namespace
} // namespace kolt
