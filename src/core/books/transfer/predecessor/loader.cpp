#include "books/transfer/predecessor/loader.h"

#include "base/error.h"
#include "base/reading.h"
#include "books/fields.h"
#include "books/transfer/predecessor/run.h"
#include "company/company.h"

namespace kolt::predecessor {

namespace {

/// The source's value as the column keeps it; none where the two kinds of value do not meet, as a date kept where
/// the program keeps a flag. The conversions set such fields themselves.
std::optional<Value> asColumn(const Value& value, Type type)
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
    if ((type == Type::Number && value.type() == Type::Integer))
        return value;
    if (type == Type::Integer && value.type() == Type::Number && value.number() == value.number().rounded(0))
        return Value(value.number().toInt());
    if (type == Type::Date && value.type() == Type::DateTime)
        return Value(value.dateTime().date());
    if (type == Type::Text)
        return Value(value.toPlain());
    return std::nullopt;
}

/// The source's field into the record's, or the reason why the field cannot hold it: a number too wide, or a text
/// longer than the field, which would be cut.
void assign(Record& record, const ColumnInfo& info, const Value& value, const ReadPlace& place, QStringList& reasons)
{
    const auto held = asColumn(value, info.shape.type);
    if (!held)
        return;
    try {
        if (info.shape.type == Type::Text)
            readText(held->text(), info.shape.width, place);
        record.setValue(info.column, *held);
    } catch (const Refusal& refusal) {
        reasons << refusal.text();
    }
}

/// A field of the source into a field of the record, or the reason why its value cannot be read.
void take(const SourceRecord& source, Record& record, const ColumnInfo& info, const QString& field,
          QStringList& reasons)
{
    if (const auto fault = source.fault(field))
        reasons << *fault;
    else
        assign(record, info, source[field], {source.table().name(), field}, reasons);
}

bool isOfClosedPeriod(const Run& run, const SourceRecord& source)
{
    const Date date = source.date("Datum");
    return run.clean || (!run.closing.isEmpty() && !date.isEmpty() && date <= run.closing);
}

/// The journal document that the predecessor's entry became; 0 where the document names none, or one that was not
/// taken, such as a deleted entry.
Id journalDocument(const Run& run, const SourceRecord& source)
{
    const int entry = source.number("Denik").toInt();
    return entry > 0 ? run.journal.value(entry) : 0;
}

void markClosedPeriod(const Run& run, const Loader& loader, const SourceRecord& source, Record& record)
{
    if (loader.closedPeriod == ClosedPeriod::None)
        return;
    const bool closed = isOfClosedPeriod(run, source);
    if (loader.closedPeriod == ClosedPeriod::Debts) {
        record.set(field::stara, closed && !run.taxRecords);
        record.set(field::starde, run.taxRecords);
    } else {
        record.set(field::stara, closed);
    }
    if (record.table().has(field::id_denik))
        record.set(field::id_denik, loader.linksJournal && !closed ? journalDocument(run, source) : Id(0));
}

/// The rows of the source's row table by the text of their link to the header, as physical record numbers, so
/// that the table is read once and each header finds its rows without a walk.
QHash<QString, std::vector<int>> rowsByLink(const SourceTable& rows, const QString& link)
{
    QHash<QString, std::vector<int>> found;
    rows.forEach([&](const SourceRecord& row) { found[row.text(link)].push_back(row.number()); });
    return found;
}

QString keyOf(const Loader& loader, const SourceRecord& source, const Record& record)
{
    const QString value = source.table().has(loader.keyField) ? source.text(loader.keyField) : QString();
    return loader.keyWord + " " + (value.isEmpty() ? QString("(záznam %1)").arg(record.id()) : value);
}

class Loading {
public:
    Loading(Run& run, const Loader& loader) : m_run(run), m_loader(loader) {}

