#include "books/transfer/predecessor/run.h"

#include "books/fields.h"
#include "books/money/balances.h"
#include "books/transfer/predecessor/drawings.h"
#include "books/transfer/predecessor/exchange_differences.h"
#include "books/transfer/predecessor/expected_journal.h"
#include "books/transfer/predecessor/foreign.h"
#include "books/transfer/predecessor/journal.h"
#include "books/transfer/predecessor/kinds.h"
#include "books/transfer/predecessor/loaders.h"
#include "books/transfer/predecessor/tax_office.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "company/keys/edition.h"
#include "company/keys/periods.h"
#include "schema/code_lists.h"
#include "schema/jobs.h"
#include "schema/references.h"
#include "store/database.h"
#include "store/locks.h"

namespace kolt::predecessor {

namespace {

// The named steps after the loaders: what the predecessor does not keep, or keeps otherwise.

/// The units and the head office, which the predecessor does not keep.
void fillFixedLists(Run& run)
{
    Database& db = run.company.db;
    db.remove(Query(Cismj::table()));
    for (const char* unit : {"ks", "kg", "litr"})
        run.insert(Record(Cismj::table()).set(Cismj::mer_jed, QString(unit)));
    db.remove(Query(Cispobo::table()));
    run.insert(Record(Cispobo::table()).set(Cispobo::pobocka, 0).set(Cispobo::nazev, QString("Centrála")));
}

/// The predecessor keeps a register of the home currency in that currency alone: its figures in its own currency are
/// the same.
void takeOwnCurrencyFigures(Run& run, const Balances& balances)
{
    Database& db = run.company.db;
    const QString home = run.company[UcetniMena];
    for (Record account : db.select(balances.accounts)) {
        if (const QString currency = account.value(field::mena).text(); !currency.isEmpty() && currency != home)
            continue;
        const Record before = account;
        const Balances::Side& own = balances.own;
        const Balances::Side& kept = balances.home;
        account.set(own.opening, account[kept.opening])
            .set(own.receipts, account[kept.receipts])
            .set(own.expenditures, account[kept.expenditures])
            .set(own.closing, account[kept.opening] + account[kept.receipts] - account[kept.expenditures]);
        db.update(before, account);
    }
}

/// The balances as the predecessor stored them stay, and those that its documents do not make are told.
void checkBalances(Run& run)
{
    for (const Balances* balances : {&cashBalances(), &foreignCashBalances(), &bankBalances()}) {
        takeOwnCurrencyFigures(run, *balances);
        for (const QString& code : accountsOutOfBalance(run.company.db, *balances))
            run.differences << QString("%1 %2: zůstatek neodpovídá dokladům.").arg(balances->accounts.caption(), code);
    }
}

/// The predecessor's registers that have none here: their records stay behind, and the run says so.
void noteUntakenRegisters(Run& run)
{
    static const std::pair<const char*, const char*> untaken[] = {{"Objed2", "Evidence vydaných objednávek"},
                                                                  {"Vyk2", "Evidence provedených výkonů"},
                                                                  {"Vratky", "Evidence vrácené DPH"}};
    for (const auto& [source, name] : untaken) {
        const SourceTable* table = run.folder.table(source);
        int records = 0;
        if (table)
            table->forEach([&](const SourceRecord&) { ++records; });
        if (records > 0)
            run.untaken << QString("%1 (záznamů: %2)").arg(name).arg(records);
        run.folder.release(source);
    }
}

void noteOpenJobs(Run& run)
{
    for (const Record& job : run.company.db.select(Query(Zak1::table()).where(Zak1::splneno == Date())))
        run.openJobs.insert(job[Zak1::zakazka]);
}

qint64 recordsToRead(const SourceFolder& folder)
{
    qint64 total = 0;
    for (const Loader& loader : loaders())
        if (const SourceTable* table = folder.table(loader.source))
            total += table->recordCount();
    return total;
}

void loadAll(Run& run)
{
    loadTaxOffice(run);
    loadExchangeDifferences(run);
    loadNumberSeries(run);
    for (const Loader& loader : loaders()) {
        load(run, loader);
        run.folder.release(loader.source);
        if (loader.rows)
            run.folder.release(loader.rows->source);
        if (loader.target == &Zak1::table())
            noteOpenJobs(run);
    }
    drawTaxAdvances(run);
    fillFixedLists(run);
    foldJournal(run);
    mergeForeignRegisters(run);
    labelJournal(run);
    claimUnclaimedEntries(run);
    // The books of the tax records need it whatever the source: a receivable there posts to no other journal.
    if (run.taxRecords)
        postExpectedJournal(run);
    recountTurnovers(run);
    checkBalances(run);
    noteUntakenRegisters(run);
}

} // namespace

QString TakeOverResult::text() const
{
    switch (outcome) {
    case Outcome::Done:
        return {};
    case Outcome::Stopped:
        return "Načítání dat bylo přerušeno, firma zůstala beze změny.";
    case Outcome::Refused:
        break;
    }
    QStringList lines{"Data nebyla načtena, firma zůstala beze změny. Tyto záznamy nelze uložit tak, jak přišly:"};
    for (const RefusedRecord& record : refused)
        lines << record.line();
    return lines.join('\n');
}

bool Run::step()
{
    ++done;
    // A few times a second: a million records must not wait for a million paintings.
    if (const auto now = watch.clock(); now - reported >= watch.interval) {
        reported = now;
        watch.progress(done, std::max(done, total));
    }
    if (watch.cancelled && watch.cancelled())
        stopped = true;
    return !stopped;
}

void Run::insert(Record& record)
{
    constexpr int block = 1000;
    IdBlock& free = ids[&record.table()];
    if (free.next == free.end) {
        free.next = company.db.reserveIds(record.table(), block);
        free.end = free.next + block;
    }
    record.setValue(idColumn, Value(free.next++));
    company.db.insert(record);
}

bool holdsPredecessorData(const SourceFolder& folder)
{
    return std::ranges::any_of(sourceTables(), [&](const QString& name) { return folder.pathOf(name).has_value(); });
}

void lockExclusively(Locks& locks)
{
    if (!locks.tryCompany())
        throw Refusal(
            "S firmou právě pracuje jiná stanice a tato činnost vyžaduje výhradní přístup. Zkuste to později.");
}

TakeOverResult takeOver(Company& company, const TakeOverRequest& request, BatchWatch watch)
{
    Run run{.company = company,
            .folder = SourceFolder(request.dataFolder),
            .clean = request.clean,
            .taxRecords = company[lVrkDanEvid],
            .pelmar = request.importer->product == Product::Pelmar,
            .watch = std::move(watch)};
    TakeOverResult result;
    try {
        Transaction transaction(company.db, Additions::AtCommit);
        run.handedOn = request.mapSettings(company);
        run.closing = company[dVrkUzaverka];
        run.total = recordsToRead(run.folder);
        loadAll(run);
        if (run.refused.empty()) {
            company.oFConfig.UlozKonfig();
            transaction.commit();
            result.differences = run.differences;
            result.untaken = run.untaken;
            return result;
        }
        result.outcome = TakeOverResult::Outcome::Refused;
        result.refused = std::move(run.refused);
    } catch (const StoppedByUser&) {
        result.outcome = TakeOverResult::Outcome::Stopped;
    } catch (...) {
        company.oFConfig.reload();
        throw;
    }
    company.oFConfig.reload();
    return result;
}

} // namespace kolt::predecessor
