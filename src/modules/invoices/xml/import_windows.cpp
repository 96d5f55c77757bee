#include "invoices/xml/import_windows.h"

#include "app/aplikace.h"
#include "app/dialogs/dialog.h"
#include "app/dialogs/file_choice.h"
#include "company/company.h"

#include <QCoreApplication>
#include <QDir>

namespace kolt {

std::optional<XmlFormat> XmlImportWindows::Xml_form()
{
    const Group content{"Formát", Form{
                                      field("", m_format, types::Choice<XmlFormat>)
                                          .options({{XmlFormat::Isdoc, "&ISDOC"}, {XmlFormat::Edi, "&EDI INVOIC XML"}})
                                          .radio(),
                                  }};
    if (!Dialog(m_app, "Načtení XML souboru").run(content))
        return std::nullopt;
    return m_format;
}

QString XmlImportWindows::chooseFile(const QString& folder)
{
    const QString kinds = m_format == XmlFormat::Edi ? "XML (*.xml *.XML)" : "ISDOC (*.isdoc *.ISDOC)";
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

Ids importInvoiceFilesShown(Aplikace& oApp, Company& company, const ImportedRegister& target, XmlImportWindows& windows)
{
    // The schemas lie beside the program, where an office may add those that may not be shipped with it.
    const QString schemata = QDir(QCoreApplication::applicationDirPath()).filePath("schemata");
    const ImportRun run = importInvoiceFiles(company, target, windows, schemata);
    if (!run.started)
        return {};
    const QString log = run.log();
    company.oZurnal.udalost("Import faktur z XML:\n" + log);
    oApp.oMsg.Info("Hotovo, import souborů byl dokončen.\n\n" + log, "Načtení XML souboru");
    return run.added;
}

} // namespace kolt
