#pragma once

#include "app/session.h"
#include "company/company.h"

class QWidget;

namespace kolt {

class MainWindow;

/// The running program: its installation, its main window, and the open company if there is one.
class Aplikace {
public:
    /// `folder` is where the installation keeps its settings and its list of companies.
    Aplikace(Catalogue catalogue, const QString& folder, Clock clock,
             std::shared_ptr<Desktop> desktop = systemDesktop(), std::shared_ptr<Keychain> keychain = systemKeychain());
    ~Aplikace();

    bool hasCompany() const { return bool(m_company); }
    Company& company() const;
    MainWindow& mainWindow() const { return *m_mainWindow; }
    /// What a new dialog belongs to: the dialog that is open now, or else the main window.
    QWidget* dialogParent() const;

    /// Begins the work in a company whose user has logged in.
    void zalozobjekty(std::unique_ptr<Company> company);
    /// Releases the company and its windows.
    void zrusobjekty();
    /// Shows the company, the user and the working date in the main window.
    void settitulek();

    /// Runs an action of the user's. What it throws is shown to them, and they may have it tried again.
    /// False when it was abandoned. `title` is for warnings that bring none.
    bool guarded(const std::function<void()>& action, const QString& title = {});

    Installation installation;
    /// Message boxes, also while no company is open.
    const Messages oMsg;
    /// The windows.
    Session oSession;
    /// The number of the last run-time error.
    int ilastsyserror = 0;
    /// The message of the last run-time error.
    QString clastsysmsg;

private:
    /// The handler of errors that nobody caught. True when the action is to be tried again.
    /// `action` names what the user was doing, `place` where the program failed (for the event journal only), and
    /// `details` what the dialog shows folded: the system's or the server's own words.
    bool on_error_glo(int number, const QString& message, const QString& action, const QString& place = {},
                      const QString& details = {});
    void journalError(int number, const QString& message, const QString& place);

    std::unique_ptr<Company> m_company;
    std::unique_ptr<MainWindow> m_mainWindow;
    /// A server out of reach is told once for what the user did: what follows from it (the window's refresh, the
    /// fields that read the database again) fails without a word of its own until the program waits for the user.
    bool m_lostServerTold = false;
    bool m_tellingLostServer = false;
};

} // namespace kolt
