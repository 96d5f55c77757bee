#include "books/transfer/folder.h"

#include "base/error.h"
#include "base/reading.h"
#include "base/text.h"
#include "books/batch.h"
#include "books/fields.h"
#include "books/transfer/keys.h"
#include "company/company.h"
#include "platform/code_pages.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "platform/files.h"
#include "schema/partners.h"

#include <QTemporaryDir>

#include <algorithm>
#include <ranges>
#include <span>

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

/// A text longer than its field refuses to be held, as a number too large does: cut, it would be another text.
void requireFits(const Value& value, const ColumnInfo& info)
{
    const int width = info.shape.width;
    if (value.type() != Type::Text || width == 0)
        return;
    const QString text = withoutTrailingBlanks(value.text());
    if (text.size() > width)
        throw Refusal(QString("Text „%1“ se do údaje „%2“ nevejde: má %3 znaků, údaj jich pojme %4.")
                          .arg(readableText(shortened(text, 40), 1), info.captionOrName())
                          .arg(text.size())
                          .arg(width));
}

/// Which field of a file fills which column.
using Mapping = std::vector<std::pair<int, AnyColumn>>;

/// A text of the package with a control character is refused as one with a NUL is: no name or code of a person holds
/// one, and a note only its line ends and tabs.
void refuseControlCharacters(const DbfReader& file, int number, const Values& values, const Table& table,
                             const Mapping& mapping)
{
    for (const auto& [position, column] : mapping) {
        const Value& value = values[position];
        if (value.type() != Type::Text)
            continue;
        if (const auto control = controlCharacterIn(value.text(), table.info(column).shape.width == 0))
            throw Error(QString("Soubor %1 nelze načíst: text pole „%2“ v záznamu %3 obsahuje řídicí znak s kódem %4.")
                            .arg(file.fileName(), table.info(column).captionOrName())
                            .arg(number)
                            .arg(control->unicode()));
    }
}

