#include "import/road.h"

#include "app/aplikace.h"
#include "app/dialogs/batch_window.h"
#include "books/transfer/predecessor/run.h"
#include "books/transfer/predecessor/texts.h"
#include "company/keys/periods.h"
#include "company/keys/transfer.h"

#include <QFileInfo>

namespace kolt {

using namespace predecessor;

namespace {

const QString title = "Načtení dat";
const QString notDone = " Načtení nebude provedeno.";

/// The folder below `base` that the predecessor names by a relative path with its own separators, each part found
/// in any letter case.
QString folderBelow(const QString& base, const QString& relative)
{
    QDir folder(base);
    for (const QString& part : QString(relative).replace('\\', '/').split('/', Qt::SkipEmptyParts)) {
        const QStringList found = folder.entryList({part}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        if (part == ".." || found.isEmpty())
            folder.setPath(folder.filePath(part));
        else
            folder.setPath(folder.filePath(found.first()));
    }
    return folder.path();
}

/// The reader's words of a table that cannot be read ("Soubor CONFIG.DBF nelze načíst: …") as the configuration's
/// refusals name its file: "Konfigurační soubor CONFIG.DBF nelze načíst: …".
QString inWordsOf(const QString& file, const QString& text)
{
    const QString reader = "Soubor ";
    return text.startsWith(reader) ? file + " " + text.mid(reader.size()) : file + " nelze načíst. " + text;
}

/// The companies of the configuration, each named as its name reads also where it cannot be read: it is only shown,
/// and what of its record cannot be read counts once the company is chosen.
std::vector<ConfiguredCompany> configuredCompanies(const SourceTable& config)
{
    std::vector<ConfiguredCompany> companies;
    config.forEach([&](const SourceRecord& company) {
        const QString name = company.fault("Firma") ? asItReads(company, "Firma").trimmed() : company.text("Firma");
        companies.push_back({company.number(), name});
    });
    return companies;
}

} // namespace

ImporterRoad::ImporterRoad(Aplikace& oApp, const Importer& importer, QString configPath, bool clean,
                           std::function<void()> starting)
    : oApp(oApp), m_company(oApp.company()), m_importer(importer), m_configPath(std::move(configPath)), m_clean(clean),
      m_configFolder(QFileInfo(m_configPath).absolutePath(), predecessor::ValueFaults::OfTheFile),
      m_starting(std::move(starting))
{}

void ImporterRoad::warn(const QString& text, const QString& heading)
{
    oApp.oMsg.Vystraha(text, heading.isEmpty() ? title : heading);
}

bool ImporterRoad::run()
{
    if (!m_configPath.toUpper().contains("CONFIG")) {
        warn("Konfigurační soubor neodpovídá požadovanému formátu." + notDone);
        return false;
    }
    if (!QFileInfo(m_configPath).isFile()) {
        warn("Konfigurační soubor nebyl nalezen." + notDone);
        return false;
    }
    if (m_importer.stub) {
        oApp.oMsg.Info(m_importer.announcement(), title);
        return false;
    }
    if (!oApp.oMsg.lAnoNe("Opravdu si přejete zahájit načítání dat ze systému " + m_importer.label + " ?", true, title))
        return false;
    if (m_starting)
        m_starting();
    // The settings come from one record of the configuration, which cannot be left out as a record of the data can;
    // what of it cannot be read is left out value by value, unless the road cannot go on without it.
    std::optional<SourceTable> config;
    std::vector<ConfiguredCompany> companies;
    if (!readConfiguration("Konfigurační soubor", [&] {
            config.emplace("CONFIG", m_configPath, ValueFaults::OfTheRecord);
            companies = configuredCompanies(*config);
        }))
        return false;
    const auto company = chosenCompany(*config, companies);
    if (!company)
        return false;
    if (const auto fault = m_importer.versionFault(*company)) {
        warn(*fault, m_importer.versionRefusalTitle);
        return false;
    }
    if (m_importer.refusesNonProfit(*company)) {
        warn("Předložená data jsou data nevýdělečné organizace, tato verze je nepřebírá.", "Nelze provést načtení dat");
        return false;
    }
    const auto folder = dataFolder(*company);
    return folder && runTakeOver(*company, *folder);
}

bool ImporterRoad::readConfiguration(const QString& file, const std::function<void()>& read)
{
    try {
        read();
        return true;
    } catch (const Error& error) {
        warn(inWordsOf(file, error.text()) + notDone);
        return false;
    }
}

std::optional<SourceRecord> ImporterRoad::chosenCompany(const SourceTable& config,
                                                        const std::vector<ConfiguredCompany>& companies)
{
    if (companies.empty()) {
        warn("Konfigurační soubor neobsahuje žádnou firmu." + notDone);
        return std::nullopt;
    }
    std::optional<int> chosen = companies.front().number;
    if (companies.size() > 1 && !(chosen = Prevod_0(oApp, companies)))
        return std::nullopt;
    // A value of the chosen record that the road cannot go on without refuses the run where it cannot be read; the
    // mapping leaves out any other such value, and the closing list tells it.
    std::optional<SourceRecord> company;
    if (!readConfiguration("Konfigurační soubor", [&] {
            company = config.record(*chosen);
            if (company)
                m_importer.requireEssentials(*company);
        }))
        return std::nullopt;
    return company;
}

std::optional<QString> ImporterRoad::dataFolder(const SourceRecord& company)
{
    const QString statusName = company.text("Status");
    const SourceTable* status = nullptr;
    std::optional<SourceRecord> second;
    if (!readConfiguration("Stavový soubor firmy", [&] {
            status = m_configFolder.table(statusName);
            second = status ? status->record(2) : std::nullopt;
        }))
        return std::nullopt;
    if (!status) {
        warn("Stavový soubor firmy " + statusName + " nebyl nalezen vedle konfiguračního souboru." + notDone);
        return std::nullopt;
    }
    if (!second) {
        warn("Stavový soubor firmy " + statusName + " neudává složku dat." + notDone);
        return std::nullopt;
    }
    // An empty path names the folder of the configuration itself.
    const QString path = second->text("Cesta").trimmed();
    const QString shown = m_configFolder.path() + "/" + QString(path).replace('\\', '/');
    const QString folder = folderBelow(m_configFolder.path(), path);
    if (!holdsPredecessorData(SourceFolder(folder))) {
        warn("Ve složce " + shown + " nejsou data firmy." + notDone);
        return std::nullopt;
    }
    return folder;
}

bool ImporterRoad::runTakeOver(const SourceRecord& company, const QString& folder)
{
    std::optional<SourceRecord> second;
    if (!readConfiguration("Konfigurační soubor", [&] { second = secondConfiguration(m_importer, m_configFolder); }))
        return false;
    const MappingSource source{company, second ? &*second : nullptr, m_clean};
    const auto mapping = [&](Company& taking) { return mapConfiguration(m_importer, source, taking); };
    const TakeOverRequest request{
        .importer = &m_importer, .dataFolder = folder, .clean = m_clean, .mapSettings = mapping};
    std::optional<TakeOverResult> result;
    oApp.guarded(
        [&] {
            // The run asks nothing once begun, and its full bars stay a moment at its end.
            BatchWindow window(oApp, "Načtení dat...", BatchItems::Records, BatchStop::NotOffered);
            result = takeOver(m_company, request, window.watch(), window.bars());
            if (result->outcome == TakeOverResult::Outcome::Done)
                window.pause(std::chrono::milliseconds(500));
        },
        title);
    if (!result) {
        warn("Data nebyla načtena, firma zůstala beze změny.");
        return false;
    }
    if (result->outcome != TakeOverResult::Outcome::Done) {
        warn(result->text());
        return false;
    }
    recordStart();
    // The company is named as the predecessor's settings named it.
    oApp.settitulek();
    if (const QString unsettled = result->unsettled(); !unsettled.isEmpty())
        warn(unsettled);
    if (!result->untaken.isEmpty())
        warn("Tyto evidence předchůdce se nepřevádějí a jejich záznamy zůstaly jen u něj:\n" +
             result->untaken.join('\n'));
    tellEnd();
    return true;
}

void ImporterRoad::recordStart()
{
    if (m_importer.closing == ClosingWords::None)
        return;
    // The data are stored by now: a failure to record the start of processing leaves them so, and the road goes on.
    oApp.guarded([&] { m_company.oFConfig.set(dVrkZahaj, m_company.now().date()).UlozKonfig(); },
                 "data předchůdce jsou již uložena, ukládá se datum zahájení zpracování");
}

void ImporterRoad::tellEnd()
{
    if (m_importer.closing == ClosingWords::None)
        return;
    for (const QString& message : m_importer.closingMessages())
        oApp.oMsg.Info(message, title);
}

} // namespace kolt
