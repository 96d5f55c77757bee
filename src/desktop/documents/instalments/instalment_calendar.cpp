/*
 * Lays out the grid of instalments above a matrix of sums with three rows: headings, tax bases and
 * taxes. The columns are one per VAT slot, then the three totals. Each figure holds a function
 * that calls sums() again, so it follows the rows as they are typed; the calendar and its rows
 * must therefore outlive the page.
 */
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

Item InstalmentCalendar::page(Fields columns, std::function<QString(Slot)> rateCaption,
                              std::function<QString(Slot)> percent) const
{
    // Captures `percent` by reference, which is fine only because it is called while the page is
    // being built and never stored.
    const auto baseTip = [&percent](Slot slot) -> QString {
        if (slot == Slot::Exempt)
            return "Základ - osvobozeno od daně.";
        if (slot == Slot::Zero)
            return "Základ - 0%.";
        return percent ? "Základ - " + percent(slot) + "%" : QString();
    };
    // The three lists grow in step, one entry per column; the first entry holds the row labels. A
    // column without a tax needs a gap(), or the later taxes would slide under the wrong heading.
    Items headings{gap()}, bases{label("Základ")}, taxes{label("DPH")};
    for (const Slot slot : allSlots) {
        const QString caption = slot == Slot::Exempt ? "Osvobozeno" : slot == Slot::Zero ? "0%" : rateCaption(slot);
        headings.push_back(label(caption, TextStyle::Heading));
        bases.push_back(
            figure("Základ " + caption, [this, slot] { return sums().vat.base[slot]; }).tooltip(baseTip(slot)));
        Field tax = figure("DPH " + caption, [this, slot] { return sums().vat.tax[slot]; });
        if (percent && isTaxed(slot))
            tax.tooltip("DPH " + percent(slot) + "%");
        taxes.push_back(isTaxed(slot) ? Item(tax) : gap());
    }
    // Pointers to members let one loop build all three totals. They have no tax of their own.
    const std::vector<std::tuple<QString, Decimal InstalmentSums::*, QString>> totals{
        {"Celkem", &InstalmentSums::splatka, "Splátka celkem Kč."},
        {"Záloha", &InstalmentSums::zaloha, "Z toho úhrada zálohy."},
        {"K úhradě", &InstalmentSums::kuhrade, "Celkem k úhradě Kč."}};
    for (const auto& [caption, total, tip] : totals) {
        headings.push_back(label(caption, TextStyle::Heading));
        bases.push_back(figure(caption, [this, total] { return sums().*total; }).tooltip(tip));
        taxes.push_back(gap());
    }
    return Stack{Grid(m_rows, std::move(columns)), Matrix{headings, bases, taxes}};
}

} // namespace kolt
