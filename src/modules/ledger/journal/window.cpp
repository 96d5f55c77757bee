#include "ledger/journal/window.h"

#include "app/pickers/codes.h"
#include "company/business_year.h"
#include "company/keys/periods.h"
#include "schema/ledger.h"
#include "ui/theme.h"

namespace kolt {

namespace {

Field requiredField(const QString& caption, const AnyColumn& column)
{
    return field(caption, column).required(emptyFieldWarning(column), journalTitle);
}

Options periods(const Company& company)
{
    Options options;
    for (const auto& period : journalPeriods(company[nVrkObdobiPosun]))
        options.push_back({period.code, period.code + "  " + period.name});
    return options;
}

Item documentPage(frmUct2& editor)
{
    // clang-format off
    return Stack{
        Row{
            Group{"Doklad", Form{
                Row{requiredField("Datum", Uct2::datum), field("Druh", Uct2::druh)},
                requiredField("Číslo dokladu", Uct2::doklad),
                requiredField("Úč.období", Uct2::obdobi).options(periods(editor.company)),
                Row{requiredField("Dat.úč.případu", Uct2::datpripad), field("Schváleno", Uct2::schvaleno)},
            }},
            Group{"Obsah", Form{
                field("Obsah dokladu", Uct2::obsah),
                field("Firma", Uct2::firma),
                Row{field("Variabilní symbol", Uct2::variabil), field("Zdroj", Uct2::zdroj).readOnly()},
                field("Poznámka", Uct2::poznamka),
            }},
        },
        Grid(editor.lines, {
            lookup(field(Uct2r::md), accounts()),
            lookup(field(Uct2r::d), accounts()),
            lookup(field(Uct2r::stred), centres()),
            lookup(field(Uct2r::zakazka), jobs()),
            field(Uct2r::aktivita),
            field(Uct2r::sklad),
            field(Uct2r::kcs).onChange(&frmUct2::addUpLines),
            field(Uct2r::text),
            field(Uct2r::variabil),
        }),
        Row{gap(), field("Celkem", Uct2::kcs).readOnly().bold()},
    };
    // clang-format on
}

} // namespace

RegisterLayout journalLayout(frmUct2& editor)
{
    return {
        .columns = {field(Uct2::datpripad), field(Uct2::obdobi), field(Uct2::druh), field(Uct2::doklad),
                    field(Uct2::obsah), field(Uct2::firma), field(Uct2::kcs), field("Schv", Uct2::schvaleno),
                    field(Uct2::poznamka)},
        .pages = {{"&Doklad", documentPage(editor), &editor.lines}},
        .buttons = {{.tooltip = "Schválit zaúčtování uvedeného dokladu",
                     .icon = "dialog-ok-apply",
                     .action = &frmUct2::approve,
                     .visible = &frmUct2::mayApprove}},
        .color = [](const Record& document) { return document[Uct2::kcs] < 0 ? warningColor : QColor(); },
    };
}

} // namespace kolt
