/*
 * Runs the user's actions and turns what they throw into messages, journal entries and, if the
 * user wishes, another try. guarded() calls the action and shows a Refusal as a warning; numbered
 * errors that a retry could help go to on_error_glo(), which remembers and journals them, asks the
 * user and returns the answer that drives the retry loop. Two flags shared with an event loop hook
 * keep one lost server from being told again and again. The open company comes and goes through
 * zalozobjekty() and zrusobjekty(), and the main window's title follows.
 */
#include "app/aplikace.h"

#include "app/dialogs/dialog.h"
#include "app/dialogs/message_box.h"
#include "app/shell/main_window.h"
#include "base/text.h"
#include "schema/system.h"
#include "store/store_error.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

namespace kolt {

namespace {

constexpr int unexpectedErrorNumber = 9999;
constexpr int blockedRecordWaitMs = 5000;

bool losesServer(int number)
{
    return number == static_cast<int>(StoreFault::Unreachable) ||
           number == static_cast<int>(StoreFault::ConnectionLost);
}

// No value means that the dialog was cancelled, while an empty string means OK with nothing typed.
std::optional<QString> askSecret(Aplikace& oApp, const QString& caption)
{
    QString secret;
    const bool given = Dialog(oApp, "Zadání hesla")
                           .run(Stack{label(caption), field("&Heslo", secret, types::Code(200)).password().width(30)});
    return given ? std::optional(secret) : std::nullopt;
}

/// What the error dialog shows on request: the system's or the server's own words. Where the program failed goes
/// only to the event journal.
QString detailsOf(const Error& error)
{
    // The cast gives null for an error that did not come from the store, and then only the error's
    // own details are left.
    const auto* store = dynamic_cast<const StoreError*>(&error);
    return joinFilled({error.details(), store ? store->serverSaid() : QString()}, "\n\n");
}

} // namespace

// Members are built in the order of their declaration, the main window last. The message callback
// reaches it through dialogParent(), so no message may be shown before that.
Aplikace::Aplikace(Catalogue catalogue, const QString& folder, Clock clock, std::shared_ptr<Desktop> desktop,
                   std::shared_ptr<Keychain> keychain)
    : installation(
          folder, [this](const Message& message) { return showMessage(dialogParent(), message); }, std::move(clock),
          std::move(desktop), std::move(keychain)),
      oMsg(installation.display), oSession(*this, std::move(catalogue)),
      m_mainWindow(std::make_unique<MainWindow>(*this))
{
    installation.secrets.setPrompt([this](const QString& caption) { return askSecret(*this, caption); });
    // The signal comes when the event loop is about to wait, which is when the follow-up failures
    // of one action are over, so the next loss of the server may be told again. The error dialog
    // waits in a loop of its own; m_tellingLostServer is true then and keeps the flag set.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, m_mainWindow.get(),
                     [this] { m_lostServerTold = m_tellingLostServer; });
    settitulek();
}

Aplikace::~Aplikace() = default;

// Callers ask hasCompany() first; without a company the assertion fails.
Company& Aplikace::company() const
{
    KOLT_ASSERT(m_company);
    return *m_company;
}

QWidget* Aplikace::dialogParent() const
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : m_mainWindow.get();
}

void Aplikace::zalozobjekty(std::unique_ptr<Company> company)
{
    m_company = std::move(company);
    settitulek();
}

void Aplikace::zrusobjekty()
{
    // The session lets go of its windows while the company still exists; after the reset,
    // company() would fail its assertion.
    oSession.uvolni_vsechny_forms();
    m_company.reset();
    settitulek();
}

void Aplikace::settitulek()
{
    m_mainWindow->showCompany();
}

