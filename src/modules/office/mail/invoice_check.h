#pragma once

#include "store/declare.h"
#include "store/record.h"

namespace kolt {

class Database;

/// A received invoice ("1") or received advance invoice ("3") that a consignment of the incoming mail brought.
#define POROVNA(F)                                                                                                     \
    F(tb, Code(1), "Druh") /* kind of document */                                                                      \
    F(zid, Link)           /* the document */                                                                          \
    F(pid, Link)           /* the mail record */                                                                       \
    F(datum, Day, "Došlo") /* the mail's date, deadline and values */                                                  \
    F(ico, Code(10), "IČO")                                                                                            \
    F(doklad, Code(10), "Var. symbol")                                                                                 \
    F(termin, Day, "Termín")                                                                                           \
    F(cena, Money, "Udaná cena")                                                                                       \
    F(mena, Code(3), "Měna")                                                                                           \
    F(z_mena, Code(3), "Měna dokladu") /* the document's currency and totals */                                        \
    F(castka, Money, "Částka")                                                                                         \
    F(kcs, Money, "Částka Kč")                                                                                         \
    F(zdoklad, Code(10), "Doklad") /* the document's own number */                                                     \
    F(vyrizeno, Day, "Vyřízeno")   /* the mail's */
KOLT_MEMORY_TABLE(Porovna, porovna, POROVNA)

/// A received document that no consignment brought.
#define POROVNA3(F)                                                                                                    \
    F(zid, Link)                                                                                                       \
    F(tb, Code(1), "Druh")                                                                                             \
    F(datum, Day, "Došla") /* when it arrived */                                                                       \
    F(doklad, Code(10), "Doklad")                                                                                      \
    F(variabil, Code(10), "Var. symbol")                                                                               \
    F(icodod, Code(10), "IČO")                                                                                         \
    F(nazdod, Name(100), "Dodavatel")                                                                                  \
    F(termin, Day, "Uskut./vyst.") /* taxable supply or issue */                                                       \
    F(mena, Code(3), "Měna")                                                                                           \
    F(castka, Money, "Částka")                                                                                         \
    F(kcs, Money, "Částka Kč")
KOLT_MEMORY_TABLE(Porovna3, porovna3, POROVNA3)

/// Every pair of a consignment and a received document: the same arrival, supplier, variable symbol and date, the
/// currency and the declared value when the mail states them. One query for each kind of document.
Records pairMailWithInvoices(Database& db);

/// Fills the handling data of unhandled mail from the documents it pairs with, one mail record at a time.
void fillHandling(Database& db, const Records& pairs);

/// Unhandled mail with a variable symbol that pairs with no document: `posta1` records.
Records unpairedMail(Database& db, const Records& pairs);
/// Documents of an open period whose supplier and variable symbol no pair has.
Records unpairedInvoices(Database& db, const Records& pairs);

} // namespace kolt
