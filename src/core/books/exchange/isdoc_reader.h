#pragma once

#include "books/exchange/document.h"
#include "books/exchange/document_fields.h"
#include "company/messages.h"
#include "platform/xml.h"

#include <map>
#include <memory>
#include <optional>

namespace kolt {

/// The title of what is said of a file that cannot be read.
inline constexpr char readingTitle[] = "Načtení XML souboru";
/// The title of what the reading and the import of a file say of the document that they make of it.
inline constexpr char conversionTitle[] = "Převod XML do tvaru faktury";
/// A document without a number is not imported, with this notice.
inline constexpr char emptyNumberNotice[] = "Prázdné číslo dokladu. Doklad nebude přihrán.";
/// A file whose document type is not one of its register's is taken all the same, with this notice.
inline constexpr char wrongTypeNotice[] = "Typ dokumentu neodpovídá stanovenému formátu.";

/// An invoice as a file of another program gives it, before it belongs to any register: what the writers take, and
/// what only a file brings, the breakdown by its percentages and the totals as the sender worked them out.
struct ReceivedDocument {
    /// One line of the VAT breakdown, in one currency.
    struct SubTotal {
        Decimal percent;
        std::optional<Slot> slot; ///< where a format names the slot in place of the rate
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
        /// Where a format names the rate by its class, not by its percentage: the slot, whose rate the day gives.
        std::optional<Slot> rateClass;
        bool isGross = false; ///< its prices include the VAT of its rate
    };

    /// A person or a place that the customer's card keeps among its contacts.
    struct Contact {
        QString name;
        QString street; ///< with its number
        QString town;
        QString postalCode; ///< as the file writes it
        QString phone;
        QString email;
    };

    /// A tax advance that the invoice deducts, at one rate.
    struct Deposit {
        QString number; ///< of the tax advance
        QString variableSymbol;
        Decimal percent;
        Decimal base;
        Decimal baseInCurrency;
        Decimal withTax;
        Decimal withTaxInCurrency;
    };

    TradeDocument document;
    std::vector<Deposit> deposits;
    std::vector<LineExtra> lineExtras; ///< beside `document.lines`, one for each
    Sums home;
    Sums foreign; ///< empty for a document in crowns
    /// The deducted advances in all, where the format gives them without their breakdown.
    Decimal advancesTotal;
    Extension extension;
    /// The VAT type that the file gives for this document alone, over the options, which the documents read after it
    /// do not take.
    QString vatType;
    QString documentType; ///< as the file gives it: 1 an invoice, 2 a credit note, 4 to 6 advances
    /// The last delivery note that the file names in its header, with an id or without, which an advance invoice keeps.
    QString lastDeliveryNote;
    /// The place of delivery that the supplier's block of an EDI file names, which a received advance invoice keeps.
    QString suppliersPlace;
    QString originalNumber;
    Date originalIssued;
    /// The day on which a credit note counts as delivered, where the format tells it.
    Date creditNoteDelivered;
    /// The customer's contact, which his card takes where the import completes it.
    Contact contact;
    /// The buyer's contact, which goes with his address, the second of the customer's card.
    Contact buyersContact;
    /// The buyer names the customer, whom the file's accounting party leaves out: a new customer is the buyer.
    bool buyerNamesCustomer = false;
    QString version;        ///< of the format, as the file declares it
    bool validated = false; ///< against the schema of its version
    /// Read by an import run, which keeps the record of its file beside the document that it makes: the document is
    /// marked as read from a file.
    bool recorded = false;
    /// What the file says against itself, which does not keep it out, as the user is told it.
    std::vector<Message> warnings;
    bool hasTotals = true; ///< the format gives the amount to pay, which the rows must give too
    /// The recipient's second line names his town and post code and the third his street, as a data pack has them;
    /// otherwise the street comes first.
    bool townBeforeStreet = false;
    /// The import adds the customer to the partners where they lack him, and completes his card; a data pack of
    /// another program than the invoicing service leaves the partners as they are.
    bool completesPartners = true;
    /// The invoice's type follows the window that imports it, from stock cards or from the small price list; a data
    /// pack's invoices are always of the small price list.
    bool typeOfWindow = true;
    /// The invoice is entered on the day of its issue, as a data pack's are; otherwise on the working date.
    bool enteredOnIssue = false;
    /// The EU country of registration of an invoice that the options give a type of a sale registered in another
    /// member state, where the file names none; a data pack's is Slovakia.
    QString registrationUnderOptions;
    /// Of a document of a file of many: a hash of its item as read, 32 hexadecimal digits, by which an import knows
    /// the document wherever the item comes again.
    QString fingerprint;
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

/// Which elements of an ISDOC file the reader builds before it reads them.
enum class IsdocTree {
    /// Those that it reads: what else the invoice holds, such as the list of its attachments, costs no memory.
    Read,
    /// Every element: the plain way, which tests compare the reading with.
    Whole,
};

/// Reads an ISDOC invoice of version 5.1, 5.2, 5.3.1 or 6.0.1. A file that is not XML, is in no ISDOC namespace or
/// that the schema of its version refuses is a Refusal in the words of the import; a 5.x file whose schema is absent
/// is read unvalidated. A value too wide for the field of `fields` that it goes to is refused, named by that field.
ReceivedDocument readIsdocFile(const QByteArray& content, const IsdocSchemas& schemas, const DocumentFields& fields,
                               IsdocTree tree = IsdocTree::Read);

/// Reads an EDI INVOIC file of the layout that the converter of EDI messages takes, which needs no schema. A file
/// that is not XML, or whose root has no children, is a Refusal; so is a value too wide for its field of `fields`.
ReceivedDocument readEdiFile(const QByteArray& content, const DocumentFields& fields);

/// Reads a data pack of invoices, each of its items a document; the format gives no totals, which follow from the
/// rows. The pack is read whole first and kept no further than the numbers of its invoices: an invoice whose number
/// it holds before, or a value that cannot be taken, refuses it before any is handed over, unless `refused` is given.
/// Then it is read again, and `each` is given one invoice after another, with the fingerprint of its item, and with the
/// number of the pack's invoices; it may stop the reading by throwing. With `refused`, an invoice whose value cannot be
/// taken, or whose number came before, is given to it in its turn, with why, and the next goes on. `listed` is given
/// the fingerprints of all the pack's invoices in their order, before the first is handed over. A pack is known by its
/// items, whatever its root is named: a file of none gives no invoice.
void readDataPackFile(const QByteArray& content,
                      const std::function<void(ReceivedDocument&& invoice, qsizetype count)>& each,
                      const std::function<void(const Refusal& why, qsizetype count)>& refused = {},
                      const std::function<void(const QStringList& items)>& listed = {});

/// The XML of an invoice file, read with the limits of outside input; a Refusal in the words of the import where it
/// cannot be, or what the stream threw. The elements of `streamed` go to it one at a time and not into the tree.
XmlElement readInvoiceXml(const QByteArray& content, const XmlStream& streamed = {});

/// The namespace of this program's own block of extensions.
inline constexpr auto koltExtensionNamespace = "urn:kolt:isdoc-extension:1";

} // namespace kolt
