/*
 * Decides the colours of the overview lines of receivables and payables. The tints form a chain in
 * which the first match wins: overdue on the due date's cell, then another branch, then a
 * cancelled document, then a credit note. `colourDebtLines` applies the same rules to the columns
 * and to the whole lines of a layout.
 */
#include "documents/debt/debt_list.h"

#include "app/pickers/branches.h"
#include "books/fields.h"
#include "company/company.h"
#include "ui/theme.h"

namespace kolt {

namespace {

const QColor unpaidColor(255, 0, 0);
const QColor overdueTint(255, 220, 220);
const QColor creditNoteTint(220, 220, 220);
const QColor cancelledTint(220, 220, 255);

bool isPaid(const Record& document)
{
    return valueOr(document, field::zaplaceno);
}

QColor textColor(const Record& document)
{
    // An invalid `QColor` stands for no colour of its own.
    return isPaid(document) ? QColor() : unpaidColor;
}

// With the mark set, -500 counts as a credit note even without the flag, while zero does not.
bool isCreditNote(const Record& document, DebtLineMarks marks)
{
    return valueOr(document, field::dobropis) ||
           (marks.negativeIsCreditNote && valueOr(document, field::kcs) < Decimal());
}

} // namespace

// Cancellation is tested first, so a cancelled credit note gets the tint of a cancelled document.
QColor debtDocumentTint(const Record& document, DebtLineMarks marks)
{
    if (valueOr(document, field::zrusena))
        return cancelledTint;
    return isCreditNote(document, marks) ? creditNoteTint : QColor();
}

QColor debtLineTint(frmhlav& editor, const Record& document, DebtLineMarks marks)
{
    if (const QColor ofBranch = document.has(field::pobocka) ? tintOfOtherBranch(editor, document) : QColor();
        ofBranch.isValid())
        return ofBranch;
    return debtDocumentTint(document, marks);
}

Fields debtColumns(frmhlav& editor, Fields columns, DebtLineMarks marks)
{
    Company& company = editor.company;
    const auto overdue = [&editor, &company, marks](const Record& document) {
        // The comparison is strict: a document due on the 10th is overdue from the 11th.
        const bool isOverdue = !isPaid(document) && document[field::splatnost] < company.now().date();
        return Colors{textColor(document), isOverdue ? overdueTint : debtLineTint(editor, document, marks)};
    };
    for (Field& column : columns)
        if (column.column && column.column->sameName(field::splatnost))
            column.colors(overdue);
    return columns;
}

void colourDebtLines(frmhlav& editor, RegisterLayout& layout, DebtLineMarks marks)
{
    layout.columns = debtColumns(editor, std::move(layout.columns), marks);
    layout.color = textColor;
    // The editor is captured by reference here and in the columns, so the layout must not be used
    // after it is gone.
    layout.background = [&editor, marks](const Record& document) { return debtLineTint(editor, document, marks); };
}

} // namespace kolt
