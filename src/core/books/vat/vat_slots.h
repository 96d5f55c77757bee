#pragma once

#include "store/record.h"

#include <array>

namespace kolt {

/// The five places of a VAT breakdown. Their fields end in osv, 0, 5, 22 and 3, whatever the rates are.
enum class Slot { Exempt, Zero, Reduced, Basic, SecondReduced };

inline constexpr std::array allSlots{Slot::Exempt, Slot::Zero, Slot::Reduced, Slot::Basic, Slot::SecondReduced};
inline constexpr std::array taxedSlots{Slot::Reduced, Slot::Basic, Slot::SecondReduced};

constexpr bool isTaxed(Slot slot)
{
    return slot != Slot::Exempt && slot != Slot::Zero;
}

/// Something for each slot, listed in the order of the enumeration.
template <class T>
struct PerSlot {
    constexpr T& operator[](Slot slot) { return items[static_cast<int>(slot)]; }
    constexpr const T& operator[](Slot slot) const { return items[static_cast<int>(slot)]; }
    bool operator==(const PerSlot&) const = default;

    std::array<T, allSlots.size()> items{};
};

using SlotAmounts = PerSlot<Decimal>;

Decimal sum(const SlotAmounts& amounts);
/// The slot of the largest amount, whatever its sign: the one that takes a difference of rounding or of rates.
Slot largestOf(const SlotAmounts& amounts);

/// Bases and taxes by slot, in one currency.
struct Breakdown {
    Decimal total() const { return sum(base) + sum(tax); }
    Breakdown& operator+=(const Breakdown& other);
    Breakdown& operator-=(const Breakdown& other);
    bool operator==(const Breakdown&) const = default;

    SlotAmounts base;
    SlotAmounts tax;
};

/// The fields that keep one amount for each slot. A family of taxes has none for the exempt and the zero slot.
struct SlotFields {
    constexpr bool has(Slot slot) const { return !names[slot].empty(); }
    constexpr Column<Decimal> operator[](Slot slot) const { return Column<Decimal>(names[slot]); }

    bool isIn(const Table& table) const { return table.has((*this)[Slot::Basic]); }
    Columns columns() const;
    /// A field that the record's table lacks reads as zero and is not written.
    SlotAmounts read(const Record& record) const;
    void write(Record& record, const SlotAmounts& amounts) const;

    PerSlot<std::string_view> names;
};

/// The fields in which documents keep their VAT breakdown and totals in one currency.
struct BreakdownFields {
    Breakdown read(const Record& record) const { return {base.read(record), tax.read(record)}; }
    void write(Record& record, const Breakdown& breakdown) const;
    Breakdown readAdvances(const Record& record) const { return {advanceBase.read(record), advanceTax.read(record)}; }
    Breakdown readCorrections(const Record& record) const;
    void writeCorrections(Record& record, const Breakdown& corrections) const;

    SlotFields base;
    SlotFields tax;
    SlotFields baseCorrection; ///< the part of the rounding that the base contains
    SlotFields taxCorrection;
    SlotFields advanceBase; ///< deducted tax advances
    SlotFields advanceTax;
    SlotFields remainingBase; ///< the base less the advances, on which the tax is charged
    Column<Decimal> total;
    Column<Decimal> rounding;
    Column<Decimal> advances;
    Column<Decimal> totalWithAdvances;
};

inline constexpr BreakdownFields inHomeCurrency{
    .base = {{{"zakladosv", "zaklad0", "zaklad5", "zaklad22", "zaklad3"}}},
    .tax = {{{"", "", "dan5", "dan22", "dan3"}}},
    .baseCorrection = {{{"zaokzakosv", "zaokzak0", "zaokzak5", "zaokzak22", "zaokzak3"}}},
    .taxCorrection = {{{"", "", "zaokdan5", "zaokdan22", "zaokdan3"}}},
    .advanceBase = {{{"zalohaosv", "zaloha0", "zaloha5", "zaloha22", "zaloha3"}}},
    .advanceTax = {{{"", "", "zaldan5", "zaldan22", "zaldan3"}}},
    .remainingBase = {{{"zakzalosv", "zakzal0", "zakzal5", "zakzal22", "zakzal3"}}},
    .total = Column<Decimal>("kcs"),
    .rounding = Column<Decimal>("zaokrouh"),
    .advances = Column<Decimal>("zalohakcs"),
    .totalWithAdvances = Column<Decimal>("zakladkcs"),
};

inline constexpr BreakdownFields inDocumentCurrency{
    .base = {{{"zakladosvc", "zaklad0c", "zaklad5c", "zaklad22c", "zaklad3c"}}},
    .tax = {{{"", "", "dan5c", "dan22c", "dan3c"}}},
    .baseCorrection = {{{"zaokzakosc", "zaokzak0c", "zaokzak5c", "zaokzak22c", "zaokzak3c"}}},
    .taxCorrection = {{{"", "", "zaokdan5c", "zaokdan22c", "zaokdan3c"}}},
    .advanceBase = {{{"zalohaosvc", "zaloha0c", "zaloha5c", "zaloha22c", "zaloha3c"}}},
    .advanceTax = {{{"", "", "zaldan5c", "zaldan22c", "zaldan3c"}}},
    .remainingBase = {{{"zakzalosvc", "zakzal0c", "zakzal5c", "zakzal22c", "zakzal3c"}}},
    .total = Column<Decimal>("castka"),
    .rounding = Column<Decimal>("zaokrouhc"),
    .advances = Column<Decimal>("zalohacast"),
    .totalWithAdvances = Column<Decimal>("zakladcast"),
};

} // namespace kolt
