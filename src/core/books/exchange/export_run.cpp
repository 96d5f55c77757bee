/*
 * Turns issued documents into ISDOC or EDI files on disk, either a single one saved under a chosen
 * path or a batch written into a folder. The entry functions at the end obtain the format choice,
 * then build one short-lived ExportRun, which first checks the document on show and then takes the
 * single or the batch route. Both routes end in save(), which writes the file and collects numbers
 * and paths, and both go through run(), which stores the last number, reports the outcome and
 * packs the ZIP. An ExportRun serves one export, as its lists and flags are never reset.
 */
#include "books/exchange/export_run.h"

#include "base/text.h"
#include "books/batch.h"
#include "books/exchange/signing.h"
#include "books/exchange/stored_document.h"
#include "books/fields.h"
#include "company/company.h"
#include "company/keys/exchange.h"
#include "platform/zip.h"
#include "schema/advances.h"

namespace kolt {
namespace {

constexpr auto title = "Export do XML";
constexpr auto fileQuestionTitle = "Export do XML souboru";

// The ZIP takes its name from here as well as the documents, so a change renames both. With a
// number that needs no correction, " 2401 " gives INVOIC2401, and fileName() makes
// INVOIC2401.ISDOC or INVOIC2401.XML of it.
QString baseName(const QString& number)
{
    return "INVOIC" + dej_correct_filename(number.trimmed());
}

/// How the earlier export of advance invoices ends apart: it keeps no last exported number, and its closing message
/// has a title of its own.
enum class Road { Current, Earlier };

class ExportRun {
public:
    ExportRun(Company& company, const ExportedRegister& source, XmlExportDialogs& dialogs, XmlExportChoice choice,
              Road road)
        : m_company(company), m_source(source), m_dialogs(dialogs), m_choice(choice), m_road(road)
    {}

    /// The document on show decides, in a batch too, before anything is asked. The information is titled with the
    /// window's caption.
    bool isRefusedFor(const std::optional<Record>& current) const
    {
        if (!isIsdoc() || !current || !m_source.isOfRowlessType(*current))
            return false;
        inform(m_notices, "ISDOC formát nepodporuje fakturu bez řádků. V exportu do XML tvaru nelze pokračovat!");
        return true;
    }

    void exportOne(const std::optional<Record>& header)
    {
        // Left before run(), so neither the stored last number nor any file is touched; the same
        // holds for a cancelled file dialog below.
        if (!header)
            return reportNothingChosen();
        const QString name = fileName((*header)[field::doklad]);
        const QString path = m_dialogs.chooseFile(hasFolder() ? QDir(m_folder).filePath(name) : name);
        if (path.isEmpty())
            return;
        // The user may have picked another folder than the configured one, and pack() puts the ZIP
        // into m_folder, so it has to follow the chosen file before run() starts.
        m_folder = QFileInfo(path).absolutePath();
        run([&] {
            const auto document = m_source.read(m_company, *header);
            // A file that exists at this path was already confirmed for replacement by the save
            // dialog, so no second question comes. Only a new file is checked against the backups.
            if (document && (QFile::exists(path) || mayRepeatBackedUp(path)))
                save(*document, path);
        });
    }

    void exportBatch(const Query& list, const BatchWatch& watch)
    {
        // A configured folder that no longer exists is asked for again, like an empty setting. A
        // cancelled dialog then leaves m_folder empty, which ends the export on the next check.
        if (!hasFolder())
            m_folder = m_dialogs.chooseFolder("Zadejte adresář pro ukládání vygenerovaných souborů.", "Export XLM");
        if (m_folder.isEmpty())
            return;
        const QString last = m_company[m_source.lastExported].trimmed();
        // The comparison is strict: with 2405 as the last exported number, 2405 is not offered and
        // 2406 is.
        const auto chosen = m_dialogs.dlg_XmlExp(m_choice.lOmezitVyber ? list.where(field::doklad > last) : list);
        if (!chosen)
            return reportNothingChosen();
        run([&] {
            // An export stores nothing in the books: each document's work is its file, written where its questions
            // are asked, and the transaction that follows it is empty.
            Batch batch(m_company.db, {field::doklad}, std::ssize(*chosen), watch);
            for (const Id id : *chosen) {
                // The selection returned only ids, so each header is read when its turn comes. A
                // document gone by then gives no header: exportIt answers false, and an empty
                // record of the same table stands in for it in the batch.
                const std::optional<Record> header = m_company.db.find(list.table(), id);
                const auto exportIt = [&] { return header && exportIntoFolder(*header); };
                // A false result means that the batch is to stop, not that this document failed,
                // so the loop ends here and the files written so far stay.
                if (!batch.save(header.value_or(Record(list.table())), exportIt, [](const Notices&) {}))
                    break;
            }
            // Taken inside the callback because run() looks at m_summary.refused right after it. A
            // single export leaves m_summary as it was constructed.
            m_summary = batch.summary();
        });
    }

