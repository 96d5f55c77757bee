#pragma once

#include "platform/code_pages.h"
#include "platform/dbf/field.h"

#include <QFile>

#include <memory>

namespace kolt {

/// Builds a DBF table, and a memo file when it has memo fields: in memory and saved at once, or written into its files
/// as its records come, so that a table of any size takes little memory.
class DbfWriter {
public:
    /// Names are cut to ten characters, and a text wider than a field can be becomes a memo.
    explicit DbfWriter(DbfFields fields, CodePage codePage = CodePage::Windows1250);
    /// Writes into the file at `path`, and its memo file, until `finish`. A file that cannot be written is an Error.
    DbfWriter(DbfFields fields, const QString& path, CodePage codePage = CodePage::Windows1250);

    /// One value for each field. A text is cut to its field; a number that does not fit is an Error. A deleted record
    /// keeps its place and its values, marked as deleted.
    void append(const Values& values, bool deleted = false);
    /// The memo file gets the table's name with the extension "FPT". `today` is the header's date of the last change.
    void save(const QString& path, Date today) const;
    /// Completes the files that the writer writes into.
    void finish(Date today);

private:
    bool hasMemo() const;
    QByteArray header(Date today) const;
    QByteArray memoHeader() const;
    QByteArray cell(const DbfField& field, const Value& value);
    quint32 addMemo(const QString& text);
    /// Writes what is held into the files, once it is more than `least` bytes.
    void flush(qsizetype least);

    DbfFields m_fields;
    CodePage m_codePage;
    int m_recordCount = 0;
    QByteArray m_records;
    QByteArray m_memos;
    qint64 m_memoSize = 0; ///< of the memo file, with what it has been given already
    std::unique_ptr<QFile> m_tableFile;
    std::unique_ptr<QFile> m_memoFile;
};

} // namespace kolt
