#include "books/transfer/predecessor/source.h"

#include "base/error.h"
#include "base/reading.h"
#include "base/text.h"
#include "platform/files.h"

#include <QDir>
#include <QRegularExpression>

namespace kolt::predecessor {

Value SourceRecord::operator[](const QString& field) const
{
    const auto position = m_table->position(field);
    return position ? at(*position) : Value(QString());
}

QString SourceRecord::stored(const QString& field) const
{
    const auto position = m_table->position(field);
    if (!position)
        return {};
    return (*this)[field].toPlain().leftJustified(m_table->file().fields()[*position].width, ' ');
}

QString SourceRecord::text(const QString& field) const
{
    const Value value = (*this)[field];
    if (value.type() != Type::Text)
        return value.toPlain();
    QString text = value.text();
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

QString SourceRecord::textFor(const QString& field, int width) const
{
    const QString kept = text(field);
    // Named as the file names the field, as a value that cannot be read is.
    const auto position = m_table->position(field);
    readText(kept, width, {m_table->name(), position ? m_table->file().fields()[*position].name : field});
    return kept;
}

ReadPlace SourceRecord::place(const QString& field) const
{
    return {QString("%1, záznam %2").arg(m_table->name()).arg(m_number), field};
}

Decimal SourceRecord::number(const QString& field) const
{
    const Value value = (*this)[field];
    // A number kept as a text is read as every outside number is, or refused: "1a" is no journal entry 1.
    if (value.type() == Type::Text)
        return readNumber(value.text(), place(field), {});
    return value.type() == Type::Number || value.type() == Type::Integer ? value.number() : Decimal();
}

Date SourceRecord::date(const QString& field) const
{
    const Value value = (*this)[field];
    if (value.type() == Type::DateTime)
        return value.dateTime().date();
    return value.type() == Type::Date ? value.date() : Date();
}

bool SourceRecord::flag(const QString& field) const
{
    const Value value = (*this)[field];
    return value.type() == Type::Flag && value.flag();
}

bool SourceRecord::isBlank(const QString& field) const
{
    const Value value = (*this)[field];
    return value.type() == Type::Text ? value.text().trimmed().isEmpty() : value.isEmpty();
}

std::optional<QString> SourceRecord::fault(const QString& field) const
{
    const auto position = m_table->position(field);
    return position ? fault(*position) : std::nullopt;
}

std::optional<QString> SourceRecord::fault(int position) const
{
    const auto unreadable = std::ranges::find(m_unreadable, position, &UnreadableValue::position);
    if (unreadable == m_unreadable.end())
        return std::nullopt;
    m_asked[unreadable - m_unreadable.begin()] = true;
    return reasonOf(*unreadable);
}

QString SourceRecord::reasonOf(const UnreadableValue& unreadable) const
{
    const int position = unreadable.position;
    const DbfField& described = m_table->file().fields()[position];
    // A text that its code page does not give is named by what is wrong with it, also in a memo; the record cannot
    // be stored with it.
    if (!unreadable.why.isEmpty())
        return readValueRefusal({m_table->name(), described.name}, "text " + unreadable.why + ".");
    // A memo's cell holds only its place in the memo file, which says nothing to the one who mends it.
    if (described.isMemo())
        return readValueRefusal({m_table->name(), described.name},
                                "text nelze přečíst ze souboru poznámek " + m_table->file().memoFileName() + ".");
    const QString stored = m_table->file().storedText(m_number, position);
    if (described.type == Type::Date)
        return QString("Datum %1 není datum.").arg(stored);
    return QString("Hodnotu %1 pole %2 nelze přečíst.").arg(stored, described.name);
}

void SourceRecord::refuseUnasked(int position) const
{
    const auto unreadable = std::ranges::find(m_unreadable, position, &UnreadableValue::position);
    if (unreadable == m_unreadable.end() || m_asked[unreadable - m_unreadable.begin()])
        return;
    // The record is named by its place in the file, which is where it is mended.
    QString why = unreadable->why.isEmpty() ? reasonOf(*unreadable) : "text " + unreadable->why + ".";
    why[0] = why[0].toLower();
    throw Refusal(QString("Soubor %1 nelze načíst: záznam %2, údaj %3: %4")
                      .arg(m_table->fileName())
                      .arg(m_number)
                      .arg(m_table->file().fields()[position].name, why));
}

QStringList SourceRecord::faults() const
{
    QStringList found;
    for (const UnreadableValue& unreadable : m_unreadable)
        found << *fault(unreadable.position);
    return found;
}

SourceTable::SourceTable(QString name, const QString& path, ValueFaults faults)
    : m_name(std::move(name)), m_file(path), m_faults(faults)
{}

bool SourceTable::has(const QString& field, Type type) const
{
    const auto position = m_file.position(field);
    return position && m_file.fields()[*position].type == type;
}

const SourceTable::Matches& SourceTable::matches(const Table& table) const
{
    auto found = m_matches.find(&table);
    if (found == m_matches.end()) {
        Matches matches;
        for (const ColumnInfo& info : table.columns())
            if (const auto position = m_file.position(info.name))
                matches.emplace_back(&info, *position);
        found = m_matches.emplace(&table, std::move(matches)).first;
    }
    return found->second;
}

void SourceTable::forEach(const std::function<void(const SourceRecord&)>& visit) const
{
    for (int number = 1; number <= m_file.recordCount(); ++number)
        if (!m_file.isDeleted(number))
            visit(read(number));
}

std::vector<SourceRecord> SourceTable::records() const
{
    std::vector<SourceRecord> records;
    forEach([&](const SourceRecord& record) { records.push_back(record); });
    return records;
}

std::optional<SourceRecord> SourceTable::record(int number) const
{
    if (number < 1 || number > m_file.recordCount() || m_file.isDeleted(number))
        return std::nullopt;
    return read(number);
}

SourceRecord SourceTable::read(int number) const
{
    if (m_faults == ValueFaults::OfTheFile)
        return SourceRecord(*this, number, m_file.record(number));
    std::vector<UnreadableValue> unreadable;
    Values values = m_file.record(number, unreadable);
    return SourceRecord(*this, number, std::move(values), std::move(unreadable));
}

QString asItReads(const SourceRecord& record, const QString& field)
{
    const auto position = record.table().position(field);
    QString text = position ? record.table().file().storedText(record.number(), *position) : QString();
    // The code pages read give no character of the upper half's controls, which is what a byte that they lack reads
    // as.
    for (QChar& letter : text)
        if (letter.unicode() >= 0x80 && letter.unicode() < 0xa0)
            letter = QChar::ReplacementCharacter;
    return withoutControls(text);
}

bool SourceFolder::exists() const
{
    return !m_folder.isEmpty() && QDir(m_folder).exists();
}

std::optional<QString> SourceFolder::pathOf(const QString& name) const
{
    // A bare name only: a name that the predecessor's own tables hold must not lead out of the folder.
    static const QRegularExpression bare("^[A-Za-z0-9_-]+$");
    if (!bare.match(name).hasMatch() || !exists())
        return std::nullopt;
    // Every entry of the name counts, also one that is no file: a table that cannot be read is not one that is
    // missing, and two tables of one name in different letter cases leave no way to know which one is meant.
    const QDir folder(m_folder);
    QStringList found;
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
        if (entry.compare(name + ".dbf", Qt::CaseInsensitive) == 0)
            found << entry;
    if (found.isEmpty())
        return std::nullopt;
    if (found.size() > 1)
        throw Refusal(QString("Ve složce dat předchůdce jsou soubory %1, nelze poznat, který z nich je tabulka %2.")
                          .arg(found.join(" a "), name));
    const QString path = folder.filePath(found.front());
    requireRegularFile(path);
    return path;
}

const SourceTable* SourceFolder::table(const QString& name, std::optional<ValueFaults> faults) const
{
    auto& kept = m_tables[name.toLower()];
    if (!kept)
        if (const auto path = pathOf(name))
            kept = std::make_unique<SourceTable>(name, *path, faults.value_or(m_faults));
    return kept.get();
}

std::optional<Value> heldAs(const Value& value, Type type)
{
    if (value.type() == type)
        return value;
    if (value.type() == Type::Text) {
        QString text = value.text();
        while (text.endsWith(' '))
            text.chop(1);
        if (type == Type::Text)
            return Value(text);
        return text.trimmed().isEmpty() ? Value::empty(type) : Value::parse(type, text.trimmed());
    }
    if (type == Type::Number && value.type() == Type::Integer)
        return value;
    if (type == Type::Integer && value.type() == Type::Number && value.number() == value.number().rounded(0))
        return Value(value.number().toInt());
    if (type == Type::Date && value.type() == Type::DateTime)
        return Value(value.dateTime().date());
    if (type == Type::Text)
        return Value(value.toPlain());
    return std::nullopt;
}

std::optional<Value> readAs(const QString& text, Type type, const ReadPlace& place)
{
    if (type == Type::Number)
        return readNumber(text, place, Decimal());
    if (type == Type::Date)
        return readDate(text, place, DateForm::Czech);
    return heldAs(text, type);
}

void refuseRounding(const Value& value, const Shape& shape, const ReadPlace& place)
{
    if (value.type() == Type::Number && value.number() != value.number().rounded(shape.scale))
        refuseReadValue(
            place,
            QString("číslo %1 má více desetinných míst, než pole pojme (%2).").arg(value.toPlain()).arg(shape.scale));
}

} // namespace kolt::predecessor
