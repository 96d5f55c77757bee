#include "books/transfer/predecessor/importers.h"
#include "company/settings.h"
#include "support/predecessor_files.h"
#include "support/test_company.h"
#include "support/testing.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kolt::predecessor {
namespace {

/// A configuration of one company, whose fields are given by name.
class Configuration {
public:
    Configuration(const QStringList& fields, const QStringList& values, const QStringList& without = {})
    {
        writePredecessorTable(m_folder.filePath("CONFIG.DBF"), "CONFIG", {fields, {values}}, without);
        m_table.emplace("CONFIG", m_folder.filePath("CONFIG.DBF"));
        m_record = m_table->record(1);
    }

    const SourceRecord& record() const { return *m_record; }

private:
    QTemporaryDir m_folder;
    std::optional<SourceTable> m_table;
    std::optional<SourceRecord> m_record;
};

TEST(PredecessorImporters, EachVersionTestsItsDataAsItsReleaseDid)
{
    struct Case {
        Product product;
        Version version;
        QString data;
        bool passes;
    };
    const std::vector<Case> cases{
        {Product::Pelmar, 924, "924", true},   {Product::Pelmar, 924, "9241", true},
        {Product::Lantra, 924, "923", false},  {Product::Pelmar, 914, "9140", true},
        {Product::Pelmar, 914, " 914", false}, {Product::Pelmar, 908, " 98 ", true},
        {Product::Pelmar, 908, "981", true},   {Product::Pelmar, 908, "97", false},
        {Product::Pelmar, 907, "", true},      {Product::Lantra, 912, "911", false},
    };
    for (const Case& each : cases) {
        const Importer* importer = findImporter(each.product, each.version);
        ASSERT_TRUE(importer) << each.version;
        const Configuration config({"ver_data"}, {each.data});
        EXPECT_EQ(!importer->versionFault(config.record()), each.passes)
            << importer->label.toStdString() << " " << each.data.toStdString();
    }
    const Configuration without({"Firma"}, {"Firma"}, {"ver_data"});
    EXPECT_EQ(findImporter(Product::Pelmar, 924)->versionFault(without.record()),
              "Předložená data neodpovídají programu PELMAR 9.24.");
    EXPECT_EQ(findImporter(Product::Pelmar, 908)->versionFault(without.record()),
              "Uživatelská data nejsou v požadované verzi. Načtení nebude provedeno.");
}

TEST(PredecessorImporters, TheWizardOffersTheCurrentVersionsInTurn)
{
    QStringList labels;
    for (int option = 1; option <= 10; ++option)
        labels << importerOfOption(option)->label;
    EXPECT_EQ(labels.join(", "), "PELMAR 9.20, LANTRA 9.20, PELMAR 9.21, LANTRA 9.21, PELMAR 9.22, LANTRA 9.22, "
                                 "PELMAR 9.23, LANTRA 9.23, PELMAR 9.24, LANTRA 9.24");
    EXPECT_FALSE(importerOfOption(11));
    EXPECT_TRUE(findImporter(Product::Payroll, 911)->stub);
    EXPECT_TRUE(findImporter(Product::Pelmar, 916)->refusesNonProfit());
    EXPECT_FALSE(findImporter(Product::Lantra, 924)->refusesNonProfit());
}

TEST(PredecessorImporters, EveryRuleNamesASettingOfTheCompany)
{
    for (const SettingRule& rule : settingRules())
        EXPECT_TRUE(findSetting(rule.setting)) << rule.setting.toStdString();
}

QString mapped(Product product, const QStringList& fields, const QStringList& values, bool clean,
               const QString& setting)
{
    TestCompany office;
    Settings settings = office.company.oFConfig;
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
    for (const Case& each : cases)
        EXPECT_EQ(mapped(each.product, {each.field}, {each.value}, each.clean, each.setting), each.expected)
            << each.field.toStdString() << "=" << each.value.toStdString();
}

} // namespace
} // namespace kolt::predecessor
