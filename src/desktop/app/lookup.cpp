#include "app/lookup.h"

#include "app/app_editor.h"
#include "base/text.h"

namespace kolt {

namespace {

/// The code as the register spells it, where one of its records has it.
std::optional<Value> spelt(Editor& editor, const CodeSource& source, const Value& typed)
{
    for (const QString& code : {typed.text(), typed.text().toUpper()})
        if (appOf(editor).company().db.exists(source.key == code && source.filter))
            return Value(code);
    return std::nullopt;
}

std::optional<Value> pickCode(Editor& editor, const CodeSource& source, const Value& typed)
{
    const auto picked = pickRecord(appOf(editor), source, typed.text());
    if (!picked)
        return std::nullopt;
    if (source.chosen)
        source.chosen(editor, *picked);
    return picked->value(source.key);
}

/// A known code as the register spells it, or else the typed one. Leaving the field with an unknown code offers the
/// picker, except while a save takes what waits in the fields; a user who cancels it keeps what they typed, and the
/// save refuses it.
std::optional<Value> knownCode(Editor& editor, const CodeSource& source, const Value& typed)
{
    if (typed.isEmpty() || editor.keepsUnknownCodes)
        return spelt(editor, source, typed).value_or(typed);
    if (const auto known = spelt(editor, source, typed))
        return known;
    return pickCode(editor, source, typed).value_or(typed);
}

Field lookup(Field field, const QString& tooltip, Callback<CodeSource> source, bool checkedBySave)
{
    const QString caption = QString(field.caption).remove('&');
    field.pickValue(
        tooltip, [source](Editor& editor, const Value& typed) { return pickCode(editor, source.call(editor), typed); });
    field.resolve(
        [source](Editor& editor, const Value& typed) { return knownCode(editor, source.call(editor), typed); });
    if (checkedBySave)
        return field;
    return field.checkOnSave([source, caption](Editor& editor, const Value& code) {
        if (!code.isEmpty() && !spelt(editor, source.call(editor), code))
            throw Refusal(QString("%1: kód %2 nebyl nalezen.").arg(caption, code.text()));
    });
}

} // namespace

std::optional<Record> pickRecord(Aplikace& oApp, const CodeSource& source, const QString& start)
{
    const auto picked = oApp.oSession.SpustForm(
        {source.window, start, source.key, source.offered.value_or(source.filter), source.details, source.caption});
    return picked ? std::optional(picked->record) : std::nullopt;
}

Field lookup(Field field, CodeSource source)
{
    return lookup(std::move(field), source.tooltip, [source] { return source; });
}

Field lookup(Field field, CodeSource source, const QString& mouseButtons)
{
    CodeSource all = source;
    all.offered.reset();
    const QString tooltip = source.tooltip + '\n' + mouseButtons;
    return lookup(std::move(field), tooltip, [source] { return source; })
        .pickValueOnRight([all](Editor& editor, const Value& typed) { return pickCode(editor, all, typed); });
}

Field lookup(Field field, const QString& tooltip, Callback<CodeSource> source)
{
    return lookup(std::move(field), tooltip, std::move(source), false);
}

Condition holdsNothing(const Table& list)
{
    return [&list](Editor& editor) { return !appOf(editor).company().db.exists(list); };
}

Field checkedLookup(Field field, CodeSource source)
{
    return checkedLookup(std::move(field), source.tooltip, [source] { return source; });
}

Field checkedLookup(Field field, const QString& tooltip, Callback<CodeSource> source)
{
    return lookup(std::move(field), tooltip, std::move(source), true);
}

Field keptLookup(Field field, CodeSource source)
{
    // Nothing checks the code at the save: the field adds no check of its own either.
    return checkedLookup(std::move(field), std::move(source));
}

Callback<Options> optionsFrom(const Query& query, const AnyColumn& code, const AnyColumn& name, bool withBlank)
{
    return [=](Editor& editor) {
        Options options;
        if (withBlank)
            options.push_back({Value::empty(query.table().info(code).shape.type), ""});
        for (const Values& row : appOf(editor).company().db.rows(query.orderBy(code), {code, name})) {
            const QString description = code.sameName(name) ? QString() : row[1].toCzech();
            if (!withBlank || !row[0].isEmpty())
                options.push_back({row[0], joinFilled({row[0].toCzech(), description}, "  ")});
        }
        return options;
    };
}

} // namespace kolt
