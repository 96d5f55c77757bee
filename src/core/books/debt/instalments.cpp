/*
 * Computes the amounts of a recurring card, its calendar rows and its instalments. Taxes come from
 * bases, the total from bases and taxes, and the part to pay from the total less the advance. The
 * card keeps these amounts in fields of its own, and takeAmounts() carries them over to the fields
 * of a row when a calendar is planned or corrected.
 */
#include "books/debt/instalments.h"

#include "books/fields.h"
#include "books/vat/vat_code.h"
#include "schema/other_debts.h"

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

Breakdown cardInstalment(const Record& card)
{
    return {cardBases.read(card), inHomeCurrency.tax.read(card)};
}

void sumCardInstalment(Record& card)
{
    // The total is set first because the next line reads it back. A base of 1000 with a tax of 210
    // gives 1210, and with 200 settling the advance 1010 remains to pay.
    card.set(Poh4::splatka, cardInstalment(card).total());
    card.set(Poh4::splatkauhr, card[Poh4::splatka] - card[Poh4::splatkazal]);
}

void taxCardSlot(Record& card, Slot slot, const VatRates& rates, TaxRule rule)
{
    // A slot without tax has nothing to compute, but its base still counts in the total, so the
    // sums are renewed either way.
    if (isTaxed(slot))
        card.set(inHomeCurrency.tax[slot], taxOn(card[cardBases[slot]], rates[slot], rule, TaxSide::Home));
    sumCardInstalment(card);
}

void computeCardInstalment(Record& card, const VatRates& rates, TaxRule rule)
{
    for (const Slot slot : taxedSlots)
        taxCardSlot(card, slot, rates, rule);
}

void sumInstalment(Record& row)
{
    row.set(field::splatka, inHomeCurrency.read(row).total());
    row.set(field::kuhrade, row[field::splatka] - row[field::zaloha]);
}

void taxInstalment(const Company& company, Record& row, Slot slot)
{
    // The rate follows the date of the row and not that of the card, so equal bases in one
    // calendar can carry different taxes.
    const Decimal rate = ratesOn(company, row[field::datum])[slot];
    row.set(inHomeCurrency.tax[slot], taxOn(row[inHomeCurrency.base[slot]], rate, TaxRule::toHellers(), TaxSide::Home));
    sumInstalment(row);
}

int monthsOfPeriod(const QString& perioda, PeriodReading reading)
{
    static const std::pair<QString, int> periods[]{{"měsíc", 1}, {"kvartál", 3}, {"půlrok", 6}, {"rok", 12}};
    const QString text = perioda.trimmed();
    // No name begins with another one, so the order of the list does not matter. "rok 2" gives 12
    // when read from its start and 0 when read exactly.
    for (const auto& [name, months] : periods)
        if (reading == PeriodReading::FromItsStart ? text.startsWith(name) : text == name)
            return months;
    return 0;
}

namespace {

/// The card's instalment as a calendar row carries it.
void takeAmounts(const Record& card, Record& row)
{
    inHomeCurrency.base.write(row, cardBases.read(card));
    inHomeCurrency.tax.write(row, inHomeCurrency.tax.read(card));
    // The card's totals are copied and not recomputed, so sumCardInstalment() must have run after
    // the last change of its amounts.
    row.set(field::splatka, card[Poh4::splatka])
        .set(field::zaloha, card[Poh4::splatkazal])
        .set(field::kuhrade, card[Poh4::splatkauhr]);
}

} // namespace

Records plannedInstalments(const Record& card, const Table& calendar, int from, int count)
{
    const Date first = card[Poh4::prvsplatka];
    const int step = monthsOfPeriod(card[Poh4::perioda]);
    Records rows;
    // A negative count would turn into a huge size here; the loop below then adds no row.
    rows.reserve(std::max(count, 0));
    for (int each = 0; each < count; ++each) {
        Record row(calendar);
        // Each date is counted from the first one and not from the row before, so a short month
        // does not shift the later ones: monthly from 31 January gives the end of February and
        // then 31 March. With quarters, `from` 2 and `count` 2 give 6 and 9 months on.
        row.set(field::id_hlava, card.id()).set(field::datum, first.addMonths((from + each) * step));
        takeAmounts(card, row);
        rows.push_back(std::move(row));
    }
    return rows;
}

void correctInstalmentsFrom(const Record& card, Records& rows, Date from)
{
    // The rows may stand in any order, since each is judged by its own date.
    for (Record& row : rows)
        if (row[field::datum] >= from)
            takeAmounts(card, row);
}

Record instalmentOf(const Record& planned, const Table& instalments)
{
    Record instalment(instalments);
    // The fields are named one by one, so the id of the calendar row does not pass to the
    // instalment.
    instalment.copy(planned, {field::id_hlava, field::datum, field::splatka, field::zaloha, field::kuhrade});
    inHomeCurrency.base.write(instalment, inHomeCurrency.base.read(planned));
    inHomeCurrency.tax.write(instalment, inHomeCurrency.tax.read(planned));
    return instalment;
}

namespace {

QString rateText(const Decimal& rate)
{
    return AppKody::dph2str(rate).trimmed();
}

/// "Zákl.21%" of one rate; "Z.15/12%" of a rate that changed.
QString caption(const QString& one, const QString& two, const Decimal& first, const Decimal& last, bool both)
{
    return both ? two + rateText(first) + "/" + rateText(last) + "%" : one + rateText(first) + "%";
}

} // namespace

RateCaptions rateCaptions(const Company& company, const Records& rows)
{
    // An empty date means that none has been seen yet; the rows need not be sorted.
    Date first, last;
    for (const Record& row : rows) {
        const Date day = row[field::datum];
        if (first.isEmpty() || day < first)
            first = day;
        if (last.isEmpty() || day > last)
            last = day;
    }
    const VatRates atFirst = ratesOn(company, first);
    const VatRates atLast = ratesOn(company, last);
    // Within one year, or without rows, only the rate at the first date is shown.
    const bool oneYear = rows.empty() || first.year() == last.year();
    RateCaptions captions;
    for (const Slot slot : taxedSlots) {
        const Decimal early = atFirst[slot];
        const Decimal late = oneYear ? early : atLast[slot];
        Decimal shown = early;
        bool both = early != late;
        // With 10 early and 0 late, or the other way round, the caption shows 10 alone. With zero
        // at both ends the slot is skipped and its captions stay empty.
        if (slot == Slot::SecondReduced) {
            // A second reduced rate of zero is none: the slot shows the rate that there is, or nothing.
            both = !early.isZero() && !late.isZero() && !oneYear;
            if (early.isZero() && late.isZero())
                continue;
            shown = early.isZero() ? late : early;
        }
        captions.base[slot] = caption("Zákl.", "Z.", shown, late, both);
        captions.tax[slot] = caption("DPH ", "D.", shown, late, both);
    }
    return captions;
}

} // namespace kolt
