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

std::optional<Value> knownCode(Editor& editor, const CodeSource& source, const Value& typed)
{
    if (typed.isEmpty())
        return typed;
    for (const QString& code : {typed.text(), typed.text().toUpper()})
        if (appOf(editor).company().db.exists(source.key == code && source.filter))
            return code;
    return editor.keepsUnknownCodes ? std::optional(typed) : pickCode(editor, source, typed);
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
    return field
        .pickValue(tooltip, [source](Editor& editor,
                                     const Value& typed) { return pickCode(editor, source.call(editor), typed); })
        .resolve(
            [source](Editor& editor, const Value& typed) { return knownCode(editor, source.call(editor), typed); });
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
