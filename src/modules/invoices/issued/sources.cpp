#include "invoices/issued/sources.h"

#include "app/register/code_list.h"
#include "ui/grid.h"

namespace kolt {

Page sourcesPage(Invoice& invoice, const Item& heading)
{
    const auto type = [&invoice] {
        return invoice.editor.hasRecord() ? captionOf(invoice.profile, invoice.type()) : QString();
    };
    const QString typeCaption = invoice.profile.typeCaption;
    // clang-format off
    return {"Zdr&oje", Stack{
        heading,
        Row{shownValue(typeCaption, types::Name(60), type).width(55),
            field("Řádky faktury v cizí měně", field::radkycizi).readOnly()
                .tooltip("Příznak \"řádky faktury zadávat přímo v cizí měně\"."),
            field("Měna", field::mena).readOnly()},
        Grid(invoice.sources, captionedFields(*invoice.profile.sources)).readOnly(),
    }};
    // clang-format on
}

} // namespace kolt
