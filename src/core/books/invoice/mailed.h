#pragma once

#include "books/invoice/profile.h"

// The day an issued invoice was sent by e-mail.

namespace kolt {

class Company;

/// Notes on the stored invoice that it was sent by e-mail today, and on a credit note that the settings ask it of its
/// day of sending too. False, writing nothing, where another workstation holds the invoice.
bool stampMailed(Company& company, const InvoiceProfile& profile, const Record& invoice);

} // namespace kolt
