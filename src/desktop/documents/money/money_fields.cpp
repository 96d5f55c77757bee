/*
 * Builds the fields that money documents show, as descriptions that the editor's lambdas bring to
 * life later. A typed code goes through a resolver, which may turn it into the register's form or
 * refuse it, and the rules set with onChange() then see the new value in the record along with the
 * former one. Most of the work is handed to MoneyEditor; what is decided here is which fields are
 * open, what they are called and which codes they take. The lambdas hold the editor and its rows
 * by reference, so both must outlive the fields.
 */
#include "documents/money/money_fields.h"

#include "app/pickers/codes.h"
#include "app/pickers/partners.h"
#include "books/money/amounts.h"
#include "company/keys/edition.h"
#include "company/keys/public_sector.h"
#include "schema/kinds.h"
#include "schema/partners.h"

namespace kolt {

namespace {

Field fieldOn(MoneyEditor& editor, On on, const QString& caption, const AnyColumn& column)
{
    return field(caption, column).of(editor.sourceOn(on));
}

/// A field that is closed while the amounts are frozen.
Field moneyField(MoneyEditor& editor, On on, const QString& caption, const AnyColumn& column)
{
    return fieldOn(editor, on, caption, column).enabledIf(&MoneyEditor::amountsAreOpen);
}

/// A change that fails the test is put back, and the user may leave the field.
Field undoneUnless(Field field, MoneyEditor& editor, On on, std::function<bool()> test)
{
    // The test runs once the record holds the new value, so it can read the record itself and may
    // do the work that the change calls for. The former value is written back only if it answers
    // false.
    return field.onChange([&editor, on, test, column = *field.column](const Value& former) {
        if (!test())
            editor.recordOn(on).setValue(column, former);
    });
}

Options paidRegisters(const MoneyEditor& editor)
{
    const bool in = editor.isReceipt();
    // The blank entry lets a document paired with nothing show an empty field. The last code is
    // plain text and does not come from codeOf(), so a change to PairingCode does not reach it.
    return {{"", ""},
            {codeOf(PairingCode::Invoice), in ? "FAK  Evidence vydaných faktur" : "FAK  Evidence přijatých faktur"},
            {codeOf(PairingCode::Advance), "ZAL  Evidence zálohových faktur"},
            {codeOf(PairingCode::Customs), "JSD  Evidence JSD"},
            {codeOf(PairingCode::Other), in ? "OST  Ostatní pohledávky" : "OST  Ostatní závazky"},
            {codeOf(PairingCode::Recurring), "OPA  Opakující se platby"},
            {"DZL", "DZL  Evidence záloh"}};
}

struct VatCell {
    Slot slot;
    bool isTax;
};

// Finds the VAT slot of a column by name, in either currency: the tax of the reduced rate gives
// {Reduced, true}, its base {Reduced, false}. Totals and the pairing amount belong to no slot and
// give nothing, which callers must test before they read the slot.
std::optional<VatCell> vatCellOf(const AnyColumn& column)
{
    for (const BreakdownFields* side : {&inHomeCurrency, &inDocumentCurrency})
        for (const Slot slot : allSlots)
            if (column.sameName(side->base[slot]) || column.sameName(side->tax[slot]))
                return VatCell{slot, column.sameName(side->tax[slot])};
    return std::nullopt;
}

/// Of several partners of one name, the one that the record has already.
std::optional<Record> partnerNamed(Database& db, const QString& name, const QString& ico)
{
    const auto present = db.first(Cisico::nazev == name && Cisico::ico == ico);
    return present ? present : db.first(Cisico::nazev == name);
}

/// Takes an empty code, or one that the register holds, as typed or in capitals; refuses any other in these words.
Resolver knownCodeOf(const Column<QString>& key, const Filter& filter, const QString& refusal)
{
    // The code as typed is tried before its capitals, so a register that holds both forms keeps
    // the user's choice. With only "EUR" in the register, "eur" fails the first round and comes
    // back as "EUR"; "xyz" fails both and is refused by the exception.
    return [key, filter, refusal](Editor& editor, const Value& typed) {
        for (const QString& code : {typed.text(), typed.text().toUpper()})
            if (code.isEmpty() || appOf(editor).company().db.exists(key == code && filter))
                return std::optional<Value>(code);
        throw Refusal(refusal);
    };
}

Field knownCode(Field field, const CodeSource& source, const QString& refusal)
{
    return lookup(std::move(field), source).resolve(knownCodeOf(source.key, source.filter, refusal));
}

// A code that the register has but the filter leaves out counts as unknown, so the filter must be
// the one that the field's picker uses.
bool holds(Editor& editor, const Column<QString>& key, const Filter& filter, const QString& code)
{
    return appOf(editor).company().db.exists(key == code && filter);
}

/// The code as the register holds it: as typed, or in capitals where it holds only those; an unknown one as typed.
Resolver inRegistersForm(const Column<QString>& key, const Filter& filter)
{
    return [key, filter](Editor& editor, const Value& typed) {
        const QString upper = typed.text().toUpper();
        // This never refuses: if neither form is known, the code goes on as typed, so that
        // refusingUnknown() meets it and the user is told. The capitals are looked up only when
        // the typed form is not found.
        const bool asTyped = holds(editor, key, filter, typed.text()) || !holds(editor, key, filter, upper);
        return std::optional<Value>(asTyped ? typed.text() : upper);
    };
}

/// Tells a code of the current row that the register lacks, under the title given, and puts back the code that the
/// field had, or empties it; the user stays in the field.
Rule refusingUnknown(Rows& rows, const AnyColumn& column, const Column<QString>& key, const Filter& filter,
                     const QString& refusal, RefusedCode refused, RefusalTitle title = RefusalTitle::Program)
{
    return [&rows, column, key, filter, refusal, refused, title](Editor& editor, const Value& former) {
        // The rows must have a current row whenever the rule runs, as nothing here tests for one.
        Record& row = *rows.current();
        const QString code = row.value(column).text();
        if (code.isEmpty() || holds(editor, key, filter, code))
            return true;
        appOf(editor).company().oMsg.Info(
            refusal, title == RefusalTitle::Window ? dynamic_cast<AppEditor&>(editor).caption : QString());
        row.setValue(column, refused == RefusedCode::Emptied ? Value(QString()) : former);
        return false;
    };
}

/// The change types of the debit or the credit side that the register offers.
Filter changeTypesOfSide(const MoneyEditor& editor, const Column<QString>& side)
{
    // Any side other than typzmenymd counts as credit. The filter is put together when the field
    // is built, so the book's own restriction is read at that moment.
    const Filter ofSide = Papzmeny::lmd == side.sameName(field::typzmenymd);
    return editor.book.changeTypes ? ofSide && *editor.book.changeTypes : ofSide;
}

} // namespace

Field rowCode(Field field, Rows& rows, const CodeSource& source, const QString& refusal, RefusedCode refused,
              RefusalTitle title)
{
    // The column is copied out first because the next statement moves the field away. The resolver
    // comes before the check, so the check looks up the code in the form that the register holds.
    const AnyColumn column = *field.column;
    return lookup(std::move(field), source)
        .resolve(inRegistersForm(source.key, source.filter))
        .onChange(refusingUnknown(rows, column, source.key, source.filter, refusal, refused, title));
}

Field journalColumnCode(Field field, Rows& rows)
{
    CodeSource columns = accounts();
    columns.filter = matches(columns.key, "?????");
    Field column = rowCode(std::move(field), rows, columns, "Zadejte sloupec z definice příjmů/výdajů",
                           RefusedCode::Restored, RefusalTitle::Window);
    // The resolver that rowCode() has set is kept as a copy, since the next call puts another in
    // its place; the new one hands over to it whatever it does not settle itself.
    const Resolver inRegistersForm = column.resolver;
    return column.resolve([&rows, inRegistersForm](Editor& editor, const Value& typed) {
        // Dots and spaces are stripped from a copy, for this test only: " . " counts as empty,
        // while a real code goes on with its dots. As this comes before the test for pairing,
        // leaving the column blank in a paired row brings no message.
        if (QString(typed.text()).remove('.').trimmed().isEmpty())
            return std::optional<Value>(QString());
        // Some rows have no pairing column, so has() must come before the value is read.
        if (const Record& row = *rows.current(); row.has(field::sparovano) && row[field::sparovano]) {
            appOf(editor).company().oMsg.Info("Položka se účtuje podle spárovaného dokladu.",
                                              dynamic_cast<AppEditor&>(editor).caption);
            return std::optional<Value>(QString());
        }
        return inRegistersForm.call(editor, typed);
    });
}

Field symbolField(MoneyEditor& editor, On on, const QString& caption)
{
    // symbolChanged() both follows up the new symbol and judges it; when it answers false, the old
    // symbol returns.
    return undoneUnless(moneyField(editor, on, caption, field::variabil), editor, on,
                        [&editor, on] { return editor.symbolChanged(on); });
}

Field pairedTick(MoneyEditor& editor, On on, const QString& caption)
{
    // The answer of pairedTicked() goes back to the field as the outcome of the change, whereas
    // taxAdvanceTick() passes none on.
    return moneyField(editor, on, caption, field::sparovano).onChange([&editor, on] {
        return editor.pairedTicked(on);
    });
}

Field paidRegisterField(MoneyEditor& editor, On on, const QString& caption)
{
    // The list is given as a function because the names of two registers depend on whether the
    // document is a receipt, which may not be settled when the field is built.
    return fieldOn(editor, on, caption, field::sparevid)
        .options([&editor] { return paidRegisters(editor); })
        .readOnly();
}

Field paidDocumentField(MoneyEditor& editor, On on, const QString& caption)
{
    return fieldOn(editor, on, caption, field::spardoklad).readOnly().jump([&editor, on] {
        editor.showPaidDocument(on);
    });
}

Field pairingCurrencyField(MoneyEditor& editor, On on, const QString& caption)
{
    const QString refusal = "Zadejte měnu z Kurzovního lístku";
    Field currency = moneyField(editor, on, caption, field::pmena).tooltip("Párovací měna.");
    // The header has no current row for rowCode() to check and restore, so there the resolver
    // itself refuses an unknown currency. In a row the code is checked first, and rowChanged() is
    // added after that check.
    if (on == On::Header)
        return knownCode(currency, currencies(), refusal);
    return rowCode(currency, editor.items, currencies(), refusal).onChange(&MoneyEditor::rowChanged);
}

Field taxAdvanceTick(MoneyEditor& editor, On on, const QString& caption)
{
    return fieldOn(editor, on, caption, field::danzal).tooltip("Evidovat zálohu?").onChange([&editor, on] {
        editor.taxAdvanceTicked(on);
    });
}

Field taxAdvanceNumberField(MoneyEditor& editor, On on, const QString& caption)
{
    Field number = fieldOn(editor, on, caption, field::dokladdz).tooltip("Č.dokladu zálohy");
    return on == On::Row ? number.onChange(&MoneyEditor::rowChanged) : number;
}

QString amountCaption(MoneyEditor& editor, const AnyColumn& column)
{
    // With a basic rate of 21, that slot's base gives "Základ 21 %" and its tax "DPH 21 %".
    // Untaxed slots are named before any rate is read. A column outside the breakdown takes its
    // caption from the header's table, even when the field is a row's.
    const auto cell = vatCellOf(column);
    if (!cell)
        return editor.header.table().info(column).caption;
    if (!isTaxed(cell->slot))
        return cell->slot == Slot::Zero ? "Základ 0%" : "Osvobozeno";
    return (cell->isTax ? "DPH " : "Základ ") + AppKody::dph2str(editor.rates()[cell->slot]).trimmed() + " %";
}

bool isInUse(MoneyEditor& editor, const AnyColumn& column)
{
    const auto cell = vatCellOf(column);
    // The order matters: the slot may be read only once the cell is known to exist. Amounts are
    // read from the header in home currency, whichever currency or row the column belongs to, so a
    // base and its tax appear and vanish together. A zero rate with a base of 100 on the header
    // still counts as in use.
    return !cell || !isTaxed(cell->slot) || !editor.rates()[cell->slot].isZero() ||
           !editor.header[inHomeCurrency.base[cell->slot]].isZero() ||
           !editor.header[inHomeCurrency.tax[cell->slot]].isZero();
}

Field amountField(MoneyEditor& editor, On on, const AnyColumn& column, const QString& caption)
{
    Field amount = moneyField(editor, on, caption, column).width(13);
    amount.onChange([&editor, on, column] { editor.amountChanged(on, column); });
    amount.visibleIf([&editor, column] { return isInUse(editor, column); });
    if (caption.isEmpty())
        amount.captionFrom([&editor, column] { return amountCaption(editor, column); });

    // Where the header has a breakdown, the totals are only shown. Without one, castka stays open
    // and kcs opens only on a foreign document. The zero-rate base is left out of the VAT test,
    // since it is the slot that remains when no other is allowed; the exempt one closes with the
    // taxed ones.
    const bool hasBreakdown = inHomeCurrency.base.isIn(editor.header.table());
    if (const auto cell = vatCellOf(column); cell && cell->slot != Slot::Zero)
        amount.enabledIf([&editor] { return !allowsOnlyZeroRate(editor.header); });
    else if (hasBreakdown && (column.sameName(field::kcs) || column.sameName(field::castka)))
        amount.readOnly();
    else if (column.sameName(field::kcs))
        amount.enabledIf(&MoneyEditor::isForeign);
    return amount;
}

Field kindField(MoneyEditor& editor)
{
    // The source is asked for again through this function, so it can follow the document's
    // direction; only the tooltip is read once, while the field is built.
    const auto kinds = [&editor] {
        CodeSource source = editor.kinds();
        source.chosen = [&editor](Editor&, const Record& kind) { editor.kindPicked(kind); };
        return source;
    };
    Field kind = checkedLookup(field("Druh", field::druh), editor.kinds().tooltip, kinds);
    kind.onChange(&MoneyEditor::kindChanged);
    // An empty resolver takes the place of the check, which is how the archive comes to accept any
    // kind.
    return editor.ArchivData ? kind.resolve({}) : kind;
}

Field partnerNumberField(MoneyEditor& editor, On on)
{
    // The save checks the header's partner; a row's is checked as it is left.
    const Field number = fieldOn(editor, on, "IČO", field::ico);
    return (on == On::Header ? checkedLookup(number, partners()) : lookup(number, partners())).onChange([&editor, on] {
        const QString ico = editor.recordOn(on)[field::ico];
        // An emptied number gives a blank partner, not none, so takePartner() is called for it
        // too. Only a number that is filled in and not found leaves the record as it is.
        const auto partner = ico.isEmpty() ? Record(Cisico::table()) : editor.db.first(Cisico::ico == ico);
        if (partner) // an unknown number that the save has taken waits for its check
            editor.takePartner(on, *partner);
    });
}

Field partnerNameField(MoneyEditor& editor, On on, const QString& caption)
{
    return fieldOn(editor, on, caption, editor.book.partnerName).onChange([&editor, on] {
        const Record& record = editor.recordOn(on);
        const QString name = record[editor.book.partnerName];
        // Unlike an emptied number, an emptied name changes nothing else. The number already in
        // the record settles which of several namesakes is taken.
        if (const auto partner = name.isEmpty() ? std::nullopt : partnerNamed(editor.db, name, record[field::ico]))
            editor.takePartner(on, *partner);
    });
}

Field changeTypeField(MoneyEditor& editor, On on, const Column<QString>& side, const QString& caption)
{
    const Filter offered = changeTypesOfSide(editor, side);
    const Field type = fieldOn(editor, on, caption, side)
                           .options(optionsFrom(offered, Papzmeny::zmena, Papzmeny::nazev))
                           .visibleIf([&editor] { return editor.company[lVrkPovolitPap]; });
    return on == On::Header ? carried(type) : type;
}

Field changeTypeColumn(MoneyEditor& editor, const Column<QString>& side, const QString& caption)
{
    const Filter offered = changeTypesOfSide(editor, side);
    // The suggestions, the resolver and the check share one filter, so a code that is offered is
    // also accepted.
    return fieldOn(editor, On::Row, caption, side)
        .suggestions(optionsFrom(offered, Papzmeny::zmena, Papzmeny::nazev))
        .resolve(inRegistersForm(Papzmeny::zmena, offered))
        .onChange(refusingUnknown(editor.items, side, Papzmeny::zmena, offered,
                                  "Zadejte typ změny z číselníku typu změn", RefusedCode::Restored))
        .visibleIf([&editor] { return editor.company[lVrkPovolitPap]; });
}

Field carried(Field field)
{
    const AnyColumn column = *field.column;
    // The cast throws std::bad_cast in any other editor, so this may wrap only fields that a
    // MoneyEditor shows.
    return field.onChange([column](Editor& editor, const Value& former) {
        dynamic_cast<MoneyEditor&>(editor).carryIntoRows(column, former);
    });
}

Field onOpenJob(MoneyEditor& editor, On on, Field job)
{
    return undoneUnless(std::move(job), editor, on,
                        [&editor, on] { return editor.mayBookOnJob(editor.recordOn(on)[field::zakazka]); });
}

Field onOpenJob(MoneyEditor& editor, Rows& rows, Field job)
{
    // undoneUnless() finds its record through On, which cannot name these rows, so the former job
    // is put back here directly.
    return job.onChange([&editor, &rows](const Value& former) {
        Record& row = *rows.current();
        if (!editor.mayBookOnJob(row[field::zakazka]))
            row.setValue(field::zakazka, former);
    });
}

QString jobMouseButtons()
{
    return "(levé tl. nesplněné / pravé tl. všechny)";
}

Fields accountColumns(const Company& company, Rows& rows)
{
    const QString noAccount = "Zadejte účet z účetní osnovy";
    // Tax records post to a single journal column, double-entry books to a debit and a credit
    // account. Callers must therefore find a field by its column and not by its position.
    Fields columns = company[lVrkDanEvid] ? Fields{journalColumnCode(field("Sloupec", field::sloupec), rows)}
                                          : Fields{rowCode(field("Má dáti", field::md), rows, accounts(), noAccount),
                                                   rowCode(field("Dal", field::d), rows, accounts(), noAccount)};
    for (Field& column : columns)
        column.of(rows);
    return columns;
}

Fields costObjectColumns(Rows& rows, const QString& jobMouseButtons)
{
    Fields columns{
        rowCode(field("Středisko", field::stred), rows, centres(), "Zadejte středisko z Číselníku středisek"),
        // The grid refuses a job that the register lacks; the detail's job field offers the picker.
        jobMouseButtons.isEmpty()
            ? rowCode(field("Zakázka", field::zakazka), rows, jobs(), "Zadejte zakázku z Evidence zakázek")
            : lookup(field("Zakázka", field::zakazka), unfinishedJobs(), jobMouseButtons),
        rowCode(field("Aktivita", field::aktivita), rows, activities(), "Zadejte aktivitu z číselníku aktivit")};
    for (Field& column : columns)
        column.of(rows);
    return columns;
}

Fields postingColumns(const Company& company, Rows& rows)
{
    Fields columns = accountColumns(company, rows);
    const Fields costObjects = costObjectColumns(rows);
    columns.insert(columns.end(), costObjects.begin(), costObjects.end());
    return columns;
}

} // namespace kolt
