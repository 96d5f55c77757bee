#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kolt {

class Aplikace;
class Company;
class frmhlav;
struct RegisterLayout;

/// The menus of the main window, in their order.
enum class Menu { Company, Invoicing, Receivables, Payables, Cash, Bank, Ledger, Office, Lists, Settings };

struct MenuEntry {
    Menu menu;
    QString caption;
    /// The register or the action that it opens.
    QString window;
    /// Where the user needs a right for it.
    QString area;
    QString shortcut;
    /// For entries of one edition only.
    std::function<bool(const Company&)> offered;
    /// The name of a submenu.
    QString group;
};

/// Every window of the program by its name, and the menu. Each module adds its own.
class Catalogue {
public:
    struct Register {
        std::function<std::unique_ptr<frmhlav>(Aplikace&)> makeEditor;
        std::function<RegisterLayout(frmhlav&)> layOut;
    };
    struct Command {
        QString area;
        int level;
        std::function<void(Aplikace&)> run;
    };

    /// The editor is made as `Editor(oApp, arguments...)`, so twins and archives are one class under several names.
    template <class Editor, class Layout, class... Arguments>
    void addRegister(const QString& name, Layout (*layOut)(Editor&), Arguments... arguments)
    {
        m_registers[name.toLower()] = {[=](Aplikace& oApp) { return std::make_unique<Editor>(oApp, arguments...); },
                                       [layOut](auto& editor) { return layOut(static_cast<Editor&>(editor)); }};
    }

    /// A dialog or a batch run. It starts only for a user who has the level in the area, if one is given.
    void addCommand(const QString& name, Command command) { m_commands[name.toLower()] = std::move(command); }
    void addMenuEntry(MenuEntry entry) { m_menu.push_back(std::move(entry)); }

    /// By a name in any case; null when there is none.
    const Register* findRegister(const QString& name) const;
    const Command* findCommand(const QString& name) const;
    const std::vector<MenuEntry>& menu() const { return m_menu; }

private:
    std::map<QString, Register> m_registers;
    std::map<QString, Command> m_commands;
    std::vector<MenuEntry> m_menu;
};

} // namespace kolt
