/*
 * Lets the user edit a committee as plain text with one member per line. The list is joined for
 * the field and split again when the user confirms.
 */
#include "settings/members_dialog.h"

#include "settings/settings_dialog.h"

namespace kolt {

void dlg_ropoclen(Aplikace& oApp, Committee committee)
{
    Company& company = oApp.company();
    QString members = dejclenlist(company.db, committee).join('\n');

    Dialog dialog(oApp,
                  committee == Committee::Inventory ? "Členové inventarizační komise" : "Členové schvalujícího orgánu");
    dialog.size = {460, 320};
    dialog.onOk = [&] {
        // The right is checked before anything is stored, so the list can be viewed without it.
        requireRightToChangeSettings(company);
        storeMembers(company.db, committee, members.split('\n'));
        return true;
    };
    dialog.run(Stack{label("Každého člena napište na samostatný řádek.", TextStyle::Quiet),
                     field("", members, types::Memo).named("hodn_chr")});
}

} // namespace kolt
