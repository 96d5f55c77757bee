#pragma once

#include "company/setting.h"

namespace kolt {

// How the job register counts a job's costs and income.

/// The markup per cent on services that a new job starts with.
KOLT_SETTING(nVrkZakPrirazka, Number(6, 2), Company, 0, "Přirážka na výkony nové zakázky (%)")
/// The calculation pages open with what has been invoiced and what remains.
KOLT_SETTING(lVrkZakRozpis, Flag, Company, true, "Zobrazovat rozpis vyfakturováno a zbývá")
/// The register's valid records are the open jobs only.
KOLT_SETTING(lVrkZakPouzeSpln, Flag, Company, false, "Zobrazovat pouze nesplněné zakázky")
/// Stock issues count at their selling amount with the note's surcharge, instead of at the stock price.
KOLT_SETTING(lVrkZakKcProd, Flag, Company, false, "Výdeje do zakázek v prodejních cenách")
/// Received invoices that a goods receipt brought in count in jobs too.
KOLT_SETTING(lVrkZakExFak, Flag, Company, false, "Započítávat do zakázek i faktury přijaté k příjemkám")
/// The folder of incoming job files, ending with the path separator.
KOLT_SETTING(cVrkZakImp, Memo, Company, "", "Složka pro import zakázek")
/// The folder into which imported job files are moved, ending with the path separator.
KOLT_SETTING(cVrkZakImpZ, Memo, Company, "", "Složka importovaných zakázek")
/// The import takes one chosen file instead of the whole incoming folder.
KOLT_SETTING(lVrkZakImpJeden, Flag, Company, false, "Importovat zakázky po jednom souboru")
/// Unfinished production is tracked: job cost rows are realised month by month.
KOLT_SETTING(lVrkNedokVyroba, Flag, Installation, false, "Sledovat nedokončenou výrobu")

} // namespace kolt
