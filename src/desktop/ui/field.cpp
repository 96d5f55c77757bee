/*
 * Builds the descriptions of fields that the controls read later; no widget is touched here. The
 * setters store what they are given and return the same field, so that calls chain. The free
 * functions create a field and give it the origin of its value: a column, a setting, a pair of
 * functions or a computation.
 */
#include "ui/field.h"

#include "base/error.h"

namespace kolt {

Field& Field::required(const QString& warning, const QString& title)
{
    emptyWarning = {warning, title};
    return *this;
}

Field& Field::range(Decimal lowest, Decimal highest)
{
    limits = {lowest, highest};
    return *this;
}

Field& Field::pickValue(const QString& tooltip, Resolver picker)
{
    pickerTooltip = tooltip;
    pickerAction = std::move(picker);
    return *this;
}

Field& Field::picker(const QString& tooltip, Callback<void, const Value&> picker)
{
    // The empty answer stores nothing as typed, because the picker has set the fields itself.
    return pickValue(tooltip, [picker](Editor& editor, const Value& typed) {
        picker.call(editor, typed);
        return std::optional<Value>();
    });
}

Field& Field::options(Options list)
{
    return options(Callback<Options>([list] { return list; }));
}

Field& Field::radio(Qt::Orientation orientation)
{
    kind = Kind::Radio;
    radioOrientation = orientation;
    return *this;
}

Field field(const QString& caption, const AnyColumn& column)
{
    Field described;
    described.caption = caption;
    described.column = column;
    return described;
}

Field field(const AnyColumn& column)
{
    if (column.table())
        return field(column.table()->info(column).captionOrName(), column);
    // With no table there is no caption to look up yet, so the flag leaves that to the control.
    Field described = field(QString(), column);
    described.captionOfColumn = true;
    return described;
}

Field field(const QString& caption, const SettingInfo& key)
{
    Field described;
    described.caption = caption;
    // Only the address is kept, so the key must outlive the field.
    described.setting = &key;
    described.shape = key.shape;
    return described;
}

Field field(const QString& caption, const Shape& shape, Callback<Value> get, std::function<void(const Value&)> set)
{
    Field described;
    described.caption = caption;
    described.shape = shape;
    described.getter = std::move(get);
    // Tested before the move below, which may leave `set` empty.
    described.isReadOnly = !set;
    described.setter = std::move(set);
    return described;
}

Field shown(const QString& caption, const Shape& shape, Callback<Value, const Record&> value)
{
    Field described = field(caption, shape, {}, {});
    described.computed = std::move(value);
    return described;
}

Field shownValue(const QString& caption, const Shape& shape, Callback<Value> value)
{
    return field(caption, shape, std::move(value), {});
}

} // namespace kolt
