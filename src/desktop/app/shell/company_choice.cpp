/*
 * Shows the listed companies and returns the folder of the one to open, or nothing when the user
 * quits. The grid shows rows held in memory, which read() rebuilds from the installation's list
 * after each button's change. The folder is what identifies a company here: it finds a new entry's
 * row, goes to the actions on a company and is the result. A file that its company has left
 * bypasses the list through m_movedFile.
 */
#include "app/shell/company_choice.h"

#include "app/dialogs/dialog.h"
#include "app/shell/company_dialogs.h"
#include "company/company_folder.h"
#include "ui/grid.h"

namespace kolt {

namespace {

// The folder has no caption and is not among the grid's columns; it travels with the row for the
// actions and the result.
#define COMPANY_LINE(F)                                                                                                \
    F(name, Name(100), "Firma")                                                                                        \
    F(ico, Code(10), "IČO") F(edition, Name(20), "Evidence") F(place, Memo, "Data") F(folder, Memo)
KOLT_MEMORY_TABLE(CompanyLine, company_line, COMPANY_LINE)

/// The edition in the words of the status bar; nothing for an entry of an older list until the company is opened.
QString editionOf(const ListedCompany& company)
{
    // Tests whether the value is known, not whether it is true: an optional that holds false goes
    // on and gives "účetnictví".
    if (!company.taxRecords)
        return {};
    return *company.taxRecords ? "daňová evidence" : "účetnictví";
}

QString placeOf(const CompanyFolder& folder)
{
    // Checked first, so that a missing company is named as such before its location is read.
    if (!folder.holdsCompany())
        return "nenalezena: " + folder.path();
    if (!folder.isOnServer())
        return folder.path();
    try {
        const auto server = std::get<DatabaseServer>(folder.location());
        // The port is shown only where it differs from the default: host "srv" with a port of 6000
        // that is not the default gives "srv:6000", otherwise just "srv".
        const QString port = server.port == DatabaseServer().port ? QString() : ':' + QString::number(server.port);
        return QString("server %1, databáze %2").arg(server.host + port, server.database);
    } catch (const Error& error) {
        return error.text(); // the other companies are still listed
    }
}

class CompanyChoice : public Dialog {
public:
    explicit CompanyChoice(Aplikace& oApp) : Dialog(oApp, "Výběr firmy")
    {
        okCaption = "Otevřít";
        cancelCaption = "Konec";
        size = {820, 360};
        moreButtons = {
            Button("&Nová firma…", [this] { show(askNewCompany(this->oApp)); }),
            Button("&Připojit…", [this] { attach(); })
                .tooltip("Firma ze serveru, nebo ze složky (například obnovená ze zálohy)"),
            Button("Přesunout na &server…", &CompanyChoice::move).enabledIf(&CompanyChoice::isLocal),
            Button("O&debrat", &CompanyChoice::remove).enabledIf(&CompanyChoice::hasCompany),
        };
        guarded([this] { read(); });
    }

    Item content()
    {
        return Stack{
            label("Zatím tu není žádná firma. Založte ji tlačítkem Nová firma (Alt+N).").visibleIf([this] {
                return !hasCompany();
            }),
            Grid(m_companies, {field(CompanyLine::name), field(CompanyLine::ico), field(CompanyLine::edition),
                               field(CompanyLine::place)})
                .readOnly()
                .onActivate([this] { finish(true); }),
        };
    }

    // Without a moved file this reads the current row, so the list must not be empty. The buttons
    // see to it by enabledIf, and ok() lets the dialog end only with a company or a moved file.
    QString folder() const { return m_movedFile ? *m_movedFile : (*m_companies.current())[CompanyLine::folder]; }

private:
    bool hasCompany() const { return !m_companies.isEmpty(); }
    // hasCompany() has to come first, as folder() needs a row.
    bool isLocal() const { return hasCompany() && !CompanyFolder(folder()).isOnServer(); }

    void read()
    {
        m_companies.records.clear();
        for (const ListedCompany& company : listedCompanies(oApp.installation)) {
            m_companies.records.push_back(Record(CompanyLine::table())
                                              .set(CompanyLine::name, company.name)
                                              .set(CompanyLine::ico, company.ico)
                                              .set(CompanyLine::edition, editionOf(company))
                                              .set(CompanyLine::place, placeOf(CompanyFolder(company.folder)))
                                              .set(CompanyLine::folder, company.folder));
        }
    }

    void show(const std::optional<ListedCompany>& added)
    {
        // Reads the list again even when nothing was added, as after a cancelled dialog. With a
        // company added, the cursor goes to the row with its folder, so that OK opens that one.
        read();
        for (int line = 0; added && line < m_companies.size(); ++line)
            if (m_companies.records[line][CompanyLine::folder] == added->folder)
                m_companies.moveTo(line);
    }

    /// A file that its company has left is opened at once, for the look back that its opening offers.
    void attach()
    {
        const std::optional<AttachedCompany> attached = askCompanyToAttach(oApp);
        if (attached && attached->hasMoved) {
            // Set before finish(), because ok() and folder() go by it.
            m_movedFile = attached->listed.folder;
            return finish(true);
        }
        show(attached ? std::optional(attached->listed) : std::nullopt);
    }

    void move()
    {
        askMoveToServer(oApp, folder());
        // The move may have changed where the company lies, so the rows are read anew.
        read();
    }

    void remove()
    {
        const QString question = QString("Odebrat firmu %1 ze seznamu? Její data zůstanou, kde jsou.");
        // Takes the entry off the list and leaves the data in place; attaching the company brings
        // it back.
        if (oApp.oMsg.lAnoNe(question.arg((*m_companies.current())[CompanyLine::name]), false, caption))
            takeOffList(oApp.installation, folder());
        read();
    }

    bool ok() override
    {
        if (m_movedFile)
            return true;
        // With an empty list, OK offers to found a company. The dialog closes if that gave one,
        // which show() has made the current row, and stays open if the user cancelled.
        if (!hasCompany())
            show(askNewCompany(oApp));
        return hasCompany();
    }

    Rows m_companies{CompanyLine::table()};
    // Set only for a file that its company has left; it then takes precedence over the current
    // row.
    std::optional<QString> m_movedFile;
};

} // namespace

std::optional<QString> vyberfirmu(Aplikace& oApp)
{
    CompanyChoice dialog(oApp);
    // The folder is read after run() has confirmed, while the dialog and its rows still exist.
    return dialog.run(dialog.content()) ? std::optional(dialog.folder()) : std::nullopt;
}

} // namespace kolt
