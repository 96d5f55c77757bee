#pragma once

#include "reports/totals.h"

namespace kolt {

class Aplikace;
class frmhlav;

/// The totals window: sums the records and shows the lines. Column headings are a line of texts.
void frmSuma(Aplikace& oApp, const QString& cTitulek, const Query& records, const TotalsLines& lines);
/// The same for what a register lists or has marked, under its caption.
void frmSuma(const frmhlav& editor, const TotalsLines& lines);

} // namespace kolt
