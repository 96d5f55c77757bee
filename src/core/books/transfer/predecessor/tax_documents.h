#pragma once

#include "books/transfer/predecessor/loader.h"

// The predecessor's tax documents of advances received or paid, and its records of self-assessed VAT, which the
// invoices' deductions and the journal's labels find by their numbers and journal entries.

namespace kolt::predecessor {

Loader taxAdvances();
/// Read after the foreign received invoices: a record of one in a foreign currency takes that currency.
Loader selfAssessments();

} // namespace kolt::predecessor