    void operator()(const SourceTable& source)
    {
        const SourceTable* rowTable = m_loader.rows ? m_run.folder.table(m_loader.rows->source) : nullptr;
        if (rowTable)
            m_rows = rowsByLink(*rowTable, m_loader.rows->link);
        source.forEach([&](const SourceRecord& record) {
            if (!m_run.step())
                throw StoppedByUser();
            if (!m_run.clean || !m_loader.keptByCleaning || m_loader.keptByCleaning(m_run, record))
                take(record, rowTable);
        });
    }

private:
    void take(const SourceRecord& source, const SourceTable* rowTable)
    {
        Record record(*m_loader.target);
        QStringList& reasons = m_run.reasons;
        reasons.clear();
        copyByName(source, record, m_loader.renames, reasons);
        markClosedPeriod(m_run, m_loader, source, record);
        if (m_loader.convert)
            m_loader.convert(m_run, source, record);
        if (m_loader.refusals)
            reasons << m_loader.refusals(m_run, record);
        refuseRepeatedKey(source);
        Records rows = rowTable ? rowsOf(source, *rowTable, record, reasons) : Records();
        // A refused record stays out, and the run goes on so that its list names every record that is refused; the
        // run's transaction keeps nothing of it then. A record is named once, by what refuses it first.
        if (!reasons.isEmpty())
            return refuse(source, record);
        m_run.insert(record);
        for (Record& row : rows) {
            row.set(field::id_hlava, record.id());
            m_run.insert(row);
        }
        if (m_loader.complete)
            m_loader.complete(m_run, source, record, static_cast<int>(rows.size()));
        // What its payment or its lines cannot hold refuses the record written already; the run keeps nothing then.
        if (!reasons.isEmpty())
            refuse(source, record);
    }

    void refuseRepeatedKey(const SourceRecord& source)
    {
        const QString key = m_loader.repeatedKey.isEmpty() ? QString() : source.text(m_loader.keyField);
        if (key.isEmpty())
            return;
        if (m_keys.contains(key))
            m_run.reasons << m_loader.repeatedKey;
        else
            m_keys.insert(key);
    }

    void refuse(const SourceRecord& source, const Record& record)
    {
        m_run.refused.push_back({m_loader.target->caption(), keyOf(m_loader, source, record), m_run.reasons.front()});
    }

    Records rowsOf(const SourceRecord& header, const SourceTable& rowTable, const Record& written, QStringList& reasons)
    {
        const RowsOf& described = *m_loader.rows;
        Records rows;
        for (const int number : m_rows.value(header.text(described.link))) {
            const auto source = rowTable.record(number);
            Record& row = rows.emplace_back(*described.target);
            // A row takes what its header holds where its own table lacks the field.
            for (const ColumnInfo& info : row.table().columns())
                if (written.table().has(info.column) && info.column.name() != "id")
                    row.setValue(info.column, written.value(info.column));
            copyByName(*source, row, {}, reasons);
            row.setValue(idColumn, Value(Id(0)));
            if (described.convert)
                described.convert(m_run, *source, row);
        }
        return rows;
    }

    Run& m_run;
    const Loader& m_loader;
    QHash<QString, std::vector<int>> m_rows;
    /// The keys read so far, where the register's key is unique.
    QSet<QString> m_keys;
};

} // namespace

void copyByName(const SourceRecord& source, Record& record, const std::vector<Rename>& renames, QStringList& reasons)
{
    for (const auto& [info, position] : source.table().matches(record.table())) {
        if (info->name == "id" || info->name == "id_hlava")
            continue;
        if (const auto fault = source.fault(position))
            reasons << *fault;
        else
            assign(record, *info, source.at(position), {source.table().name(), info->name}, reasons);
    }
    copyRenamed(source, record, renames, reasons);
}

void copyRenamed(const SourceRecord& source, Record& record, const std::vector<Rename>& renames, QStringList& reasons)
{
    for (const Rename& rename : renames)
        if (const ColumnInfo* info = record.table().find(rename.target); info && source.table().has(rename.source))
            take(source, record, *info, rename.source, reasons);
}

bool belongsTo(const Loader& loader, const Run& run)
{
    switch (loader.kept) {
    case Kept::Always:
        return true;
    case Kept::InLedgers:
        return run.pelmar || run.taxRecords;
    case Kept::InFullLedger:
        return run.pelmar && !run.taxRecords;
    case Kept::InTaxRecords:
        return run.taxRecords;
    case Kept::ByPelmar:
        return run.pelmar;
    }
    return false;
}

void load(Run& run, const Loader& loader)
{
    if (!belongsTo(loader, run))
        return;
    for (const Table* table : loader.emptied)
        run.company.db.remove(Query(*table));
    const SourceTable* source = run.folder.table(loader.source);
    if (!source)
        return;
    Loading(run, loader)(*source);
    if (loader.finish)
        loader.finish(run, *source);
}

QString rateText(const Decimal& rate)
{
    return QString::number(rate.toInt()).rightJustified(2);
}

bool isExemptType(const QString& type)
{
    const QString code = type.trimmed().leftJustified(2, ' ', true);
    return code == "MT" || code == "PO" || code == "D2" || code.startsWith('U') || code.startsWith('E') ||
           code.startsWith('C');
}

} // namespace kolt::predecessor
