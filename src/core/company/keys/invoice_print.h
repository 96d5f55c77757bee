#pragma once

#include "company/setting.h"

namespace kolt {

/// The language of printed reports.
enum class PrintLanguage { Czech = 1, English = 2, German = 3, Slovak = 4 };
/// How much the rows of a printed invoice show.
enum class InvoiceLayout { Brief = 1, Basic = 2, WithVat = 3, Narrow = 4 };

/// Language of printed reports.
KOLT_SETTING(nVrkMutace, Choice<PrintLanguage>, Company, PrintLanguage::Czech,
             "Jazyk výstupních sestav (1 = česky, 2 = anglicky, 3 = německy, 4 = slovensky)")
/// Print layout of invoices.
KOLT_SETTING(nVrkTiskFakt, Choice<InvoiceLayout>, Company, InvoiceLayout::WithVat,
             "Typ faktury (1 = úsporný, 2 = základní, 3 = včetně DPH, 4 = zúžený)")
/// Invoices in the accounting currency print their amount in euros too.
KOLT_SETTING(lVrkEuroPrepo, Flag, Company, false, "Uvádět na fakturách v Kč přepočet na EURO")
/// So do invoices in a foreign currency other than the euro.
KOLT_SETTING(lVrkEuroPrepo_z, Flag, Company, false, "Uvádět na FV v jiné CM přepočet na EURO")
/// Code of the own bank account in the header, and the default of new invoices.
KOLT_SETTING(cVrkFaBankUct, Code(3), Company, "", "Tisk faktury: Vybraný bankovní účet")
/// The bank account printed on invoices in a foreign currency.
KOLT_SETTING(cVrkZahBankUct, Code(3), Company, "", "Tisk zahraniční faktury: Vybraný bankovní účet")
/// The country of origin that invoices in a foreign currency name.
KOLT_SETTING(cVrkZemePuvodu, Name(30), Company, "", "Tisk zahraniční faktury: Země původu")
/// Invoices go to a character printer.
KOLT_SETTING(lVrkTiskZnakovy, Flag, Company, false, "Tisk faktury: Znakový tisk")
/// Rows are sorted by name.
KOLT_SETTING(lVrkFaTiskOznac, Flag, Company, false, "Tisk faktury: Seřadit podle názvu")
/// Like rows are printed as one.
KOLT_SETTING(lVrkFaTiskKumul, Flag, Company, false, "Tisk faktury: Kumulovat řádky")
/// Rows of zero are left out.
KOLT_SETTING(lVrkFaTiskNenu, Flag, Company, false, "Tisk faktury: Pouze nenulové položky")

// What the print shows.

/// The issue note too.
KOLT_SETTING(lVrkTiskFvy, Flag, Company, false, "Tisk faktury: Fakturu i výdejku")
/// The company's header.
KOLT_SETTING(lVrkFaHlava, Flag, Company, true, "Tisk faktury: Hlavičku firmy")
/// The contact person in the customer's address.
KOLT_SETTING(lVrkFaTiskKont, Flag, Company, false, "Tisk faktury: Kontakt v adrese odběratele")
/// The country in both addresses.
KOLT_SETTING(lVrkTiskStatOdb, Flag, Company, false, "Tisk faktury: Stát v adrese firmy i odběratele")
/// Who issued the invoice.
KOLT_SETTING(lVrkFaTiskKdo, Flag, Company, true, "Tisk faktury: Vystavitele")
/// The stamp.
KOLT_SETTING(lVrkFaTiskRazitko, Flag, Company, false, "Tisk faktury: Razítko")
/// The document's note.
KOLT_SETTING(lVrkFaTiskPoznDokl, Flag, Company, false, "Tisk faktury: Poznámku dokladu")
/// The QR code for payment.
KOLT_SETTING(lVrkTiskQR, Flag, Company, true, "Tisk faktury: QR - kód pro platbu mobilem")
/// The QR code for instant payment.
KOLT_SETTING(lVrkTiskQRop, Flag, Company, false, "Tisk faktury: QR - okamžitá platba")
/// The number of the delivery note.
KOLT_SETTING(lVrkTiskFakDL, Flag, Company, false, "Tisk faktury: Číslo dodacího listu")
/// The customer's order number at the rows.
KOLT_SETTING(lVrkTiskFakOdber, Flag, Company, false, "Tisk faktury: Číslo objednávky odběratele")
/// The notes of the rows and their reverse-charge code.
KOLT_SETTING(lVrkFaTiskPozn, Flag, Company, true, "Tisk faktury: Poznámku u položek / kód PDP")
/// The supplement of a stock card's name.
KOLT_SETTING(lVrkFaTiskDopl, Flag, Company, false, "Tisk faktury: Doplnění názvu skladové karty")
/// The breakdown of the items.
KOLT_SETTING(lVrkTiskRozpad, Flag, Company, false, "Tisk faktury: Rozpad položek")
/// The sum of the quantities, when all rows have one unit.
KOLT_SETTING(lVrkTiskSuMJ, Flag, Company, false, "Tisk faktury: Součet měr.jedn. (pouze stejných)")
/// The unit price before the discount, and the discount.
KOLT_SETTING(lVrkTiskFakSleva, Flag, Company, false, "Tisk faktury: Cenu prod. jednotky před slevou a slevu")
/// The discount at prices overwritten by hand.
KOLT_SETTING(lVrkTiskFakSlevaR, Flag, Company, false, "Tisk faktury: Slevu u ručně přepsaných cen")
/// Batch, expiry and stock location.
KOLT_SETTING(lVrkFaTiskZcisICO, Flag, Company, false, "Tisk faktury: Šarži, expiraci a umístění")
/// The serial number.
KOLT_SETTING(lVrkFaTiskSN, Flag, Company, false, "Tisk faktury: Sériové číslo")
/// The warranty period.
KOLT_SETTING(lVrkFaTiskZaruka, Flag, Company, false, "Tisk faktury: Záruční dobu")
/// The weight.
KOLT_SETTING(lVrkFaTiskHmot, Flag, Company, false, "Tisk faktury: Hmotnost")
/// The excise duty.
KOLT_SETTING(lVrkFaTiskSpotDan, Flag, Company, false, "Tisk faktury: Spotřební daň")

// Which header and footer text each kind of invoice prints.

/// Header of a domestic invoice.
KOLT_SETTING(nVrkTypTextFak, Integer(1), Company, 1, "Záhlaví tuzemské faktury (číslo textu)")
/// Footer of a domestic invoice.
KOLT_SETTING(nVrkTypPataFak, Integer(1), Company, 1, "Pata tuzemské faktury (číslo textu)")
/// Header of an advance invoice.
KOLT_SETTING(nVrkTypTextZal, Integer(1), Company, 1, "Záhlaví zálohové faktury (číslo textu)")
/// Footer of an advance invoice.
KOLT_SETTING(nVrkTypPataZal, Integer(1), Company, 1, "Pata zálohové faktury (číslo textu)")
/// Header of a foreign invoice.
KOLT_SETTING(nVrkTypTextZah, Integer(1), Company, 1, "Záhlaví zahraniční faktury (číslo textu)")
/// Footer of a foreign invoice.
KOLT_SETTING(nVrkTypPataZah, Integer(1), Company, 1, "Pata zahraniční faktury (číslo textu)")
/// Header of a foreign advance invoice.
KOLT_SETTING(nVrkTypTextZza, Integer(1), Company, 1, "Záhlaví zahraniční zálohové faktury (číslo textu)")
/// Footer of a foreign advance invoice.
KOLT_SETTING(nVrkTypPataZza, Integer(1), Company, 1, "Pata zahraniční zálohové faktury (číslo textu)")

} // namespace kolt
