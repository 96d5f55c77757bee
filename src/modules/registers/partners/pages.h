#pragma once

#include "app/register/register_layout.h"
#include "registers/partners/editor.h"

namespace kolt {

/// The partner's IČO, DIČ and name above the pages that are not his card.
Item partnerHeading();

Item cardPage(frmCisIco& editor);
Item tradePage(frmCisIco& editor);
Item contactsPage(frmCisIco& editor);
Item accountsPage(frmCisIco& editor);
Item textsPage(frmCisIco& editor);

} // namespace kolt
