#pragma once

#include "platform/code_pages.h"
#include "platform/dbf/field.h"

namespace kolt {

/// Builds a DBF table, and a memo file when it has memo fields.
class DbfWriter {
public:
    /// Names are cut to ten characters, and a text wider than a field can be becomes a memo.
    explicit DbfWriter(DbfFields fields, CodePage codePage = CodePage::Windows1250);

    /// One value for each field. A text is cut to its field; a number that does not fit is an Error. A deleted record
    /// keeps its place and its values, marked as deleted.
    void append(const Values& values, bool deleted = false);
    /// The memo file gets the table's name with the extension "FPT". `today` is the header's date of the last change.
    void save(const QString& path, Date today) const;

private:
    bool hasMemo() const;
    QByteArray header(Date today) const;
    QByteArray cell(const DbfField& field, const Value& value);
    quint32 addMemo(const QString& text);

    DbfFields m_fields;
    CodePage m_codePage;
    int m_recordCount = 0;
    QByteArray m_records;
    QByteArray m_memos;
};

} // namespace kolt
