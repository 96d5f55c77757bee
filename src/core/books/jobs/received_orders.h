#pragma once

#include "books/conversation.h"
#include "books/document/edit_right.h"
#include "books/document/field_refusals.h"

// The save of a received order. Its checks come first, in the words of its window, which shows each that fails; a
// transfer import stores none of a package while one of its orders fails them. Then
//
//     writeReceivedOrder({company, order, rows, notices}, SavedBy::run());
//
// writes it, and a new order reserves the stock that it asks for. Its deletion is `deleteReceivedOrder`.

namespace kolt {

class Company;
class Database;

/// What the save of the order refuses: an empty or taken number, an empty date, a partner that the register does not
/// hold, and an order of no warehouse, which could reserve nothing.
FieldRefusals receivedOrderRefusals(Database& db, const Record& order);

/// Who may change a saved order's fulfilled flag by its date.
inline constexpr EditRight receivedOrderEditRight = EditRight::Day;
/// Who may change a saved order through its window, by its date, and delete one, whatever its date.
inline const EditRules receivedOrderEditRules = {.age = receivedOrderEditRight, .deletesAsEdits = false};

/// A received order as it is being saved. Like a span it only refers to its header and rows.
struct ReceivedOrder {
    Company& company;
    Record& order;
    Records& rows;
    /// Takes what the save tells: a new order without rows.
    Notices notices = {};
    /// A new order that takes the place of one of its number, as a transfer package's may, whose reserve was raised
    /// when that one was first saved; it reserves nothing again.
    bool replacesSaved = false;
};

/// Writes the order and its rows, all or nothing, within the caller's transaction if there is one; a user without the
/// right to it is refused, and so is an order that its checks refuse, in their words. A new order raises the reserve of
/// the stock card of each of its rows; a stored one, or one that replaces a saved one, changes no reserve, whatever
/// changed in it. When this throws, the order and its rows are as they were.
void writeReceivedOrder(ReceivedOrder order, const SavedBy& by);

/// Refuses the deletion of an order that is not fulfilled yet, in the words of its window.
void requireReceivedOrderDeletable(const Record& order);

/// Deletes the stored order with its rows, within the caller's transaction if there is one, refused to a user without
/// the right to delete it, and as above by the order as it is stored. What the order reserved stays on the stock cards.
void deleteReceivedOrder(Company& company, Id order, const SavedBy& by);

} // namespace kolt
