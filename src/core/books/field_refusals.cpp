/*
 * Collects the refusals' texts in their order, duplicates and empty ones included.
 */
#include "books/field_refusals.h"

namespace kolt {

QStringList textsOf(const FieldRefusals& refusals)
{
    QStringList texts;
    for (const FieldRefusal& refusal : refusals)
        texts << refusal.text;
    return texts;
}

} // namespace kolt
