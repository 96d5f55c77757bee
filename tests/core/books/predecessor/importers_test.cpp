/*
 * Runs the importers against small DBF configurations written to temporary folders and checks the
 * settings, document texts and messages that result. Configuration spells out one record,
 * optionally with damaged bytes, and hands it to an importer's checks, to mapSettings, which fills
 * a Settings object, or to mapConfiguration, which works on a company and its texts.
 * SettingsOfAVersion sends the same kind of files through the whole takeOver run and reads the
 * outcome as another workstation would. Company values set beforehand serve as markers: finding
 * one afterwards shows that the importer left that setting alone.
 */
#include "books/transfer/predecessor/importers.h"
#include "books/transfer/predecessor/run.h"
#include "books/transfer/predecessor/texts.h"
#include "company/company.h"
#include "company/keys/identity.h"
#include "company/settings.h"
#include "platform/dbf/writer.h"
#include "platform/files.h"
#include "schema/references.h"
#include "support/predecessor_files.h"
#include "support/test_company.h"
#include "support/testing.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kolt::predecessor {
namespace {

/// A configuration of one company, whose fields are given by name, in the layout of a version.
class Configuration {
public:
    // The fields and values are parallel lists, matched by position. The names in without are
    // columns to drop from the layout, so a test can tell a missing column from a blank one.
    Configuration(const QStringList& fields, const QStringList& values, const QStringList& without = {},
                  int version = 924)
    {
        writePredecessorTable(path(), "CONFIG", {fields, {values}}, without, version);
        open();
    }

    /// Of the fields and values given, then spoilt byte by byte.
    Configuration(const std::vector<DbfField>& fields, const Values& values,
                  const std::vector<std::pair<QByteArray, QByteArray>>& spoilt)
    {
        // The values go through the ordinary writer first, so the header and the record layout are
        // well formed and the later damage touches the content alone.
        DbfWriter writer(fields);
        writer.append(values);
        writer.save(path(), Date(2026, 3, 10));
        // The damage is done on the saved bytes because the writer takes typed values, which could
        // not express a byte outside the code page or a 45th day. The replacement acts on each
        // occurrence in the file, header included, so the text searched for must be unique there.
        // It must also keep its length, because DBF fields are found by fixed offsets.
        QByteArray bytes = readFile(path());
        for (const auto& [from, to] : spoilt)
            bytes.replace(from, to);
        writeFile(path(), bytes);
        open();
    }

    // Both constructors end in open(), which fills the optional, so it can be dereferenced here
    // without a check. The reference is valid as long as this Configuration lives.
    const SourceRecord& record() const { return *m_record; }

private:
    QString path() const { return m_folder.filePath("CONFIG.DBF"); }

    // Must run after the file is complete, since it opens the table and fetches record 1, the
    // single row that either constructor writes.
    void open()
    {
        m_table.emplace("CONFIG", path());
        m_record = m_table->record(1);
    }

