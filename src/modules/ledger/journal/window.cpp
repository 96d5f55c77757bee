/*
 * Describes the journal's window: the overview's columns, the document page with its grid of
 * lines, two buttons and the list of lines that can stand in for the overview. The editor's
 * lrozsirzobr chooses between the two lists. Lambdas read it whenever they are asked, so a layout
 * built once follows each switch. They hold the editor by reference, so it has to outlive the
 * layout.
 */
#include "ledger/journal/window.h"

#include "app/pickers/codes.h"
#include "company/business_year.h"
#include "company/keys/periods.h"
#include "documents/posting/line_fields.h"
#include "ledger/journal/source_document.h"
#include "schema/ledger.h"
#include "ui/list_view.h"
#include "ui/theme.h"

namespace kolt {

namespace {

// The warning is the text that validace would give for the same field, so the column must be one
// that the journal refuses when empty.
Field requiredField(const QString& caption, const AnyColumn& column)
{
    return field(caption, column).required(emptyFieldWarning(column), journalCaption);
}

Options periods(const Company& company)
{
    Options options;
    // The code alone is the option's value; the name is joined to it only in the text shown. The
    // company's own period shift decides which periods are offered.
    for (const auto& period : journalPeriods(company[nVrkObdobiPosun]))
        options.push_back({period.code, period.code + "  " + period.name});
    return options;
}

Action jumpToSource(frmUct2& editor)
{
    // The document is looked up when the jump is made, so one action serves whichever document is
    // then current.
    return [&editor] { showSourceDocument(editor); };
}

/// The archive may name centres and jobs that no longer exist, so their pickers only help.
Field unchecked(const AnyColumn& column, const CodeSource& source)
{
    return lookup(field(column), source).resolve({});
}

// The total is read only because addUpLines derives it from the lines, and the grid calls that on
// each change of a line's amount. The source is read only too: showSourceDocument searches by that
// title, so another text would lead the jump elsewhere.
Item documentPage(frmUct2& editor)
{
    // clang-format off
    return Stack{
        Row{
            Group{"Doklad", Form{
                Row{requiredField("Datum", Uct2::datum), field("Druh", Uct2::druh)},
                requiredField("Číslo dokladu", Uct2::doklad).jump(jumpToSource(editor)),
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
            lineAccountField(editor.company, editor.lines, Uct2r::md),
            lineAccountField(editor.company, editor.lines, Uct2r::d),
            unchecked(Uct2r::stred, centres()),
            unchecked(Uct2r::zakazka, jobs()),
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

// Both lists use this, so the record may be a document or a line. An amount of -1 gets the warning
// colour, while 0 and above return an invalid QColor, which sets no colour.
QColor colorOfAmount(const Record& record)
{
    return record[Uct2::kcs] < 0 ? warningColor : QColor();
}

Item lineOverview(frmUct2& editor)
{
    // Makes a column of the line list from a field of the document. Caption and shape come from
    // the documents' table, the value from the document that documentOf keeps for the line. The
    // capture refers to the editor's own list, not to a local, so cells can still use it after
    // this function has returned.
    const auto ofDocument = [&list = editor.lineList](const AnyColumn& column) {
        const ColumnInfo& info = Uct2::table().info(column);
        return sortedBy(column, shown(info.caption, info.shape, [&list, column](const Record& line) {
                            return list.documentOf(line).value(column);
                        }));
    };
    const Fields columns{ofDocument(Uct2::datpripad),
                         ofDocument(Uct2::obdobi),
                         ofDocument(Uct2::druh),
                         ofDocument(Uct2::doklad).jump(jumpToSource(editor)),
                         ofDocument(Uct2::obsah),
                         field(Uct2r::md),
                         field(Uct2r::d),
                         field("Částka Kč", Uct2r::kcs),
                         ofDocument(Uct2::poznamka)};
    // The columns are captured by copy because the view is created later, when the local ones are
    // gone. The new view is handed to the caller.
    return custom(
        [&editor, columns](Binder& binder) { return new ListView(editor.lineList, columns, colorOfAmount, binder); });
}

} // namespace

RegisterLayout journalLayout(frmUct2& editor)
{
    const auto isExpanded = [&editor] { return editor.lrozsirzobr; };
    const auto showsDocuments = [&editor] { return !editor.lrozsirzobr; };
    // The two conditions are opposites, so either the documents or the lines are visible, never
    // both. The switch is enabled only on the overview and outside editing, when no document page
    // has to stay open.
    return {
        .columns = {field(Uct2::datpripad), field(Uct2::obdobi), field(Uct2::druh),
                    field(Uct2::doklad).jump(jumpToSource(editor)), field(Uct2::obsah), field(Uct2::firma),
                    field(Uct2::kcs), field("Schv", Uct2::schvaleno), field(Uct2::poznamka)},
        .pages = {{"&Doklad", documentPage(editor), &editor.lines, showsDocuments}},
        .buttons = {{.tooltip = "Schválit zaúčtování uvedeného dokladu",
                     .icon = "dialog-ok-apply",
                     .action = &frmUct2::approve,
                     .visible = &frmUct2::mayApprove},
                    {.tooltip = "Rozšířené zobrazení po řádcích",
                     .icon = "view-list-details",
                     .action = &frmUct2::zpusobzobr,
                     .enabled = [&editor] { return !editor.isEditing() && editor.view().isOnOverview(); },
                     .checked = isExpanded}},
        .color = colorOfAmount,
        .underList = lineOverview(editor).visibleIf(isExpanded),
        .listVisible = showsDocuments,
    };
}

} // namespace kolt
