#pragma once

#include "books/batch.h"
#include "books/exchange/invoice_import.h"
#include "company/setting.h"

#include <functional>
#include <optional>

namespace kolt {

/// A run that finds no file to read tells the user so, and reads nothing.
inline constexpr char noFileNotice[] = "Nebyl nalezen žádný soubor.";

/// The formats of the files that a run reads.
enum class ImportFormat { Isdoc = 1, Edi, DataPack };

/// Appends the document of one file to its register; the file is named by `sourceName` in the document's note. It
/// takes the document, which it may let go of while it saves.
using FileImporter = std::function<ImportedDocument(ReceivedDocument&& read, const QString& sourceName)>;

/// What the import of invoice files asks of the user. An empty answer means that the user cancelled.
class XmlImportDialogs {
public:
    virtual ~XmlImportDialogs() = default;

    /// The format window: the format of the run's files, of the first `offered` formats.
    virtual std::optional<ImportFormat> Xml_form(int offered) = 0;
    /// The options window, once for every file of the run; it gives the import with the options chosen.
    virtual std::optional<FileImporter> options() = 0;
    /// The one file to import, starting in the folder.
    virtual QString chooseFile(const QString& folder) = 0;
    /// The folder whose files to import.
    virtual QString chooseFolder(const QString& folder) = 0;
    /// Whether a file that the archive already holds under the name gives way to the one imported now.
    virtual bool replaceArchived(const QString& path) = 0;
};

/// What the import needs to know of a register.
struct ImportedRegister {
    const Table& documents;
    Setting<QString> folder;  ///< watched
    Setting<QString> archive; ///< where the imported files go
    Setting<bool> oneFile;    ///< the user always chooses one file
    /// The files go into the archive under the time of the run; else under their own names.
    bool stampsArchive = true;
    /// Files whose names begin with it, which another program keeps in the folder, are left alone; none when empty.
    QString foreignFiles = "MRVFAZ";
    int formats = 3; ///< how many formats it reads, in their order
};

const ImportedRegister& issuedInvoicesImport();
const ImportedRegister& issuedAdvancesImport();
const ImportedRegister& receivedAdvancesImport();

/// What one file of a run came to.
struct ImportedFile {
    QString name;
    bool imported = false; ///< done with: it goes to the archive
    /// Its reader handed a document over, or the register held it already: the window shows the last one taken. A
    /// data pack of which some invoice was refused gives the others all the same, but stays to be mended.
    bool handedOver = false;
    QStringList reasons; ///< why it was refused, or what the log keeps of it
    /// What the user is told of it once the run has ended, each as its own message, in order.
    std::vector<Message> messages;
};

/// What a run did.
struct ImportRun {
    std::vector<ImportedFile> files;
    Ids added;            ///< the documents appended, in their order
    bool started = false; ///< false when the user cancelled before any file was read, or none was found
    bool noFile = false;  ///< no file was found, which the user is told as information

    qsizetype importedCount() const;
    /// The run's log: a line for each file, with what became of it and why.
    QString log() const;
};

/// Imports ISDOC, EDI or data-pack files into a register: every file of the watched folder, or the one that the user
/// chooses. Each file is read into memory, never unpacked beside itself, and each of its documents is appended in a
/// transaction of its own, on the batch frame: the watch sees the documents done and may stop the run between them. A
/// file whose document was appended moves into the archive folder, a refused one stays where it is with its reason in
/// the log, and so does a data pack that the run left unfinished, to be taken up after its last written invoice, or
/// any of whose invoices was refused, to be mended there: its next run passes over the invoices taken from it.
ImportRun importInvoiceFiles(Company& company, const ImportedRegister& target, XmlImportDialogs& dialogs,
                             const QString& schemaFolder, const BatchWatch& watch = {});

/// What a download of the e-shop's invoices did.
struct EshopDownload {
    ImportRun run;
    qsizetype listed = 0; ///< invoice files in the archive
    QString failure;      ///< why it ended early, or that there was nothing new
};

/// Imports the e-shop's invoices of an archive, its files "FAV_<time>*.ISDOC", in the order of the times that their
/// names give, up to the first that is refused. The company keeps the time of the newest one imported, which never
/// passes a refused or unread one, so that the e-shop offers that one again. An archive whose entry leads outside it is
/// refused whole.
EshopDownload importEshopInvoices(Company& company, const QByteArray& archive, const FileImporter& importer,
                                  const QString& schemaFolder);

} // namespace kolt
