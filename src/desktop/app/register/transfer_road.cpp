/*
 * Leads the user through saving a register's records to a folder and through loading or updating
 * from one. Loading and both updates meet in run(), which settles the folder and the confirmation,
 * turns exceptions into messages and notes the outcome in ImportTurns; takeFrom() then reads the
 * package and hands it to the work given. With several registers, the caller passes one
 * ImportTurns through the load() calls in turn and calls finish() after the last, while the single
 * forms do so themselves.
 */
#include "app/register/transfer_road.h"

#include "app/aplikace.h"
#include "app/dialogs/file_choice.h"
#include "app/dialogs/frmteplo.h"
#include "app/register/attachments.h"
#include "books/transfer/export.h"
#include "books/transfer/paid_amounts.h"
#include "company/keys/folders.h"
#include "platform/files.h"
#include "store/locks.h"

namespace kolt {

namespace {

const char* const importTitle = "Import";
const char* const exportTitle = "Uložení do souboru";

bool isSameFolder(const QString& one, const QString& other)
{
    // The canonical path resolves links and "..", so that two spellings of one folder compare as
    // equal.
    return QDir(one).canonicalPath().compare(QDir(other).canonicalPath(), Qt::CaseInsensitive) == 0;
}

/// A replaced record's attachments and note go with it, in the import's own transaction, so that a failure after
/// the records were taken cannot be reported as an import that changed nothing.
Transfer forgettingAttachments(Transfer transfer)
{
    // The capture takes over the old function before the member is replaced, so the new one can
    // call it first and then forget the attachments. The test is needed because takeBack may be
    // empty, and calling an empty std::function throws.
    transfer.takeBack = [takeBack = std::move(transfer.takeBack)](Company& company, const Record& record) {
        if (takeBack)
            takeBack(company, record);
        forgetAttachmentsAndNote(company.db, record);
    };
    return transfer;
}

/// What the progress window of an import says while the documents are matched with their journal documents and posted.
QString preparingPostings(const Company& company, const Transfer& transfer)
{
    // An empty text makes takeFrom() show no action.
    return packageJournal(company, transfer) ? "Připravuji zaúčtování dokladů. Prosím, čekejte.." : QString();
}

} // namespace

void ImportTurns::finish(const Messages& oMsg) const
{
    // Without a confirmation no package was tried, so there is no outcome to tell.
    if (!confirmed)
        return;
    // One failure outweighs the successes: if the first of two packages was taken and the second
    // was not, the user gets the warning.
    if (failed)
        oMsg.Vystraha("Import souborů nebyl úspěšný.", importTitle);
    else
        oMsg.Info("Import souborů byl dokončený.", importTitle);
}

TransferRoad::TransferRoad(Aplikace& oApp, Transfer transfer, bool ArchivData)
    : m_app(oApp), m_company(oApp.company()), m_transfer(forgettingAttachments(std::move(transfer))),
      m_intoArchive(ArchivData)
{}

QString TransferRoad::chooseFolder(const QString& title) const
{
    const QString usual = m_company[cVrkPrenosAdr];
    // An empty path stands for the current directory in QDir and would pass exists(), hence the
    // separate test. The namespace is named because this method hides the free function.
    return kolt::chooseFolder(m_app, title, !usual.isEmpty() && QDir(usual).exists() ? usual : QDir::rootPath());
}

void TransferRoad::save(const Query& records) const
{
    // Comes before the folder dialog, so that the right is settled before the user is asked for
    // anything.
    if (m_transfer.requireExportRight)
        m_transfer.requireExportRight(m_company);
    const QString folder = chooseFolder(exportTitle);
    if (folder.isEmpty())
        return;
    // Registers share the names of the journal's files, so one folder cannot hold two of their packages.
    const auto isThere = [&](const PackageTable& listed) {
        return bool(findFile(folder, packageFileName(*listed.table)));
    };
    if (std::ranges::any_of(coprevadet(m_company, m_transfer), isThere) &&
        !m_company.oMsg.lAnoNe("Složka již obsahuje soubory dřívějšího přenosu. Přepsat je?", false, exportTitle))
        return;

    // Declared outside the block, whose end closes the waiting window before the count is told.
    qsizetype saved = 0;
    {
        const frmteplo waiting(m_app, exportTitle);
        saved = savePackage(m_company, m_transfer, records, folder, askingUser(m_company.oMsg));
    }
    m_company.oMsg.Info(QString("Počet uložených záznamů: %1").arg(saved), exportTitle);
}

bool TransferRoad::load() const
{
    ImportTurns turns;
    const bool taken = load(turns);
    turns.finish(m_company.oMsg);
    return taken;
}

bool TransferRoad::load(ImportTurns& turns) const
{
    // run() tests this too, but only after the question about replacing, which must not come up
    // again once the import has ended.
    if (turns.ended)
        return false;
    ImportOptions options = importOptions(m_company, m_transfer);
    options.ArchivData = m_intoArchive;
    if (asksToReplace(m_company, m_transfer)) {
        const Answer answer = m_company.oMsg.AnoNeCanc("Vymazat původní záznamy?", "Nahradit nebo přidat", false);
        if (answer == Answer::Cancel) {
            // Cancelling ends the import for the registers that follow as well.
            turns.ended = true;
            return false;
        }
        // Where the question is not asked, the value from importOptions() stays.
        options.prihr_mazat = answer == Answer::Yes;
    }
    // Refers to the local options, including the answer just given; run() calls it before this
    // method returns.
    const Reading work = [&](PackageReader& package, const Progress& progress) {
        const ImportResult result = importPackage(m_company, m_transfer, package, options, progress);
        return Told{result.warnings, result.faults()};
    };
    const QString action =
        m_transfer.importAction.isEmpty() ? preparingPostings(m_company, m_transfer) : m_transfer.importAction;
    return run(options, DeletedRecords::Skipped, work, action, turns);
}

bool TransferRoad::update(const Work& work, DeletedRecords deleted, const QString& action) const
{
    // Takes all the documents of the package in one portion. Each line returned counts as one
    // fault, so three lines give three faults and takeFrom() has none to add.
    const Reading whole = [&work](PackageReader& package, const Progress& progress) {
        QStringList lines = work(package.next(package.documents()), progress);
        const qsizetype faults = lines.size();
        return Told{std::move(lines), faults};
    };
    return runAlone({}, deleted, whole, action);
}

bool TransferRoad::updatePayments(DeletedRecords deleted) const
{
    // The locks are taken before the folder is asked for, so a refusal comes ahead of the
    // questions. They are declared here because the work uses them by pointer until update()
    // returns.
    Locks locks(m_company.db);
    try {
        lockForPaymentUpdate(locks, m_transfer);
    } catch (const Refusal& refusal) {
        m_company.oMsg.Vystraha(refusal.text(), refusal.title());
        return false;
    }
    const Work work = [this, &locks](Package package, const Progress&) {
        return aktzapl(m_company, m_transfer, std::move(package), &locks);
    };
    return update(work, deleted, "Aktualizuji údaje o zaplacení. Čekejte....");
}

bool TransferRoad::runAlone(const ImportOptions& options, DeletedRecords deleted, const Reading& work,
                            const QString& action) const
{
    // Fresh turns for this one run, so the folder and the confirmation are asked for anew.
    ImportTurns turns;
    const bool taken = run(options, deleted, work, action, turns);
    turns.finish(m_company.oMsg);
    return taken;
}

bool TransferRoad::run(const ImportOptions& options, DeletedRecords deleted, const Reading& work, const QString& action,
                       ImportTurns& turns) const
{
    if (turns.ended)
        return false;
    const Messages& oMsg = m_company.oMsg;
    // A folder is noted only once the import is confirmed, so one that is filled in comes from an
    // earlier run.
    const bool given = !turns.folder.isEmpty();
    const QString folder = given ? turns.folder : chooseFolder("Přihrání ze souboru");
    if (folder.isEmpty())
        return false;
    // The folder was chosen for the registers before, and holds nothing of this one.
    if (given && !findFile(folder, packageFileName(m_transfer.table)))
        return false;
    if (isSameFolder(folder, m_company.sys_datapath1)) {
        oMsg.Chyba("Nemá smysl importovat z právě zpracovávané firmy.", "Chyba");
        turns.ended = true;
        return false;
    }
    if (!turns.confirmed && !oMsg.lAnoNe("Přejete si provést import souborů?", true, importTitle)) {
        turns.ended = true;
        return false;
    }
    // Noted before the package is read, so that after a failure the next run still knows the
    // folder and finish() has something to report.
    turns.folder = folder;
    turns.confirmed = true;

    // Stays false when an exception is caught below and when the user declines to go on without
    // optional files; both count as failed. The handlers are tried from the top, so a refused
    // package gets its own wording ahead of the general ones. An exception of another kind passes
    // through and leaves the turns without an outcome.
    bool taken = false;
    try {
        taken = takeFrom(folder, options, deleted, work, action);
    } catch (const RefusedPackage& refusal) {
        oMsg.Vystraha(turns.refusedLead.isEmpty() ? refusal.text() : turns.refusedLead + " " + refusal.reasons(),
                      refusal.title());
    } catch (const Refusal& refusal) {
        oMsg.Vystraha(refusal.text(), refusal.title().isEmpty() ? importTitle : refusal.title());
    } catch (const Error& error) {
        oMsg.Chyba(error.text(), importTitle);
    }
    (taken ? turns.taken : turns.failed) = true;
    return taken;
}

// Returns false only when the user declines over missing optional files; other failures leave as
// exceptions, which run() reports.
bool TransferRoad::takeFrom(const QString& folder, const ImportOptions& options, DeletedRecords deleted,
                            const Reading& work, const QString& action) const
{
    PackageReader package(m_company, m_transfer, folder, deleted);
    // The transfer's own adjustment comes before the check for missing files, which asks the
    // package for its tables again.
    if (m_transfer.imp3_upr) {
        Package tables = package.tables();
        m_transfer.imp3_upr(m_company, tables);
    }
    const MissingFiles missing = missingFiles(m_company, m_transfer, package.tables(), options);
    if (!missing.required.isEmpty())
        throw Error(missing.refusal());
    if (!missing.optional.isEmpty() && !m_company.oMsg.lAnoNe(missing.question(), true, importTitle))
        return false;

    // Opened after the last question, so the progress window appears once the work really begins.
    frmteplo window(m_app, importTitle);
    if (!action.isEmpty())
        window.ZapisAkci(action);
    const Told told = work(package, window.progress());
    for (const QString& warning : told.lines)
        window.ZapisTextChyby(warning);
    // The lines written above stand for one fault each, so only the rest is added: two lines that
    // tell of five faults add three.
    window.countFaultsTold(static_cast<int>(told.faults - told.lines.size()));
    window.Chyba();
    return true;
}

} // namespace kolt
