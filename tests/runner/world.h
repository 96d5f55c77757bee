#pragma once

#include "app/aplikace.h"
#include "support/memory_platform.h"
#include "support/scratch_database.h"

#include <QPointer>

namespace kolt {

/// What a story plays in: companies, the workstations that have them open, and the clock.
class World {
public:
    struct CompanyKind {
        bool taxRecords = false;
        bool vatPayer = true;
        bool postgres = onPostgres();
    };

    /// The current workstation, without opening a company on it.
    Aplikace& program();
    /// The same with its company open. The first workstation makes a new company, the others open that one.
    Aplikace& app();
    Company& company() { return app().company(); }
    Database& db() { return company().db; }

    /// Gives the current workstation a new company of its own, with an administrator logged in.
    void createCompany(const CompanyKind& kind);
    /// Makes another company of the installation, named so and on the list of its companies, beside the one open:
    /// its administrator is the story's, whose password there is "heslo".
    void createOtherCompany(const QString& name, bool postgres);
    /// Such a company, open apart from the workstations.
    Company& otherCompany(const QString& name);
    /// Opens the workstation's company anew, as this user.
    void logIn(const QString& name);
    /// Goes on at the workstation. A message that the one left had on show stays open there, unanswered, and is that
    /// workstation's again once the story comes back to it.
    void switchTo(int workstation);
    int workstation() const { return m_current; }
    /// Whether the window is a message that another workstation left on show.
    bool isLeftOpen(const QWidget* window) const;
    /// Where the current workstation's company lies.
    const Location& location();
    /// Gives the current workstation a copy of the company kept under the name in the folder `store`, with the
    /// administrator logged in. False where none is kept.
    bool openCopy(const QString& store, const QString& name);
    /// Keeps a copy of the current workstation's company under the name, for openCopy() of a later run.
    void keepCopy(const QString& store, const QString& name);
    /// Ends the program on the current workstation and starts it again, with its files and keychain, and the same
    /// user logs in to the story's company. A company chosen after `start` is chosen again by `start`.
    void restart();

    /// Every company that is open, once.
    std::vector<Company*> companies();
    /// Puts the values of `variables` in place of "$NAME".
    QString expand(QString text) const;
    /// Removes the files and databases, for a run that cannot unwind.
    void removeFiles();

    /// Something that lives as long as the story, such as a loopback server.
    template <class T>
    T& kept()
    {
        std::shared_ptr<void>& slot = m_kept[typeid(T).name()];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    World();
    ~World();

    Date today{2026, 3, 10};
    std::map<QString, QString> variables;
    /// While a step answers the dialogs that it raises itself, what it does with each; the story waits meanwhile.
    std::function<void(QWidget& dialog)> answerDialog;
    const std::shared_ptr<MemoryDesktop> desktop = std::make_shared<MemoryDesktop>();

private:
    struct Workstation {
        std::unique_ptr<Aplikace> app;
        const ScratchDatabase* data = nullptr;
        std::shared_ptr<MemoryKeychain> keychain = std::make_shared<MemoryKeychain>();
    };

    QTemporaryDir m_folder;
    std::vector<std::unique_ptr<ScratchDatabase>> m_databases;
    std::map<std::string, std::shared_ptr<void>> m_kept;
    std::map<int, Workstation> m_workstations;
    std::map<QString, std::unique_ptr<Company>> m_others;
    std::vector<std::pair<QPointer<QWidget>, int>> m_leftOpen; // a message, and the workstation that it is of
    int m_current = 1;
};

} // namespace kolt
