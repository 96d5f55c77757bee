/*
 * Fills the company menu and supplies two of the things it opens, the working date dialog and the
 * journal of events. A command is registered in the catalogue under a name, and its menu entry
 * carries the same name, by which the main window starts it when chosen. The two names must
 * therefore stay equal.
 */
#include "app/shell/module.h"

#include "app/dialogs/dialog.h"
#include "app/register/register_layout.h"
#include "app/shell/main_window.h"
#include "app/shell/start.h"
#include "app/shell/users_dialog.h"
#include "schema/system.h"

namespace kolt {

namespace {

void changeWorkingDate(Aplikace& oApp)
{
    Company& company = oApp.company();
    // A copy is edited, so cancelling leaves the company's date as it was.
    Date date = company.workingDate();
    Dialog dialog(oApp, "Pracovní datum");
    dialog.onOk = [&company, &date] {
        company.setWorkingDate(date);
        return true;
    };
    // Returning here keeps a cancelled change out of the journal.
    if (!dialog.run(field("Pracovní &datum", date, types::Day).required("Pracovní datum nemůže být prázdné!")))
        return;
    company.oZurnal.udalost("Pracovní datum " + date.toCzech()); // the right to correct documents goes by it
    oApp.settitulek();
}

/// The journal of events, for reading only.
class frmZurnal : public frmhlav {
public:
    explicit frmZurnal(Aplikace& oApp) : frmhlav(oApp, Zurnal::table().caption(), Zurnal::table(), "Konfig")
    {
        // With the sort by time below, the register opens at the end of that order.
        opensOnLast = true;
        sortBy(Zurnal::cas);
        hideTools({Tool::pridejh, Tool::zmena, Tool::uloz, Tool::vratit, Tool::vymazh});
    }
};

RegisterLayout eventsLayout(frmZurnal&)
{
    // The event text appears again under the list, where three lines give a long one more room.
    return {.columns = {field(Zurnal::cas), field(Zurnal::uzivatel).width(16), field(Zurnal::stanice).width(16),
                        field(Zurnal::udalost)},
            .underList = field("", Zurnal::udalost).lines(3)};
}

} // namespace

void addShellModule(Catalogue& catalogue)
{
    const auto add = [&](const QString& caption, const QString& name, const QString& shortcut,
                         const std::function<void(Aplikace&)>& run) {
        catalogue.addCommand(name, {.run = run});
        catalogue.addMenuEntry({Menu::Company, caption, name, {}, shortcut});
    };
    add("Pracovní datum…", "WorkingDate", "F11", changeWorkingDate);
    add("Změna hesla…", "Password", {}, changePassword);
    add("Uživatelé a práva…", "Users", {}, editUsers);
    catalogue.addRegister("Zurnal", eventsLayout);
    catalogue.addMenuEntry({Menu::Company, Zurnal::table().caption(), "Zurnal", "Konfig"});
    add("Jiná firma nebo uživatel…", "LeaveCompany", "F12", leaveCompany);
    // Goes through the window's closeEvent, so a register with unsaved edits can still stop the
    // program from ending.
    add("Konec", "UkonciApp", "Ctrl+Q", [](Aplikace& oApp) { oApp.mainWindow().close(); });
}

} // namespace kolt
