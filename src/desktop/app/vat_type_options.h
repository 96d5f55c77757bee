#pragma once

#include "ui/field.h"

namespace kolt {

/// The VAT document types of a register as a list's options, "code  title", in the order `rozbaldantyp` gives.
Options vatTypeOptions(const QString& registerCode, const QString& pv = {});

} // namespace kolt
