#pragma once

#include "company/setting.h"

namespace kolt {

/// Year of the VAT return's form.
KOLT_SETTING(cVrkFuRok, Code(4), Company, "", "Daňové přiznání: Rok formuláře")
/// Business name of a legal person.
KOLT_SETTING(cVrkFuPoJm1, Name(60), Company, "", "Daňové přiznání: Obchodní jméno právnické osoby, 1. řádek")
/// Its second line.
KOLT_SETTING(cVrkFuPoJm2, Name(60), Company, "", "Daňové přiznání: Obchodní jméno právnické osoby, 2. řádek")
/// Its third line.
KOLT_SETTING(cVrkFuPoJm3, Name(60), Company, "", "Daňové přiznání: Obchodní jméno právnické osoby, 3. řádek")
/// First name of a natural person.
KOLT_SETTING(cVrkFuFoJm, Name(40), Company, "", "Daňové přiznání: Jméno fyzické osoby")
/// Surname of a natural person.
KOLT_SETTING(cVrkFuFoPrij, Name(40), Company, "", "Daňové přiznání: Příjmení fyzické osoby")
/// Title of a natural person.
KOLT_SETTING(cVrkFuFoTitul, Name(20), Company, "", "Daňové přiznání: Titul fyzické osoby")

/// The filer's street.
KOLT_SETTING(cVrkFuOsUlice, Name(60), Company, "", "Daňové přiznání: Ulice (nebo část obce)")
/// The filer's house number.
KOLT_SETTING(cVrkFuOsCis_pop, Code(6), Company, "", "Daňové přiznání: Č. popisné")
/// The filer's orientation number.
KOLT_SETTING(cVrkFuOsCis_Ori, Code(4), Company, "", "Daňové přiznání: Č. orientační")
/// The filer's municipality.
KOLT_SETTING(cVrkFuOsMisto, Name(60), Company, "", "Daňové přiznání: Obec")
/// The filer's postal code, with its space.
KOLT_SETTING(cVrkFuOsPSC, Code(6), Company, "", "Daňové přiznání: PSČ")
/// The filer's country.
KOLT_SETTING(cVrkFuOsStat, Name(60), Company, "", "Daňové přiznání: Stát")
/// The filer's phone.
KOLT_SETTING(cVrkFuOsTelefon, Code(40), Company, "", "Daňové přiznání: Telefon")
/// The filer's e-mail address.
KOLT_SETTING(cVrkFuOsEmail, Code(100), Company, "", "Daňové přiznání: E-mail")
/// The filer's address in one line.
KOLT_SETTING(cVrkFuPoFoAdr, Memo, Company, "", "Daňové přiznání: Adresa na jednom řádku")

/// Kind of the representative; empty when there is none.
KOLT_SETTING(cVrkFuZastKod, Code(2), Company, "",
             "Daňové přiznání: Kód zástupce (1 = zákonný, 2 = ustanovený, 3 = společný nebo smluvní, 4a = obecný "
             "zmocněnec, 4b = daňový poradce nebo advokát, 4c = právnická osoba vykonávající daňové poradenství)")
/// The representative's first name.
KOLT_SETTING(cVrkFuZastJm2, Name(40), Company, "", "Daňové přiznání: Jméno zástupce")
/// The representative's surname.
KOLT_SETTING(cVrkFuZastPrij2, Name(40), Company, "", "Daňové přiznání: Příjmení zástupce")
/// The representative's birth date.
KOLT_SETTING(dVrkFuZastNar, Day, Company, Date(), "Daňové přiznání: Datum narození zástupce")
/// The tax adviser's certificate number.
KOLT_SETTING(cVrkFuZastEvCis, Code(36), Company, "", "Daňové přiznání: Číslo osvědčení daňového poradce")
/// Name of a representing legal person.
KOLT_SETTING(cVrkFuZastNaz, Name(100), Company, "", "Daňové přiznání: Název právnické osoby zástupce")
/// Its registration number.
KOLT_SETTING(cVrkFuZastIC, Code(15), Company, "", "Daňové přiznání: IČO právnické osoby zástupce")

/// The signatory's first name.
KOLT_SETTING(cVrkFuZastJm, Name(40), Company, "", "Daňové přiznání: Jméno osoby oprávněné k podpisu")
/// The signatory's surname.
KOLT_SETTING(cVrkFuZastPrij, Name(40), Company, "", "Daňové přiznání: Příjmení osoby oprávněné k podpisu")
/// The signatory's position in the company.
KOLT_SETTING(cVrkFuPostav, Name(40), Company, "", "Daňové přiznání: Postavení osoby oprávněné k podpisu")
/// The accountant's first name.
KOLT_SETTING(cVrkFuUcetniJm, Name(40), Company, "", "Daňové přiznání: Jméno účetní")
/// The accountant's surname.
KOLT_SETTING(cVrkFuUcetni, Name(40), Company, "", "Daňové přiznání: Příjmení účetní")
/// The accountant's phone.
KOLT_SETTING(cVrkFuUceTel, Code(40), Company, "", "Daňové přiznání: Telefon účetní")

} // namespace kolt
