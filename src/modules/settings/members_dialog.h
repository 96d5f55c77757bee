#pragma once

#include "company/committees.h"

namespace kolt {

class Aplikace;

/// Edits the members of a committee, and stores them itself.
void dlg_ropoclen(Aplikace& oApp, Committee committee);

} // namespace kolt
