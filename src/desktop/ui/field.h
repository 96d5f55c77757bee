#pragma once

#include "ui/editor.h"

#include <QColor>

namespace kolt {

/// One entry of a list to choose from.
struct Option {
    Value value;
    QString label;
    /// Shown on hovering a radio button.
    QString tooltip = {};
};
using Options = std::vector<Option>;

/// Runs when a field is left, with the new value already in place; it may ask for the value that the field had on
/// entry. Returning false, or throwing a Refusal, keeps the user in the field and takes the new value back.
using Rule = Callback<bool, const Value&>;

/// Turns what the user typed into the value to store; nothing means that they gave up.
using Resolver = Callback<std::optional<Value>, const Value&>;

/// Colours of one value; an invalid one is the usual.
struct Colors {
    QColor text;
    QColor background;
};

/// The description of a field. The same one serves on a page and as a column of a grid or a list.
class Field {
public:
    // Rules. Values set by code fire none of them.

    /// When the user leaves it with another value, ticks it, or chooses from its list.
    Field& onChange(Rule rule) { return rules.push_back({std::move(rule), true}), *this; }
    /// Also when Enter or Tab passes through it unchanged.
    Field& onLeave(Rule rule) { return rules.push_back({std::move(rule), false}), *this; }
    Field& onEnter(Action action) { return entered = std::move(action), *this; }
    /// On entry the text is not selected: the caret stands behind this beginning of it, or else at its end.
    Field& caretBehind(Callback<QString> prefix) { return keptPrefix = std::move(prefix), *this; }
    /// Runs on a changed value before it is stored. A field that resolves on its own terms, or takes any value, has no
    /// save check from before.
    Field& resolve(Resolver function) { return resolver = std::move(function), saveCheck = {}, *this; }
    /// Runs on the field's value when a save begins, before the save's own checks; a Refusal stops the save.
    Field& checkOnSave(Callback<void, const Value&> check) { return saveCheck = std::move(check), *this; }
    /// Refuses to be passed through or left empty.
    Field& required(const QString& warning, const QString& title = {});
    Field& range(Decimal lowest, Decimal highest);

    // The button inside the field, which F4 presses.

    /// The picker is given what the field shows, and its answer is treated as if typed.
    Field& pickValue(const QString& tooltip, Resolver picker);
    /// A second picker, for the right mouse button on the field's button; the tooltip should say what each offers.
    Field& pickValueOnRight(Resolver picker) { return rightPickerAction = std::move(picker), *this; }
    /// The picker is given what the field shows, and sets the fields itself.
    Field& picker(const QString& tooltip, Callback<void, const Value&> picker);
    /// The button, and F4, work only while the condition holds, beside the field's own; the field may still be typed.
    Field& pickerEnabledIf(Condition condition) { return pickerEnabled.push_back(std::move(condition)), *this; }
    /// Leads to what the field names: by a double click or F9, also while reading.
    Field& jump(Action action) { return jumpAction = std::move(action), *this; }

    // Lists. A function is asked again whenever the field is shown, entered or set.

    /// Only these values. Delete chooses the empty one if it is among them.
    Field& options(Options list);
    Field& options(Callback<Options> list) { return optionList = std::move(list), kind = Kind::Choice, *this; }
    /// The options side by side, or one under another, as radio buttons.
    Field& radio(Qt::Orientation orientation = Qt::Vertical);
    /// The radio buttons in that many columns, filled row by row.
    Field& radioColumns(int columns) { return radioColumnCount = columns, *this; }
    /// Any text, with these on offer.
    Field& suggestions(Callback<Options> list) { return optionList = std::move(list), *this; }
    Field& opensWhenEmpty() { return opensEmpty = true, *this; }
    /// The Delete key empties the whole field, as it does a list that offers an empty value: for a code of a register.
    Field& emptiedByDelete() { return deleteEmpties = true, *this; }
    /// The opened list shows each value in a column of its own before its label, and the field shows both.
    Field& codesBeside() { return showsCodes = true, *this; }
    /// Enter in it, or two clicks on it, press the dialog's default button once its value is in place.
    Field& submits() { return submitting = true, *this; }
    /// Typing stops at the field's width without a word, as in a box that holds no more.
    Field& stopsAtWidth() { return stopsSilently = true, *this; }

    // State, evaluated again after each change.

    Field& enabledIf(Condition condition) { return enabled.push_back(std::move(condition)), *this; }
    Field& visibleIf(Condition condition) { return visible.push_back(std::move(condition)), *this; }
    /// Hidden, it leaves its room empty, so that what stands beside it keeps its place.
    Field& keepsPlaceWhenHidden() { return keepsPlace = true, *this; }
    /// Tab and Enter pass over the field while the condition holds; a click still reaches it and its "...".
    Field& passedOverIf(Condition condition) { return passedOver = std::move(condition), *this; }
    Field& readOnly() { return isReadOnly = true, *this; }
    /// Read-only, yet while the record is edited Tab and Enter stop in it, and its leave rules run.
    Field& passedThrough() { return isReadOnly = stopsWhileEditing = true, *this; }
    /// For a switch of the view rather than a part of the record.
    Field& evenWhenReading() { return ignoresEditing = true, *this; }
    Field& captionFrom(Callback<QString> text) { return captionText = std::move(text), *this; }
    /// In a grid: shows nothing in such rows.
    Field& blankIf(Callback<bool, const Record&> test) { return blank = std::move(test), *this; }

    // Looks

