/*
 * Runs documents of four tables through debtDocumentTint and compares the colour it gives. The
 * flags dobropis and zrusena tint a document, while a negative amount by itself does so just where
 * the marks allow it. The cases are independent rows, and each carries a name that a failure
 * prints.
 */
#include "documents/debt/debt_list.h"
#include "schema/advances.h"
#include "schema/other_debts.h"
#include "schema/payables.h"
#include "support/testing.h"

#include <QColor>

namespace kolt {
namespace {

// A default QColor is invalid and equals another invalid one, so it stands for a row without a
// tint.
const QColor none;
const QColor creditNote(220, 220, 220);
const QColor cancelled(220, 220, 255);

TEST(DebtLines, TintsCreditNotesAndCancelledDocumentsAsTheRegisterMarksThem)
{
    // With this off, an unflagged -121 stays untinted; the default marks in the last two cases
    // tint -100 as a credit note.
    const DebtLineMarks invoices{.negativeIsCreditNote = false};
    const struct {
        const char* what;
        Record document;
        DebtLineMarks marks;
        QColor tint;
    } cases[] = {
        {"an invoice", Record(Poh1::table()).set(Poh1::kcs, 1210), invoices, none},
        {"a flagged credit note", Record(Poh1::table()).set(Poh1::dobropis, true).set(Poh1::kcs, -121), invoices,
         creditNote},
        {"a negative invoice, unflagged", Record(Poh1::table()).set(Poh1::kcs, -121), invoices, none},
        {"a cancelled advance invoice", Record(Poh3::table()).set(Poh3::zrusena, true).set(Poh3::kcs, 1210), invoices,
         cancelled},
        {"a negative advance invoice", Record(Poh3::table()).set(Poh3::kcs, -121), invoices, none},
        {"a cancelled received advance invoice", Record(Zav3::table()).set(Zav3::zrusena, true), invoices, cancelled},
        {"a negative received advance invoice", Record(Zav3::table()).set(Zav3::kcs, -121), invoices, none},
        {"a negative other receivable", Record(Poh2::table()).set(Poh2::kcs, -100), {}, creditNote},
        {"an other receivable", Record(Poh2::table()).set(Poh2::kcs, 100), {}, none},
    };
    for (const auto& test : cases)
        EXPECT_EQ(debtDocumentTint(test.document, test.marks), test.tint) << test.what;
}

} // namespace
} // namespace kolt
