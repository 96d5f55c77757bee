/*
 * Gathers the failed checks of a save in the order they are made, so that several can be reported
 * together.
 */
#include "books/document/field_refusals.h"

namespace kolt {

QStringList textsOf(const FieldRefusals& refusals)
{
    QStringList texts;
    for (const FieldRefusal& refusal : refusals)
        texts << refusal.text;
    return texts;
}

void refuseIf(FieldRefusals& refusals, bool failed, const AnyColumn& field, const QString& text)
{
    if (failed)
        refusals.push_back({field, text});
}

} // namespace kolt
