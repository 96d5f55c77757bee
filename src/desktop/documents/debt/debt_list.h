#pragma once

#include "app/register/register_layout.h"

namespace kolt {

// How an overview of receivables or payables marks its documents, for every register alike: what is not paid is red,
// and so is the due date of what is overdue by the computer's clock; credit notes, cancelled documents and those of
// other branches are tinted.

/// The register's overview columns, coloured; the column of the due date, where there is one, shows the overdue.
Fields debtColumns(frmhlav& editor, Fields columns);
/// The tint of a line: another branch's document, a cancelled one, a credit note.
QColor debtLineTint(frmhlav& editor, const Record& document);
/// Colours the lines of the layout as the columns are.
void colourDebtLines(frmhlav& editor, RegisterLayout& layout);

} // namespace kolt
