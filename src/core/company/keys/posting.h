#pragma once

#include "company/setting.h"

namespace kolt {

/// The period of a posting follows the month of the accounting case.
KOLT_SETTING(lVrkAutoObdobi, Flag, Company, true, "Automaticky doplňovat účetní období podle měsíce účetního případu")
/// Journal documents are approved as soon as they are posted.
KOLT_SETTING(lVrkAutoSchvaleno, Flag, Company, true,
             "Při zaúčtování doplňovat příznak \"schváleno\" ihned po zaúčtování")
/// Each cash register has an analytic account of its own.
KOLT_SETTING(lVrkPoklUct, Flag, Company, false, "Doplňovat analytický účet dle pokladny")
/// Each bank account has an analytic account of its own.
KOLT_SETTING(lVrkBanUct, Flag, Company, false, "Doplňovat analytický účet dle banky")
/// No expenditure may be booked on a completed job.
KOLT_SETTING(lVrkNesplZak, Flag, Company, false, "Zakázat výdaje na splněné zakázky")

// Whether a register's documents are posted when they are saved.

/// Automatic posting of cash documents.
KOLT_SETTING(lVrkAutoPoklad, Flag, Company, true, "Automatické účtování: Pokladna")
/// Automatic posting of bank statements.
KOLT_SETTING(lVrkAutoBanka, Flag, Company, true, "Automatické účtování: Banka")
/// Automatic posting of set-offs.
KOLT_SETTING(lVrkAutoZapoc, Flag, Company, true, "Automatické účtování zápočtů")
/// Automatic posting of issued invoices.
KOLT_SETTING(lVrkAutoPoh, Flag, Company, true, "Automatické účtování: Vydané faktury")
/// Automatic posting of other receivables.
KOLT_SETTING(lVrkAutoOstPoh, Flag, Company, true, "Automatické účtování ostatních pohledávek")
/// Automatic posting of received invoices.
KOLT_SETTING(lVrkAutoZav, Flag, Company, true, "Automatické účtování: Přijaté faktury")
/// Automatic posting of other payables.
KOLT_SETTING(lVrkAutoOstZav, Flag, Company, true, "Automatické účtování ostatních závazků")
/// Automatic posting of stock receipts.
KOLT_SETTING(lVrkAutoSklPri, Flag, Company, true, "Automatické účtování: Příjem do skladu")
/// Automatic posting of stock issues.
KOLT_SETTING(lVrkAutoSklVyd, Flag, Company, true, "Automatické účtování: Výdej ze skladu")
/// Automatic posting of stock transfer notes.
KOLT_SETTING(lVrkAutoSklPre, Flag, Company, false, "Automatické účtování: Převodky")
/// Automatic posting of production.
KOLT_SETTING(lVrkAutoVykon, Flag, Company, false, "Automatické účtování: Výroba")
/// Automatic posting of depreciation.
KOLT_SETTING(lVrkAutoMaj, Flag, Company, true, "Automatické účtování: Odpisy majetku")
/// Automatic posting of payroll.
KOLT_SETTING(lVrkAutoMzdy, Flag, Company, true, "Automatické účtování: Mzdy")
/// Automatic posting of tax advances.
KOLT_SETTING(lVrkAutoEDPH, Flag, Company, true, "Automatické účtování: Evidence záloh")
/// Automatic posting of self-assessed VAT.
KOLT_SETTING(lVrkAutoOdna, Flag, Company, true, "Automatické účtování: Samovyměření DPH")

/// Tax records: the column that takes the VAT of income.
KOLT_SETTING(cVrkSloupecDPHP, Code(6), Company, "4.01.", "Sloupec pro DPH z příjmů")
/// Tax records: the column that takes the VAT of expenses.
KOLT_SETTING(cVrkSloupecDPHV, Code(6), Company, "5.01.", "Sloupec pro DPH z výdajů")

} // namespace kolt
