/*
 * Divides an amount of money over the fields of an `etrzby` record in the proportions of a
 * document's bases and taxes. chargedBy reads those weights, proportional divides the amount by
 * them, and addShare picks the fields by VAT type and adds to what the sale holds already.
 * DejPomery does this once for a document; DejPomery2 does it for each item of a receipt into one
 * record, so that the shares accumulate. The database is only read here.
 */
#include "books/sales/sale_amounts.h"

#include "books/invoice/profile.h"
#include "books/payments/payable_registers.h"
#include "books/totals/rounding.h"
#include "books/vat/vat_document_type.h"
#include "company/company.h"
#include "schema/cash.h"

namespace kolt {

namespace {

/// Where a sale keeps the amounts of one taxed slot.
struct SaleSlot {
    Slot slot;
    Column<Decimal> base, tax, usedGoods;
};

const std::array<SaleSlot, 3> saleSlots{{
    {Slot::Basic, Etrzby::zakl_dan1, Etrzby::dan1, Etrzby::pouzit_zboz1},
    {Slot::Reduced, Etrzby::zakl_dan2, Etrzby::dan2, Etrzby::pouzit_zboz2},
    {Slot::SecondReduced, Etrzby::zakl_dan3, Etrzby::dan3, Etrzby::pouzit_zboz3},
}};

constexpr SlotFields instalmentBases{{{"splatkaosv", "splatka0", "splatka5", "splatka22", "splatka3"}}};

/// The bases that the taxes of a record are charged on, with those taxes.
Breakdown chargedBy(const Record& record)
{
    // A table without an invoice profile gives null and falls through to the instalment names or
    // the plain bases. The taxes come from the same fields in all three cases.
    const InvoiceProfile* invoices = invoiceProfileOf(record.table());
    const SlotFields& bases = invoices && invoices->deductions       ? inHomeCurrency.remainingBase
                              : instalmentBases.isIn(record.table()) ? instalmentBases
                                                                     : inHomeCurrency.base;
    return {bases.read(record), inHomeCurrency.tax.read(record)};
}

/// The amount in the proportions of `weights`, with all that is not taxed in the zero slot.
Breakdown proportional(const Decimal& amount, const Breakdown& weights)
{
    // Exempt and zero share the first weight; the base and tax of each taxed slot follow. An
    // amount of 171 over 50 untaxed, 100 base and 21 tax gives 50, 100 and 21.
    std::vector<Decimal> flat{weights.base[Slot::Exempt] + weights.base[Slot::Zero]};
    for (const Slot slot : taxedSlots)
        flat.insert(flat.end(), {weights.base[slot], weights.tax[slot]});
    const std::vector<Decimal> parts = apportion(amount, flat);

    // The parts are read back in the order in which the weights were laid down, so the two loops
    // must change together.
    Breakdown shares;
    auto part = parts.begin();
    shares.base[Slot::Zero] = *part++;
    for (const Slot slot : taxedSlots) {
        shares.base[slot] = *part++;
        shares.tax[slot] = *part++;
    }
    return shares;
}

void addShare(Record& sale, const VatDocumentType& vatType, const Decimal& amount, Breakdown weights)
{
    if (vatType == VatDocumentType::travelServices()) {
        sale.add(Etrzby::celk_trzba, amount).add(Etrzby::cest_sluz, amount);
    } else if (vatType == VatDocumentType::usedGoods()) {
        // `weights` is a copy, so this leaves the caller's figures alone. With the untaxed weights
        // gone the whole amount lands in the used goods fields: 171 over 50 untaxed, 100 and 21
        // puts 171 in the basic one, not 121.
        weights.base[Slot::Exempt] = weights.base[Slot::Zero] = 0;
        const Breakdown shares = proportional(amount, weights);
        sale.add(Etrzby::celk_trzba, amount);
        for (const SaleSlot& place : saleSlots)
            sale.add(place.usedGoods, shares.base[place.slot] + shares.tax[place.slot]);
    } else if (vatType == VatDocumentType::reverseCharge() || vatType.isEuRegistration()) {
        // The tax's share is left out of the total too: 121 over a base of 100 and a tax of 21
        // reports 100.
        const Decimal withoutTax = sum(proportional(amount, weights).base);
        sale.add(Etrzby::celk_trzba, withoutTax).add(Etrzby::zakl_nepodl_dph, withoutTax);
    } else {
        const Breakdown shares = proportional(amount, weights);
        sale.add(Etrzby::celk_trzba, amount).add(Etrzby::zakl_nepodl_dph, shares.base[Slot::Zero]);
        for (const SaleSlot& place : saleSlots)
            sale.add(place.base, shares.base[place.slot]).add(place.tax, shares.tax[place.slot]);
    }
}

/// The paid document whose rates an item reports; other receivables lend none.
std::optional<Record> lenderOfRates(MoneyDocument receipt, const Record& item)
{
    const PayableRegister* payable =
        AppKody::dejSparAlias(parsePairingCode(item[field::sparevid]), receipt.direction());
    if (!paysDocument(item) || !payable || payable->sparevid == PairingCode::Other)
        return std::nullopt;
    return receipt.company.db.find(payable->documents, item[field::id_evid]);
}

} // namespace

const std::vector<Column<Decimal>>& saleAmountColumns()
{
    static const std::vector columns{Etrzby::celk_trzba,       Etrzby::zakl_nepodl_dph,
                                     Etrzby::zakl_dan1,        Etrzby::dan1,
                                     Etrzby::zakl_dan2,        Etrzby::dan2,
                                     Etrzby::zakl_dan3,        Etrzby::dan3,
                                     Etrzby::cest_sluz,        Etrzby::pouzit_zboz1,
                                     Etrzby::pouzit_zboz2,     Etrzby::pouzit_zboz3,
                                     Etrzby::urceno_cerp_zuct, Etrzby::cerp_zuct};
    return columns;
}

Record DejPomery(const Record& document, const Decimal& amount)
{
    Record sale(Etrzby::table());
    addShare(sale, vatTypeOf(document), amount, chargedBy(document));
    return sale;
}

Record DejPomery2(MoneyDocument receipt)
{
    Record sale(Etrzby::table());
    for (const Record& item : receipt.rows) {
        // Without a lender the item's own figures are the weights, and the VAT type is the
        // receipt's.
        const std::optional<Record> paid = lenderOfRates(receipt, item);
        addShare(sale, vatTypeOf(paid.value_or(receipt.header)), item[field::kcs], chargedBy(paid.value_or(item)));
    }
    return sale;
}

} // namespace kolt
