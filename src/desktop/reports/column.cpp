/*
 * Reads a cell's value from a record and marks columns for printing: each marking function takes
 * its column by value, changes it and returns it, so calls can be nested.
 */
#include "reports/column.h"

#include "base/error.h"

namespace kolt {

Value valueOf(const ReportColumn& column, const Record& record)
{
    // A column of a database term, or of caption and shape alone, has neither and must not come
    // here.
    KOLT_ASSERT(column.stored || column.compute);
    return column.stored ? record.value(*column.stored) : column.compute(record);
}

ReportColumn summed(ReportColumn column)
{
    column.isSummed = true;
    return column;
}

ReportColumn namedInSheet(QString name, ReportColumn column)
{
    column.sheetName = std::move(name);
    return column;
}

ReportColumn blankIfZero(ReportColumn column)
{
    column.hidesZero = true;
    return column;
}

ReportColumn sized(int characters, ReportColumn column)
{
    column.characters = characters;
    return column;
}

ReportColumn runningBalance(ReportColumn change, Decimal opening)
{
    // The group's key is ignored, as this opening belongs to the whole list.
    change.opening = [opening](const Value&) { return opening; };
    return change;
}

ReportColumn runningBalance(ReportColumn change, std::function<Decimal(const Value&)> opening)
{
    change.opening = std::move(opening);
    change.restartsWithGroup = true;
    return change;
}

} // namespace kolt
