/*
 * Describes the window of the declarations and enters it in the catalogue. layOut assembles the
 * overview columns, the pages and the buttons from the small builders above it, each given the
 * editor it serves. Fields are bound to columns of ZavJcd, and their change handlers call the
 * rules of frmZav_jcd, which write back into the same header. Conditions and shown values are
 * passed as functions that read the editor when they are evaluated, so the editor has to outlive
 * the layout. The working register and the archive share all of this and differ only in the flag
 * given at registration.
 */
#include "payables/customs/window.h"

#include "app/catalogue.h"
#include "app/pickers/codes.h"
#include "company/keys/edition.h"
#include "company/keys/vat.h"
#include "documents/breakdown/breakdown_table.h"
#include "documents/debt/debt_list.h"
#include "documents/header/code_fields.h"
#include "payables/customs/editor.h"
#include "schema/payables.h"

namespace kolt {

namespace {

constexpr int nameWidth = 36;
constexpr int amountWidth = 13;

// The warning appears under the title of the register, which spares each field from repeating it.
Field required(Field field, const QString& warning)
{
    return field.required(warning, customsTitle);
}

// Takes the field by value and returns the changed copy; used for fields built by shared helpers
// that bring a caption of their own.
Field captioned(Field field, const QString& caption)
{
    field.caption = caption;
    return field;
}

Field remainder(const QString& caption)
{
    // Total less paid, the same difference that zbyva shows on the declaration page.
    return remainderColumn(caption, ZavJcd::kcs, ZavJcd::zaplkcs);
}

Fields overviewColumns(frmZav_jcd& editor)
{
    const Field paid = field("Zapl", ZavJcd::zaplaceno).tooltip("Příznak \"Zaplaceno\"");
    // A picker serves to find a declaration by its variable symbol, so that column leads and the
    // office is shown. The register itself leads with the date and shows the supplier.
    if (editor.isPicker())
        return {field("Variab.s.", ZavJcd::variabil),
                field("Číslo JSD", ZavJcd::doklad),
                field("IČO", ZavJcd::icocel),
                field("Celnice", ZavJcd::nazcel).width(24),
                field("Částka Kč", ZavJcd::kcs),
                remainder("Zbývá Kč"),
                paid,
                field("Předmět", ZavJcd::predmet).width(20)};
    return {field("Datum", ZavJcd::datum),
            field("Druh", ZavJcd::druh),
            field("Dodavatel", ZavJcd::nazdod).width(24),
            field("Splatnost", ZavJcd::splatnost),
            field("Částka Kč", ZavJcd::kcs),
            remainder("Zbývá"),
            paid,
            field("Předmět", ZavJcd::predmet).width(20),
            field("Číslo JSD", ZavJcd::doklad)};
}

// The digit before each text is what the column narok stores. A new declaration starts with 1 for
// a payer of VAT and 0 for others, so both have to remain in this list.
const Options claims{{"0", "0 - nevstupují do daňového přiznání"},
                     {"1", "1 - je nárok na odpočet (dle §19a, odst.1)"},
                     {"3", "3 - krátit nárok na odpočet (dle §19a, odst.3 a 4)"},
                     {"4", "4 - skupina pro jiná plnění"},
                     {"5", "5 - poměrný nárok na odpočet pro KH"}};

// clang-format off
Item documentGroup(frmZav_jcd& editor)
{
    // The number is one column shown by two fields, of which exactly one is visible. In the
    // working register it is read-only, as the kind assigns it; in the archive it is typed and
    // must not be empty.
    const auto inArchive = [&editor] { return editor.ArchivData; };
    const auto numbered = [&editor] { return !editor.ArchivData; };
    return Group{"Doklad", Form{
        field("Datum", ZavJcd::datum).readOnly(),
        checkedLookup(field("Druh", ZavJcd::druh).tooltip("Druh dokladu (dle Dokladové řady)."),
                      editor.kinds())
            .onChange(&frmZav_jcd::kindLeft),
        field("Číslo JSD", ZavJcd::doklad).tooltip("Číslo JSD.").readOnly().visibleIf(numbered),
        required(field("Číslo JSD", ZavJcd::doklad).tooltip("Číslo JSD."), "Číslo faktury musí být vyplněno!").visibleIf(inArchive),
        field("Var.symbol", ZavJcd::variabil).tooltip("Variabilní symbol.").onChange(&frmZav_jcd::checkDuplicate),
        captioned(constantSymbolField(editor), "Konst.symbol"),
        field("K faktuře", ZavJcd::kfakture).tooltip("K faktuře číslo.").onChange(&frmZav_jcd::invoiceLeft),
        field("Předmět", ZavJcd::predmet).width(30).tooltip("Předmět fakturace."),
        field("Dobropis", ZavJcd::dobropis).tooltip("Příznak \"dobropis\"."),
    }};
}

Item partiesGroup(frmZav_jcd& editor)
{
    // The number and name fields come from the partner blocks, so picking a partner runs the
    // callbacks given in the editor's constructor: the supplier brings the form of payment, the
    // office starts the search for a duplicate. Currency and rate are only recorded and have no
    // handlers.
    return Group{"Dodavatel a celnice", Form{
        editor.supplier.numberField("Dod&avatel").tooltip("IČO dodavatele."),
        editor.supplier.nameField("Název firmy").tooltip("Název dodavatele.").width(nameWidth),
        editor.office.numberField("&Celnice").tooltip("IČO celnice."),
        editor.office.nameField("Název celnice").tooltip("Název celnice.").width(nameWidth),
        Row{field("Měna", ZavJcd::mena).tooltip("Měna - evidenčně."),
            field("Kurz", ZavJcd::kurz).tooltip("Kurz - evidenčně.")},
    }};
}

Item datesGroup(frmZav_jcd& editor)
{
    // The handlers work together: the issue date proposes the due date, and the tax point and the
    // arrival propose the day of deduction. The arrival acts on leaving the field, so it gives a
    // proposal even when the default date was left unchanged.
    return Group{"Termíny a úhrada", Form{
        required(field("&Vystavena", ZavJcd::vystavena).tooltip("Datum vystavení."), "Datum vystavení nemůže být prázdné!")
            .onChange(&frmZav_jcd::issueDateChanged),
        required(field("Splatnost", ZavJcd::splatnost).tooltip("Datum splatnosti."), "Datum splatnosti nemůže být prázdné!"),
        required(field("Došla", ZavJcd::dosla).tooltip("Datum dojítí."), "Datum dojítí nemůže být prázdné!")
            .onLeave(&frmZav_jcd::arrivalDateLeft),
        field("Daň. povinnost", ZavJcd::uskut)
            .tooltip("Datum daňové povinnosti.")
            .onChange([&editor](const Value& former) { editor.taxPointChanged(former); }),
        field("Uplat. odpočtu", ZavJcd::uplat).tooltip("Datum uplatnění odpočtu DPH.").onChange(&frmZav_jcd::deductionDateChanged),
        required(captioned(paymentFormField(editor), "For.úhrady"), "Forma úhrady musí být vyplněna!")
            .opensWhenEmpty(),
    }};
}

Item vatGroup(frmZav_jcd& editor)
{
    // The job field can be used only while the setting llParKoltUcto is off; the cost centre and
    // the activity are not affected by it.
    const auto keepsJobs = [&editor] { return !editor.company[llParKoltUcto]; };
    return Group{"DPH a členění", Form{
        required(captioned(vatTypeField("ZAV_JCD"), "Typ"), "Typ daňového dokladu musí být vyplněn!")
            .opensWhenEmpty().onChange(&frmZav_jcd::vypcelkem),
        required(field("Nárok", ZavJcd::narok).options(claims).width(vatTypeWidth),
                 "Nárok na odpočet DPH musí být vyplněn!")
            .opensWhenEmpty(),
        lookup(field("Středisko", ZavJcd::stred).tooltip("Středisko."), centres()),
        lookup(field("Zakázka", ZavJcd::zakazka).tooltip("Číslo zakázky."), openJobs(editor.company))
            .enabledIf(keepsJobs),
        lookup(field("Aktivita", ZavJcd::aktivita).tooltip("Číslo aktivity."),
               activities()),
    }};
}

Item amountsGroup(frmZav_jcd& editor)
{
    // Nothing can be typed here. The total comes from the breakdown, and the remainder is computed
    // from the header when shown, so it is not stored.
    return Group{"Úhrada", Form{
        field("Celkem", ZavJcd::kcs).readOnly().bold().tooltip("Celkem Kč."),
        field("Zaplaceno", ZavJcd::zaplkcs).readOnly(),
        shownValue("Zbývá", types::Money, [&editor] { return Value(editor.zbyva()); }).bold(),
        field("Zaplaceno", ZavJcd::zaplaceno).readOnly(),
    }};
}

Page declarationPage(frmZav_jcd& editor)
{
    return {"JS&D", Stack{
        Row{documentGroup(editor), partiesGroup(editor), datesGroup(editor)},
        Row{vatGroup(editor), amountsGroup(editor)},
    }};
}

/// Which declaration the values or the payments belong to; the payments page describes its number in its own words.
Item referenceLine(const QString& numberTip = "Číslo JSD.")
{
    // Read-only, because the same columns are edited on the declaration page under their own
    // rules.
    return Row{field("Číslo JSD", ZavJcd::doklad).readOnly().tooltip(numberTip),
               field("Dodavatel", ZavJcd::nazdod).readOnly().width(nameWidth).tooltip("Název dodavatele."),
               field("Var.symbol", ZavJcd::variabil).readOnly().tooltip("Variabilní symbol.")};
}

/// A base, and its tax where the slot has one, under the rate of the tax point.
Items rateLine(frmZav_jcd& editor, Slot slot)
{
    TypedBreakdown& breakdown = editor.breakdown;
    // A function, not a text, so the caption can follow a changed tax point. The percentage in the
    // tooltips is instead read once from the settings while the window is built.
    const auto caption = [&breakdown, slot] { return slotCaption(breakdown, slot); };
    Field base =
        field(inHomeCurrency.base[slot]).width(amountWidth).onChange([&editor, slot] { editor.baseTyped(slot); });
    // Untaxed slots return two cells, a label and a base, and leave the tax column empty.
    // Returning here also keeps them away from the choice of rate below, whose last branch would
    // take them for the second reduced rate.
    if (!isTaxed(slot))
        return {label(slot == Slot::Exempt ? "osvobozeno" : "0%"),
                base.tooltip(slot == Slot::Exempt ? "Základ - osvobozeno od daně." : "Základ daně 0%.")};
    // The settings are not numbered in the order of the rows: 1 is the reduced rate, 2 the basic
    // and 3 the second reduced.
    const Setting<Decimal>& rate = slot == Slot::Reduced ? nVrkSazDph1
                                   : slot == Slot::Basic ? nVrkSazDph2
                                                         : nVrkSazDph3;
    // Rounded to whole percents, so a setting of 21 reads as 21%.
    const QString percent = QString::number(editor.company[rate].rounded(0).toInt()) + "%";
    base.tooltip("Základ daně " + percent);
    const Field tax = field(inHomeCurrency.tax[slot]).width(amountWidth).onChange(&frmZav_jcd::vypcelkem)
                          .tooltip("DPH " + percent);
    Items line{label(caption), base, tax};
    // The second reduced rate is shown while it applies at the tax point, or holds an amount.
    if (slot == Slot::SecondReduced) {
        // The amounts count as well as the rate, so that an older declaration with a base or tax
        // in this slot does not hide part of its total. After taxPointChanged clears both, the
        // rate alone decides.
        const auto applies = [&editor] {
            return !editor.vatRate(Slot::SecondReduced).isZero() || !editor.header[ZavJcd::zaklad3].isZero() ||
                   !editor.header[ZavJcd::dan3].isZero();
        };
        // visibleIf gives back the item with its condition, so the result has to be stored. Label,
        // base and tax all get the same one and the line disappears as a whole.
        for (Item& item : line)
            item = item.visibleIf(applies);
    }
    return line;
}

Page valuesPage(frmZav_jcd& editor)
{
    // Typing a duty or a tax only renews the total, while typing a base goes through baseTyped.
    // The matrix expects its cells in the order of the heading: caption, base, tax.
    return {"&Rozpis", Stack{
        referenceLine(),
        Row{Group{"Clo a spotřební daň", Form{
                field("Clo", ZavJcd::clo).tooltip("Clo Kč.").onChange(&frmZav_jcd::vypcelkem),
                field("Spotřební daň", ZavJcd::spotrdan).tooltip("Spotřební daň Kč.")
                    .onChange(&frmZav_jcd::vypcelkem),
                field("Celkem", ZavJcd::kcs).readOnly().bold().tooltip("Celkem Kč."),
            }},
            Group{"Základy a DPH", Matrix({
                {gap(), label("Základ", TextStyle::Heading), label("DPH", TextStyle::Heading)},
                rateLine(editor, Slot::Exempt), rateLine(editor, Slot::Zero), rateLine(editor, Slot::Reduced),
                rateLine(editor, Slot::Basic), rateLine(editor, Slot::SecondReduced),
            })}},
    }};
}

Page paymentsOf(frmZav_jcd& editor)
{
    return paymentsPage(editor.paid, {
        .heading = referenceLine("Číslo JCD."),
        .totalCaption = "Celkem Kč:",
        .flags = {field("Odesláno do příkazu k úhradě", ZavJcd::odeslano)
                      .tooltip("Příznak \"odesláno do příkazu k úhradě\".")},
    });
}
// clang-format on

RegisterLayout layOut(frmZav_jcd& editor)
{
    // Each button carries its action, the condition that enables it and the condition that shows
    // it, in this order. The last two are both methods of the editor returning bool, so swapping
    // them would still compile.
    RegisterLayout layout{
        .columns = overviewColumns(editor),
        .pages = {declarationPage(editor), valuesPage(editor), paymentsOf(editor),
                  postingPage(editor.journal,
                              field("Celkem doklad", ZavJcd::kcs).readOnly().tooltip("Celková částka dokladu."))},
        .buttons = {{"Zaplacení JCD v hotovosti", "view-financial-account-cash", &frmZav_jcd::payInCash,
                     &frmZav_jcd::mayPayInCash, &frmZav_jcd::offersCashPayment},
                    {"Aktualizace údajů o zaplacení", "view-refresh", &frmZav_jcd::aktzapl,
                     &frmZav_jcd::mayUpdatePayments, &frmZav_jcd::offersPaymentUpdate}},
        .pickColumnFirst = true,
    };
    // Comes last because it adds the colouring of lines to a layout that already has its columns
    // and pages.
    colourDebtLines(editor, layout);
    return layout;
}

} // namespace

void addCustomsDeclarations(Catalogue& catalogue)
{
    // The last argument is the archive flag of the editor's constructor. The names given here are
    // the ones the menu entries below refer to, so they have to change together.
    catalogue.addRegister("Zav_jcd", layOut, false);
    catalogue.addRegister("Zav_jcdArchiv", layOut, true);
    catalogue.addMenuEntry({Menu::Payables, customsTitle, "Zav_jcd", "Zav_jcd"});
    // Opens the archive's own register, yet keeps Zav_jcd in the fourth place, the same area that
    // customsList gives to both lists.
    catalogue.addMenuEntry({Menu::Payables, customsTitle, "Zav_jcdArchiv", "Zav_jcd", {}, {}, "Archiv"});
}

} // namespace kolt
