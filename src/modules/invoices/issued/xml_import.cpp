#include "app/dialogs/dialog.h"
#include "invoices/issued/editor.h"
#include "invoices/xml/import_windows.h"
#include "schema/invoices.h"

namespace kolt {
namespace {

/// The options window of the import of issued invoices.
std::optional<InvoiceImportOptions> Xml_poh1(Aplikace& oApp, const InvoiceImportOptions& proposed)
{
    InvoiceImportOptions chosen = proposed;
    const Form content{
        field("&Druh dokladu", chosen.cDruh, types::Code(3)),
        field("&Sklad", chosen.cSklad, types::Code(3)),
        field("&Přečíslovat podle řady druhu", chosen.lPrecisluj, types::Flag),
        field("&Nenačítat čísla výdejek", chosen.lBezCisVyd, types::Flag),
        field("S&tředisko", chosen.cStred, types::Code(5)),
        field("Typ daňového do&kladu", chosen.cEx, types::Code(2)),
        field("Kód p&lnění", chosen.cKodPln, types::Code(2)),
    };
    if (!Dialog(oApp, "Import faktur z XML").run(content))
        return std::nullopt;
    return chosen;
}

} // namespace

bool frmPoh1::mayImport() const
{
    return !isEditing() && company.oUPrava.Muzu_tam(cPristup);
}

void frmPoh1::xmltofakt()
{
    requireEditRight();
    const InvoiceImportOptions proposed{.cDruh = header[Poh1::druh],
                                        .cSklad = header[Poh1::sklad],
                                        .fromReceivables = invoice.cVolanoZ == OpenedFrom::Receivables};
    XmlImportWindows windows(oApp, [&]() -> std::optional<FileImporter> {
        const std::optional<InvoiceImportOptions> chosen = Xml_poh1(oApp, proposed);
        if (!chosen)
            return std::nullopt;
        return [this, options = *chosen](const ReceivedDocument& read, const QString& sourceName) {
            return importIssuedInvoice(company, read, options, sourceName);
        };
    });
    const Ids added = importInvoiceFilesShown(oApp, company, issuedInvoicesImport(), windows);
    reload();
    if (!added.empty())
        goTo(idColumn == added.back());
}

} // namespace kolt