    // Members are destroyed in reverse order, so the record and the table go before the folder,
    // whose destructor removes the directory with the DBF in it. Keep the folder declared first.
    QTemporaryDir m_folder;
    std::optional<SourceTable> m_table;
    std::optional<SourceRecord> m_record;
};

TEST(PredecessorImporters, EachVersionTestsItsDataAsItsReleaseDid)
{
    // One row pairs an importer with the content of ver_data and says whether the importer accepts
    // it.
    struct Case {
        Product product;
        Version version;
        QString data;
        bool passes;
    };
    // The rows mark the edges of the comparison. For 924 the text "9241" passes, so a matching
    // beginning is enough, while " 914" fails for 914 because a leading blank counts. Version 908
    // is marked by 98 instead and does accept " 98 ", and 907 passes even with an empty value.
    const std::vector<Case> cases{
        {Product::Pelmar, 924, "924", true},   {Product::Pelmar, 924, "9241", true},
        {Product::Lantra, 924, "923", false},  {Product::Pelmar, 914, "9140", true},
        {Product::Pelmar, 914, " 914", false}, {Product::Pelmar, 908, " 98 ", true},
        {Product::Pelmar, 908, "981", true},   {Product::Pelmar, 908, "97", false},
        {Product::Pelmar, 907, "", true},      {Product::Lantra, 912, "911", false},
    };
    for (const Case& each : cases) {
        const Importer* importer = findImporter(each.product, each.version);
        // A fatal assertion, because the lines after it dereference the pointer.
        ASSERT_TRUE(importer) << each.version;
        const Configuration config({"ver_data"}, {each.data});
        // versionFault gives a message when the data does not fit and nothing when it does, hence
        // the negation before comparing with passes.
        EXPECT_EQ(!importer->versionFault(config.record()), each.passes)
            << importer->label.toStdString() << " " << each.data.toStdString();
    }
    // Here the ver_data column is dropped from the table altogether. That is a fault with its own
    // outcome to check: both importers refuse, but 924 names its program and version while 908
    // uses a general sentence.
    const Configuration without({"Firma"}, {"Firma"}, {"ver_data"});
    EXPECT_EQ(findImporter(Product::Pelmar, 924)->versionFault(without.record()),
              "Předložená data neodpovídají programu PELMAR 9.24.");
    EXPECT_EQ(findImporter(Product::Pelmar, 908)->versionFault(without.record()),
              "Uživatelská data nejsou v požadované verzi. Načtení nebude provedeno.");
}

TEST(PredecessorImporters, TheWizardOffersTheCurrentVersionsInTurnAndNoEarlierOne)
{
    // Joining the ten labels into one string checks the order as well as the content: Pelmar comes
    // before Lantra within a version, and the versions ascend from 9.20 to 9.24.
    QStringList labels;
    for (int option = 1; option <= 10; ++option)
        labels << importerOfOption(option)->label;
    EXPECT_EQ(labels.join(", "), "PELMAR 9.20, LANTRA 9.20, PELMAR 9.21, LANTRA 9.21, PELMAR 9.22, LANTRA 9.22, "
                                 "PELMAR 9.23, LANTRA 9.23, PELMAR 9.24, LANTRA 9.24");
    // One past the last option gives no importer, so a caller must test the result before using
    // it.
    EXPECT_FALSE(importerOfOption(11));
    // Importers for 913 and 919 exist and can be found by product and version, but their option is
    // empty, which keeps them out of the wizard's numbering.
    EXPECT_FALSE(findImporter(Product::Pelmar, 913)->option);
    EXPECT_FALSE(findImporter(Product::Lantra, 919)->option);
    EXPECT_TRUE(findImporter(Product::Payroll, 911)->stub);
}

TEST(PredecessorImporters, OnlyPelmarFromItsRelease916RefusesANonProfitOrganisation)
{
    // A row gives the organisation type as stored in TypOrg and whether the importer turns the
    // company away for it.
    struct Case {
        Product product;
        Version version;
        QString type;
        bool refused;
    };
    // The comparison changes between releases. Versions 916 and 919 take "sd" and "SDX", so case
    // is ignored and the beginning decides; 924 refuses "SD" but lets "SDX" and " SD" through.
    // Version 915 and Lantra do not refuse at all, which the rows for 915 and 917 hold down.
    const std::vector<Case> cases{
        {Product::Pelmar, 916, "sd", true},   {Product::Pelmar, 919, "SDX", true}, {Product::Pelmar, 915, "SD", false},
        {Product::Lantra, 917, "SD", false},  {Product::Pelmar, 924, "SD", true},  {Product::Pelmar, 924, "SDX", false},
        {Product::Pelmar, 924, " SD", false},
    };
    for (const Case& each : cases) {
        const Configuration config({"TypOrg"}, {each.type});
        EXPECT_EQ(findImporter(each.product, each.version)->refusesNonProfit(config.record()), each.refused)
            << each.version << " " << each.type.toStdString();
    }
}

TEST(PredecessorImporters, EachReleaseEndsWithItsOwnWords)
{
    // These sentences are compared character by character with what the user is shown, so a change
    // of wording in an importer has to be repeated here.
    const QString numbering = "Načítání dat bylo ukončeno. Nezapomeňte nyní provést nastavení správných číselných "
                              "řad a čítačů pro jednotlivé druhy dokladů.";
    const QString check = "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní "
                          "konfigurace a nastavení správných číselných řad a čítačů pro jednotlivé druhy dokladů.";
    // The release is put into the sentence exactly as given. That matters for the last two rows
    // below, where 919 writes "Pelmar/Lantra" and 924 writes the same names in capitals.
    const auto stock = [](const QString& release) { return "Nezapomeňte nyní provést Import skladů " + release + "."; };
    struct Case {
        Product product;
        Version version;
        QStringList messages;
    };
    // The list grows with the versions: 902 says nothing, 904 to 911 remind of the number series,
    // and 912 adds the check of the basic configuration. The reminder about stock comes as a
    // second, separate message, and Lantra 918 shows that it does not follow from the version
    // number alone.
    const std::vector<Case> cases{
        {Product::Pelmar, 902, {}},
        {Product::Pelmar, 904, {numbering}},
        {Product::Pelmar, 911, {numbering}},
        {Product::Lantra, 911, {numbering}},
        {Product::Pelmar, 912, {check}},
        {Product::Lantra, 918, {check}},
        {Product::Pelmar, 915, {check, stock("2007.1")}},
        {Product::Pelmar, 916, {check, stock("2006.2")}},
        {Product::Lantra, 919, {check, stock("Pelmar/Lantra")}},
        {Product::Lantra, 924, {check, stock("PELMAR/LANTRA")}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(findImporter(each.product, each.version)->closingMessages(), each.messages) << each.version;
    // The preposition and the product's form belong to the label text of the product, so the
    // payroll sentence is checked beside the Lantra one instead of being built from a shared
    // pattern.
    EXPECT_EQ(findImporter(Product::Lantra, 906)->announcement(), "Proběhne načtení dat ze Lantra 9.6 ...");
    EXPECT_EQ(findImporter(Product::Payroll, 911)->announcement(), "Proběhne načtení dat z Mzd 9.11 ...");
}

TEST(PredecessorImporters, EachVersionWritesWhatItsReleaseRead)
{
    // One record that holds the fields of every release, over settings that none of them would give.
    TestCompany office;
    // These values are written as plain text and parsed by the type of their setting in the loop
    // below. Where a row further down expects one of them, for example "stará" or 14, it claims
    // that the importer did not write that setting.
    const std::vector<std::pair<QString, QString>> before{
        {"cVrkObchRej", "stará"}, {"cVrkIban", "stará"},    {"cVrkFuDanZast", "stará"}, {"cVrkFuUlice", "stará"},
        {"nVrkZpusobOte", "1"},   {"nVrkTypOrg", "2"},      {"nVrkMutace", "1"},        {"nVrkTypOdpisu", "1"},
        {"lVrkAutoPoklad", "0"},  {"lVrkAutoZapoc", "0"},   {"lVrkAutoOdna", "0"},      {"lVrkAutoPoh", "0"},
        {"lVrkZaokrDph", "0"},    {"lVrkZaokrZakl", "0"},   {"lVrkZaokrZahr", "1"},     {"nVrkZaokrDph", "1"},
        {"nVrkEuro", "0"},        {"nVrkDaNZalDPH", "2"},   {"nVrkSplatDnu", "14"},     {"lVrkSledujSarzi", "1"},
        {"lVrkOdpisDleExp", "0"}, {"nVrkOdpisDleExp", "2"}, {"nVrkNulujUct", "1"},      {"nVrkZaokrFakVyd", "1"},
        {"nVrkTiskDodl", "5"},    {"lVrkFaTiskKont", "0"},  {"cVrkDLZah1_1", "starý"},  {"lVrkTiskKdo", "0"},
        {"lVrkUtajeni", "0"},     {"lVrkZmenaSklPol", "1"}, {"lVrkZmenaFakPol", "0"},
    };
    for (const auto& [name, text] : before) {
        // Both dereferences rely on the table above: the name must be a known setting and the text
        // must parse as its type.
        const SettingInfo& setting = *findSetting(name);
        office.company.oFConfig.setValue(setting, *Value::parse(setting.shape.type, text));
    }
    // Fields and values are matched by position, thirty of each, so an entry added to one list
    // needs its partner at the same place in the other. Neighbouring fields are given opposite
    // values on purpose where releases differ in which one they read: AutoBanka is "ne" while
    // AutoZapoc is "ano", and ZaokrDph is "ano" while ZaokEuro is "ne".
    const Configuration config({"ObchRej",   "FirIban",  "DicZastup", "FuUlice",    "FuObchJm",  "TypOrg",
                                "FyzOsoba",  "Mutace",   "TypOdpisu", "AutoPoklad", "AutoBanka", "AutoZapoc",
                                "AutoOdna",  "AutoPoh",  "ZaokrDph",  "ZaokEuro",   "nZaokrDp",  "KoefEuro",
                                "TypDanZal", "splatdnu", "OdpDleFak", "NulujUct",   "ZaokFaV",   "TiskDodl",
                                "TiskKont",  "DodZah1",  "TiskKdo",   "Utajeni",    "ZmenaPol",  "ZmenaFak"},
                               {"C 1", "CZ65", "CZ123", "Daňová 1", "Vrba", "sd",          "ano", "a",   "m",  "ano",
                                "ne",  "ano",  "ano",   "ano",      "ano",  "ne",          "4",   "25",  "S",  "21",
                                "ano", "ne",   "3",     "0",        "ano",  "Dodací list", "ano", "ano", "ne", "ano"},
                               {}, everyVersion);
    // A row names one setting and the plain text it must hold after the given importer has run
    // over the shared record.
    struct Case {
        Product product;
        Version version;
        QString setting, expected;
    };
    const Product P = Product::Pelmar;
    const Product L = Product::Lantra;
    // Rows around a version boundary belong together. With TypOrg "sd" over the company's own 2,
    // Pelmar 915 writes 3, Pelmar 924 writes 1 and Lantra 913 leaves the 2. In the same way
    // splatdnu 21 replaces the 14 from version 912 on, but not yet in 911. Removing one row of
    // such a pair loses the proof of where the change happens.
    const std::vector<Case> cases{
        // The company's identity and the tax office, which only the first release kept in its configuration.
        {P, 902, "cVrkObchRej", "stará"},
        {P, 904, "cVrkObchRej", "C 1"},
        {P, 908, "cVrkIban", "stará"},
        {P, 911, "cVrkIban", "CZ65"},
        {P, 908, "cVrkFuDanZast", "stará"},
        {L, 911, "cVrkFuDanZast", "CZ123"},
        {P, 902, "cVrkFuUlice", "Daňová 1"},
        {P, 902, "cVrkFuObchJm", "Vrba"},
        {P, 904, "cVrkFuUlice", "stará"},
        {P, 915, "nVrkZpusobOte", "1"},
        {P, 916, "nVrkZpusobOte", "2"},
        {L, 916, "nVrkZpusobOte", "2"},
        {P, 915, "nVrkTypOrg", "3"},
        {P, 924, "nVrkTypOrg", "1"},
        {L, 913, "nVrkTypOrg", "2"},
        // What Lantra leaves to the company.
        {L, 913, "lVrkFyzOsoba", "0"},
        {L, 913, "nVrkMutace", "1"},
        {L, 913, "nVrkTypOdpisu", "1"},
        {L, 913, "lVrkAutoPoh", "0"},
        {P, 913, "lVrkAutoPoh", "1"},
        {P, 913, "nVrkTypOdpisu", "3"},
        {L, 916, "lVrkAutoPoklad", "0"},
        {L, 917, "lVrkAutoPoklad", "1"},
        {P, 911, "lVrkAutoPoklad", "1"},
        {L, 916, "lVrkAutoZapoc", "0"},
        {L, 917, "lVrkAutoZapoc", "1"},
        {P, 917, "lVrkAutoZapoc", "0"},
        {P, 908, "lVrkAutoOdna", "0"},
        {P, 911, "lVrkAutoOdna", "1"},
        {L, 919, "lVrkAutoOdna", "0"},
        // The rounding of VAT: by one flag, then the converted amounts by a flag of their own, then by a code.
        {P, 908, "lVrkZaokrDph", "1"},
        {P, 908, "lVrkZaokrZakl", "1"},
        {P, 908, "lVrkZaokrZahr", "1"},
        {P, 911, "lVrkZaokrZahr", "0"},
        {L, 911, "lVrkZaokrZakl", "1"},
        {P, 911, "nVrkZaokrDph", "1"},
        {P, 912, "nVrkZaokrDph", "4"},
        {P, 912, "lVrkZaokrDph", "0"},
        {P, 912, "lVrkZaokrZakl", "1"},
        {L, 912, "lVrkZaokrZahr", "0"},
        {P, 908, "nVrkEuro", "0"},
        {P, 911, "nVrkEuro", "25"},
        {P, 908, "nVrkDaNZalDPH", "2"},
        {P, 911, "nVrkDaNZalDPH", "1"},
        {P, 911, "nVrkSplatDnu", "14"},
        {P, 912, "nVrkSplatDnu", "21"},
        // Stock, the packages received and the rounding of totals.
        {P, 904, "lVrkSledujSarzi", "0"},
        {P, 902, "lVrkOdpisDleExp", "1"},
        {P, 904, "lVrkOdpisDleExp", "0"},
        {P, 902, "nVrkOdpisDleExp", "2"},
        {P, 904, "nVrkOdpisDleExp", "1"},
        {P, 902, "nVrkNulujUct", "1"},
        {P, 904, "nVrkNulujUct", "2"},
        {P, 906, "nVrkZaokrFakVyd", "1"},
        {P, 907, "nVrkZaokrFakVyd", "3"},
        {P, 902, "lVrkUtajeni", "1"},
        {L, 924, "lVrkZmenaSklPol", "0"},
        {P, 902, "lVrkZmenaFakPol", "1"},
        // Printing: the first release knew the delivery note's flags alone.
        {P, 902, "nVrkTiskDodl", "0"},
        {P, 904, "nVrkTiskDodl", "2"},
        {P, 902, "lVrkTiskKdo", "1"},
        {P, 902, "lVrkFaTiskKont", "0"},
        {P, 904, "lVrkFaTiskKont", "1"},
        {P, 902, "cVrkDLZah1_1", "starý"},
        {P, 904, "cVrkDLZah1_1", "Dodací list"},
    };
    for (const Case& each : cases) {
        const Importer& importer = *findImporter(each.product, each.version);
        // Each row starts again from the prepared settings, so what one importer wrote cannot
        // satisfy the expectation of the next row.
        Settings settings = office.company.oFConfig;
        // Only the first member of the source is given: there is no second configuration and no
        // cleaning in this test.
        mapSettings(importer, {config.record()}, settings);
        EXPECT_EQ(settings.value(*findSetting(each.setting)).toPlain(), each.expected)
            << importer.label.toStdString() << " " << each.setting.toStdString();
    }
}

/// A company that takes over the settings files of one predecessor version, in the run.
class SettingsOfAVersion {
public:
    // The importer is looked up from the product and the version of the files and dereferenced at
    // once, so the pair must be one that findImporter knows.
    SettingsOfAVersion(Product product, const PredecessorSettings& files)
        : m_importer(*findImporter(product, files.version))
    {
        for (const auto& [name, text] :
             std::initializer_list<std::pair<const char*, const char*>>{{"cVrkObchRej", "stará"},
                                                                        {"cVrkIban", "stará"},
                                                                        {"cVrkZemePuvodu", "Stará země"},
                                                                        {"nVrkTypTextZah", "3"},
                                                                        {"nVrkZpusobOte", "1"},
                                                                        {"lVrkAutoZapoc", "0"},
                                                                        {"lVrkZaokrZahr", "1"}}) {
            const SettingInfo& setting = *findSetting(name);
            office.company.oFConfig.setValue(setting, *Value::parse(setting.shape.type, text));
        }
        // The markers have to be saved before the run, because stored() reads through another
        // workstation and not from this company's object in memory. Without this step an untouched
        // setting could not be told by its "stará".
        office.company.oFConfig.UlozKonfig();
        // The first element spells out std::tuple so that the type of the list can be deduced; the
        // plain braces after it are converted to that type. The texts cover two sets of one kind
        // and one of another, so a test can see which of them a run replaces, blanks or leaves.
        for (const auto& [code, set, text] :
             {std::tuple{"FAKZAH", 1, "Stará"}, {"FAKZAH", 2, "Stará dvojka"}, {"ZAHZAH", 1, "Stará cizí"}})
            office.db.insert(Record(Cistexty::table())
                                 .set(Cistexty::kod, QString(code))
                                 .set(Cistexty::typ, set)
                                 .set(Cistexty::text, QString(text)));
        writePredecessorSettings(m_folder.path(), files);
    }

    // Follows the order of a real take-over: read the main configuration, look for a second one,
    // then hand both to the run as a callback. The run decides when the callback is called, and
    // the settings are mapped inside it.
    TakeOverResult::Outcome takeOver()
    {
        const SourceTable config("CONFIG", m_folder.filePath("CONFIG.DBF"));
        const SourceRecord company = *config.record(1);
        const SourceFolder folder(m_folder.path());
        // Whether there is a second configuration depends on both the importer and the folder. The
        // result is held in a local variable because the source below keeps a mere pointer to it,
        // null when there is none.
        const auto second = secondConfiguration(m_importer, folder);
        const MappingSource source{company, second ? &*second : nullptr};
        // The callback captures source by reference, which is sound because the run is started and
        // finished within this function. The request must not be kept beyond it.
        const TakeOverRequest request{
            .importer = &m_importer, .dataFolder = m_folder.filePath("DATA"), .mapSettings = [&](Company& taking) {
                return mapConfiguration(m_importer, source, taking);
            }};
        // The qualification is needed: inside this class the bare name takeOver finds the member
        // function, which hides the free one.
        return predecessor::takeOver(office.company, request).outcome;
    }

    /// As another workstation reads it.
    QString stored(const QString& setting)
    {
        return office.anotherWorkstation()->oFConfig.value(*findSetting(setting)).toPlain();
    }

    // A text is identified by its kind and its set number together, as the same set number occurs
    // under several kinds.
    QString text(const QString& code, int set)
    {
        return office.db.value(Cistexty::text, Cistexty::kod == code && Cistexty::typ == set).text();
    }

    TestCompany office;

private:
    const Importer& m_importer;
    QTemporaryDir m_folder;
};

TEST(PredecessorImporters, EachVersionRangeTakesItsSettingsFilesOver)
{
    // The base record shared by the cases. Each case copies it and adds its own ver_data, so the
    // differences in the results come from the importer and from the second configuration, not
    // from the main one.
    const QHash<QString, QString> config{
        {"Firma", "Vrba s.r.o."}, {"Status", "STATUS"},       {"Rok", "2025"},         {"Obdobi", "07"},
        {"ObchRej", "C 1"},       {"FirIban", "CZ65"},        {"FuUlice", "Daňová 1"}, {"ZaokrDph", "ano"},
        {"ZaokEuro", "ne"},       {"nZaokrDp", "3"},          {"AutoBanka", "ne"},     {"AutoZapoc", "ano"},
        {"FakZah1", "Záhlaví"},   {"DodZah1", "Dodací list"}, {"Utajeni", "ano"},      {"TypOrg", "PR"},
    };
    struct Case {
        Product product;
        Version version;
        // Three states are meant. Without a value there is no second configuration; an empty hash
        // is one whose fields are blank; a filled one carries values. The first keeps the
        // company's "Stará země", while the second overwrites it with an empty text, as the 914
        // row shows.
        std::optional<QHash<QString, QString>> second;
        std::vector<std::pair<QString, QString>> settings;
        /// The texts of the domestic invoices' first two sets and the foreign ones' first set.
        QStringList texts;
    };
    const QHash<QString, QString> foreign{{"ZemePuvodu", "Slovensko"}, {"TypTextFak", "2"}, {"FakZah1", "Faktúra"}};
    // Version 902 is given the foreign configuration and still keeps "Stará země" and "Stará
    // cizí", so it does not read it. Lantra 911 gets the same one and takes "Slovensko" and
    // "Faktúra". For the domestic texts, 902 leaves both sets, whereas the later versions write
    // "Záhlaví" to set 1 and blank set 2, since the record has no lines for it.
    const std::vector<Case> cases{
        {Product::Pelmar,
         902,
         foreign,
         {{"cVrkFuUlice", "Daňová 1"},
          {"cVrkObchRej", "stará"},
          {"lVrkZaokrZahr", "1"},
          {"cVrkZemePuvodu", "Stará země"},
          {"lVrkUtajeni", "1"},
          {"cVrkDLZah1_1", ""}},
         {"Stará", "Stará dvojka", "Stará cizí"}},
        {Product::Pelmar,
         908,
         std::nullopt,
         {{"cVrkObchRej", "C 1"},
          {"cVrkIban", "stará"},
          {"lVrkZaokrZahr", "1"},
          {"cVrkZemePuvodu", "Stará země"},
          {"cVrkDLZah1_1", "Dodací list"}},
         {"Záhlaví", "", "Stará cizí"}},
        {Product::Lantra,
         911,
         foreign,
         {{"cVrkIban", "CZ65"}, {"lVrkZaokrZahr", "0"}, {"cVrkZemePuvodu", "Slovensko"}, {"nVrkTypTextZah", "2"}},
         {"Záhlaví", "", "Faktúra"}},
        {Product::Pelmar,
         914,
         QHash<QString, QString>{},
         {{"nVrkZaokrDph", "3"}, {"cVrkZemePuvodu", ""}, {"nVrkTypTextZah", "1"}, {"nVrkZpusobOte", "1"}},
         {"Záhlaví", "", ""}},
        {Product::Lantra,
         917,
         std::nullopt,
         {{"lVrkAutoZapoc", "1"}, {"lVrkAutoBanka", "0"}, {"nVrkZpusobOte", "2"}, {"nVrkTypOrg", "1"}},
         {"Záhlaví", "", "Stará cizí"}},
        {Product::Pelmar,
         919,
         std::nullopt,
         {{"lVrkAutoZapoc", "0"}, {"lVrkZaokrZahr", "0"}, {"nVrkZpusobOte", "2"}, {"nVrkTypOrg", "2"}},
         {"Záhlaví", "", "Stará cizí"}},
    };
    for (const Case& each : cases) {
        QHash<QString, QString> record = config;
        // The run tests the data's version, so the record must carry a mark that its importer
        // accepts. For 908 that is 98, for the others the version number itself.
        record["ver_data"] = QString::number(each.version == 908 ? 98 : each.version);
        SettingsOfAVersion company(each.product, {each.version, each.product == Product::Lantra, record, each.second});
        const QString label = findImporter(each.product, each.version)->label;
        // A failed run ends the test here, because the settings and texts read below would then
        // say nothing about the mapping.
        ASSERT_EQ(company.takeOver(), TakeOverResult::Outcome::Done) << label.toStdString();
        for (const auto& [setting, expected] : each.settings)
            EXPECT_EQ(company.stored(setting), expected) << label.toStdString() << " " << setting.toStdString();
        EXPECT_EQ(QStringList({company.text("FAKZAH", 1), company.text("FAKZAH", 2), company.text("ZAHZAH", 1)}),
                  each.texts)
            << label.toStdString();
    }
}

TEST(PredecessorImporters, EveryRuleNamesASettingOfTheCompany)
{
    // The rules refer to settings by name in plain text, which the compiler cannot check. This
    // loop catches a rule whose name matches no setting.
    for (const SettingRule& rule : settingRules())
        EXPECT_TRUE(findSetting(rule.setting)) << rule.setting.toStdString();
}

/// What a 9.24 importer writes into a copy of the company's settings.
QString mapped(const Company& company, Product product, const QStringList& fields, const QStringList& values,
               bool clean, const QString& setting)
{
    // Working on a local Settings object lets the rows of a test share one constant company
    // without influencing each other.
    Settings settings = company.oFConfig;
    const Configuration config(fields, values);
    mapSettings(*findImporter(product, 924), {config.record(), nullptr, clean}, settings);
    return settings.value(*findSetting(setting)).toPlain();
}

TEST(PredecessorImporters, ConversionsOfTheSettings)
{
    struct Case {
        Product product;
        QString field, value;
        bool clean;
        QString setting, expected;
    };
    // The company is freshly made, so a row that expects a setting to stay sees that company's
    // initial value. The clean flag changes two results: the payroll period "07" becomes "01", and
    // the year "2008" moves on to "2009". The two AutoBanka rows show one field feeding
    // lVrkAutoZapoc in Pelmar but not in Lantra.
    const std::vector<Case> cases{
        {Product::Pelmar, "TypOrg", "pr", false, "nVrkTypOrg", "2"},
        {Product::Pelmar, "TypOrg", "Ro", false, "nVrkTypOrg", "2"},
        {Product::Pelmar, "TypOrg", "XY", false, "nVrkTypOrg", "1"},
        {Product::Lantra, "TypOrg", "pr", false, "nVrkTypOrg", "1"}, // Lantra leaves the company's
        {Product::Pelmar, "Obdobi", "07", false, "cVrkObdMzdy", "07"},
        {Product::Pelmar, "Obdobi", "07", true, "cVrkObdMzdy", "01"},
        {Product::Pelmar, "Rok", "2008", false, "cVrkRok", "2008"},
        {Product::Pelmar, "Rok", "2008", true, "cVrkRok", "2009"},
        {Product::Pelmar, "Mutace", "a", false, "nVrkMutace", "2"},
        {Product::Pelmar, "Mutace", "n", false, "nVrkMutace", "3"},
        {Product::Pelmar, "Mutace", "", false, "nVrkMutace", "1"},
        {Product::Pelmar, "TiskFakt", "0", false, "nVrkTiskFakt", "2"},
        {Product::Pelmar, "TypTextZal", "A", false, "nVrkTypTextZal", "0"},
        {Product::Pelmar, "TypTextZal", "", false, "nVrkTypTextZal", "1"},
        {Product::Lantra, "AutoBanka", "ano", false, "lVrkAutoZapoc", "0"}, // Lantra has a field of its own
        {Product::Pelmar, "AutoBanka", "ano", false, "lVrkAutoZapoc", "1"},
        {Product::Pelmar, "Firma", "Vrba   ", false, "cVrkEmail", ""},
    };
    const TestCompany office;
    for (const Case& each : cases)
        EXPECT_EQ(mapped(office.company, each.product, {each.field}, {each.value}, each.clean, each.setting),
                  each.expected)
            << each.field.toStdString() << "=" << each.value.toStdString();
}

// A value of the chosen company's configuration that cannot be read, or not as its setting keeps it, is left out
// alone: its setting, or the text of documents that it is a line of, keeps the company's own, the list tells it once
// for its field, and the rest comes over. The clean flag gives the periods without reading theirs.
TEST(PredecessorImporters, AValueThatCannotBeTakenIsLeftOutAndToldOnceForItsField)
{
    // The misto field is 80 wide, so the file can hold the 61 characters that are one too many for
    // its setting. The fault therefore lies in the setting's limit and not in the file.
    const std::vector<DbfField> fields{
        {"firma", Type::Text, 40}, {"ulice", Type::Text, 40}, {"misto", Type::Text, 80},  {"uzaverka", Type::Date, 8},
        {"rok", Type::Text, 4},    {"obdobi", Type::Text, 2}, {"fakzah1", Type::Text, 40}};
    // Three kinds of fault are prepared. The line break in ulice and the overlong misto can be
    // written as they are; the unreadable bytes and the impossible date are put in afterwards. The
    // year is left sound to show that good values still come over.
    const Values values{Value(QString("Alfa")),    Value(QString("Lipová\n7")), Value(QString(61, 'm')),
                        Value(Date(2024, 12, 31)), Value(QString("2025")),      Value(QString("Q7")),
                        Value(QString("Zahlavi"))};
    // Replacements have the length of what they replace, so the record keeps its layout. The
    // literals are split after \x81 where the next character is a hexadecimal digit, such as "a"
    // or "7", which would otherwise be read as part of the escape; "vi" needs no split.
    const Configuration config(fields, values,
                               {{"Alfa", "Al\x81"
                                         "a"},
                                {"20241231", "20241245"},
                                {"Q7", "\x81"
                                       "7"},
                                {"Zahlavi", "Zahl\x81vi"}});
    const QString bytes = "text obsahuje bajt 0x81, který kódová stránka 1250 nemá.";
    const QString setting = " Nastavení si ponechává svou dosavadní hodnotu.";
    const QString first = "Konfigurace firmy, záznam 1: CONFIG, údaj ";
    // Both modes run over the same damaged record, since cleaning changes which fields are read
    // and so which faults are told.
    for (const bool clean : {false, true}) {
        SCOPED_TRACE(clean ? "clean" : "as it was");
        TestCompany office;
        // A reference to the company's live settings, not a copy: mapConfiguration changes the
        // company itself, and the value() helper below must see the result.
        Settings& settings = office.company.oFConfig;
        for (const auto& [name, own] : {std::pair{"cVrkFirma", Value(QString("Původní"))},
                                        {"cVrkAdresa", Value(QString("Stará 1"))},
                                        {"cVrkMisto", Value(QString("Praha"))},
                                        {"dVrkUzaverka", Value(Date(2023, 12, 31))},
                                        {"cVrkObdobi", Value(QString("05"))}})
            settings.setValue(*findSetting(name), own);
        // Only FAKZAH gets a text beforehand. ZALZAH has no row, so the check further down can
        // tell a text that was left alone from one that was written blank.
        office.db.insert(Record(Cistexty::table())
                             .set(Cistexty::kod, QString("FAKZAH"))
                             .set(Cistexty::typ, 1)
                             .set(Cistexty::text, QString("Staré záhlaví")));
        const auto value = [&](const char* name) { return settings.value(*findSetting(name)).toPlain(); };
        // Remembered before the mapping, because the company's initial payroll period is not set
        // by this test and is what must survive when the field cannot be read.
        const QString payrollPeriod = value("cVrkObdMzdy");
        const HandedOn handedOn =
            mapConfiguration(*findImporter(Product::Pelmar, 924), {config.record(), nullptr, clean}, office.company);
        // The order is part of the check: the document text comes first, then the settings. The
        // message on misto quotes the long text shortened by an ellipsis but still counts its full
        // 61 characters.
        QStringList told{
            first + "fakzah1: " + bytes + " Text dokladů si ponechává své dosavadní znění.",
            first + "firma: " + bytes + setting, first + "ulice: text obsahuje řídicí znak s kódem 10." + setting,
            first + "misto: text „mmmmmmmmmmmmmmmmmmmm…mmmmmmmmmmmmmmmmmmm“ má 61 znaků, pole jich pojme 60." + setting,
            first + "uzaverka: Datum 20241245 není datum." + setting};
        // The period feeds two settings, cVrkObdobi and cVrkObdMzdy, yet is told once. With
        // cleaning both become "01" without the field being read, so there is nothing to tell.
        if (!clean)
            told << first + "obdobi: " + bytes + setting;
        EXPECT_EQ(handedOn.leftOut, told);
        EXPECT_EQ(value("cVrkFirma"), "Původní");
        EXPECT_EQ(value("cVrkAdresa"), "Stará 1");
        EXPECT_EQ(value("cVrkMisto"), "Praha");
        EXPECT_EQ(value("dVrkUzaverka"), "2023-12-31");
        EXPECT_EQ(value("cVrkObdMzdy"), clean ? "01" : payrollPeriod);
        EXPECT_EQ(value("cVrkObdobi"), clean ? "01" : "05");
        // With cleaning the year moves on by one, from 2025 to 2026.
        EXPECT_EQ(value("cVrkRok"), clean ? "2026" : "2025");
        // Both kinds that print the set keep the company's; the sets that the record does not hold are blank.
        const auto text = [&](const char* code, int set) {
            // Gives the row itself, where there is one, so that a missing text and an empty text
            // remain different results.
            return office.db.first(Cistexty::kod == QString(code) && Cistexty::typ == set);
        };
        EXPECT_EQ(text("FAKZAH", 1).value()[Cistexty::text], "Staré záhlaví");
        // Left out means that nothing is written: no ZALZAH row is created for the unreadable set,
        // although the blank set 2 of FAKZAH is stored as an empty text.
        EXPECT_FALSE(text("ZALZAH", 1));
        EXPECT_EQ(text("FAKZAH", 2).value()[Cistexty::text], "");
    }
}

// A value that is not the number, the day or the flag that its setting keeps, in a layout that keeps it otherwise, is
// read as the data's readers read it: where it is none, the list tells it in their words and the setting keeps the
// company's. A blank one is 0 or no day, as a blank numeric or date field is, and no fault.
TEST(PredecessorImporters, AValueThatIsNotTheNumberOrTheDayOfItsSettingIsToldAndLeftOut)
{
    // Each row brings its own field definition, because the point is the same setting arriving in
    // different column types. An empty told means that the value is taken without remark.
    struct Case {
        DbfField field;
        Value value;
        QString setting, expected, told;
        bool clean = false;
    };
    // For splatdnu the company's own 30 stays for "abc" and for 2.5, whose decimal place the
    // setting cannot hold, while " 21" gives 21 and a blank gives 0. A comma is accepted as the
    // decimal sign, so "12,5" is 12.5. With cleaning, 2098 gives 2099, but 2099 would give 2100,
    // which is outside the books' years and is left out.
    const std::vector<Case> cases{
        {{"splatdnu", Type::Text, 4}, Value(QString("abc")), "nVrkSplatDnu", "30", "„abc“ není číslo."},
        {{"splatdnu", Type::Text, 4}, Value(QString(" 21")), "nVrkSplatDnu", "21", ""},
        {{"splatdnu", Type::Text, 4}, Value(QString()), "nVrkSplatDnu", "0", ""},
        {{"splatdnu", Type::Number, 5, 1},
         Value(*Decimal::parse(u"2.5")),
         "nVrkSplatDnu",
         "30",
         "číslo 2.5 má více desetinných míst, než pole pojme (0)."},
        {{"sazdph1", Type::Text, 5}, Value(QString("12,5")), "nVrkSazDph1", "12.5", ""},
        {{"uzaverka", Type::Text, 10},
         Value(QString("abc")),
         "dVrkUzaverka",
         "2023-12-31",
         "„abc“ není datum v zápisu den.měsíc.rok."},
        {{"uzaverka", Type::Text, 10}, Value(QString("31.12.2024")), "dVrkUzaverka", "2024-12-31", ""},
        {{"uzaverka", Type::Text, 10}, Value(QString()), "dVrkUzaverka", "", ""},
        {{"uzaverka", Type::Number, 8},
         Value(Decimal(20241231)),
         "dVrkUzaverka",
         "2023-12-31",
         "„20241231“ není datum v zápisu den.měsíc.rok."},
        // A conversion reads its number so too.
        {{"prihrico", Type::Text, 4}, Value(QString("abc")), "nVrkPrihrIco", "3", "„abc“ není číslo."},
        // The year is one of the books' years, read so with the cleaning or without it, and so is the next one.
        {{"rok", Type::Text, 4}, Value(QString("abc")), "cVrkRok", "2026", "„abc“ není číslo."},
        {{"rok", Type::Text, 4}, Value(QString("20.5")), "cVrkRok", "2026", "„20.5“ není celé nezáporné číslo."},
        {{"rok", Type::Text, 4},
         Value(QString("2099")),
         "cVrkRok",
         "2026",
         "následující rok „2100“ leží mimo roky 1900 až 2099.",
         true},
        {{"rok", Type::Number, 4}, Value(Decimal(2098)), "cVrkRok", "2099", "", true},
        // A flag kept as a text is yes or no; anything else is neither.
        {{"autobanka", Type::Text, 3}, Value(QString("x")), "lVrkAutoBanka", "1", "„x“ není ano ani ne."},
        {{"autobanka", Type::Text, 3}, Value(QString("ne")), "lVrkAutoBanka", "0", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.field.name.toStdString() + " " + each.value.toPlain().toStdString());
        TestCompany office;
        Settings settings = office.company.oFConfig;
        // These own values differ from what the good rows yield, so an expectation of 30, 3 or
        // "2026" can only be met by leaving the setting as it was.
        settings.setValue(*findSetting("nVrkSplatDnu"), Value(30));
        settings.setValue(*findSetting("nVrkPrihrIco"), Value(3));
        settings.setValue(*findSetting("dVrkUzaverka"), Value(Date(2023, 12, 31)));
        settings.setValue(*findSetting("cVrkRok"), Value(QString("2026")));
        settings.setValue(*findSetting("lVrkAutoBanka"), Value(true));
        // The empty list says that no bytes are spoilt. It has to be written out, since the
        // constructor that takes field definitions has no default for it.
        const Configuration config({each.field}, {each.value}, {});
        const HandedOn handedOn =
            mapSettings(*findImporter(Product::Pelmar, 924), {config.record(), nullptr, each.clean}, settings);
        EXPECT_EQ(settings.value(*findSetting(each.setting)).toPlain(), each.expected);
        // A fault gives exactly one entry that names the table, the record and the field, and a
        // good value gives an empty list, so a stray extra message fails the test too.
        EXPECT_EQ(handedOn.leftOut,
                  each.told.isEmpty()
                      ? QStringList()
                      : QStringList("Konfigurace firmy, záznam 1: CONFIG, údaj " + each.field.name + ": " + each.told +
                                    " Nastavení si ponechává svou dosavadní hodnotu."));
    }
}

// What the road cannot go on without refuses the configuration where it cannot be read: the name of the status
// table, the data's version that the importer tests, the organisation type by which Pelmar refuses a non-profit one,
// and the choice of the VAT date handed to the run.
TEST(PredecessorImporters, AnEssentialValueThatCannotBeReadRefusesTheConfiguration)
{
    // The %1 is filled with the field's name for the rows that are refused.
    const QString refusal = "Soubor CONFIG.DBF nelze načíst: záznam 1, údaj %1: text obsahuje bajt 0x81, který "
                            "kódová stránka 1250 nemá.";
    struct Case {
        Product product;
        Version version;
        QString field;
        bool refused;
    };
    // What is essential depends on the importer. Version 907 accepts data without a version mark,
    // so an unreadable ver_data does not stop it; typorg matters to Pelmar 924 but not to 915 or
    // Lantra, which do not refuse by it; dphleas matters to Lantra 917 but not to Pelmar 916. An
    // unreadable firma is left to the mapping, which skips it.
    const std::vector<Case> cases{
        {Product::Pelmar, 924, "status", true},    {Product::Lantra, 924, "ver_data", true},
        {Product::Pelmar, 907, "ver_data", false}, {Product::Pelmar, 924, "typorg", true},
        {Product::Pelmar, 915, "typorg", false},   {Product::Lantra, 924, "typorg", false},
        {Product::Lantra, 917, "dphleas", true},   {Product::Pelmar, 916, "dphleas", false},
        {Product::Pelmar, 924, "firma", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.field.toStdString() + " " + std::to_string(each.version));
        // The table has this one column, so the other essential fields are missing from it. The
        // rows that expect no refusal show that a missing field is not treated as an unreadable
        // one.
        const Configuration config({{each.field, Type::Text, 10}}, {Value(QString("Alfa"))},
                                   {{"Alfa", "Al\x81"
                                             "a"}});
        const Importer& importer = *findImporter(each.product, each.version);
        // errorOf gives the message of the error raised, or an empty string when the call goes
        // through.
        EXPECT_EQ(errorOf([&] { importer.requireEssentials(config.record()); }),
                  each.refused ? refusal.arg(each.field) : QString());
    }
    // The choice is read as a number, as the run is given it.
    const Configuration text({{"dphleas", Type::Text, 4}}, {Value(QString("1a"))}, {});
    EXPECT_EQ(errorOf([&] { findImporter(Product::Pelmar, 924)->requireEssentials(text.record()); }),
              "CONFIG, záznam 1, údaj dphleas: „1a“ není číslo.");
}

// A table of the configuration read whole, as the second configuration and the status table are, refuses its file for
// a text that its code page does not give, which the reader of the data's tables leaves out with its record alone.
TEST(PredecessorImporters, AConfigurationWhoseTextItsCodePageDoesNotGiveIsRefusedWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("CONFIG.DBF");
    DbfWriter writer({{"firma", Type::Text, 40}});
    writer.append({Value(QString("Alfa"))});
    writer.save(path, Date(2026, 3, 10));
    // The file is rewritten in place with a replacement of equal length, so the spoilt byte is the
    // one thing wrong with it.
    writeFile(path, readFile(path).replace("Alfa", "Al\x81"
                                                   "a"));
    // The error is raised no later than the fetching of the record, before a field is asked for.
    // That suits a table which is used whole, where a caller has no record to skip.
    EXPECT_EQ(errorOf([&] { SourceTable("CONFIG", path, ValueFaults::OfTheFile).record(1); }),
              "Soubor CONFIG.DBF nelze načíst: text pole firma v záznamu 1 obsahuje bajt 0x81, který kódová stránka "
              "1250 nemá.");
    // The mode given to the folder must reach the tables opened through it, hence the same
    // expectation by the second way in.
    EXPECT_EQ(errorOf([&] { SourceFolder(folder.path(), ValueFaults::OfTheFile).table("CONFIG")->record(1); }),
              "Soubor CONFIG.DBF nelze načíst: text pole firma v záznamu 1 obsahuje bajt 0x81, který kódová stránka "
              "1250 nemá.");
    // A table of the data leaves the record out alone.
    EXPECT_EQ(SourceTable("CONFIG", path).record(1)->faults(),
              QStringList{"CONFIG, údaj firma: text obsahuje bajt 0x81, který kódová stránka 1250 nemá."});
}

// A value that cannot be read is empty only for a conversion that asked about it and so leaves its record out; one
// that reads it without asking would take it for an empty value, and refuses the whole file.
TEST(PredecessorImporters, AValueThatCannotBeReadRefusesItsFileWhereItIsReadWithoutAsking)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("FURAD.DBF");
    // Two fields, one of which stays readable, show that the refusal comes from reading the
    // damaged field and not from opening the table or the record.
    DbfWriter writer({{"FuMisto", Type::Text, 20}, {"FuUlice", Type::Text, 20}});
    writer.append({Value(QString("Praha")), Value(QString("Dlouha"))});
    writer.save(path, Date(2026, 3, 10));
    writeFile(path, readFile(path).replace("Dlouha", "Dl\x81uha"));
    const SourceTable table("Furad", path);
    const SourceRecord record = *table.record(1);
    const QString refusal = "Soubor FURAD.DBF nelze načíst: záznam 1, údaj fuulice: text obsahuje bajt 0x81, který "
                            "kódová stránka 1250 nemá.";
    EXPECT_EQ(record.text("FuMisto"), "Praha");
    // Three ways of reading without asking, by name, by position and by the test for blank, must
    // all refuse. The last matters because an unreadable value taken for a blank one would be lost
    // without a word.
    EXPECT_EQ(errorOf([&] { record.text("FuUlice"); }), refusal);
    EXPECT_EQ(errorOf([&] { record.at(*table.position("FuUlice")); }), refusal);
    EXPECT_EQ(errorOf([&] { record.isBlank("FuUlice"); }), refusal);
    // Asked about, it reads empty, as does every value of a record whose faults were asked for.
    ASSERT_TRUE(record.fault("FuUlice"));
    EXPECT_EQ(record.text("FuUlice"), "");
    // The row is fetched anew so that faults(), and not the earlier question about one field, is
    // what comes before the read. It counts one fault, as FuMisto is sound.
    const SourceRecord again = *table.record(1);
    EXPECT_EQ(again.faults().size(), 1);
    EXPECT_EQ(again.stored("FuUlice").trimmed(), "");
}

} // namespace
} // namespace kolt::predecessor
