#pragma once

#include "company/setting.h"

namespace kolt {

/// The watched folder of the XML import of partners.
KOLT_SETTING(cVrkIcoImp, Memo, Company, "", "Import XML organizací: Složka")
/// Where its files go afterwards.
KOLT_SETTING(cVrkIcoImpZ, Memo, Company, "", "Import XML organizací: Archivní složka")
/// It always asks for one file.
KOLT_SETTING(lVrkIcoImpJeden, Flag, Company, false, "Import XML organizací: Vždy jen jeden soubor")

/// The watched folder of the XML import of issued invoices.
KOLT_SETTING(cVrkPoh1Imp, Memo, Company, "", "Import XML vydaných faktur: Složka")
/// Where its files go afterwards.
KOLT_SETTING(cVrkPoh1ImpZ, Memo, Company, "", "Import XML vydaných faktur: Archivní složka")
/// It always asks for one file.
KOLT_SETTING(lVrkPoh1ImpJeden, Flag, Company, false, "Import XML vydaných faktur: Vždy jen jeden soubor")
/// An imported invoice may overwrite its partner's address and contacts.
KOLT_SETTING(lVrkPoh1Cisico, Flag, Company, false, "Import faktur přepisuje adresu a kontakty organizace")

/// The watched folder of the XML import of issued advance invoices.
KOLT_SETTING(cVrkPoh3Imp, Memo, Company, "", "Import XML vydaných záloh: Složka")
/// Where its files go afterwards.
KOLT_SETTING(cVrkPoh3ImpZ, Memo, Company, "", "Import XML vydaných záloh: Archivní složka")
/// It always asks for one file.
KOLT_SETTING(lVrkPoh3ImpJeden, Flag, Company, false, "Import XML vydaných záloh: Vždy jen jeden soubor")

/// The watched folder of the XML import of received advance invoices.
KOLT_SETTING(cVrkZav3Imp, Memo, Company, "", "Import XML přijatých záloh: Složka")
/// Where its files go afterwards.
KOLT_SETTING(cVrkZav3ImpZ, Memo, Company, "", "Import XML přijatých záloh: Archivní složka")
/// It always asks for one file.
KOLT_SETTING(lVrkZav3ImpJeden, Flag, Company, false, "Import XML přijatých záloh: Vždy jen jeden soubor")

/// The folder of the XML export of issued invoices; when empty, it is asked for.
KOLT_SETTING(cVrkPoh1Exp, Memo, Company, "", "Export XML vydaných faktur: Složka")
/// The folder of the files already sent on.
KOLT_SETTING(cVrkPoh1ExpZ, Memo, Company, "", "Export XML vydaných faktur: Záložní složka")
/// It always exports the current invoice alone.
KOLT_SETTING(lVrkPoh1ExpJeden, Flag, Company, false, "Export XML vydaných faktur: Vždy jen jeden doklad")
/// Number of the invoice exported last.
KOLT_SETTING(cVrkPoslExpPoh1, Code(20), Company, "", "Export XML vydaných faktur: Poslední doklad")

/// The folder of the XML export of issued advance invoices; when empty, it is asked for.
KOLT_SETTING(cVrkPoh3Exp, Memo, Company, "", "Export XML vydaných záloh: Složka")
/// The folder of the files already sent on.
KOLT_SETTING(cVrkPoh3ExpZ, Memo, Company, "", "Export XML vydaných záloh: Záložní složka")
/// It always exports the current invoice alone.
KOLT_SETTING(lVrkPoh3ExpJeden, Flag, Company, false, "Export XML vydaných záloh: Vždy jen jeden doklad")
/// Number of the invoice exported last.
KOLT_SETTING(cVrkPoslExpPoh3, Code(20), Company, "", "Export XML vydaných záloh: Poslední doklad")

/// The company's EDI identifier.
KOLT_SETTING(cVrkXmlEdiIdfrom, Code(35), Company, "", "EDI: Identifikátor odesílatele")
/// The default EDI identifier of the recipient.
KOLT_SETTING(cVrkXmlEdiIdto, Code(35), Company, "", "EDI: Identifikátor příjemce")
/// The company's EAN.
KOLT_SETTING(cVrkXmlEanDod, Code(35), Company, "", "EDI: EAN dodavatele")
/// The default EAN of the buyer.
KOLT_SETTING(cVrkXmlEanOdb, Code(35), Company, "", "EDI: EAN odběratele")
/// The default EAN of the place of delivery.
KOLT_SETTING(cVrkXmlEanDel, Code(35), Company, "", "EDI: EAN místa dodání")
/// Description of the document in the envelope.
KOLT_SETTING(cVrkXmlDocumDesc, Memo, Company, "", "EDI: Popis dokumentu")
/// Optional elements without a value are left out.
KOLT_SETTING(lVrkXmlBezTagu, Flag, Company, false, "EDI: Vynechávat prázdné nepovinné prvky")
/// Unit prices are rounded to two decimals.
KOLT_SETTING(lVrkXmlUsekDes, Flag, Company, false, "EDI: Zaokrouhlovat ceny položek na dvě desetinná místa")

/// Time stamp of the newest invoice taken from the e-shop.
KOLT_SETTING(cVrk_Esh_API_Dat_FV, Code(30), Company, "", "E-shop: Čas poslední převzaté faktury")
/// Date of the last batch of the semicolon export.
KOLT_SETTING(dvrkfaktuni, Day, Company, Date(), "Zakázkový export faktur: Datum poslední dávky")
/// Number of that batch.
KOLT_SETTING(ivrkfaktuni, Integer(9), Company, 0, "Zakázkový export faktur: Číslo poslední dávky")

/// Whether exported ISDOC files are signed: the user is asked each time unless he chose never or always.
enum class IsdocSigning { Unset = 0, Ask = 1, Never = 2, Always = 3 };

/// The user's choice of that.
KOLT_SETTING(nVrkCert, Choice<IsdocSigning>, User, IsdocSigning::Unset,
             "Podepisovat soubory ISDOC (0 a 1 = ptát se, 2 = nikdy, 3 = vždy)")

} // namespace kolt
