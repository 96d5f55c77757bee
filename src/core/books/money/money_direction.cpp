/*
 * Translates between the one-letter code in pv and MoneyDirection, so that other code compares
 * directions and not letters. The filters go through codeOf too, which keeps queries and parsing
 * on the same letters.
 */
#include "books/money/money_direction.h"

#include "books/fields.h"

namespace kolt {

MoneyDirection parseDirection(const QString& code)
{
    if (code == "P")
        return MoneyDirection::In;
    if (code == "V")
        return MoneyDirection::Out;
    return code == "N" ? MoneyDirection::Neither : MoneyDirection::None;
}

QString codeOf(MoneyDirection direction)
{
    switch (direction) {
    case MoneyDirection::In:
        return "P";
    case MoneyDirection::Out:
        return "V";
    case MoneyDirection::Neither:
        return "N";
    case MoneyDirection::None:
        break;
    }
    // None has no letter of its own, so a text that parseDirection did not recognise, such as "X",
    // is not restored by codeOf.
    return {};
}

MoneyDirection directionOf(const Record& record)
{
    return parseDirection(record[field::pv]);
}

Filter operator==(const Column<QString>& column, MoneyDirection direction)
{
    return compare(column, Comparison::Equal, codeOf(direction));
}

Filter operator!=(const Column<QString>& column, MoneyDirection direction)
{
    return compare(column, Comparison::NotEqual, codeOf(direction));
}

} // namespace kolt