/// Without `package`, a number too wide or a text too long for its field refuses the file; with it, the package notes
/// it and the import names it among the records that cannot be stored.
Record readRecord(const DbfReader& file, int number, const Table& table, const Mapping& mapping,
                  Package* package = nullptr)
{
    const ColumnInfo* link = table.parentLink();
    const Values values = file.record(number);
    refuseControlCharacters(file, number, values, table, mapping);
    Record record(table);
    const QString place = QString("Soubor %1, záznam %2").arg(file.fileName()).arg(number);
    QStringList tooLarge;
    try {
        for (const auto& [position, column] : mapping) {
            const ColumnInfo& info = table.info(column);
            const Value value = converted(values[position], info.shape.type);
            try {
                requireFits(value, info);
                record.setValue(column, value);
            } catch (const Refusal& refusal) { // only a value too large for its field refuses to be held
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
    return record;
}

/// The numbers of the records that are taken.
std::vector<int> takenNumbers(const DbfReader& file, DeletedRecords deleted)
{
    std::vector<int> numbers;
    for (int number = 1; number <= file.recordCount(); ++number)
        if (deleted == DeletedRecords::Read || !file.isDeleted(number))
            numbers.push_back(number);
    return numbers;
}

Records readRecords(const DbfReader& file, const Table& table, const Mapping& mapping, DeletedRecords deleted,
                    Package* package = nullptr)
{
    Records records;
    for (const int number : takenNumbers(file, deleted))
        records.push_back(readRecord(file, number, table, mapping, package));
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

Mapping partnerMapping(const DbfReader& file, const Transfer& transfer)
{
    Mapping mapping;
    for (const auto& [field, column] : transfer.partnerFields)
        if (const auto position = file.position(field.name()))
            mapping.emplace_back(*position, column);
    return mapping.size() > 1 ? mapping : Mapping(); // more than the partner's number
}

/// What links a record to the one that it belongs to: a row to its header, a document to its journal document.
Id headerOf(const Record& record, const Transfer& transfer)
{
    if (const ColumnInfo* link = record.table().parentLink())
        return record.value(link->column).integer();
    return record.table() == transfer.table && transfer.carriesJournal ? valueOr(record, field::id_denik) : 0;
}

} // namespace

void PackageOutline::addDocument(const Record& document, const Transfer& transfer)
{
    keys.push_back(keyOf(document, transfer));
    Values& name = names.emplace_back();
    for (const AnyColumn& column : transfer.naming())
        name.push_back(document.value(column));
}

PackageOutline outlineOf(const Company& company, const Transfer& transfer, const Package& package)
{
    PackageOutline outline;
    for (const PackageTable& listed : coprevadet(company, transfer))
        for (const Record& record : package[*listed.table])
            outline.entries[listed.table].push_back({record.id(), headerOf(record, transfer)});
    for (const Record& document : package[transfer.table])
        outline.addDocument(document, transfer);
    return outline;
}

struct PackageReader::File {
    const Table* table;
    DbfReader reader;
    Mapping mapping;
    std::vector<int> numbers; ///< of the records taken, in their order
    /// The places in `numbers` of the records that belong to each, in the order of their owners: a sorted vector
    /// takes a quarter of what a tree's nodes would for each record of a large package.
    std::vector<std::pair<Id, std::size_t>> byHeader;

    /// The places of the records that belong to the owner.
    std::span<const std::pair<Id, std::size_t>> belongingTo(Id owner) const
    {
        const auto byOwner = [](const std::pair<Id, std::size_t>& one, const std::pair<Id, std::size_t>& other) {
            return one.first < other.first;
        };
        const auto [first, last] =
            std::equal_range(byHeader.begin(), byHeader.end(), std::pair{owner, std::size_t()}, byOwner);
        return {first, last};
    }
};

PackageReader::PackageReader(const Company& company, const Transfer& transfer, const QString& folder,
                             DeletedRecords deleted, qsizetype documentsAtATime)
    : m_transfer(transfer), m_documentsAtATime(documentsAtATime), m_journal(packageJournal(company, transfer))
{
    std::vector<const Table*> tables{&transfer.table};
    for (const PackageTable& listed : coprevadet(company, transfer))
        if (*listed.table != transfer.table)
            tables.push_back(listed.table);
    for (const Table* table : tables) {
        const auto path = findFile(folder, packageFileName(*table));
        if (!path)
            continue;
        File& file = m_files.emplace_back(File{table, DbfReader(*path), {}, {}, {}});
        requireIdentity(file.reader, *table, transfer);
        for (const ColumnInfo& info : table->columns())
            if (!file.reader.position(info.name))
                m_tables.markLacked(*table, info.column);
        m_tables[*table]; // there, though without its records
        file.mapping = mappingOf(file.reader, *table);
        file.numbers = takenNumbers(file.reader, deleted);
        auto& entries = m_outline.entries[table];
        for (const int number : file.numbers) {
            const Record record = readRecord(file.reader, number, *table, file.mapping, &m_tables);
            entries.push_back({record.id(), headerOf(record, transfer)});
            if (*table == transfer.table)
                m_outline.addDocument(record, transfer);
        }
        // A journal document is found by the document that names it, a row by its header.
        const bool journalDocuments = m_journal && *table == m_journal->documents;
        file.byHeader.reserve(entries.size());
        for (std::size_t place = 0; place < entries.size(); ++place)
            file.byHeader.emplace_back(journalDocuments ? entries[place].id : entries[place].header, place);
        // Stable, so that the records of one owner keep the order of their file.
        std::ranges::stable_sort(file.byHeader, {}, &std::pair<Id, std::size_t>::first);
    }
    for (const Table* table : transfer.consulted)
        if (const auto path = findFile(folder, packageFileName(*table))) {
            const DbfReader file(*path);
            requireIdentity(file, *table, transfer);
            readTable(file, *table, deleted, m_tables);
        }
}

PackageReader::~PackageReader() = default;

qsizetype PackageReader::documents() const
{
    return m_files.empty() || *m_files.front().table != m_transfer.table ? 0 : std::ssize(m_files.front().numbers);
}

Package PackageReader::next(qsizetype documents)
{
    Package part = m_tables;
    part.setDocumentsBefore(m_taken);
    if (this->documents() == 0)
        return part;
    File& main = m_files.front();
    const qsizetype end = std::min(m_taken + documents, this->documents());
    Package ignored; // the numbers too large were noted as the files were read through
    const Mapping partner = partnerMapping(main.reader, m_transfer);
    for (qsizetype place = m_taken; place < end; ++place) {
        part.add(readRecord(main.reader, main.numbers[place], m_transfer.table, main.mapping, &ignored));
        if (!partner.empty())
            part.add(readRecord(main.reader, main.numbers[place], Cisico::table(), partner));
    }
    m_taken = end;
    for (const File& file : std::span(m_files).subspan(1))
        for (const std::size_t place : belongingTo(file, part))
            part.add(readRecord(file.reader, file.numbers[place], *file.table, file.mapping, &ignored));
    return part;
}

Record PackageReader::record(const Table& table, std::size_t place) const
{
    const auto file = std::ranges::find(m_files, &table, &File::table);
    if (file == m_files.end())
        programmingError("the package has no file of " + table.name());
    Package ignored; // noted as the files were read through
    return readRecord(file->reader, file->numbers.at(place), table, file->mapping, &ignored);
}

/// The records of a file that belong to those of the part: the journal documents of its documents, the rows of its
/// headers.
std::vector<std::size_t> PackageReader::belongingTo(const File& file, const Package& part) const
{
    const bool journalDocuments = m_journal && *file.table == m_journal->documents;
    const Ids ids = journalDocuments ? idsIn(part[m_transfer.table], field::id_denik)
                                     : idsIn(part[file.table->parentLink()->shape.parent()]);
    std::set<Id> owners(ids.begin(), ids.end());
    owners.erase(0); // an unposted document
    std::vector<std::size_t> places;
    for (const Id owner : owners)
        for (const auto& [header, place] : file.belongingTo(owner))
            places.push_back(place);
    return places;
}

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

namespace {

/// The package's files are of this code page: what it lacks would be written as question marks and read back so.
constexpr CodePage packageCodePage = CodePage::Windows1250;

/// A text that the package cannot carry as it is refuses it, as its import would refuse a control character.
void requireWritable(const Table& table, const Record& record, const QString& name)
{
    for (const ColumnInfo& info : table.columns()) {
        const Value& value = record.value(info.column);
        if (value.type() != Type::Text)
            continue;
        QString why;
        if (const auto control = controlCharacterIn(value.text(), info.shape.width == 0))
            why = QString("obsahuje řídicí znak s kódem %1").arg(control->unicode());
        else if (const auto outside = characterOutside(value.text(), packageCodePage))
            why = QString("obsahuje znak „%1“, který kódová stránka %2 souborů přenosu nemá")
                      .arg(*outside)
                      .arg(int(packageCodePage));
        if (!why.isEmpty())
            throw Refusal(QString("Přenos nelze uložit: %1, text pole „%2“ %3.").arg(name, info.captionOrName(), why));
    }
}

} // namespace

void PackageWriter::add(const Package& part)
{
    // A document is named by its key, as a person finds it; a row of it by its document and its table.
    std::map<Id, QString> documents;
    qsizetype place = m_written[&m_transfer.table];
    for (const Record& document : part[m_transfer.table])
        documents[document.id()] = nameByKey(document, m_transfer.naming(), ++place);
    for (const auto& [table, writer] : m_tables)
        for (const Record& record : part[*table]) {
            const qsizetype at = ++m_written[table];
            QString name =
                QString("%1, záznam %2").arg(table->caption().isEmpty() ? table->name() : table->caption()).arg(at);
            if (table == &m_transfer.table)
                name = documents[record.id()];
            else if (const ColumnInfo* link = table->parentLink();
                     link && documents.contains(record.value(link->column).integer()))
                name = documents[record.value(link->column).integer()] + ", " +
                       (table->caption().isEmpty() ? table->name() : table->caption());
            requireWritable(*table, record, name);
            writer->append(record.values());
        }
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
            if (const Mapping partner = partnerMapping(file, transfer); !partner.empty())
                package[Cisico::table()] = readRecords(file, Cisico::table(), partner, DeletedRecords::Skipped);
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
