#pragma once

#include "app/register/frmhlav.h"

namespace kolt {

/// What a window's new documents take from the last one: a few of its columns. The window remembers each new document
/// that it saves, may begin with the newest one that it lists, and, where it proposes what the user looked at last,
/// remembers each document that it shows.
class LastDocument {
public:
    /// `savedOnly` are those of `columns` that only a document saved in this window gives, not the newest at opening.
    LastDocument(const frmhlav& editor, Columns columns, Columns savedOnly = {});

    /// When the window opens: the newest document of its list.
    void recallNewest();
    /// A document that the window shows, or one saved; the empty record of an empty list is not.
    void remember(const Record& document);

    template <class T>
    const T operator[](const Column<T>& column) const
    {
        return m_values[column];
    }
    /// What the user chose for the next document is remembered as if it came from the last one.
    template <class T>
    void set(const Column<T>& column, const typename Column<T>::Held& value)
    {
        m_values.set(column, value);
    }
    void forget(const Columns& columns) { m_values.clear(columns); }
    /// Of the document's table; only the remembered columns hold anything.
    const Record& values() const { return m_values; }

private:
    const frmhlav& m_editor;
    Columns m_columns;
    Columns m_savedOnly;
    Record m_values;
};

} // namespace kolt
