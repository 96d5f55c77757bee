/*
 * Turns rows of values into the bytes of a DBF table and its memo file. Encoding a record also
 * fills the memo buffer, because a memo cell holds just the number of the block where its text
 * begins. A writer made without a path keeps both buffers until save. One made with a path passes
 * them on through flush as they grow and has to end with finish, since its heads hold counts that
 * are known only then.
 */
#include "platform/dbf/writer.h"

#include "base/error.h"
#include "platform/dbf/format.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QtEndian>

namespace kolt {

namespace {

constexpr char tableVersion = 0x30;
constexpr int containerLinkSize = 263; // after the fields; blank in a table that stands alone
constexpr int memoBlockSize = 64;
constexpr quint32 textMemo = 1;
constexpr qsizetype bufferSize = 1024 * 1024; ///< of what a writer into files holds before it writes it

template <class Number>
QByteArray littleEndian(Number number)
{
    // The length follows from the type, so a caller picks the cell's width by the template
    // argument: littleEndian<quint32>(1) gives the bytes 1, 0, 0, 0.
    QByteArray bytes(sizeof number, 0);
    qToLittleEndian(number, bytes.data());
    return bytes;
}

/// The letter of the field's kind and its size in a record.
std::pair<char, int> storageOf(const DbfField& field)
{
    // Each size must equal the length of what cell() returns for the same field: header() adds
    // these sizes up into the field offsets and the record size.
    switch (field.type) {
    case Type::Text:
        return field.isMemo() ? std::pair('M', 4) : std::pair('C', field.width);
    case Type::Number:
        return {'N', field.width};
    case Type::Integer:
        return {'I', 4};
    case Type::Flag:
        return {'L', 1};
    case Type::Date:
        return {'D', 8};
    case Type::DateTime:
        return {'T', 8};
    }
    programmingError("an unknown type");
}

QByteArray descriptor(const DbfField& field, int offset)
{
    // The offset counts from the start of the record, whose first byte is the deletion mark, so
    // the first field stands at 1.
    const auto [kind, size] = storageOf(field);
    QByteArray bytes = field.name.toUpper().toLatin1().leftJustified(dbf::descriptorSize, 0);
    bytes[dbf::kindAt] = kind;
    qToLittleEndian<quint32>(offset, bytes.data() + dbf::offsetAt);
    bytes[dbf::widthAt] = static_cast<char>(size);
    bytes[dbf::scaleAt] = static_cast<char>(field.scale);
    return bytes;
}

QByteArray numberCell(const DbfField& field, const Decimal& number)
{
    const QByteArray text = number.toString(field.scale).toLatin1();
    // A longer text would push the later cells of the record out of place, and a cut one would be
    // another number. With width 5, a text of six characters is refused and one of four gets a
    // blank before it.
    if (text.size() > field.width)
        throw Error(QString("Číslo %1 se do pole %2 nevejde.").arg(number.toCzech(field.scale), field.name));
    return text.rightJustified(field.width);
}

QByteArray momentCell(const DateTime& moment)
{
    if (moment.isEmpty())
        return QByteArray(8, 0);
    // The Julian day comes first, then the milliseconds since midnight: noon of 1 January 2000 is
    // 2451545 and 43200000.
    return littleEndian<quint32>(moment.date().toQDate().toJulianDay()) +
           littleEndian<quint32>(moment.time().msecsSinceStartOfDay());
}

} // namespace

// The memo buffer starts with a blank head, so that block numbers count from the start of the
// file. m_memoSize is read from m_memos, which therefore has to stay declared before it.
DbfWriter::DbfWriter(DbfFields fields, CodePage codePage)
    : m_fields(std::move(fields)), m_codePage(codePage), m_memos(dbf::memoHeaderSize, 0), m_memoSize(m_memos.size())
{
    QStringList names;
    for (DbfField& field : m_fields) {
        // Cut and lowered before the comparison below, so two long names that differ only after
        // the cut, or only in case, count as the same.
        field.name = field.name.left(DbfField::maxNameLength).toLower();
        if (field.type == Type::Text && field.width > DbfField::maxTextWidth)
            field.width = 0;
        if (names.contains(field.name))
            programmingError("two fields of a DBF table are named " + field.name);
        names << field.name;
    }
}

DbfWriter::DbfWriter(DbfFields fields, const QString& path, CodePage codePage) : DbfWriter(std::move(fields), codePage)
{
    // Truncate empties an older file at once, whereas save() replaces it only when the new one is
    // complete.
    const auto open = [](const QString& path) {
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Error(QString("Soubor %1 nelze zapsat.").arg(path));
        return file;
    };
    m_tableFile = open(path);
    // The head's length depends on the fields alone, so the one that finish() writes later covers
    // exactly these bytes.
    m_records = header({}); // until the records are counted
    if (hasMemo()) {
        const QFileInfo table(path);
        m_memoFile = open(table.dir().filePath(table.completeBaseName() + ".FPT"));
    }
}

void DbfWriter::append(const Values& values, bool deleted)
{
    KOLT_ASSERT(values.size() == m_fields.size());
    // Built apart from m_records, so a cell that throws leaves no part of a record there.
    QByteArray record(1, deleted ? dbf::deletedMark : dbf::liveMark);
    for (std::size_t position = 0; position < values.size(); ++position)
        record += cell(m_fields[position], values[position]);
    m_records += record;
    ++m_recordCount;
    if (m_tableFile)
        flush(bufferSize);
}

void DbfWriter::flush(qsizetype least)
{
    const auto write = [](QFile& file, QByteArray& bytes, qsizetype least) {
        // Each buffer is judged by its own size. The comparison is strict, so -1 writes out
        // whatever is held.
        if (bytes.size() <= least)
            return;
        if (file.write(bytes) != bytes.size())
            throw Error(QString("Soubor %1 nelze zapsat.").arg(file.fileName()));
        bytes.clear();
    };
    write(*m_tableFile, m_records, least);
    if (m_memoFile)
        write(*m_memoFile, m_memos, least);
}

void DbfWriter::finish(Date today)
{
    KOLT_ASSERT(m_tableFile);
    // The end mark has to join the records before the last flush, as the head is then written over
    // the start of the file.
    m_records += dbf::endOfFile;
    flush(-1);
    const auto rewriteHead = [](QFile& file, const QByteArray& head) {
        if (!file.seek(0) || file.write(head) != head.size() || !file.flush())
            throw Error(QString("Soubor %1 nelze zapsat.").arg(file.fileName()));
        file.close();
    };
    rewriteHead(*m_tableFile, header(today));
    if (m_memoFile)
        rewriteHead(*m_memoFile, memoHeader());
}

QByteArray DbfWriter::cell(const DbfField& field, const Value& value)
{
    switch (field.type) {
    case Type::Text:
        // The width counts bytes of the code page, so the text is converted before it is cut or
        // padded.
        return field.isMemo() ? littleEndian(addMemo(value.text()))
                              : toCodePage(value.text(), m_codePage).leftJustified(field.width, ' ', true);
    case Type::Number:
        return numberCell(field, value.number());
    case Type::Integer:
        return littleEndian<qint32>(value.integer());
    case Type::Flag:
        return value.flag() ? "T" : "F";
    case Type::Date:
        // An invalid QDate gives an empty text, which becomes eight blanks; 5 March 2024 gives
        // 20240305.
        return value.date().toQDate().toString("yyyyMMdd").toLatin1().leftJustified(8, ' ', true);
    case Type::DateTime:
        return momentCell(value.dateTime());
    }
    programmingError("an unknown type");
}

/// Returns the number of the text's first block; 0 stands for the empty text.
quint32 DbfWriter::addMemo(const QString& text)
{
    if (text.isEmpty())
        return 0;
    // All line ends become CR LF. Those that are so already are first reduced to LF, or their CR
    // would be doubled.
    const QByteArray bytes = toCodePage(text, m_codePage).replace("\r\n", "\n").replace("\n", "\r\n");
    QByteArray entry(dbf::memoEntryHeaderSize, 0);
    // Numbers in the memo file are big-endian, unlike those of the table.
    qToBigEndian(textMemo, entry.data());
    qToBigEndian<quint32>(bytes.size(), entry.data() + dbf::memoLengthAt);
    entry += bytes;

    // Counted from m_memoSize, because flush() empties m_memos while the file goes on growing.
    const auto block = static_cast<quint32>(m_memoSize / memoBlockSize);
    // Rounded up to whole blocks: an entry of 64 bytes takes one, an entry of 65 takes (65 + 63) /
    // 64 = 2 and is padded to 128.
    const auto blocks = (entry.size() + memoBlockSize - 1) / memoBlockSize;
    m_memos += entry.leftJustified(blocks * memoBlockSize, 0);
    m_memoSize += blocks * memoBlockSize;
    return block;
}

bool DbfWriter::hasMemo() const
{
    return std::ranges::any_of(m_fields, &DbfField::isMemo);
}

QByteArray DbfWriter::header(Date today) const
{
    QByteArray bytes(dbf::headerSize, 0);
    // Starts at 1 for the deletion mark; after a first field of 10 bytes the second gets the
    // offset 11.
    int recordSize = 1;
    for (const DbfField& field : m_fields) {
        bytes += descriptor(field, recordSize);
        recordSize += storageOf(field).second;
    }
    bytes += dbf::endOfFields;
    bytes += QByteArray(containerLinkSize, 0);
    // Both sizes are stored in 16 bits below, where more than 65535 would lose its upper part.
    KOLT_ASSERT(std::max<qsizetype>(bytes.size(), recordSize) <= std::numeric_limits<quint16>::max());

    bytes[0] = tableVersion;
    bytes[dbf::changeDateAt] = static_cast<char>(today.year() % 100);
    bytes[dbf::changeDateAt + 1] = static_cast<char>(today.month());
    bytes[dbf::changeDateAt + 2] = static_cast<char>(today.day());
    qToLittleEndian<quint32>(m_recordCount, bytes.data() + dbf::recordCountAt);
    qToLittleEndian<quint16>(bytes.size(), bytes.data() + dbf::firstRecordAt);
    qToLittleEndian<quint16>(recordSize, bytes.data() + dbf::recordSizeAt);
    bytes[dbf::tableFlagsAt] = hasMemo() ? dbf::hasMemoFlag : 0;
    bytes[dbf::codePageAt] =
        static_cast<char>(std::ranges::find(dbf::codePageMarks, m_codePage, &dbf::CodePageMark::page)->mark);
    return bytes;
}

QByteArray DbfWriter::memoHeader() const
{
    QByteArray bytes(dbf::memoHeaderSize, 0);
    qToBigEndian<quint32>(m_memoSize / memoBlockSize, bytes.data()); // the first free block
    qToBigEndian<quint16>(memoBlockSize, bytes.data() + dbf::memoBlockSizeAt);
    return bytes;
}

void DbfWriter::save(const QString& path, Date today) const
{
    KOLT_ASSERT(!m_tableFile);
    // The memo file goes first: if it fails, the table at the path stays as it was. The blank head
    // of m_memos is left out in favour of the real one, and nothing held changes, so the writer
    // can be saved again.
    if (hasMemo()) {
        const QFileInfo table(path);
        writeFile(table.dir().filePath(table.completeBaseName() + ".FPT"),
                  memoHeader() + m_memos.sliced(dbf::memoHeaderSize));
    }
    writeFile(path, header(today) + m_records + dbf::endOfFile);
}

} // namespace kolt
