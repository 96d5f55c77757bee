/*
 * Splits a setting's caption into a title and named values, and from these chooses how the value
 * is shown and edited. A caption that does not fit the pattern stays whole as the title.
 */
#include "settings/other/key_caption.h"

#include "app/dialogs/file_choice.h"

#include <QRegularExpression>

namespace kolt {

KeyCaption::KeyCaption(const SettingInfo& key) : m_key(key), m_title(key.caption)
{
    // At least two values are needed: "Tisk (1 = ano)" stays whole.
    static const QRegularExpression withValues(R"(^(.*) \((\w+ = .*, \w+ = .*)\)$)");
    // A comma splits only before another value, so "1 = malý, úzký, 2 = velký" gives two values
    // and the first keeps its comma.
    static const QRegularExpression beforeValue(R"(, (?=\w+ = ))");
    const QRegularExpressionMatch match = withValues.match(key.caption);
    if (!match.hasMatch())
        return;
    m_title = match.captured(1);
    for (const QString& named : match.captured(2).split(beforeValue))
        m_values.push_back({Value::fromPlain(key.shape.type, named.section(" = ", 0, 0)), named.section(" = ", 1)});
}

QString KeyCaption::shown(const Value& value) const
{
    // A value without a name is formatted by its type, with line breaks turned into spaces to fit
    // a grid row.
    const auto named = std::ranges::find(m_values, value, &Option::value);
    return named == m_values.end() ? value.toCzech(m_key.shape.scale).replace('\n', ' ') : named->label;
}

Field KeyCaption::editor() const
{
    Field value = field("Hodnota", m_key);
    if (!m_values.empty())
        return value.options(m_values).width(40);
    if (m_key.shape.type == Type::Flag)
        return value.options(Options{{true, "Ano"}, {false, "Ne"}}).radio(Qt::Horizontal);
    if (m_key.shape.type != Type::Text)
        return value;
    // The folder is tested first, so a caption mentioning both a folder and a certificate gets the
    // folder field.
    if (m_title.contains("složka", Qt::CaseInsensitive))
        return folderField(value);
    return m_title.contains("certifikát", Qt::CaseInsensitive) ? fileField(value) : value;
}

} // namespace kolt
