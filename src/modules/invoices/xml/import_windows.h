#pragma once

#include "books/exchange/import_run.h"
#include "ui/field.h"

namespace kolt {

class Aplikace;

/// The windows of the import of invoice files, with the options window that the register gives.
class XmlImportWindows : public XmlImportDialogs {
public:
    using OptionsWindow = std::function<std::optional<FileImporter>()>;

    XmlImportWindows(Aplikace& oApp, OptionsWindow options) : m_app(oApp), m_options(std::move(options)) {}

    std::optional<ImportFormat> Xml_form(int offered) override;
    std::optional<FileImporter> options() override { return m_options(); }
    QString chooseFile(const QString& folder) override;
    QString chooseFolder(const QString& folder) override;
    bool replaceArchived(const QString& path) override;

private:
    Aplikace& m_app;
    OptionsWindow m_options;
    ImportFormat m_format = ImportFormat::Isdoc;
};

/// A field among an import's options: what OK refuses of it bears the title of the import's own refusals, as the
/// refusals of the other options do, where it has no title of its own.
Field titledAsReading(Field option);

/// The kind of the documents among an import's options, which every file would lack: OK refuses it empty, before it
/// checks the fields after it, and leaves the cursor in it.
Field requiredKind(Field kind);

/// Shows what each file of a run has to tell, each as its own message, in the order of the files.
void tellFilesOf(Aplikace& oApp, const ImportRun& run);

/// Imports the files from a register's window: tells what each file has to tell once the run has ended, then that
/// the import is done, unless the user chose one file; and keeps the run's log in the journal of events. `title` is
/// that of the import's options, which its progress window and its entry in the journal bear too.
ImportRun importInvoiceFilesShown(Aplikace& oApp, Company& company, const ImportedRegister& target,
                                  XmlImportWindows& windows, const QString& title);

} // namespace kolt
