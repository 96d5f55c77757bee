#include "platform/dbf/reader.h"

#include "base/error.h"
#include "base/text.h"
#include "platform/code_pages.h"
#include "platform/dbf/cells.h"
#include "platform/dbf/format.h"
#include "platform/files.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QtEndian>

namespace kolt {

namespace {

constexpr char flagsKind = '0';
constexpr int currencyScale = 4;
constexpr qint64 largestFile = 2048 * megabyte; // the limit of the format
/// How many times the files' size the memos read may hold together: a memo is usually read once, and a letter is
/// never shorter than its byte.
constexpr qint64 memoTextsPerByte = 4;

/// How much of a table is read at once.
constexpr qint64 readAhead = 256 * 1024;

std::unique_ptr<QIODevice> inBuffer(QByteArray bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(std::move(bytes));
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

/// A file whose first bytes are read as others: a header mended in memory, without writing the file.
class WithHead : public QIODevice {
public:
    WithHead(std::unique_ptr<QIODevice> file, QByteArray head) : m_file(std::move(file)), m_head(std::move(head))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_file->size(); }
    bool seek(qint64 at) override { return QIODevice::seek(at) && m_file->seek(at); }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        const qint64 at = m_file->pos();
        const qint64 read = m_file->read(data, most);
        for (qint64 i = at; i < at + read && i < m_head.size(); ++i)
            data[i - at] = m_head[i];
        return read;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::unique_ptr<QIODevice> m_file;
    QByteArray m_head;
};

std::optional<MemoFile> memoBeside(const QFileInfo& table)
{
    for (const auto& [extension, format] : {std::pair{".fpt", MemoFile::Fpt}, {".dbt", MemoFile::Dbt}})
        if (const auto path = findFile(table.path(), table.completeBaseName() + extension))
            return MemoFile{{}, format, QFileInfo(*path).fileName(), openFile(*path)};
    return std::nullopt;
}

/// A name that could stand for a column; one that holds a path separator or a control character could not.
bool isFieldName(const QString& name)
{
    return !name.isEmpty() &&
           std::ranges::none_of(name, [](QChar letter) { return letter == '/' || letter == '\\' || letter < ' '; });
}

bool isBinary(char kind)
{
    return std::string_view("GPQW0").find(kind) != std::string_view::npos;
}

/// Writers fill a text's field up with blanks or with NULs: a NUL before the text's end is a character of it.
QByteArray withoutPadding(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && (bytes.back() == '\0' || bytes.back() == ' '))
        bytes.chop(1);
    return bytes.toByteArray();
}

/// Nothing for an unknown kind, or a size that the kind cannot have.
std::optional<DbfField> describe(const QString& name, char kind, int size, int scale)
{
    const auto fieldIf = [&](bool sizeFits, Type type, int width = 0, int places = 0) {
        return sizeFits ? std::optional(DbfField{name, type, width, places}) : std::nullopt;
    };
    switch (kind) {
    case 'C':
    case 'V':
        return fieldIf(size > 0, Type::Text, size);
    case 'M':
        return fieldIf(size == 4 || size == 10, Type::Text);
    case 'N':
    case 'F':
        return fieldIf(size > 0, Type::Number, size, scale);
    case 'B':
        return fieldIf(size == 8, Type::Number, 20, scale);
    case 'Y':
        return fieldIf(size == 8, Type::Number, 20, currencyScale);
    case 'I':
        return fieldIf(size == 4, Type::Integer);
    case 'L':
        return fieldIf(size == 1, Type::Flag);
    case 'D':
        return fieldIf(size == 8, Type::Date);
    case 'T':
        return fieldIf(size == 8, Type::DateTime);
    default:
        return std::nullopt;
    }
}

} // namespace

DbfReader::DbfReader(const QString& path, CodePage unmarked)
    : DbfReader(QFileInfo(path).fileName(), openFile(path), memoBeside(QFileInfo(path)), unmarked)
{}

DbfReader::DbfReader(QString fileName, QByteArray table, std::optional<MemoFile> memo, CodePage unmarked)
    : DbfReader(std::move(fileName), inBuffer(std::move(table)), std::move(memo), unmarked)
{}

