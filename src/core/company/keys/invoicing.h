#pragma once

#include "company/setting.h"

namespace kolt {

/// Where an invoice gets its document surcharge or discount.
enum class DocumentDiscounts { Automatic = 1, Manual = 2, Forbidden = 3 };

/// Mode of document surcharges and discounts.
KOLT_SETTING(nVrkDoklSlevyF, Choice<DocumentDiscounts>, Company, DocumentDiscounts::Manual,
             "Přirážky a slevy dokladové (1 = automaticky, 2 = ručně, 3 = nepovolené)")
/// An invoice without a subject takes the name of its first row.
KOLT_SETTING(lVrkFakPredmet, Flag, Company, false, "Přenášet první řádek faktury do předmětu")
/// A copy of an invoice recomputes its prices without asking.
KOLT_SETTING(lVrkFakPrepPC, Flag, Company, false, "Přepočet prodejní ceny při kopii faktury")
/// The amount of a row is always recomputed.
KOLT_SETTING(lVrkPrepoFak, Flag, Company, false, "Vždy přepočítávat částku řádku faktury")
/// A change of the invoiced item changes the price.
KOLT_SETTING(lVrkZmenaFakPol, Flag, Company, true, "Při změně fakturované položky měnit cenu")
/// Domestic supplies in a foreign currency take the rate of the day of supply.
KOLT_SETTING(lVrkTuzemPlneni, Flag, Company, false,
             "U faktur v CM doplňovat kurz ke dni uskutečnění plnění (tuzemská plnění)")
/// E-mailing a credit note fills its date of sending.
KOLT_SETTING(lVrkDatZaslani, Flag, Company, false, "U opravných dokladů vyplňovat Datum zaslání při Odeslání e-mailem")

/// The invoice writes its goods off the stock.
KOLT_SETTING(lVrkOdpDleFak, Flag, Company, false, "Odpis ze skladu dle faktury")
/// That write-off goes into one summary issue note.
KOLT_SETTING(lVrkOdpDleFakS, Flag, Company, false, "Souhrnná výdejka")
/// Invoices are projected into the record of services.
KOLT_SETTING(lVrkOdpDleVyk, Flag, Company, false, "Promítat faktury do evidence výkonů")
/// Delivery notes are offered in the invoice's currency.
KOLT_SETTING(lVrkFakVMene, Flag, Company, false, "Nabízet dodací listy v měně")
/// Prices in the accounting currency are converted on foreign invoices.
KOLT_SETTING(lVrkFakvCMzCZK, Flag, Company, false, "Přepočítávat do FV v CM ceny z CZK")
/// Saving a delivery note generates its invoice.
KOLT_SETTING(lVrkFakzVyd, Flag, Company, false, "Automatické generování FV z DL")
/// The invoice so generated is printed.
KOLT_SETTING(lVrkFakzVydT, Flag, Company, false, "Tisk při automatickém generování FV z DL")
/// A delivery note always gets a new invoice.
KOLT_SETTING(lVrkFakvzdyNov, Flag, Company, false, "Vždy založit novou FV z DL")
/// Invoices may be made from the delivery notes of another company.
KOLT_SETTING(lvrkfakt2firm, Flag, Installation, false, "Fakturovat z dodacích listů jiné firmy")

} // namespace kolt
