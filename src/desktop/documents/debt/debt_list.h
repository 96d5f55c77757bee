#pragma once

#include "app/register/register_layout.h"

namespace kolt {

// How an overview of receivables or payables marks its documents, for every register alike: what is not paid is red,
// and so is the due date of what is overdue by the computer's clock; credit notes, cancelled documents and those of
// other branches are tinted.

/// What a register's overview takes for a credit note.
struct DebtLineMarks {
    /// A negative amount is a credit note, as well as one that the register flags as such. Where a document may be
    /// negative without correcting another (an invoice of a discount), only the flag makes it one.
    bool negativeIsCreditNote = true;
};

/// The register's overview columns, coloured; the column of the due date, where there is one, shows the overdue.
Fields debtColumns(frmhlav& editor, Fields columns, DebtLineMarks marks = {});
/// The tint of a line: another branch's document, a cancelled one, a credit note.
QColor debtLineTint(frmhlav& editor, const Record& document, DebtLineMarks marks = {});
/// The tint of a line of the company's own branch.
QColor debtDocumentTint(const Record& document, DebtLineMarks marks = {});
/// Colours the lines of the layout as the columns are.
void colourDebtLines(frmhlav& editor, RegisterLayout& layout, DebtLineMarks marks = {});

} // namespace kolt
