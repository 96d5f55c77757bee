/*
 * Builds a complete editing window for a code list from a `CodeList` description. The editor keeps
 * the description and consults it at each step of a card's life: defaults, copying, validation,
 * locking, saving, printing and export. What the description leaves out is derived from the
 * captions of the table's columns, which supply the card, the overview and the printed columns.
 * Refusals are collected as data first, so that the window can focus the faulty field and an
 * import can list the same faults as text.
 */
#include "app/register/code_list.h"

#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "books/roads.h"
#include "books/transfer/registers.h"
#include "company/codes.h"
#include "ui/binding.h"

namespace kolt {

namespace {

// Caps only the overview derived from the table; columns given by the description are all shown.
constexpr std::size_t mostColumns = 12;
constexpr std::size_t mostCardLines = 14;
// Left to itself, a long text would stretch across the whole page.
constexpr int longText = 24;
constexpr int widestText = 50;

Item plainCard(CodeListEditor& editor)
{
    Items columns;
    Items lines;
    for (const Field& described : captionedFields(*editor.list.table)) {
        // The key is recognised by its column's name and swapped for a field that is checked as
        // soon as the user leaves it.
        const bool isKey = editor.list.key && described.column->sameName(*editor.list.key);
        Field line = isKey ? editor.keyField(described.caption) : described;
        // A column 200 wide is shown at 50 and one 30 wide at 30; those under 24 keep their own
        // width.
        if (const int width = editor.list.table->info(*line.column).shape.width; width >= longText)
            line.width(std::min(width, widestText));
        lines.push_back(line);
        // A full column of lines is moved out and `lines` starts again empty: 30 fields make
        // columns of 14, 14 and 2.
        if (lines.size() == mostCardLines)
            columns.push_back(Form(std::exchange(lines, {})));
    }
    columns.push_back(Form(lines));
    return Row(columns);
}

Fields overviewColumns(const CodeList& list)
{
    if (!list.columns.empty())
        return list.columns;
    Fields columns = captionedFields(*list.table);
    // Taking the smaller number matters because `resize()` would otherwise pad a short table with
    // empty fields.
    columns.resize(std::min(columns.size(), mostColumns));
    return columns;
}

ReportColumns printedColumns(const CodeList& list)
{
    ReportColumns columns = list.printed;
    // Falls back to what the overview shows, leaving out fields that have no column behind them.
    // Captions lose their access key, which has no meaning on paper.
    if (columns.empty())
        for (const Field& shown : overviewColumns(list))
            if (shown.column)
                columns.push_back(shown.caption.isEmpty()
                                      ? ReportColumn(*shown.column)
                                      : ReportColumn(withoutAccessKey(shown.caption), *shown.column));
    return columns;
}

FieldRefusals refusedEmptyKey(const CodeList& list, const Record& card)
{
    // A description without an `emptyKey` text allows the key to be empty.
    if (list.key && !list.emptyKey.isEmpty() && card.value(*list.key).isEmpty())
        return {{*list.key, list.emptyKey}};
    return {};
}

} // namespace

// The base class reads `description` before it is moved into `list`, since bases are initialised
// first. `rows` already reads `list`, so `list` has to be declared before it in the class.
CodeListEditor::CodeListEditor(Aplikace& oApp, CodeList description)
    : frmhlav(oApp, description.caption.isEmpty() ? description.table->caption() : description.caption,
              *description.table, description.area),
      list(std::move(description)), rows(list.rows ? &ownRows(*list.rows) : nullptr)
{
    if (company.isPayroll() && !list.payrollArea.isEmpty())
        cPristup = list.payrollArea;
    pickerArea = "";
    pickerCaption = list.pickerCaption;
    shortCaption = list.shortCaption;
    sortBy(list.key.value_or(idColumn));
    showTools({Tool::copydok, Tool::tisk});
    if (!list.exported.empty())
        showTools({Tool::exdat});
    hideTools(list.hiddenTools);
    noun = nouns::zapis.inRegister("číselníku");
    if (list.transferable) {
        Transfer transfer = transfers::codeList(*list.table);
        // The callback holds its own copy of the description, so it does not depend on this
        // editor's `list`.
        transfer.refusals = [described = list](Company& company, const Package&, const Record& card, const Records&) {
            return textsOf(importRefusals(described, company, card));
        };
        offerTransfer(transfer);
    }
    // Starts from the number of the record with the highest id, the one added last, which need not
    // be the highest number.
    if (list.numbered)
        m_lastNumber = db.value(*list.numbered, Query(*list.table).orderBy(idColumn, Direction::Descending)).text();
    // Comes last, so that a list's own set-up can override anything set above.
    if (list.setUp)
        list.setUp(*this);
}

// Needs a list with a key, because `list.key` is dereferenced without a test.
Field CodeListEditor::keyField(const QString& caption)
{
    return field(caption, *list.key).onLeave([this] { checkKey(); });
}

void CodeListEditor::pridef()
{
    // The number is filled in first, so the list's own defaults can build on it or replace it.
    if (list.numbered)
        header.set(*list.numbered, DejNejbl(db, *list.table, *list.numbered, m_lastNumber));
    if (list.defaults)
        list.defaults.call(*this, header);
}

void CodeListEditor::pridefRow(Rows&, Record& row)
{
    if (list.rowDefaults)
        list.rowDefaults.call(*this, row);
}

void CodeListEditor::defcopyrec()
{
    // Worked out before the clearing, because `notCopied` may include the number that it starts
    // from.
    const QString next = list.numbered ? DejNejbl(db, *list.table, *list.numbered, header[*list.numbered]) : QString();
    header.clear(list.notCopied);
    if (list.numbered)
        header.set(*list.numbered, next);
}

// Each step throws a `Refusal` at the first fault, so true means that all of them passed. The key
// goes first, then the faults of the card, and the list's own check comes last.
bool CodeListEditor::validace()
{
    if (list.key)
        checkKey();
    refuseFirst(refusedCard());
    if (list.check)
        list.check(*this);
    return true;
}

// Claims the key with the help of the locks, which the check in `refusedKey()` does not take. A
// list without a `duplicateKey` text allows duplicates and claims nothing.
void CodeListEditor::faze0_zamkni(Locks& locks)
{
    if (list.key && !list.duplicateKey.isEmpty())
        claimUniqueKey(db, locks, header, *list.key, list.duplicateKey);
}

void CodeListEditor::faze6_inet(const Record& before)
{
    // Only a record that had no id before moves the number on; saving a change to an old card
    // leaves it alone.
    if (list.numbered && before.id() == 0)
        m_lastNumber = header[*list.numbered];
}

void CodeListEditor::tisk()
{
    const QString ownTitle = list.caption.isEmpty() ? list.table->caption() : list.caption;
    DlgTisk(oApp, listOf(*this, list.printTitle.isEmpty() ? ownTitle : list.printTitle, printedColumns(list)));
}

void CodeListEditor::exdat()
{
    DlgExdat(*this, fullAndShort("karet", list.exported));
}

void CodeListEditor::refuseIf(bool faulty, const AnyColumn& column, const QString& warning)
{
    if (!faulty)
        return;
    // The focus has to be set before the throw, which leaves the function.
    focus(column);
    throw Refusal(warning, list.warningTitle);
}

void CodeListEditor::refuseFirst(const FieldRefusals& refusals)
{
    if (!refusals.empty())
        refuseIf(true, refusals.front().field, refusals.front().text);
}

FieldRefusals CodeListEditor::refusedKey() const
{
    FieldRefusals refused = refusedEmptyKey(list, header);
    // Uniqueness is tested only for a key that was not refused as empty, so at most one refusal
    // comes back.
    if (refused.empty() && list.key && !list.duplicateKey.isEmpty() && !Jedin(db, header, *list.key))
        refused.push_back({*list.key, list.duplicateKey});
    return refused;
}

FieldRefusals CodeListEditor::refusedCard() const
{
    return list.refusals ? list.refusals(company, header) : FieldRefusals();
}

void CodeListEditor::checkKey()
{
    refuseFirst(refusedKey());
}

// Returns all the faults together, unlike the editor, which stops at the first. Whether the key is
// already in use is not tested here.
FieldRefusals importRefusals(const CodeList& list, Company& company, const Record& card)
{
    FieldRefusals refused = refusedEmptyKey(list, card);
    if (list.refusals)
        std::ranges::move(list.refusals(company, card), std::back_inserter(refused));
    return refused;
}

const std::vector<Tool>& editingTools()
{
    static const std::vector<Tool> tools{Tool::pridejh, Tool::copydok, Tool::zmena,   Tool::uloz,  Tool::vratit,
                                         Tool::vymazh,  Tool::pridejv, Tool::textrow, Tool::vymazv};
    return tools;
}

Form shownForm(Fields fields)
{
    Items items;
    // Works on its own copy of the fields, as they are passed by value, so the caller's stay
    // editable.
    for (Field& each : fields)
        items.push_back(each.readOnly());
    return Form(items);
}

RegisterLayout codeListLayout(CodeListEditor& editor)
{
    const CodeList& list = editor.list;
    std::vector<Page> pages = list.furtherPages ? list.furtherPages(editor) : std::vector<Page>();
    // The rows go under the card only when no further page shows rows. The pages therefore have to
    // be built before the card, although the card is then inserted in front of them.
    Rows* rowsOnCard = std::ranges::any_of(pages, &Page::rows) ? nullptr : editor.rows;
    Items card{list.card ? list.card(editor) : plainCard(editor)};
    if (rowsOnCard)
        card.push_back(Grid(*rowsOnCard, captionedFields(*list.rows)));
    pages.insert(pages.begin(), {"&Karta", Stack(card), rowsOnCard});
    return {.columns = overviewColumns(list), .pages = pages};
}

Fields captionedFields(const Table& table)
{
    Fields fields;
    // A column without a caption is left out, which keeps it off the default card and overview
    // alike. Giving a column a caption in the schema is enough to make it appear there.
    for (const ColumnInfo& info : table.columns())
        if (!info.caption.isEmpty())
            fields.push_back(field(info.caption, info.column));
    return fields;
}

} // namespace kolt
