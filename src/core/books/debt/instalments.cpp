#include "books/debt/instalments.h"

#include "books/fields.h"

namespace kolt {

InstalmentSums sumOfInstalments(const Records& rows)
{
    InstalmentSums sums;
    for (const Record& row : rows) {
        sums.vat += inHomeCurrency.read(row);
        sums.splatka += row[field::splatka];
        sums.zaloha += row[field::zaloha];
        sums.kuhrade += row[field::kuhrade];
    }
    return sums;
}

} // namespace kolt
