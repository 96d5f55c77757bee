#include "books/exchange/import_run.h"

#include "books/document/document_records.h"
#include "books/exchange/imported_files.h"

#include "base/error.h"
#include "base/text.h"
#include "books/batch.h"
#include "company/company.h"
#include "company/keys/exchange.h"
#include "platform/files.h"
#include "platform/zip.h"
#include "schema/advances.h"
#include "schema/invoices.h"
#include "schema/payables.h"
#include "schema/system.h"
#include "store/database.h"
#include "store/locks.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <map>
#include <set>

namespace kolt {
namespace {

/// What a run of one format reads.
struct FormatOfRun {
    QString extension;
    QString foreignFiles;
};

/// The files of a run, and the folder that they are of: none for the one file that the user chose.
struct FilesOfRun {
    QString folder;
    QStringList files;
    /// The folder's files whose names are no valid text, so that the program cannot open them, as it shows the names.
    QStringList unnamed;

    bool isEmpty() const { return files.isEmpty() && unnamed.isEmpty(); }
};

bool isOfRun(const QString& name, const FormatOfRun& format)
{
    return QFileInfo(name).suffix().compare(format.extension, Qt::CaseInsensitive) == 0 &&
           !(!format.foreignFiles.isEmpty() && name.startsWith(format.foreignFiles, Qt::CaseInsensitive));
}

/// The files of a folder that the import takes. What stands there under such a name and is no file, such as a named
/// pipe or a link that leads nowhere, is among them, so that its reader refuses it naming it.
FilesOfRun filesIn(const QString& folder, const FormatOfRun& format)
{
    FilesOfRun listed{.folder = folder};
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::System, QDir::Name))
        if (isOfRun(name, format))
            listed.files << dir.filePath(name);
    for (const QString& name : namesNotInText(folder))
        if (isOfRun(name, format))
            listed.unnamed << name;
    listed.unnamed.sort();
    return listed;
}

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QDir(path).exists();
}

/// The files of the run: the watched folder's, or the one or the folder that the user chooses; none when none is found.
FilesOfRun listFiles(Company& company, const ImportedRegister& target, const FormatOfRun& format,
                     XmlImportDialogs& dialogs)
{
    const QString watched = company[target.folder].trimmed();
    const bool oneFile = company[target.oneFile];
    FilesOfRun listed;
    if (!oneFile && isFolder(watched))
        listed = filesIn(watched, format);
    if (listed.isEmpty()) {
        const QString start = isFolder(watched) ? watched : QString();
        if (oneFile) {
            if (const QString chosen = dialogs.chooseFile(start); !chosen.isEmpty())
                listed.files << chosen;
        } else if (const QString folder = dialogs.chooseFolder(start); !folder.isEmpty()) {
            listed = filesIn(folder, format);
        }
    }
    return listed;
}

/// A file of the folder that is a link to one outside it is passed over: the folder holds what is handed over to the
/// import, and a link may lead anywhere that the user may read. It stays where it is.
Message linkOutside(const QString& name, const QString& target)
{
    return {Message::Kind::Warning, linkOutsideFolder(name, target), readingTitle};
}

/// A file whose name the program cannot open stays where it is, to be renamed by the user.
Message unnamedFile(const QString& name, const QString& folder)
{
    return {Message::Kind::Warning,
            QString("Jméno souboru %1 ve složce %2 obsahuje znaky, které program neumí přečíst (není v kódování "
                    "UTF-8), proto jej import nemůže otevřít. Přejmenujte soubor a spusťte import znovu.")
                .arg(name, shortened(folder)),
            readingTitle};
}

/// "_20240131_154502"
QString runStampOf(const DateTime& now)
{
    return "_" + now.toQDateTime().toString("yyyyMMdd_HHmmss");
}

