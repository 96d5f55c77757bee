#pragma once

#include "company/setting.h"

namespace kolt {

/// The road that an e-mail takes.
enum class MailRoad { DesktopClient = 1, Smtp = 2, Automation = 3 };

/// How the user's e-mails are sent.
KOLT_SETTING(iVrkMailing, Choice<MailRoad>, User, MailRoad::DesktopClient,
             "Způsob odesílání e-mailů (1 = poštovním programem, 2 = přes server SMTP)")
/// The user's own address; `cVrkEmail` is the company's.
KOLT_SETTING(cVrkEmailUziv, Code(100), User, "", "E-mail uživatele (adresa odesílatele)")
/// A bulk e-mail has the user's own address as its recipient.
KOLT_SETTING(lVrkSelfSend, Flag, User, false, "Hromadný e-mail adresovat sobě")
/// E-mails are written in HTML.
KOLT_SETTING(lvrkEmailHtml, Flag, User, false, "Psát e-maily v HTML")
/// The company's logo heads an HTML e-mail.
KOLT_SETTING(lVrkEmailLogo, Flag, User, false, "Vkládat do e-mailů logo firmy")
/// Name of the colour of the e-mail template.
KOLT_SETTING(cVrkEmailBarva, Name(30), User, "", "Barva šablony e-mailu")
/// The body of an invoice's e-mail shows its details.
KOLT_SETTING(lVrkEmailDetail, Flag, User, false, "Uvádět v e-mailu podrobnosti faktury")
/// An invoice's e-mail carries its ISDOC file.
KOLT_SETTING(lVrkEmailISDOC, Flag, User, false, "Přikládat k e-mailu s fakturou soubor ISDOC")
/// An advance invoice's e-mail carries the print of the received order that it was made of.
KOLT_SETTING(lVrkEmailZalObj, Flag, User, false, "Přikládat k e-mailu se zálohovou fakturou přijatou objednávku")
// The five texts of the e-mail template: a heading, an opening, a stressed line, the message and a closing.

KOLT_SETTING(cVrkEmailText1, Memo, User, "", "E-mail: Text 1 (nadpis)")
KOLT_SETTING(cVrkEmailText2, Memo, User, "", "E-mail: Text 2 (oslovení)")
KOLT_SETTING(cVrkEmailText3, Memo, User, "", "E-mail: Text 3 (zvýrazněný)")
KOLT_SETTING(cVrkEmailText4, Memo, User, "", "E-mail: Text 4 (sdělení)")
KOLT_SETTING(cVrkEmailText5, Memo, User, "", "E-mail: Text 5 (závěr)")

/// An invoice's e-mail carries its issue notes.
KOLT_SETTING(lvrkEmailFakDL, Flag, User, false, "Přikládat k e-mailu s fakturou dodací listy")

/// The user's own mobile number.
KOLT_SETTING(cVrkSmsMobil, Code(20), User, "", "SMS: Vlastní mobilní číslo")
/// The signature of text messages.
KOLT_SETTING(cVrkSmsPodpis, Memo, User, "", "SMS: Podpis")

// Five templates of text messages, each in two halves that are joined without a separator.

KOLT_SETTING(cVrkSmsText1a, Memo, User, "", "SMS: Šablona 1, 1. část")
KOLT_SETTING(cVrkSmsText1b, Memo, User, "", "SMS: Šablona 1, 2. část")
KOLT_SETTING(cVrkSmsText2a, Memo, User, "", "SMS: Šablona 2, 1. část")
KOLT_SETTING(cVrkSmsText2b, Memo, User, "", "SMS: Šablona 2, 2. část")
KOLT_SETTING(cVrkSmsText3a, Memo, User, "", "SMS: Šablona 3, 1. část")
KOLT_SETTING(cVrkSmsText3b, Memo, User, "", "SMS: Šablona 3, 2. část")
KOLT_SETTING(cVrkSmsText4a, Memo, User, "", "SMS: Šablona 4, 1. část")
KOLT_SETTING(cVrkSmsText4b, Memo, User, "", "SMS: Šablona 4, 2. část")
KOLT_SETTING(cVrkSmsText5a, Memo, User, "", "SMS: Šablona 5, 1. část")
KOLT_SETTING(cVrkSmsText5b, Memo, User, "", "SMS: Šablona 5, 2. část")

} // namespace kolt
