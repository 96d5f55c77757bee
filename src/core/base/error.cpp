/*
 * Formats the place kept in an Error as two Czech lines, with the file's path cut to its name, and
 * throws std::logic_error for programming mistakes.
 */
#include "base/error.h"

#include <QFileInfo>

namespace kolt {

QString Error::place() const
{
    return QString("Místo chyby je '%1',\nněkde poblíž řádku '%2 (%3)'.")
        .arg(QString::fromUtf8(m_where.function_name()), QFileInfo(QString::fromUtf8(m_where.file_name())).fileName())
        .arg(m_where.line());
}

void programmingError(const QString& what)
{
    throw std::logic_error(what.toStdString());
}

} // namespace kolt