/// Moves a file into the archive under its name and the run's stamp: FA2401.ISDOC becomes
/// FA2401_20240131_154502.ISDOC. A file of the same name is replaced only under the stamped name. A name that the
/// stamp would make longer than the system allows loses the end of what stands before the stamp.
QString archivedName(const QString& file, const QString& stamp)
{
    const QFileInfo info(file);
    QString base = info.completeBaseName();
    const QString end = stamp + "." + info.suffix();
    while (!base.isEmpty() && QFile::encodeName(base + end).size() > longestFileName)
        base.chop(base.back().isLowSurrogate() && base.size() > 1 ? 2 : 1);
    return base + end;
}

/// A file whose documents the register holds since an earlier run counts as imported, and only the log tells of it.
const QString takenBefore = "Soubor byl načten už dříve, znovu se nenačítá.";

/// What the log keeps of a file, and what the user is told of it.
void tell(ImportedFile& outcome, const Message& message)
{
    outcome.reasons << message.text;
    outcome.messages.push_back(message);
}

/// A file that another workstation is importing at this moment is left to it: it stays in the folder, and the next run
/// passes it over once that one has taken it.
void tellClaimedElsewhere(ImportedFile& outcome)
{
    tell(outcome, {Message::Kind::Information,
                   "Soubor " + outcome.name +
                       " právě načítá jiná pracovní stanice, proto jej tento import přeskočil. Zůstává ve složce "
                       "importu a podruhé se nenačte.",
                   readingTitle});
}

/// Claims a file by its content, once it is read: the same file may come under another name, or from an e-shop's
/// download that two workstations ask for at once. What the register holds of it is read only under this claim.
bool claimContent(Locks& claim, const Table& documents, const QString& fingerprint)
{
    return claim.tryName(documents, fingerprint);
}

/// A warning of an error that kept a file out, titled as a file that cannot be read where the error has no title.
Message warningOf(const Error& error)
{
    const auto* refusal = dynamic_cast<const Refusal*>(&error);
    const bool hasTitle = refusal && !refusal->title().isEmpty();
    return {Message::Kind::Warning, error.text(), hasTitle ? refusal->title() : QString(readingTitle)};
}

/// Moves the file into the archive folder. What kept it in the import folder goes into the log, and is told unless the
/// user chose it by keeping the file that the archive holds.
void archive(ImportedFile& outcome, const QString& file, const QString& folder, const QString& stamp,
             XmlImportDialogs& dialogs)
{
    const auto failed = [&](const QString& why) { tell(outcome, {Message::Kind::Warning, why, readingTitle}); };
    // An archive folder that the settings name but that is not there yet is made, or the file would stay to be
    // refused as a duplicate by the next run.
    if (!QDir().mkpath(folder))
        return failed("Archivní složku " + folder + " se nepodařilo založit; soubor zůstal ve složce importu.");
    const QString target =
        QDir(folder).filePath(stamp.isEmpty() ? QFileInfo(file).fileName() : archivedName(file, stamp));
    if (QFile::exists(target)) {
        if (stamp.isEmpty() && !dialogs.replaceArchived(target)) {
            outcome.reasons << "Soubor zůstal ve složce importu, protože archiv už soubor tohoto jména má.";
            return;
        }
        QFile::remove(target);
    }
    if (QFile::rename(file, target) || (QFile::copy(file, target) && QFile::remove(file)))
        return;
    failed("Soubor se nepodařilo přesunout do archivní složky " + folder + ".");
}

/// The fields of the register whose documents are read, which name a value too wide for them.
const DocumentFields& fieldsOf(const Table& documents)
{
    if (&documents == &Poh3::table())
        return issuedAdvanceFields();
    if (&documents == &Zav3::table())
        return receivedAdvanceFields();
    return issuedInvoiceFields();
}

ReceivedDocument readDocument(ImportFormat format, const QByteArray& content, const IsdocSchemas& schemas,
                              const Table& documents)
{
    const DocumentFields& fields = fieldsOf(documents);
    return format == ImportFormat::Isdoc ? readIsdocFile(content, schemas, fields) : readEdiFile(content, fields);
}

/// A file of a run, by its name and its content, which is read when its turn comes.
struct FileOfRun {
    QString name;
    QString sourceName; ///< as the note of its document names it
    std::function<QByteArray()> content;
};

