#pragma once

#include <QString>

namespace kolt {

/// What a person would read in a written file: the text of a PDF laid out in lines, with a form feed after each
/// page; the XML of a workbook's first sheet; any other file as it is. Runs of blanks become one blank.
QString textOfFile(const QString& path);

} // namespace kolt
