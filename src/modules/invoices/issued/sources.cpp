#include "invoices/issued/sources.h"

#include "app/register/code_list.h"
#include "schema/advances.h"
#include "ui/grid.h"

namespace kolt {

namespace {

/// The columns of what the invoice was made from; those of an advance invoice, its received orders, say so.
Fields sourceColumns(const Table& sources)
{
    if (&sources == &Poh3z::table())
        return {field(Poh3z::objednavky).tooltip("Objednávky.")};
    return captionedFields(sources);
}

} // namespace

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
        Grid(invoice.sources, sourceColumns(*invoice.profile.sources)).readOnly(),
    }};
    // clang-format on
}

} // namespace kolt
