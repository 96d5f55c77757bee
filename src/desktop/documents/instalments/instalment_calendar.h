#pragma once

#include "books/debt/instalments.h"
#include "ui/layout.h"
#include "ui/rows.h"

namespace kolt {

/// A child grid of the dated amounts of a recurring card, its planned calendar or the instalments that enter VAT,
/// with a line of sums below it. The sums are those of the rows as they are typed, and are stored nowhere.
class InstalmentCalendar {
public:
    explicit InstalmentCalendar(Rows& rows) : m_rows(rows) {}

    InstalmentSums sums() const { return sumOfInstalments(m_rows.records); }
    /// The grid of these columns and the sums; a taxed slot is headed by its rate, and its sums are described by the
    /// rate's percent where `percent` gives it.
    Item page(Fields columns, std::function<QString(Slot)> rateCaption,
              std::function<QString(Slot)> percent = {}) const;

private:
    Rows& m_rows;
};

} // namespace kolt
