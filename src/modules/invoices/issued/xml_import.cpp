#include "app/dialogs/dialog.h"
#include "app/dialogs/file_choice.h"
#include "invoices/issued/editor.h"
#include "invoices/xml/import_run.h"
#include "schema/invoices.h"

#include <QCoreApplication>
#include <QDir>

namespace kolt {
namespace {

const QString readingTitle = "Načtení XML souboru";

/// The windows of the import of invoice files.
class XmlImportWindows : public XmlImportDialogs {
public:
    explicit XmlImportWindows(Aplikace& oApp) : m_app(oApp) {}

    std::optional<InvoiceImportOptions> Xml_poh1(const InvoiceImportOptions& proposed) override
    {
        InvoiceImportOptions chosen = proposed;
        // clang-format off
        const Form content{
            field("&Druh dokladu", chosen.cDruh, types::Code(3)),
            field("&Sklad", chosen.cSklad, types::Code(3)),
            field("&Přečíslovat podle řady druhu", chosen.lPrecisluj, types::Flag),
            field("&Nenačítat čísla výdejek", chosen.lBezCisVyd, types::Flag),
            field("S&tředisko", chosen.cStred, types::Code(5)),
            field("Typ daňového do&kladu", chosen.cEx, types::Code(2)),
            field("Kód p&lnění", chosen.cKodPln, types::Code(2)),
        };
        // clang-format on
        if (!Dialog(m_app, "Import faktur z XML").run(content))
            return std::nullopt;
        return chosen;
    }

    QString chooseFile(const QString& folder) override
    {
        return kolt::chooseFile(m_app, "Vyhledejte zdrojový XML soubor:", "ISDOC (*.isdoc *.ISDOC)", folder);
    }

    QString chooseFolder(const QString& folder) override
    {
        return kolt::chooseFolder(m_app, "Zadejte adresář s XML soubory pro import.", folder);
    }

private:
    Aplikace& m_app;
};

} // namespace

bool frmPoh1::mayImport() const
{
    return !isEditing() && company.oUPrava.Muzu_tam(cPristup);
}

void frmPoh1::xmltofakt()
{
    requireEditRight();
    XmlImportWindows windows(oApp);
    const InvoiceImportOptions proposed{.cDruh = header[Poh1::druh],
                                        .cSklad = header[Poh1::sklad],
                                        .fromReceivables = invoice.cVolanoZ == OpenedFrom::Receivables};
    const QString schemata = QDir(QCoreApplication::applicationDirPath()).filePath("schemata");
    const ImportRun run = importIssuedInvoiceFiles(company, windows, proposed, schemata);
    if (!run.started)
        return;
    reload();
    if (!run.added.empty())
        goTo(idColumn == run.added.back());
    const QString log = run.log();
    company.oZurnal.udalost("Import faktur z XML:\n" + log);
    oMsg.Info("Hotovo, import souborů byl dokončen.\n\n" + log, readingTitle);
}

} // namespace kolt
