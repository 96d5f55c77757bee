#pragma once

#include "company/setting.h"

namespace kolt {

/// 1 when incoming documents lose their postings.
KOLT_SETTING(nVrkNulujUct, Integer(1), Company, 0, "Přihrávání: Zaúčtování dokladů (1 = zrušit, jinak ponechat)")
/// 1 when incoming documents take the working date.
KOLT_SETTING(nVrkPrihrDatum, Integer(1), Company, 2, "Přihrávání: Datum dokladů (1 = pracovní datum, 2 = ponechat)")
/// Which data win for an equal partner.
KOLT_SETTING(nVrkPrihrIco, Integer(1), Company, 1,
             "Číselník organizací: V případě shodného IČO (1 = ponechat původní údaje na kartě organizace, "
             "2 = převzít nové údaje z přihrávaného souboru)")
/// Which data win for an equal job.
KOLT_SETTING(nVrkPrihrZak, Integer(1), Company, 1,
             "Číselník zakázek: V případě shodného čísla zakázky (1 = ponechat původní údaje na zakázkovém listě, "
             "2 = převzít nové údaje z přihrávaného souboru)")
/// Which data win for an equal employee.
KOLT_SETTING(nVrkPrihrPerz, Integer(1), Company, 1,
             "Personalistika: V případě shodného osobního čísla (1 = ponechat původní údaje na kartě pracovníka, "
             "2 = převzít nové údaje z přihrávaného souboru)")
/// Which data win for an equal stock card.
KOLT_SETTING(nVrkPrihrSkl, Integer(1), Company, 1,
             "Skladové karty: V případě shodné skladové karty (1 = ponechat původní údaje na skladové kartě, "
             "2 = převzít nové údaje z přihrávaného souboru)")
// Record-keeping choices that the predecessor product kept and a take-over carries over as they were.
KOLT_SETTING(nVrkZaznamPoc, Integer(1), Company, 1, "Převzato z předchůdce: Záznam počtu")
KOLT_SETTING(nVrkRabat, Integer(1), Company, 1, "Převzato z předchůdce: Rabat")
KOLT_SETTING(nVrkPrumRab, Integer(1), Company, 1, "Převzato z předchůdce: Průměrný rabat")
/// The predecessor's configuration table that the take-over read last.
KOLT_SETTING(cVrkConfigZdroje, Memo, Company, "", "Načtení dat: Cesta ke konfiguračnímu souboru zdrojových dat")
/// The product and version chosen last in the take-over, as the wizard numbers them.
KOLT_SETTING(nVrkFormatZdroje, Integer(2), Company, 2, "Načtení dat: Formát zdrojových dat")
/// The product of the last finished take-over, followed by "S" when it did not clean the files.
KOLT_SETTING(cVrkPelmarLantra, Code(10), Company, "", "Načtení dat: Druh posledního zdroje")
/// Position of the source's user last chosen for loading data.
KOLT_SETTING(nVrkZdrojUzivatel, Integer(3), Company, 0, "Načtení dat: Pořadí naposledy zvoleného uživatele")

// The import options of each register, named by its transfer code. They are a sum of 1 (delete the register's records
// first), 2 (keep a record whose key exists), 4 (take the postings) and 8 (keep the package's dates).

#define KOLT_IMPORT_OF(name) \
    "Přihrávání: " name " (součet: 1 = vymazat stávající, 2 = ponechat shodné, 4 = se zaúčtováním, 8 = původní datum)"

KOLT_SETTING(nVrkPrihrej1, Integer(2), Company, 14, KOLT_IMPORT_OF("Soubor účtů"))
KOLT_SETTING(nVrkPrihrej2, Integer(2), Company, 14, KOLT_IMPORT_OF("Účetní deník"))
KOLT_SETTING(nVrkPrihrej3, Integer(2), Company, 14, KOLT_IMPORT_OF("Všeobecné účetní doklady"))
KOLT_SETTING(nVrkPrihrej7, Integer(2), Company, 14, KOLT_IMPORT_OF("Pokladny"))
KOLT_SETTING(nVrkPrihrej8, Integer(2), Company, 14, KOLT_IMPORT_OF("Pokladní deník"))
KOLT_SETTING(nVrkPrihrej10, Integer(2), Company, 14, KOLT_IMPORT_OF("Valutová pokladna"))
KOLT_SETTING(nVrkPrihrej12, Integer(2), Company, 14, KOLT_IMPORT_OF("Bankovní účty"))
KOLT_SETTING(nVrkPrihrej13, Integer(2), Company, 14, KOLT_IMPORT_OF("Bankovní výpisy"))
KOLT_SETTING(nVrkPrihrej14, Integer(2), Company, 14, KOLT_IMPORT_OF("Zápočty"))
KOLT_SETTING(nVrkPrihrej15, Integer(2), Company, 14, KOLT_IMPORT_OF("Vydané faktury"))
KOLT_SETTING(nVrkPrihrej16, Integer(2), Company, 14, KOLT_IMPORT_OF("Ostatní pohledávky"))
KOLT_SETTING(nVrkPrihrej17, Integer(2), Company, 14, KOLT_IMPORT_OF("Vydané zálohové faktury"))
KOLT_SETTING(nVrkPrihrej18, Integer(2), Company, 14, KOLT_IMPORT_OF("Opakující se pohledávky"))
KOLT_SETTING(nVrkPrihrej20, Integer(2), Company, 14, KOLT_IMPORT_OF("Ostatní závazky"))
KOLT_SETTING(nVrkPrihrej21, Integer(2), Company, 14, KOLT_IMPORT_OF("Přijaté zálohové faktury"))
KOLT_SETTING(nVrkPrihrej22, Integer(2), Company, 14, KOLT_IMPORT_OF("Opakující se závazky"))
KOLT_SETTING(nVrkPrihrej23, Integer(2), Company, 14, KOLT_IMPORT_OF("Celní deklarace"))
KOLT_SETTING(nVrkPrihrej27, Integer(2), Company, 14, KOLT_IMPORT_OF("Zakázky"))
KOLT_SETTING(nVrkPrihrej30, Integer(2), Company, 14, KOLT_IMPORT_OF("Dlouhodobý majetek"))
KOLT_SETTING(nVrkPrihrej31, Integer(2), Company, 14, KOLT_IMPORT_OF("Drobný majetek"))
KOLT_SETTING(nVrkPrihrej32, Integer(2), Company, 14, KOLT_IMPORT_OF("Vozidla"))
KOLT_SETTING(nVrkPrihrej33, Integer(2), Company, 14, KOLT_IMPORT_OF("Kniha jízd"))
KOLT_SETTING(nVrkPrihrej34, Integer(2), Company, 14, KOLT_IMPORT_OF("Došlá pošta"))
KOLT_SETTING(nVrkPrihrej35, Integer(2), Company, 14, KOLT_IMPORT_OF("Odeslaná pošta"))
KOLT_SETTING(nVrkPrihrej37, Integer(2), Company, 14, KOLT_IMPORT_OF("Číselné řady"))
KOLT_SETTING(nVrkPrihrej38, Integer(2), Company, 14, KOLT_IMPORT_OF("Druhy dokladů"))
KOLT_SETTING(nVrkPrihrej39, Integer(2), Company, 14, KOLT_IMPORT_OF("Organizace"))
KOLT_SETTING(nVrkPrihrej40, Integer(2), Company, 14, KOLT_IMPORT_OF("PSČ"))
KOLT_SETTING(nVrkPrihrej43, Integer(2), Company, 14, KOLT_IMPORT_OF("Účtová osnova"))
KOLT_SETTING(nVrkPrihrej44, Integer(2), Company, 14, KOLT_IMPORT_OF("Střediska"))
KOLT_SETTING(nVrkPrihrej47, Integer(2), Company, 14, KOLT_IMPORT_OF("Třídy majetku"))
KOLT_SETTING(nVrkPrihrej48, Integer(2), Company, 14, KOLT_IMPORT_OF("Odpisové skupiny"))
KOLT_SETTING(nVrkPrihrej49, Integer(2), Company, 14, KOLT_IMPORT_OF("Konstantní symboly"))
KOLT_SETTING(nVrkPrihrej50, Integer(2), Company, 14, KOLT_IMPORT_OF("Formy úhrady"))
KOLT_SETTING(nVrkPrihrej51, Integer(2), Company, 14, KOLT_IMPORT_OF("Finanční úřady"))
KOLT_SETTING(nVrkPrihrej59, Integer(2), Company, 14, KOLT_IMPORT_OF("Cenové skupiny"))
KOLT_SETTING(nVrkPrihrej60, Integer(2), Company, 14, KOLT_IMPORT_OF("Přirážky a slevy"))
KOLT_SETTING(nVrkPrihrej63, Integer(2), Company, 14, KOLT_IMPORT_OF("Nomenklatura"))
KOLT_SETTING(nVrkPrihrej64, Integer(2), Company, 14, KOLT_IMPORT_OF("Měrné jednotky"))
KOLT_SETTING(nVrkPrihrej77, Integer(2), Company, 14, KOLT_IMPORT_OF("Příkazy k úhradě"))

#undef KOLT_IMPORT_OF

} // namespace kolt
