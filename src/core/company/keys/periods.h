#pragma once

#include "company/setting.h"

namespace kolt {

/// How the general ledger of a year is opened.
enum class LedgerOpening { ByEntries = 1, ByBalances = 2 };

/// The processed year; with a business year, the year of its end.
KOLT_SETTING(cVrkRok, Code(4), Company, "", "Zpracovávaný rok")
/// The accounting year is a business year, not the calendar year.
KOLT_SETTING(lVrkHospRok, Flag, Company, false, "Hospodářský rok")
/// First day of the business year.
KOLT_SETTING(dVrkHospRokOd, Day, Company, Date(), "Hospodářský rok od")
/// Last day of the business year.
KOLT_SETTING(dVrkHospRokDo, Day, Company, Date(), "Hospodářský rok do")
/// Months by which period "01" is shifted from January.
KOLT_SETTING(nVrkObdobiPosun, Integer(2), Company, 0, "Posun období o měsíců")
/// Number of months of the business year.
KOLT_SETTING(nVrkPocObdobiHR, Integer(2), Company, 12, "Počet měsíců hospodářského roku")
/// How the general ledger is opened.
KOLT_SETTING(nVrkZpusobOte, Choice<LedgerOpening>, Company, LedgerOpening::ByEntries,
             "Způsob otevření hlavní účetní knihy (1 = přes otevírací účetní zápisy, 2 = zadáním počátečních stavů)")
/// Date of the last annual closing.
KOLT_SETTING(dVrkUzaverka, Day, Company, Date(), "Datum poslední roční závěrky")
/// The day on which work in the new year began.
KOLT_SETTING(dVrkZahaj, Day, Company, Date(), "Datum zahájení účetního období")

// The journal period that a register's postings take: "00" opening entries, "01" to "12" months, "13" closing entries.

/// The basic period, that of general documents.
KOLT_SETTING(cVrkObdobi, Code(2), Company, "01", "Účetní období: Základní")
/// Period of cash documents.
KOLT_SETTING(cVrkObdPoklad, Code(2), Company, "01", "Účetní období: Pokladna")
/// Period of bank statements.
KOLT_SETTING(cVrkObdBanka, Code(2), Company, "01", "Účetní období: Banka")
/// Period of set-offs.
KOLT_SETTING(cVrkObdZapoc, Code(2), Company, "01", "Účetní období: Zápočty")
/// Period of issued invoices.
KOLT_SETTING(cVrkObdPoh, Code(2), Company, "01", "Účetní období: Vydané faktury")
/// Period of other receivables.
KOLT_SETTING(cVrkObdOstPoh, Code(2), Company, "01", "Účetní období: Ostatní pohledávky")
/// Period of received invoices.
KOLT_SETTING(cVrkObdZav, Code(2), Company, "01", "Účetní období: Přijaté faktury")
/// Period of other payables.
KOLT_SETTING(cVrkObdOstZav, Code(2), Company, "01", "Účetní období: Ostatní závazky")
/// Period of stock receipts.
KOLT_SETTING(cVrkObdSklPri, Code(2), Company, "01", "Účetní období: Příjem do skladu")
/// Period of stock issues.
KOLT_SETTING(cVrkObdSklVyd, Code(2), Company, "01", "Účetní období: Výdej ze skladu")
/// Period of stock transfer notes.
KOLT_SETTING(cVrkObdSklPre, Code(2), Company, "01", "Účetní období: Převodky")
/// Period of production.
KOLT_SETTING(cVrkObdVykon, Code(2), Company, "01", "Účetní období: Výroba")
/// Period of depreciation.
KOLT_SETTING(cVrkObdMaj, Code(2), Company, "01", "Účetní období: Odpisy majetku")
/// Period of payroll.
KOLT_SETTING(cVrkObdMzdy, Code(2), Company, "01", "Účetní období: Mzdy")
/// Period of tax advances.
KOLT_SETTING(cVrkObdEDZ, Code(2), Company, "01", "Účetní období: Evidence záloh")
/// Period of self-assessed VAT.
KOLT_SETTING(cVrkObdODNA, Code(2), Company, "01", "Účetní období: Samovyměření DPH")

} // namespace kolt