/// Why a document of a pack was refused: which of them it was, by its number or its place.
QString refusalOf(const QString& number, qsizetype place, const QStringList& reasons)
{
    const QString why = reasons.join(' ');
    return number.isEmpty() ? QString("%1. doklad souboru: %2").arg(place).arg(why)
                            : QString("Doklad %1: %2").arg(number, why);
}

/// The records of the files of this content whose documents are still there: a document that the user has deleted
/// since may come again.
Records importedBefore(Database& db, const Table& documents, const QString& fingerprint)
{
    Records records;
    for (Record& file : db.select(
             Query(Impsoub::table()).where(Impsoub::tabulka == documents.name() && Impsoub::otisk == fingerprint)))
        if (db.find(documents, file[Impsoub::id_hlava]))
            records.push_back(std::move(file));
    return records;
}

/// Of the items of these fingerprints, how many documents that the register still holds came from each, in any file.
std::map<QString, qsizetype> takenOfItems(Database& db, const Table& documents, QStringList items)
{
    items.removeAll(QString()); // as the records written before items were known have it
    std::vector<std::pair<QString, Id>> records;
    for (const Values& file :
         db.rows(Query(Impsoub::table())
                     .where(Impsoub::tabulka == documents.name() && oneOfTexts(Impsoub::otisk_pol, items)),
                 {Impsoub::otisk_pol, Impsoub::id_hlava}))
        records.emplace_back(file[0].text(), file[1].as<Id>());
    std::map<QString, qsizetype> taken;
    if (records.empty())
        return taken;
    Ids named;
    for (const auto& [item, document] : records)
        named.push_back(document);
    std::set<Id> held;
    for (const Values& document : db.rows(Query(documents).where(oneOfIds(idColumn, named)), {idColumn}))
        held.insert(document[0].as<Id>());
    for (const auto& [item, document] : records)
        if (held.contains(document))
            ++taken[item];
    return taken;
}

/// What the last refusal of a pack adds: that the pack stays, and what the user does with it.
QString staysToBeMended(const QString& file, qsizetype refused)
{
    return QString("Soubor %1 proto zůstává ve složce importu. Opravte v něm %2 a spusťte import znovu; faktury, které "
                   "už přihrány byly, se podruhé nenačtou.")
        .arg(file, refused == 1 ? "odmítnutou fakturu" : "odmítnuté faktury");
}

/// A value that cannot be taken is named by its place in the document; the user learns the file's name too.
template <class Read>
auto namingFile(const QString& name, const Read& read)
{
    try {
        return read();
    } catch (const ValueRefusal& refusal) {
        throw Refusal("Soubor " + name + ": " + refusal.text(), refusal.title());
    }
}

/// What is said of a file whose document was taken; `unchecked`, the version of a file that no schema checked.
void noteTaken(ImportedFile& outcome, const std::optional<QString>& unchecked, const ImportedDocument& imported)
{
    if (unchecked) // for the log alone, as a register may well lack the schema of every file
        outcome.reasons << "Soubor nebyl ověřen schématem XSD, protože schéma jeho verze " + *unchecked +
                               " není k dispozici.";
    outcome.reasons << imported.notes;
    std::ranges::copy(imported.messages, std::back_inserter(outcome.messages));
}

