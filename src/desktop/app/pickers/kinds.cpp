/*
 * Builds the look-ups of document kinds and number series from the caller's choice of branch,
 * group and series. Conditions are joined with "and", and an empty group or series adds none. The
 * choice itself travels along in the source.
 */
#include "app/pickers/kinds.h"

#include "app/aplikace.h"
#include "books/numbering/numbering.h"
#include "schema/kinds.h"

namespace kolt {

namespace {

/// A "." in the group of a series stands for any character.
Filter seriesServing(const QString& group)
{
    if (group.size() != 2)
        return group.isEmpty() ? Filter() : oneOfTexts(Cisrady::skupina, {group, "."});
    // For "FP" this accepts "FP", "F.", ".P" and "..", that is, each way of putting a dot in
    // either place.
    return oneOfTexts(Cisrady::skupina, {group, group.left(1) + '.', '.' + group.right(1), ".."});
}

} // namespace

QStringList KindChoice::groups() const
{
    const QString group = cDejSkupina.trimmed();
    // "XP" is no group of its own here but stands for two, so kinds of either are offered.
    if (group == "XP")
        return {"FP", "OP"};
    return group.isEmpty() ? QStringList() : QStringList{group};
}

CodeSource documentKinds(const Company& company, const KindChoice& choice)
{
    Filter filter = kindsOfBranch(company, choice.nDejPobocka) && choice.allowed.filter(Cisdokl::druh);
    if (!choice.groups().isEmpty())
        filter = filter && oneOfTexts(Cisdokl::skupina, choice.groups());
    if (!choice.cDejRada.isEmpty())
        filter = filter && Cisdokl::cisrada == choice.cDejRada;
    return {"CisDokl", Cisdokl::druh, "Vyhledání druhu dokladu v Dokladové řadě.", filter, choice};
}

std::optional<Record> pickKind(Aplikace& oApp, const KindChoice& choice, const QString& cDejDruh)
{
    return pickRecord(oApp, documentKinds(oApp.company(), choice), cDejDruh);
}

CodeSource numberSeries(const SeriesChoice& choice)
{
    const Filter ofBranch = choice.nDejPobocka == 0 ? Filter() : Cisrady::pobocka == choice.nDejPobocka;
    return {"CisRady", Cisrady::cisrada, "Vyhledání číselné řady.",
            seriesServing(choice.cDejSkupina.trimmed()) && ofBranch, choice};
}

} // namespace kolt
