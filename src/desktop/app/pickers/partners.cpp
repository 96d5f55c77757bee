/*
 * Opens the partner list as a picker and hands back what was chosen. A choice becomes one search
 * key with its column and a filter, while the untouched choice travels along as `details` for the
 * list itself.
 */
#include "app/pickers/partners.h"

#include "app/aplikace.h"
#include "books/partners/partners.h"
#include "schema/partners.h"

namespace kolt {

namespace {

std::pair<AnyColumn, QString> startOf(const PartnerChoice& choice)
{
    // The first filled key wins. With `lSdluhem` both account keys are skipped, so the search
    // falls through to the name.
    if (!choice.cDejIco.isEmpty())
        return {Cisico::ico, choice.cDejIco};
    if (!choice.lSdluhem && !choice.cDejUcet.isEmpty())
        return {Cisico::ucet, choice.cDejUcet};
    if (!choice.lSdluhem && !choice.cDejIBAN.isEmpty())
        return {Cisico::iban, choice.cDejIBAN};
    return {Cisico::nazev, choice.cDejNazev};
}

Prenosy prenosyOf(PartnerChoice choice, std::any details)
{
    // "* stav" becomes the start "stav" and a filter on names containing "stav". Only this copy
    // changes; `details` keeps the asterisk.
    if (choice.cFilter.isEmpty() && choice.cDejNazev.startsWith('*')) {
        choice.cDejNazev = choice.cDejNazev.mid(1).trimmed();
        choice.cFilter = contains(Cisico::nazev, choice.cDejNazev);
    }
    const auto [column, start] = startOf(choice);
    return {"CisIco", start.trimmed(), column, choice.cFilter, std::move(details)};
}

} // namespace

std::optional<Record> pickPartner(Aplikace& oApp, const PartnerChoice& choice)
{
    auto picked = oApp.oSession.SpustForm(prenosyOf(choice, choice));
    if (!picked)
        return std::nullopt;
    // A current row from some other table leaves the record as it was picked.
    if (picked->row && picked->row->table() == Cisicobu::table())
        picked->record.copy(*picked->row, bankAccountFields());
    return picked->record;
}

std::optional<Record> pickContact(Aplikace& oApp, const ContactChoice& choice)
{
    const auto picked = oApp.oSession.SpustForm(prenosyOf(choice.partner, choice));
    return picked ? picked->row : std::nullopt;
}

CodeSource partners()
{
    return {"CisIco", Cisico::ico, "Vyhledání firmy v Číselníku organizací."};
}

CodeSource partnerGroups()
{
    return {"CisGrup", Cisgrup::grupa, "Vyhledání skupiny."};
}

} // namespace kolt
