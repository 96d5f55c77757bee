/*
 * Builds the page that ties a document kind to the other kinds it works with, one field for each
 * RelatedKind in the sections. A field opens a picker, checks its code when the user leaves it,
 * and is enabled or shown by the group of the edited kind. Picking and checking share
 * toldMisplaced, which stops them when the field has no use in that group. A picked code goes
 * straight into editor.header.
 */
#include "app/pickers/kinds.h"
#include "registers/kinds/pages.h"
#include "registers/kinds/related_kinds.h"

namespace kolt {

namespace {

// An empty text means there is nothing to tell, so the caller goes on even when the field is not
// meant for the group.
bool toldMisplaced(frmCisDokl& editor, const RelatedKind& related, const QString& text)
{
    const bool misplaced = !text.isEmpty() && !related.isMeantFor(editor.group());
    if (misplaced)
        editor.oMsg.Info(text, frmCisDokl::title);
    return misplaced;
}

void pick(frmCisDokl& editor, const RelatedKind& related, const QString& typed)
{
    if (toldMisplaced(editor, related, related.misplacedOnPick))
        return;
    const KindChoice choice{.cDejSkupina = related.target.of(editor.group()),
                            .nDejPobocka = editor.header[Cisdokl::pobocka]};
    // When no record comes back, the field keeps the code it had.
    if (const auto picked = pickKind(editor.oApp, choice, typed))
        editor.header.set(related.field, (*picked)[Cisdokl::druh]);
}

/// It only guides the user: whatever they leave in the field stays there until the save.
void checkOnLeaving(frmCisDokl& editor, const RelatedKind& related)
{
    const QString code = editor.header[related.field];
    if (code.isEmpty() || toldMisplaced(editor, related, related.misplaced))
        return;
    // The code may be of the target group or of alsoAccepts, and has to match the branch only for
    // InBranch. If no such kind exists, the picker opens with the code already typed.
    QStringList groups{related.target.of(editor.group())};
    if (!related.alsoAccepts.isEmpty())
        groups << related.alsoAccepts;
    const Filter inBranch =
        related.lookup == RelatedKind::InBranch ? Cisdokl::pobocka == editor.header[Cisdokl::pobocka] : Filter();
    if (!editor.db.exists(Cisdokl::druh == code && oneOfTexts(Cisdokl::skupina, groups) && inBranch))
        pick(editor, related, code);
}

// The handlers keep references to editor and related, so both must outlive the field.
Field relatedField(frmCisDokl& editor, const RelatedKind& related)
{
    // A code left over from another group has to be reachable, or the save could never be satisfied.
    const auto isFilled = [&] { return !editor.header[related.field].isEmpty(); };
    const auto isOpen = [&, isFilled] { return isFilled() || related.isEnabledFor(editor.group(), editor.taxRecords); };
    Field made = field(related.field)
                     .picker("Vyhledání druhu dokladu v Dokladové řadě.",
                             [&](const Value& typed) { pick(editor, related, typed.text()); })
                     .onLeave([&] { checkOnLeaving(editor, related); })
                     .enabledIf(isOpen);

    // These two take turns in one place.
    const bool ofOrders = related.field.sameName(Cisdokl::drdzalobj);
    // In group JP the drdzalobj field shows and drdfakzak hides; in other groups it is the
    // reverse. A filled field stays visible either way, so its code can still be seen and cleared.
    if (ofOrders || related.field.sameName(Cisdokl::drdfakzak))
        made.visibleIf([&editor, ofOrders, isFilled] { return isFilled() || ofOrders == (editor.group() == "JP"); });
    return made;
}

} // namespace

Item relatedKindsPage(frmCisDokl& editor)
{
    Items columns;
    for (const RelatedKindSection& section : relatedKindSections()) {
        Items lines;
        for (const RelatedKind& related : section.kinds)
            lines.push_back(relatedField(editor, related));
        columns.push_back(Group{section.title, Form(lines)});
    }
    return Row(columns);
}

} // namespace kolt
