/*
 * Turns a list of unpaid documents into one choice. The documents are copied into an in-memory
 * table and shown in a read-only grid, and the line that is current when the dialog is confirmed
 * leads back to the matching element of the list passed in. An empty list gives a message and no
 * dialog; a list of one still opens it.
 */
#include "documents/money/paid_choice.h"

#include "app/dialogs/dialog.h"
#include "ui/grid.h"

namespace kolt {

// clang-format off
/// One of several unpaid documents with the same symbol.
#define NALEZ(F)                            \
    F(sparevid,  Code(3),  "Evidence")      \
    F(doklad,    Code(10), "Doklad")        \
    F(variabil,  Code(10), "Variab.s.")     \
    F(organ,     Name(30), "Firma")         \
    F(predmet,   Name(30), "Předmět")       \
    F(splatnost, Day,      "Splatnost")     \
    F(zaplatit,  Money,    "Zbývá uhradit") \
    F(mena,      Code(3),  "Měna")
KOLT_MEMORY_TABLE(Nalez, nalez, NALEZ)
// clang-format on

std::optional<Nalezy> chooseAmong(Aplikace& oApp, const std::vector<Nalezy>& found, const QString& title)
{
    if (found.empty()) {
        oApp.oMsg.Info("Není žádný neuhrazený doklad, který by šlo takto uhradit.", title);
        return std::nullopt;
    }
    Rows lines(Nalez::table());
    for (const Nalezy& paid : found) {
        Record& line = lines.records.emplace_back(Nalez::table());
        // The list shows the start of a partner's name and a subject longer than its columns.
        line.set(Nalez::sparevid, codeOf(paid.sparevid))
            .set(Nalez::doklad, paid.doklad)
            .setCut(Nalez::organ, paid.organ);
        line.set(Nalez::variabil, paid.variabil);
        line.setCut(Nalez::predmet, paid.predmet).set(Nalez::splatnost, paid.splatnost);
        line.set(Nalez::zaplatit, paid.zaplatit).set(Nalez::mena, paid.mena);
    }
    // Without a title the caption quotes the first document's symbol, which suits a list whose
    // documents share one; a mixed list needs its own title.
    Dialog dialog(oApp, title.isEmpty() ? "Doklady s variabilním symbolem " + found.front().variabil : title);
    dialog.size = {960, 320};
    Grid grid(lines, {field(Nalez::sparevid), field(Nalez::doklad), field(Nalez::variabil), field(Nalez::organ),
                      field(Nalez::predmet), field(Nalez::splatnost), field(Nalez::zaplatit), field(Nalez::mena)});
    if (!dialog.run(grid.readOnly().onActivate([&] { dialog.finish(true); })))
        return std::nullopt;
    // The lines were appended in the order of `found`, so one index serves both; reordering either
    // list alone would return the wrong document.
    return found[lines.currentIndex()];
}

} // namespace kolt