    Field& tooltip(const QString& text) { return hint = text, *this; }
    /// Alt with this letter also brings the focus here, besides the letter that the caption marks: for a caption
    /// whose marked letter has an accent, whose plain letter many users press.
    Field& alsoKey(QChar letter) { return otherKeys.push_back(letter.toLower()), *this; }
    /// A check box with a caption of its own beside the box, under the label that the form gives it.
    Field& boxCaption(const QString& text) { return besideBox = text, *this; }
    Field& width(int count) { return characters = count, *this; }
    /// In a form, on a line of its own under its label, and across the column of labels too: for a field too wide to
    /// stand beside its label where the page has other columns beside the form.
    Field& underLabel() { return standsUnderLabel = true, *this; }
    /// A list wide enough for its longest option, and for the longest of those that it offers at other times: it cuts
    /// none, whatever its width.
    Field& fitsOptions(Options others = {}) { return fitsWhole = true, otherOptions = std::move(others), *this; }
    Field& lines(int count) { return lineCount = count, *this; }
    Field& decimals(int count) { return scale = count, *this; }
    /// "9" stands for a digit, and the other characters are stored with the text: "999 99".
    /// A whole number is filled to the pattern with leading zeros.
    Field& mask(const QString& pattern) { return inputMask = pattern, *this; }
    /// The same, but only the digits are stored.
    Field& shownThrough(const QString& pattern) { return storesDigits = true, mask(pattern); }
    Field& upperCase() { return capitals = true, *this; }
    Field& password() { return hidden = true, *this; }
    Field& bold() { return isBold = true, *this; }
    /// In a list or a grid they take the place of the line's colour.
    Field& colors(Callback<Colors, const Record&> function) { return ownColors = std::move(function), *this; }
    /// In a list, its heading sorts descending however it is clicked: for dates whose newest come first.
    Field& sortsNewestFirst() { return newestFirst = true, *this; }
    /// Looks like a link, with this tooltip, while the condition holds; `jump` says where it leads.
    Field& linkIf(Condition condition, const QString& text) { return link = {std::move(condition), text}, *this; }

    /// Binds the column to this record rather than to the editor's usual one.
    Field& of(RecordSource& records) { return source = &records, *this; }
    /// For a value that is no column or setting, so that the editor can ask for the focus in it.
    Field& named(const QString& text) { return name = text, *this; }

    // What the functions above and below have said. Only the controls read it.

    enum class Kind { ByType, Choice, Radio };
    struct LeaveRule {
        Rule rule;
        bool onlyWhenChanged;
    };

    QString caption;
    bool captionOfColumn = false; ///< the caption is that of the column in the table it is bound to
    QString name;
    std::optional<AnyColumn> column;
    const SettingInfo* setting = nullptr;
    Callback<Value> getter;
    std::function<void(const Value&)> setter;
    Callback<Value, const Record&> computed;
    Shape shape; ///< unless the column or the setting says
    RecordSource* source = nullptr;

    Kind kind = Kind::ByType;
    Qt::Orientation radioOrientation = Qt::Vertical;
    int radioColumnCount = 1;
    std::vector<LeaveRule> rules;
    Action entered;
    Callback<QString> keptPrefix;
    Resolver resolver;
    Callback<void, const Value&> saveCheck;
    std::optional<std::pair<QString, QString>> emptyWarning;
    std::optional<std::pair<Decimal, Decimal>> limits;
    Resolver pickerAction;
    Resolver rightPickerAction;
    QString pickerTooltip;
    Conditions pickerEnabled;
    Action jumpAction;
    Callback<Options> optionList;
    Options otherOptions;
    Conditions enabled;
    Conditions visible;
    Condition passedOver;
    Callback<QString> captionText;
    Callback<bool, const Record&> blank;
    Callback<Colors, const Record&> ownColors;
    std::optional<std::pair<Condition, QString>> link;
    QString hint;
    std::vector<QChar> otherKeys;
    QString besideBox;
    QString inputMask;
    int characters = 0;
    int lineCount = 0;
    std::optional<int> scale;
    bool storesDigits = false;
    bool opensEmpty = false;
    bool deleteEmpties = false;
    bool showsCodes = false;
    bool fitsWhole = false;
    bool standsUnderLabel = false;
    bool submitting = false;
    bool stopsSilently = false;
    bool keepsPlace = false;
    bool isReadOnly = false;
    bool stopsWhileEditing = false;
    bool ignoresEditing = false;
    bool capitals = false;
    bool hidden = false;
    bool isBold = false;
    bool newestFirst = false;
};

using Fields = std::vector<Field>;

// An "&" in a caption marks its access key. An empty caption gives no label.

/// A field of a record. It takes its type and width from the column, and without a caption the column's: for a
/// column that several tables share, that of the table it is bound to.
Field field(const QString& caption, const AnyColumn& column);
Field field(const AnyColumn& column);

/// A setting, in the editor's working copy.
Field field(const QString& caption, const SettingInfo& key);

template <class T>
Field field(const QString& caption, const Setting<T>& key)
{
    return field(caption, key.info());
}

template <class T>
Field field(const Setting<T>& key)
{
    return field(key.info().caption, key.info());
}

/// A value that is read and written by functions.
Field field(const QString& caption, const Shape& shape, Callback<Value> get, std::function<void(const Value&)> set);

/// A variable that outlives the page: `field("Datum", date, types::Day)`.
template <class T>
Field field(const QString& caption, T& variable, const types::Of<T>& shape)
{
    return field(
        caption, shape, [&variable] { return Value(variable); },
        [&variable](const Value& value) { variable = value.as<T>(); });
}

/// A computed value that is only shown. The function may ask for the record, as a column of a grid or a list has to.
Field shown(const QString& caption, const Shape& shape, Callback<Value, const Record&> value);
/// The same where the window has no record.
Field shownValue(const QString& caption, const Shape& shape, Callback<Value> value);

} // namespace kolt
