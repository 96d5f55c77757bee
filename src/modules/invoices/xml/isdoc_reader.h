#pragma once

#include "invoices/xml/document.h"
#include "platform/xml.h"

#include <map>
#include <memory>

namespace kolt {

/// An invoice as a file of another program gives it, before it belongs to any register: what the writers take, and
/// what only a file brings, the breakdown by its percentages and the totals as the sender worked them out.
struct ReceivedDocument {
    /// One line of the VAT breakdown, in one currency.
    struct SubTotal {
        Decimal percent;
        Decimal base;
        Decimal tax;
        Decimal claimedBase; ///< already claimed by deducted advances
        Decimal claimedTax;
    };

    /// The sums of the file in one currency.
    struct Sums {
        std::vector<SubTotal> breakdown;
        Decimal totalWithTax;
        Decimal rounding;
        Decimal paidDeposits;
        Decimal payable;
    };

    /// What this program's own block of extensions says of the document.
    struct Extension {
        QString kind;       ///< `Druh`
        QString vatType;    ///< `Ex`
        QString supplyCode; ///< `Kodpln`
        QString centre;     ///< `Stred`
        QString job;        ///< `Zakazka`
        QString subject;    ///< `Predmet`
        QString activity;   ///< `Aktivita`
    };

    /// The parts of a line that the writers' line does not keep.
    struct LineExtra {
        Decimal homeAmount; ///< the line's base in crowns
    };

    TradeDocument document;
    std::vector<LineExtra> lineExtras; ///< beside `document.lines`, one for each
    Sums home;
    Sums foreign; ///< empty for a document in crowns
    Extension extension;
    QString documentType; ///< as the file gives it: 1 an invoice, 2 a credit note, 4 to 6 advances
    QString originalNumber;
    Date originalIssued;
    QString version;        ///< of the format, as the file declares it
    bool validated = false; ///< against the schema of its version
};

/// The schemas of the versions of ISDOC that a folder holds, each compiled once. The program ships those whose
/// licence allows it; an office may add the others.
class IsdocSchemas {
public:
    explicit IsdocSchemas(const QString& folder);

    /// Nothing where the folder lacks the schema.
    const XmlSchema* of(const QString& version) const;
    QString folder() const { return m_folder; }

private:
    QString m_folder;
    std::map<QString, std::shared_ptr<XmlSchema>, std::less<>> m_schemas;
};

/// The most that an invoice file may take; a larger one is refused unread.
inline constexpr qsizetype largestInvoiceFile = 64 * 1024 * 1024;

/// Reads an ISDOC invoice of version 5.1, 5.2, 5.3.1 or 6.0.1. A file that is not XML, is in no ISDOC namespace or
/// that the schema of its version refuses is a Refusal in the words of the import; a 5.x file whose schema is absent
/// is read unvalidated.
ReceivedDocument readIsdocFile(const QByteArray& content, const IsdocSchemas& schemas);

/// The namespace of this program's own block of extensions.
inline constexpr auto koltExtensionNamespace = "urn:kolt:isdoc-extension:1";

} // namespace kolt
