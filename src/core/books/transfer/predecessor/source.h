#pragma once

#include "base/reading.h"
#include "platform/dbf/reader.h"
#include "store/table.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

// The predecessor's tables as the take-over reads them: each file found by its bare name in any letter case, read
// once, its records walked in their stored order with their physical numbers, those marked as deleted passed over.

namespace kolt::predecessor {

class SourceTable;

/// What a value that a record cannot give makes of its table: a fault of that record, which the take-over leaves out,
/// or of the whole file, where no record can be left out, as in the configuration that the settings come from.
enum class ValueFaults { OfTheRecord, OfTheFile };

/// One live record of a predecessor's table. A field that the table lacks reads as empty.
///
/// A value that the record cannot give reads as empty only once its conversion has asked about it (`fault`,
/// `faults`) and so knows to leave the record out. Read without asking, it refuses the whole file, naming the record
/// and the field, as the conversion could only take it for an empty value: so no conversion, also one written later,
/// takes such a value for what it is not.
class SourceRecord {
public:
    SourceRecord(const SourceTable& table, int number, Values values, std::vector<UnreadableValue> unreadable = {})
        : m_table(&table), m_number(number), m_values(std::move(values)), m_unreadable(std::move(unreadable)),
          m_asked(m_unreadable.size(), false)
    {}

    const SourceTable& table() const { return *m_table; }
    /// The physical number, from 1, counting the records marked as deleted.
    int number() const { return m_number; }

    /// The value as read; a text without the blanks that fill its field. Empty text where the table lacks the field.
    Value operator[](const QString& field) const;
    /// A text as its field stores it, filled with blanks to the field's width.
    QString stored(const QString& field) const;
    /// Trimmed of its trailing blanks, as the program keeps texts.
    QString text(const QString& field) const;
    /// The same for a field or a setting of `width` characters; a longer text is refused, naming the table and the
    /// field, as the record that it leaves out is named apart.
    QString textFor(const QString& field, int width) const;
    /// Where the field stands, as a refusal names it: the table, the record and the field.
    ReadPlace place(const QString& field) const;
    Decimal number(const QString& field) const;
    Date date(const QString& field) const;
    bool flag(const QString& field) const;
    /// The field holds its kind's empty value, or blanks: a number left blank reads as zero.
    bool isBlank(const QString& field) const;

    /// Why the field's value cannot be read, as a date that is no date or a text that its code page does not give;
    /// none where it can. Once asked about, such a value reads empty.
    std::optional<QString> fault(const QString& field) const;
    /// The same, of the field at a position.
    std::optional<QString> fault(int position) const;
    /// Why each value that cannot be read cannot be, in the order of the fields; each of them then reads empty.
    QStringList faults() const;
    /// Whether every value of the record can be read.
    bool isReadable() const { return m_unreadable.empty(); }
    /// The value of the field at a position.
    const Value& at(int position) const
    {
        if (!m_unreadable.empty())
            refuseUnasked(position);
        return m_values[position];
    }

private:
    /// Refuses the whole file where the value at the position cannot be read and was not asked about.
    void refuseUnasked(int position) const;
    /// Why the value cannot be read, in the words of `fault`.
    QString reasonOf(const UnreadableValue& unreadable) const;

    const SourceTable* m_table;
    int m_number;
    Values m_values;
    std::vector<UnreadableValue> m_unreadable;
    /// For each value that cannot be read, whether its conversion has asked about it.
    mutable std::vector<bool> m_asked;
};

/// A predecessor's table, read from its file.
class SourceTable {
public:
    /// `name` is the bare name by which the take-over knows it ("Poh1"), `path` its file.
    SourceTable(QString name, const QString& path, ValueFaults faults = ValueFaults::OfTheRecord);

    const QString& name() const { return m_name; }
    const QString& fileName() const { return m_file.fileName(); }
    /// By its name in any case; only its first ten characters count.
    bool has(const QString& field) const { return m_file.position(field).has_value(); }
    bool has(const QString& field, Type type) const;
    std::optional<int> position(const QString& field) const { return m_file.position(field); }
    /// The records marked as deleted count too.
    int recordCount() const { return m_file.recordCount(); }

    /// Each live record in the stored order.
    void forEach(const std::function<void(const SourceRecord&)>& visit) const;
    /// The live records, in the stored order.
    std::vector<SourceRecord> records() const;
    /// The columns of a table that have a field of their name here, with the field's position, found once.
    using Matches = std::vector<std::pair<const ColumnInfo*, int>>;
    const Matches& matches(const Table& table) const;

    /// The record of that physical number when it is live.
    std::optional<SourceRecord> record(int number) const;
    const DbfReader& file() const { return m_file; }

private:
    /// The record of that number, which is live.
    SourceRecord read(int number) const;

    QString m_name;
    DbfReader m_file;
    ValueFaults m_faults;
    mutable std::map<const Table*, Matches> m_matches;
};

/// The folder of a predecessor company's data, or of its configuration.
class SourceFolder {
public:
    explicit SourceFolder(QString folder, ValueFaults faults = ValueFaults::OfTheRecord)
        : m_folder(std::move(folder)), m_faults(faults)
    {}

    const QString& path() const { return m_folder; }
    bool exists() const;
    /// The path of the table of this bare name ("Poh1" finds POH1.DBF or poh1.dbf); none where the folder lacks it.
    std::optional<QString> pathOf(const QString& name) const;
    /// Read at the first asking and kept; null where the folder lacks the table. `faults` stands over the folder's own
    /// for this table, as the settings of a second configuration table can be left out value by value.
    const SourceTable* table(const QString& name, std::optional<ValueFaults> faults = std::nullopt) const;
    /// Lets go of a table that has been read, which a large one's memory needs.
    void release(const QString& name) const { m_tables.erase(name.toLower()); }

private:
    QString m_folder;
    ValueFaults m_faults;
    mutable std::map<QString, std::unique_ptr<SourceTable>> m_tables; ///< by the name in lower case
};

/// A text of the record as its table stores it, also one that cannot be read, to be shown where it is found: what its
/// code page lacks shows as the replacement character, and a control character as a blank.
QString asItReads(const SourceRecord& record, const QString& field);

/// A value of a predecessor's field as a field or a setting of the program keeps that kind: a text without its
/// trailing blanks, and read as the kind where that is not a text; an integer as a number; a whole number as an
/// integer; a moment as its day; anything as a text. None where the two kinds do not meet, as a date where a flag is
/// kept, or a number with places where an integer is.
std::optional<Value> heldAs(const Value& value, Type type);
/// A text of a predecessor's field as a number or a day, by the reading that every reader of outside files uses: a
/// blank one as 0 and as no day, as a blank numeric or date field reads, and one that is none refused; as any other
/// kind where it is one, such as a code of a choice that a conversion reads apart.
std::optional<Value> readAs(const QString& text, Type type, const ReadPlace& place);
/// Refuses a number with more places than the field or setting of this shape keeps, which would be rounded.
void refuseRounding(const Value& value, const Shape& shape, const ReadPlace& place);

} // namespace kolt::predecessor
