#pragma once

#include "books/vat/tax.h"
#include "books/vat/vat_slots.h"

// The instalments of a recurring card: the amounts of one instalment on the card, the planned calendar that repeats
// them from the first instalment's date, and the instalments that enter VAT.

namespace kolt {

/// What the dated amounts of a recurring card add up to.
struct InstalmentSums {
    bool operator==(const InstalmentSums&) const = default;

    Breakdown vat;   ///< bases and taxes by rate
    Decimal splatka; ///< the instalments, bases and taxes
    Decimal zaloha;  ///< their parts that settle the advance
    Decimal kuhrade; ///< and the parts to pay
};

/// The sums of the rows of a calendar or of instalments as they stand, typed and not yet saved ones among them.
InstalmentSums sumOfInstalments(const Records& rows);

/// Where a card keeps the bases of one instalment; its taxes are in the fields of every breakdown.
inline constexpr SlotFields cardBases{{{"splatkaosv", "splatka0", "splatka5", "splatka22", "splatka3"}}};

/// The bases and taxes of the card's instalment.
Breakdown cardInstalment(const Record& card);

/// The card's instalment in total, its bases and taxes as they stand, and the part of it to pay.
void sumCardInstalment(Record& card);
/// The card's taxes from its bases at these rates, replacing typed ones, and then its totals.
void computeCardInstalment(Record& card, const VatRates& rates, TaxRule rule);
/// The tax of one slot of the card from its base, after that base was typed, and then its totals.
void taxCardSlot(Record& card, Slot slot, const VatRates& rates, TaxRule rule);
/// A calendar row or an instalment: its total from its bases and taxes as they stand, and the part to pay.
void sumInstalment(Record& row);
/// The tax of one slot of a row from its base at the rate of the row's date, to the heller.
void taxInstalment(const Company& company, Record& row, Slot slot);

/// How a card's text of its period is read: as one of the names, or as the name that it begins with, as a payment
/// order reads it.
enum class PeriodReading { Exact, FromItsStart };
/// The months that one period of a card spans: "měsíc", "kvartál", "půlrok" or "rok", blanks aside; 0 for any other
/// text.
int monthsOfPeriod(const QString& perioda, PeriodReading reading = PeriodReading::Exact);
/// The calendar rows of the card's instalments `from` + 1 to `from` + `count`, with the card's amounts. Each is dated
/// from the first instalment, whole periods on, on the same day or the last day of a shorter month.
Records plannedInstalments(const Record& card, const Table& calendar, int from, int count);
/// Gives the rows dated on or after `from` the card's current amounts; their dates stay, none is added or removed.
void correctInstalmentsFrom(const Record& card, Records& rows, Date from);
/// A calendar row as an instalment that enters VAT, not paid.
Record instalmentOf(const Record& planned, const Table& instalments);

/// The captions of a grid's rate columns: of each taxed slot's base and tax, by the rates at the first and the last
/// date of the rows. Rows that span years show a rate that changed as both, "Z.15/12%"; an empty caption stands for
/// a slot without a rate.
struct RateCaptions {
    PerSlot<QString> base;
    PerSlot<QString> tax;
};
RateCaptions rateCaptions(const Company& company, const Records& rows);

} // namespace kolt
