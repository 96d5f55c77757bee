/*
 * Ties the customer fields of an invoice header to what a change of customer brings with it. The
 * profile hands out callbacks for a customer taken, a number cleared and a name cleared, and a
 * filter of the customers offered. They hold a reference to the invoice, which must therefore
 * outlive the profile. Each change sets the header first and reprices the rows after it.
 */
#include "invoices/issued/header/customer.h"

#include "books/invoice/new_invoice.h"
#include "books/totals/discounts.h"
#include "company/keys/defaults.h"
#include "company/keys/receivables.h"
#include "invoices/issued/header/terms.h"
#include "invoices/issued/header/vat_type.h"
#include "invoices/issued/rows/header_changes.h"
#include "schema/partners.h"

namespace kolt {

namespace {

/// A discount that was typed for one customer does not pass to the next.
void priceForCustomer(Invoice& invoice)
{
    // Only the origin of the discount changes to found; whether it is an amount or a percentage is
    // kept.
    invoice.header.set(field::prirazkat,
                       hasDiscountAmount(invoice.header) ? discountKind::foundAmount : discountKind::foundPercent);
    dejpriznak(invoice);
    zmenradkyodb(invoice, invoice.lprepceny ? Repricing::Requested : Repricing::ForCustomer);
}

void takeSalesman(Invoice& invoice, const QString& salesman)
{
    // The former value has to be read before the header is overwritten, because the step that
    // follows the change needs it.
    const QString former = invoice.header[field::oscislo];
    invoice.header.set(field::oscislo, salesman);
    zmenaobchodnika(invoice, former);
}

void takePaymentForm(Invoice& invoice, const QString& usual)
{
    const QString former = invoice.header[field::foruhr];
    // A customer without a usual form of payment gets the company's default one.
    invoice.header.set(field::foruhr, usual.isEmpty() ? invoice.company[cVrkZakForUhr] : usual);
    paymentFormChanged(invoice, former);
}

void warnAbout(const Invoice& invoice, const Record& partner)
{
    const QString group = partner[Cisico::censkup].trimmed();
    // A blank group and "0" count alike.
    if (!invoice.textova() && !invoice.typyzpohledavek() && (group.isEmpty() || group == "0"))
        invoice.oMsg.Vystraha("Odběratel má cenovou skupinu 0. Budou se nabízet skladové ceny!", "Fakturace");
    // Only a credit below zero warns; exactly 0 stays silent.
    if (invoice.company[lVrkObjUpoKred] && partner[Cisico::lkredity] && partner[Cisico::kredityp] < 0)
        invoice.oMsg.Vystraha("Odběratel překročil svůj kredit!", "Kontrola odběratele");
}

void customerTaken(Invoice& invoice, const Record& partner)
{
    invoice.header.copy(partner, {field::censkup, field::prijemce, field::prijemce2});
    dopln_z_cisico(invoice.header, partner);
    takeSalesman(invoice, partner[Cisico::oscislo]);
    takePaymentForm(invoice, partner[Cisico::foruhr]);
    priceForCustomer(invoice);
    warnAbout(invoice, partner);
}

/// What the customer brought. The salesman and the due date stay.
void forgetCustomer(Invoice& invoice)
{
    invoice.header.clear({field::censkup, field::foruhr, field::prijemce, field::prijemce2, field::ucet, field::iban});
}

void numberCleared(Invoice& invoice)
{
    // The profile decides whether the name and the customer's other details go too; the fields
    // below are cleared either way.
    if (invoice.profile.forgetsClearedCustomer) {
        invoice.header.clear({field::nazodb});
        forgetCustomer(invoice);
    }
    invoice.header.clear({field::censkup, field::dic, field::platcedph});
    // A blank partner goes through the same step as a real one.
    dopln_z_cisico(invoice.header, Record(Cisico::table()));
    priceForCustomer(invoice);
}

void nameCleared(Invoice& invoice)
{
    forgetCustomer(invoice);
    priceForCustomer(invoice);
}

} // namespace

PartnerProfile customerProfile(Invoice& invoice)
{
    // Rows priced from stock cards hold the prices of the document's price group.
    const auto offered = [&invoice] {
        // The group is read whenever the filter is asked for, so it follows the header. With group
        // "2" and at least one row whose type is not 0, only customers of group "2" are offered;
        // with no such row there is no limit.
        const QString group = invoice.header[field::censkup];
        const bool hasStockRows = std::ranges::any_of(
            invoice.rows.records, [](const Record& row) { return static_cast<int>(row[field::typ]) != 0; });
        if (!invoice.profile.picksCustomerOfPriceGroup || group.isEmpty() || !hasStockRows)
            return Filter();
        return Filter(Cisico::censkup == group);
    };
    return {.ico = field::icoodb,
            .name = field::nazodb,
            .taken = [&invoice](const Record& partner) { customerTaken(invoice, partner); },
            .numberCleared = [&invoice] { numberCleared(invoice); },
            .nameCleared = [&invoice] { nameCleared(invoice); },
            .offered = offered};
}

void dopln_z_cisico(Record& invoice, const Record& partner)
{
    takeCustomersAddress(invoice, partner);
}

} // namespace kolt
