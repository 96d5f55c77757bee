#pragma once

#include "books/invoice/types.h"

namespace kolt {

QString captionOf(TypFa type);

} // namespace kolt
