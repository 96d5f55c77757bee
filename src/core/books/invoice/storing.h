#pragma once

#include "books/conversation.h"
#include "books/invoice/checks.h"
#include "books/invoice/document.h"
#include "books/numbering/numbering.h"
#include "books/posting/posting.h"
#include "books/totals/document_totals.h"
#include "books/vat/typed_breakdown.h"
#include "store/relied_records.h"

#include <functional>

// The save of an invoice. Without a window it is
//
//     totalInvoice(document);
//     writeInvoice(document, SavedBy::run(), {.locks = &locks});   // refuses what the register's checks refuse
//
// and a window takes the same road: it totals as the user types, runs the checks among its own questions and saves
// through writeInvoice with what they accepted, which asks the document's answerer what the save must ask and tells
// its notices what the save has done. An import that judges all its invoices before it stores any passes each one's
// acceptance the same way.

namespace kolt {

class Locks;
class OtherCompanysNotes;
struct JobAsBuilt;

/// Another company's delivery notes that a new invoice bills, which that company marks itself.
struct NotesElsewhere {
    OtherCompanysNotes& notes;
    Records billed;
    /// The company's name, which a failed marking names.
    QString company;
};

/// Locks what the save will change beside the invoice: the partner whose credit it draws on, the advances that it
/// deducts and the advance invoices that it was made from, as stored and as they are now. What is held elsewhere is a
/// Refusal, and so is an advance that would be overdrawn.
void lockInvoice(InvoiceDocument document, Locks& locks);

/// Locks the advance invoices whose final invoice the save or the deletion of the invoice may change: those that its
/// sources name, and those whose payments it deducts, as in `before` and now.
void lockAdvanceInvoices(InvoiceDocument document, const Records& before, Locks& locks);

/// Gives an invoice that is not stored yet, nor in the archive, a number of its series; the variable symbol and the
/// evidence number follow it where they were the former number, or were empty while the number is provisional.
void numberInvoice(InvoiceDocument document, Numbering numbering, bool isNew);

/// How the typed breakdown of the register's invoices is computed.
BreakdownProfile breakdownProfileOf(const InvoiceProfile& profile);

/// The one rule of the paid flag, where the totals decide it: in the tax records an invoice with rows is paid once
/// its payments cover it, and an invoice with a typed breakdown once they settle it. Nothing where the user ticks the
/// flag, which the save offers to correct (offerPaidFlag).
std::optional<bool> paidFlagOf(InvoiceDocument document);

/// Sums the header from the rows, or from its typed breakdown, as of the register's VAT date. Returns the amount of
/// the rows at rates that the invoice does not know.
Decimal sumInvoice(InvoiceDocument document, DiscountSource discount = DiscountSource::Stored);

/// The same, and the paid amounts from the payment rows, and the paid flag where its rule decides it. A window does
/// this as the user types, finding the discount anew.
Decimal totalInvoice(InvoiceDocument document, DiscountSource discount = DiscountSource::Stored);

/// Where the user ticks the paid flag and it differs from what the payments say, asks whether to correct it; a flag
/// that the deducted advances alone settle is ticked without asking.
void offerPaidFlag(InvoiceDocument document, const Answerer& answerer);

/// How an invoice is saved.
struct InvoiceSaving {
    /// What the register's checks accepted, where the caller ran them itself; the save writes only that very state.
    /// Without it the save runs them, in the context that the flags below give, and refuses what they refuse.
    std::optional<InvoiceAcceptance> accepted = {};
    /// What the save locks beside the invoice, which the caller has locked in them. None for an invoice from a
    /// package, whose import holds its whole register.
    Locks* locks = nullptr;
    /// What the user corrected of the invoice's posting in its window, which the save keeps where it keeps the
    /// posting (keepJournalCorrections()).
    std::optional<JournalCorrections> corrections = {};
    /// The job that a new invoice was built from, as it was read then: the save marks it invoiced by the invoice
    /// (writeJobInvoiced()), unless the invoice names another job now. The caller holds the job's lock.
    const JobAsBuilt* job = nullptr;
    /// A new invoice that a transfer package brought: it keeps the package's number, has the amounts of its header
    /// completed by its totals (its rows keep those that the sender posted them by), and is left unposted, since the
    /// import posts it once its payments are paired. It takes none of its
    /// register's steps, issue of stock or registration of the sale, which the installation that issued it took.
    bool fromPackage = false;
    /// The delivery notes that its sources name are another company's: the save, which no caller's transaction may
    /// hold, reserves them there for the invoice before it writes, takes the reservation back where it fails, and
    /// has them marked invoiced once it has committed; a marking that fails then is told, and the next invoice of
    /// that company's notes finishes it (`OtherCompanysNotes`).
    const NotesElsewhere* notesElsewhere = nullptr;
    /// A new invoice that came from outside, from a file or another system's table: it keeps the number that its
    /// import gave it (its own, or one of its kind's series drawn within the caller's transaction), has the amounts of
    /// its header completed by its totals as one from a package has, keeps its paid flag, and takes none of its
    /// register's steps, which the program that issued it took; unlike one from a package it is posted as it is
    /// written. Its rows are written in place: where the save fails, they are left as far as it came.
    bool fromOutside = false;
    /// Of one from outside whose file gives its own breakdown and totals, which its rows do not give: once its header
    /// is summed from its rows, it takes them as the file has them.
    std::function<void(Record& header)> keepsFilesTotals;
    /// The card of the partner whom a new invoice names, as the caller has read it within its transaction: the save
    /// locks him by its id rather than look him up again. None where the caller has not read him, or found no card.
    const std::optional<Record>* partnersCard = nullptr;
    /// Saved in the archive window, which posts an invoice of a closed period like any other, into the archive's
    /// journal.
    bool archive = false;
    /// What a new invoice was made from, as its edit read it: the delivery notes, the job, the advance invoices. The
    /// save reads them again under its locks and refuses where another workstation has changed them meanwhile.
    ReliedRecords* relied = nullptr;
};

/// Saves an invoice: before the transaction it locks what it changes and prepares its register's steps, which may ask
/// the document's answerer;
/// then it writes, all or nothing and within the caller's transaction if there is one, the final number, the issue of
/// its stock and the registration of its sale where they are due, the invoice with all its rows, the credit, the
/// posting and what it draws on and writes back to others; after the commit it sends the sale. When this throws,
/// the document is as it was. Within a transaction it takes no savepoint: a caller that goes on after a failed save
/// has one of its own around it.
PostingResult writeInvoice(InvoiceDocument document, const SavedBy& by, const InvoiceSaving& saving);

/// Refuses the deletion of a stored invoice that the register's rules do not let the user of a window delete, and of an
/// invoice of a register whose stored invoices leave the books only once they may: an advance invoice only when it was
/// cancelled, never registered as a sale, and no bank statement, cash document or set-off paid it by its stored
/// payments.
void requireInvoiceDeletable(InvoiceDocument document, const SavedBy& by);

/// Locks what the deletion of a stored invoice changes beside it: the tax advances and payments that it deducts, the
/// advance invoices that name it, its customer's card. The invoice's own lock is the caller's.
void lockInvoiceDeletion(InvoiceDocument document, Locks& locks);

/// Deletes a stored invoice, all or nothing within the caller's transaction if there is one, once it has refused what
/// requireInvoiceDeletable() refuses, as the database holds it under the caller's locks: it takes back what the invoice
/// drew on others and its posting (the advance invoices that it names or deducts, and that name it as their final
/// invoice, name it no more), deletes it with its rows, and lets its payments follow. The caller holds the locks of
/// lockInvoiceDeletion().
void deleteInvoice(InvoiceDocument document, const SavedBy& by);

} // namespace kolt
