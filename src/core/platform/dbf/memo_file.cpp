#include "platform/dbf/memo_file.h"

#include "platform/dbf/format.h"

#include <QIODevice>
#include <QtEndian>

namespace kolt {

namespace {

constexpr int dbtBlockSize = 512;
/// How much of an entry of the older format, which runs up to its end mark, is looked through at once.
constexpr qint64 dbtPiece = 64 * 1024;

} // namespace

qint64 MemoFile::size() const
{
    return file ? file->size() : bytes.size();
}

std::optional<QByteArray> MemoFile::read(qint64 start, qint64 length) const
{
    if (start < 0 || length < 0 || start > size())
        return std::nullopt;
    if (!file)
        return bytes.mid(start, length);
    if (!file->seek(start))
        return std::nullopt;
    return file->read(std::min(length, size() - start));
}

std::optional<QByteArray> MemoFile::at(qint64 block, qint64 longest) const
{
    if (block <= 0 || size() < dbf::memoHeaderSize)
        return std::nullopt;
    // An entry longer than `longest` is read only so far, which tells that it is longer.
    const auto exactly = [&](qint64 start, qint64 length) -> std::optional<QByteArray> {
        if (length < 0 || start + length > size())
            return std::nullopt;
        return read(start, std::min(length, longest));
    };
    if (format == Fpt) {
        const auto blockSize = read(dbf::memoBlockSizeAt, 2);
        if (!blockSize || blockSize->size() < 2)
            return std::nullopt;
        const qint64 start = block * qFromBigEndian<quint16>(blockSize->constData());
        const auto head = start < dbf::memoHeaderSize ? std::nullopt : exactly(start, dbf::memoEntryHeaderSize);
        if (!head)
            return std::nullopt;
        return exactly(start + dbf::memoEntryHeaderSize,
                       qFromBigEndian<quint32>(head->constData() + dbf::memoLengthAt));
    }
    // An entry either begins with a signature and its length, or runs up to an end mark.
    const qint64 start = block * dbtBlockSize;
    const auto head = exactly(start, dbf::memoEntryHeaderSize);
    if (head && head->startsWith("\xff\xff\x08"))
        return exactly(start + dbf::memoEntryHeaderSize,
                       qFromLittleEndian<quint32>(head->constData() + dbf::memoLengthAt) - dbf::memoEntryHeaderSize);
    QByteArray entry;
    for (qint64 at = start; entry.size() <= longest;) {
        const auto piece = read(at, dbtPiece);
        if (!piece || piece->isEmpty())
            return std::nullopt;
        if (const qsizetype end = piece->indexOf(dbf::endOfFile); end >= 0)
            return entry + piece->left(end);
        entry += *piece;
        at += piece->size();
    }
    return std::nullopt;
}

} // namespace kolt
