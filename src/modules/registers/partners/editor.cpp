#include "registers/partners/editor.h"

#include "company/keys/defaults.h"

namespace kolt {

frmCisIco::frmCisIco(Aplikace& oApp)
    : frmhlav(oApp, "Číselník organizací", Cisico::table(), "CisICO"), contacts(ownRows(Cisicok::table())),
      accounts(ownRows(Cisicobu::table()))
{
    pickerCaption = "Vyhledejte firmu:";
    pickerArea = "CisICO_hl";
    sortBy(Cisico::ico);
}

PartnerChoice frmCisIco::choice() const
{
    if (contactChoice())
        return contactChoice()->partner;
    if (const auto* given = pickerDetails<PartnerChoice>())
        return *given;
    return {.cDejIco = isPicker() ? oParametry->start : QString()};
}

bool frmCisIco::cmdOk1()
{
    if (contactChoice() && view().rowsOfPage() != &contacts) {
        view().showRows(contacts);
        return false;
    }
    return frmhlav::cmdOk1();
}

void frmCisIco::pridef()
{
    const QString name = choice().cDejNazev;
    header.set(Cisico::ico, choice().cDejIco)
        .set(Cisico::nazev, name.startsWith('*') ? name.mid(1).trimmed() : name)
        .set(Cisico::typfy, "neurčen")
        .set(Cisico::skupina, "OST")
        .set(Cisico::censkup, QString::number(company[nvrkcs_default] - 1))
        .set(Cisico::foruhr, company[cVrkZakForUhr])
        .set(Cisico::splatdnu, company[nVrkSplatDnu]);
}

bool frmCisIco::validace()
{
    if (header[Cisico::ico].isEmpty())
        throw Refusal("IČO nemůže být prázdné!");
    if (header[Cisico::nazev].isEmpty())
        throw Refusal("Název nemůže být prázdný!");
    return true;
}

} // namespace kolt
