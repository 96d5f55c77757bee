#pragma once

#include "books/vat/self_assessment.h"

namespace kolt {

class Aplikace;

/// The dialog of a self-assessment. False when it is cancelled.
bool Dlg_Odna5(Aplikace& oApp, SelfAssessment& assessment);

} // namespace kolt
