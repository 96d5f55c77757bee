/*
 * Stands between a field's description and the place its value lives: a setting, a getter and
 * setter pair, or a column of the source's current record. The constructor settles the source and
 * the shape, which the other methods rely on. Text goes in through parse(), which throws a Refusal
 * for what does not fit, and comes out through format(); the two have to agree on masks, digits
 * and scale.
 */
#include "ui/binding.h"

#include "base/error.h"
#include "base/text.h"
#include "company/settings.h"
#include "ui/theme.h"

namespace kolt {

namespace {

// Limits in characters for fields that set no width of their own.
constexpr int widestText = 40;
constexpr int widestNumber = 15;

// Ends the sentence of the refusal in parse(), so each text has to fit after "není".
QString expectedForm(Type type)
{
    switch (type) {
    case Type::Date:
        return "platné datum";
    case Type::DateTime:
        return "platné datum a čas";
    case Type::Integer:
        return "celé číslo";
    default:
        return "číslo";
    }
}

// Works from left to right, so each place in the digits already matches the mask: "2512" with
// "99.99" gets its dot at 2 and becomes "25.12". With only "25" the loop ends before the dot.
QString withSeparators(QString digits, const QString& mask)
{
    for (int place = 0; place < std::min(mask.size(), digits.size()); ++place)
        if (mask[place] != '9')
            digits.insert(place, mask[place]);
    return digits;
}

} // namespace

Binding::Binding(Field field, Editor& editor, const Table* table)
    : m_field(std::move(field)), m_editor(editor), m_shape(m_field.shape)
{
    // A field that names no source gets the editor's source for its column; a computed one without
    // a column is looked up by idColumn. With a table given, the source stays as it was.
    if (!table && !m_field.source && (m_field.column || m_field.computed))
        m_field.source = &editor.sourceOf(m_field.column.value_or(idColumn));
    // A computed field keeps the shape from its description, as no column describes its result.
    if (m_field.column && !m_field.computed) {
        const ColumnInfo& info = (table ? *table : m_field.source->table()).info(*m_field.column);
        m_shape = info.shape;
        if (m_field.captionOfColumn)
            m_field.caption = info.captionOrName();
    }
}

QString Binding::name() const
{
    if (m_field.setting)
        return m_field.setting->name;
    return m_field.column ? m_field.column->name() : m_field.name;
}

QString Binding::caption() const
{
    return m_field.captionText ? m_field.captionText.call(m_editor) : m_field.caption;
}

QString Binding::plainCaption() const
{
    return withoutAccessKey(caption());
}

// A width set on the field wins. Otherwise a text of width 8 gets 9 characters, while one of width
// 60, or of width 0, gets 40.
int Binding::characters() const
{
    if (m_field.characters > 0)
        return m_field.characters;
    switch (m_shape.type) {
    case Type::Text:
        return m_shape.width == 0 ? widestText : std::min(m_shape.width + 1, widestText);
    case Type::Number:
        return std::min(m_shape.width + 1, widestNumber);
    case Type::Integer:
        return m_shape.width + 1;
    case Type::Flag:
        return 3;
    case Type::Date:
        return 10;
    case Type::DateTime:
        break;
    }
    return 18;
}

// Every condition has to hold. A field that ignores editing skips only the test for edit mode, and
// still needs a value to work on.
bool Binding::isOpen() const
{
    return !m_field.isReadOnly && (m_field.ignoresEditing || m_editor.isEditing()) && hasValue() &&
           allHold(m_field.enabled, m_editor);
}

Value Binding::value() const
{
    if (m_field.setting)
        return m_editor.settingsOf(m_field.setting->scope).value(*m_field.setting);
    if (m_field.getter)
        return m_field.getter.call(m_editor);
    // With no value to read, the result is an empty value of the field's type, so callers can
    // compare and format it as usual.
    return hasValue() ? valueIn(*m_field.source->current()) : Value::empty(m_shape.type);
}

Value Binding::valueIn(const Record& record) const
{
    return m_field.computed ? m_field.computed.call(m_editor, record) : record.value(*m_field.column);
}

// Tries the setting first, as value() does. Without a setting, a setter or a value to write to,
// nothing happens.
void Binding::set(const Value& value) const
{
    if (m_field.setting)
        m_editor.settingsOf(m_field.setting->scope).setValue(*m_field.setting, value);
    else if (m_field.setter)
        m_field.setter(value);
    else if (hasValue())
        m_field.source->current()->setValue(*m_field.column, value);
}

Colors Binding::colorsIn(const Record* record) const
{
    if (isLink())
        return {linkColor};
    return m_field.ownColors && record ? m_field.ownColors.call(m_editor, *record) : Colors();
}

QString Binding::format(const Value& value) const
{
    if (m_field.storesDigits)
        return withSeparators(onlyDigits(value.text()), m_field.inputMask);
    // Pads with zeros to the length of the mask: 7 with "9999" shows as "0007". A longer number is
    // not cut.
    if (m_shape.type == Type::Integer && !m_field.inputMask.isEmpty())
        return QString::number(value.integer()).rightJustified(m_field.inputMask.size(), '0');
    const int scale = m_field.scale.value_or(m_shape.scale);
    return m_shape.type == Type::Number ? value.number().toCzech(scale) : value.toCzech(scale);
}

Value Binding::parse(const QString& typed) const
{
    auto value = Value::parse(m_shape.type, m_field.capitals ? typed.toUpper() : typed, m_editor.workingDate());
    if (!value)
        throw Refusal(QString("„%1“ není %2.").arg(typed, expectedForm(m_shape.type)));
    // Separators are dropped before storing, "25.12" becoming "2512"; format() puts them back from
    // the mask.
    if (m_field.storesDigits)
        value = onlyDigits(typed);
    // Rounded before the limits are tested, so with a scale of 2 and an upper limit of 100, a
    // typed 100,004 counts as 100 and passes.
    if (m_shape.type == Type::Number && m_field.scale)
        value = value->number().rounded(*m_field.scale);
    // Both limits are themselves allowed.
    if (const auto& limits = m_field.limits; limits && (*value < limits->first || Value(limits->second) < *value))
        throw Refusal(QString("Zadejte hodnotu od %1 do %2.").arg(format(limits->first), format(limits->second)));
    return m_shape.fit(*value, plainCaption());
}

// Each "&" gives way to the character after it: "&Tisk" becomes "Tisk", and "A && B" becomes "A &
// B".
QString withoutAccessKey(QString caption)
{
    static const QRegularExpression marked("&(.)");
    return caption.replace(marked, "\\1");
}

} // namespace kolt
