/*
 * Recomputes the prices and amounts of an invoice row after one of its values was set, and numbers
 * rows in order. The entry method takes one of three ways: a component row loses its discount, a
 * row of a text invoice is built from its amount alone, and any other follows the value that was
 * set. Each way works on cena, cenapjs, pocet and kcs in the row itself. The row's sums are
 * derived from those fields, so that step has to come last.
 */
#include "books/invoice/row_amounts.h"

#include "books/fields.h"
#include "books/totals/document_totals.h"
#include "books/vat/tax.h"
#include "books/vat/vat_types.h"
#include "schema/invoices.h"

namespace kolt {
namespace {

bool isText(const Record& row)
{
    return row[field::typ] == TypKarty::Text;
}

void amountFromPrice(Record& row)
{
    row.set(field::kcs, row[field::cenapjs] * row[field::pocet]);
}

// A negative percentage is a discount and a positive one a surcharge: 200 with -10 gives 200 * 90
// / 100 = 180.
void applyPercentage(Record& row)
{
    const Decimal price = row[field::cena] * (100 + row[field::sleva]) / 100;
    row.set(field::cenapjs, price).set(field::kcs, price * row[field::pocet]);
}

void dropDiscount(Record& row)
{
    row.set(field::sleva, 0).set(field::tiskslevy, false).set(field::cenapjs, row[field::cena]);
}

/// A text row, or one that has no price yet, takes the price as its own; on any other it amounts to a discount.
void takeTypedPrice(Record& row, const Decimal& price)
{
    row.set(field::cenapjs, price);
    if (isText(row) || row[field::cena].isZero()) {
        row.set(field::cena, price);
        return;
    }
    const Decimal percent = price * 100 / row[field::cena] - 100;
    // Only the percentage is clamped; the typed price stays in cenapjs as it is. A price of 180
    // against 200 gives -10.
    row.set(field::sleva, std::clamp(percent, Decimal(-9999), Decimal(99999))).set(field::tiskslevy, true);
}

void followAmount(Record& row)
{
    // An amount on a text row without a quantity counts as one piece. On other rows a zero
    // quantity zeroes the amount, which also keeps zero out of the division below.
    if (row[field::pocet].isZero() && isText(row) && !row[field::kcs].isZero())
        row.set(field::pocet, 1);
    if (row[field::pocet].isZero())
        row.set(field::kcs, 0);
    else
        takeTypedPrice(row, row[field::kcs] / row[field::pocet]);
}

/// An amount that differs from the product only by the rounding of the unit price stays, so that a credit note mirrors
/// its invoice to the heller.
void deriveAmountAgain(Record& row)
{
    const Decimal product = row[field::cenapjs] * row[field::pocet];
    const Decimal amount = row[field::kcs].abs();
    const Decimal tolerance = row[field::pocet].abs() * 0.00005_d + 0.005_d;
    // A text row may hold an amount without a price or a quantity, which the zero product would
    // wipe out.
    if (isText(row) && product.isZero())
        return;
    // Three pieces at 33.3333 make 99.9999; a stored 100 lies within the tolerance of 0.00515 and
    // stays, with the product's sign, so a quantity of -3 gives -100.
    row.set(field::kcs, (amount - product.abs()).abs() <= tolerance ? amount * product.sign() : product);
}

void follow(Record& row, PriceSource source)
{
    switch (source) {
    case PriceSource::Pocet:
        if (row[field::pocet].isZero() && !row[field::cena].isZero())
            dropDiscount(row);
        return amountFromPrice(row);
    case PriceSource::CenaPJS:
        takeTypedPrice(row, row[field::cenapjs]);
        return amountFromPrice(row);
    case PriceSource::Sleva:
        if (isText(row) || row[field::cena].isZero())
            return void(row.set(field::sleva, 0));
        row.set(field::tiskslevy, true);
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
    const Decimal quantity = row[field::pocet];
    if (row[field::cena] == row[field::cenapjs])
        dropDiscount(row);
    // With equal prices the amount is taken over as it stands, so rounding leaves no false
    // discount: 100 for 3 pieces at 33.3333 gives a slevarad of 0, not -0.0001.
    row.set(field::cenarad, row[field::cena] == row[field::cenapjs] ? row[field::kcs] : row[field::cena] * quantity);
    row.set(field::kcrad, row[field::kcs]);
    row.set(field::slevamjp, row[field::cena] - row[field::cenapjs])
        .set(field::slevarad, row[field::cenarad] - row[field::kcs]);
    row.set(field::phekcrad, row[field::phekc] * quantity).set(field::spotdanrad, row[field::spotdanpj] * quantity);
}

} // namespace

void DejCenuPJS(Record& row, PriceSource source, bool ofTextInvoice)
{
    if (isComponentRow(row)) {
        dropDiscount(row);
        amountFromPrice(row);
    } else if (ofTextInvoice) {
        row.set(field::pocet, 1).set(field::cena, row[field::kcs]).set(field::cenapjs, row[field::kcs]);
    } else {
        follow(row, source);
    }
    if (source != PriceSource::Prepocet)
        row.set(field::kodslevy, "");
    completeSums(row);
}

void dejPoradiRadku(Records& rows)
{
    int position = 0;
    for (Record& row : rows)
        row.set(field::pc, ++position);
}

} // namespace kolt
