#pragma once

#include "store/record.h"

namespace kolt {

class Company;

/// What the register says of a new card of an IČO that another card has.
inline const QString icoTaken = "Toto IČO je již v číselníku zapsáno.";

/// In GDPR mode, refuses prints and exports of partners to a user without the level for personal data.
void requirePersonalDataRight(const Company& company);

/// The fields of a bank account, which have the same names in a partner and in the rows of his accounts.
const Columns& bankAccountFields();

struct FoundPartner {
    Record partner;
    bool added;
};

namespace AppKody {

/// The partner with the registration number, who is added with these values when the register lacks them.
FoundPartner seek_zakaznik(Company& company, const QString& ico, const QString& zakcislo, const QString& nazev);

/// The e-mail address of the partner's main contact, or else his own; empty when there is none.
QString dej_kontaktni_email(Company& company, const QString& ico);

} // namespace AppKody
} // namespace kolt
