/*
 * Turns each VAT type into a list option whose value is the bare code, without the title.
 */
#include "app/vat_type_options.h"

#include "books/vat/vat_types.h"

namespace kolt {

Options vatTypeOptions(const QString& registerCode, const QString& pv)
{
    Options options;
    for (const VatType& type : AppKody::rozbaldantyp(registerCode, pv))
        options.push_back({type.code, type.code + "  " + type.title});
    return options;
}

} // namespace kolt
