#pragma once

#include "documents/money/money_editor.h"

// The fields that money documents share. Each is bound to the header or to the current row, so the same one serves on
// the header's page, in the rows' grid and in their detail.

namespace kolt {

// Pairing

Field symbolField(MoneyEditor& editor, On on, const QString& caption = "Varia&b.symbol");
Field pairedTick(MoneyEditor& editor, On on, const QString& caption = "Spárováno");
/// The pairing code with the name of its register.
Field paidRegisterField(MoneyEditor& editor, On on, const QString& caption = "s evidencí");
Field paidDocumentField(MoneyEditor& editor, On on, const QString& caption = "s dokladem");
Field pairingCurrencyField(MoneyEditor& editor, On on, const QString& caption = "Párovací měna a částka");
Field taxAdvanceTick(MoneyEditor& editor, On on, const QString& caption = "Evidence záloh");
Field taxAdvanceNumberField(MoneyEditor& editor, On on, const QString& caption = "doklad č.");

// Amounts

/// "Základ 21 %", "DPH 12 %", "Částka Kč".
QString amountCaption(MoneyEditor& editor, const AnyColumn& column);
/// False for a base or a tax whose rate does not exist on the document's date, unless the document has such an amount.
bool isInUse(MoneyEditor& editor, const AnyColumn& column);
/// A base, a tax, a total or the pairing amount, with everything that follows its change. Bases and taxes are closed
/// where the VAT type allows none. Without a caption it takes amountCaption().
Field amountField(MoneyEditor& editor, On on, const AnyColumn& column, const QString& caption = {});

// Kind, partner and cost objects

/// What a field of a row shows once it has refused a code: the code that it had, or none.
enum class RefusedCode { Restored, Emptied };
/// The title of the box that tells a refused code: none of its own, so that it shows the program's, or the window's.
enum class RefusalTitle { Program, Window };
/// A code of another register in the current row of the rows. Leaving it with one that the register lacks is told in
/// these words under the title given, and the user stays in the field, which shows the code that it had, or none; an
/// empty code passes, and one typed in small letters takes the register's capitals.
Field rowCode(Field field, Rows& rows, const CodeSource& source, const QString& refusal,
              RefusedCode refused = RefusedCode::Restored, RefusalTitle title = RefusalTitle::Program);
/// A column of the cash journal in the current row, one of the chart's codes of five characters, refused otherwise as
/// rowCode() does, under the window's caption. Dots alone, the column's pattern left untouched, name none. A paired row
/// is posted by the document that it pays, so there a column is told so and emptied.
Field journalColumnCode(Field field, Rows& rows);
/// Takes a kind of the direction's group; the archive takes any.
Field kindField(MoneyEditor& editor);
/// The partner's number. A known one brings the rest of the partner, an unknown one opens the picker.
Field partnerNumberField(MoneyEditor& editor, On on);
/// The partner's name. That of a known partner brings the rest; any other stays as typed.
Field partnerNameField(MoneyEditor& editor, On on, const QString& caption = "N&ázev firmy");
/// The change type of the debit or the credit side, shown where the company uses them.
Field changeTypeField(MoneyEditor& editor, On on, const Column<QString>& side, const QString& caption);
/// The same as a column of the rows' grid, where it is typed: a code that the register's list lacks is refused.
Field changeTypeColumn(MoneyEditor& editor, const Column<QString>& side, const QString& caption);
/// Makes a field of the header offer its new value to the rows.
Field carried(Field field);
/// Makes a field of a job refuse a completed one on an expenditure.
Field onOpenJob(MoneyEditor& editor, On on, Field job);
/// The same for the job of other rows than the items: a cash document's goods rows.
Field onOpenJob(MoneyEditor& editor, Rows& rows, Field job);

/// The second line of a job's tooltip, for a picker that offers the unfinished jobs to the left mouse button and all
/// jobs to the right one.
QString jobMouseButtons();
/// The accounts of a row, or in tax records its column. An unknown code is refused.
Fields accountColumns(const Company& company, Rows& rows);
/// The centre, the job and the activity of a row. An unknown code is refused. With `jobMouseButtons`, the second line
/// of the job's tooltip, the job is that of a detail: its picker offers the unfinished jobs to the left mouse button
/// and all jobs to the right one, and leaving it with a job that the register lacks opens the picker.
Fields costObjectColumns(Rows& rows, const QString& jobMouseButtons = {});
/// Both, the accounts first.
Fields postingColumns(const Company& company, Rows& rows);

} // namespace kolt
