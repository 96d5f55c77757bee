#pragma once

#include "app/lookup.h"

namespace kolt {

/// What a caller knows of the partner to be picked. The list opens on the first of the keys that is filled.
struct PartnerChoice {
    /// The registration number; a partner who is added in the picker starts with it.
    QString cDejIco;
    /// The name, likewise. After a leading "*", the list offers the partners whose names contain the rest.
    QString cDejNazev;
    /// The account number with its bank code; not used with `lSdluhem`.
    QString cDejUcet;
    /// The IBAN; not used with `lSdluhem`.
    QString cDejIBAN;
    /// The list shows debts in place of bank accounts.
    bool lSdluhem = false;
    /// Which partners are offered.
    Filter cFilter;
};

/// The picked `Cisico` record. Picked on the page of bank accounts, it carries that account in place of the main one.
std::optional<Record> pickPartner(Aplikace& oApp, const PartnerChoice& choice);

/// Where the choice of a partner's contact begins.
struct ContactChoice {
    PartnerChoice partner;
    /// The name of the contact to stand on.
    QString cDejPrijemce;
    /// The user chooses the partner first.
    bool lZacniNa1Page = false;
};

/// The picked `Cisicok` record.
std::optional<Record> pickContact(Aplikace& oApp, const ContactChoice& choice);

/// By registration number, for `lookup()`.
CodeSource partners();
CodeSource partnerGroups();

} // namespace kolt
