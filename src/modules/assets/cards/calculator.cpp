/*
 * Works out the yearly depreciation plan of the card in the window, shows it and prints it on
 * request. odpisovaKalkulacka() first refuses cards for which no plan can be made, then gathers
 * the card, its group and the first stored revaluation into one input, from which
 * depreciationPlan() does the arithmetic. The resulting years become rows of an in-memory table.
 * The dialog and the print both read those rows through planColumns(), so they show the same
 * columns. The card itself is only read.
 */
#include "app/dialogs/dialog.h"
#include "app/outputs/print_dialog.h"
#include "assets/cards/editor.h"
#include "base/text.h"
#include "books/assets/depreciation.h"
#include "company/keys/periods.h"
#include "ui/grid.h"

namespace kolt {

namespace {

const QString calculatorTitle = "Odpisová kalkulačka";

// clang-format off
/// A year of the plan, as the calculator shows and prints it.
#define PLANODP(F)                                                              \
    F(rok,      Integer(4),   "Rok")                                            \
    F(sazba,    Number(9, 2), "Sazba / koef. / měsíců")                          \
    F(odpis,    Money,        "Odpis")                                          \
    F(zkracene, Money,        "Zkrácený odpis")  /* shortened by the price limit */ \
    F(opravky,  Money,        "Oprávky")                                        \
    F(zustatek, Money,        "Zůstatková cena")
// clang-format on
KOLT_MEMORY_TABLE(Planodp, c_planodp, PLANODP)

QString methodName(DepreciationMethod method)
{
    // None leaves the switch for the return below it, which also answers for a value that matches
    // no case.
    switch (method) {
    case DepreciationMethod::StraightLine:
        return "rovnoměrný (§ 31)";
    case DepreciationMethod::Accelerated:
        return "zrychlený (§ 32)";
    case DepreciationMethod::Intangible:
        return "nehmotný majetek (§ 32a)";
    case DepreciationMethod::Extraordinary:
        return "mimořádné odpisy (§ 30a)";
    case DepreciationMethod::None:
        break;
    }
    return "nepočítat";
}

/// What the card and its group give the calculator.
DepreciationInput inputOf(const frmMaj1& editor, const Record& group)
{
    // Most values come from the header in the window, but the first revaluation date is read from
    // the stored rows and the processed year from the company. During an edit the window and the
    // stored rows could differ, and mayCalculate() is false then. A limit of zero means that the
    // price is not limited.
    const Record& card = editor.header;
    return {.method = group[Majsku::zpvypoctu],
            .period = group[Majsku::doba],
            .firstRate = group[Majsku::sazba1],
            .furtherRate = group[Majsku::sazba2],
            .improvedRate = group[Majsku::sazba_z],
            .firstYearIncrease = group[Majsku::zvysproc],
            .price = card[Maj1::porizov],
            .improvement = card[Maj1::zhod_kcs],
            .improvedOn = firstRevaluation(editor.db, card.id()),
            .inUseFrom = card[Maj1::datuved],
            .interrupted = card[Maj1::prerusodp],
            .processedYear = editor.company[cVrkRok].toInt(),
            .limited = !card[Maj1::limit].isZero(),
            .ratio = card[Maj1::pomerlimpc]};
}

Records planLines(const std::vector<PlanYear>& plan)
{
    Records lines;
    for (const PlanYear& year : plan)
        lines.push_back(Record(Planodp::table())
                            .set(Planodp::rok, year.year)
                            .set(Planodp::sazba, year.rate)
                            .set(Planodp::odpis, year.depreciation)
                            .set(Planodp::zkracene, year.shortened)
                            .set(Planodp::opravky, year.accumulated)
                            .set(Planodp::zustatek, year.residual));
    return lines;
}

/// What the plan is of, for the dialog and the heading of the print.
QString description(const Record& card, const Record& group)
{
    QStringList parts{card[Maj1::invent] + " " + card[Maj1::nazev],
                      "skupina " + card[Maj1::skupina] + ", " + methodName(group[Majsku::zpvypoctu]),
                      "vstupní cena " + card.shown(Maj1::porizov) + " Kč",
                      "uvedeno do provozu " + card[Maj1::datuved].toCzech()};
    // The improvement, the limit and the interruption are named only when the card has them, so a
    // plain card gives just the four parts above.
    if (!card[Maj1::zhod_kcs].isZero())
        parts << "technické zhodnocení " + card.shown(Maj1::zhod_kcs) + " Kč";
    if (!card[Maj1::limit].isZero())
        parts << "limit " + card.shown(Maj1::limit) + " Kč, poměr " + card.shown(Maj1::pomerlimpc);
    if (card[Maj1::prerusodp])
        parts << "odpisy přerušeny";
    return parts.join(", ");
}

ReportColumns planColumns(bool limited)
{
    // The yearly amounts are summed, while the accumulated depreciation and the residual price are
    // running balances whose sum would mean nothing. The shortened amount goes in before those
    // balances, next to the full one: six columns with a limit, five without.
    ReportColumns columns{Planodp::rok, Planodp::sazba, summed(Planodp::odpis)};
    if (limited)
        columns.push_back(summed(Planodp::zkracene));
    columns.insert(columns.end(), {Planodp::opravky, Planodp::zustatek});
    return columns;
}

Fields planFields(bool limited)
{
    // Each column is dereferenced to its stored column, so planColumns() must not return a
    // computed column without one.
    Fields fields;
    for (const ReportColumn& column : planColumns(limited))
        fields.push_back(field(*column.stored).readOnly());
    return fields;
}

/// Shows the plan; true when the user wants it printed.
bool dlgOdpisKalk(Aplikace& oApp, const QString& about, Rows& plan, bool limited)
{
    Dialog dialog(oApp, "Plán odpisů");
    dialog.okCaption = "Tisk plánu";
    dialog.cancelCaption = "Zavřít";
    dialog.size = {760, 520};
    return dialog.run(Stack{label(about, TextStyle::Paragraph), Grid(plan, planFields(limited)).readOnly()});
}

} // namespace

bool frmMaj1::mayCalculate() const
{
    return hasRecord() && !isEditing() && view().page() == "Karta";
}

void frmMaj1::odpisovaKalkulacka()
{
    // Both conditions are needed for this refusal: a group beginning with N passes when the
    // tax-equals-accounting box is not ticked.
    if (header[Maj1::skupina].startsWith('N') && header[Maj1::danjeuct])
        throw Refusal("Pro odpisovou skupinu 'N' a kombinaci parametru DDM a daňové (=účetní) odpisy nelze korektně "
                      "vypočítat plán odpisů!",
                      calculatorTitle);
    // The group is looked up by its code and may be missing from the code list. It is dereferenced
    // below, so this check has to come first.
    const auto group = db.first(Majsku::skupina == header[Maj1::skupina]);
    if (!group)
        throw Refusal("Karta nemá odpisovou skupinu z číselníku odpisových skupin.", calculatorTitle);
    const DepreciationInput input = inputOf(*this, *group);
    // An empty text means that a plan can be made. The question has to be asked before
    // depreciationPlan() gets the input.
    if (const QString why = whyNoPlan(input); !why.isEmpty())
        throw Refusal(why, calculatorTitle);
    Rows plan(Planodp::table());
    plan.load(planLines(depreciationPlan(input)));
    const QString about = description(header, *group);
    if (!dlgOdpisKalk(oApp, about, plan, input.limited))
        return;
    // Each card's plan has a file of its own, so that the plan of the next card does not take its place.
    const QString fileName = joinFilled({"Plán odpisů", header[Maj1::invent]}, " ");
    // The same limited flag and description as in the dialog go to the report, so the paper
    // matches what the user has just seen.
    const ListReport report{
        .title = "Plán odpisů", .source = plan.records, .columns = planColumns(input.limited), .selection = about};
    PrintDialog(oApp, printout(company, report), fileName, {}).show();
}

} // namespace kolt
