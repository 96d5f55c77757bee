/*
 * Lets a settings dialog edit freshly reloaded copies and stores them on OK. ok() checks first,
 * then writes the tables and the company's and user's settings in one transaction, and at the end
 * reloads the settings that the rest of the program uses.
 */
#include "app/dialogs/dlgconf.h"

namespace kolt {

namespace {

Settings freshCopy(Settings settings)
{
    // The parameter is a copy, so the reload leaves the caller's settings as they were.
    settings.reload();
    return settings;
}

} // namespace

dlgconf::dlgconf(Aplikace& oApp, const QString& caption)
    : Dialog(oApp, caption), company(oApp.company()), oFConfig(freshCopy(company.oFConfig)),
      oUConfig(freshCopy(company.oUConfig)), oAConfig(freshCopy(oApp.installation.oAConfig))
{}

Settings& dlgconf::settingsOf(Scope scope)
{
    if (scope == Scope::Installation)
        return oAConfig;
    return scope == Scope::Company ? oFConfig : oUConfig;
}

bool dlgconf::ok()
{
    if (!Dialog::ok() || !validace())
        return false;
    // Copies are stored, so that after a failure the working copies still know what was changed.
    Transaction transaction(company.db);
    storeTables();
    Settings(oFConfig).UlozKonfig();
    Settings(oUConfig).UlozKonfig();
    transaction.commit();
    // Stands outside the transaction, so it waits for the commit: if that throws, the
    // installation's settings stay unwritten.
    Settings(oAConfig).UlozKonfig();
    for (const Scope scope : {Scope::Company, Scope::User, Scope::Installation})
        company.settingsOf(scope).reload();
    oApp.settitulek();
    return true;
}

} // namespace kolt