DbfReader::DbfReader(QString fileName, std::unique_ptr<QIODevice> table, std::optional<MemoFile> memo,
                     CodePage unmarked)
    : m_fileName(std::move(fileName)), m_table(std::move(table)), m_tableSize(m_table->size()), m_memo(std::move(memo)),
      m_codePage(unmarked)
{
    if (m_tableSize > largestFile)
        throw Error(QString("Soubor %1 je příliš velký.").arg(m_fileName));
    if (m_memo && m_memo->size() > largestFile)
        throw Error(QString("Soubor %1 je příliš velký.").arg(memoName()));
    readHeader();
    readFields();
    m_memoTextLeft = memoTextsPerByte * (m_tableSize + (m_memo ? m_memo->size() : 0)) + megabyte;
    const bool hasMemos = std::ranges::any_of(m_fields, &DbfField::isMemo);
    if (!m_memo && hasMemos)
        throw Error(QString("K souboru %1 chybí soubor poznámek %2.FPT.")
                        .arg(m_fileName, QFileInfo(m_fileName).completeBaseName()));
    if (m_memo && hasMemos)
        checkMemoHeader();
}

QString DbfReader::memoName() const
{
    if (!m_memo->fileName.isEmpty())
        return m_memo->fileName;
    return QFileInfo(m_fileName).completeBaseName() + (m_memo->format == MemoFile::Fpt ? ".FPT" : ".DBT");
}

/// A memo file whose header is cut or tells no size of its blocks finds none of its texts: the table is refused as a
/// whole, as one without its memo file is, and not read as if none of its records had a note.
void DbfReader::checkMemoHeader() const
{
    const auto damagedMemo = [&](const QString& how) {
        throw Error(QString("Soubor %1 je poškozený: %3 (je to soubor poznámek k souboru %2).")
                        .arg(memoName(), m_fileName, how));
    };
    if (m_memo->size() < dbf::memoHeaderSize)
        damagedMemo("chybí hlavička");
    if (m_memo->format != MemoFile::Fpt)
        return;
    const auto blockSize = m_memo->header(dbf::memoBlockSizeAt, 2);
    if (!blockSize || blockSize->size() < 2 || qFromBigEndian<quint16>(blockSize->constData()) == 0)
        damagedMemo("hlavička neuvádí velikost bloku");
}

DbfReader DbfReader::withHead(const QString& path, QByteArray head, CodePage unmarked)
{
    return {QFileInfo(path).fileName(), std::make_unique<WithHead>(openFile(path), std::move(head)), std::nullopt,
            unmarked};
}

DbfReader::DbfReader(DbfReader&&) noexcept = default;
DbfReader::~DbfReader() = default;

void DbfReader::readHeader()
{
    m_head = m_table->read(dbf::headerSize + 1);
    if (m_head.size() <= dbf::headerSize)
        damaged("chybí hlavička");
    const char* header = m_head.constData();
    const qint64 count = qFromLittleEndian<quint32>(header + dbf::recordCountAt);
    m_firstRecord = qFromLittleEndian<quint16>(header + dbf::firstRecordAt);
    m_recordSize = qFromLittleEndian<quint16>(header + dbf::recordSizeAt);
    if (m_recordSize == 0 || count > std::numeric_limits<int>::max() - 1)
        damaged("hlavička není platná");
    if (m_firstRecord + count * m_recordSize > m_tableSize)
        damaged("je kratší, než uvádí jeho hlavička");
    // Past the records there is at most the end mark: a whole record more is one that the count leaves out.
    if (m_tableSize - (m_firstRecord + count * m_recordSize) > std::max(m_recordSize - 1, 1))
        damaged("obsahuje více záznamů, než uvádí jeho hlavička");
    m_recordCount = static_cast<int>(count);
    if (m_firstRecord > m_head.size())
        m_head += m_table->read(m_firstRecord - m_head.size());
    if (m_head.size() < m_firstRecord)
        damaged("popis polí není úplný");
    header = m_head.constData();

    // A table of another code page than those read would give its texts garbled.
    const auto mark = static_cast<unsigned char>(header[dbf::codePageAt]);
    if (mark == dbf::unmarked)
        return;
    const auto marked = std::ranges::find(dbf::codePageMarks, mark, &dbf::CodePageMark::mark);
    if (marked == std::end(dbf::codePageMarks))
        refused(QString("jeho hlavička uvádí kódovou stránku se značkou 0x%1, kterou nelze přečíst")
                    .arg(mark, 2, 16, QChar('0')));
    m_codePage = marked->page;
    m_pageMarked = true;
}

