/*
 * Edits the register of number series: description() supplies the list with its texts and export,
 * card() the form, and frmCisRady the rules behind both. The form and validace() share their
 * warning texts and hasRunningPart(), so leaving a field and saving apply the same rule. A group
 * asked for by a calling picker is stored by Init(), preset in new records by pridef(), and closes
 * the group field through mayChooseGroup().
 */
#include "registers/series/editor.h"

#include "app/pickers/branches.h"
#include "app/pickers/kinds.h"
#include "app/register/objections.h"
#include "books/transfer/registers.h"
#include "company/codes.h"
#include "company/keys/identity.h"
#include "registers/kinds/groups.h"
#include "schema/kinds.h"

namespace kolt {

namespace {

// Applies to the whole counter, fixed part included, of series whose code starts with "IC".
constexpr int longestCustomerNumber = 8;

const QString title = "Číselné řady";
const QString noGroup = "Skupina dokladů musí být uvedena!";
const QString noName = "Název dokladové řady nemůže být prázdný!";
const QString noCounter = "Čítač musí být vyplněn!";
const QString counterTooShort = "Čítač musí mít víc míst než pevná část!";

// clang-format off
Item card(CodeListEditor& list)
{
    // The cast holds because description() is the only one to hand out this card, and only the
    // constructor of frmCisRady uses description().
    const auto& editor = static_cast<frmCisRady&>(list);
    // Makes a check that can be hung on a field. The counter and the fixed part both need it,
    // since a change to either may leave no running digits; each copies in its own warning.
    const auto requireRunningPart = [&editor](const QString& warning) {
        return [&editor, warning] {
            if (!editor.hasRunningPart())
                throw Refusal(warning, title);
        };
    };
    return Form{
        list.keyField("Číselná řada"),
        field("Skupina dokladů", Cisrady::skupina).options(seriesGroups(editor.company)).opensWhenEmpty()
            .required(noGroup, title).enabledIf(&frmCisRady::mayChooseGroup),
        field("Název", Cisrady::nazev).width(40).required(noName, title),
        field("Čítač", Cisrady::citac).width(14).required(noCounter, title).onLeave(requireRunningPart(counterTooShort))
            .tooltip("Poslední přidělené číslo, včetně pevné části."),
        field("Pevná část (počet míst)", Cisrady::pevna).range(0, 9)
            .onLeave(requireRunningPart("Pevná část musí být kratší než celý čítač!")),
        branchField().enabledIf(&frmCisRady::mayChooseBranch),
        field("Doklad importovaný během posledního upgrade programu", Cisrady::prihrano).readOnly(),
    };
}
// clang-format on

CodeList description()
{
    return {
        .table = &Cisrady::table(),
        .area = "CisZakl",
        .payrollArea = "CisJine",
        .shortCaption = "ČIS.ŘADY",
        .pickerCaption = "Vyhledejte číselnou řadu:",
        .key = Cisrady::cisrada,
        .emptyKey = "Kód číselné řady musí být vyplněn!",
        .duplicateKey = "Tato číselná řada je již zavedena!",
        .warningTitle = title,
        .columns = {field(Cisrady::cisrada), field(Cisrady::skupina), field(Cisrady::nazev), field(Cisrady::citac),
                    branchColumn()},
        .card = card,
        .printTitle = title,
        .exported = {{"Číselná_řada", Cisrady::cisrada},
                     {"Skupina", Cisrady::skupina},
                     {"Název", Cisrady::nazev},
                     {"Čítač", Cisrady::citac}},
    };
}

/// The group itself, or else the one whose "." stands for the last letter.
QString groupServing(const Company& company, const QString& group)
{
    const Options offered = seriesGroups(company);
    // The exact group wins: "FV" is tried first and "F." after it. If neither is offered, the
    // result is empty.
    for (const QString& code : {group, group.left(1) + '.'})
        if (std::ranges::count(offered, Value(code), &Option::value))
            return code;
    return {};
}

} // namespace

frmCisRady::frmCisRady(Aplikace& oApp) : CodeListEditor(oApp, description())
{
    offerTransfer(transfers::numberSeries());
}

void frmCisRady::Init()
{
    // The details may be null, and then the stored group stays empty and the user may choose one
    // freely.
    if (const auto* choice = pickerDetails<SeriesChoice>())
        m_callersGroup = choice->cDejSkupina.trimmed();
}

void frmCisRady::pridef()
{
    header.set(Cisrady::pobocka, company[nVrkPobocka]).set(Cisrady::skupina, groupServing(company, m_callersGroup));
}

void frmCisRady::defcopyrec()
{
    // A copy has given no numbers yet, so it must not go on from the counter of its model, nor
    // keep the mark of an imported document.
    header.set(Cisrady::citac, "0").clear({Cisrady::prihrano});
}

bool frmCisRady::mayChooseBranch() const
{
    // Looks at the stored record, so typing a new counter does not close the branch before it is
    // saved. A counter "240015" with a fixed part of 2 leaves "0015", that is 15, and the branch
    // is locked; "240000" leaves 0 and it stays open.
    return stored()[Cisrady::citac].mid(stored()[Cisrady::pevna]).toLongLong() <= 0;
}

bool frmCisRady::hasRunningPart() const
{
    // A fixed part of 0 passes even with an empty counter. Otherwise at least one digit must be
    // left to run: with "2400", a fixed part of 3 passes and 4 does not.
    return header[Cisrady::pevna] == 0 || header[Cisrady::pevna] < header[Cisrady::citac].size();
}

bool frmCisRady::validace()
{
    const QString code = header[Cisrady::cisrada];
    const QString counter = header[Cisrady::citac].trimmed();
    Objections objections(*this, title);
    objections.warnIf(code.isEmpty(), Cisrady::cisrada, list.emptyKey);
    // Uniqueness is looked up only for a filled code, and the running part below only for a filled
    // counter, so an empty field gets one objection instead of two.
    objections.warnIf(!code.isEmpty() && !Jedin(db, header, Cisrady::cisrada), Cisrady::cisrada, list.duplicateKey);
    objections.warnIf(header[Cisrady::skupina].isEmpty(), Cisrady::skupina, noGroup);
    objections.warnIf(header[Cisrady::nazev].isEmpty(), Cisrady::nazev, noName);
    objections.warnIf(counter.isEmpty(), Cisrady::citac, noCounter);
    objections.warnIf(!counter.isEmpty() && !hasRunningPart(), Cisrady::citac, counterTooShort);
    objections.warnIf(code.startsWith("IC") && counter.size() > longestCustomerNumber, Cisrady::citac,
                      "Pro zákaznické číslo musí být délka čítače <= 8 !");
    return objections.none();
}

RegisterLayout seriesLayout(frmCisRady& editor)
{
    // Takes over the common layout of code lists and replaces nothing but the background.
    RegisterLayout layout = codeListLayout(editor);
    layout.background = tintOfOtherBranch;
    return layout;
}

} // namespace kolt
