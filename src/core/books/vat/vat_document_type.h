#pragma once

#include "books/vat/vat_types.h"
#include "store/record.h"

namespace kolt {

/// The VAT document type of a document, parsed once from the `ex` that it stores: how it enters the VAT return.
class VatDocumentType {
public:
    /// Blank: no type chosen.
    VatDocumentType() = default;
    /// In any case, blanks around it ignored. A text that is no type keeps its code and has no trait.
    static VatDocumentType parse(const QString& code);

    // The types that the rules name.
    /// "D1", a domestic taxable supply: a VAT payer's first choice.
    static VatDocumentType domestic() { return VatDocumentType("D1"); }
    /// "NE", the document of one who pays no VAT: the others' first choice.
    static VatDocumentType nonPayer() { return VatDocumentType("NE"); }
    /// The first choice of a new document: a VAT payer's or another's.
    static VatDocumentType usual(bool vatPayer) { return vatPayer ? domestic() : nonPayer(); }
    /// "DS", a simplified tax document.
    static VatDocumentType simplified() { return VatDocumentType("DS"); }
    /// "DZ", the tax document of a received payment in advance.
    static VatDocumentType advancePayment() { return VatDocumentType("DZ"); }
    /// "ZV", a special correction or settlement of the tax.
    static VatDocumentType specialCorrection() { return VatDocumentType("ZV"); }
    /// "OS", any other document outside VAT, such as a payment.
    static VatDocumentType otherOutside() { return VatDocumentType("OS"); }
    /// "ZZ", the supplier's side of a reverse charge: the customer owes the tax.
    static VatDocumentType reverseCharge() { return VatDocumentType("ZZ"); }
    /// "IM", an import whose tax the payer assesses himself.
    static VatDocumentType importSelfAssessed() { return VatDocumentType("IM"); }
    /// "ZR", the special scheme of travel services.
    static VatDocumentType travelServices() { return VatDocumentType("ZR"); }
    /// "ZP", the special scheme of used goods.
    static VatDocumentType usedGoods() { return VatDocumentType("ZP"); }
    /// "PO", a correction with a supply code.
    static VatDocumentType otherCorrection() { return VatDocumentType("PO"); }
    /// "SH", a supply reported only in the EC sales list.
    static VatDocumentType summaryOnly() { return VatDocumentType("SH"); }
    /// "U1", goods delivered to another member state.
    static VatDocumentType euGoods() { return VatDocumentType("U1"); }
    /// "U5", a service supplied to another member state, whose customer owes the tax.
    static VatDocumentType euService() { return VatDocumentType("U5"); }
    /// "U6", goods delivered in a triangular trade.
    static VatDocumentType triangularTrade() { return VatDocumentType("U6"); }

    bool isBlank() const { return m_code.isEmpty(); }
    bool has(VatType::Trait trait) const;
    /// An issued document of the type computes VAT.
    bool computesTax() const { return has(VatType::Taxed); }
    /// An invoice of the type takes a supply code.
    bool takesSupplyCode() const { return has(VatType::SupplyCode); }
    /// A money receipt of the type takes a supply code: fewer types than an invoice, for the EC sales list alone and
    /// another member state's registration have codes of their own.
    bool receiptTakesSupplyCode() const { return has(VatType::ReceiptSupplyCode); }
    /// A document kind that prefills the type prefills its supply code too.
    bool prefillTakesSupplyCode() const { return has(VatType::PrefillSupplyCode); }
    /// An invoice row of the type may be at the exempt rate.
    bool mayBeExemptRow() const { return has(VatType::ExemptRows); }
    /// An invoice of the type may hold rows of the domestic reverse charge at zero rate.
    bool holdsReverseChargeRows() const { return has(VatType::ReverseChargeRows); }
    /// An imported line at 0 % under the type is an exempt supply rather than one at the zero rate.
    bool zeroIsExempt() const { return has(VatType::ZeroExempt); }
    /// The date of supply may lie at most 15 days after the issue.
    bool hasSupplyDeadline() const { return has(VatType::SupplyDeadline); }
    /// "OS" or "NE": the document enters no VAT return.
    bool isOutsideVat() const { return has(VatType::OutsideVat); }
    /// Taxed under a registration in another EU country, which the document names.
    bool isEuRegistration() const { return has(VatType::EuRegistration); }
    /// A domestic supply, whose exchange rate may follow the date of supply.
    bool isDomestic() const { return has(VatType::Domestic); }
    /// As `ex` stores it.
    const QString& code() const { return m_code; }
    /// Empty for a text that is no type.
    QString title() const;

    bool operator==(const VatDocumentType&) const = default;

private:
    explicit VatDocumentType(const QString& code) : m_code(code) {}

    QString m_code;
};

/// Of a header or row of any table that has `ex`; blank for one that has none.
VatDocumentType vatTypeOf(const Record& record);

} // namespace kolt
