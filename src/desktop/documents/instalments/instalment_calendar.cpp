#include "documents/instalments/instalment_calendar.h"

#include "ui/field.h"
#include "ui/grid.h"

namespace kolt {

namespace {

Field figure(const QString& caption, std::function<Decimal()> value)
{
    return shownValue(caption, types::Money, [value] { return Value(value()); }).width(12);
}

} // namespace

Item InstalmentCalendar::page(Fields columns, std::function<QString(Slot)> rateCaption) const
{
    Items headings{gap()}, bases{label("Základ")}, taxes{label("DPH")};
    for (const Slot slot : allSlots) {
        const QString caption = slot == Slot::Exempt ? "Osvobozeno" : slot == Slot::Zero ? "0%" : rateCaption(slot);
        headings.push_back(label(caption, TextStyle::Heading));
        bases.push_back(figure("Základ " + caption, [this, slot] { return sums().vat.base[slot]; }));
        taxes.push_back(isTaxed(slot) ? Item(figure("DPH " + caption, [this, slot] { return sums().vat.tax[slot]; }))
                                      : gap());
    }
    const std::vector<std::pair<QString, Decimal InstalmentSums::*>> totals{{"Celkem", &InstalmentSums::splatka},
                                                                            {"Záloha", &InstalmentSums::zaloha},
                                                                            {"K úhradě", &InstalmentSums::kuhrade}};
    for (const auto& [caption, total] : totals) {
        headings.push_back(label(caption, TextStyle::Heading));
        bases.push_back(figure(caption, [this, total] { return sums().*total; }));
        taxes.push_back(gap());
    }
    return Stack{Grid(m_rows, std::move(columns)), Matrix{headings, bases, taxes}};
}

} // namespace kolt
