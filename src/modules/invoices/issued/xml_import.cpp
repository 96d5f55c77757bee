#include "app/aplikace.h"
#include "app/dialogs/batch_window.h"
#include "app/dialogs/dialog.h"
#include "app/dialogs/file_choice.h"
#include "app/pickers/codes.h"
#include "app/pickers/kinds.h"
#include "app/public_registers/query.h"
#include "app/vat_type_options.h"
#include "books/exchange/outside_tables.h"
#include "books/invoice/checks.h"
#include "books/vat/vat_document_type.h"
#include "company/keys/defaults.h"
#include "company/keys/folders.h"
#include "company/keys/services.h"
#include "company/mailing.h"
#include "documents/header/code_fields.h"
#include "invoices/issued/editor.h"
#include "invoices/issued/header/kind.h"
#include "invoices/issued/rows/item_entry.h"
#include "invoices/xml/import_windows.h"
#include "platform/eshop.h"
#include "schema/code_lists.h"
#include "schema/invoices.h"
#include "schema/kinds.h"

#include <QCoreApplication>
#include <QDir>

namespace kolt {
namespace {

/// Of the options of the XML import and of its run.
QString xmlImportTitle(const InvoiceProfile& profile)
{
    return &profile == &issuedInvoiceProfile() ? "Import faktur z XML" : "Import vydaných zálohových faktur z XML";
}

/// The kinds that the user may issue, as a new invoice offers them. A kind that he may not use is refused in the words
/// of the invoice's save, and so is an empty one; one that the register lacks as every code field refuses it.
Field kindField(const Invoice& invoice, QString& kind)
{
    Field looked = lookup(field("&Druh dokladu", kind, types::Code(3)).named("druh"), invoiceKinds(invoice));
    return requiredKind(looked.checkOnSave([&invoice, known = looked.saveCheck](Editor& editor, const Value& code) {
        const bool isListed = invoice.db.exists(Cisdokl::druh == code && Cisdokl::skupina == invoice.profile.kindGroup);
        if (isListed && !allowedKinds(invoice.company, invoice.editor.cPristup).allows(code.text()))
            throw Refusal(forbiddenKind, readingTitle);
        known.call(editor, code);
    }));
}

/// The warehouses from which the user may issue goods, as the rows of an invoice allow them.
Field warehouseField(Company& company, QString& warehouse)
{
    const AllowedCodes allowed = allowedWarehouses(company);
    Field looked =
        lookup(field("&Sklad", warehouse, types::Code(3)).named("sklad"), warehouses(allowed.filter(Cisskl::sklad)));
    return titledAsReading(looked.checkOnSave([&company, known = looked.saveCheck](Editor& editor, const Value& code) {
        if (company.db.exists(Cisskl::sklad == code))
            refuseForbiddenWarehouse(company, code.text());
        known.call(editor, code);
    }));
}

/// The options window of the import of issued invoices, and of issued advance invoices, which take neither the
/// references to delivery notes nor a supply code. OK refuses by the fields in their order, and leaves the cursor in
/// the field that it refuses.
std::optional<InvoiceImportOptions> Xml_poh1(Aplikace& oApp, const Invoice& invoice,
                                             const InvoiceImportOptions& proposed)
{
    InvoiceImportOptions chosen = proposed;
    const auto isInvoice = [&invoice] { return &invoice.profile == &issuedInvoiceProfile(); };
    // As on the invoice: only a type that takes a supply code keeps one.
    const auto takesSupplyCode = [&chosen] { return VatDocumentType::parse(chosen.cEx).takesSupplyCode(); };
    Options vatTypesOrNone = vatTypeOptions("POH1");
    vatTypesOrNone.insert(vatTypesOrNone.begin(), {QString(), QString()});
    const Form content{
        kindField(invoice, chosen.cDruh),
        warehouseField(oApp.company(), chosen.cSklad),
        field("&Přečíslovat podle řady druhu", chosen.lPrecisluj, types::Flag),
        field("&Nenačítat čísla výdejek", chosen.lBezCisVyd, types::Flag).visibleIf(isInvoice),
        titledAsReading(lookup(field("S&tředisko", chosen.cStred, types::Code(5)).named("stred"), centres())),
        // Empty: each invoice takes the type that its file or its kind gives.
        field("Typ daňového do&kladu", chosen.cEx, types::Code(2))
            .named("ex")
            .options(vatTypesOrNone)
            .width(vatTypeWidth)
            .onChange([&chosen, takesSupplyCode] {
                if (!takesSupplyCode())
                    chosen.cKodPln.clear();
            }),
        field("Kód p&lnění", chosen.cKodPln, types::Code(2))
            .named("kodpln")
            .options([&chosen] { return supplyCodeOptions(VatDocumentType::parse(chosen.cEx)); })
            .fitsOptions(everySupplyCode())
            .enabledIf(takesSupplyCode)
            .visibleIf(isInvoice)
            .checkOnSave([&chosen](const Value& code) {
                if (lacksSupplyCode(VatDocumentType::parse(chosen.cEx), code.text()))
                    throw Refusal(missingSupplyCode, readingTitle);
            }),
    };
    if (!takesSupplyCode())
        chosen.cKodPln.clear();
    Dialog dialog(oApp, xmlImportTitle(invoice.profile));
    if (!dialog.run(content))
        return std::nullopt;
    return chosen;
}

/// What to import: a transfer package, or which other system's tables.
enum class OutsideSystem { Package = 1, Batch, Table };

/// The choice of what to import: a transfer package, a batch of invoices in a folder, or one table of rows.
struct OutsideChoice {
    OutsideSystem system = OutsideSystem::Package;
    QString kind;              ///< of the invoices of a table
    bool keepsNumbers = false; ///< they keep the numbers of their documents
};

std::optional<OutsideChoice> dlg_p1i(Aplikace& oApp, OutsideChoice chosen)
{
    const auto isTable = [&chosen] { return chosen.system == OutsideSystem::Table; };
    // clang-format off
    const Stack content{
        Group{"Zdroj", Form{
            field("", chosen.system, types::Choice<OutsideSystem>)
                .options({{OutsideSystem::Package, "&Soubor přenosu dat"},
                          {OutsideSystem::Batch, "&Dávka faktur ve složce (POH1.DBF a faktur.dbf)"},
                          {OutsideSystem::Table, "&Tabulka řádků dokladů (DBF)"}})
                .radio(),
        }},
        Form{
            lookup(field("D&ruh dokladu", chosen.kind, types::Code(3)),
                   documentKinds(oApp.company(), {.cDejSkupina = "FV"})).enabledIf(isTable),
            field("&Ponechat čísla dokladů", chosen.keepsNumbers, types::Flag).enabledIf(isTable),
        },
    };
    // clang-format on
    if (!Dialog(oApp, "Import faktur").run(content))
        return std::nullopt;
    return chosen;
}

} // namespace

bool frmPoh1::mayImport() const
{
    return !isEditing() && company.oUPrava.Muzu_tam(cPristup);
}

bool frmPoh1::isInvoiceRegister() const
{
    return &invoice.profile == &issuedInvoiceProfile();
}

void frmPoh1::oblacek()
{
    if (isInvoiceRegister())
        import_eshop_b2b();
    else
        frmhlav::oblacek();
}

QString frmPoh1::alternativeCaption(Tool tool) const
{
    return tool == Tool::import && isInvoiceRegister() ? "Import faktur z jiných systémů" : QString();
}

void frmPoh1::runAlternative(Tool tool)
{
    if (tool == Tool::import)
        importr();
}

std::optional<FileImporter> frmPoh1::chooseImportOptions(bool fromEshop)
{
    // The choices of the last import stand; the kind is the last used one where they have none. The warehouse is that
    // of the invoice on show, or in an empty register the main one, as a new invoice proposes it.
    const QString warehouse = header[Poh1::sklad].isEmpty() ? company[cVrkZakSklad] : header[Poh1::sklad];
    InvoiceImportOptions proposed = m_importOptions ? *m_importOptions : InvoiceImportOptions{.cSklad = warehouse};
    if (proposed.cDruh.isEmpty()) {
        const QString lastKind = m_newInvoices.lastKind();
        proposed.cDruh = lastKind.isEmpty() ? header[Poh1::druh] : lastKind;
    }
    // As for a new invoice, a kind or a warehouse that the user may not use is not proposed.
    if (!allowedKinds(company, cPristup).allows(proposed.cDruh))
        proposed.cDruh.clear();
    if (!allowedWarehouses(company).allows(proposed.cSklad))
        proposed.cSklad.clear();
    proposed.fromReceivables = invoice.cVolanoZ == OpenedFrom::Receivables;
    proposed.fromEshop = fromEshop;
    const std::optional<InvoiceImportOptions> chosen = Xml_poh1(oApp, invoice, proposed);
    if (!chosen)
        return std::nullopt;
    // The warehouse chosen becomes the window's: the next new invoice proposes it.
    m_newInvoices.preferWarehouse(chosen->cSklad);
    const auto options = std::make_shared<InvoiceImportOptions>(*chosen);
    m_importOptions = options;
    if (!isInvoiceRegister())
        return [this, options](ReceivedDocument&& read, const QString& sourceName) {
            return importIssuedAdvance(company, std::move(read), *options, sourceName);
        };
    // What a file's extension block chooses stands for the files read after it and presets the next run, also where
    // its own invoice is refused. A block that names a kind which the user may not use is refused with its file, in
    // the words of the invoice's save, and chooses nothing.
    return [this, options](ReceivedDocument&& read, const QString& sourceName) {
        if (const QString& kind = read.extension.kind;
            !kind.isEmpty() && !allowedKinds(company, cPristup).allows(kind)) {
            ImportedDocument refused;
            refused.refuse(Refusal(forbiddenKind));
            return refused;
        }
        options->take(read.extension);
        return importIssuedInvoice(company, std::move(read), *options, sourceName);
    };
}

void frmPoh1::xmltofakt()
{
    requireEditRight();
    XmlImportWindows windows(oApp, [&] { return chooseImportOptions(false); });
    const ImportRun run =
        importInvoiceFilesShown(oApp, company, isInvoiceRegister() ? issuedInvoicesImport() : issuedAdvancesImport(),
                                windows, xmlImportTitle(invoice.profile));
    reload();
    // The window shows the document taken last where the last file gave one, though a pack of it may stay to be
    // mended; else it stays where it was. A file imported before adds nothing.
    if (!run.files.empty() && run.files.back().handedOver && !run.added.empty())
        goTo(idColumn == run.added.back());
}

void frmPoh1::import_eshop_b2b()
{
    requireEditRight();
    const QString title = "Import dat z e-shopu";
    const std::optional<FileImporter> importer = chooseImportOptions(true);
    if (!importer)
        return;
    requireInternet(company);
    const Expeshop eshop(company[cAdresaEshop], oApp.installation.secrets);
    QByteArray archive;
    if (!runQuery(oApp, "Probíhá stahování nových faktur z e-shopu, prosím čekejte...",
                  [&] { archive = eshop.Api_Get_Documents("FV", "faktura_vydana"); }))
        return;
    const QString schemata = QDir(QCoreApplication::applicationDirPath()).filePath("schemata");
    const EshopDownload download = importEshopInvoices(company, archive, *importer, schemata);
    const QString log = download.run.log();
    if (!log.isEmpty())
        company.oZurnal.udalost("Import faktur z e-shopu:\n" + log);
    reload();
    if (!download.run.added.empty())
        goTo(idColumn == download.run.added.back());
    tellFilesOf(oApp, download.run);
    if (!download.failure.isEmpty())
        oMsg.Vystraha(download.failure, title);
    oMsg.Info(QString("Počet importovaných dokladů: %1 z %2").arg(download.run.importedCount()).arg(download.listed),
              title);
}

void frmPoh1::importr()
{
    requireEditRight();
    const QString lastKind = m_newInvoices.lastKind();
    const std::optional<OutsideChoice> choice =
        dlg_p1i(oApp, {.kind = lastKind.isEmpty() ? header[Poh1::druh] : lastKind});
    if (!choice)
        return;
    if (choice->system == OutsideSystem::Package)
        return importPackage();
    const QString start = company[cVrkPrenosAdr].trimmed();
    const bool isBatch = choice->system == OutsideSystem::Batch;
    const QString source = isBatch ? chooseFolder(oApp, "Zadejte adresář s dávkou vydaných faktur.", start)
                                   : chooseFile(oApp, "Vyberte tabulku dokladů", "DBF (*.dbf *.DBF)", start);
    if (source.isEmpty())
        return;
    BatchWindow window(oApp, "Import faktur z jiných systémů");
    const OutsideImport imported =
        isBatch
            ? importKotanBatch(company, source, window.watch(), [&](const QString& text) { window.setAction(text); })
            : importUlbraTable(company, source, choice->kind, choice->keepsNumbers, window.watch());
    reload();
    if (!imported.added.empty())
        goTo(idColumn == imported.added.back());
    // A source that is none of the system's, and a batch that went in whole, end without a word; the table tells its
    // counts.
    const BatchSummary& summary = imported.summary;
    if (!imported.found || (isBatch && summary.refused.empty() && summary.left == 0 && summary.told.empty()))
        return window.close();
    window.finish(summary, "Import faktur",
                  QString("Bylo přihráno %1 faktur z celkových %2.").arg(imported.added.size()).arg(imported.total));
}

} // namespace kolt
