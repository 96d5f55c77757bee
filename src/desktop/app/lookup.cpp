#include "app/lookup.h"

#include "app/app_editor.h"
#include "base/text.h"

namespace kolt {

namespace {

std::optional<Value> pickCode(Editor& editor, const CodeSource& source, const Value& typed)
{
    const auto picked = pickRecord(appOf(editor), source, typed.text());
    return picked ? std::optional(picked->value(source.key)) : std::nullopt;
}

enum class Unknown { Picked, KeptForTheSave };

/// A known code as the register spells it. An unknown one opens the picker, except while a save takes what waits in
/// the fields: the save then keeps it for its own check, or says what is wrong and stops.
std::optional<Value> knownCode(Editor& editor, const CodeSource& source, const Value& typed, Unknown unknown,
                               const QString& caption)
{
    if (typed.isEmpty())
        return typed;
    for (const QString& code : {typed.text(), typed.text().toUpper()})
        if (appOf(editor).company().db.exists(source.key == code && source.filter))
            return code;
    if (!editor.keepsUnknownCodes)
        return pickCode(editor, source, typed);
    if (unknown == Unknown::KeptForTheSave)
        return typed;
    throw Refusal(QString("%1: kód %2 nebyl nalezen.").arg(QString(caption).remove('&'), typed.text()));
}

Field lookup(Field field, const QString& tooltip, Callback<CodeSource> source, Unknown unknown)
{
    const QString caption = field.caption;
    return field
        .pickValue(tooltip, [source](Editor& editor,
                                     const Value& typed) { return pickCode(editor, source.call(editor), typed); })
        .resolve([source, unknown, caption](Editor& editor, const Value& typed) {
            return knownCode(editor, source.call(editor), typed, unknown, caption);
        });
}

} // namespace

std::optional<Record> pickRecord(Aplikace& oApp, const CodeSource& source, const QString& start)
{
    const auto picked = oApp.oSession.SpustForm({source.window, start, source.key, source.filter, source.details});
    return picked ? std::optional(picked->record) : std::nullopt;
}

Field lookup(Field field, CodeSource source)
{
    return lookup(std::move(field), source.tooltip, [source] { return source; });
}

Field lookup(Field field, const QString& tooltip, Callback<CodeSource> source)
{
    return lookup(std::move(field), tooltip, std::move(source), Unknown::Picked);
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
    return lookup(std::move(field), tooltip, std::move(source), Unknown::KeptForTheSave);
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
