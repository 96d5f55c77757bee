/*
 * Takes the open company's working date, or the clock's date without one.
 */
#include "app/app_editor.h"

namespace kolt {

Date AppEditor::workingDate() const
{
    return oApp.hasCompany() ? oApp.company().workingDate() : oApp.installation.clock().date();
}

} // namespace kolt
