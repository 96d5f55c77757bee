#include "office/mail/incoming.h"

#include "app/outputs/print.h"
#include "books/transfer/registers.h"
#include "schema/office.h"

namespace kolt {

namespace {

CodeList description()
{
    return {
        .table = &Posta1::table(),
        .area = "Posta",
        .caption = "Došlá pošta",
        .numbered = Posta1::cisjed,
        .columns = {field("Odesílatel", Posta1::nazev), field(Posta1::typ), field(Posta1::obsah),
                    field("Vyřizuje", Posta1::prijmeni), field(Posta1::termin), field(Posta1::vyrizeno),
                    field(Posta1::datum), field(Posta1::popis).width(50)},
        .defaults = [](Editor& editor, Record& mail) { mail.set(Posta1::datum, editor.workingDate()); },
        .transferable = true,
    };
}

ReportColumns cardColumns()
{
    return {Posta1::cisjed, Posta1::datum,    Posta1::ico,      Posta1::nazev,  Posta1::typ,      Posta1::obsah,
            Posta1::doklad, Posta1::listpri,  Posta1::spisznak, Posta1::cena,   Posta1::mena,     Posta1::oscislo,
            Posta1::jmeno,  Posta1::prijmeni, Posta1::titul,    Posta1::termin, Posta1::vyrizeno, Posta1::popis};
}

} // namespace

frmPosta1::frmPosta1(Aplikace& oApp) : MailEditor(oApp, description()) {}

void frmPosta1::tisk()
{
    if (view().isOnOverview())
        DlgTisk(oApp, listOf(*this, "Evidence došlé pošty (výpis)",
                             {Posta1::cisjed, Posta1::datum, Posta1::nazev, Posta1::typ, Posta1::obsah, Posta1::doklad,
                              Posta1::prijmeni, Posta1::termin, Posta1::vyrizeno}));
    else if (hasRecord())
        DlgTisk2(oApp, recordCard("Evidence došlé pošty ", header, cardColumns()));
}

RegisterLayout incomingMailLayout(frmPosta1& editor)
{
    // clang-format off
    const Item card = Form{
        Row{field(Posta1::cisjed), field(Posta1::datum)},
        Row{editor.partnerNameField("Odesílatel"), editor.partnerNumberField()},
        mailTypeField(),
        field(Posta1::obsah).width(40),
        field(Posta1::doklad),
        Row{field(Posta1::listpri).mask("99/99"), field("Spisový/skartační znak", Posta1::spisznak)},
        Row{field(Posta1::cena), field(Posta1::mena).upperCase()},
        Row{editor.employeeNumberField(), editor.employeeNames()},
        Row{field(Posta1::termin), field(Posta1::vyrizeno)},
        field("Popis ", Posta1::popis).lines(5).width(60),
    };
    // clang-format on
    RegisterLayout layout = codeListLayout(editor);
    layout.pages.front().content = card;
    return layout;
}

} // namespace kolt