void DbfReader::readFields()
{
    int offset = 1; // after the mark of deletion
    int bits = 0;
    for (int at = dbf::headerSize; at < m_firstRecord && m_head.at(at) != dbf::endOfFields; at += dbf::descriptorSize) {
        if (at + dbf::descriptorSize > m_firstRecord)
            damaged("popis polí není úplný");
        const char* descriptor = m_head.constData() + at;
        const QString name = QString::fromLatin1(descriptor, qstrnlen(descriptor, dbf::kindAt)).trimmed().toLower();
        if (!isFieldName(name))
            damaged(QString("pole č. %1 má neplatný název „%2“").arg(m_cells.size() + 1).arg(withoutControls(name)));
        Cell cell{descriptor[dbf::kindAt], offset, static_cast<unsigned char>(descriptor[dbf::widthAt])};
        offset += cell.size;
        if (cell.kind == 'V' || cell.kind == 'Q')
            cell.lengthBit = bits++;
        if (descriptor[dbf::fieldFlagsAt] & dbf::nullableFlag)
            cell.nullBit = bits++;
        if (cell.kind == flagsKind)
            m_flags = cell;
        if (isBinary(cell.kind))
            continue;
        const auto field = describe(name, cell.kind, cell.size, static_cast<unsigned char>(descriptor[dbf::scaleAt]));
        if (!field)
            damaged(QString("pole %1 má neznámý typ nebo délku").arg(name));
        m_fields.push_back(*field);
        m_cells.push_back(cell);
    }
    if (m_fields.empty() || offset != m_recordSize)
        damaged("délka záznamu neodpovídá popisu polí");
}

std::optional<int> DbfReader::position(const QString& name) const
{
    const auto found = std::ranges::find(m_fields, name.left(DbfField::maxNameLength).toLower(), &DbfField::name);
    return found == m_fields.end() ? std::nullopt : std::optional<int>(found - m_fields.begin());
}

QByteArrayView DbfReader::bytesOf(int number) const
{
    KOLT_ASSERT(number >= 1 && number <= m_recordCount);
    const qint64 at = m_firstRecord + qint64(number - 1) * m_recordSize;
    if (at < m_readFrom || at + m_recordSize > m_readFrom + m_read.size()) {
        m_readFrom = at;
        const qint64 records = std::max<qint64>(1, readAhead / m_recordSize);
        if (!m_table->seek(at))
            damaged(QString("záznam %1 nelze přečíst").arg(number));
        m_read = m_table->read(records * m_recordSize);
        if (m_read.size() < m_recordSize)
            damaged(QString("záznam %1 nelze přečíst").arg(number));
    }
    return QByteArrayView(m_read).sliced(at - m_readFrom, m_recordSize);
}

bool DbfReader::isDeleted(int number) const
{
    return markedBytesOf(number).front() == dbf::deletedMark;
}

/// The record, whose first byte says whether it is deleted; any other byte there is damage.
QByteArrayView DbfReader::markedBytesOf(int number) const
{
    const QByteArrayView bytes = bytesOf(number);
    if (bytes.front() != dbf::liveMark && bytes.front() != dbf::deletedMark)
        damaged(QString("záznam %1 nemá platnou značku smazání").arg(number));
    return bytes;
}

Values DbfReader::record(int number) const
{
    std::vector<UnreadableValue> unreadable;
    Values values = read(number, unreadable, TextFaults::RefuseTheFile);
    if (!unreadable.empty()) {
        const DbfField& field = m_fields[unreadable.front().position];
        const QString place = field.isMemo() ? " ze souboru poznámek" : "";
        damaged(QString("v záznamu %1 nelze přečíst pole %2%3").arg(number).arg(field.name, place));
    }
    return values;
}

Values DbfReader::record(int number, std::vector<UnreadableValue>& unreadable) const
{
    return read(number, unreadable, TextFaults::OfTheRecord);
}

