/*
 * Turns a row's text into a VAT code and back, telling exempt and blank apart by kind, since both
 * have the rate 0.
 */
#include "books/vat/vat_code.h"

namespace kolt {

VatCode VatCode::parse(const QString& text)
{
    const QString code = text.trimmed();
    if (code.compare("os", Qt::CaseInsensitive) == 0)
        return exempt();
    const auto rate = code.isEmpty() ? std::nullopt : Decimal::parse(code);
    return rate ? VatCode(*rate) : VatCode();
}

VatCode VatCode::exempt()
{
    VatCode code;
    code.m_kind = Kind::Exempt;
    return code;
}

QString VatCode::toString() const
{
    // Pads to two characters: 0 becomes " 0", 21 stays.
    if (m_kind == Kind::Rate)
        return m_rate.toString().rightJustified(2);
    return isExempt() ? "os" : "";
}

} // namespace kolt
