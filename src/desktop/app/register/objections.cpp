/*
 * Shows faults as messages and records them, all through one flag, m_none, which the first
 * recorded fault clears.
 */
#include "app/register/objections.h"

namespace kolt {

void Objections::warnIf(bool faulty, const AnyColumn& column, const QString& text)
{
    if (!faulty)
        return;
    m_editor.oMsg.Vystraha(text, m_title);
    add(column);
}

void Objections::warnAll(const FieldRefusals& refusals)
{
    for (const auto& [column, text] : refusals)
        warnIf(true, column, text);
}

void Objections::inform(const AnyColumn& column, const QString& text)
{
    m_editor.oMsg.Info(text, m_title);
    add(column);
}

void Objections::warn(const QString& text, const std::function<void()>& focus)
{
    m_editor.oMsg.Vystraha(text, m_title);
    if (std::exchange(m_none, false))
        focus();
}

void Objections::addAll(const FieldRefusals& refusals)
{
    for (const FieldRefusal& refusal : refusals)
        add(refusal.field);
}

void Objections::add(const AnyColumn& column)
{
    // std::exchange clears the flag and returns its old value, so of three faults only the first
    // moves the focus, whether it came through here or through warn.
    if (std::exchange(m_none, false))
        m_editor.focus(column);
}

} // namespace kolt
