/*
 * Copies a record's captioned columns into a two-column table of caption and value, and shows that
 * in a read-only grid.
 */
#include "app/register/record_info.h"

#include "app/dialogs/dialog.h"
#include "ui/grid.h"

namespace kolt {

namespace {

#define INFO_LINE(F) F(caption, Name(60), "Údaj") F(shown, Memo, "Hodnota")
KOLT_MEMORY_TABLE(InfoLine, info_line, INFO_LINE)

} // namespace

void showRecordInfo(Aplikace& oApp, const Record& record)
{
    Rows lines(InfoLine::table());
    for (const ColumnInfo& info : record.table().columns()) {
        // A column without a caption is skipped; the record's id appears regardless, because the
        // label reads it directly.
        if (!info.caption.isEmpty()) {
            // The value goes in as record.shown gives it, so columns of different types fit one
            // column.
            lines.records.push_back(Record(lines.table())
                                        .set(InfoLine::caption, info.caption)
                                        .set(InfoLine::shown, record.shown(info.column)));
        }
    }
    Dialog dialog(oApp, "Informace o zápisu");
    dialog.cancelCaption.clear();
    dialog.size = {620, 480};
    dialog.run(Stack{
        label(QString("%1 (%2), zápis č. %3").arg(record.table().caption(), record.table().name()).arg(record.id())),
        Grid(lines, {field(InfoLine::caption), field(InfoLine::shown)}).readOnly(),
    });
}

} // namespace kolt
