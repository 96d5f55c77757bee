#include "books/vat_document_type.h"

#include "books/fields.h"

namespace kolt {

VatDocumentType VatDocumentType::parse(const QString& code)
{
    return VatDocumentType(code.trimmed().toUpper());
}

VatDocumentType VatDocumentType::domestic()
{
    return VatDocumentType("D1");
}

VatDocumentType VatDocumentType::nonPayer()
{
    return VatDocumentType("NE");
}

VatDocumentType VatDocumentType::otherOutside()
{
    return VatDocumentType("OS");
}

VatDocumentType VatDocumentType::reverseCharge()
{
    return VatDocumentType("ZZ");
}

VatDocumentType VatDocumentType::importSelfAssessed()
{
    return VatDocumentType("IM");
}

VatDocumentType VatDocumentType::travelServices()
{
    return VatDocumentType("ZR");
}

VatDocumentType VatDocumentType::usedGoods()
{
    return VatDocumentType("ZP");
}

VatDocumentType VatDocumentType::otherCorrection()
{
    return VatDocumentType("PO");
}

VatDocumentType VatDocumentType::summaryOnly()
{
    return VatDocumentType("SH");
}

VatDocumentType vatTypeOf(const Record& record)
{
    return VatDocumentType::parse(valueOr(record, field::ex));
}

} // namespace kolt
