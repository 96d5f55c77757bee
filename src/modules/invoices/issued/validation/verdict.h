#pragma once

#include "invoices/issued/invoice.h"

namespace kolt {

/// The outcome of an invoice's checks so far. Each problem is told at once and the checks go on, so that one attempt to
/// save lists them all.
class Verdict {
public:
    /// Messages without a title of their own are titled with the register's.
    Verdict(const Messages& oMsg, QString title) : m_messages(oMsg), m_title(std::move(title)) {}

    bool isValid() const { return m_valid; }
    void fail() { m_valid = false; }

    void failIf(bool condition, const QString& warning, const QString& title = {})
    {
        warnIf(condition, warning, title);
        m_valid &= !condition;
    }

    void failEach(const QStringList& refused, const QString& title = {})
    {
        for (const QString& text : refused)
            failIf(true, text, title);
    }

    void warnIf(bool condition, const QString& warning, const QString& title = {}) const
    {
        if (condition)
            m_messages.Vystraha(warning, orOwn(title));
    }

    /// Asks whether the save is to go on all the same.
    void askIf(bool condition, const QString& question, bool preferYes = true, const QString& title = {})
    {
        if (condition && !m_messages.lAnoNe(question, preferYes, orOwn(title)))
            fail();
    }

private:
    const QString& orOwn(const QString& title) const { return title.isEmpty() ? m_title : title; }

    const Messages& m_messages;
    QString m_title;
    bool m_valid = true;
};

} // namespace kolt
