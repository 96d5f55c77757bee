/*
 * Sets up an open company and switches it to a user at login. Until then the user record is blank
 * and the user settings belong to an id that stands for nobody. Login replaces the record, rights
 * and settings together, and they must stay in step.
 */
#include "company/company.h"

#include "company/keys/edition.h"
#include "schema/system.h"
#include "schema/tables.h"

namespace kolt {

namespace {

constexpr Id nobody = -1;

} // namespace

// Members are initialised in the order of their declaration, so db must stay declared before the
// messages and settings that are built on it, and installation before now() reads its clock.
Company::Company(Installation& installation, QString folder, const Location& location, Opening opening)
    : installation(installation), sys_datapath1(std::move(folder)), db(location, companyTables(), opening),
      oMsg(installation.display, &db), oFConfig(db), oUConfig(db, nobody), oMojeAplikace{now().date()},
      m_user(Vrkuser::table())
{}

void Company::logIn(const Record& user)
{
    m_user = user;
    oUPrava = Rights(db, user);
    oUConfig = Settings(db, user.id());
}

void Company::setWorkingDate(Date date)
{
    // Throws when the date is refused, so the old working date stays in force.
    requireWorkingDate(oUPrava, date, now().date());
    oMojeAplikace.dDatum = date;
}

QString Company::cUzivatel() const
{
    return m_user[Vrkuser::jmeno];
}

Settings& Company::settingsOf(Scope scope)
{
    // Installation settings are shared by the companies opened from it; the other two scopes
    // belong to this object.
    if (scope == Scope::Installation)
        return installation.oAConfig;
    return scope == Scope::Company ? oFConfig : oUConfig;
}

bool Company::isPayroll() const
{
    return (*this)[cNazevProduktu].contains("MZD", Qt::CaseInsensitive);
}

} // namespace kolt
