#pragma once

#include "books/invoice/document.h"
#include "company/restrictions.h"
#include "store/filter.h"

// An invoice made from delivery notes, the issue notes of the stock: the rows of one or several notes, or a collective
// invoice that bills each note by one row for each of its VAT rates. The notes may be kept in another company's
// database. The builder fills a new invoice that has its defaults, and the caller shows or saves it as any new
// invoice; nothing here writes a record. The save marks the notes as invoiced.

namespace kolt {

class Locks;

/// How a new invoice takes its delivery notes.
enum class NoteRoad {
    One,        ///< the rows of one note
    Several,    ///< the rows of the notes of one customer that the user marks
    Collective, ///< all the customer's notes not invoiced yet, one row for each rate of each
};

/// The road of an invoicing type; nothing for a type that is not made from delivery notes.
std::optional<NoteRoad> noteRoadOf(TypFa type);
/// The type takes the notes of another company of the installation.
bool takesOtherCompanysNotes(TypFa type);

/// Where a new invoice looks for its notes: the warehouse (empty for any) and the currency of the invoice. The
/// warehouses that the user may not issue from are left out, compared as whole codes.
struct NoteScope {
    QString warehouse;
    QString currency;
    AllowedCodes allowed;
};

/// The issue notes with a customer that are not to be invoiced yet, of the warehouse, in the currency.
Filter notesToInvoice(const NoteScope& scope);
/// The same notes of one customer.
Filter customersNotes(const NoteScope& scope, const QString& customer);
/// The customer's notes that a collective invoice takes: also not invoiced, and dated within the range when one is
/// given.
Filter collectiveNotes(const NoteScope& scope, const QString& customer, std::optional<std::pair<Date, Date>> range);

/// The note that a picker returned, read again from the notes' database; a Refusal when its number is empty, when it
/// is gone, when it has another number now (letter case aside), or when it is of a warehouse that the user may not
/// issue from.
Record pickedDeliveryNote(Database& notes, const NoteScope& scope, Id id, const QString& number);

/// Locks the notes that a new invoice is to bill, which stay locked until it is saved or undone, and reads them again
/// under the locks: a note that another workstation holds, or has invoiced since it was offered, refuses them all; one
/// that is gone is passed over, and a Refusal where none is left.
Records lockNotesToInvoice(Database& notes, Locks& locks, const Records& offered);

/// The notes all compute VAT the same way, with or without it in their prices.
bool haveOneVatMethod(const Records& notes);
/// What the user is told when they do not, and a collective invoice of them all is not made.
extern const QString mixedVatMethods;

/// Fills a new invoice, which has its defaults, from the notes in their order: the header from the first (of one note
/// also its kind, VAT type and supply code), and of each
/// note the rows that no invoice has taken yet and a source that names it. With `fromHomePrices` the notes' prices
/// are of the accounting currency and are converted into the invoice's. `notes` is the database that keeps them. The
/// invoice is summed; an invoice of one note that no invoice has taken a part of, made by a VAT payer with its rows
/// in crowns, takes the note's VAT breakdown instead, and then this returns true: until a row changes, the invoice's
/// totals are those of the note.
bool buildFromNotes(InvoiceDocument document, Database& notes, const Records& deliveryNotes, NoteRoad road,
                    bool fromHomePrices);

/// Fills a new collective invoice of the customer from the notes in their order: a title row, and for each note that
/// no invoice has taken a part of, one row for each VAT rate of its rows with their amount, and a source that names
/// it. The invoice is summed.
void buildCollective(InvoiceDocument document, Database& notes, const Records& deliveryNotes, const QString& customer);

} // namespace kolt
