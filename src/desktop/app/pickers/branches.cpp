#include "app/pickers/branches.h"

#include "app/app_editor.h"
#include "base/text.h"
#include "company/keys/identity.h"
#include "schema/references.h"

namespace kolt {

namespace {

constexpr Column<int> pobocka{"pobocka"};

/// The head office and this installation's own branch are there even when the list does not name them.
Options branches(Editor& editor)
{
    Company& company = appOf(editor).company();
    std::map<int, QString> names{{0, "Centrála"}, {company[nVrkPobocka], ""}};
    for (const Record& branch : company.db.select(Cispobo::table()))
        names[branch[pobocka]] = branch[Cispobo::nazev];
    Options options;
    for (const auto& [number, name] : names)
        options.push_back({number, joinFilled({QString::number(number).rightJustified(2, '0'), name}, "  ")});
    return options;
}

} // namespace

Field branchField()
{
    return field("Pobočka", pobocka).options(branches);
}

Field branchColumn()
{
    return field("Pobočka", pobocka).mask("99");
}

QColor tintOfOtherBranch(Editor& editor, const Record& record)
{
    return record[pobocka] == appOf(editor).company()[nVrkPobocka] ? QColor() : QColor(200, 200, 255);
}

} // namespace kolt
