#pragma once

#include <QByteArray>

#include <optional>

namespace kolt {

/// The file beside a DBF table that holds its long texts, each starting at a numbered block.
struct MemoFile {
    enum Format { Fpt, Dbt };

    QByteArray bytes;
    Format format = Fpt;
    /// As the folder names it; empty for one that was not read from a file.
    QString fileName = {};

    /// Nothing when the block or its length lies outside the file.
    std::optional<QByteArray> at(qint64 block) const;
};

} // namespace kolt