    const QStringList& files() const { return m_files; }

private:
    bool isIsdoc() const { return m_choice.nFormatXml == XmlFormat::Isdoc; }
    bool hasFolder() const { return !m_folder.isEmpty() && QDir(m_folder).exists(); }
    QString fileName(const QString& number) const { return baseName(number) + (isIsdoc() ? ".ISDOC" : ".XML"); }
    void reportNothingChosen() const { inform(m_notices, "Není nic k Exportu", "Export"); }

    /// A failure of the one document ends the run; a batch lists its failures and goes on. The last exported number
    /// never passes a document that has no file.
    void run(const std::function<void()>& writeFiles)
    {
        try {
            writeFiles();
        } catch (const Error& error) {
            // A single document that failed has left m_lastNumber empty, so the stored number
            // stays. An error that ends a batch early still keeps the number reached before it.
            rememberLastNumber();
            return tellFailure(m_notices, error.text(), "Vytvoření XML souboru");
        }
        rememberLastNumber();
        // One refused document is enough to end here: the list of failures replaces the closing
        // message and no ZIP is made, while the files already written remain in files().
        if (!m_summary.refused.empty())
            return tellFailure(m_notices, m_summary.text(), "Vytvoření XML souboru");
        // Also reached when documents were chosen but each was skipped, for example because its
        // question was answered with no.
        if (m_files.isEmpty())
            warn(m_notices, "Nebyla vybrána žádná faktura nebo nemá ani jeden řádek. Není co exportovat.", title);
        else if (!m_choice.lVytvoritZIP || pack())
            inform(m_notices, "Export dokončen.", m_road == Road::Earlier ? "Export" : title);
    }

    /// Whether the document got its file.
    bool exportIntoFolder(const Record& header)
    {
        // The error is noted and passed on unchanged, as the batch needs it to list the document
        // among the refused ones.
        try {
            const auto document = m_source.read(m_company, header);
            if (!document)
                return false;
            const QString path = QDir(m_folder).filePath(fileName(document->number));
            // At most one of the two questions is asked for a document: a file in the target
            // folder asks about overwriting, and the backups are looked at only when there is
            // none.
            return (QFile::exists(path) ? mayOverwrite(path) : mayRepeatBackedUp(path)) && save(*document, path);
        } catch (const Error&) {
            m_hasGap = true;
            throw;
        }
    }

    bool mayOverwrite(const QString& path) const
    {
        return ask(m_answerer, "Soubor " + path + " již existuje.\nChcete jej přepsat?", true, fileQuestionTitle);
    }

    bool mayRepeatBackedUp(const QString& path) const
    {
        const QString backups = m_company[m_source.backupFolder].trimmed();
        const QString backup = QDir(backups).filePath(QFileInfo(path).fileName());
        // The empty setting has to be tested first, since a QDir of an empty path means the
        // current directory and would find unrelated files there.
        if (backups.isEmpty() || !QFile::exists(backup))
            return true;
        return ask(m_answerer, "Soubor " + backup + " již existuje v zálohách.\nChcete jej přesto vygenerovat?", true,
                   fileQuestionTitle);
    }

    bool save(const TradeDocument& document, const QString& path)
    {
        if (isIsdoc()) {
            writeFile(path, writeIsdoc(document, m_choice.nFormatIsdoc));
            // The signer is given the path and not the content, so the file must be on disk before
            // the signature is offered.
            m_signer.offerSignature(path);
        } else if (const auto envelope = m_dialogs.Dlg_EDI(proposedEnvelope(m_company, document))) {
            writeFile(path, writeEdi(document, *envelope));
        } else {
            return false;
        }
        // Reached only after the file is written, so a failed write or a cancelled envelope leaves
        // no entry. Numbers and paths are added in pairs, which lets pack() take the first number
        // whenever there is a file.
        m_numbers << document.number;
        m_files << path;
        // If 2401 is written, 2402 fails and 2403 is written, m_lastNumber stays 2401, and the
        // next restricted export offers 2402 and 2403 again.
        if (!m_hasGap)
            m_lastNumber = document.number;
        return true;
    }

    void rememberLastNumber()
    {
        // With nothing exported the number is empty, and storing it would lift the restriction to
        // new documents next time.
        if (m_lastNumber.isEmpty() || m_road == Road::Earlier)
            return;
        m_company.oFConfig.set(m_source.lastExported, m_lastNumber);
        m_company.oFConfig.UlozHodnotu(m_source.lastExported.info());
    }

    // Tells its own failure and returns false, so that run() does not add that the export is
    // finished. Requires at least one exported file.
    bool pack()
    {
        // Documents 2401, 2402 and 2405 give INVOIC2401-2405.ZIP, and 2401 alone gives
        // INVOIC2401.ZIP. The numbers stand in the order of export, not sorted.
        const QString upTo = m_numbers.size() > 1 ? '-' + dej_correct_filename(m_numbers.last()) : QString();
        QStringList paths = m_files;
        paths.removeDuplicates(); // two documents with one number share a file
        // All contents are held in memory until the ZIP is written, so a file that cannot be read
        // stops the packing before any ZIP is begun.
        std::vector<ZipEntry> entries;
        for (const QString& path : paths) {
            try {
                entries.push_back({QFileInfo(path).fileName(), readFile(path)});
            } catch (const Error&) {
                tellFailure(m_notices, "Chyba č. A1011> Nemohu překopírovat soubor " + path, title);
                return false;
            }
        }
        try {
            writeFile(QDir(m_folder).filePath(baseName(m_numbers.first()) + upTo + ".ZIP"), packZip(entries));
            return true;
        } catch (const Error& error) {
            warn(m_notices, "Nepodařilo se vytvořit soubor ZIP!\n" + error.text(), title);
            return false;
        }
    }

