#pragma once

#include "company/setting.h"

namespace kolt {

/// A document in the accounting currency counts as paid when at most this much remains.
KOLT_SETTING(nVrkZaplDo, Number(4, 2), Company, 0, "Za zaplacenou považovat pohledávku/závazek do rozdílu Kč")
/// The same tolerance in the currency of a foreign document.
KOLT_SETTING(nVrkZaplDo_z, Number(4, 2), Company, 0,
             "Za zaplacenou považovat pohledávku/závazek v cizí měně do rozdílu částky")
/// Payment orders go abroad by the payee's IBAN alone, whatever the currency.
KOLT_SETTING(lVrkPrikPodleIBAN, Flag, Company, false, "Zahraniční příkaz k úhradě určovat jen podle IBAN")
/// Invoices included in a set-off are not offered for payment orders.
KOLT_SETTING(lVrkZapNeDoUhr, Flag, Company, false, "Faktury zahrnuté do zápočtu nezahrnovat do příkazu k úhradě")
/// Records of closed periods are listed only in the archive.
KOLT_SETTING(lVrkNezobrArchiv, Flag, Company, false, "Nezobrazovat v základní evidenci archivní data")
/// The differential balance leaves out reviewed documents.
KOLT_SETTING(lVrkSaldoKontrola, Flag, Company, false, "Nezahrnovat do Diferenčního saldokonta zkontrolované doklady")
/// Issued invoices keep retention money.
KOLT_SETTING(lVrkPozastavky, Flag, Company, false, "Pozastávky ve vydaných fakturách")
/// Received invoices keep retention money.
KOLT_SETTING(lVrkPozastavkyPF, Flag, Company, false, "Pozastávky v přijatých fakturách")

/// The day that a QR payment of a payable asks for: 1 today, 2 tomorrow, 3 today before noon and else tomorrow.
KOLT_SETTING(nVrkDenSplat, Integer(1), Company, 1, "Datum splatnosti QR platby (1 dnes, 2 zítra, 3 dnes do 12 hodin)")

/// The customer's credit limit is watched on invoices.
KOLT_SETTING(lVrkObjUpoKred, Flag, Company, false, "Upozorňovat na překročení kreditu odběratele")
/// A document over the limit may not be saved; otherwise the user is asked.
KOLT_SETTING(lVrkObjUlozKred, Flag, Company, false, "Zakázat uložení dokladu při překročení kreditu")
/// Only overdue receivables lower the usable credit.
KOLT_SETTING(lVrkObjKrPoSplat, Flag, Company, false, "Snižovat kredit jen o pohledávky po splatnosti")
/// The partners' debts are recomputed at the first login of a day.
KOLT_SETTING(lVrkObjVstPrep, Flag, Company, false, "Provádět vstupní přepočet dluhů jednotlivých firem")

/// Reminders print the company's header.
KOLT_SETTING(lVrkUpoHlava, Flag, Company, true, "Tisknout hlavičku firmy na upomínky")
/// Reminders leave out invoices due before this day.
KOLT_SETTING(dVrkUpoSplatOd, Day, Company, Date(), "Do upomínek nezahrnovat faktury splatné před")
/// Which header text a reminder prints.
KOLT_SETTING(nVrkTypTextUpo, Integer(1), Company, 1, "Záhlaví upomínky (číslo textu)")
/// Which footer text a reminder prints.
KOLT_SETTING(nVrkTypPataUpo, Integer(1), Company, 1, "Pata upomínky (číslo textu)")

} // namespace kolt
