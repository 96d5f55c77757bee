#pragma once

#include "company/setting.h"

namespace kolt {

/// What kind of organisation the company is.
enum class OrganisationType { Business = 1, PublicSector = 2, NonProfit = 3 };

/// The company's name.
KOLT_SETTING(cVrkFirma, Name(100), Company, "", "Název firmy")
/// Continuation of the name.
KOLT_SETTING(cVrkFirma2, Name(100), Company, "", "Název firmy (pokračování)")
/// Registration number.
KOLT_SETTING(cVrkIco, Code(15), Company, "", "IČO")
/// VAT number.
KOLT_SETTING(cVrkDic, Code(20), Company, "", "DIČ (pro DPH)")
/// Tax number for other taxes.
KOLT_SETTING(cVrkDicX, Code(20), Company, "", "DIČ (pro jiné daně)")
/// The company is a natural person.
KOLT_SETTING(lVrkFyzOsoba, Flag, Company, false, "Fyzická osoba")
/// Entry in the commercial register.
KOLT_SETTING(cVrkObchRej, Memo, Company, "", "Obch.rej. (zápis v obchodním rejstříku)")
/// Organisation type.
KOLT_SETTING(nVrkTypOrg, Choice<OrganisationType>, Company, OrganisationType::Business,
             "Typ organizace (1 = podnikatelská, 2 = příspěvková, ÚSC, 3 = nevýdělečná)")
/// Branch number; 0 is the head office.
KOLT_SETTING(nVrkPobocka, Integer(2), Company, 0, "Pobočka (0 = centrála)")
/// Documents of other branches may be changed.
KOLT_SETTING(lVrk_nepobocky, Flag, Company, false, "Zpřístupnit data jiných poboček")
/// Path of the logo picture.
KOLT_SETTING(cVrkLogo, Memo, Company, "", "Logo")

/// Street of the seat, without a number.
KOLT_SETTING(cVrkUlice, Name(60), Company, "", "Sídlo: Ulice")
/// House number.
KOLT_SETTING(cVrkCis_Pop, Code(6), Company, "", "Sídlo: Č. popisné")
/// Orientation number.
KOLT_SETTING(cVrkCis_Ori, Code(4), Company, "", "Sídlo: Č. orientační")
/// The street with its numbers in one line.
KOLT_SETTING(cVrkAdresa, Name(80), Company, "", "Sídlo: Ulice s číslem")
/// Postal code, with its space.
KOLT_SETTING(cVrkPsc, Code(6), Company, "", "Sídlo: PSČ")
/// Municipality.
KOLT_SETTING(cVrkMisto, Name(60), Company, "", "Sídlo: Obec")
/// Municipality code.
KOLT_SETTING(iVrkCisObce, Integer(6), Company, 0, "Sídlo: Č. obce")
/// Region.
KOLT_SETTING(cVrkOkres, Name(60), Company, "", "Sídlo: Kraj")
/// Country, as a name or a two-letter code.
KOLT_SETTING(cVrkStat, Name(60), Company, "Česká republika", "Sídlo: Stát")

/// Phone.
KOLT_SETTING(cVrkTelefon, Code(40), Company, "", "Telefon firmy")
/// Fax.
KOLT_SETTING(cVrkTelefax, Code(40), Company, "", "Fax firmy")
/// The company's e-mail address.
KOLT_SETTING(cVrkEmail, Code(100), Company, "", "E-mail firmy")
/// Web address.
KOLT_SETTING(cVrkInternet, Code(250), Company, "", "Internet (webová adresa firmy)")
/// Data box.
KOLT_SETTING(cVrkDatSchr, Code(20), Company, "", "Datová schránka firmy")
/// Address of the company's e-shop.
KOLT_SETTING(cVrkEshopUrl, Code(250), Company, "", "Internetová adresa pro Webora")

/// Name of the company's bank.
KOLT_SETTING(cVrkBanka, Name(60), Company, "", "Bankovní spojení: Banka")
/// Account number, "/" and the bank code.
KOLT_SETTING(cVrkUcet, Code(40), Company, "", "Bankovní spojení: Účet")
/// International account number.
KOLT_SETTING(cVrkIBAN, Code(42), Company, "", "Bankovní spojení: IBAN")
/// International bank code.
KOLT_SETTING(cVrkBIC, Code(11), Company, "", "Bankovní spojení: BIC")

} // namespace kolt