Values DbfReader::read(int number, std::vector<UnreadableValue>& unreadable, TextFaults faults) const
{
    const QByteArrayView bytes = markedBytesOf(number);
    Values values;
    values.reserve(m_cells.size());
    for (const Cell& cell : m_cells) {
        const DbfField& field = m_fields[values.size()];
        const int position = static_cast<int>(values.size());
        Decoded decoded = isSet(cell.nullBit, bytes) ? Decoded{Value::empty(field.type)} : decode(cell, bytes, number);
        if (!decoded.fault.isEmpty() && faults == TextFaults::RefuseTheFile)
            refused(QString("text pole %1 v záznamu %2 %3").arg(field.name).arg(number).arg(decoded.fault));
        if (!decoded.value)
            unreadable.push_back({position, decoded.fault});
        values.push_back(decoded.value ? std::move(*decoded.value) : Value::empty(field.type));
    }
    return values;
}

QString DbfReader::storedText(int number, int position) const
{
    const Cell& cell = m_cells[position];
    return fromCodePage(markedBytesOf(number).sliced(cell.offset, cell.size), m_codePage).trimmed();
}

bool DbfReader::isSet(std::optional<int> bit, QByteArrayView record) const
{
    return bit && m_flags && *bit / 8 < m_flags->size && (record[m_flags->offset + *bit / 8] & (1 << *bit % 8));
}

QByteArrayView DbfReader::cellBytes(const Cell& cell, QByteArrayView record) const
{
    QByteArrayView bytes = record.sliced(cell.offset, cell.size);
    if (isSet(cell.lengthBit, record))
        bytes.truncate(std::min<int>(static_cast<unsigned char>(bytes.back()), cell.size - 1));
    return bytes;
}

DbfReader::Decoded DbfReader::decode(const Cell& cell, QByteArrayView record, int number) const
{
    const QByteArrayView bytes = cellBytes(cell, record);
    switch (cell.kind) {
    case 'M':
        return memoText(bytes, number);
    case 'N':
        return {dbf::writtenNumber(bytes, dbf::Exponent::Refused)};
    case 'F':
        return {dbf::writtenNumber(bytes, dbf::Exponent::Allowed)};
    case 'B':
        return {dbf::binaryNumber(bytes)};
    case 'Y':
        return {Decimal::fromScaled(qFromLittleEndian<qint64>(bytes.data()), currencyScale)};
    case 'I':
        return {qFromLittleEndian<qint32>(bytes.data())};
    case 'L':
        return {dbf::flag(bytes)};
    case 'D':
        return {dbf::date(bytes)};
    case 'T':
        return {dbf::moment(bytes)};
    default:
        return textOf(withoutPadding(bytes));
    }
}

