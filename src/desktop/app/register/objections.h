#pragma once

#include "app/register/frmhlav.h"
#include "books/document/field_refusals.h"

namespace kolt {

/// For a save check that tells the user every fault at once. It leaves them in the field of the first.
class Objections {
public:
    Objections(frmhlav& editor, QString title) : m_editor(editor), m_title(std::move(title)) {}

    void warnIf(bool faulty, const AnyColumn& column, const QString& text);
    /// Each of the checks that failed, in their order.
    void warnAll(const FieldRefusals& refusals);
    void inform(const AnyColumn& column, const QString& text);
    /// A fault of another record than the header; `focus` leaves the user in it where it is the first.
    void warn(const QString& text, const std::function<void()>& focus);
    /// A fault that the user has been told about in another way.
    void add(const AnyColumn& column);
    /// Each of the checks that the user has been told about in another way, such as a question he answered no.
    void addAll(const FieldRefusals& refusals);

    bool none() const { return m_none; }

private:
    frmhlav& m_editor;
    QString m_title;
    bool m_none = true;
};

} // namespace kolt
