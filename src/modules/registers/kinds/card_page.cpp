/*
 * Builds the card of a document kind: its identity, followed by either the matrix of posting
 * accounts or the column of income and expenses, depending on taxRecords. Fields write to the
 * record and call the editor when they are left or changed. What else is visible follows from the
 * group of the kind, which is asked for through callbacks because the user can change it on the
 * same card.
 */
#include "app/accounting_guide.h"
#include "app/pickers/branches.h"
#include "app/pickers/codes.h"
#include "company/keys/edition.h"
#include "registers/kinds/account_lines.h"
#include "registers/kinds/groups.h"
#include "registers/kinds/pages.h"

namespace kolt {

namespace {

// clang-format off
Item identity()
{
    return Form{
        field("Druh dokladu (DD)", Cisdokl::druh).required(frmCisDokl::noCode, frmCisDokl::title),
        field("Skupina dokladů", Cisdokl::skupina).options(&frmCisDokl::groups).opensWhenEmpty()
            .required(frmCisDokl::noGroup, frmCisDokl::title).enabledIf(&frmCisDokl::mayChooseGroup),
        field("Název", Cisdokl::nazev).width(40).required(frmCisDokl::noName, frmCisDokl::title),
        field("Číselná řada", Cisdokl::cisrada).pickValue("Vyhledání číselné řady.", &frmCisDokl::pickSeries)
            .onLeave(&frmCisDokl::seriesLeft),
        branchField().onChange(&frmCisDokl::branchChosen),
    };
}

Item accountField(frmCisDokl& editor, const Column<QString>& account)
{
    // The callbacks keep their own copy of the column, so each cell reports and reads its own
    // account. The setting closes only the input field; the button of the guide stands outside
    // that condition.
    return Row{
        field(account).pickValue(accounts().tooltip, &frmCisDokl::pickAccount)
            .onLeave([&editor, account] { editor.accountLeft(account); })
            .enabledIf([&editor] { return !editor.company[llParKoltObchod]; }),
        accountingGuideButton(editor.company, [&editor, account] { return editor.header[account]; }),
    };
}

Item accountMatrix(frmCisDokl& editor)
{
    // The first line is the heading, with a gap above the captions. Every further line must also
    // have three items to stay aligned with it.
    std::vector<Items> lines{{gap(), label("Má dáti", TextStyle::Heading), label("Dal", TextStyle::Heading)}};
    for (const AccountLine& line : accountLines())
        lines.push_back({label(line.caption), accountField(editor, line.debit), accountField(editor, line.credit)});
    return Matrix(lines);
}

Item taxRecordsColumn(frmCisDokl& editor)
{
    // The explanation and the row with the column exclude each other: hasColumn shows one and
    // hides the other.
    const auto mayLink = [&editor] { return paysDocuments(editor.group()); };
    return Stack{
        field(Cisdokl::pohlzav).onChange(&frmCisDokl::linkTicked).visibleIf(mayLink),
        label("Zahrnutí do příjmů/výdajů a daně z příjmů se přebírá z Druhu dokladu pro pohledávky/závazky.")
            .visibleIf([&editor] { return !editor.hasColumn(); }),
        Row{
            field("Do příjmů/výdajů započítat (sloupec)", Cisdokl::sloupec).mask("9.99.")
                .picker("Vyhledání sloupce v Definici příjmů/výdajů.", &frmCisDokl::pickColumn)
                .onLeave(&frmCisDokl::columnLeft),
            label(&frmCisDokl::columnDirection, TextStyle::Heading),
            label(&frmCisDokl::columnName),
        }.visibleIf(&frmCisDokl::hasColumn),
    };
}
// clang-format on

} // namespace

Item kindCard(frmCisDokl& editor)
{
    // Decided once, when the card is built, unlike the conditions on the group.
    if (!editor.taxRecords)
        return Stack{identity(), Group{"Kontace", accountMatrix(editor)}};
    const auto hasColumns = [&editor] { return jenastaveni(editor.group()); };
    return Stack{identity(), Group{"Příjmy a výdaje", taxRecordsColumn(editor)}.visibleIf(hasColumns)};
}

} // namespace kolt