/// Imports the document of an ISDOC or EDI file, with the record of the file, in one transaction. Nothing when the
/// run was cancelled before it.
std::optional<ImportedFile> importFile(Company& company, Batch& batch, const Table& documents, const FileOfRun& file,
                                       ImportFormat format, const IsdocSchemas& schemas, const FileImporter& importer,
                                       ImportRun& run)
{
    ImportedFile& outcome = run.files.emplace_back(ImportedFile{.name = file.name});
    std::optional<ReceivedDocument> read;
    std::optional<QString> unchecked;
    ImportedDocument imported;
    // The batch keeps the reason of a refused document; the log names it by its file. An importer that refused the
    // document has told the user why in its own messages.
    const auto noting = [&](const auto& step) {
        try {
            step();
        } catch (const Error& error) {
            outcome.reasons << error.text();
            if (imported.refused.isEmpty())
                outcome.messages.push_back(warningOf(error));
            throw;
        }
    };
    QString fingerprint;
    bool before = false;
    Locks claim(company.db);
    bool claimedElsewhere = false;
    const auto prepare = [&] {
        noting([&] {
            const QByteArray content = file.content();
            fingerprint = fingerprintOf(content);
            claimedElsewhere = !claimContent(claim, documents, fingerprint);
            before = !claimedElsewhere && !importedBefore(company.db, documents, fingerprint).empty();
            if (!before && !claimedElsewhere)
                read = namingFile(file.name, [&] { return readDocument(format, content, schemas, documents); });
        });
        return !before && !claimedElsewhere;
    };
    // One that the register holds already counts as taken, so that a file imported before moves to the archive
    // without coming twice.
    const auto write = [&](const Notices&) {
        noting([&] {
            if (!read->validated)
                unchecked = read->version;
            read->recorded = true;
            imported = importer(std::move(*read), file.sourceName);
            if (!imported.refused.isEmpty()) // what the file said of itself, such as its type, stands before
                throw Refusal((imported.notes + imported.refused).join(' '), readingTitle);
            if (!imported.added.empty()) {
                recordImport(company, documents, file.name, fingerprint, imported.added.front());
                requireRecordedFile(company, documents, imported.added.front(), {file.name, fingerprint});
            }
        });
    };
    if (!batch.save(Record(documents), prepare, write)) {
        run.files.pop_back();
        return std::nullopt;
    }
    if (claimedElsewhere) {
        tellClaimedElsewhere(outcome);
        return outcome;
    }
    if (before) {
        outcome.imported = outcome.handedOver = true;
        outcome.reasons << takenBefore;
        return outcome;
    }
    if (!imported.refused.isEmpty())
        std::ranges::copy(imported.messages, std::back_inserter(outcome.messages));
    const bool taken =
        imported.added.empty() ? imported.held : company.db.find(documents, imported.added.front()).has_value();
    if (!taken)
        return outcome;
    outcome.imported = outcome.handedOver = true;
    noteTaken(outcome, unchecked, imported);
    run.added.insert(run.added.end(), imported.added.begin(), imported.added.end());
    return outcome;
}

/// Ends the reading of a pack whose run was cancelled.
struct Cancelled {};

