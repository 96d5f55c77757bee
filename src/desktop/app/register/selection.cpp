/*
 * Turns the conditions a user types about a table's columns into a Filter and a description in
 * words. Both dialogs build their conditions through conditionOn(): the selection dialog by way of
 * compile(), which joins up to six lines, the search dialog directly for the columns sought. A
 * value that does not parse leaves as a Refusal from the dialog's onOk. The selection is edited as
 * a copy, so the caller's own changes on confirmation and not before.
 */
#include "app/register/selection.h"

#include "app/dialogs/dialog.h"
#include "base/text.h"

namespace kolt {

namespace {

using Test = Selection::Test;

const Options& tests()
{
    // The options stand in the order of the enum Test, because compile() finds a label by the
    // number of its test. With Test::Less, which is 2, it reads the third entry, "<".
    static const Options options = {
        {Test::Equal, "="},           {Test::NotEqual, "≠"},       {Test::Less, "<"},
        {Test::LessOrEqual, "≤"},     {Test::Greater, ">"},        {Test::GreaterOrEqual, "≥"},
        {Test::Contains, "obsahuje"}, {Test::StartsWith, "začíná"}};
    return options;
}

/// The fields that have a caption; the others are internal.
Options fieldsOf(const Table& table, const QString& noneLabel)
{
    Options options;
    for (const ColumnInfo& info : table.columns())
        if (!info.caption.isEmpty())
            options.push_back({info.name, info.caption});
    // Sorted by the Czech alphabet before the entry for no field goes in, so that this one stays
    // on top whatever its label is.
    std::ranges::sort(options, [](const Option& a, const Option& b) { return compareCzech(a.label, b.label) < 0; });
    options.insert(options.begin(), {"", noneLabel});
    return options;
}

// The condition for one column. Text is matched by pattern, with "abc" becoming "*abc*" for
// Contains and "abc*" for StartsWith; for equality it is passed as typed, so that a * of the
// user's own works as a wildcard. Everything else is parsed to the column's type and compared.
Filter conditionOn(const ColumnInfo& info, Test test, const QString& typed, Date near)
{
    const bool isPattern = test == Test::Contains || test == Test::StartsWith;
    if (info.shape.type == Type::Text && isPattern)
        return matches(info.column, (test == Test::Contains ? "*" : "") + typed + '*');
    if (info.shape.type == Type::Text && (test == Test::Equal || test == Test::NotEqual))
        return test == Test::Equal ? matches(info.column, typed) : !matches(info.column, typed);
    const auto value = Value::parse(info.shape.type, typed, near);
    // Both texts go in by one call of arg(), so a "%2" that the user typed is not taken for a
    // placeholder.
    if (!value)
        throw Refusal(QString("„%1“ není platná hodnota údaje %2.").arg(typed, info.caption));
    // A pattern has no sense for a number or a date, so Contains and StartsWith become equality
    // there. For the other tests the number of the enum is carried over, which ties the first six
    // values of Test to the order of Comparison.
    return compare(info.column, isPattern ? Comparison::Equal : static_cast<Comparison>(test), *value);
}

void compile(Selection& selection, const Table& table, Date near)
{
    // Starts afresh, since OK can be pressed again after a refused value.
    selection.filter = {};
    QStringList words;
    for (const auto& [name, test, typed] : selection.lines) {
        const ColumnInfo* info = table.find(name);
        // A line whose field the table does not find adds neither a condition nor words.
        if (!info)
            continue;
        const Filter condition = conditionOn(*info, test, typed, near);
        // The first condition is joined by "and" even when any is enough: the empty filter lets
        // every record through, and "or" with it would go on doing so. Two lines A and B thus give
        // (empty and A) or B. That words is empty marks the first condition used, which need not
        // come from the first line.
        selection.filter =
            selection.anyIsEnough && !words.isEmpty() ? selection.filter || condition : selection.filter && condition;
        words << QString("%1 %2 „%3“").arg(info->caption, tests()[static_cast<int>(test)].label, typed);
    }
    selection.description = words.join(selection.anyIsEnough ? " nebo " : " a ");
}

} // namespace

Filter SelectedValue::filter(const Column<QString>& code) const
{
    if (value.isEmpty())
        return {};
    // Both sides are put in upper case, so "ab1" finds "AB1".
    return inverted ? upperOf(code) != value.toUpper() : upperOf(code) == value.toUpper();
}

SelectedValue selectedValueOf(const Selection& selection, const QString& field)
{
    // Lines with other tests are passed over: after "code > 5", a line "CODE = x " still gives the
    // value "x", not inverted.
    for (const Selection::Line& line : selection.lines)
        if (line.field.compare(field, Qt::CaseInsensitive) == 0 &&
            (line.test == Selection::Test::Equal || line.test == Selection::Test::NotEqual))
            return {line.value.trimmed(), line.test == Selection::Test::NotEqual};
    return {};
}

bool editSelection(Aplikace& oApp, const Table& table, Selection& selection)
{
    // The dialog's fields write into this copy, which therefore has to outlive the dialog.
    Selection edited = selection;
    std::vector<Items> lines{{label("Údaj"), label("Podmínka"), label("Hodnota")}};
    for (Selection::Line& line : edited.lines) {
        // The headings already take up one entry, so the first line gets number 1.
        const QString number = QString::number(lines.size());
        lines.push_back({field("Údaj " + number, line.field, types::Code(30)).options(fieldsOf(table, "")).width(26),
                         field("Podmínka " + number, line.test, types::Choice<Test>).options(tests()),
                         field("Hodnota " + number, line.value, types::Name(100)).width(28)});
    }

    Dialog dialog(oApp, "Výběr zápisů");
    dialog.onOk = [&] {
        compile(edited, table, dialog.workingDate());
        return true;
    };
    dialog.moreButtons = {Button("&Zrušit výběr", [&] {
        // Clears the lines together with the filter and the description made from them.
        edited = {};
        dialog.finish(true);
    })};
    const bool confirmed = dialog.run(Stack{
        Matrix(lines),
        field("&Stačí splnit jednu z podmínek", edited.anyIsEnough, types::Flag),
        label("V textu zastupuje * libovolné znaky a ? jeden znak. U zaškrtávacích údajů pište ano nebo ne.",
              TextStyle::Quiet),
    });
    if (confirmed)
        selection = edited;
    return confirmed;
}

std::optional<Filter> askSearch(Aplikace& oApp, const Table& table, Search& search)
{
    Filter wanted;
    Dialog dialog(oApp, "Hledání");
    dialog.okCaption = "Najít další";
    dialog.onOk = [&] {
        // Begins with a filter that no record meets, as conditions are added by "or"; if no column
        // qualifies, nothing is found.
        wanted = Filter::nothing();
        for (const ColumnInfo& info : table.columns()) {
            // Without a chosen field, the text columns that have a caption are searched. A chosen
            // field may be of another type, and conditionOn() then looks for an equal value.
            const bool isText = info.shape.type == Type::Text && !info.caption.isEmpty();
            if (search.field.isEmpty() ? isText : info.name == search.field)
                wanted = wanted || conditionOn(info, Test::Contains, search.text, dialog.workingDate());
        }
        return true;
    };
    const bool confirmed = dialog.run(Form{
        field("&Hledat", search.text, types::Name(100)).width(30),
        field("&V údaji", search.field, types::Code(30)).options(fieldsOf(table, "(ve všech textech)")),
    });
    return confirmed ? std::optional(wanted) : std::nullopt;
}

} // namespace kolt
