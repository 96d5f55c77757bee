#pragma once

#include "books/transfer/predecessor/importers.h"

#include <functional>

namespace kolt {

class Aplikace;
class Company;

/// A company of the predecessor's configuration as its chooser lists it: its record number and its name, read alone
/// of its record's many fields, so that a configuration of any size takes little memory.
struct ConfiguredCompany {
    int number;
    QString name;
};

/// The road of one importer: it checks the predecessor's configuration, lets the user choose the company, finds the
/// company's data and runs the take-over, which maps the settings and loads the data as one whole.
class ImporterRoad {
public:
    /// `starting` is called once the user has confirmed the import, before the company is chosen and the run starts.
    ImporterRoad(Aplikace& oApp, const predecessor::Importer& importer, QString configPath, bool clean,
                 std::function<void()> starting = {});

    /// True when the company was taken over. Every refusal has been told.
    bool run();

private:
    /// Runs what reads a table of the configuration, `file` in words ("Konfigurační soubor"): false where the table
    /// cannot be read, which is told as the configuration's other refusals are.
    bool readConfiguration(const QString& file, const std::function<void()>& read);
    /// The chosen company's record, or none where the user cancelled the chooser or was told why not.
    std::optional<predecessor::SourceRecord> chosenCompany(const predecessor::SourceTable& config,
                                                           const std::vector<ConfiguredCompany>& companies);
    /// The folder of the company's data that its status table names, or none where it was told why not.
    std::optional<QString> dataFolder(const predecessor::SourceRecord& company);
    bool runTakeOver(const predecessor::SourceRecord& company, const QString& folder);
    /// The day that processing starts on, once the data are stored.
    void recordStart();
    void tellEnd();
    void warn(const QString& text, const QString& title = {});

    Aplikace& oApp;
    Company& m_company;
    const predecessor::Importer& m_importer;
    QString m_configPath;
    bool m_clean;
    predecessor::SourceFolder m_configFolder;
    std::function<void()> m_starting;
};

/// The company that the user chooses among those of the configuration, by its record number; none when cancelled.
std::optional<int> Prevod_0(Aplikace& oApp, const std::vector<ConfiguredCompany>& companies);

} // namespace kolt