/// Imports the invoices of a data pack, each in a savepoint of its own with the record of its item and its place in
/// the pack, through a batch of its own that commits them a few times a second: a run that was cut off or cancelled
/// within the pack leaves it in the folder, and the next run takes it up after the last invoice that was committed.
/// An invoice whose item the register holds a document of is passed over, whatever pack it came in and whatever else
/// of the pack changed since, so that a pack mended or sent again brings nothing twice, although a renumbered invoice
/// has no number of its own to be known by. Nothing when the run was cancelled before the pack was done.
std::optional<ImportedFile> importPack(Company& company, const Table& documents, const FileOfRun& file,
                                       const FileImporter& importer, const BatchWatch& watch, ImportRun& run)
{
    ImportedFile& outcome = run.files.emplace_back(ImportedFile{.name = file.name});
    // The places that the records of this very content hold which were written before items were known by their own.
    std::set<qsizetype> done;
    // Of the pack's items whose documents the register holds, how many; and how many times each item came in the pack
    // so far: the same item twice is two invoices, and the second is passed over only where the register holds two.
    std::map<QString, qsizetype> taken;
    std::map<QString, qsizetype> met;
    qsizetype passed = 0;
    QString fingerprint;
    std::optional<Batch> batch;
    QStringList refused;
    QStringList notes;
    qsizetype place = 0;
    bool anyTaken = false;
    // A pack is done with once every invoice of it is taken. One of whose invoices any was refused or failed stays in
    // the folder, where the user mends it, and the next run passes over the invoices taken from it.
    qsizetype leftOut = 0;
    // The message of the last invoice refused, which tells the user that the pack stays.
    std::optional<std::size_t> lastRefusal;
    // An invoice that the register holds already counts as taken, and one that it holds since an earlier run is passed
    // over.
    // The items that another workstation's pack brings at this moment: each is left to it, and the pack stays for the
    // next run, which passes over what that one took.
    std::set<QString> claimedElsewhere;
    const auto importInvoice = [&](ReceivedDocument&& read) {
        ++place;
        const QString item = read.fingerprint;
        const qsizetype occurrence = ++met[item];
        if (claimedElsewhere.contains(item)) {
            ++leftOut;
            refused << refusalOf(read.document.number, place,
                                 {"Tuto fakturu právě načítá jiná pracovní stanice; načte se při dalším importu."});
            if (!batch->save(Record(documents), [] { return false; }, {}))
                throw Cancelled();
            return;
        }
        if (const auto found = taken.find(item);
            done.contains(place) || (found != taken.end() && found->second >= occurrence)) {
            anyTaken = true;
            ++passed;
            if (!batch->save(Record(documents), [] { return false; }, {}))
                throw Cancelled();
            return;
        }
        const QString number = read.document.number;
        ImportedDocument imported;
        const auto write = [&](const Notices&) {
            read.recorded = true;
            imported = importer(std::move(read), file.sourceName);
            if (!imported.added.empty()) {
                recordImport(company, documents, file.name, fingerprint, imported.added.front(), place, item);
                requireRecordedFile(company, documents, imported.added.front(), {file.name, fingerprint, item});
            }
        };
        if (!batch->save(Record(documents), write))
            throw Cancelled();
        std::ranges::copy(imported.messages, std::back_inserter(outcome.messages));
        if (!imported.refused.isEmpty()) { // what the file said of itself, such as its type, stands before
            refused << refusalOf(number, place, imported.notes + imported.refused);
            ++leftOut;
            lastRefusal = outcome.messages.size() - 1; // a refusal's message comes last
            return;
        }
        if (!imported.held && imported.added.empty()) { // it failed, and the batch tells why
            ++leftOut;
            return;
        }
        anyTaken = true;
        notes << imported.notes;
        run.added.insert(run.added.end(), imported.added.begin(), imported.added.end());
    };
    // Held until the last invoice of the pack is committed, as the batch's summary does.
    Locks claim(company.db);
    try {
        const QByteArray content = file.content();
        fingerprint = fingerprintOf(content);
        if (!claimContent(claim, documents, fingerprint)) {
            tellClaimedElsewhere(outcome);
            return outcome;
        }
        for (const Record& record : importedBefore(company.db, documents, fingerprint))
            if (record[Impsoub::otisk_pol].isEmpty())
                done.insert(record[Impsoub::poradi]);
        if (done.contains(0)) { // imported whole
            outcome.imported = outcome.handedOver = true;
            outcome.reasons << takenBefore;
            return outcome;
        }
        const auto begin = [&](qsizetype count) {
            if (!batch)
                batch.emplace(company.db, Columns{}, count, watch, BatchWrites::InGroups);
        };
        // An invoice whose value cannot be taken is refused alone, and the next ones of the pack go on.
        const auto refuseInvoice = [&](const Refusal& why, qsizetype count) {
            begin(count);
            ++place;
            if (!batch->save(Record(documents), [] { return false; }, {}))
                throw Cancelled();
            outcome.messages.push_back(warningOf(why));
            lastRefusal = outcome.messages.size() - 1;
            ++leftOut;
            refused << refusalOf({}, place, {why.text()});
        };
        readDataPackFile(
            content,
            [&](ReceivedDocument&& invoice, qsizetype count) {
                begin(count);
                importInvoice(std::move(invoice));
            },
            refuseInvoice,
            [&](const QStringList& items) {
                // Each item is claimed before what the register holds of it is read, all of them at once.
                QStringList named;
                QStringList names;
                for (const QString& item : items)
                    if (!item.isEmpty()) {
                        named << item;
                        names << "položka " + item;
                    }
                const std::vector<bool> claimed = claim.tryNames(documents, names);
                for (qsizetype i = 0; i < named.size(); ++i)
                    if (!claimed[std::size_t(i)])
                        claimedElsewhere.insert(named[i]);
                taken = takenOfItems(company.db, documents, items);
            });
    } catch (const Cancelled&) {
        batch->summary();
        run.files.pop_back();
        return std::nullopt;
    } catch (const Error& error) {
        tell(outcome, warningOf(error));
        return outcome;
    }
    if (!batch) { // a file without items is not of the format
        tell(outcome, {Message::Kind::Information, wrongTypeNotice, conversionTitle});
        return outcome;
    }
    batch->summary();
    outcome.imported = leftOut == 0;
    outcome.handedOver = anyTaken;
    if (lastRefusal)
        outcome.messages[*lastRefusal].text += '\n' + staysToBeMended(file.name, std::ssize(refused));
    if (passed == place) // a pack that came before whole
        outcome.reasons << takenBefore;
    else if (anyTaken)
        outcome.reasons << refused << notes;
    else
        outcome.reasons << refused.join('\n');
    return outcome;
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

const ImportedRegister& issuedAdvancesImport()
{
    static const ImportedRegister target{Poh3::table(), cVrkPoh3Imp, cVrkPoh3ImpZ, lVrkPoh3ImpJeden, true, "MRVFAK", 2};
    return target;
}

const ImportedRegister& receivedAdvancesImport()
{
    static const ImportedRegister target{Zav3::table(), cVrkZav3Imp, cVrkZav3ImpZ, lVrkZav3ImpJeden, false, "", 2};
    return target;
}

ImportRun importInvoiceFiles(Company& company, const ImportedRegister& target, XmlImportDialogs& dialogs,
                             const QString& schemaFolder, const BatchWatch& watch)
{
    const QString stamp = runStampOf(company.now());
    ImportRun run;
    const std::optional<ImportFormat> chosen = dialogs.Xml_form(target.formats);
    if (!chosen)
        return run;
    const bool isIsdoc = *chosen == ImportFormat::Isdoc;
    const FormatOfRun format{isIsdoc ? "ISDOC" : "XML", target.foreignFiles};
    const FilesOfRun listed = listFiles(company, target, format, dialogs);
    const QStringList& files = listed.files;
    if (listed.isEmpty()) {
        run.noFile = true;
        return run;
    }
    const std::optional<FileImporter> importer = dialogs.options();
    if (!importer)
        return run;
    run.started = true;
    const IsdocSchemas schemas(isIsdoc ? schemaFolder : QString());
    const QString archiveFolder = company[target.archive].trimmed();

    // A file of ISDOC or EDI holds one document, and the files are the documents of the run's batch; a data pack goes
    // through its invoices as a batch of its own.
    const bool isPack = *chosen == ImportFormat::DataPack;
    std::optional<Batch> batch;
    if (!isPack) {
        // A file takes long enough for its share to be told each time, however soon the one before it ended.
        BatchWatch eachFile = watch;
        eachFile.interval = {};
        batch.emplace(company.db, Columns{}, std::ssize(files), std::move(eachFile));
    }
    for (const QString& name : listed.unnamed)
        tell(run.files.emplace_back(ImportedFile{.name = name}), unnamedFile(name, listed.folder));
    for (const QString& file : files) {
        // Judged when its turn comes, as what it leads to may have changed since the folder was listed.
        if (const auto outside = listed.folder.isEmpty() ? std::nullopt : targetOutside(file, listed.folder)) {
            const QString name = QFileInfo(file).fileName();
            tell(run.files.emplace_back(ImportedFile{.name = name}), linkOutside(name, *outside));
            continue;
        }
        // Claimed before it is read; one that another workstation took meanwhile is gone to its archive.
        Locks claim(company.db);
        if (!claim.tryName(target.documents, QFileInfo(file).absoluteFilePath())) {
            tellClaimedElsewhere(run.files.emplace_back(ImportedFile{.name = QFileInfo(file).fileName()}));
            continue;
        }
        if (!QFile::exists(file)) {
            run.files.push_back(
                {.name = QFileInfo(file).fileName(), .reasons = {"Soubor mezitím načetla jiná pracovní stanice."}});
            continue;
        }
        const FileOfRun one{.name = QFileInfo(file).fileName(),
                            .sourceName = target.stampsArchive ? archivedName(file, stamp) : QFileInfo(file).fileName(),
                            .content = [&] { return readFile(file, largestInvoiceFile); }};
        const std::optional<ImportedFile> outcome =
            isPack ? importPack(company, target.documents, one, *importer, watch, run)
                   : importFile(company, *batch, target.documents, one, *chosen, schemas, *importer, run);
        if (!outcome)
            break;
        if (outcome->imported && !archiveFolder.isEmpty())
            archive(run.files.back(), file, archiveFolder, target.stampsArchive ? stamp : QString(), dialogs);
    }
    if (batch)
        batch->summary();
    return run;
}

namespace {

/// The time that the e-shop gives in the name of an invoice file, "FAV_20240131154502075...": none where the digits
/// give none.
std::optional<QDateTime> eshopTimeOf(const QString& name)
{
    QDateTime time = QDateTime::fromString(name.mid(4, 14), "yyyyMMddHHmmss");
    bool isNumber = false;
    const int milliseconds = name.mid(18, 3).toInt(&isNumber);
    if (!time.isValid() || !isNumber)
        return std::nullopt;
    return time.addMSecs(milliseconds);
}

} // namespace

EshopDownload importEshopInvoices(Company& company, const QByteArray& archive, const FileImporter& importer,
                                  const QString& schemaFolder)
{
    EshopDownload download;
    std::vector<ZipEntry> entries;
    for (ZipEntry& entry :
         archive.isEmpty() ? std::vector<ZipEntry>() : unpackZip(archive, usualSizeLimit, largestInvoiceFile)) {
        const QString name = QFileInfo(entry.name).fileName();
        if (name.startsWith("FAV_", Qt::CaseInsensitive) && name.endsWith(".ISDOC", Qt::CaseInsensitive))
            entries.push_back({name, std::move(entry.bytes)});
    }
    download.listed = std::ssize(entries);
    if (entries.empty()) {
        download.failure = "Nebyly nalezeny žádné nové doklady.";
        return download;
    }
    // In the order of their times, those without one last, so that the kept time never passes one not taken.
    std::ranges::stable_sort(entries, [](const ZipEntry& a, const ZipEntry& b) {
        const std::optional<QDateTime> first = eshopTimeOf(a.name);
        const std::optional<QDateTime> second = eshopTimeOf(b.name);
        return first && (!second || *first < *second);
    });

    const IsdocSchemas schemas(schemaFolder);
    std::optional<QDateTime> newest;
    Batch batch(company.db, {}, std::ssize(entries));
    download.run.started = true;
    for (const ZipEntry& entry : entries) {
        const FileOfRun file{.name = entry.name, .sourceName = entry.name, .content = [&] { return entry.bytes; }};
        const std::optional<ImportedFile> outcome =
            importFile(company, batch, Poh1::table(), file, ImportFormat::Isdoc, schemas, importer, download.run);
        if (!outcome || !outcome->imported) {
            download.failure = "ISDOC soubor " + entry.name + " se nepodařilo zpracovat!";
            break;
        }
        if (const std::optional<QDateTime> time = eshopTimeOf(entry.name); time && (!newest || *time > *newest))
            newest = time;
    }
    batch.summary();
    if (newest) {
        company.oFConfig.set(cVrk_Esh_API_Dat_FV, newest->toString("yyyy-MM-ddTHH:mm:ss.zzz"));
        company.oFConfig.UlozHodnotu(cVrk_Esh_API_Dat_FV.info());
    }
    return download;
}

} // namespace kolt
