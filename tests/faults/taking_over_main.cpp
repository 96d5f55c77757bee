// A workstation without windows that takes a company over from its predecessor's folder, as the wizard does: the
// importer's settings and the run, under the company's exclusive lock.
//
//     kolt-taking-over FOLDER PREDECESSOR KILL sqlite PATH
//     kolt-taking-over FOLDER PREDECESSOR KILL postgres HOST DATABASE
//
// PREDECESSOR holds the predecessor's CONFIG.DBF and its data in DATA beside it; a company of the tax records takes
// it over from Lantra, any other from Pelmar. Given a KILL above 0, the program kills itself before the KILL-th
// statement of the take-over's transaction, the commit among them; given one below 0, it says "committing" before
// statement -KILL, the commit of a whole run, and runs to its end, as it does given 0.
//
// It prints "taking over" as it begins the take-over, and at the end "statements N", the statements of the transaction,
// and "taken over", or "not taken over" with what the run said. An error ends it with the error on its standard error.

#include "books/transfer/predecessor/run.h"
#include "books/transfer/predecessor/texts.h"
#include "company/company.h"
#include "company/keys/edition.h"
#include "program.h"
#include "schema/system.h"
#include "store/locks.h"

#include <csignal>
#include <iostream>

namespace kolt {

namespace {

void say(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

/// Counts the statements of the transaction, and kills the process before the one asked for, or tells of it.
void countStatements(Database& db, int kill, int& statements)
{
    db.beforeStatement = [&db, kill, &statements] {
        if (!db.inTransaction())
            return;
        if (++statements == kill)
            std::raise(SIGKILL);
        if (statements == -kill)
            say("committing");
    };
}

int work(const QStringList& arguments)
{
    const QString folder = arguments.value(1);
    const QString predecessor = arguments.value(2);
    const int kill = arguments.value(3).toInt();
    Installation installation(
        folder + "/installation", [](const Message& message) { return message.preferred; },
        [] { return DateTime(Date(2026, 1, 5), QTime(9, 30)); });
    Company company(installation, folder, locationOf(arguments.mid(4)));
    company.logIn(*company.db.first(Vrkuser::jmeno == "správce"));
    using namespace predecessor;
    const Importer& importer = *findImporter(company[lVrkDanEvid] ? Product::Lantra : Product::Pelmar, 924);
    const SourceFolder configFolder(predecessor);
    const SourceRecord config = *configFolder.table("CONFIG")->record(1);
    Locks locks(company.db);
    lockExclusively(locks);
    const MappingSource source{config};
    const TakeOverRequest request{
        .importer = &importer, .dataFolder = predecessor + "/DATA", .mapSettings = [&](Company& taking) {
            return mapConfiguration(importer, source, taking);
        }};
    int statements = 0;
    countStatements(company.db, kill, statements);
    say("taking over");
    const TakeOverResult result = takeOver(company, request);
    company.db.beforeStatement = nullptr;
    say(QString("statements %1").arg(statements));
    say(result.outcome == TakeOverResult::Outcome::Done ? "taken over" : "not taken over " + result.text());
    return EXIT_SUCCESS;
}

} // namespace

} // namespace kolt

int main(int argc, char** argv)
{
    return kolt::runProgram(argc, argv, kolt::work);
}
