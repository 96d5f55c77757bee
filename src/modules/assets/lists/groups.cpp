/*
 * Defines the code list of depreciation groups and the behaviour of its editor, frmMajSku. Two
 * rules run through it. A group whose code isExtraordinaryGroup recognises gets fixed values,
 * filled in by codeLeft, and its other fields are closed. An increase of the first-year rate
 * belongs to the accelerated method only: methodChosen clears it, increaseLeft refuses it on
 * leaving the field, and refusedGroup reports it among the faults of the card.
 */
#include "app/register/objections.h"
#include "assets/lists/lists.h"
#include "books/assets/asset_checks.h"
#include "schema/assets.h"

namespace kolt {

namespace {

using enum DepreciationMethod;

// Shared by refusedGroup and increaseLeft, so that the user reads the same words for the same
// fault.
const QString increaseOnlyWhenAccelerated =
    "Zvýšení procenta za 1.rok pro zrychlený odpis může být neprázdné pouze pro zrychlený způsob výpočtu!";

/// The values that an extraordinary group always has.
void fixExtraordinary(Record& group)
{
    // Called only for a code already known to be extraordinary, so whatever does not start with
    // "K1" is taken as the second group. The term is in months. The two rates make up 100 in both
    // cases: 100 and 0 over 12 months, 60 and 40 over 24.
    const bool isFirst = group[Majsku::skupina].startsWith("K1");
    group.set(Majsku::nazev, QString("Mimořádné odpisy skupina ") + (isFirst ? "1 (12 měsíců)" : "2 (24 měsíců)"))
        .set(Majsku::doba, isFirst ? 12 : 24)
        .set(Majsku::zpvypoctu, Extraordinary)
        .set(Majsku::sazba1, isFirst ? 100 : 60)
        .set(Majsku::sazba2, isFirst ? 0 : 40)
        .set(Majsku::sazba_z, 0)
        .set(Majsku::zvysproc, 0);
}

Field rate(const QString& caption, const Column<Decimal>& column, const QString& description)
{
    // The condition gets the general Editor, hence the cast; with a reference, an editor of
    // another type would throw std::bad_cast.
    return field(caption, column).tooltip(description).enabledIf([](Editor& editor) {
        return !dynamic_cast<frmMajSku&>(editor).isExtraordinary();
    });
}

FieldRefusals refusedGroup(Company&, const Record& group)
{
    // Faults are collected, not thrown, so an empty name and a wrong increase can both be
    // reported.
    FieldRefusals refused;
    refuseIf(refused, group[Majsku::nazev].isEmpty(), Majsku::nazev, "Název odpisové skupiny nemůže být prázdný!");
    // An increase of 10 passes with the accelerated method and is refused with any other; zero
    // passes with all of them.
    refuseIf(refused, group[Majsku::zpvypoctu] != Accelerated && group[Majsku::zvysproc] != 0, Majsku::zvysproc,
             increaseOnlyWhenAccelerated);
    return refused;
}

// clang-format off
Item card(CodeListEditor& list)
{
    auto& editor = static_cast<frmMajSku&>(list);
    // Asked again through the editor's current code, so the fields close once an extraordinary
    // code has been entered. The code itself stays open.
    const Condition isOpen = [&editor] { return !editor.isExtraordinary(); };
    // The method also settles the unit of the term: 12 means months for intangible assets and
    // extraordinary depreciation, but years for the rest.
    const Options methods{{StraightLine, " Rovnoměrný (§ 31) dřive lineární"}, {Accelerated, " Zrychlený (§ 32)"},
                          {None, " Nepočítat"}, {Intangible, " Nehmotný majetek (§ 32a)"},
                          {Extraordinary, "Mimořádné odpisy (§ 30a)"}};
    return Row{
        Form{
            editor.keyField("Skup.").tooltip("Odpisová skupina.").onLeave(&frmMajSku::codeLeft),
            field("Název", Majsku::nazev).width(40).tooltip("Název skupiny.").enabledIf(isOpen)
                .required("Název odpisové skupiny nemůže být prázdný!", frmMajSku::title),
            Row{field("Doba odpisu", Majsku::doba).tooltip("Doba odpisování.").enabledIf(isOpen),
                label("(u nehmot. majetku a mimořádných odpisů uveďte měsíce, jinak roky)", TextStyle::Quiet)},
            field("Způsob odpisování", Majsku::zpvypoctu).options(methods).radio()
                .onChange(&frmMajSku::methodChosen).enabledIf(isOpen),
        },
        Group{"Sazby ", Form{
            rate("1. rok", Majsku::sazba1, "Sazba v prvním roce odepisování."),
            rate("další", Majsku::sazba2, "Sazba v dalších letech odepisování."),
            rate("zvýšená", Majsku::sazba_z, "Sazba pro zvýšenou vstupní (zůstatkovou) cenu."),
            Row{field("Zvýšení odpisu o", Majsku::zvysproc)
                    .tooltip("Zvýšení procenta za 1.rok pro zrychlený odpis.")
                    .onLeave(&frmMajSku::increaseLeft).enabledIf(&frmMajSku::mayRaiseFirstYear),
                label("% (§ 32 odst. 2)")},
        }},
    };
}
// clang-format on

CodeList description()
{
    // A new group starts with the straight-line method, under which the increase stays closed.
    return {
        .table = &Majsku::table(),
        .area = "CisEkon",
        .shortCaption = "ODPIS.SK.",
        .key = Majsku::skupina,
        .emptyKey = "Kód odpisové skupiny musí být vyplněn!",
        .duplicateKey = "Tato odpisová skupina je již zavedena!",
        .warningTitle = frmMajSku::title,
        .refusals = refusedGroup,
        .columns = {field("Skupina", Majsku::skupina), field("Název", Majsku::nazev), field("Doba", Majsku::doba),
                    field("1. rok", Majsku::sazba1), field("Další", Majsku::sazba2), field("Zvýšená", Majsku::sazba_z),
                    field("Zvýšení 1. rok", Majsku::zvysproc)},
        .card = card,
        .defaults = [](Record& group) { group.set(Majsku::zpvypoctu, StraightLine); },
        .hiddenTools = {Tool::filtr, Tool::hledej},
        .transferable = true,
        .printTitle = "Odpisové skupiny (výpis)",
    };
}

} // namespace

frmMajSku::frmMajSku(Aplikace& oApp) : CodeListEditor(oApp, description()) {}

bool frmMajSku::isExtraordinary() const
{
    // Read from the header at each call, so the answer follows the code as it is edited.
    return isExtraordinaryGroup(header[Majsku::skupina]);
}

bool frmMajSku::mayRaiseFirstYear() const
{
    // The code is tested as well as the method, because the values of an extraordinary group are
    // not for the user to change.
    return !isExtraordinary() && header[Majsku::zpvypoctu] == Accelerated;
}

/// The key's own checks have passed by now.
bool frmMajSku::codeLeft()
{
    // The fixed values replace whatever the card held, the name included. An ordinary code leaves
    // the card as it is.
    if (isExtraordinary())
        fixExtraordinary(header);
    return true;
}

void frmMajSku::methodChosen()
{
    // The increase field closes with this change, so the user could no longer clear a leftover
    // percentage, and refusedGroup would turn the card down.
    if (header[Majsku::zpvypoctu] != Accelerated)
        header.set(Majsku::zvysproc, 0);
}

bool frmMajSku::increaseLeft()
{
    // Throwing tells the user at once, before the card is saved.
    if (header[Majsku::zpvypoctu] != Accelerated && header[Majsku::zvysproc] != 0)
        throw Refusal(increaseOnlyWhenAccelerated, title);
    return true;
}

/// Every fault is told, one after another.
bool frmMajSku::validace()
{
    Objections objections(*this, title);
    objections.warnAll(refusedKey());
    objections.warnAll(refusedCard());
    return objections.none();
}

RegisterLayout groupsLayout(frmMajSku& editor)
{
    return codeListLayout(editor);
}

} // namespace kolt
