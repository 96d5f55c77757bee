/*
 * Writes the closing sums of an ISDOC invoice: the VAT breakdown by rate, the totals of the whole
 * document and the payment details. The amounts are picked by small callbacks that take a set of
 * totals, so one formula serves both the home and the foreign sums of the document. Elements
 * follow the order of the calls, so moving a call moves its element in the file. Nothing here
 * changes the document.
 */
#include "books/exchange/isdoc_writer.h"
#include "books/exchange/payment_means.h"

namespace kolt {
namespace {

using Totals = TradeDocument::Totals;

// Exempt supplies have no breakdown entry of their own, so wherever the zero slot is reported
// their bases are added here.
Decimal untaxed(const SlotAmounts& bases)
{
    return bases[Slot::Zero] + bases[Slot::Exempt];
}

// Looks at each part separately, because a slot fully settled by advances still counts: a whole
// base of 100 less an advance of 100 leaves 0, yet the slot must be listed.
bool hasAmounts(const Totals& totals, Slot slot)
{
    return !totals.wholeBase[slot].isZero() || !totals.remaining.base[slot].isZero() ||
           !totals.remaining.tax[slot].isZero() || !totals.advances.base[slot].isZero();
}

} // namespace

// The foreign amount comes before the home one, the reverse of writeTotal, so the two are not
// interchangeable.
void IsdocWriter::writeForeignAndHome(const QString& name, const Decimal& foreign, const Decimal& home)
{
    if (m_document.isForeign)
        m_xml.element(name + "Curr", foreign);
    m_xml.element(name, home);
}

// The callback runs on the foreign totals even for a document in home currency; only the element
// is left out then.
void IsdocWriter::writeRecapitulated(const QString& name, const Amount& amount)
{
    writeForeignAndHome(name, amount(m_document.foreign), amount(m_document.home));
}

void IsdocWriter::writeTotal(const QString& name, const Amount& amount)
{
    m_xml.element(name, amount(m_document.home));
    if (m_document.isForeign)
        m_xml.element(name + "Curr", amount(m_document.foreign));
}

void IsdocWriter::writeTaxTotal()
{
    m_xml.group("TaxTotal", [&] {
        writeTaxSubTotal(Slot::Basic);
        writeTaxSubTotal(Slot::Reduced);
        // Either currency having an amount is enough to list the slot, so that no sum is missing
        // from the breakdown under a profile that normally omits this rate.
        if (m_profile.listsSecondReducedRate || hasAmounts(m_document.home, Slot::SecondReduced) ||
            hasAmounts(m_document.foreign, Slot::SecondReduced))
            writeTaxSubTotal(Slot::SecondReduced);
        writeTaxSubTotal(Slot::Zero);
        // Tax left after the advances, summed over all slots, not the tax of the whole supply.
        writeRecapitulated("TaxAmount", [](const Totals& t) { return sum(t.remaining.tax); });
    });
}

/// A taxed slot shows what is left after the advances. The zero slot takes in the exempt supplies and shows the whole
/// bases, because their advances go as paid deposits.
void IsdocWriter::writeTaxSubTotal(Slot slot)
{
    const bool zero = slot == Slot::Zero;
    const Amount base = [=](const Totals& t) { return zero ? untaxed(t.wholeBase) : t.remaining.base[slot]; };
    const Amount tax = [=](const Totals& t) { return t.remaining.tax[slot]; };
    const Amount claimedBase = [=](const Totals& t) { return zero ? untaxed(t.advances.base) : t.advances.base[slot]; };
    const Amount claimedTax = [=](const Totals& t) { return t.advances.tax[slot]; };

    // Only the place of the tax depends on `taxFirst`; the inclusive amount is always the sum of
    // the same two callbacks.
    const auto writeAmounts = [&](const QString& prefix, const Amount& net, const Amount& vat, bool taxFirst) {
        writeRecapitulated(prefix + "TaxableAmount", net);
        if (taxFirst)
            writeRecapitulated(prefix + "TaxAmount", vat);
        writeRecapitulated(prefix + "TaxInclusiveAmount", [&](const Totals& t) { return net(t) + vat(t); });
        if (!taxFirst)
            writeRecapitulated(prefix + "TaxAmount", vat);
    };
    m_xml.group("TaxSubTotal", [&] {
        writeAmounts("", base, tax, m_profile.taxComesFirst);
        writeAmounts("AlreadyClaimed", claimedBase, claimedTax, true);
        // The difference repeats the first group because a taxed slot is already net: with 600
        // left after an advance of 400, it writes 600, 400 and 600. Subtracting the claimed part
        // again would count the advance twice.
        writeAmounts("Difference", base, tax, true);
        m_xml.group("TaxCategory", [&] {
            m_xml.element("Percent", m_document.rates[slot]);
            if (m_profile.hasVatRegimes)
                m_xml.flag("VATApplicable", m_document.vatApplies);
            // Written only when it is true, whereas VATApplicable is written with either value.
            if (m_profile.hasVatRegimes && m_document.isReverseCharge)
                m_xml.flag("LocalReverseChargeFlag", true);
        });
    });
}

void IsdocWriter::writeMonetaryTotal()
{
    // An advance at the zero rate was never taxed, so it is not among those already claimed.
    const Amount claimedBase = [](const Totals& t) { return sum(t.advances.base) - t.advances.base[Slot::Zero]; };
    m_xml.group("LegalMonetaryTotal", [&] {
        writeTotal("TaxExclusiveAmount", [](const Totals& t) { return sum(t.wholeBase); });
        // The whole tax is put together from the part left and the part taxed with the advances,
        // such as 126 + 84 = 210.
        writeTotal("TaxInclusiveAmount",
                   [](const Totals& t) { return sum(t.wholeBase) + sum(t.remaining.tax) + sum(t.advances.tax); });
        writeTotal("AlreadyClaimedTaxExclusiveAmount", claimedBase);
        // With advance bases of 400 at the basic rate and 300 at the zero rate, and a tax of 84,
        // this gives 484; the 300 stays out.
        writeTotal("AlreadyClaimedTaxInclusiveAmount",
                   [&](const Totals& t) { return claimedBase(t) + sum(t.advances.tax); });
        writeTotal("DifferenceTaxExclusiveAmount", [](const Totals& t) { return sum(t.remaining.base); });
        writeTotal("DifferenceTaxInclusiveAmount", [](const Totals& t) { return t.remaining.total(); });
        writeTotal("PayableRoundingAmount", &Totals::rounding);
        // The untaxed advances appear here as what they took off the untaxed bases: 500 in whole
        // with 200 remaining gives 300.
        writeTotal("PaidDepositsAmount",
                   [](const Totals& t) { return untaxed(t.wholeBase) - untaxed(t.remaining.base); });
        writeTotal("PayableAmount", &Totals::payable);
    });
}

void IsdocWriter::writePayment()
{
    const TradeDocument::Payment& payment = m_document.payment;
    m_xml.group("PaymentMeans", [&] {
        m_xml.group("Payment", [&] {
            // A single amount in the document's own currency, with no second element for the other
            // one.
            m_xml.element("PaidAmount", m_document.inOwnCurrency().payable);
            m_xml.element("PaymentMeansCode", isdocPaymentMeans(payment.form));
            m_xml.group("Details", [&] {
                // Without a due date the day of issue stands in, so the element always gets a date
                // from the document.
                m_xml.element("PaymentDueDate", payment.due.isEmpty() ? m_document.issued : payment.due);
                m_xml.element("ID", payment.account);
                m_xml.element("BankCode", payment.bankCode);
                m_xml.element("Name", payment.bankName);
                m_xml.element("IBAN", payment.iban);
                m_xml.element("BIC", payment.bic);
                m_xml.element("VariableSymbol", payment.variableSymbol);
                m_xml.element("ConstantSymbol", payment.constantSymbol);
                m_xml.element("SpecificSymbol");
            });
        });
    });
}

} // namespace kolt
