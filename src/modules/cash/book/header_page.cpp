/*
 * Lays out the header page of a cash document in three columns: the document's own fields, then
 * pairing, assorted fields and VAT, then the amounts. Fields are bound to columns of Poklad and
 * hand their events to methods of frmPoklad, which alter the header and recompute its totals; no
 * amount is computed here. What depends on the record, such as visibility, enabling and some
 * option lists, is passed as lambdas or member pointers that read the editor when called, so it
 * can follow the header. The lambdas hold the editor by reference, so the editor has to outlive
 * the page.
 */
#include "cash/book/header_page.h"

#include "app/pickers/codes.h"
#include "app/vat_type_options.h"
#include "books/money/checks.h"
#include "company/keys/edition.h"
#include "company/keys/vat.h"
#include "documents/header/code_fields.h"
#include "documents/money/money_pages.h"
#include "schema/cash.h"

namespace kolt {

namespace {

Options directions()
{
    return {{"P", "P - Příjem"}, {"V", "V - Výdej"}};
}

// A receipt has the single choice X, while the codes 0 to 5 are for expenditure. The list depends
// on the direction at the time of the call, so vatGroup passes it to the field as a function and
// not as a ready list. NewCashDocuments::fillDefaults and selfAssessmentTicked set codes of these
// same lists, so a code changed here has to change there too.
Options deductionRights(const frmPoklad& editor)
{
    if (editor.isReceipt())
        return {{"X", "X - pokladna příjem"}};
    return {{"0", "0 - nevstupují do daňového přiznání"},
            {"1", "1 - je nárok na odpočet"},
            {"3", "3 - krátit nárok na odpočet"},
            {"4", "4 - skupina pro jiná plnění"},
            {"5", "5 - poměrný nárok na odpočet pro KH"}};
}

Item documentGroup(frmPoklad& editor)
{
    // In archive data the number is typed and must not be empty; elsewhere it is read-only. The
    // choice is made once, while the page is built, so ArchivData has to be set before that.
    const Field number = editor.ArchivData
                             ? field("Č.dokladu", Poklad::doklad).required("Číslo dokladu musí být vyplněno!")
                             : field("Č.dokladu", Poklad::doklad).readOnly();
    // The accounting edition keeps neither jobs nor stock.
    const auto keepsJobsAndStock = [&company = editor.company] { return !company[llParKoltUcto]; };
    // clang-format off
    return Group{"Doklad", Form{
        Row{field("P/V", Poklad::pv).options(directions()).opensWhenEmpty().onChange(&frmPoklad::directionChanged)
                .enabledIf([&editor] { return !editor.lPuvEet; }),
            kindField(editor)},
        number,
        Row{field("Datum", Poklad::datum).readOnly(),
            field("Zaplaceno", Poklad::zaplaceno).required(emptyPaidOn)
                .onChange(&frmPoklad::paymentDateChanged).onLeave(&frmPoklad::paymentDateLeft)},
        Row{field("Uskut.zd.pl.", Poklad::uskut).tooltip("Datum uskutečnění zdanitelného plnění")
                .onChange(&frmPoklad::supplyDateChanged).onLeave(&frmPoklad::supplyDateLeft),
            field("Upl. odpočtu", Poklad::uplat).tooltip("Datum uplatnění DPH (u výdejových dokladů).")
                .onLeave(&frmPoklad::deductionDateLeft).visibleIf([&editor] { return editor.isExpenditure(); })},
        Row{field("Pokladna", Poklad::uct).options([&editor] { return editor.cashRegisterOptions(); })
                .onChange(&frmPoklad::cashRegisterChanged).enabledIf([&editor] { return editor.lpridanoh(); })
                .tooltip("Pokladna (dle Seznamu pokladen)."),
            field("EET", Poklad::eet).tooltip("Platba do EET").enabledIf(&frmPoklad::mayTickRegistration)
                .visibleIf([&editor] { return editor.registersSales() && editor.isReceipt(); }),
            registrationLabel(editor)},
        partnerNumberField(editor, On::Header).tooltip("IČO."),
        partnerNameField(editor, On::Header, "Od koho/komu - N&ázev firmy").onChange(&frmPoklad::partnerNameChanged)
            .tooltip("Přijato od koho/vyplaceno komu.").alsoKey('a'),
        Row{field("DIČ", Poklad::dic).readOnly().tooltip("DIČ"), field("DPH", Poklad::platcedph).tooltip("Plátce DPH")},
        field("&Účel platby", Poklad::obsah).alsoKey('u').tooltip("Obsah dokladu."),
        Row{carried(checkedLookup(field("Středisko", Poklad::stred), centres()).tooltip("Středisko.")),
            carried(lookup(field("Aktivita", Poklad::aktivita), activities()).tooltip("Číslo aktivity."))},
        Row{carried(onOpenJob(editor, On::Header,
                              lookup(field("Zakázka", Poklad::zakazka), unfinishedJobs(), jobMouseButtons())))
                .enabledIf(keepsJobsAndStock),
            lookup(field("Sklad", Poklad::sklad), warehouses()).width(6).tooltip("Číslo skladu.")
                .enabledIf(keepsJobsAndStock)},
        balanceLine(editor, "Stav pokladny"),
    }};
    // clang-format on
}

// The supply code is shown for receipts only, the self-assessment box and the number of its
// document for expenditure only. The types on offer depend on the direction, so they are read from
// the header at each call.
Item vatGroup(frmPoklad& editor)
{
    const auto isExpenditure = [&editor] { return editor.isExpenditure(); };
    // Poklad::dph is the self-assessment tick, not an amount of tax. While it is set,
    // selfAssessmentTicked has emptied the type and put the right to 0, and both fields stay
    // disabled so that the user cannot contradict it.
    const auto isTyped = [&editor] { return !editor.header[Poklad::dph]; };
    // clang-format off
    return Group{"DPH", Form{
        field("Typ", Poklad::ex).options([&editor] { return vatTypeOptions("POKLAD", editor.header[Poklad::pv]); })
            .width(vatTypeWidth).opensWhenEmpty()
            .tooltip("Typ daňového dokladu.").enabledIf(isTyped).onChange(&frmPoklad::vatTypeChanged),
        field("Nárok", Poklad::narok).options([&editor] { return deductionRights(editor); }).opensWhenEmpty()
            .tooltip("Nárok na odpočet DPH.").enabledIf(isTyped),
        receiptSupplyCodeField(editor).underLabel().tooltip("Kód plnění")
            .visibleIf([&editor] { return editor.isReceipt(); }),
        euCountryField(editor, "Země").onChange(&frmPoklad::euCountryChanged).tooltip("Země registrace."),
        Row{field("Samovyměření", Poklad::dph).boxCaption("DPH").tooltip("samovyměření DPH (odvod/nárok)")
                .visibleIf(isExpenditure).onChange(&frmPoklad::selfAssessmentTicked),
            field("Č.dokladu", Poklad::dph_odna).readOnly().tooltip("Číslo dokladu odvodu/nároku DPH.")
                .visibleIf(isExpenditure)},
    }};
    // clang-format on
}

// The row of the sale appears only where the header names a till, and its three fields are
// read-only. The check mark is hidden in archive data. The VAT group is nested here to stand in
// the middle column of the page.
Item otherGroup(frmPoklad& editor)
{
    // clang-format off
    return Stack{
        pairingGroup(editor, On::Header),
        Form{
            field("Ev. číslo daňového dokladu", Poklad::ecdd).width(20),
            Row{field("Kasa", Poklad::kasa).readOnly().width(6), field("Prodejka", Poklad::prodejka).readOnly().width(8),
                field("Datum", Poklad::datprode).readOnly().tooltip("Datum prodeje.")}
                .visibleIf([&editor] { return !editor.header[Poklad::kasa].isEmpty(); }),
            Row{changeTypeField(editor, On::Header, field::typzmenymd, "Typ změny MD"),
                changeTypeField(editor, On::Header, field::typzmenyd, "D")},
            Row{field("Oznamovací povinnost", Poklad::oznpovinno),
                field("Kontrola", Poklad::kontrola).tooltip("zkontrolováno")
                    .visibleIf([&editor] { return !editor.ArchivData; })},
        },
        vatGroup(editor),
    };
    // clang-format on
}

/// The descriptions of the amounts name the rates of the settings as whole numbers; those in the document's currency
/// end without a full stop, but for the bases at no rate.
BreakdownTooltips amountTooltips(const Company& company, bool inCrowns, const QString& total)
{
    // A basic rate of 21 gives "Základ daně 21%." in crowns and "Základ daně 21%" in the
    // document's currency.
    const QString end = inCrowns ? "%." : "%";
    // The two untaxed bases get fixed texts and no description of a tax; the loop below adds the
    // three taxed slots.
    BreakdownTooltips tooltips{
        .base = {{Slot::Zero, "Základ daně 0%."}, {Slot::Exempt, "Základ - osvobozeno od daně."}}, .total = total};
    // The numbers of the settings do not follow the order of the slots: 1 is the reduced rate, 2
    // the basic one and 3 the second reduced one. Pairing them by position would describe amounts
    // with the wrong percentage.
    for (const auto& [slot, rate] : {std::pair{Slot::Reduced, company[nVrkSazDph1]},
                                     {Slot::Basic, company[nVrkSazDph2]},
                                     {Slot::SecondReduced, company[nVrkSazDph3]}}) {
        // The text is fixed when the page is built and comes from the company's settings, so it
        // does not follow a later change of the supply date.
        const QString whole = rate.rounded(0).toString(0);
        tooltips.base[slot] = "Základ daně " + whole + end;
        tooltips.tax[slot] = "DPH " + whole + end;
    }
    return tooltips;
}

// Crowns are always shown; the second group, with the currency, its rate and its own breakdown,
// appears only while the document is foreign. The currency is read-only because it follows the
// cash register, see cashRegisterChanged. Both breakdowns come from the same function and differ
// in the set of columns and the descriptions passed to it.
Item amountsGroup(frmPoklad& editor)
{
    // clang-format off
    return Stack{
        Group{"Kč", vatBreakdown(editor, On::Header, inHomeCurrency, amountTooltips(editor.company, true, "Celkem Kč."))},
        Group{"Cizí měna", Stack{
            Form{Row{field("Měna", Poklad::mena).readOnly(),
                     field("Kurz", Poklad::kurz).onChange(&frmPoklad::rateChanged)}},
            vatBreakdown(editor, On::Header, inDocumentCurrency, amountTooltips(editor.company, false, "K úhradě.")),
        }}.visibleIf(&MoneyEditor::isForeign),
    };
    // clang-format on
}

} // namespace

Page cashHeaderPage(frmPoklad& editor)
{
    return headerPage(Row{documentGroup(editor), otherGroup(editor), amountsGroup(editor)});
}

} // namespace kolt
