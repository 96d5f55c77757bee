#include "documents/posting/line_fields.h"

#include "app/app_editor.h"
#include "app/pickers/codes.h"
#include "company/company.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

/// The account is kept on the line's centre or on its own. A record that a posting made because the file lacked the
/// account keeps nothing: the user is told all the same.
void tellIfNotKept(Company& company, const Record& line, const Column<QString>& side)
{
    if (!line.has(side) || line[side].isEmpty())
        return;
    const Filter onCentreOrAlone = Uct1::stred == line[Uct2r::stred] || Uct1::stred == QString();
    if (company.db.exists(Uct1::ucet == line[side] && onCentreOrAlone && !Filter(Uct1::zauct)))
        return;
    company.oMsg.Info(QString("Účet %1 %2 nebyl nalezen ani na daném středisku ani samostatně.")
                          .arg(side.sameName(Uct2r::md) ? "MD" : "D", line[side]),
                      "Soubor účtů");
}

} // namespace

Field lineAccountField(Company& company, Rows& lines, const Column<QString>& side)
{
    const auto requireKnown = [&company, &lines, side](Editor& editor, const Value&) {
        Record& line = *lines.current();
        if (company.db.exists(Uctosn::ucet == line[side]))
            return;
        const auto picked = pickRecord(appOf(editor), accounts(), line[side]);
        if (!picked)
            throw Refusal("Zadejte znovu.");
        line.set(side, (*picked)[Uctosn::ucet]);
    };
    return lookup(field(side), accounts()).resolve({}).onLeave(requireKnown).onChange([&company, &lines, side] {
        if (!(*lines.current())[Uct2r::stred].isEmpty())
            tellIfNotKept(company, *lines.current(), side);
    });
}

Field lineCentreField(Company& company, Rows& lines)
{
    return lookup(field(Uct2r::stred), centres()).onChange([&company, &lines] {
        tellIfNotKept(company, *lines.current(), Uct2r::md);
        tellIfNotKept(company, *lines.current(), Uct2r::d);
    });
}

} // namespace kolt
