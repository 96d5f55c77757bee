/*
 * Builds and keeps the state that a story's steps share: a program for each workstation, the
 * scratch databases behind their companies, and the variables put into the story's words. Programs
 * and companies are made when first asked for, so a step can call app() without preparing
 * anything. A workstation only points at its database, which the world owns. Opening a company
 * closes the one before it on that workstation and hands the new one to its program.
 */
#include "runner/world.h"

#include "app/shell/main_window.h"
#include "company/company_folder.h"
#include "company/company_list.h"
#include "company/keys/edition.h"
#include "company/keys/identity.h"
#include "company/keys/vat.h"
#include "company/passwords.h"
#include "company/starter_data.h"
#include "modules.h"
#include "runner/story.h"
#include "schema/system.h"
#include "support/samples.h"

#include <QApplication>
#include <QMessageBox>
#include <QUuid>

#include <algorithm>

namespace kolt {

namespace {

// logIn() finds a user by exact name, so app(), openCopy() and keepCopy() rely on companies being
// created with this one.
constexpr auto administrator = "správce";

} // namespace

World::World()
{
    variables["TMP"] = m_folder.filePath("files");
    variables["SAMPLES"] = samplePath({});
    variables["SERVER"] = qEnvironmentVariable("KOLT_TEST_SERVER");
    variables["UNIQUE"] = QUuid::createUuid().toString(QUuid::Id128);
    // Where the benchmark keeps what it makes once, beside its companies.
    variables["BENCH"] = qEnvironmentVariable("KOLT_BENCH_COMPANIES", variables["TMP"]);
    QDir().mkpath(variables["TMP"]);
    qputenv("HOME", variables["TMP"].toUtf8()); // what the program offers as a default must not be the tester's folder
}

// Members go in reverse order of declaration: the other companies, the workstations with their
// programs, the kept objects, the databases and last the folder. No company held here outlives its
// database.
World::~World() = default;

Aplikace& World::program()
{
    Workstation& workstation = m_workstations[m_current];
    auto& app = workstation.app;
    if (!app) {
        // The clock reads `today` at each call, so a story that changes the date changes it for
        // programs already running. The time of day stays 9:30.
        app = std::make_unique<Aplikace>(
            allModules(), m_folder.filePath(QString("workstation%1").arg(m_current)),
            [this] { return DateTime(today, QTime(9, 30)); }, desktop, workstation.keychain);
        app->mainWindow().resize(1366, 700); // what a screen of 1366 x 768 leaves
        app->mainWindow().show();
    }
    return *app;
}

Aplikace& World::app()
{
    // On a second workstation without a company, m_databases already holds the first one's
    // database, so logIn() opens that instead of creating another.
    if (!program().hasCompany())
        m_databases.empty() ? createCompany({}) : logIn(administrator);
    return program();
}

void World::createCompany(const CompanyKind& kind)
{
    program().zrusobjekty();
    // The vector holds pointers, so this reference and the workstation's `data` stay valid when
    // later companies make it grow.
    const ScratchDatabase& data = *m_databases.emplace_back(std::make_unique<ScratchDatabase>(kind.postgres));
    m_workstations[m_current].data = &data;
    auto company = std::make_unique<Company>(program().installation, data.folder(), data.location(), Opening::New);
    Record user = Record(Vrkuser::table()).set(Vrkuser::jmeno, administrator).set(Vrkuser::spravce, true);
    company->db.insert(user);
    company->logIn(user);
    company->oFConfig.set(cVrkFirma, "Ukázka s.r.o.").set(cVrkIco, "12345679");
    company->oFConfig.set(lVrkDanEvid, kind.taxRecords).set(lVrkPlatceDph, kind.vatPayer);
    addStarterData(*company);
    program().zalozobjekty(std::move(company));
}

void World::createOtherCompany(const QString& name, bool postgres)
{
    const ScratchDatabase& data = *m_databases.emplace_back(std::make_unique<ScratchDatabase>(postgres));
    if (const auto* server = std::get_if<DatabaseServer>(&data.location()))
        CompanyFolder(data.folder()).setServer(*server);
    auto company = std::make_unique<Company>(program().installation, data.folder(), data.location(), Opening::New);
    company->db.insert(Record(Vrkuser::table())
                           .set(Vrkuser::jmeno, administrator)
                           .set(Vrkuser::spravce, true)
                           .set(Vrkuser::heslo, hashPassword("heslo")));
    company->logIn(*company->db.first(Vrkuser::jmeno == administrator));
    company->oFConfig.set(cVrkFirma, name).set(cVrkIco, "87654321");
    addStarterData(*company);
    putOnList(program().installation, {company->sys_datapath1, name, "87654321"});
    // The company is kept here and not handed to a program, so the workstation's own company stays
    // open, and its `data` is untouched.
    m_others[name] = std::move(company);
}

Company& World::otherCompany(const QString& name)
{
    if (!m_others.contains(name))
        fail("there is no other company " + name);
    return *m_others[name];
}

const Location& World::location()
{
    // Called for its effect: where no company is open, this opens one and thereby sets the `data`
    // read below.
    app();
    return m_workstations[m_current].data->location();
}

bool World::openCopy(const QString& store, const QString& name)
{
    program().zrusobjekty();
    auto data = std::make_unique<ScratchDatabase>();
    // A failed copy never joins m_databases, and `data` still points at the earlier database,
    // which the next app() can open again.
    if (!data->takeCopy(store, name))
        return false;
    m_workstations[m_current].data = m_databases.emplace_back(std::move(data)).get();
    logIn(administrator);
    return true;
}

void World::keepCopy(const QString& store, const QString& name)
{
    const ScratchDatabase* data = m_workstations[m_current].data;
    if (!data)
        fail("this workstation has no company of its own to keep");
    program().zrusobjekty(); // nobody may have the database open while it is copied
    data->keepCopy(store, name);
    // Whoever was logged in before, the administrator is afterwards.
    logIn(administrator);
}

void World::logIn(const QString& name)
{
    program().zrusobjekty();
    // A reference to the pointer, so that the fallback to the first database is remembered as this
    // workstation's own.
    const ScratchDatabase*& data = m_workstations[m_current].data;
    data = data ? data : m_databases.at(0).get();
    auto company = std::make_unique<Company>(program().installation, data->folder(), data->location());
    const auto user = company->db.first(Vrkuser::jmeno == name);
    if (!user)
        fail("there is no user " + name);
    company->logIn(*user);
    program().zalozobjekty(std::move(company));
}

void World::switchTo(int workstation)
{
    QWidget* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A message of workstation 1 may still be the active one while the story is at 2. Without the
    // second test, going on to 3 would record it again as a message of 2.
    if (message && !isLeftOpen(message))
        m_leftOpen.emplace_back(message, m_current);
    m_current = workstation;
    // Forgets messages that have since been destroyed and those of the workstation now entered:
    // back at 1, the entries marked 1 go, and its message can be answered again.
    std::erase_if(m_leftOpen, [&](const auto& left) { return !left.first || left.second == m_current; });
}

bool World::isLeftOpen(const QWidget* window) const
{
    return window && std::ranges::any_of(m_leftOpen, [&](const auto& left) {
               return left.first == window && left.second != m_current;
           });
}

void World::restart()
{
    Workstation& workstation = m_workstations[m_current];
    const bool storysCompany = workstation.data && program().hasCompany(); // not one chosen after `start`
    // Read before the reset below, which destroys the program and its company. With no name,
    // nothing is opened here, and program() starts the program anew when next asked.
    const QString user = storysCompany ? program().company().cUzivatel() : QString();
    workstation.app.reset();
    if (!user.isEmpty())
        logIn(user);
}

std::vector<Company*> World::companies()
{
    // Two workstations in the same folder share one key, so their company is listed once, through
    // the one with the higher number. The result is in order of folder.
    std::map<QString, Company*> byFolder;
    for (const auto& [number, workstation] : m_workstations)
        if (workstation.app && workstation.app->hasCompany())
            byFolder[workstation.app->company().sys_datapath1] = &workstation.app->company();
    std::vector<Company*> companies;
    for (const auto& [folder, company] : byFolder)
        companies.push_back(company);
    return companies;
}

QString World::expand(QString text) const
{
    // Names are replaced in alphabetical order, wherever they occur: with TMP set to /x, "$TMP/a"
    // becomes "/x/a". A name that is not in `variables` stays as written.
    for (const auto& [name, value] : variables)
        text.replace('$' + name, value);
    return text;
}

void World::removeFiles()
{
    // The kept objects go first, so that their destructors run while the story's files still
    // exist.
    m_kept.clear();
    m_folder.remove();
    for (const auto& database : m_databases)
        QDir(database->folder()).removeRecursively();
}

} // namespace kolt
