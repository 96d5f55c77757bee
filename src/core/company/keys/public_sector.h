#pragma once

#include "company/setting.h"

namespace kolt {

/// Documents carry the change types of the auxiliary analytical overview.
KOLT_SETTING(lVrkPovolitPap, Flag, Company, false, "Sestavovat pomocný analytický přehled (PAP)")
/// That overview is the extended one.
KOLT_SETTING(lVrkRozsirPap, Flag, Company, false, "Rozšířený PAP")
/// The person responsible for the XML statements.
KOLT_SETTING(cVrkZodOsPONazev, Name(60), Company, "", "Údaje pro XML výkazy: Odpovědná osoba")
/// That person's identification number.
KOLT_SETTING(cVrkZodOsPOID, Code(20), Company, "", "Údaje pro XML výkazy: Identifikační číslo")
/// That person's phone.
KOLT_SETTING(cVrkZodOsPOtelefon, Code(40), Company, "", "Údaje pro XML výkazy: Telefon")
/// That person's e-mail address.
KOLT_SETTING(cVrkZodOsPOEmail, Code(100), Company, "", "Údaje pro XML výkazy: E-mail")
/// Name of a responsible person.
KOLT_SETTING(cVrkZodOsNazev, Name(60), Company, "", "Odpovědná osoba: Jméno")
/// E-mail address of a responsible person.
KOLT_SETTING(cVrkZodOsEmail, Code(100), Company, "", "Odpovědná osoba: E-mail")
/// The body that approves the financial statements.
KOLT_SETTING(cVrkSchvalOrg, Name(40), Company, "", "Schvalující orgán")

} // namespace kolt
