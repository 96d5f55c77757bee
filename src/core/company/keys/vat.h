#pragma once

#include "company/setting.h"

namespace kolt {

/// The company is a VAT payer.
KOLT_SETTING(lVrkPlatceDph, Flag, Company, true, "Plátce DPH")
/// The company is a member of a VAT group.
KOLT_SETTING(lVrkSkupina95, Flag, Company, false, "Skupina § 95")
/// The company is an identified person for VAT.
KOLT_SETTING(lVrkIdentOs, Flag, Company, false, "Identifikovaná osoba k dani § 96")
/// VAT number of the company's tax representative.
KOLT_SETTING(cVrkFuDanZast, Code(14), Company, "", "DIČ daňového zástupce")

/// First reduced rate, in per cent.
KOLT_SETTING(nVrkSazDph1, Number(3, 1), Company, 12, "1. snížená sazba DPH")
/// Basic rate, in per cent.
KOLT_SETTING(nVrkSazDph2, Number(3, 1), Company, 21, "Základní sazba DPH")
/// Second reduced rate, in per cent; 0 when there is none.
KOLT_SETTING(nVrkSazDph3, Number(3, 1), Company, 0, "2. snížená sazba DPH")
/// The first reduced rate before its last change.
KOLT_SETTING(nVrkSazDph1old, Number(3, 1), Company, 15, "Stará 1. snížená sazba DPH")
/// The basic rate before its last change.
KOLT_SETTING(nVrkSazDph2Old, Number(3, 1), Company, 20, "Stará základní sazba DPH")
/// The second reduced rate before its last change.
KOLT_SETTING(nVrkSazDph3old, Number(3, 1), Company, 10, "Stará 2. snížená sazba DPH")
/// The day from which the current first reduced rate applies.
KOLT_SETTING(dVrkZmenaDph1, Day, Company, Date(2024, 1, 1), "1. snížená sazba DPH platí od")
/// The day from which the current basic rate applies.
KOLT_SETTING(dVrkZmenaDph2, Day, Company, Date(2013, 1, 1), "Základní sazba DPH platí od")
/// The day from which the current second reduced rate applies.
KOLT_SETTING(dVrkZmenaDph3, Day, Company, Date(2024, 1, 1), "2. snížená sazba DPH platí od")
/// Allowed first reduced rates, separated by commas, with a decimal point.
KOLT_SETTING(cVrkSazDph1Alln, Memo, Company, "5,9,10,12,14,15,17.5", "Povolené 1. snížené sazby DPH (oddělené čárkou)")
/// Allowed basic rates.
KOLT_SETTING(cVrkSazDph2Alln, Memo, Company, "17.5,19,20,21,22,23", "Povolené základní sazby DPH (oddělené čárkou)")
/// Allowed second reduced rates.
KOLT_SETTING(cVrkSazDph3Alln, Memo, Company, "10", "Povolené 2. snížené sazby DPH (oddělené čárkou)")
/// The most frequent rate, as a rate code.
KOLT_SETTING(cVrkZakSazDph, Code(4), Company, "21", "Nejčastější sazba DPH")
/// The most frequent rate of jobs, as a rate code.
KOLT_SETTING(cVrkZakSazDphZak, Code(4), Company, "21", "Nejčastější sazba DPH pro zakázky")

/// The VAT base in which entries of the advance register are written.
KOLT_SETTING(nVrkDaNZalDPH, Integer(1), Company, 2,
             "Zápis do evidence záloh tvořit v základu (1 = 1. snížené sazby, 2 = základní sazby, 3 = 0%, 4 = "
             "osvobozeno, 5 = 2. snížené sazby)")
/// Advance coefficient of the deduction, in per cent.
KOLT_SETTING(nVrkZalKoef, Integer(3), Company, 100, "Zálohový koeficient dle §76, odst. 6")
/// The documents of a recorded VAT return are locked.
KOLT_SETTING(lVrkZamDokDPH, Flag, Company, false, "Zamykat doklady z přiznání DPH")
/// The evidence number of a tax document follows the variable symbol.
KOLT_SETTING(lVrkPlnitEvcddDleVS, Flag, Company, true, "Plnit EČDD dle VS nebo EČDD zdroje (u přijatých dokl.)")

/// The reliability of VAT payers is tested.
KOLT_SETTING(lVrkTestDPH, Flag, Company, true, "Testovat spolehlivost plátců DPH")
/// Bank accounts published in the payer register are added to the partner.
KOLT_SETTING(lVrkTestDPHU, Flag, Company, false, "Automaticky přidávat bankovní účty z registru plátců DPH")
/// Days for which an answer of the payer register stays current.
KOLT_SETTING(nVrkDPHExpire, Integer(2), Company, 1, "Počet dnů, po který je dotaz do registru DPH aktuální")
/// Payment orders are tested only above the limit.
KOLT_SETTING(lvrkLimit700000, Flag, Company, false, "V příkazu k úhradě kontrolovat nad limit 540 000 Kč")
/// That limit.
KOLT_SETTING(nVrkLimit700000, Money, Company, 540000, "Limit pro kontrolu příkazu k úhradě v Kč")

} // namespace kolt
