/*
 * Keeps the price, percentage, count and amount of a row in step after one of them changes.
 * DejCenuPJS picks a rule by the kind of row and by the PriceSource that changed, and the rule
 * settles cena, cenapjs, sleva and kcs. completeSums has to run last, because it derives the
 * remaining sums from those four and from pocet.
 */
#include "invoices/issued/rows/amounts.h"

#include "books/document_totals.h"
#include "books/tax.h"
#include "books/vat_types.h"
#include "schema/invoices.h"

namespace kolt {
namespace {

using R = Poh1r;

bool isText(const Record& row)
{
    return row[R::typ] == TypKarty::Text;
}

void amountFromPrice(Record& row)
{
    row.set(R::kcs, row[R::cenapjs] * row[R::pocet]);
}

// sleva is signed, so a reduction is negative: cena 200 with sleva -10 gives cenapjs 180, and a
// count of 3 then gives kcs 540.
void applyPercentage(Record& row)
{
    const Decimal price = row[R::cena] * (100 + row[R::sleva]) / 100;
    row.set(R::cenapjs, price).set(R::kcs, price * row[R::pocet]);
}

void dropDiscount(Record& row)
{
    row.set(R::sleva, 0).set(R::tiskslevy, false).set(R::cenapjs, row[R::cena]);
}

/// A text row, or one that has no price yet, takes the price as its own; on any other it amounts to a discount.
void takeTypedPrice(Record& row, const Decimal& price)
{
    row.set(R::cenapjs, price);
    if (isText(row) || row[R::cena].isZero()) {
        row.set(R::cena, price);
        return;
    }
    // A price of 90 against cena 100 gives -10. A zero cena has already returned above, so the
    // division is defined.
    const Decimal percent = price * 100 / row[R::cena] - 100;
    row.set(R::sleva, std::clamp(percent, Decimal(-9999), Decimal(99999))).set(R::tiskslevy, true);
}

// The typed amount is kept and the unit price is worked back from it: kcs 360 for a count of 4
// gives 90. A zero count cannot be divided by, so a text row with an amount gets a count of 1, and
// otherwise the amount becomes zero.
void followAmount(Record& row)
{
    if (row[R::pocet].isZero() && isText(row) && !row[R::kcs].isZero())
        row.set(R::pocet, 1);
    if (row[R::pocet].isZero())
        row.set(R::kcs, 0);
    else
        takeTypedPrice(row, row[R::kcs] / row[R::pocet]);
}

/// An amount that differs from the product only by the rounding of the unit price stays, so that a credit note mirrors
/// its invoice to the heller.
void deriveAmountAgain(Record& row)
{
    const Decimal product = row[R::cenapjs] * row[R::pocet];
    const Decimal amount = row[R::kcs].abs();
    // A count of 3 at 33.3333 gives 99.9999 with a tolerance of 0.00515, so a kcs of 100 stays
    // 100. A count of -3 gives -100, because the sign comes from the product.
    const Decimal tolerance = row[R::pocet].abs() * 0.00005_d + 0.005_d;
    if (isText(row) && product.isZero())
        return;
    row.set(R::kcs, (amount - product.abs()).abs() <= tolerance ? amount * product.sign() : product);
}

void follow(Record& row, PriceSource source)
{
    switch (source) {
    case PriceSource::Pocet:
        if (row[R::pocet].isZero() && !row[R::cena].isZero())
            dropDiscount(row);
        return amountFromPrice(row);
    case PriceSource::CenaPJS:
        takeTypedPrice(row, row[R::cenapjs]);
        return amountFromPrice(row);
    case PriceSource::Sleva:
        if (isText(row) || row[R::cena].isZero())
            return void(row.set(R::sleva, 0));
        row.set(R::tiskslevy, true);
        return applyPercentage(row);
    case PriceSource::CenaPJ:
        return applyPercentage(row);
    case PriceSource::Cenarad:
        return followAmount(row);
    case PriceSource::Prepocet:
        return deriveAmountAgain(row);
    }
}

void completeSums(Record& row)
{
    const Decimal quantity = row[R::pocet];
    if (row[R::cena] == row[R::cenapjs])
        dropDiscount(row);
    // Without a discount kcs is taken over instead of being multiplied again, so a rounded unit
    // price does not turn up in slevarad as a discount.
    row.set(R::cenarad, row[R::cena] == row[R::cenapjs] ? row[R::kcs] : row[R::cena] * quantity);
    row.set(R::kcrad, row[R::kcs]);
    row.set(R::slevamjp, row[R::cena] - row[R::cenapjs]).set(R::slevarad, row[R::cenarad] - row[R::kcs]);
    row.set(R::phekcrad, row[R::phekc] * quantity).set(R::spotdanrad, row[R::spotdanpj] * quantity);
}

} // namespace

void DejCenuPJS(Record& row, PriceSource source, bool ofTextInvoice)
{
    if (isComponentRow(row)) {
        dropDiscount(row);
        amountFromPrice(row);
    } else if (ofTextInvoice) {
        row.set(R::pocet, 1).set(R::cena, row[R::kcs]).set(R::cenapjs, row[R::kcs]);
    } else {
        follow(row, source);
    }
    if (source != PriceSource::Prepocet)
        row.set(R::kodslevy, "");
    completeSums(row);
}

void dejPoradiRadku(Records& rows)
{
    int position = 0;
    for (Record& row : rows)
        row.set(R::pc, ++position);
}

} // namespace kolt
