/*
 * Lets the user fill in a VAT self-assessment and checks it on confirmation. The form's fields are
 * bound to members of the caller's SelfAssessment, so ok() finds the answers there and the caller
 * reads them after the dialog closes. Dlg_Odna5 runs the dialog and passes on its result.
 */
#include "cash/book/self_assessment.h"

#include "app/dialogs/dialog.h"
#include "app/pickers/kinds.h"
#include "app/vat_type_options.h"
#include "books/vat/vat_rates.h"

namespace kolt {

namespace {

const QString title = "Samovyměření DPH";

class SelfAssessmentDialog : public Dialog {
public:
    SelfAssessmentDialog(Aplikace& oApp, SelfAssessment& assessment)
        : Dialog(oApp, title), m_company(oApp.company()), m_assessment(assessment)
    {}

    // The third base is shown only while the second reduced rate on the obligation date is not
    // zero. That condition is a callback holding `this`, so the form must not outlive the dialog.
    Item content()
    {
        const Options types = vatTypeOptions("ODNA");
        // The stored code says which sides are recorded: X the tax due and the deduction, U the
        // tax due alone, P the deduction alone.
        const Options records{{"X", "X - odvod i nárok"}, {"U", "U - pouze odvod"}, {"P", "P - pouze nárok"}};
        const Options rights{{"0", "0 - nevstupuje do daňového přiznání"},
                             {"1", "1 - je nárok na odpočet"},
                             {"3", "3 - krátit nárok na odpočet"},
                             {"5", "5 - poměrný nárok na odpočet pro KH"},
                             {"X", "X - odvod"}};
        SelfAssessment& a = m_assessment;
        // clang-format off
        return Form{
            lookup(field("D&ruh dokladu", a.lcDruh, types::Code(3)),
                   documentKinds(m_company, {.cDejSkupina = "D."})),
            field("&Typ", a.lcEx, types::Code(2)).options(types),
            field("&Nárok", a.lcNarok, types::Code(1)).options(rights),
            field("&Záznam", a.lcPUX, types::Code(1)).options(records),
            Row{field("Datum &povinnosti", a.ldPovinnost, types::Day),
                field("Datum &odpočtu", a.ldOdpocet, types::Day)},
            field("Základ " + rateText(Slot::Basic), a.lnZaklad22, types::Money),
            field("Základ " + rateText(Slot::Reduced), a.lnZaklad5, types::Money),
            field("Základ " + rateText(Slot::SecondReduced), a.lnZaklad3, types::Money)
                .visibleIf([this] { return !ratesOn(m_company, m_assessment.ldPovinnost)[Slot::SecondReduced].isZero(); }),
        };
        // clang-format on
    }

private:
    // Uses the rate of the obligation date, not of the deduction date. If dph2str gives " 21", the
    // label ends in "21 %".
    QString rateText(Slot slot) const
    {
        return AppKody::dph2str(ratesOn(m_company, m_assessment.ldPovinnost)[slot]).trimmed() + " %";
    }

    bool ok() override
    {
        // The kind is tested before the dates, so a form with nothing filled in is refused with
        // this message alone.
        if (m_assessment.lcDruh.isEmpty())
            throw Refusal("Druh dokladu nemůže být prázdný!", title);
        // One missing date is enough for a refusal, and the message names both.
        if (m_assessment.ldPovinnost.isEmpty() || m_assessment.ldOdpocet.isEmpty())
            throw Refusal("Datum povinnosti a datum odpočtu musí být vyplněno!", title);
        return true;
    }

    Company& m_company;
    SelfAssessment& m_assessment;
};

} // namespace

bool Dlg_Odna5(Aplikace& oApp, SelfAssessment& assessment)
{
    SelfAssessmentDialog dialog(oApp, assessment);
    return dialog.run(dialog.content());
}

} // namespace kolt