    Company& m_company;
    const ExportedRegister& m_source;
    XmlExportDialogs& m_dialogs;
    // Members are initialised in the order of declaration: the answerer and the notices need
    // m_dialogs, and the signer below needs both of them.
    const Answerer m_answerer = m_dialogs.answerer();
    const Notices m_notices = m_dialogs.notices();
    const XmlExportChoice m_choice;
    const Road m_road;
    // The callback captures this object, so an ExportRun must stay where it was constructed and
    // not be copied or moved.
    IsdocSigner m_signer{m_company, [this] { return m_dialogs.Xml_podpis(); }, m_answerer, m_notices};
    QString m_folder = m_company[m_source.folder].trimmed();
    QStringList m_numbers;
    QStringList m_files;
    QString m_lastNumber;  ///< of the last document exported before any failure
    bool m_hasGap = false; ///< a document failed, and those after it are not to count as exported
    BatchSummary m_summary;
};

bool isRowlessInvoice(const Record& invoice)
{
    return invoice[Poh1::typfa] == TypFa::BezRadku || invoice[Poh1::typfa] == TypFa::DleZalohoveBezRadku;
}

bool isRowlessAdvance(const Record& advance)
{
    return advance[Poh3::typfa] == TypZalohy::BezRadku;
}

/// What was chosen in the earlier pair of windows: the format, then the version of ISDOC. Nothing when cancelled.
std::optional<XmlExportChoice> earlierChoice(EarlierXmlChoice& windows)
{
    const auto format = windows.Xml_form();
    if (!format)
        return std::nullopt;
    // The restriction to new numbers and the ZIP keep their default of false, as these windows do
    // not ask about them.
    XmlExportChoice choice{.nFormatXml = *format};
    if (*format == XmlFormat::Isdoc) {
        const auto version = windows.Xml_isdoc();
        if (!version)
            return std::nullopt;
        choice.nFormatIsdoc = *version;
    }
    return choice;
}

QStringList exportWith(Company& company, const ExportedRegister& source, const ExportScope& scope,
                       XmlExportDialogs& dialogs, const XmlExportChoice& choice, const BatchWatch& watch,
                       Road road = Road::Current)
{
    ExportRun run(company, source, dialogs, choice, road);
    if (run.isRefusedFor(scope.current))
        return {};
    // The detail page exports its one document whatever the setting says; from the list, the
    // setting decides between one document and a batch.
    if (scope.onDetailPage || company[source.oneByOne])
        run.exportOne(scope.current);
    else
        run.exportBatch(scope.list, watch);
    return run.files();
}

} // namespace

const ExportedRegister& issuedInvoicesExport()
{
    // Static because ExportRun keeps a reference to the register. The designated initialisers must
    // follow the order of the struct's fields.
    static constexpr ExportedRegister invoices{.read = readIssuedInvoice,
                                               .isOfRowlessType = isRowlessInvoice,
                                               .folder = cVrkPoh1Exp,
                                               .backupFolder = cVrkPoh1ExpZ,
                                               .oneByOne = lVrkPoh1ExpJeden,
                                               .lastExported = cVrkPoslExpPoh1};
    return invoices;
}

const ExportedRegister& issuedAdvancesExport()
{
    // Advances have settings of their own, so exporting them does not move the last number of the
    // invoices.
    static constexpr ExportedRegister advances{.read = readIssuedAdvance,
                                               .isOfRowlessType = isRowlessAdvance,
                                               .folder = cVrkPoh3Exp,
                                               .backupFolder = cVrkPoh3ExpZ,
                                               .oneByOne = lVrkPoh3ExpJeden,
                                               .lastExported = cVrkPoslExpPoh3};
    return advances;
}

QStringList vytvorxml(Company& company, const ExportedRegister& source, const ExportScope& scope,
                      XmlExportDialogs& dialogs, const BatchWatch& watch)
{
    const auto choice = dialogs.Xml_Fa2xml();
    // A cancelled window gives the same empty list as an export that wrote nothing, so the caller
    // cannot tell them apart by the result.
    if (!choice)
        return {};
    return exportWith(company, source, scope, dialogs, *choice, watch);
}

QStringList vytvorxml_puv4(Company& company, const ExportScope& scope, XmlExportDialogs& dialogs,
                           EarlierXmlChoice& windows, const BatchWatch& watch)
{
    const auto choice = earlierChoice(windows);
    if (!choice)
        return {};
    return exportWith(company, issuedAdvancesExport(), scope, dialogs, *choice, watch, Road::Earlier);
}

} // namespace kolt
