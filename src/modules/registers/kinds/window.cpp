/*
 * Puts together the window of document kinds: the columns of its list and its three pages. The
 * taxRecords flag decides both which bookkeeping columns the list shows and how the first page is
 * titled.
 */
#include "registers/kinds/pages.h"

#include "app/pickers/branches.h"

namespace kolt {

namespace {

Fields overview(bool taxRecords)
{
    Fields columns{field(Cisdokl::druh), field(Cisdokl::skupina), field(Cisdokl::nazev), field(Cisdokl::cisrada)};
    if (taxRecords)
        columns.push_back(field(Cisdokl::sloupec));
    else
        columns.insert(columns.end(), {field(Cisdokl::md), field(Cisdokl::d)});
    columns.push_back(branchColumn());
    return columns;
}

// Repeats the identity of the kind above a page that does not edit it, so the user still sees
// which record is open. The fields are read-only here.
Item underHeading(const Item& content)
{
    const Row heading{
        field("Druh dokladu (DD)", Cisdokl::druh).readOnly(),
        field("Skupina dokladů", Cisdokl::skupina).readOnly(),
        field("Název", Cisdokl::nazev).width(40).readOnly(),
        field("Číselná řada", Cisdokl::cisrada).readOnly(),
    };
    return Stack{heading, content};
}

} // namespace

RegisterLayout kindsLayout(frmCisDokl& editor)
{
    return {
        .columns = overview(editor.taxRecords),
        .pages = {{editor.taxRecords ? "&Karta" : "Účetní &kontace", kindCard(editor)},
                  {"Související &DD", underHeading(relatedKindsPage(editor))},
                  {"&Ostatní", underHeading(kindDefaultsPage(editor))}},
        .background = tintOfOtherBranch,
    };
}

} // namespace kolt
