/*
 * Takes the user from the list of companies to an open, logged-in company. A chosen company is
 * opened into a local pointer, the login runs against it, and success alone moves it into the
 * application. Any other outcome destroys it and shows the list again. Leaving a company closes
 * the registers, drops the session and goes back into the same loop.
 */
#include "app/shell/start.h"

#include "app/dialogs/dialog.h"
#include "app/shell/company_choice.h"
#include "app/shell/main_window.h"
#include "company/companies.h"
#include "company/keys/identity.h"
#include "company/passwords.h"
#include "schema/system.h"
#include "store/store_error.h"

namespace kolt {

namespace {

/// Logs a user in to the company. False when they give up.
bool login(Aplikace& oApp, Company& company)
{
    Login typed;
    Date workingDate = company.workingDate();
    // With exactly one user the name is filled in and the focus starts on the password. With two
    // or more the name stays empty and takes the focus.
    if (company.db.count(Vrkuser::table()) == 1)
        typed.name = company.db.value(Vrkuser::jmeno, Vrkuser::table()).text();

    Dialog dialog(oApp, "Přihlášení");
    dialog.onOk = [&] {
        // The exchange empties typed.password as it is passed on, so a refused attempt does not
        // keep it.
        const auto user = authenticate(company.db, typed.name, std::exchange(typed.password, {}));
        if (!user) {
            company.oZurnal.udalost("Odmítnuté přihlášení"); // without the name, which may be a mistyped password
            dialog.focus("password");
            throw Refusal("Nesprávné jméno nebo heslo.");
        }
        // Caught just to move the focus to the date; the refusal itself goes on to the dialog.
        try {
            requireWorkingDate(Rights(company.db, *user), workingDate, company.now().date());
        } catch (const Refusal&) {
            dialog.focus("date");
            throw;
        }
        // Reached after both the password and the date have passed, so a refusal leaves the
        // company without a user logged in and its working date unchanged.
        company.logIn(*user);
        company.setWorkingDate(workingDate);
        company.oZurnal.udalost("Přihlášení");
        return true;
    };
    dialog.focus(typed.name.isEmpty() ? "name" : "password");
    return dialog.run(Stack{
        label(company[cVrkFirma], TextStyle::Heading),
        Form{
            field("Pracovní &datum", workingDate, types::Day)
                .required("Pracovní datum nemůže být prázdné!")
                .named("date"),
            field("&Jméno", typed.name, types::Name(30)).width(26).named("name"),
            field("&Heslo", typed.password, types::Code(200)).password().width(26).named("password"),
        },
    });
}

/// A file that its company has left opens only when the user asks for it, and then only to be read.
std::unique_ptr<Company> openOrLookBack(Aplikace& oApp, const QString& folder)
{
    // The normal opening is tried first. Errors other than Moved go on to the caller, and
    // declining the look back gives null.
    try {
        return openCompany(oApp.installation, folder);
    } catch (const StoreError& error) {
        if (error.fault() != StoreFault::Moved)
            throw;
        if (!oApp.oMsg.lAnoNe(error.text() + "\n\nOtevřít soubor jen ke čtení, k nahlédnutí do stavu firmy z doby "
                                             "přesunu? Nic se do něj nezapíše.",
                              false, "Otevření firmy"))
            return nullptr;
    }
    return openCompany(oApp.installation, folder, Opening::ReadOnly);
}

} // namespace

void enterCompany(Aplikace& oApp)
{
    // Declining the look back or cancelling the login leaves hasCompany() false, which brings the
    // list up again.
    while (!oApp.hasCompany()) {
        const auto folder = vyberfirmu(oApp);
        if (!folder)
            return void(oApp.mainWindow().close());
        oApp.guarded(
            [&] {
                auto company = openOrLookBack(oApp, *folder);
                // Null means that the user declined the look back, so there is nothing to log in
                // to.
                if (company && login(oApp, *company))
                    oApp.zalozobjekty(std::move(company));
            },
            "Otevření firmy");
    }
}

void leaveCompany(Aplikace& oApp)
{
    // Must come before zrusobjekty, since registers may still hold unsaved edits of this company.
    // When the user keeps one open, the company stays open too.
    if (!oApp.mainWindow().closeAll())
        return;
    oApp.zrusobjekty();
    enterCompany(oApp);
}

} // namespace kolt
