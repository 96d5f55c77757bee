/*
 * Normalises a stored type code and answers for its traits and title by looking it up in the table
 * of VAT types at each call.
 */
#include "books/vat/vat_document_type.h"

#include "books/fields.h"

namespace kolt {

VatDocumentType VatDocumentType::parse(const QString& code)
{
    return VatDocumentType(code.trimmed().toUpper());
}

bool VatDocumentType::has(VatType::Trait trait) const
{
    const VatType* type = findVatType(m_code);
    // Blank and unknown codes have no row, hence no trait.
    return type && (type->traits & trait);
}

QString VatDocumentType::title() const
{
    const VatType* type = findVatType(m_code);
    return type ? type->title : QString();
}

VatDocumentType vatTypeOf(const Record& record)
{
    return VatDocumentType::parse(valueOr(record, field::ex));
}

} // namespace kolt
