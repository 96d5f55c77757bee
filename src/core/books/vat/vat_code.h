#pragma once

#include "base/decimal.h"

namespace kolt {

/// The VAT code of a row: a rate ("21", " 0", "5,5"), exempt ("os" in any case), or blank for an amount outside VAT.
class VatCode {
public:
    VatCode() = default;
    explicit VatCode(const Decimal& rate) : m_kind(Kind::Rate), m_rate(rate) {}

    /// A text that is no code reads as blank.
    static VatCode parse(const QString& text);
    static VatCode exempt();

    bool isBlank() const { return m_kind == Kind::Blank; }
    bool isExempt() const { return m_kind == Kind::Exempt; }
    /// In percent; 0 for the blank and the exempt code.
    const Decimal& rate() const { return m_rate; }
    /// As a row stores it.
    QString toString() const;

    bool operator==(const VatCode&) const = default;

private:
    enum class Kind { Blank, Exempt, Rate };

    Kind m_kind = Kind::Blank;
    Decimal m_rate;
};

namespace AppKody {

/// The code that a row stores for a rate. For a caption, trim it.
inline QString dph2str(const Decimal& rate)
{
    return VatCode(rate).toString();
}

/// The rate of a stored code.
inline Decimal dph2val(const QString& code)
{
    return VatCode::parse(code).rate();
}

} // namespace AppKody
} // namespace kolt
