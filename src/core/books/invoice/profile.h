#pragma once

#include "books/document/edit_right.h"
#include "books/payments/payable_registers.h"
#include "books/posting/posting_sources.h"
#include "books/vat/typed_breakdown.h"

namespace kolt {

struct Transfer;
enum class TypFa;

/// All that tells one register of invoices from another: its tables, its partner's side, its VAT date and what it
/// keeps beside the rows. The invoice pieces of the books and of the windows read an invoice through it.
struct InvoiceProfile {
    const Table& header() const { return payable.documents; }
    const Table& payments() const { return payable.payments; }

    const PayableRegister& payable; ///< its tables of documents and payments, and its partner's fields
    const Table& rows;
    const Table* sources = nullptr;    ///< what the invoice was made from; none where it is made from nothing
    const Table* retentions = nullptr; ///< none where the register keeps no retentions
    const Table* deductions = nullptr; ///< deducted advances; none where nothing is deducted
    Column<Date> rateDate;             ///< the date whose VAT rates apply
    PerSlot<QString> taxQuestions = rateTaxQuestions;          ///< asked before a typed tax is recomputed
    bool (*hasTypedBreakdown)(const Record& header) = nullptr; ///< it has no rows, only a breakdown typed by hand
    bool (*takesStock)(const Record& header) = nullptr;        ///< its rows are cards of a warehouse
    TypFa (*invoicingType)(const Record& header) = nullptr;    ///< its type, as the rules of invoices read it
    void (*setInvoicingType)(Record& header, TypFa type) = nullptr;
    Filter ofReceivables; ///< its types that the receivables menu makes
    /// A date of the taxable supply, whose rates it takes, of the accounting case and of the customs. Without it the
    /// rates are those of the day of issue.
    bool hasSupplyDate = true;
    /// Printed and mailed as a tax document, with its ISDOC file and its issue notes. An advance invoice asks for a
    /// payment before the supply: its print says that it is no tax document, and names no day of the supply.
    bool printedAsTaxDocument = true;
    /// Its paid flag follows its totals in any books; else only in the tax records, and the user's tick stands.
    bool paidFlagFollowsTotals = false;
    /// Its rows' VAT rates are tested as soon as the day of issue is left, and before anything else at the save.
    bool testsRowRatesFirst = false;
    /// A row's detail checks a rate at the rates of the day whose rates apply, as its grid and its save do; else at
    /// those of the settings.
    bool detailRatesOfItsDay = false;
    /// A rate emptied in a row reads "0" once its cell is left; else it stays empty, an amount outside VAT.
    bool emptiedRateIsZero = true;
    /// Its save holds it as a tax document: the rows' own VAT types, its rates and text rows against the day of the
    /// supply, the tax of a breakdown typed by hand, the rounding of VAT. An advance invoice is no tax document: its
    /// save asks for the country of registration with its VAT type, and tests its rows' rates only first.
    bool checkedAsTaxDocument = true;
    /// Its job is looked up in the trade edition too; else only in the editions that keep jobs with stock.
    bool looksUpJobsInTrade = false;
    /// Emptying the customer's number forgets the customer's name, payment form and accounts; else only the prices.
    bool forgetsClearedCustomer = false;
    /// A payment form that is registered marks it for the registration of sales; else it is marked by hand alone.
    bool registersByPaymentForm = true;
    /// With stock rows and a price group, its customer is picked among the partners of that price group.
    bool picksCustomerOfPriceGroup = false;
    /// A new one is due by the default payment form at once; else once its customer and payment form are chosen.
    bool isDueAtOnce = true;
    /// Its header names the delivery note typed for it; else an invoice's issue note is on its rows.
    bool namesDeliveryNote = false;
    bool hasCreditNotes = true;       ///< a new one may be a credit note
    bool leavesWithArchive = true;    ///< a stored one leaves the books only with the archive; else once it may
    bool billsReceivedOrders = false; ///< a new one may bill a received order
    bool copiesDiscount = true;     ///< a copy keeps the discount; else it is copied without it, and its amounts follow
    bool copyAsksForRate = true;    ///< a copy asks before it takes its new day's listed rate; else it takes it
    bool takesFirstKind = true;     ///< the first new one takes the first kind; else the user chooses it
    bool exportsXmlAndCsv = true;   ///< besides the spreadsheet
    bool updateTakesDeleted = true; ///< the paid state from another installation takes what its package deleted
    QString kindGroup;              ///< of its kinds in the document series
    /// Who may edit or delete a stored one.
    EditRules edit = {.age = EditRight::DayAndMonth, .byKindAndBranch = true};
    bool issuesStock = false; ///< its save issues the stock cards that no delivery note has issued
    QString salesCode;        ///< of the registration of sales, which its save makes where a sale is due
    /// Where its sources name the documents that a new invoice writes its number into: the issue notes that it
    /// bills and the advance invoices that it closes. Neither where its sources are never written back.
    struct WriteBack {
        std::optional<Column<QString>> issueNote;
        std::optional<Column<QString>> advanceInvoice;
    } writeBack;
    const PostingSource& posting;
    Transfer (*transfer)() = nullptr; ///< its transfer package; none while it has no package

    QString title;           ///< of its window and messages
    QString shortCaption;    ///< of its window's tab
    QString noun;            ///< of one document, in the tooltips: "faktura"
    QString nounAccusative;  ///< "Opravdu chcete fakturu vymazat?"
    QString nounGenitive;    ///< "Oprava faktury", and the plural: "Vydané faktury podle odběratelů"
    QString nounsGenitive;   ///< "Stav pohledávek z vydaných faktur"
    QString typeCaption;     ///< of its invoicing type: "Typ fakturace:"
    QString cashMark;        ///< of the cash document that pays it: "Fa"
    QString foreignCashMark; ///< of the foreign-currency cash document that pays one in another currency: "Fa"
    QString printMark;       ///< of the names of its printed files: "Fa"
    QString filePrefix;      ///< of the names of its files that go by e-mail: "FV_"
    QString mailLogTitle;    ///< of the log of a mass e-mail
    /// Words that its window's fields and questions use.
    struct Words {
        QString priceGroup;    ///< the tooltip of the customer's price group
        QString reverseCharge; ///< the tooltip of a row's reverse-charge code
        QString packaging;     ///< the tooltip of the button that computes the packaging
        QString total;         ///< the total as its question about a registered zero amount names it
        QString mailSubject;   ///< of its e-mail, before the number that `mailNumber` holds: "Faktura č. "
        Column<QString> mailNumber{"doklad"};
        bool mailsRowNotes = true; ///< the rows of its plain e-mail end in their notes
    } words;
    struct Reports {
        /// Its printed document is chosen by rows, cumulation and layout; else it is always one of the two below.
        bool chosenByLayout = true;
        QString list;             ///< the register's list
        QString withBreakdown;    ///< the printed document with its VAT breakdown
        QString withoutBreakdown; ///< and without it, for a partner who does not pay VAT
    } reports;
};

/// A word of a profile that begins a sentence: "faktura" is "Faktura".
inline QString capitalized(const QString& word)
{
    return word.left(1).toUpper() + word.mid(1);
}

/// The issued invoices.
const InvoiceProfile& issuedInvoiceProfile();
/// The issued advance invoices: no supply date, so the rates are those of the day of issue; nothing deducted.
const InvoiceProfile& issuedAdvanceProfile();

/// The profile of a register's table of invoices; null for any other table.
const InvoiceProfile* invoiceProfileOf(const Table& table);

/// The type of an invoice of any register, as the rules of invoices read it.
TypFa invoicingType(const Record& header);

} // namespace kolt
