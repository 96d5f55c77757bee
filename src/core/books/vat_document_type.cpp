/*
 * Brings a VAT code to one spelling, trimmed and in upper case, before it becomes a document type.
 */
#include "books/vat_document_type.h"

#include "books/fields.h"

namespace kolt {

VatDocumentType VatDocumentType::parse(const QString& code)
{
    return VatDocumentType(code.trimmed().toUpper());
}

VatDocumentType vatTypeOf(const Record& record)
{
    return VatDocumentType::parse(valueOr(record, field::ex));
}

} // namespace kolt
