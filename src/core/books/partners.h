#pragma once

#include "store/record.h"

namespace kolt {

class Company;

/// In GDPR mode, refuses prints and exports of partners to a user without the level for personal data.
void requirePersonalDataRight(const Company& company);

struct FoundPartner {
    Record partner;
    bool added;
};

namespace AppKody {

/// The partner with the registration number, who is added with these values when the register lacks them.
FoundPartner seek_zakaznik(Company& company, const QString& ico, const QString& zakcislo, const QString& nazev);

} // namespace AppKody
} // namespace kolt
