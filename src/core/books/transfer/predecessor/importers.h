#pragma once

#include "books/transfer/predecessor/source.h"

// The settings importers of the predecessor products: one road, a table of its versions and one table of the rules
// that copy the predecessor's configuration into the company's settings, each rule for the products and the range of
// versions that it holds for.

namespace kolt {
class Settings;
}

namespace kolt::predecessor {

enum class Product { Pelmar, Lantra, Payroll };

/// A version as a number that orders them: 9.2 is 902, 9.14 is 914, 9.24 is 924.
using Version = int;

/// What the road says when the run has ended.
enum class ClosingWords {
    None,         ///< nor is the start date recorded
    Numbering,    ///< the number series are to be set
    Check,        ///< the settings and the number series are to be checked
    CheckAndStock ///< that, and the predecessor's stock is to be imported
};

/// One importer: a product in one version.
struct Importer {
    Product product;
    Version version;
    /// How its messages name it: "PELMAR 9.24", "Pelmar 9.14".
    QString label;
    /// What the data's `ver_data` has to begin with; empty where the version tests nothing.
    QString dataVersion;
    /// The data's version is compared without its blanks.
    bool trimsDataVersion = false;
    /// The message that refuses data of another version, and its title.
    QString versionRefusal;
    QString versionRefusalTitle;
    ClosingWords closing = ClosingWords::CheckAndStock;
    /// The release of the stock import that the closing words name.
    QString stockImport;
    /// The wizard's option that runs it; 0 for the earlier versions and the stubs, which no window offers.
    int option = 0;
    /// An entry that only tests the chosen file and says that the import will come.
    bool stub = false;

    /// "PEL" or "LAN", as the run knows the source.
    QString sourceCode() const;
    /// The importer refuses the company as the data of a non-profit organisation.
    bool refusesNonProfit(const SourceRecord& config) const;
    /// Tests the data's version: the refusal's text where it is another.
    std::optional<QString> versionFault(const SourceRecord& config) const;
    /// Refuses the company's configuration record where a value that the road cannot go on without cannot be read:
    /// what names its status table, what its checks test, and what it hands to the run beside the settings, of which
    /// the company keeps nothing of its own. Any other value of the record that cannot be read is left out by the
    /// mapping.
    void requireEssentials(const SourceRecord& config) const;
    /// What a stub says in place of the import.
    QString announcement() const;
    /// The messages that end a finished run, one box each.
    QStringList closingMessages() const;
};

/// Every importer, the current ones first in the order of the wizard's options.
const std::vector<Importer>& importers();
/// The importer of a wizard's option, or null.
const Importer* importerOfOption(int option);
const Importer* findImporter(Product product, Version version);

/// What the mapping reads: the chosen company's configuration record, the first record of the second configuration
/// table where there is one, and the clean flag.
struct MappingSource {
    const SourceRecord& config;
    const SourceRecord* second = nullptr;
    bool clean = false;
};

/// What a rule gives a setting: the value, or nothing where it leaves the setting as it is.
using Rule = std::function<std::optional<Value>(const MappingSource&, const QString& field)>;

/// Which configuration record a rule reads.
enum class Origin { Config, Second };

/// One setting written by the importers of some products, from one version to another.
struct SettingRule {
    std::vector<Product> products;
    Version from;
    Version to;
    QString setting;
    /// The field of the configuration that the rule reads; empty where it reads none.
    QString field;
    Rule rule;
    Origin origin = Origin::Config;
    /// With the clean flag the rule gives its value without reading the field.
    bool cleanReadsNothing = false;
};

const std::vector<SettingRule>& settingRules();

/// The values that the importer hands to the run beside the settings.
struct HandedOn {
    /// The predecessor's choice of the VAT date of received invoices (`dphleas`).
    int vatDateChoice = 0;
    /// The invoices' VAT is computed from the difference of the bases (`lDanJeZakZal`).
    bool vatFromBaseDifference = false;
    /// The values of the configuration that could not be read, each as the closing list tells it: the settings and
    /// the texts of documents that they give kept what the company had.
    QStringList leftOut = {};
};

/// Writes the settings that the importer's rules give into the working copy, and what it hands on to the run. A value
/// that cannot be read leaves the settings that it gives as they are, and is told once.
HandedOn mapSettings(const Importer& importer, const MappingSource& source, Settings& settings);

/// Where a value of a configuration record stands, as the reasons of what the mapping leaves out name it: the table
/// and the field as the table names it.
ReadPlace valuePlace(const SourceRecord& record, const QString& field);
/// Why the field's value cannot be read, naming where it stands; none where it can. Once asked, it reads empty.
std::optional<QString> unreadable(const SourceRecord& record, const QString& field);
/// How the closing list tells a value of a configuration record that the mapping leaves out: the record, why, and
/// what of the company's own is kept in its place.
QString leftOutValue(const SourceRecord& record, const QString& reason, const QString& kept);

/// The first live record of the second configuration table in the folder of the configuration, where the importer
/// reads that table and the folder holds it; a table without live records gives a blank record. The folder keeps the
/// table that the record reads.
std::optional<SourceRecord> secondConfiguration(const Importer& importer, const SourceFolder& configFolder);

} // namespace kolt::predecessor
