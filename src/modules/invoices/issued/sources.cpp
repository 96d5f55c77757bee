#include "invoices/issued/sources.h"

#include "schema/advances.h"
#include "schema/stock.h"
#include "ui/grid.h"

namespace kolt {

Page sourcesPage(Invoice& invoice, const Item& heading)
{
    const auto type = [&invoice] { return invoice.editor.hasRecord() ? captionOf(invoice.type()) : QString(); };
    // clang-format off
    return {"Zdr&oje", Stack{
        heading,
        Row{shownValue("Typ fakturace:", types::Name(60), type).width(55),
            field("Řádky faktury v cizí měně", field::radkycizi).readOnly()},
        Grid(invoice.sources,
             {field(Poh1z::dl_zbozi), field(Poh1z::objednavky), field(Poh1z::zalohy), field(Poh1z::prodejky)}).readOnly(),
    }};
    // clang-format on
}

} // namespace kolt
