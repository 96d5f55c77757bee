#pragma once

#include "base/value.h"

#include <memory>

namespace kolt {

enum class SheetFormat {
    Xlsx,
    Xml, ///< the spreadsheet XML that office programs open
    Csv, ///< comma-separated UTF-8, the first line holding the captions
};

/// "xlsx", "xml" or "csv".
QString extensionOf(SheetFormat format);

struct SheetColumn {
    QString caption;
    int width = 10; ///< in characters
    int scale = 0;  ///< decimal places of its numbers
};

/// Writes one table row by row, in constant memory, with numbers and dates as such. The file appears, or replaces
/// an older one, only with finish(). Failures are thrown as Error.
class SheetWriter {
public:
    enum Weight { Normal, Bold };

    static std::unique_ptr<SheetWriter> create(SheetFormat format, const QString& file, const QString& title,
                                               std::vector<SheetColumn> columns);
    virtual ~SheetWriter() = default;

    /// One value for each column; an empty text or date leaves its cell empty.
    virtual void addRow(const Values& cells, Weight weight = Normal) = 0;
    virtual void finish() = 0;
};

} // namespace kolt
