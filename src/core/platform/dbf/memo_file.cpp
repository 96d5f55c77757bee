#include "platform/dbf/memo_file.h"

#include "platform/dbf/format.h"

#include <QtEndian>

namespace kolt {

namespace {

constexpr int dbtBlockSize = 512;

std::optional<QByteArray> slice(const QByteArray& file, qint64 start, qint64 length)
{
    if (length < 0 || start + length > file.size())
        return std::nullopt;
    return file.sliced(start, length);
}

std::optional<QByteArray> fptEntry(const QByteArray& file, qint64 block)
{
    const qint64 start = block * qFromBigEndian<quint16>(file.data() + dbf::memoBlockSizeAt);
    if (start < dbf::memoHeaderSize || start + dbf::memoEntryHeaderSize > file.size())
        return std::nullopt;
    const qint64 length = qFromBigEndian<quint32>(file.data() + start + dbf::memoLengthAt);
    return slice(file, start + dbf::memoEntryHeaderSize, length);
}

/// An entry either begins with a signature and its length, or runs up to an end mark.
std::optional<QByteArray> dbtEntry(const QByteArray& file, qint64 block)
{
    const qint64 start = block * dbtBlockSize;
    const auto head = slice(file, start, dbf::memoEntryHeaderSize);
    if (head && head->startsWith("\xff\xff\x08")) {
        const qint64 length = qFromLittleEndian<quint32>(head->data() + dbf::memoLengthAt);
        return slice(file, start + dbf::memoEntryHeaderSize, length - dbf::memoEntryHeaderSize);
    }
    return slice(file, start, file.indexOf(dbf::endOfFile, start) - start);
}

} // namespace

std::optional<QByteArray> MemoFile::at(qint64 block) const
{
    if (block <= 0 || bytes.size() < dbf::memoHeaderSize)
        return std::nullopt;
    return format == Fpt ? fptEntry(bytes, block) : dbtEntry(bytes, block);
}

} // namespace kolt
