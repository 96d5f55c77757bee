#pragma once

#include "company/setting.h"

namespace kolt {

/// Name of the tax office.
KOLT_SETTING(cVrkFu, Name(80), Company, "", "Finanční úřad: Název")
/// Name of its territorial workplace.
KOLT_SETTING(cVrkFup, Name(80), Company, "", "Finanční úřad: Územní pracoviště")
/// Number of the tax office.
KOLT_SETTING(cVrkFuCisloFu, Code(3), Company, "", "Finanční úřad: Číslo FÚ")
/// Number of the workplace.
KOLT_SETTING(cVrkFuCisloPr, Code(4), Company, "", "Finanční úřad: Pracoviště ÚFO")
/// Its street address.
KOLT_SETTING(cVrkFuUlice, Name(80), Company, "", "Finanční úřad: Adresa")
/// Its postal code, digits only.
KOLT_SETTING(cVrkFuPsc, Code(6), Company, "", "Finanční úřad: PSČ")
/// Its municipality.
KOLT_SETTING(cVrkFuMisto, Name(60), Company, "", "Finanční úřad: Sídlo")
/// Its phone.
KOLT_SETTING(cVrkFuTelefon, Code(40), Company, "", "Finanční úřad: Telefon")
/// Its data box, not a fax number.
KOLT_SETTING(cVrkFuFax, Code(40), Company, "", "Finanční úřad: Datová schránka")
/// Its e-mail address.
KOLT_SETTING(cVrkFuEmail, Code(100), Company, "", "Finanční úřad: E-mail")
/// Its web address.
KOLT_SETTING(cVrkFuInternet, Code(250), Company, "", "Finanční úřad: Internet")
/// The tax administrator.
KOLT_SETTING(cVrkFuSpravce, Name(60), Company, "", "Finanční úřad: Správce")
/// The company's trade name as the tax office has it.
KOLT_SETTING(cVrkFuObchJm, Name(60), Company, "", "Finanční úřad: Obchodní jméno")
/// A supplement to it.
KOLT_SETTING(cVrkFuDodatek, Name(60), Company, "", "Finanční úřad: Dodatek")
/// The company's representative before the tax office.
KOLT_SETTING(cVrkFuZastup, Name(60), Company, "", "Finanční úřad: Zástupce")

/// The tax office's account for VAT.
KOLT_SETTING(cVrkDphUstav, Code(40), Company, "", "Odvod – Daň z přidané hodnoty: Účet")
/// Variable symbol of VAT.
KOLT_SETTING(cVrkDphVar, Code(10), Company, "", "Odvod – Daň z přidané hodnoty: VS")
/// Constant symbol of VAT.
KOLT_SETTING(cVrkDphKon, Code(4), Company, "", "Odvod – Daň z přidané hodnoty: KS")
/// The tax office's IBAN for VAT.
KOLT_SETTING(cVrkDphIBAN, Code(42), Company, "", "Odvod – Daň z přidané hodnoty: IBAN")

/// The tax office's account for income tax.
KOLT_SETTING(cVrkDprUstav, Code(40), Company, "", "Odvod – Daň z příjmů: Účet")
/// Variable symbol of income tax.
KOLT_SETTING(cVrkDprVar, Code(10), Company, "", "Odvod – Daň z příjmů: VS")
/// Constant symbol of income tax.
KOLT_SETTING(cVrkDprKon, Code(4), Company, "", "Odvod – Daň z příjmů: KS")
/// The tax office's IBAN for income tax.
KOLT_SETTING(cVrkDprIBAN, Code(42), Company, "", "Odvod – Daň z příjmů: IBAN")

/// The tax office's account for road tax.
KOLT_SETTING(cVrkDsiUstav, Code(40), Company, "", "Odvod – Silniční daň: Účet")
/// Variable symbol of road tax.
KOLT_SETTING(cVrkDsiVar, Code(10), Company, "", "Odvod – Silniční daň: VS")
/// Constant symbol of road tax.
KOLT_SETTING(cVrkDsiKon, Code(4), Company, "", "Odvod – Silniční daň: KS")
/// The tax office's IBAN for road tax.
KOLT_SETTING(cVrkDsiIBAN, Code(42), Company, "", "Odvod – Silniční daň: IBAN")

/// The tax office's account for property tax.
KOLT_SETTING(cVrkDneUstav, Code(40), Company, "", "Odvod – Daň z nemovitostí: Účet")
/// Variable symbol of property tax.
KOLT_SETTING(cVrkDneVar, Code(10), Company, "", "Odvod – Daň z nemovitostí: VS")
/// Constant symbol of property tax.
KOLT_SETTING(cVrkDneKon, Code(4), Company, "", "Odvod – Daň z nemovitostí: KS")
/// The tax office's IBAN for property tax.
KOLT_SETTING(cVrkDneIBAN, Code(42), Company, "", "Odvod – Daň z nemovitostí: IBAN")

/// The own bank account from which VAT is paid.
KOLT_SETTING(cVrkucetdph, Code(3), Company, "", "Odvod – Daň z přidané hodnoty: z účtu")
/// The own bank account from which road tax is paid.
KOLT_SETTING(cVrkucetsdan, Code(3), Company, "", "Odvod – Silniční daň: z účtu")

} // namespace kolt
