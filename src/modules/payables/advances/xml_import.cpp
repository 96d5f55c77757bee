#include "app/aplikace.h"
#include "app/dialogs/dialog.h"
#include "app/pickers/codes.h"
#include "app/pickers/kinds.h"
#include "app/vat_type_options.h"
#include "books/exchange/received_advance_import.h"
#include "company/keys/invoice_print.h"
#include "documents/header/code_fields.h"
#include "invoices/xml/import_windows.h"
#include "payables/advances/editor.h"
#include "schema/payables.h"

namespace kolt {
namespace {

/// Of the options of the XML import and of its run.
constexpr auto xmlImportTitle = "Import zálohových faktur z XML";

/// The options window of the import of received advance invoices.
std::optional<ReceivedAdvanceOptions> Xml_zav1(Aplikace& oApp, const ReceivedAdvanceOptions& proposed)
{
    ReceivedAdvanceOptions chosen = proposed;
    Options vatTypesOrNone = vatTypeOptions("ZAV1");
    vatTypesOrNone.insert(vatTypesOrNone.begin(), {QString(), QString()});
    const Form content{
        requiredKind(lookup(field("&Druh dokladu", chosen.cDruh, types::Code(3)).named("druh"),
                            documentKinds(oApp.company(), {.cDejSkupina = "FP"}))),
        titledAsReading(lookup(field("S&tředisko", chosen.cStred, types::Code(5)).named("stred"), centres())),
        // Empty: each advance invoice takes the type that its kind gives, or the usual one, as a typed one does.
        field("Typ daňového do&kladu", chosen.cEx, types::Code(2)).options(vatTypesOrNone).width(vatTypeWidth),
        // For orientation only: an advance invoice that a supplier sends names none of the company's own accounts.
        field("Bankovní účet", chosen.cZUctu, types::Code(3))
            .readOnly()
            .tooltip("Vlastní bankovní účet posledního dokladu. Importované zálohové faktury jej nepřebírají."),
    };
    Dialog dialog(oApp, xmlImportTitle);
    if (!dialog.run(content))
        return std::nullopt;
    return chosen;
}

} // namespace

bool frmZav3::mayImport() const
{
    return !isEditing() && view().isOnOverview() && nPravo() >= level::edit;
}

void frmZav3::xmltofakt()
{
    requireEditRight();
    const QString account = last[Zav3::uct];
    const ReceivedAdvanceOptions proposed{.cDruh = last[Zav3::druh],
                                          .cZUctu = account.isEmpty() ? company[cVrkFaBankUct] : account};
    XmlImportWindows windows(oApp, [&]() -> std::optional<FileImporter> {
        const std::optional<ReceivedAdvanceOptions> chosen = Xml_zav1(oApp, proposed);
        if (!chosen)
            return std::nullopt;
        return [this, options = *chosen](const ReceivedDocument& read, const QString&) {
            return importReceivedAdvance(company, read, options);
        };
    });
    importInvoiceFilesShown(oApp, company, receivedAdvancesImport(), windows, xmlImportTitle);
    reload();
}

} // namespace kolt
