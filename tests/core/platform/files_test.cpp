#include "base/text.h"
#include "platform/code_pages.h"
#include "platform/secrets.h"
#include "platform/zip.h"
#include "support/memory_platform.h"
#include "support/testing.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kolt;

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("výpis.gpc");
    writeFile(path, "old");
    const auto failHalfway = [](QIODevice& file) {
        file.write("half");
        throw Error("stop");
    };
    EXPECT_THROW(streamFile(path, failHalfway), Error);
    EXPECT_EQ(readFile(path, 3), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);

    EXPECT_THROW(writeFile(folder.filePath("missing/a"), "x"), Error);
    EXPECT_THROW(readFile(folder.filePath("missing")), Error);
    EXPECT_THROW(readFile(path, 2), Error);
    EXPECT_THROW(readFile("/dev/zero", megabyte), Error);
}

// Opening a named pipe waits for a writer and a device reads without end: both readers refuse what is no regular file
// before they open it, naming it, and take a link to a regular file as the file.
TEST(Files, OnlyARegularFileIsOpened)
{
    const QTemporaryDir folder;
    const auto at = [&](const char* name) { return folder.filePath(name); };
    writeFile(at("faktura.isdoc"), "obsah");
    ASSERT_EQ(mkfifo(QFile::encodeName(at("roura")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(at("roura"), at("k rouře")));
    ASSERT_TRUE(QFile::link(at("faktura.isdoc"), at("k faktuře")));
    ASSERT_TRUE(QFile::link(at("nikde"), at("do prázdna")));
    ASSERT_TRUE(QDir().mkdir(at("složka")));

    EXPECT_EQ(readFile(at("k faktuře")), "obsah");
    EXPECT_EQ(openFile(at("k faktuře"))->readAll(), "obsah");
    const std::vector<std::pair<QString, QString>> refused{
        {at("roura"), shortened(at("roura")) + " není obyčejný soubor, nelze jej číst."},
        {at("k rouře"), shortened(at("k rouře")) + " není obyčejný soubor, nelze jej číst."},
        {"/dev/zero", "/dev/zero není obyčejný soubor, nelze jej číst."},
        {at("složka"), shortened(at("složka")) + " není obyčejný soubor, nelze jej číst."},
        {at("do prázdna"), "Soubor " + shortened(at("do prázdna")) + " je odkaz, který nevede k žádnému souboru."},
        {at("chybí"), "Soubor " + shortened(at("chybí")) + " neexistuje."},
    };
    for (const auto& [path, why] : refused) {
        EXPECT_EQ(errorOf([&] { readFile(path); }), why);
        EXPECT_EQ(errorOf([&] { openFile(path); }), why);
    }
}

// A folder's own files are those in it and in its folders, a link too that leads there; a link elsewhere leads out,
// by an absolute target or by a relative one, and so does one within the folder that leads to such a link.
TEST(Files, ALinkOutOfAFolderIsKnownByWhereItLeads)
{
    const QTemporaryDir root;
    const QString folder = root.filePath("příjem");
    const QString outside = root.filePath("venku.isdoc");
    writeFile(outside, "cizí");
    makeFolder(folder + "/pod");
    makeFolder(folder + " 2");
    writeFile(folder + "/vlastní.isdoc", "vlastní");
    writeFile(folder + "/pod/hlubší.isdoc", "hlubší");
    ASSERT_TRUE(QFile::link(root.path(), root.filePath("odkaz na kořen")));
    const auto link = [&](const QString& name, const QByteArray& target) {
        EXPECT_EQ(symlink(target.constData(), QFile::encodeName(folder + "/" + name).constData()), 0)
            << name.toStdString();
        return folder + "/" + name;
    };
    const std::vector<std::pair<QString, std::optional<QString>>> cases{
        {folder + "/vlastní.isdoc", std::nullopt},
        {link("dovnitř.isdoc", "pod/hlubší.isdoc"), std::nullopt},
        {link("ven.isdoc", QFile::encodeName(outside)), outside},
        {link("nahoru.isdoc", "../venku.isdoc"), outside},
        {link("přes odkaz.isdoc", "ven.isdoc"), outside},
        {link("nikam.isdoc", "chybí.isdoc"), std::nullopt},
        {link("sama sebe.isdoc", "../příjem/vlastní.isdoc"), std::nullopt},
    };
    for (const auto& [path, target] : cases)
        EXPECT_EQ(targetOutside(path, folder), target) << path.toStdString();
    // The folder named through a link holds the same files, and its neighbour of a longer name is no folder of it.
    EXPECT_EQ(targetOutside(folder + "/vlastní.isdoc", root.filePath("odkaz na kořen/příjem")), std::nullopt);
    writeFile(folder + " 2/vedle.isdoc", "vedle");
    EXPECT_EQ(targetOutside(link("vedle.isdoc", "../příjem 2/vedle.isdoc"), folder),
              root.filePath("příjem 2/vedle.isdoc"));
}

// The usual listing passes over a name whose bytes are no UTF-8; it is told as the program can show it.
TEST(Files, ANameThatIsNoTextIsFoundAndShown)
{
    const QTemporaryDir folder;
    writeFile(folder.filePath("Faktura.isdoc"), "");
    const QByteArray file = QFile::encodeName(folder.filePath("FA")) + "\xE9.ISDOC";
    const QByteArray subfolder = QFile::encodeName(folder.filePath("slo")) + "\x9Eka";
    ASSERT_GE(open(file.constData(), O_WRONLY | O_CREAT, 0600), 0);
    ASSERT_EQ(mkdir(subfolder.constData(), 0700), 0);

    EXPECT_EQ(namesNotInText(folder.path()), QStringList{QStringLiteral(u"FA\uFFFD.ISDOC")});
    EXPECT_EQ(namesNotInText(folder.filePath("chybí")), QStringList());
    unlink(file.constData());
    rmdir(subfolder.constData());
}

TEST(CodePages, CzechLettersTakeOneByteEach)
{
    EXPECT_EQ(toCodePage(u"Žluť Ж", CodePage::Windows1250), "\x8Elu\x9D ?");
    EXPECT_EQ(toCodePage(u"Žluť €", CodePage::Dos852), "\xA6lu\x9C ?");
    EXPECT_EQ(fromCodePage("\x8Elu\x9D", CodePage::Windows1250), "Žluť");
    EXPECT_EQ(fromCodePage("\xA6lu\x9C", CodePage::Dos852), "Žluť");
}

TEST(Zip, PacksAndExtracts)
{
    const std::vector<ZipEntry> entries{{"faktura č. 1.isdoc", QByteArray(100'000, 'a')}, {"přílohy/prázdná", ""}};
    EXPECT_EQ(unpackZip(packZip(entries)), entries);
    const QTemporaryDir folder;
    EXPECT_EQ(readFile(extractZip(packZip(entries), folder.path()).first()), entries[0].bytes);
    EXPECT_TRUE(QFile::exists(folder.filePath("přílohy/prázdná")));
}

TEST(Zip, RefusesHostileAndDamagedArchives)
{
    const QTemporaryDir folder;
    for (const char* name : {"../evil", "a/../../evil", "/tmp/evil", "..\\evil", "C:evil"})
        EXPECT_THROW(extractZip(packZip({{"good", "1"}, {name, "2"}}), folder.path()), Error) << name;
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    // A name too long for the system is shown short, with the system's words apart.
    const QString longName = QString(2500, 'a') + QString(2500, 'z');
    try {
        extractZip(packZip({{longName, "1"}}), folder.path());
        ADD_FAILURE() << "a name of 5 000 characters was written";
    } catch (const Error& error) {
        EXPECT_EQ(error.text(), "Soubor „" + shortened(longName) + "“ z archivu ZIP nelze uložit.");
        EXPECT_FALSE(error.details().isEmpty());
    }
    EXPECT_LT(errorOf([&] { extractZip(packZip({{"../" + longName, "1"}}), folder.path()); }).size(), 120);

    QByteArray archive = packZip({{"a", QByteArray(600, 'a')}, {"b", QByteArray(600, 'b')}});
    EXPECT_THROW(unpackZip(archive, 1000), Error);
    EXPECT_THROW(unpackZip(archive.left(60)), Error);
    EXPECT_THROW(unpackZip(""), Error);
    archive[33] = ~archive[33];
    EXPECT_THROW(unpackZip(archive), Error);
}

TEST(Secrets, WithoutAKeychainTheUserIsAskedOnceInARun)
{
    for (const bool available : {true, false}) {
        const auto keychain = std::make_shared<MemoryKeychain>();
        keychain->available = available;
        Secrets secrets(keychain);
        EXPECT_THROW(secrets.require("smtp", "Heslo"), Refusal);

        int asked = 0;
        secrets.setPrompt([&](const QString&) { return QString::number(++asked); });
        EXPECT_EQ(secrets.require("smtp", "Heslo"), "1");
        EXPECT_EQ(secrets.require("smtp", "Heslo"), "1");
        EXPECT_EQ(Secrets(keychain).find("smtp").has_value(), available);
        secrets.forget("smtp");
        EXPECT_EQ(secrets.require("smtp", "Heslo"), "2");
    }
}
