#pragma once

#include "books/conversation.h"
#include "books/document/edit_right.h"
#include "books/document/field_refusals.h"
#include "books/money/money_register.h"
#include "books/vat/vat_slots.h"
#include "store/locks.h"

#include <optional>

// A tax advance is the tax document of an advance that was paid by bank or in cash. The register of tax advances makes
// it of the paying row, which then names it, so that a final invoice deducts the tax advance's bases and taxes.

namespace kolt {

class Company;

/// The money that a tax advance is made of: a document of the bank statements or of the cash book, and its row;
/// no row for the document as a whole.
struct TaxAdvancePayment {
    const MoneyRegister* book = nullptr;
    Id document = 0;
    Id row = 0;
};

/// How a tax advance names the register of its payment (`puvevid`): "BAN" or "POK".
QString paymentMark(const MoneyRegister& book);

/// A new tax advance takes over its payment: what the paying row says of itself, and what it leaves empty, its
/// document; the kind that the payment's kind names for its tax advances; and the amount with the tax that the payment
/// charged, or else, tax included, at the rate on which the advance invoice that it pays bills the most.
void takePayment(Company& company, Record& advance, const TaxAdvancePayment& payment);

/// The tax of a base of the tax advance, at the rate of the day that it was paid, and its totals again.
void taxBase(Company& company, Record& advance, Slot slot);

/// The totals of the tax advance, in the accounting currency and in its own, from its bases and taxes.
void totalTaxAdvance(Company& company, Record& advance);

/// The first kind of tax advances of the direction, which a new one proposes.
QString firstTaxAdvanceKind(Database& db, const QString& pv);

/// The payments that name the tax advance, by their rows.
std::vector<TaxAdvancePayment> paymentsNaming(Database& db, Id advance);

/// Keeps the paying document off other workstations while its tax advance is saved or deleted.
void lockPayment(Locks& locks, const TaxAdvancePayment& payment);

/// Locks what the save of a tax advance writes besides it: the payment that it is made of, and in tax records the
/// payments that name it, whose lines in the cash journal claim its VAT.
void lockTaxAdvanceSave(Company& company, const Record& advance, const std::optional<TaxAdvancePayment>& payment,
                        Locks& locks);

/// Within the caller's transaction: the paying row names the tax advance (for the document as a whole, each of its rows
/// that pays one and names none yet), and the document's header sums up the tax advances of its rows again.
void enterTaxAdvance(Database& db, const TaxAdvancePayment& payment, const Record& advance);

/// Within the caller's transaction, as a tax advance is deleted: the rows that name it name none, and may give
/// another one.
void forgetTaxAdvance(Database& db, Id advance);

/// The register's words for a tax advance's number that is empty, or that another one has.
inline const QString emptyTaxAdvanceNumber = "Číslo dokladu nemůže být prázdné!";
inline const QString repeatedTaxAdvanceNumber = "Doklad s tímto číslem již byl zapsán!";

/// What the register refuses of a tax advance before its save, in its window's words and order: an amount below what
/// invoices already draw of it, its number empty, or the number of another one.
FieldRefusals taxAdvanceRefusals(Database& db, const Record& advance);

/// Who may change the register's tax advances: any user who may edit in it, whatever their date.
inline const EditRules taxAdvanceEditRules = {};

/// Saves a tax advance, all or nothing, within the caller's transaction if there is one, once it has refused a user
/// without the right to it and what taxAdvanceRefusals() refuses: the advance with its drawn flag as the invoices draw
/// it, and the payment that it was made of, where it came of one, names it. Its VAT then enters the books: in full
/// books it is posted against the advance, unless its payment charged it itself; in tax records it is claimed on the
/// payment, whose lines in the cash journal then keep the tax apart from the income. The caller holds the locks of
/// lockTaxAdvanceSave(). `notices` take what the posting tells once the transaction has ended.
void writeTaxAdvance(Company& company, Record& advance, const std::optional<TaxAdvancePayment>& payment,
                     const SavedBy& by, const Notices& notices = {});

/// Refuses the deletion of a tax advance that an invoice deducts, and locks the payments that name it.
void lockTaxAdvanceDeletion(Database& db, Id advance, Locks& locks);

/// Deletes a tax advance, all or nothing within the caller's transaction if there is one: a user without the right to
/// delete it and one that an invoice deducts are refused, the payments that named it name none, and its VAT leaves the
/// books. The caller holds the locks of lockTaxAdvanceDeletion().
void deleteTaxAdvance(Company& company, Id advance, const SavedBy& by);

} // namespace kolt
