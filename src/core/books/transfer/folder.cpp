#include "books/transfer/folder.h"

#include "company/company.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "platform/files.h"
#include "schema/partners.h"

#include <QTemporaryDir>

namespace kolt {

namespace {

DbfField fieldFor(const ColumnInfo& info)
{
    const Shape& shape = info.shape;
    const int signAndPoint = shape.type == Type::Number ? 2 : 0;
    return {info.name, shape.type, shape.width + signAndPoint, shape.scale};
}

DbfFields fieldsOf(const Table& table)
{
    DbfFields fields;
    std::ranges::transform(table.columns(), std::back_inserter(fields), fieldFor);
    return fields;
}

void writeTable(const Table& table, const Records& records, const QString& path, Date today)
{
    DbfWriter writer(fieldsOf(table));
    for (const Record& record : records)
        writer.append(record.values());
    writer.save(path, today);
}

void removeTableFiles(const Table& table, const QString& folder)
{
    for (const char* extension : {".dbf", ".fpt"})
        while (const auto path = findFile(folder, table.name() + extension))
            if (!QFile::remove(*path))
                throw Error(QString("Soubor %1 nelze přepsat.").arg(*path));
}

/// A value of a file as a field of another type holds it; older versions kept some fields differently.
Value converted(const Value& value, Type type)
{
    if (value.type() == type || (type == Type::Integer && value.type() == Type::Number))
        return value;
    if (type == Type::DateTime && value.type() == Type::Date)
        return DateTime(value.date());
    if (type == Type::Date && value.type() == Type::DateTime)
        return value.dateTime().date();
    if (value.isEmpty())
        return Value::empty(type);
    const auto parsed = Value::parse(type, value.toPlain());
    if (!parsed)
        throw Error(QString("Hodnota „%1“ je jiného typu než údaj.").arg(value.toPlain()));
    return *parsed;
}

/// Which field of a file fills which column.
using Mapping = std::vector<std::pair<int, AnyColumn>>;

/// Without `package`, a number too wide for its field refuses the file; with it, the package notes it and the import
/// names it among the records that cannot be stored.
Records readRecords(const DbfReader& file, const Table& table, const Mapping& mapping, DeletedRecords deleted,
                    Package* package = nullptr)
{
    const ColumnInfo* link = table.parentLink();
    Records records;
    for (int number = 1; number <= file.recordCount(); ++number) {
        if (deleted == DeletedRecords::Skipped && file.isDeleted(number))
            continue;
        const Values values = file.record(number);
        Record& record = records.emplace_back(table);
        const QString place = QString("Soubor %1, záznam %2").arg(file.fileName()).arg(number);
        QStringList tooLarge;
        try {
            for (const auto& [position, column] : mapping) {
                const Value value = converted(values[position], table.info(column).shape.type);
                try {
                    record.setValue(column, value);
                } catch (const Refusal& refusal) { // only a number refuses to be held
                    if (!package)
                        throw;
                    tooLarge << refusal.text();
                }
            }
        } catch (const Error& error) {
            throw Error(QString("%1: %2").arg(place, error.text()));
        }
        for (const QString& text : tooLarge) {
            const Table& document = link ? link->shape.parent() : table;
            const Id documentId = link ? record.value(link->column).integer() : record.id();
            package->markTooLarge({&document, documentId, place, text});
        }
    }
    return records;
}

/// The kinds of value that no older layout kept as one another; a text may have held any of them.
enum class ValueKind { Text, Number, Day, Flag };

ValueKind kindOf(Type type)
{
    switch (type) {
    case Type::Number:
    case Type::Integer:
        return ValueKind::Number;
    case Type::Date:
    case Type::DateTime:
        return ValueKind::Day;
    case Type::Flag:
        return ValueKind::Flag;
    default:
        return ValueKind::Text;
    }
}

/// A file of another register may share an id, a key and many names with this one: most of its fields, or a field
/// of another kind of value, tell it apart.
void requireFieldsOf(const DbfReader& file, const Table& table)
{
    const auto refuse = [&](const QString& why) {
        throw Error(QString("Soubor %1 nepatří k této evidenci: %2.").arg(file.fileName(), why));
    };
    qsizetype known = 0;
    for (const ColumnInfo& info : table.columns()) {
        const auto position = file.position(info.name);
        if (!position)
            continue;
        ++known;
        const DbfField& field = file.fields()[*position];
        const ValueKind expected = kindOf(info.shape.type);
        const ValueKind found = kindOf(field.type);
        if (expected != found && expected != ValueKind::Text && found != ValueKind::Text)
            refuse(QString("pole %1 v něm má jiný druh hodnot").arg(field.name));
    }
    if (std::ssize(file.fields()) - known > known)
        refuse("většinu jeho polí tato evidence nezná");
}

void requireIdentity(const DbfReader& file, const Table& table, const Transfer& transfer)
{
    requireFieldsOf(file, table);
    Columns identity = table == transfer.table ? transfer.key : Columns();
    identity.push_back(idColumn);
    if (table.parentLink())
        identity.push_back(table.parentLink()->column);
    for (const AnyColumn& column : identity)
        if (!file.position(column.name()))
            throw Error(
                QString("Soubor %1 nepatří k této evidenci: chybí v něm pole %2.").arg(file.fileName(), column.name()));
}

Mapping mappingOf(const DbfReader& file, const Table& table)
{
    Mapping mapping;
    for (const ColumnInfo& info : table.columns())
        if (const auto position = file.position(info.name))
            mapping.emplace_back(*position, info.column);
    return mapping;
}

void readTable(const DbfReader& file, const Table& table, DeletedRecords deleted, Package& package)
{
    for (const ColumnInfo& info : table.columns())
        if (!file.position(info.name))
            package.markLacked(table, info.column);
    package[table] = readRecords(file, table, mappingOf(file, table), deleted, &package);
}

void readPartners(const DbfReader& file, const Transfer& transfer, Package& package)
{
    Mapping mapping;
    for (const auto& [field, column] : transfer.partnerFields)
        if (const auto position = file.position(field.name()))
            mapping.emplace_back(*position, column);
    if (mapping.size() > 1) // more than the partner's number
        package[Cisico::table()] = readRecords(file, Cisico::table(), mapping, DeletedRecords::Skipped);
}

} // namespace

Records readTableFile(const QString& path, const Table& table)
{
    const DbfReader file(path);
    return readRecords(file, table, mappingOf(file, table), DeletedRecords::Skipped);
}

void writeTableFile(const QString& path, const Table& table, const Records& records, Date today)
{
    writeTable(table, records, path, today);
}

PackageWriter::PackageWriter(const Company& company, const Transfer& transfer, const QString& folder)
    : m_company(company), m_transfer(transfer), m_folder(folder)
{
    makeFolder(folder);
    m_staging = std::make_unique<QTemporaryDir>(QDir(folder).filePath("prenos-XXXXXX"));
    if (!m_staging->isValid())
        throw Error(QString("Do složky %1 nelze zapisovat.").arg(folder));
    for (const PackageTable& listed : coprevadet(company, transfer))
        m_tables[listed.table] =
            std::make_unique<DbfWriter>(fieldsOf(*listed.table), m_staging->filePath(packageFileName(*listed.table)));
}

PackageWriter::~PackageWriter() = default;

void PackageWriter::add(const Package& part)
{
    for (const auto& [table, writer] : m_tables)
        for (const Record& record : part[*table])
            writer->append(record.values());
}

void PackageWriter::finish()
{
    for (const auto& [table, writer] : m_tables)
        writer->finish(m_company.now().date());
    // The main table goes first and comes last: without it the folder is no package.
    removeTableFiles(m_transfer.table, m_folder);
    for (const auto& [table, writer] : m_tables)
        removeTableFiles(*table, m_folder);
    QStringList files = QDir(m_staging->path()).entryList(QDir::Files);
    files.move(files.indexOf(packageFileName(m_transfer.table)), files.size() - 1);
    for (const QString& file : files)
        if (!QFile::rename(m_staging->filePath(file), QDir(m_folder).filePath(file)))
            throw Error(QString("Do složky %1 nelze zapisovat.").arg(m_folder));
}

void writePackage(const Company& company, const Transfer& transfer, const Package& package, const QString& folder)
{
    PackageWriter writer(company, transfer, folder);
    writer.add(package);
    writer.finish();
}

Package readPackage(const Company& company, const Transfer& transfer, const QString& folder, DeletedRecords deleted)
{
    Package package;
    for (const PackageTable& listed : coprevadet(company, transfer)) {
        const auto path = findFile(folder, packageFileName(*listed.table));
        if (!path)
            continue;
        const DbfReader file(*path);
        requireIdentity(file, *listed.table, transfer);
        readTable(file, *listed.table, deleted, package);
        if (*listed.table == transfer.table)
            readPartners(file, transfer, package);
    }
    for (const Table* table : transfer.consulted)
        if (const auto path = findFile(folder, packageFileName(*table))) {
            const DbfReader file(*path);
            requireIdentity(file, *table, transfer);
            readTable(file, *table, deleted, package);
        }
    return package;
}

} // namespace kolt
