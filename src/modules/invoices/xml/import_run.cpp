/*
 * Runs an import of invoice files into a register: the user chooses the format, the files are
 * listed, the options are asked for, and then each file is read, written and archived in turn. A
 * Batch carries the steps of each file, while ImportRun collects the outcome by file name for the
 * log. An error inside a file's steps is noted there and thrown on to the batch. Cancelling the
 * format or the options returns a run that has not started; finding no file throws.
 */
#include "invoices/xml/import_run.h"

#include "base/error.h"
#include "books/batch.h"
#include "company/company.h"
#include "company/keys/exchange.h"
#include "platform/files.h"
#include "schema/invoices.h"
#include "schema/payables.h"
#include "store/database.h"

#include <QDir>
#include <QFile>

namespace kolt {
namespace {

const QString readingTitle = "Načtení XML souboru";
/// What a run of one format reads.
struct FormatOfRun {
    QString extension;
    bool skipsForeignFiles;
};

/// The files of a folder that the import takes.
QStringList filesIn(const QString& folder, const FormatOfRun& format)
{
    QStringList files;
    const QDir dir(folder);
    // Sorted by name, which makes the order of import, and so of the appended documents,
    // repeatable.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        // The suffix is what follows the last dot, compared without case: "FA2401.isdoc" is taken
        // for "ISDOC".
        if (QFileInfo(name).suffix().compare(format.extension, Qt::CaseInsensitive) == 0 &&
            !(format.skipsForeignFiles && name.startsWith("MRVFAZ", Qt::CaseInsensitive)))
            files << dir.filePath(name);
    }
    return files;
}

bool isFolder(const QString& path)
{
    // QDir of an empty path means the current directory, which exists, so an unset folder has to
    // be ruled out first.
    return !path.isEmpty() && QDir(path).exists();
}

/// The files of the run: the watched folder's, or the one or the folder that the user chooses.
QStringList listFiles(Company& company, const ImportedRegister& target, const FormatOfRun& format,
                      XmlImportDialogs& dialogs)
{
    const QString watched = company[target.folder].trimmed();
    const bool oneFile = company[target.oneFile];
    QStringList files;
    // In the one-file mode the watched folder is not listed; it merely offers a place for the
    // dialog to start.
    if (!oneFile && isFolder(watched))
        files = filesIn(watched, format);
    // A watched folder that holds no fitting file leads to the question too, just as one that is
    // unset or does not exist.
    if (files.isEmpty()) {
        const QString start = isFolder(watched) ? watched : QString();
        if (oneFile) {
            if (const QString chosen = dialogs.chooseFile(start); !chosen.isEmpty())
                files << chosen;
        } else if (const QString folder = dialogs.chooseFolder(start); !folder.isEmpty()) {
            files = filesIn(folder, format);
        }
    }
    // A cancelled choice ends here as well, with the same refusal as an empty folder.
    if (files.isEmpty())
        throw Refusal("Nebyl nalezen žádný soubor.", readingTitle);
    return files;
}

/// "_20240131_154502"
QString runStampOf(const DateTime& now)
{
    // Taken once for the whole run, so its files share one stamp in the archive.
    return "_" + now.toQDateTime().toString("yyyyMMdd_HHmmss");
}

/// Moves a file into the archive under its name and the run's stamp: FA2401.ISDOC becomes
/// FA2401_20240131_154502.ISDOC. A file of the same name is replaced only under the stamped name.
QString archivedName(const QString& file, const QString& stamp)
{
    const QFileInfo info(file);
    // The base name reaches to the last dot, so FA.24.01.ISDOC keeps "FA.24.01" before the stamp.
    return info.completeBaseName() + stamp + "." + info.suffix();
}

/// Nothing when the file was moved, or was kept back by the user's choice; else why it could not be.
QString archive(const QString& file, const QString& folder, const QString& stamp, XmlImportDialogs& dialogs)
{
    // An empty stamp means that the file keeps its own name in the archive, and then the user is
    // asked before an older file is replaced.
    const QString target =
        QDir(folder).filePath(stamp.isEmpty() ? QFileInfo(file).fileName() : archivedName(file, stamp));
    if (QFile::exists(target)) {
        if (stamp.isEmpty() && !dialogs.replaceArchived(target))
            return "Soubor zůstal ve složce importu, protože archiv už soubor tohoto jména má.";
        // Neither QFile::rename nor QFile::copy overwrites an existing file, so the old one has to
        // go first. If it cannot be removed, both attempts below fail and the message tells it.
        QFile::remove(target);
    }
    if (QFile::rename(file, target))
        return {};
    // Tried where renaming fails. A copy whose original cannot be deleted still counts as a
    // failure, since the file would be found again by the next run.
    if (QFile::copy(file, target) && QFile::remove(file))
        return {};
    return "Soubor se nepodařilo přesunout do archivní složky " + folder + ".";
}

} // namespace

