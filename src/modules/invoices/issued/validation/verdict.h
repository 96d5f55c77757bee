#pragma once

#include "invoices/issued/invoice.h"

namespace kolt {

/// The outcome of an invoice's checks so far. Each problem is told at once and the checks go on, so that one attempt to
/// save lists them all.
class Verdict {
public:
    explicit Verdict(const Messages& oMsg) : m_messages(oMsg) {}

    bool isValid() const { return m_valid; }
    void fail() { m_valid = false; }

    void failIf(bool condition, const QString& warning, const QString& title = invoicesTitle)
    {
        warnIf(condition, warning, title);
        m_valid &= !condition;
    }

    void warnIf(bool condition, const QString& warning, const QString& title = invoicesTitle) const
    {
        if (condition)
            m_messages.Vystraha(warning, title);
    }

    /// Asks whether the save is to go on all the same.
    void askIf(bool condition, const QString& question, bool preferYes = true, const QString& title = invoicesTitle)
    {
        if (condition && !m_messages.lAnoNe(question, preferYes, title))
            fail();
    }

private:
    const Messages& m_messages;
    bool m_valid = true;
};

} // namespace kolt
