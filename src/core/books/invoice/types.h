#pragma once

#include "schema/invoices.h"

// What an invoicing type says of the invoice that has it.

namespace kolt {

/// The rows are plain texts with an amount.
constexpr bool textova(TypFa type)
{
    using enum TypFa;
    return type == Textova || type == DleTextoveZalohove || type == TextovaPoh || type == DleTextoveZalohovePoh;
}

/// The rows are priced from the small price list.
constexpr bool cenikovamala(TypFa type)
{
    return type == TypFa::Cenikova || type == TypFa::DleZalohovePoh || type == TypFa::DleViceZalohovychPoh;
}

/// The type belongs to the receivables menu.
constexpr bool typyzpohledavek(TypFa type)
{
    return type >= TypFa::BezRadku && type <= TypFa::DleZalohoveBezRadku;
}

/// The invoice has only a typed VAT breakdown.
constexpr bool isWithoutRows(TypFa type)
{
    return type == TypFa::BezRadku || type == TypFa::DleZalohoveBezRadku;
}

/// The rows come from delivery notes, this company's or another's.
constexpr bool isFromDeliveryNotes(TypFa type)
{
    return (type >= TypFa::DleDodacihoListu && type <= TypFa::Sberna) ||
           (type >= TypFa::DleDlJineFirmy && type <= TypFa::SbernaJineFirmy);
}

/// The rows are stock cards that no delivery note has issued, so the invoice issues them itself.
constexpr bool issuesStock(TypFa type)
{
    return type == TypFa::Skladova || type == TypFa::DleZalohove || type == TypFa::DleViceZalohovych;
}

} // namespace kolt
