#pragma once

#include "base/progress.h"
#include "invoices/xml/invoice_import.h"

#include <functional>
#include <optional>

namespace kolt {

/// What the import of invoice files asks of the user. An empty answer means that the user cancelled.
class XmlImportDialogs {
public:
    virtual ~XmlImportDialogs() = default;

    /// The options window: kind, warehouse, renumbering and the rest, given once for every file of the run.
    virtual std::optional<InvoiceImportOptions> Xml_poh1(const InvoiceImportOptions& proposed) = 0;
    /// The one file to import, starting in the folder.
    virtual QString chooseFile(const QString& folder) = 0;
    /// The folder whose files to import.
    virtual QString chooseFolder(const QString& folder) = 0;
};

/// What one file of a run came to.
struct ImportedFile {
    QString name;
    bool imported = false;
    QStringList reasons; ///< why it was refused, or what the log keeps of it
};

/// What a run did.
struct ImportRun {
    std::vector<ImportedFile> files;
    Ids added;            ///< the invoices appended, in their order
    bool started = false; ///< false when the user cancelled before any file was read

    qsizetype importedCount() const;
    /// The run's log: a line for each file, with what became of it and why.
    QString log() const;
};

/// Imports ISDOC files into the issued invoices: every file of the watched folder, or the one that the user chooses.
/// Each file is read into memory, never unpacked beside itself, and its invoice is appended in a transaction of its
/// own; a file whose invoice was appended moves into the archive folder under the name of the run's time, a refused
/// one stays where it is with its reason in the log. An invoice whose number the register holds is refused, so that no
/// file is imported twice. Throws Refusal when no file is found.
ImportRun importIssuedInvoiceFiles(Company& company, XmlImportDialogs& dialogs, const InvoiceImportOptions& proposed,
                                   const QString& schemaFolder, const Progress& progress = {});

} // namespace kolt
