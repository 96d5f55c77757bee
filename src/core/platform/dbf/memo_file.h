#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QIODevice;

namespace kolt {

/// The file beside a DBF table that holds its long texts, each starting at a numbered block. It is held in `bytes`, or
/// read from `file` only where a memo is named, so that a memo file of any size takes little memory.
struct MemoFile {
    enum Format { Fpt, Dbt };

    QByteArray bytes;
    Format format = Fpt;
    /// As the folder names it; empty for one that was not read from a file.
    QString fileName = {};
    std::shared_ptr<QIODevice> file = {};

    qint64 size() const;
    /// Nothing when the block or its length lies outside the file; an entry longer than `longest` is cut after it.
    std::optional<QByteArray> at(qint64 block, qint64 longest) const;

    /// The bytes of the file's header from `start` on; nothing where the file is shorter.
    std::optional<QByteArray> header(qint64 start, qint64 length) const { return read(start, length); }

private:
    /// The bytes from `start` on, fewer where the file ends sooner; nothing for a start outside it.
    std::optional<QByteArray> read(qint64 start, qint64 length) const;
};

} // namespace kolt
