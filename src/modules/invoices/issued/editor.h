#pragma once

#include "books/exchange/signing.h"
#include "books/invoice/copy.h"
#include "books/invoice/from_advances.h"
#include "books/invoice/from_job.h"
#include "books/invoice/from_notes.h"
#include "books/invoice/storing.h"
#include "documents/header/partner_block.h"
#include "documents/payments/payments_page.h"
#include "documents/posting/posted_lines.h"
#include "invoices/issued/invoice.h"
#include "invoices/issued/new_invoice.h"
#include "invoices/issued/rows/row_entry.h"
#include "invoices/issued/stock/stock_issue.h"
#include "invoices/prints/invoice_form.h"
#include "store/locks.h"

namespace kolt {

struct ImportedDocument;
struct InvoiceImportOptions;
struct ReceivedDocument;

class frmteplo;

/// The register of issued invoices. It leads an invoice along the record road; the rules are those of its members.
class frmPoh1 : public frmhlav {
public:
    frmPoh1(Aplikace& oApp, const InvoiceProfile& profile, OpenedFrom openedFrom, bool archive);

    Invoice invoice;
    PostedLines journal;
    PartnerBlock customer;
    EditedPayments payments;
    RowEntry rowEntry{invoice};
    StockIssue stock{invoice};

    /// Begins a credit note of the current invoice.
    void dobropis();
    bool mayCredit() const;
    void payInCash();
    bool mayPayInCash() const;
    /// Has what remains of the current invoice paid by card at a terminal.
    void payByCard();
    /// Takes the paid state of the invoices from a package of another installation that keeps them too.
    void aktzapl();
    bool mayUpdatePayments() const;

    bool pridejh() override;
    bool uloz() override;
    bool pridejv(Rows& rows) override;
    bool vymazv(Rows& rows) override;
    void textrow() override { rowEntry.textrow(); }
    void tisk() override;
    void tiskr() override;
    void suma() override;
    void exdat() override;
    /// The exports need no current record, only a list that is not being edited, and the right to see it.
    bool mayExport() const { return !isEditing() && company.oUPrava.Muzu_tam(cPristup); }
    bool mayMail() const { return hasRecord() && mayExport(); }
    /// Writes the current invoice, or a batch of the listed ones, as ISDOC or EDI files.
    void vytvorxml();
    /// Reads invoices from the ISDOC files of the watched folder, or of a file or folder that the user chooses.
    void xmltofakt();
    bool mayImport() const;
    /// Takes the new invoices that the company's e-shop has issued.
    void import_eshop_b2b();
    /// The choice of what to import: a transfer package, or the invoices of another system's tables.
    void importr();
    /// The bubble of the issued invoices takes the e-shop's invoices; that of the advance invoices is the note.
    void oblacek() override;
    /// The right click of the import of a transfer package offers the other systems' tables too.
    QString alternativeCaption(Tool tool) const override;
    void runAlternative(Tool tool) override;
    /// Writes the listed invoices into the semicolon file of a numbered batch.
    void exdatr();
    /// Sends the current invoice by e-mail.
    void email_faktury();
    /// Sends the listed invoices that the user chooses, each to its customer, and prints what became of each.
    void emailBulk();
    void vratit() override;
    bool allows(Tool tool) const override;
    void grafy() override;

protected:
    void Init() override;
    void pohyb() override;
    void pridef() override;
    void pridefRow(Rows& rows, Record& row) override;
    void defcopyrec() override;
    bool mayEdit() override;
    void editBegan() override;

    bool lockAndWrite(Locks& locks) override;
    void faze6_inet(const Record& before) override;

    bool mayDelete(Locks& locks) override;
    void deleteRecord() override;

private:
    void lockCustomer(Locks& locks, const Record& document);
    /// A new advance invoice that bills a received order of the chosen warehouse and currency.
    /// Makes the new invoice by the road of the type chosen; false when none was added.
    bool makeNewInvoice();
    bool billReceivedOrder();
    /// A new invoice made from the advance invoices that the user picks, which stay locked until it is saved or undone.
    bool finishAdvanceInvoices(AdvanceRoad road);
    /// A new invoice of what the job that the user picks has not invoiced yet.
    bool invoiceJob();
    /// A new invoice made from the delivery notes that the user picks, which stay locked until it is saved or undone.
    bool finishDeliveryNotes(NoteRoad road);

    /// The company whose delivery notes a new invoice bills, from the pick until the save or undo: the user is
    /// logged in to it, and its notes are held.
    struct NotesCompany {
        explicit NotesCompany(std::unique_ptr<Company> opened) : company(std::move(opened)), locks(company->db) {}

        std::unique_ptr<Company> company;
        Locks locks;
        Records notes;
    };
    /// Opens the company of the folder for the user, who logs in to it; nothing when they give up.
    std::unique_ptr<NotesCompany> enterNotesCompany(const QString& folder);
    void leaveNotesCompany();
    bool breakdownChanged();
    void printInvoice(const InvoicePrint& print, bool withIssueNote);
    bool mayGoWithoutAccount(const QString& question);
    /// The options window of an import; what imports a document with the options chosen.
    std::optional<std::function<ImportedDocument(ReceivedDocument&&, const QString&)>>
    chooseImportOptions(bool fromEshop);
    /// The issued invoices, as against the issued advance invoices that share the window.
    bool isInvoiceRegister() const;
    void noteMailed();
    QString mailOne(const Record& invoice, const QString& address, IsdocSigner& signer, frmteplo& waiting);

    NewInvoices m_newInvoices;
    /// What the last import chose, which the next one proposes.
    std::shared_ptr<const InvoiceImportOptions> m_importOptions;
    std::unique_ptr<NotesCompany> m_notesCompany;
    CopyKind m_copyKind = CopyKind::Invoice;
    /// The job that a new invoice is made from, as it was read then.
    std::optional<JobAsBuilt> m_jobAsBuilt;
    /// What the checks of the save under way accepted.
    std::optional<InvoiceAcceptance> m_accepted;
};

} // namespace kolt