bool Aplikace::guarded(const std::function<void()>& action, const QString& title)
{
    // Nothing is caught, shown or retried here, so the exception travels on to the code that
    // opened the transaction. A message box at this point would keep the transaction open while it
    // waits for the user.
    if (m_company && m_company->db.inTransaction()) { // what it throws has to end the transaction first
        action();
        return true;
    }
    // Each pass runs the whole action again from its beginning, so an action has to bear being
    // repeated after it failed halfway.
    for (bool retry = true; retry;) {
        try {
            action();
            return true;
        } catch (const Refusal& refusal) {
            oMsg.Vystraha(refusal.text(), refusal.title().isEmpty() ? title : refusal.title());
            retry = false;
        } catch (const Error& error) {
            const bool retryWritesNothing = error.number() == static_cast<int>(StoreFault::LookBackOnly) ||
                                            error.number() == static_cast<int>(StoreFault::TooLarge);
            if (retryWritesNothing) { // the user's entry, or the company's state, has to change first
                oMsg.Vystraha(error.text(), title);
                return false;
            }
            // Number 0 marks an error without a code. It is shown once, and the condition below
            // then skips on_error_glo(), so it is neither journalled nor retried.
            if (error.number() == 0)
                oMsg.Chyba(error.text(), title, error.details());
            retry = error.number() != 0 &&
                    on_error_glo(error.number(), error.text(), title, error.place(), detailsOf(error));
        } catch (const std::exception& error) {
            // Exceptions from outside the program's own error types carry no number, so they all
            // share this one.
            retry = on_error_glo(unexpectedErrorNumber, QString("Vnitřní chyba programu: ") + error.what(), title);
        }
    }
    return false;
}

bool Aplikace::on_error_glo(int number, const QString& message, const QString& action, const QString& place,
                            const QString& details)
{
    // Remembered and journalled before any question, so that this also happens for a lost server
    // that is not told again.
    ilastsyserror = number;
    clastsysmsg = message;
    journalError(number, message, place);
    if (number == static_cast<int>(StoreFault::Busy)) {
        // A blocked record gets a plain question in place of the error dialog, and Yes makes
        // guarded() run the action again.
        return oMsg.ask({Message::Kind::Error,
                         "Jiná stanice na počítačové síti již blokuje tento záznam.\n     Pokusit se o zápis znovu?",
                         "Nepodařilo se zamknout záznam!",
                         {Answer::Yes, Answer::No},
                         Answer::Yes,
                         blockedRecordWaitMs}) == Answer::Yes;
    }
    if (losesServer(number)) {
        if (m_lostServerTold)
            return false;
        // The first flag silences the failures that follow from this one; the second protects it
        // while the dialog below runs its own event loop.
        m_lostServerTold = m_tellingLostServer = true;
    }
    const ErrorChoice choice = dlgerror_ng(dialogParent(), number, message, action, details);
    // From here on the next wait of the event loop clears m_lostServerTold as well.
    m_tellingLostServer = false;
    if (choice == ErrorChoice::Quit)
        std::_Exit(EXIT_FAILURE); // no transaction is open, and the locks end with the process
    if (choice == ErrorChoice::Retry)
        m_lostServerTold = false; // the try again is the user's own
    return choice == ErrorChoice::Retry;
}

void Aplikace::journalError(int number, const QString& message, const QString& place)
{
    // The journal belongs to the company, so an error without an open one is not journalled.
    if (!m_company || number == static_cast<int>(StoreFault::Missing))
        return;
    EventJournal& journal = m_company->oZurnal;
    // Number 9999 with the message "abc" gives "PRGE=(9999) abc".
    const QString event = QString("PRGE=(%1) %2").arg(number).arg(message);
    if (m_company->user()[Vrkuser::tester]) {
        journal.logger("PRGE=MERROR=" + QString::number(number));
        journal.logger("PRGE=MESS=" + message);
        // The place may span several lines; joined by spaces it stays one line of the log.
        journal.logger("PRGE=MPROG=" + QString(place).replace('\n', ' '));
    }
    if (number == static_cast<int>(StoreFault::Busy)) // the journal would wait for the same writer
        return journal.logger(event);
    try {
        journal.udalost(event);
    } catch (const Error&) {
        journal.logger(event); // the database itself is what fails
    }
}

} // namespace kolt
