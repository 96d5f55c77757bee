/*
 * Closes an invoice that a payment has just settled within the tolerance by adding up to two more
 * payments through applyPayment(): one for what is left of the total, then, for a foreign invoice,
 * one in crowns alone for the difference of rates. The second is reckoned from the invoice as the
 * first has left it, so their order matters.
 */
#include "books/payments/remainders.h"

#include "books/currency.h"
#include "company/company.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

/// The expected entry of the invoice points to its payment.
void pointExpectedEntry(Database& db, const Record& invoice, const Column<Id>& link, Id payment)
{
    if (const Id entry = invoice[field::id_denik]; entry != 0)
        db.update(Query(Uct9::table()).where(Uct9::id == entry), {{link, payment}});
}

bool isHome(const Company& company, const Record& invoice)
{
    return isHomeCurrency(company, invoice[field::mena]);
}

} // namespace

void settleRemainders(Company& company, const Record& head, const Record& paying, const PaidRule& rule)
{
    const Pairing pairing = pairingOf(paying, head[field::pv]);
    const PayableRegister* payable = AppKody::dejSparAlias(pairing.code(), pairing.direction());
    if (!payable || pairing.code() != PairingCode::Invoice)
        return;
    Database& db = company.db;
    Record invoice = db.get(payable->documents, pairing.id_evid);
    if (!isSettled(company, invoice))
        return;
    const Record payment = paymentFor(company, head, paying, invoice);
    const bool home = isHome(company, invoice);

    // Overpaid leaves a negative rest: of a total of 100.00, payments of 99.98 give 0.02 and
    // payments of 100.03 give -0.03.
    if (const Decimal rest = invoice[field::castka] - invoice[field::zaplcastka]; !rest.isZero()) {
        const Decimal headRate = valueOr(head, field::kurz, 1);
        // A head without a rate counts as 1, and for a foreign invoice a head rate of 1 gives way
        // to the invoice's own.
        const Decimal rate = home ? Decimal(1) : headRate == 1 ? invoice[field::kurz] : headRate;
        Record rounding = payment;
        rounding.set(field::zaplkurz, rate).set(field::zaplcastka, rest).set(field::hv, true);
        rounding.set(field::zaplkcs, home ? rest : AppKody::Castka_Cizi_Kc(company, rest, invoice[field::mena], rate));
        pointExpectedEntry(db, invoice, Uct9::id_plat, applyPayment(company, rounding, rule));
        // The rounding payment has changed the paid sums in the database, and the exchange
        // difference below needs the new ones.
        invoice = db.get(payable->documents, invoice.id());
    }
    if (home)
        return;
    const Decimal crowns =
        AppKody::Castka_Cizi_Kc(company, invoice[field::zaplcastka], invoice[field::mena], invoice[field::kurz]);
    if (const Decimal difference = crowns - invoice[field::zaplkcs]; !difference.isZero()) {
        Record exchange = payment;
        exchange.set(field::zaplkurz, 0).set(field::zaplcastka, 0).set(field::zaplkcs, difference).set(field::kr, true);
        pointExpectedEntry(db, invoice, Uct9::id_plakr, applyPayment(company, exchange, rule));
    }
}

} // namespace kolt
