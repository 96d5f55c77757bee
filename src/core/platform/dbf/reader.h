#pragma once

#include "platform/code_pages.h"
#include "platform/dbf/field.h"
#include "platform/dbf/memo_file.h"

#include <QHash>

#include <memory>

class QIODevice;

namespace kolt {

/// A value of a record that cannot be read: its field's position, and why where it is a text.
struct UnreadableValue {
    int position;
    /// What keeps a text from being one of its code page, as it follows the word "text" ("obsahuje bajt 0x81, který
    /// kódová stránka 1250 nemá"), also a memo's; empty where the bytes are no value of the field's kind, as a date
    /// that is no date, or a memo that its file does not hold.
    QString why = {};

    bool operator==(const UnreadableValue&) const = default;
};

/// Reads a DBF table and its memo file. Nothing in the files is trusted: damage is an Error that names the file.
/// Binary fields are left out, and a null is read as the empty value. The texts read stay in proportion to the
/// files: a memo is read once however many records point at it, holds at most mostMemoText characters, and all
/// the memos read hold at most a few times what the files do.
class DbfReader {
public:
    static constexpr qsizetype mostMemoText = 1024 * 1024;

    /// The memo file is looked for beside the table, with its name in any case.
    /// `unmarked` is the code page of a table that does not name its own.
    /// The table's records are read from its file as they are asked for, so that a table of any size takes little
    /// memory; its memo file is read whole.
    explicit DbfReader(const QString& path, CodePage unmarked = CodePage::Dos852);
    DbfReader(QString fileName, QByteArray table, std::optional<MemoFile> memo, CodePage unmarked = CodePage::Dos852);
    /// The table's file alone, without a memo file, its first bytes read as `head` says: so a header of another
    /// variant of the format is read as the usual one, and the file is left as it is. Read as it is asked for too.
    static DbfReader withHead(const QString& path, QByteArray head, CodePage unmarked = CodePage::Dos852);
    DbfReader(DbfReader&&) noexcept;
    ~DbfReader();

    const QString& fileName() const { return m_fileName; }
    /// The memo file's name; empty where the table has none.
    QString memoFileName() const { return m_memo ? m_memo->fileName : QString(); }
    const DbfFields& fields() const { return m_fields; }
    /// The position of a field, by its name in any case; only the first ten characters count.
    std::optional<int> position(const QString& name) const;

    /// Records are numbered from 1, and those marked as deleted count too.
    int recordCount() const { return m_recordCount; }
    bool isDeleted(int number) const;
    /// One value for each field.
    Values record(int number) const;
    /// The same, but a value that cannot be read is empty and added to `unreadable`, also a text that its code page
    /// does not give or that holds a NUL, and a memo longer than a memo may be: the record is refused, and not the
    /// whole file. What is wrong with the file itself still refuses it: its header, or memos far longer than it.
    Values record(int number, std::vector<UnreadableValue>& unreadable) const;
    /// A field's bytes as they stand in the record, as a text of the table's code page.
    QString storedText(int number, int position) const;

private:
    /// Where and how a field is kept in a record.
    struct Cell {
        char kind;
        int offset;
        int size;
        std::optional<int> lengthBit; ///< set in the record's flags when the cell's last byte holds the text's length
        std::optional<int> nullBit;
    };

    DbfReader(QString fileName, std::unique_ptr<QIODevice> table, std::optional<MemoFile> memo, CodePage unmarked);

    void readHeader();
    void readFields();
    QByteArrayView bytesOf(int number) const;
    QByteArrayView markedBytesOf(int number) const;
    bool isSet(std::optional<int> bit, QByteArrayView record) const;
    /// Whether a text that its code page does not give refuses its whole file, or its record alone.
    enum class TextFaults { RefuseTheFile, OfTheRecord };
    Values read(int number, std::vector<UnreadableValue>& unreadable, TextFaults faults) const;
    /// The cell's bytes, as far as its length reaches.
    QByteArrayView cellBytes(const Cell& cell, QByteArrayView record) const;
    /// A cell's value, nothing where its bytes are no value of its kind; or what keeps a text from being one.
    struct Decoded {
        std::optional<Value> value;
        QString fault = {};
    };
    /// The record's number only names what refuses the file.
    Decoded decode(const Cell& cell, QByteArrayView record, int number) const;
    Decoded memoText(QByteArrayView pointer, int number) const;
    Decoded textOf(const QByteArray& bytes) const;
    void refuseOtherCzechPage(const QByteArray& bytes, const QString& text) const;
    /// The memo file's name as the folder gives it, or as the table's would be.
    QString memoName() const;
    void checkMemoHeader() const;
    [[noreturn]] void damaged(const QString& how) const;
    [[noreturn]] void refused(const QString& why) const;

    QString m_fileName;
    std::unique_ptr<QIODevice> m_table;
    qint64 m_tableSize = 0;
    QByteArray m_head; ///< the header and the fields' descriptions
    /// Records read ahead: those from m_readFrom on, so that reading the records in turn reads the file in turn.
    mutable QByteArray m_read;
    mutable qint64 m_readFrom = 0;
    std::optional<MemoFile> m_memo;
    CodePage m_codePage;
    /// The header names the code page, rather than the reader's caller.
    bool m_pageMarked = false;
    /// A text of the table reads as Czech or Slovak in its code page.
    mutable bool m_pageConfirmed = false;
    int m_recordCount = 0;
    int m_firstRecord = 0;
    int m_recordSize = 0;
    DbfFields m_fields;
    std::vector<Cell> m_cells;
    std::optional<Cell> m_flags;
    /// A memo read: its text, or what keeps it from being one, so that another record that names it is refused too.
    struct Memo {
        QString text;
        bool isFault = false;
    };
    mutable QHash<qint64, Memo> m_memoTexts; ///< by their block
    mutable qint64 m_memoTextLeft = 0;       ///< of what the memos read may hold together
};

} // namespace kolt
