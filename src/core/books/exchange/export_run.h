#pragma once

#include "books/batch.h"
#include "books/conversation.h"
#include "books/exchange/edi.h"
#include "books/exchange/isdoc.h"
#include "company/setting.h"
#include "platform/certificate.h"
#include "store/query.h"

namespace kolt {

enum class XmlFormat { Isdoc = 1, Edi };

/// The answers of the format window.
struct XmlExportChoice {
    XmlFormat nFormatXml = XmlFormat::Isdoc;          ///< the format
    IsdocVersion nFormatIsdoc = IsdocVersion::V6_0_1; ///< the version of ISDOC
    bool lOmezitVyber = false;                        ///< offer only the numbers after the last exported one
    bool lVytvoritZIP = false;                        ///< pack the files of the run
};

/// What the export asks of the user. An empty answer means that the user cancelled.
class XmlExportDialogs {
public:
    virtual ~XmlExportDialogs() = default;

    /// The format window.
    virtual std::optional<XmlExportChoice> Xml_Fa2xml() = 0;
    virtual QString chooseFolder(const QString& text, const QString& caption) = 0;
    /// The save-file dialog, which itself confirms the replacement of a file.
    virtual QString chooseFile(const QString& proposedPath) = 0;
    /// The selection window: which of the offered documents to export, in their order; none when all are unmarked.
    virtual std::optional<Ids> dlg_XmlExp(const Query& offered) = 0;
    /// The envelope dialog, shown for each EDI file.
    virtual std::optional<EdiEnvelope> Dlg_EDI(const EdiEnvelope& proposed) = 0;
    /// The signing window: the certificate to sign with.
    virtual std::optional<Certificate> Xml_podpis() = 0;
    /// Where the export's questions go, and what it tells: a window asks and shows its user.
    virtual Answerer answerer() = 0;
    virtual Notices notices() = 0;
};

/// What the export needs to know about a register.
struct ExportedRegister {
    /// Nothing for a document without rows.
    std::optional<TradeDocument> (*read)(Company&, const Record& header);
    /// Whether the document is of a type that carries only a VAT breakdown.
    bool (*isOfRowlessType)(const Record& header);
    Setting<QString> folder;
    Setting<QString> backupFolder; ///< where the files go once they were sent on
    Setting<bool> oneByOne;
    Setting<QString> lastExported;
};

const ExportedRegister& issuedInvoicesExport();
const ExportedRegister& issuedAdvancesExport();

/// What the register's window shows when the export starts.
struct ExportScope {
    Query list; ///< with the user's filter, order and access restriction
    std::optional<Record> current;
    bool onDetailPage = false;
};

/// Exports the current document, or a batch chosen from the list, one file each. Returns the paths of the files.
/// Nothing is exported when the current document cannot be written in the chosen format. A batch goes on past a
/// document that fails, and names each at its end; the watch sees its progress and may stop it between documents.
QStringList vytvorxml(Company& company, const ExportedRegister& source, const ExportScope& scope,
                      XmlExportDialogs& dialogs, const BatchWatch& watch = {});

/// The earlier choice of an export of advance invoices: the format in one window, the version of ISDOC in another.
class EarlierXmlChoice {
public:
    virtual ~EarlierXmlChoice() = default;

    virtual std::optional<XmlFormat> Xml_form() = 0;
    virtual std::optional<IsdocVersion> Xml_isdoc() = 0;
};

/// The earlier export of advance invoices: chosen in two windows, then written as the export above writes them,
/// without a restriction to the new numbers and without a ZIP file; it leaves the last exported number as it was.
QStringList vytvorxml_puv4(Company& company, const ExportScope& scope, XmlExportDialogs& dialogs,
                           EarlierXmlChoice& windows, const BatchWatch& watch = {});

} // namespace kolt
