/*
 * Small services over the partner register: the right to print personal data, the bank account
 * fields, the contact e-mail, and a lookup by registration number that adds a missing partner.
 */
#include "books/partners/partners.h"

#include "company/company.h"
#include "company/keys/privacy.h"
#include "schema/partners.h"

namespace kolt {

void requirePersonalDataRight(const Company& company)
{
    // The user's level matters only while GDPR mode is on; otherwise nobody is refused.
    if (company[lvrkgdpr] && !company.oUPrava.Muzu_tam("CisICO", level::personalData))
        throw Refusal("Nemáte právo pro tisky a exporty v souvislosti s nařízením o ochraně osobních údajů (GDPR)",
                      "Číselník organizací");
}

const Columns& bankAccountFields()
{
    static const Columns fields{Cisico::banka, Cisico::ucet, Cisico::iban, Cisico::bic, Cisico::spec, Cisico::mena};
    return fields;
}

QString AppKody::dej_kontaktni_email(Company& company, const QString& ico)
{
    const auto partner = company.db.first(Cisico::ico == ico);
    if (!partner)
        return {};
    // A main contact without an address is passed over, so the partner's own address is used then
    // as well.
    const auto contact =
        company.db.first(Cisicok::id_hlava == partner->id() && Cisicok::hlavni && Cisicok::email != "");
    return (contact ? (*contact)[Cisicok::email] : (*partner)[Cisico::email]).trimmed();
}

FoundPartner AppKody::seek_zakaznik(Company& company, const QString& ico, const QString& zakcislo, const QString& nazev)
{
    // A partner found is returned as he stands: the given customer number and name are not written
    // to him.
    if (const auto partner = company.db.first(Cisico::ico == ico))
        return {*partner, false};
    Record partner(Cisico::table());
    company.db.insert(partner.set(Cisico::ico, ico).set(Cisico::zakcislo, zakcislo).set(Cisico::nazev, nazev));
    return {partner, true};
}

} // namespace kolt
