/*
 * Shows the import of invoice files to the user: the format, file and folder choices, the question
 * about the archive, the progress and the messages at the end. importInvoiceFilesShown hands the
 * windows to importInvoiceFiles, which calls them back, then writes the journal and tells what the
 * files reported. The chosen format stays in m_format, where the file choice finds it. Two helpers
 * wrap the checks of option fields so that their refusals bear the import's title.
 */
#include "invoices/xml/import_windows.h"

#include "app/aplikace.h"
#include "app/dialogs/batch_window.h"
#include "app/dialogs/dialog.h"
#include "app/dialogs/file_choice.h"
#include "base/error.h"
#include "company/company.h"

#include <QCoreApplication>
#include <QDir>

namespace kolt {

std::optional<ImportFormat> XmlImportWindows::Xml_form(int offered)
{
    // The order counts: `offered` takes that many formats from the front, so 1 offers ISDOC alone
    // and 2 adds EDI. It must lie between 0 and the length of this list.
    const kolt::Options formats{{ImportFormat::Isdoc, "&ISDOC"},
                                {ImportFormat::Edi, "&EDI INVOIC XML"},
                                {ImportFormat::DataPack, "&Datový balíček XML"}};
    const Group content{"Formát", Form{
                                      field("", m_format, types::Choice<ImportFormat>)
                                          .options(kolt::Options(formats.begin(), formats.begin() + offered))
                                          .radio(),
                                  }};
    if (!Dialog(m_app, readingTitle).run(content))
        return std::nullopt;
    // The field is bound to m_format, which also keeps the last choice as the one proposed the
    // next time.
    return m_format;
}

QString XmlImportWindows::chooseFile(const QString& folder)
{
    // Depends on Xml_form having run before; until then m_format is ISDOC. The other two formats
    // share the XML filter.
    const QString kinds = m_format == ImportFormat::Isdoc ? "ISDOC (*.isdoc *.ISDOC)" : "XML (*.xml *.XML)";
    // The namespace is needed, because the method's own name hides the free function.
    return kolt::chooseFile(m_app, "Vyhledejte zdrojový XML soubor:", kinds, folder);
}

QString XmlImportWindows::chooseFolder(const QString& folder)
{
    return kolt::chooseFolder(m_app, "Zadejte adresář s XML soubory pro import.", folder);
}

bool XmlImportWindows::replaceArchived(const QString& path)
{
    return m_app.oMsg.lAnoNe("Soubor \"" + path + "\" již v záložním adresáři existuje! Chcete jej přepsat?", false,
                             "XML Import");
}

Field titledAsReading(Field option)
{
    if (!option.saveCheck)
        return option;
    // The old check is captured by value, since the new one takes its place in the field.
    return option.checkOnSave([check = option.saveCheck](Editor& editor, const Value& value) {
        try {
            check.call(editor, value);
        } catch (const Refusal& refusal) {
            // A refusal with its own title goes on unchanged, and errors other than Refusal are
            // not caught here at all.
            if (!refusal.title().isEmpty())
                throw;
            throw Refusal(refusal.text(), readingTitle);
        }
    });
}

Field requiredKind(Field kind)
{
    // The field's former check runs inside the new one, and the whole is wrapped again, so an
    // untitled refusal of the former check gets the title too.
    return titledAsReading(kind.checkOnSave([known = kind.saveCheck](Editor& editor, const Value& code) {
        // A code of spaces counts as empty. This comes before the former check, which then sees a
        // filled code.
        if (code.text().trimmed().isEmpty())
            throw Refusal("Druh dokladu nemůže být prázdný!", readingTitle);
        if (known)
            known.call(editor, code);
    }));
}

void tellFilesOf(Aplikace& oApp, const ImportRun& run)
{
    for (const ImportedFile& file : run.files)
        for (const Message& message : file.messages) {
            // Any kind other than information and warning is shown as an error.
            switch (message.kind) {
            case Message::Kind::Information:
                oApp.oMsg.Info(message.text, message.title);
                break;
            case Message::Kind::Warning:
                oApp.oMsg.Vystraha(message.text, message.title);
                break;
            default:
                oApp.oMsg.Chyba(message.text, message.title);
            }
        }
}

ImportRun importInvoiceFilesShown(Aplikace& oApp, Company& company, const ImportedRegister& target,
                                  XmlImportWindows& windows, const QString& title)
{
    // The schemas lie beside the program, where an office may add those that may not be shipped with it.
    const QString schemata = QDir(QCoreApplication::applicationDirPath()).filePath("schemata");
    // It comes once the files and options are chosen, and stands while the files are read.
    LaterBatchWindow window(oApp, title, "Probíhá převod XML souboru. Čekejte...", "Import. %p%");
    // The window has to outlive this call, which reports its progress through watch().
    const ImportRun run = importInvoiceFiles(company, target, windows, schemata, window.watch());
    if (run.noFile)
        oApp.oMsg.Info(noFileNotice, readingTitle);
    if (!run.started)
        return run;
    // The journal is written before the messages are shown, so the entry does not wait for the
    // user to close them.
    company.oZurnal.udalost(title + ":\n" + run.log());
    tellFilesOf(oApp, run);
    if (!company[target.oneFile])
        oApp.oMsg.Info("Hotovo, import souborů byl dokončen.", readingTitle);
    return run;
}

} // namespace kolt
