/*
 * Lets the user spread a cost row over months and look at the months recorded so far. Both
 * commands find the current row of the shown detail through currentCostRow, fetch its records and
 * pass them to showRealisation, which saves an amount only in its editable form.
 */
#include "jobs/register/editor.h"

#include "app/dialogs/dialog.h"
#include "books/jobs/realisation.h"
#include "company/keys/jobs.h"
#include "ui/grid.h"

// The realisation of cost rows over months.

namespace kolt {

namespace {

/// A record's month of realisation, "3/2026": the day within it is only the one on which the split was made.
QString realisedMonth(const Record& record)
{
    const Date day = record[Zak1n::datump];
    return QString("%1/%2").arg(day.month()).arg(day.year());
}

} // namespace

bool frmZak1::tracksRealisation() const
{
    return company[lVrkNedokVyroba];
}

std::optional<RealisedRow> frmZak1::currentCostRow() const
{
    if (!m_shownDetail || !hasRecord())
        return std::nullopt;
    const Record* current = m_details.at(*m_shownDetail)->current();
    const auto found = m_detailRows.find(*m_shownDetail);
    // The record's id is its position in the detail rows counted from 1, so id 3 reads index 2; an
    // id outside the rows yields nothing.
    if (!current || found == m_detailRows.end() || current->id() < 1 || current->id() > Id(found->second.size()))
        return std::nullopt;
    return realisedRowOf(found->second[current->id() - 1]);
}

void frmZak1::cmdRozuct()
{
    if (!tracksRealisation() || isEditing())
        return;
    const std::optional<RealisedRow> row = currentCostRow();
    if (!row)
        return;
    showRealisation(splitRealisation(db, header.id(), *row, workingDate()), true);
}

void frmZak1::cmdDetailRad()
{
    if (!tracksRealisation())
        return;
    const std::optional<RealisedRow> row = currentCostRow();
    if (!row)
        return;
    const Records history = realisationOf(db, *row);
    // showRealisation reads the first record, so an empty history has to stop here.
    if (history.empty())
        return oMsg.Info("Nic není rozepsaného", caption, 2000);
    showRealisation(history, false);
}

/// The history, latest month first; where it may be changed, what the latest month realised.
void frmZak1::showRealisation(const Records& history, bool editable)
{
    Rows months(Zak1n::table());
    months.load(history);
    // Starts from the stored amount; the user edits this copy.
    Decimal realised = history.front()[Zak1n::kcs];
    Dialog dialog(oApp, "Částečné plnění nákladů");
    dialog.size = {720, 360};
    if (!editable)
        dialog.okCaption.clear(), dialog.cancelCaption = "Zavřít";
    const Record& latest = history.front();
    // Seven characters fit the longest month, such as "12/2026".
    Items content{
        label(latest[Zak1n::zdroj] + "  " + latest[Zak1n::evidoklad] + "  " + latest[Zak1n::firma] + "  celkem " +
              latest[Zak1n::celkem].toCzech()),
        Grid(months, {shown("Měsíc", types::Code(7), [](const Record& record) { return Value(realisedMonth(record)); }),
                      field("Realizováno", Zak1n::kcs).readOnly(), field("Zůstatek", Zak1n::zustatek).readOnly(),
                      field("Celkem", Zak1n::celkem).readOnly()}),
    };
    if (editable)
        content.push_back(Form{field("Realizováno v měsíci " + realisedMonth(latest), realised, types::Money)});
    // The dialog has to come first: with editable tested before it, the read-only window would
    // never open. Only the latest month is written.
    if (dialog.run(Stack(content)) && editable)
        setRealised(db, latest.id(), realised);
}

} // namespace kolt
