#pragma once

#include "app/register/register_layout.h"
#include "registers/kinds/editor.h"

namespace kolt {

RegisterLayout kindsLayout(frmCisDokl& editor);

/// The kind itself, with its accounts or its column.
Item kindCard(frmCisDokl& editor);
Item relatedKindsPage(frmCisDokl& editor);
/// What new documents take from the kind beside their accounts.
Item kindDefaultsPage(frmCisDokl& editor);

} // namespace kolt
