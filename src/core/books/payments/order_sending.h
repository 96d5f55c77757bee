#pragma once

#include "books/document/edit_right.h"
#include "store/filter.h"
#include "store/record.h"

// Sending payment orders: the send's choices, the own account that pays, the test of the payees in the register of
// VAT payers, and the orders that the user's choice leaves to send.

namespace kolt {

class Company;
class Database;
class Locks;

/// What the user chose for a send.
struct SendChoice {
    QString uct = "B"; ///< own account's code
    Date due;
    bool onlyThisAccount = true; ///< only the orders debited to that account
    bool ownDueDates = false;    ///< each order keeps its own due date
};

/// The approved, unpaid orders among those that the list shows.
Filter sendSelection(const SendChoice& choice, const Filter& listed);

/// The own account that a send debits.
struct OwnAccount {
    QString code;
    QString ucet;   ///< the number with its bank code, as the register holds it
    QString number; ///< without the bank code
    QString bank;
    QString bankName;
    QString iban;
    QString bic;
    QString mena;
    int homeformat = 0;
};
/// The bank's name by its code, else the account's own name; `handOff` knows one bank more than print.
std::optional<OwnAccount> ownAccountOf(Company& company, const QString& code, bool handOff);

/// What the states of an order mean to a send.
bool countsUnreliable(int tst_stav);
bool countsUnpublished(int tbu_stav);

/// What the test of the payees found.
struct PayeeCounts {
    int problems = 0; ///< orders with any problem, each counted once
    int unreliable = 0;
    int unpublished = 0;
    int invalidSymbols = 0;
    int tested = 0; ///< orders asked about
};

/// Tests each order's variable symbol, and the payees of orders from received invoices and advance invoices in the
/// register of VAT payers, and writes the states into the orders that changed. Each query waits for the network, so no
/// transaction may be open. A failed query marks the account as not tested and leaves the reliability as it was.
PayeeCounts checkPayees(Company& company, const Ids& orders, Date due);

/// The user's answer to the problems found.
enum class Exclusion {
    Stop = 1,        ///< do not go on
    AllProblems = 2, ///< leave out unreliable payers, unpublished accounts and invalid symbols
    Unreliable = 3,  ///< leave out unreliable payers only
    Unpublished = 4, ///< leave out unpublished accounts only
    Nothing = 5,     ///< send all
};

/// The orders that a send takes after that answer, read again under its locks: an order without the payee's account
/// number is never sent, nor one that was paid or whose approval was taken back since it was selected.
Ids ordersToSend(Company& company, const Ids& orders, Exclusion exclusion);

/// Keeps the orders off other workstations while they are sent, cleared or deleted; the refusal names the one that
/// another is editing. The orders are those paid at home unless the table of those abroad is given.
void lockOrders(Locks& locks, Database& db, const Ids& orders);
void lockOrders(Locks& locks, Database& db, const Table& table, const Ids& orders);

/// Marks the orders paid on the day; gives how many.
int markOrdersPaid(Company& company, const Ids& orders, Date day);

/// What the register of payment orders says to a user whose level in it does not reach editing.
inline const QString noRightToChangeOrders = "Vaše přístupová práva nepovolují měnit příkazy k úhradě.";
/// Refuses such a user; a run is not judged here.
void requireRightToChangeOrders(const Company& company, const SavedBy& by);

/// Writes an order typed in its window, within the caller's transaction: a new one, or the stored one of its id
/// changed, unless the user may not change orders. The register adds no checks of its own, and the window holds the
/// order's lock.
void writePaymentOrder(Company& company, Record& order, const SavedBy& by);
/// Deletes the order of the table (`banprik`, or `banpri_z` abroad), unless the user may not change orders; the window
/// holds its lock.
void deletePaymentOrder(Company& company, const Table& table, Id order, const SavedBy& by);

/// What a clearing of orders takes back.
enum class OrderClearing {
    PaymentDate, ///< the day on which they were paid
    Approval,    ///< the approval to pay them
};
/// Clears that of the orders of the table (`banprik`, or `banpri_z` abroad) at once, under their locks, which `locks`
/// keep; the refusal names an order that another workstation holds. Gives how many changed.
int clearOrders(Company& company, Locks& locks, const Table& table, const Ids& orders, OrderClearing clearing);
/// Deletes the paid ones of the orders, under their locks as above; the unpaid ones stay to be sent. Gives how many.
int deletePaidOrders(Company& company, Locks& locks, const Table& table, const Ids& orders);

} // namespace kolt
