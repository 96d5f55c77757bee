#pragma once

#include "books/invoice/row_prices.h"
#include "invoices/issued/invoice.h"

namespace kolt {

// Each offers to carry the header's new value into the rows that hold its former one.

/// The activity.
void zmenaaktivity(Invoice& invoice, const QString& former);
/// The job.
void zmenazakazky(Invoice& invoice, const QString& former);
/// The cost centre.
void zmenastred(Invoice& invoice, const QString& former);
/// The salesman.
void zmenaobchodnika(Invoice& invoice, const QString& former);
/// The change type of the debit side.
void zmenatypuzmenymd(Invoice& invoice, const QString& former);
/// The change type of the credit side.
void zmenatypuzmenyd(Invoice& invoice, const QString& former);

/// Recomputes every row, and then the invoice.
void zmenradkyodb(Invoice& invoice, Repricing repricing = Repricing::ForCustomer,
                  DiscountSource discount = DiscountSource::LookUp);

} // namespace kolt
