#pragma once

#include "books/invoice/profile.h"
#include "books/invoice/types.h"

namespace kolt {

QString captionOf(TypFa type);
/// The caption of the type in the register's own words.
QString captionOf(const InvoiceProfile& profile, TypFa type);

} // namespace kolt
