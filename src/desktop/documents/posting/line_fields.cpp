#include "documents/posting/line_fields.h"

#include "app/app_editor.h"
#include "app/pickers/codes.h"
#include "books/ledger/turnovers.h"
#include "company/company.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

void tellIfNotKept(Company& company, const Record& line, const Column<QString>& side)
{
    if (!line.has(side) || line[side].isEmpty() || najdiucet(company, line[side], line[Uct2r::stred]))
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
