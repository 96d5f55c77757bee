#pragma once

#include "books/exchange/isdoc_reader.h"
#include "store/record.h"

namespace kolt {

class Company;
class Refusal;

/// The choices of an import run, which its options window gives once for all its files.
struct InvoiceImportOptions {
    QString cDruh;                ///< the kind of the imported invoices
    QString cSklad;               ///< the warehouse of their rows
    bool lPrecisluj = false;      ///< they take a number of the kind's series in place of their own
    bool lBezCisVyd = false;      ///< the references to delivery notes are left out
    QString cStred;               ///< cost centre of the invoices and their rows
    QString cEx;                  ///< VAT document type
    QString cKodPln;              ///< supply code
    bool fromReceivables = false; ///< the register was opened from the receivables, which price from the small list
    bool fromEshop = false;       ///< the partners that the invoices add are marked as the e-shop's customers

    /// Takes what a file's extension block chooses of kind, VAT type, supply code and centre, which then stands for
    /// the files read after it as well.
    void take(const ReceivedDocument::Extension& extension);
};

/// What became of one imported document.
struct ImportedDocument {
    Ids added;           ///< empty when it was not appended
    QStringList refused; ///< why it was not, in the words of the register
    QStringList notes;   ///< what the log keeps of a document that was appended, or held
    /// What the user is told of it, each as its own message, in order: its notes and why it was refused.
    std::vector<Message> messages;
    /// The register holds it already, as an earlier import of the same file left it: its file counts as imported.
    bool held = false;

    void note(const Message& message);
    void refuse(const Message& message);
    /// A warning of the refusal's words, titled as a file that cannot be read where the refusal has no title.
    void refuse(const Refusal& refusal);
};

/// Makes an issued invoice of a document that was read, and appends it to the register in one transaction, checked as
/// its window checks a typed one: a refused invoice, or one whose number the register holds, changes nothing. A file's
/// extension block chooses kind, VAT type, supply code and centre over `options`. The note names the file by
/// `sourceName`. The document is taken, so that its lines are let go once its rows are made of them.
ImportedDocument importIssuedInvoice(Company& company, ReceivedDocument read, const InvoiceImportOptions& options,
                                     const QString& sourceName);

/// Makes an issued advance invoice of a document that was read, and appends it in the same way. It takes less of the
/// file than an invoice: no block of extensions, no day of supply, no deducted advances, and its customer by his
/// number and name, whom the import adds to the partners where they lack him. The options of delivery notes and of
/// the supply code do not apply.
ImportedDocument importIssuedAdvance(Company& company, ReceivedDocument read, const InvoiceImportOptions& options,
                                     const QString& sourceName);

} // namespace kolt
