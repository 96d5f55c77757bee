/*
 * Applies the consequences of a new VAT type, EU country or price method to the header, the rows
 * and the totals. checkVatType() refuses impossible combinations by throwing, while the change
 * handlers clear what the new type does not allow and recompute. Both the type and the kind end in
 * dejpriznak(), so the price method is settled last.
 */
#include "invoices/issued/header/vat_type.h"

#include "books/invoice/row_prices.h"
#include "books/vat/vat_document_type.h"
#include "company/keys/edition.h"
#include "company/keys/stock.h"
#include "documents/header/eu_rates.h"
#include "schema/code_lists.h"

namespace kolt {

namespace {

bool dejPriznakDPH(Company& company, const Record& header)
{
    // The setting decides who is asked: the warehouse, whose bezdph flag must be unset, or the
    // price group, whose zpetdan flag must be set. If no record matches, prices are without VAT.
    if (company[lVrkSklTypCeny])
        return company.db.exists(Cisskl::sklad == header[field::sklad] && !Cisskl::bezdph);
    return company.db.exists(Ciscsk::censkup == DejCenSku(company, header) && Ciscsk::zpetdan);
}

void leaveEuRegistration(Invoice& invoice)
{
    // Both values are read before they are cleared, because they decide afterwards whether the
    // rows must be converted back and the invoice recomputed.
    const QString country = invoice.header[field::kodsazeu];
    const bool admittedFormerRates = valueOr(invoice.header, field::vicesazeb);
    invoice.header.clear({field::kodsazeu}).clearKept({Poh1::vicesazeb});
    if (!country.isEmpty())
        ZmenaKodSazEu(invoice.company, invoice.rows.records, {}, country);
    if (!country.isEmpty() || admittedFormerRates)
        invoice.VypFaktur();
}

// With rows the tax is simply computed again. A typed breakdown cannot be derived, so missing tax
// only brings a warning, and tax that the type forbids is dropped.
void taxabilityChanged(Invoice& invoice)
{
    if (!invoice.isWithoutRows())
        invoice.VypFaktur();
    else if (lacksTax(invoice.header))
        invoice.oMsg.Vystraha(QString("Faktura s typem %1 má obsahovat DPH. Opravte.").arg(invoice.header[field::ex]),
                              invoice.profile.title);
    else
        dropForbiddenTax(invoice.document(), [&invoice] { invoice.VypFaktur(); });
}

} // namespace

bool choosesVatMethod(const Company& company, TypFa type)
{
    return typyzpohledavek(type) || (type == TypFa::Textova && (company[lVrkSklTypCeny] || company[llParKoltUcto]));
}

void dejpriznak(Invoice& invoice)
{
    if (invoice.type() == TypFa::Sberna || choosesVatMethod(invoice.company, invoice.type()))
        return;
    const bool withVat = dejPriznakDPH(invoice.company, invoice.header);
    // An unchanged flag ends here, which spares the invoice a needless recomputation.
    if (withVat == invoice.header[field::lsdph])
        return;
    invoice.header.set(field::lsdph, withVat);
    invoice.VypFaktur();
}

void checkVatType(const Invoice& invoice)
{
    const VatDocumentType type = vatTypeOf(invoice.header);
    const auto hasOwnType = [](const Record& row) { return !row[field::ex].isEmpty(); };
    // A single row with its own type is enough to refuse a type outside VAT.
    if (type.isOutsideVat() && std::ranges::any_of(invoice.rows.records, hasOwnType))
        throw Refusal(QString("Pro typ daňového dokladu %1 nemůže být vyplněn i typ v řádcích!").arg(type.code()),
                      invoice.profile.title);
    if (type == VatDocumentType::reverseCharge() && invoice.header[field::lsdph])
        throw Refusal(grossPricesUnderReverseCharge, invoice.profile.title);
}

void vatTypeChanged(Invoice& invoice, const Value& former)
{
    const VatDocumentType type = vatTypeOf(invoice.header);
    if (!type.takesSupplyCode())
        invoice.header.clearKept({Poh1::kodpln});
    if (!type.isEuRegistration())
        leaveEuRegistration(invoice);
    // Only a switch between types that compute tax and types that do not matters here; a change
    // within either group leaves the amounts alone.
    if (type.computesTax() != VatDocumentType::parse(former.text()).computesTax())
        taxabilityChanged(invoice);
    dejpriznak(invoice);
}

void euCountryChanged(Invoice& invoice, const Value& former)
{
    // An emptied country changes nothing here; leaveEuRegistration() turns the rows back when the
    // type itself changes.
    if (invoice.header[field::kodsazeu].isEmpty())
        return;
    ZmenaKodSazEu(invoice.company, invoice.rows.records, invoice.header[field::kodsazeu], former.text());
    if (invoice.isWithoutRows())
        invoice.breakdown.vypdan();
    else
        invoice.VypFaktur();
}

} // namespace kolt
