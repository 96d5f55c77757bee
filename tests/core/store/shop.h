#pragma once

#include "store/database.h"
#include "store/declare.h"
#include "support/scratch_database.h"
#include "support/testing.h"

namespace kolt {

// clang-format off
#define CUSTOMER(F)                       \
    F(code, Code(5),  "Kód",   Indexed)   \
    F(name, Name(20), "Název", Indexed)
KOLT_TABLE(Customer, customer, CUSTOMER, "Zákazníci")

#define ORDER(F)                          \
    F(customer, Code(5))                  \
    F(issued,   Day, "Datum", Indexed)    \
    F(sent,     Moment)                   \
    F(paid,     Flag)                     \
    F(total,    Number(18, 2), "Celkem")
KOLT_TABLE(Order, order, ORDER, "Objednávky", Index{customer, issued})

#define ITEM(F)                           \
    F(id_hlava, Parent<Order>)            \
    F(quantity, Quantity)                 \
    F(amount,   Money)
KOLT_TABLE(Item, item, ITEM, "Položky")

// Its index has a longer name than a server keeps; the other orders the balances by what moved in the year.
#define BALANCE(F)                                     \
    F(opening_balance_of_the_year, Money, "Počáteční") \
    F(closing_balance_of_the_year, Money, "Konečný")
KOLT_TABLE(Balance, balance, BALANCE, "Zůstatky", Index{opening_balance_of_the_year, closing_balance_of_the_year},
           TermIndex{"movement", Filter(closing_balance_of_the_year - opening_balance_of_the_year)})

// Its index over a condition serves the search for late deliveries.
#define DELIVERY(F)                       \
    F(promised,  Day, "Slíbeno", Indexed) \
    F(delivered, Day, "Dodáno")
KOLT_TABLE(Delivery, delivery, DELIVERY, "Dodávky", TermIndex{"late", delivered > promised})

// The deliveries as a later version declares them: found by the day delivered, no longer by the day promised.
#define LATER_DELIVERY(F)                 \
    F(promised,  Day, "Slíbeno")          \
    F(delivered, Day, "Dodáno", Indexed)
KOLT_TABLE(LaterDelivery, delivery, LATER_DELIVERY, "Dodávky")

#define OLD_CUSTOMER(F) F(code, Code(5))
KOLT_TABLE(OldCustomer, customer, OLD_CUSTOMER, "Zákazníci")
// clang-format on

/// A database with one code list and one document.
class Shop : public testing::Test {
protected:
    Id addCustomer(const QString& name, const QString& code = {})
    {
        return db.insert(Record(Customer::table()).set(Customer::name, name).set(Customer::code, code));
    }

    Id addOrder(const QString& customer, Date issued, Decimal total)
    {
        return db.insert(
            Record(Order::table()).set(Order::customer, customer).set(Order::issued, issued).set(Order::total, total));
    }

    QStringList names(const Query& query)
    {
        QStringList names;
        db.forEach(query, [&](const Record& customer) { names << customer[Customer::name]; });
        return names;
    }

    const Tables tables{&Item::table(), &Customer::table(), &Order::table()};
    ScratchDatabase scratch;
    Database db{scratch.location(), tables, Opening::New};
};

} // namespace kolt
