/*
 * Treats a field whose record or settings the editor does not provide as a programming error.
 */
#include "ui/editor.h"

#include "base/error.h"

namespace kolt {

RecordSource& Editor::sourceOf(const AnyColumn& column)
{
    programmingError("this window has no record for the field " + column.name());
}

Settings& Editor::settingsOf(Scope)
{
    programmingError("this window edits no settings");
}

// An empty list holds, so a field without conditions is visible.
bool allHold(const Conditions& conditions, Editor& editor)
{
    return std::ranges::all_of(conditions, [&](const Condition& condition) { return condition.call(editor); });
}

} // namespace kolt