namespace {

/// Whether the bytes are a text in UTF-8 with letters beyond ASCII that code page 1250 has, as Czech written in UTF-8
/// is: as letters of 1250 they would read "ÄŚĂ­ĹľkovĂˇ". Czech in 1250 is hardly ever valid UTF-8, and where it is by
/// chance, it gives letters that 1250 lacks.
bool isCzechInUtf8(const QByteArray& bytes)
{
    if (std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return !utf8.hasError() && toCodePage(text, CodePage::Windows1250).count('?') == text.count('?');
}

/// Beyond ASCII, the letters that Czech and Slovak texts write; "ä", rare and a letter of other languages too, says
/// nothing of the code page.
bool isCzechOrSlovakLetter(QChar letter)
{
    static const QString letters = u"áčďéěíĺľňóôŕřšťúůýžÁČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ"_qs;
    return letters.contains(letter);
}

/// A letter that no Czech or Slovak text writes, such as "ś", "ź" or "ç": a mark that the text may hold, a frame, a
/// trade mark or an accent alone ("ˇ", which Unicode counts among the letters that modify others), does not count, nor
/// do the letters of German names.
bool holdsForeignLetter(QStringView text)
{
    static const QString german = u"äÄöÖüÜß"_qs;
    return std::ranges::any_of(text, [](QChar letter) {
        const QChar::Category category = letter.category();
        const bool cased = category == QChar::Letter_Lowercase || category == QChar::Letter_Uppercase ||
                           category == QChar::Letter_Titlecase;
        return cased && letter.unicode() >= 0x80 && !isCzechOrSlovakLetter(letter) && !german.contains(letter);
    });
}

/// A text beyond ASCII whose every other character is such a letter: what a Czech or Slovak text reads as in its own
/// code page, and hardly ever in another.
bool readsAsCzechOrSlovak(QStringView text)
{
    bool beyondAscii = false;
    for (const QChar letter : text) {
        if (letter.unicode() < 0x80)
            continue;
        if (!isCzechOrSlovakLetter(letter))
            return false;
        beyondAscii = true;
    }
    return beyondAscii;
}

/// A sample of a text on one line.
QString sampleOf(const QString& text)
{
    return shortened(QString(text).replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ').simplified(), 40);
}

/// The other code page in which a Czech table may have been written.
CodePage otherCzechPage(CodePage page)
{
    return page == CodePage::Dos852 ? CodePage::Windows1250 : CodePage::Dos852;
}

} // namespace

/// Czech texts in code page 852 draw no frames and write no accent apart from its letter: a text that does is in
/// another code page, such as 1250 or UTF-8, whose letters land there. Czech in 852 read as 1250 gives the caron
/// for "í" and the breve for "ó", which a text in 1250 writes alone no more than 852 does; the acute alone stands
/// for an apostrophe there ("McDonald´s").
DbfReader::Decoded DbfReader::textOf(const QByteArray& bytes) const
{
    static const QString strayAccents = u"´˛ˇ¨˙˘˝¸"_qs;
    static const QString strayIn1250 = u"ˇ˘"_qs;
    const auto fault = [](const QString& why) { return Decoded{std::nullopt, why}; };
    if (const auto undefined = undefinedByte(bytes, m_codePage))
        return fault(QString("obsahuje bajt 0x%1, který kódová stránka %2 nemá")
                         .arg(*undefined, 2, 16, QChar('0'))
                         .arg(static_cast<int>(m_codePage)));
    // No text of a person holds a NUL; some databases cannot even store it.
    if (bytes.contains('\0'))
        return fault("obsahuje řídicí znak s kódem 0");
    QString text = withoutTrailingBlanks(fromCodePage(bytes, m_codePage));
    refuseOtherCzechPage(bytes, text);
    const auto isStray = [this](QChar letter) {
        if (m_codePage == CodePage::Windows1250)
            return strayIn1250.contains(letter);
        return (letter.unicode() >= 0x2500 && letter.unicode() <= 0x25a0) || strayAccents.contains(letter);
    };
    if (m_codePage == CodePage::Windows1250 && isCzechInUtf8(bytes))
        return fault(QString("je v kódování UTF-8, ne v kódové stránce 1250, kterou soubor uvádí („%1“)")
                         .arg(shortened(QString::fromUtf8(bytes).trimmed(), 40)));
    const bool isCzechPage = m_codePage == CodePage::Dos852 || m_codePage == CodePage::Windows1250;
    if (isCzechPage && std::ranges::any_of(text, isStray))
        return fault(QString("neodpovídá kódové stránce %1, soubor je zřejmě v jiném kódování („%2“)")
                         .arg(static_cast<int>(m_codePage))
                         .arg(shortened(text, 40)));
    return {std::move(text)};
}

/// A table of one Czech code page marked with the other, or read as the other without a mark, reads none of its texts
/// right. Letters decide, not marks: a text that its code page reads with a letter that no Czech or Slovak text writes
/// ("¦luśouźkě") and the other page reads as Czech ("Žluťoučký") makes the table suspect, a frame or a trade mark does
/// not. Its texts decide, not one of them: the table's texts are then looked through, and one that reads as Czech or
/// Slovak in the table's code page keeps it (a name of Gdańsk or Kościuszko is of the table's page all the same); where
/// none does, the file is refused, with the suspect texts as each page reads them. A text that reads as Czech in both
/// pages tells neither.
void DbfReader::refuseOtherCzechPage(const QByteArray& bytes, const QString& text) const
{
    if (m_pageConfirmed || (m_codePage != CodePage::Dos852 && m_codePage != CodePage::Windows1250))
        return;
    if (std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return;
    const CodePage other = otherCzechPage(m_codePage);
    // A text that reads as Czech in both pages ("Jiřina Veselý" of 852 is "Jiýina Veselě" in 1250) tells neither.
    const auto readsInOther = [&](const QByteArray& stored) {
        return !undefinedByte(stored, other) && readsAsCzechOrSlovak(fromCodePage(stored, other));
    };
    // A byte that the other page lacks speaks for the marked one too ("ł" of 852).
    const auto speaksForMarked = [&](const QByteArray& stored, bool czechInMarked, bool czechInOther) {
        return (czechInMarked && !czechInOther) || undefinedByte(stored, other).has_value();
    };
    const bool readsInMarked = readsAsCzechOrSlovak(text);
    const bool readsElsewhere = readsInOther(bytes);
    if (speaksForMarked(bytes, readsInMarked, readsElsewhere)) {
        m_pageConfirmed = true;
        return;
    }
    if (readsInMarked || !readsElsewhere || !holdsForeignLetter(text))
        return;
    constexpr int samplesShown = 3;
    std::vector<QByteArray> samples{bytes};
    // The record being read keeps its bytes: the look through the table reads others into the buffer.
    const QByteArray read = m_read;
    const qint64 readFrom = m_readFrom;
    for (int number = 1; number <= m_recordCount && !m_pageConfirmed; ++number) {
        const QByteArrayView record = bytesOf(number);
        for (const Cell& cell : m_cells) {
            if (cell.kind != 'C' || m_pageConfirmed)
                continue;
            const QByteArray stored = withoutPadding(record.sliced(cell.offset, cell.size));
            if (undefinedByte(stored, m_codePage))
                continue;
            const bool czechInMarked = readsAsCzechOrSlovak(fromCodePage(stored, m_codePage));
            const bool czechInOther = readsInOther(stored);
            if (speaksForMarked(stored, czechInMarked, czechInOther))
                m_pageConfirmed = true;
            else if (czechInOther && !czechInMarked && samples.size() < samplesShown &&
                     std::ranges::find(samples, stored) == samples.end())
                samples.push_back(stored);
        }
    }
    m_read = read;
    m_readFrom = readFrom;
    if (m_pageConfirmed)
        return;
    QStringList asMarked, asOther;
    for (const QByteArray& sample : samples) {
        asMarked << "„" + sampleOf(fromCodePage(sample, m_codePage)) + "“";
        asOther << "„" + sampleOf(fromCodePage(sample, other)) + "“";
    }
    refused(QString("jeho texty jsou zřejmě v kódové stránce %1, ne v kódové stránce %2, %5: v kódové stránce %2 se "
                    "čtou %3, v kódové stránce %1 %4")
                .arg(static_cast<int>(other))
                .arg(static_cast<int>(m_codePage))
                .arg(asMarked.join(", "), asOther.join(", "),
                     m_pageMarked ? "kterou soubor uvádí" : "ve které se čte soubor, který žádnou neuvádí"));
}

/// The pointer is a block number, in four bytes or written out; a blank one is an empty text.
DbfReader::Decoded DbfReader::memoText(QByteArrayView pointer, int number) const
{
    const QByteArray written = pointer.toByteArray().replace('\0', ' ').trimmed();
    const bool isWritten = pointer.size() != 4;
    if (pointer == "    " || (isWritten && written.isEmpty()))
        return {QString()};
    bool isNumber = true;
    const qint64 block = isWritten ? written.toUInt(&isNumber) : qFromLittleEndian<quint32>(pointer.data());
    if (isNumber && block == 0)
        return {QString()};
    auto known = m_memoTexts.constFind(block);
    if (known == m_memoTexts.cend()) {
        // An entry is read no further than a memo may be long: its length is not believed before that.
        const auto bytes = m_memo->at(block, mostMemoText + 1);
        if (!bytes)
            return {};
        Memo memo;
        if (bytes->size() > mostMemoText)
            memo = {QString("je delší než %1 znaků").arg(QLocale(QLocale::Czech).toString(mostMemoText)), true};
        else if (Decoded text = textOf(withoutPadding(*bytes)); text.value)
            memo.text = QString(text.value->text()).replace("\r\n", "\n");
        else
            memo = {text.fault, true};
        known = m_memoTexts.insert(block, memo);
    }
    if (known->isFault)
        return {std::nullopt, known->text};
    m_memoTextLeft -= known->text.size();
    if (m_memoTextLeft < 0)
        refused(QString("jeho texty jsou mnohem delší než soubor sám (od záznamu %1)").arg(number));
    return {known->text};
}

void DbfReader::damaged(const QString& how) const
{
    throw Error(QString("Soubor %1 je poškozený: %2.").arg(m_fileName, how));
}

void DbfReader::refused(const QString& why) const
{
    throw Error(QString("Soubor %1 nelze načíst: %2.").arg(m_fileName, why));
}

} // namespace kolt
