/*
 * Describes the window of recurring debts as data: the overview's columns and four pages for the
 * card, its calendar, its instalments and its payments. The fields are bound to columns and to
 * methods of RecurringEditor, which do the computing and checking when a field is changed or left.
 * One layout serves receivables and payables, with differences read from the editor's side and
 * payable. At the end, addRecurringDebts registers both sides in the catalogue with their menu
 * entries. The callbacks hold references to the editor, so a layout must not outlive the editor it
 * was built for.
 */
#include "payables/recurring/window.h"

#include "app/catalogue.h"
#include "app/pickers/codes.h"
#include "company/keys/vat.h"
#include "documents/debt/debt_list.h"
#include "documents/header/code_fields.h"
#include "schema/code_lists.h"
#include "schema/other_debts.h"

namespace kolt {

namespace {

constexpr int amountWidth = 12;
const QString generateTip = "Generování/oprava splátkového kalendáře na zadaný počet splátek";

// Gives the warnings of required fields one common title, the same that the generator uses for its
// own refusals.
Field required(Field field, const QString& warning)
{
    return field.required(warning, recurringTitle);
}

// For fields that come ready-made from shared functions and need this window's wording. The field
// is taken by value, so only the returned copy carries the new caption.
Field captioned(Field field, const QString& caption)
{
    field.caption = caption;
    return field;
}

Fields overviewColumns(RecurringEditor& editor)
{
    const PayableRegister& payable = editor.payable;
    const Field finished = field("Konec", field::zaplaceno).readOnly();
    // As a picker the window leads with what identifies a debt, the symbol, number and partner,
    // and with the amount due. As a register it shows the progress of the schedule instead.
    if (editor.isPicker())
        return {field("Variab.s.", field::variabil),
                field("Evid.číslo", payable.number),
                field("IČO", payable.ico),
                field(editor.side.partnerCaption, payable.partner),
                field("Splátka", Poh4::splatka),
                field("K úhradě", Poh4::splatkauhr),
                finished};
    return {field("Předmět", payable.subject).width(30),
            field("1.splátka", Poh4::prvsplatka),
            field("Splátek", Poh4::pocsplatek),
            field("Splátka", Poh4::splatka),
            field("Zapl.", Poh4::zaplsplat),
            finished,
            field("Evid.číslo", payable.number)};
}

// The stored value is the word itself, not a code. The generator passes it to monthsOfPeriod and
// refuses a period that yields 0 months, so a new word here needs a matching length there.
const Options periods{{"měsíc", "měsíc"}, {"kvartál", "kvartál"}, {"půlrok", "půlrok"}, {"rok", "rok"}};

// The code is stored and the text repeats it for the reader. The codes are not consecutive, as 2
// is absent, so a position in the list cannot stand in for the code.
const Options claims{{"0", "0 - nevstupují do daňového přiznání"},
                     {"1", "1 - je nárok na odpočet"},
                     {"3", "3 - krátit nárok na odpočet"},
                     {"4", "4 - skupina pro jiná plnění"},
                     {"5", "5 - poměrný nárok na odpočet pro KH"}};

// clang-format off
Item cardGroup(RecurringEditor& editor)
{
    const RecurringDebts& side = editor.side;
    // The number is checked on leaving the field, once it is typed whole, while the symbol reacts
    // to a change. The centre is passed over when its code list is empty, as there would be
    // nothing to choose. The subject's tooltip uses fillsFromPartner merely to tell the two sides
    // apart, so changing that flag also rewords the tooltip.
    Items fields{
        checkedLookup(field("Druh", field::druh).tooltip("Druh dokladu (dle Dokladové řady)."), editor.kindField()),
        required(field("Evid.číslo", side.payable.number).tooltip("Evidenční číslo."),
                 "Evidenční číslo musí být vyplněno!")
            .onLeave(&RecurringEditor::numberLeft),
        lookup(field("Středisko", field::stred).tooltip("Středisko."), centres())
            .passedOverIf(holdsNothing(Cisstred::table())),
        editor.partner.numberField("IČO").tooltip(side.partnerNumberTip),
        editor.partner.nameField(side.partnerCaption).tooltip(side.partnerNameTip).width(40),
        Row{field("DIČ", field::dic).readOnly(), field("DPH", field::platcedph).readOnly().tooltip("Plátce DPH")},
        field("Variab.symbol", field::variabil).tooltip("Variabilní symbol.").onChange(&RecurringEditor::symbolChanged),
        required(field("Předmět plateb", side.payable.subject).width(side.subjectWidth)
                     .tooltip(side.fillsFromPartner ? "Předmět plateb." : "Název."),
                 "Předmět plateb musí být vyplněn!"),
        captioned(constantSymbolField(editor), "Kon.symbol").tooltip("Konstantní symbol (druh dodávky)."),
        field("Ev. číslo daňového dokladu", field::ecdd).width(30).tooltip("Evidenční číslo daňového dokladu"),
    };
    return Group{"Karta", Form(fields)};
}

Item scheduleGroup(RecurringEditor& editor)
{
    // The number of instalments may stay 0 on the card, since a card can exist without a calendar;
    // the generator is what insists on a number. The upper limit of 999 matches the three digits
    // that its dialog shows.
    Items fields{
        required(field("1.splátka", Poh4::prvsplatka).tooltip("Datum první splátky."),
                 "Datum první splátky nemůže být prázdné!"),
        field("Perioda", Poh4::perioda).options(periods).opensWhenEmpty()
            .tooltip("Perioda (měsíc, kvartál, půlrok, rok)."),
        field("Poč.splátek", Poh4::pocsplatek).range(0, 999).tooltip("Celkový počet splátek."),
        required(captioned(paymentFormField(editor), "Forma úhrady"), "Forma úhrady musí být vyplněna!")
            .opensWhenEmpty(),
        required(captioned(vatTypeField(editor.side.vatTypes), "Typ"), "Typ daňového dokladu musí být vyplněn!")
            .opensWhenEmpty().tooltip("Typ daňového dokladu."),
    };
    // Built only for the side that keeps the right to deduct. The other side gets no such field,
    // and so no demand to fill it in. It is inserted here, between the two lists, to stand right
    // after the VAT document type.
    if (editor.side.hasClaim)
        fields.push_back(required(field("Nárok", Zav4::narok).options(claims).width(vatTypeWidth),
                                  "Nárok na odpočet DPH musí být vyplněn!")
                             .opensWhenEmpty().tooltip("Nárok na odpočet DPH."));
    fields.insert(fields.end(), {
        field("Orientační cena", Poh4::cena).tooltip("Orientační cena (vč. DPH)."),
        field("Záloha na splátky", Poh4::zaloha).tooltip("Záloha na splátky."),
        field("Zaplaceno celkem (mimo zálohy)", field::zaplkcs).readOnly().tooltip("Celkem zaplaceno Kč."),
        Row{field("Zaplaceno", Poh4::zaplsplat).readOnly().tooltip("Celkem zaplaceno splátek."),
            field("Ukončeno", field::zaplaceno).readOnly().tooltip("Příznak \"zaplaceno\".")},
    });
    return Group{"Splátkový kalendář", Form(fields)};
}

/// The amounts of one instalment, by rate. Leaving a base or the advance part recomputes the taxes and the totals; a
/// typed tax starts nothing.
Item instalmentGroup(RecurringEditor& editor)
{
    // The card's bases have columns of their own in cardBases, while its taxes use the
    // inHomeCurrency columns that the calendar rows use too. A change to one of these mappings
    // does not carry over to the other.
    const auto base = [&editor](Slot slot) {
        return field("Základ " + editor.slotLabel(slot), cardBases[slot]).width(amountWidth)
            .onLeave(&RecurringEditor::splatkacelk);
    };
    const auto tax = [&editor](Slot slot) {
        return field("DPH " + editor.slotLabel(slot), inHomeCurrency.tax[slot]).width(amountWidth);
    };
    // Three parallel rows of one matrix, which line up only while they are equally long. For n
    // slots each ends up with n + 4 items: a leading label, one item per slot and three at the
    // end. Whatever is added to one row needs a partner in the other two, if only a gap.
    Items headings{label("SPLÁTKY:", TextStyle::Heading)}, bases{label("Základ")}, taxes{label("DPH")};
    for (const Slot slot : allSlots) {
        headings.push_back(label(editor.slotLabel(slot), TextStyle::Heading));
        Field typed = base(slot);
        if (isTaxed(slot))
            typed.tooltip("Splátka - základ " + editor.slotPercent(slot) + "%");
        else
            typed.tooltip(slot == Slot::Exempt ? "Splátka - základ osvobozeno od daně." : "Splátka - základ 0%.");
        // On the card the second reduced rate is only displayed, both its base here and its tax
        // below. In the calendar its amounts are typed by hand.
        if (slot == Slot::SecondReduced)
            typed.readOnly();
        // The setters above change the field in place, and push_back stores a copy. A setting made
        // after this point would not reach the matrix.
        bases.push_back(typed);
        if (!isTaxed(slot)) {
            // An untaxed slot has no tax, but its place must be filled; without the gap the taxes
            // that follow would move one column to the left, under the wrong rate.
            taxes.push_back(gap());
            continue;
        }
        Field typedTax = tax(slot).tooltip("Splátka - DPH " + editor.slotPercent(slot) + "%");
        if (slot == Slot::SecondReduced)
            typedTax.readOnly();
        taxes.push_back(typedTax);
    }
    headings.insert(headings.end(), {label("Celkem", TextStyle::Heading), label("z toho záloha", TextStyle::Heading),
                                     label("k úhradě", TextStyle::Heading)});
    bases.insert(bases.end(), {
        field("celkem", Poh4::splatka).readOnly().bold().width(amountWidth).tooltip("Splátka - celkem Kč."),
        field("záloha", Poh4::splatkazal).width(amountWidth).onLeave(&RecurringEditor::splatkacelk)
            .tooltip("Splátka - z toho úhrada zálohy."),
        field("k úhradě", Poh4::splatkauhr).readOnly().bold().width(amountWidth).tooltip("Splátka - k úhradě Kč."),
    });
    // The two gaps stand under the total and the advance, which puts the generator's button under
    // the amount due and completes the row.
    taxes.insert(taxes.end(), {gap(), gap(), Button("", &RecurringEditor::generate)
                                                 .icon("view-calendar-list")
                                                 .tooltip(generateTip + (editor.payable.isReceivable() ? "." : ""))});
    return Group{"Splátka", Matrix{headings, bases, taxes}};
}

Page cardPage(RecurringEditor& editor)
{
    // The label just explains the state. No field on this page is bound to this condition, so
    // hiding or removing the label would not unlock anything.
    const Item locked = label("Karta je zamčena přiznáním DPH.", TextStyle::Warning)
                            .visibleIf(&RecurringEditor::isLockedByVatReturn);
    return {"&Karta", Stack{Row{cardGroup(editor), scheduleGroup(editor)}, instalmentGroup(editor), locked}};
}

/// Which card the rows of a page belong to.
Item cardLine(RecurringEditor& editor)
{
    return Row{field("Evid.číslo", editor.payable.number).readOnly().tooltip("Evidenční číslo."),
               field("Předmět", editor.payable.subject).readOnly().width(40).tooltip("Předmět platby."),
               field("Var.symbol", field::variabil).readOnly().tooltip("Variabilní symbol.")};
}

/// The columns of a calendar row or an instalment; a taxed slot is headed by its rates over the rows' dates.
Fields instalmentColumns(RecurringEditor& editor, Rows& rows, std::function<RateCaptions()> captions)
{
    // For amounts that lead to no tax computation: the row is only added up again. The callback is
    // told which rows it serves, because the calendar and the instalments share these columns.
    const auto amount = [&editor, &rows](const QString& caption, const Column<Decimal>& column) {
        return field(caption, column).width(amountWidth).onChange([&editor, &rows] { editor.rowAmountChanged(rows); });
    };
    // This lambda may capture by reference, as it is used up before the function returns. The
    // callbacks it leaves in the field run later, so they hold their own copies of captions and
    // slot. The captions are asked for through a function because they depend on the dates of the
    // rows, which can change.
    const auto base = [&](Slot slot) {
        Field cell = field(inHomeCurrency.base[slot]).width(amountWidth)
            .captionFrom([captions, slot] { return captions().base[slot]; });
        // An instalment adds up its amounts as typed. The calendar taxes its bases, but for the second reduced rate's,
        // whose tax is typed by hand.
        if (slot == Slot::SecondReduced || &rows == &editor.instalments)
            return cell.onChange([&editor, &rows] { editor.rowAmountChanged(rows); });
        // For example, a base of 1000 typed in the calendar at a rate of 21 % brings a tax of 210.
        // The same base typed in an instalment leaves the tax cell as it was and changes just the
        // sums.
        return cell.onChange([&editor, &rows, slot] { editor.rowBaseChanged(rows, slot); });
    };
    const auto tax = [&](Slot slot) {
        return amount({}, inHomeCurrency.tax[slot]).captionFrom([captions, slot] { return captions().tax[slot]; });
    };
    // The date must stay first, since instalmentsPage attaches its handler to the front column.
    // The instalment and the amount due are read-only, being results of the amounts around them.
    return {
        field("Datum", field::datum).tooltip("Datum zaplacení."),
        amount("osvob.", field::zakladosv),
        amount("Zákl.0%", field::zaklad0),
        base(Slot::SecondReduced), base(Slot::Reduced), base(Slot::Basic),
        tax(Slot::SecondReduced), tax(Slot::Reduced), tax(Slot::Basic),
        field("Splátka", field::splatka).readOnly().width(amountWidth),
        amount("Záloha", field::zaloha),
        field("K úhradě", field::kuhrade).readOnly().width(amountWidth),
    };
}

Page calendarPage(RecurringEditor& editor)
{
    const Fields columns = instalmentColumns(editor, editor.calendar, [&editor] { return editor.calendarCaptions(); });
    // The export compares the page's name with "Kalendář" to preselect its shape, so renaming this
    // page means changing exdat as well.
    return {"Ka&lendář", Stack{
        cardLine(editor),
        editor.plannedGrid.page(columns, [&editor](Slot slot) { return editor.slotLabel(slot); },
                                [&editor](Slot slot) { return editor.slotPercent(slot); }),
        Row{Button("", &RecurringEditor::transferToInstalments).icon("go-next")
                .tooltip("Přenesení do splátek."), gap()},
    }, &editor.calendar};
}

Page instalmentsPage(RecurringEditor& editor)
{
    Fields columns =
        instalmentColumns(editor, editor.instalments, [&editor] { return editor.instalmentCaptions(); });
    // The handler receives the date from before the change, which the row itself no longer holds
    // by then. The calendar has no such handler on its dates.
    columns.front().onChange([&editor](const Value& former) { editor.instalmentDated(former); });
    // Added before the loop below, so that the paid flag is closed together with the amounts. The
    // calendar has no such column, which is why it is not part of instalmentColumns.
    columns.push_back(field("Zapl", field::zaplaceno).tooltip("Příznak \"zaplaceno\".")
                          .onChange(&RecurringEditor::paidTicked));
    // An instalment that a filed VAT return holds stays as it is.
    for (Field& column : columns)
        column.enabledIf(&RecurringEditor::isInstalmentOpen);
    const QString caption = editor.payable.isReceivable() ? "Splá&tky" : "&Splátky";
    return {caption,
            Stack{cardLine(editor),
                  editor.instalmentGrid.page(
                      columns, [&editor](Slot slot) { return editor.slotLabel(slot); },
                      [&editor](Slot slot) { return editor.slotPercent(slot); })},
            &editor.instalments};
}

Page paymentsOf(RecurringEditor& editor)
{
    // The tooltip only words the restriction to refunds; whether the flag can be ticked is decided
    // by maySend.
    const QString sentTip = editor.side.sendsOnlyRefunds
                                ? "Příznak \"odesláno do příkazu k úhradě\" (pouze u dobropisů)."
                                : "Příznak \"odesláno do příkazu k úhradě\".";
    return paymentsPage(editor.paid, {
        .heading = cardLine(editor),
        .totalCaption = "Celkem zaplaceno:",
        .flags = {field("Odesláno do příkazu k úhradě", field::odeslano).tooltip(sentTip)
                      .enabledIf(&RecurringEditor::maySend)},
        .paidCaption = "Ukončeno",
        .amounts = Form{
            field("Celkem zaplaceno:", field::zaplkcs).readOnly().tooltip("Celkem zaplaceno Kč."),
            field("Orientační cena:", Poh4::cena).readOnly().tooltip("Orientační cena."),
        },
    });
}
// clang-format on

} // namespace

RegisterLayout recurringLayout(RecurringEditor& editor)
{
    RegisterLayout layout{
        .columns = overviewColumns(editor),
        .pages = {cardPage(editor), calendarPage(editor), instalmentsPage(editor), paymentsOf(editor)},
        .pickColumnFirst = true,
    };
    // Works on the finished layout, so it comes after the columns and pages are in place.
    colourDebtLines(editor, layout);
    return layout;
}

void addRecurringDebts(Catalogue& catalogue)
{
    // The pairs hold addresses of what the two functions return by reference, so nothing is
    // copied.
    for (const auto& [side, menu] :
         {std::pair{&recurringReceivables(), Menu::Receivables}, std::pair{&recurringPayables(), Menu::Payables}}) {
        // The side is handed over by std::cref, and the editor keeps a reference to it too. The
        // objects must therefore live as long as the catalogue and the windows opened from it. The
        // register and its menu entry both take the window's name from payable, which keeps them
        // paired.
        catalogue.addRegister(side->payable.window, recurringLayout, std::cref(*side));
        catalogue.addMenuEntry({menu, side->payable.name, side->payable.window, side->area});
    }
}

} // namespace kolt