qsizetype ImportRun::importedCount() const
{
    return std::ranges::count_if(files, &ImportedFile::imported);
}

QString ImportRun::log() const
{
    QStringList lines;
    for (const ImportedFile& file : files) {
        // Gives a line such as "FA2401.ISDOC: nenačten (reason)"; several reasons stand in one
        // pair of brackets.
        QString line = file.name + ": " + (file.imported ? "načten" : "nenačten");
        if (!file.reasons.isEmpty())
            line += " (" + file.reasons.join(" ") + ")";
        lines << line;
    }
    return lines.join('\n');
}

const ImportedRegister& issuedInvoicesImport()
{
    static const ImportedRegister target{Poh1::table(), cVrkPoh1Imp, cVrkPoh1ImpZ, lVrkPoh1ImpJeden};
    return target;
}

const ImportedRegister& receivedAdvancesImport()
{
    static const ImportedRegister target{Zav3::table(), cVrkZav3Imp, cVrkZav3ImpZ, lVrkZav3ImpJeden, false, false};
    return target;
}

ImportRun importInvoiceFiles(Company& company, const ImportedRegister& target, XmlImportDialogs& dialogs,
                             const QString& schemaFolder, const Progress& progress)
{
    const QString stamp = runStampOf(company.now());
    ImportRun run;
    // An unset answer means cancelled and leaves started false, as the options do below.
    const std::optional<XmlFormat> chosen = dialogs.Xml_form();
    if (!chosen)
        return run;
    const bool isEdi = *chosen == XmlFormat::Edi;
    const FormatOfRun format{isEdi ? "XML" : "ISDOC", target.skipsForeignFiles};
    const QStringList files = listFiles(company, target, format, dialogs);
    const std::optional<FileImporter> importer = dialogs.options();
    if (!importer)
        return run;
    run.started = true;
    // EDI files are read without schemas, so the folder is passed on for ISDOC alone.
    const IsdocSchemas schemas(isEdi ? QString() : schemaFolder);
    const QString archiveFolder = company[target.archive].trimmed();

    Batch batch(company.db, {}, std::ssize(files), {.progress = progress});
    for (const QString& file : files) {
        // The reference holds until the next file is appended, so it must not be kept beyond this
        // pass of the loop.
        ImportedFile& outcome = run.files.emplace_back(ImportedFile{.name = QFileInfo(file).fileName()});
        std::optional<ReceivedDocument> read;
        ImportedDocument imported;
        // The batch keeps the reason of a refused document; the log names it by its file.
        const auto noting = [&](const auto& step) {
            try {
                step();
            } catch (const Error& error) {
                outcome.reasons << error.text();
                // Thrown on after it was noted, so that the batch learns of the failure too.
                throw;
            }
        };
        const auto prepare = [&] {
            noting([&] {
                const QByteArray content = readFile(file, largestInvoiceFile);
                // Filled here for write, which dereferences it; write therefore must not run
                // unless this step has succeeded.
                read = isEdi ? readEdiFile(content) : readIsdocFile(content, schemas);
            });
            return true;
        };
        const auto write = [&](const Notices&) {
            noting([&] {
                imported = (*importer)(*read, target.stampsArchive ? archivedName(file, stamp) : outcome.name);
                // The importer may refuse by returning reasons instead of throwing. Turning them
                // into a Refusal lets both ways end alike, in the log and in the batch.
                if (!imported.refused.isEmpty())
                    throw Refusal(imported.refused.join(' '), readingTitle);
            });
        };
        // False ends the run: the current file stays in the log as not imported, and the files
        // after it do not appear there.
        if (!batch.save(Record(target.documents), prepare, write))
            break;
        // The ids alone prove nothing, as the write may not have been kept; the first document has
        // to be found in the register. Otherwise the file is not archived.
        if (imported.added.empty() || !company.db.find(target.documents, imported.added.front()))
            continue;
        outcome.imported = true;
        if (!read->validated)
            outcome.reasons << "Soubor nebyl ověřen schématem XSD, protože schéma jeho verze " + read->version +
                                   " není k dispozici.";
        outcome.reasons << imported.notes;
        run.added.insert(run.added.end(), imported.added.begin(), imported.added.end());
        // The move comes last, after the document is known to be stored. Its failure is added to
        // the log, but the file still counts as imported.
        if (isFolder(archiveFolder))
            if (const QString failed = archive(file, archiveFolder, target.stampsArchive ? stamp : QString(), dialogs);
                !failed.isEmpty())
                outcome.reasons << failed;
    }
    batch.summary();
    return run;
}

} // namespace kolt
