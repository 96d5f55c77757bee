# A register whose table the predecessor keeps, even one without a record, is loaded, not cleaned: the second bar
# names it with "Načítám" and draws it full, in the run's fixed order, as it names a register whose table is missing
# with "Čistím"; the general documents end as they begin, with "Čistím". The off-balance registers, the refunds of
# VAT, the outgoing mail and the stock movements have words of their own.
include pelmar-company.steps
# Every other table of the predecessor, each without a record.
given predecessor-file $TMP/PEL/DATA/STREDISK.DBF Stredisk
  Klic
given predecessor-file $TMP/PEL/DATA/DRUDOD.DBF DruDod
  Klic
given predecessor-file $TMP/PEL/DATA/SLEVY.DBF Slevy
  Klic
given predecessor-file $TMP/PEL/DATA/CENSKUP.DBF CenSkup
  Klic
given predecessor-file $TMP/PEL/DATA/SKLADY2.DBF Sklady2
  Klic
given predecessor-file $TMP/PEL/DATA/SAZEB.DBF Sazeb
  Klic
given predecessor-file $TMP/PEL/DATA/ZDRPOJ.DBF ZdrPoj
  Klic
given predecessor-file $TMP/PEL/DATA/CISZEMI.DBF ciszemi
  Stat
given predecessor-file $TMP/PEL/DATA/PSC.DBF Psc
  Klic
given predecessor-file $TMP/PEL/DATA/KALK1.DBF Kalk1
  Popis
given predecessor-file $TMP/PEL/DATA/UCT4.DBF Uct4
  SlevPr
given predecessor-file $TMP/PEL/DATA/UCT5.DBF Uct5
  Doklad
given predecessor-file $TMP/PEL/DATA/UCT6.DBF Uct6
  Ucet
given predecessor-file $TMP/PEL/DATA/UCT7.DBF Uct7
  Datum
given predecessor-file $TMP/PEL/DATA/KURZY.DBF Kurzy
  Klic
given predecessor-file $TMP/PEL/DATA/POKLAD_Z.DBF Poklad_z
  Doklad
given predecessor-file $TMP/PEL/DATA/VRATKY.DBF Vratky
  Doklad
given predecessor-file $TMP/PEL/DATA/BANKA_Z.DBF Banka_z
  Doklad
given predecessor-file $TMP/PEL/DATA/ZAPOC1.DBF Zapoc1
  Doklad
given predecessor-file $TMP/PEL/DATA/ZAPOC1_Z.DBF Zapoc1_z
  Doklad
given predecessor-file $TMP/PEL/DATA/ZAV2.DBF Zav2
  Doklad
given predecessor-file $TMP/PEL/DATA/ZAV3.DBF Zav3
  Doklad
given predecessor-file $TMP/PEL/DATA/ZAV1_Z.DBF Zav1_z
  Doklad
given predecessor-file $TMP/PEL/DATA/ZAV3_Z.DBF Zav3_z
  Doklad
given predecessor-file $TMP/PEL/DATA/JCD.DBF Jcd
  Doklad
given predecessor-file $TMP/PEL/DATA/POH2.DBF Poh2
  Doklad
given predecessor-file $TMP/PEL/DATA/POH3.DBF Poh3
  Doklad
given predecessor-file $TMP/PEL/DATA/POH1_Z.DBF Poh1_z
  Doklad
given predecessor-file $TMP/PEL/DATA/POH3_Z.DBF Poh3_z
  Doklad
given predecessor-file $TMP/PEL/DATA/DZ1.DBF Dz1
  Doklad
given predecessor-file $TMP/PEL/DATA/ODNA.DBF Odna
  Doklad
given predecessor-file $TMP/PEL/DATA/OBJED.DBF Objed
  Doklad
given predecessor-file $TMP/PEL/DATA/OBJED2.DBF Objed2
  Doklad
given predecessor-file $TMP/PEL/DATA/VYK1.DBF Vyk1
  Klic
given predecessor-file $TMP/PEL/DATA/VYK2.DBF Vyk2
  Doklad
given predecessor-file $TMP/PEL/DATA/MAT1.DBF Mat1
  Material
given predecessor-file $TMP/PEL/DATA/ZAPTR.DBF ZapTr
  Klic
given predecessor-file $TMP/PEL/DATA/PPS1.DBF Pps1
  Nazev
given predecessor-file $TMP/PEL/DATA/MZD1.DBF Mzd1
  Klic
given predecessor-file $TMP/PEL/DATA/UKOLY.DBF Ukoly
  Datum
given predecessor-file $TMP/PEL/DATA/CES1.DBF Ces1
  Datum
given predecessor-file $TMP/PEL/DATA/CES2.DBF Ces2
  Klic
given predecessor-file $TMP/PEL/DATA/POSTA1.DBF Posta1
  Datum
given predecessor-file $TMP/PEL/DATA/POSTA2.DBF Posta2
  Datum
given predecessor-file $TMP/PEL/DATA/POSTA3.DBF Posta3
  Klic
given predecessor-file $TMP/PEL/DATA/MAT2.DBF Mat2
  Doklad
given predecessor-file $TMP/PEL/DATA/MAT4.DBF Mat4
  Doklad
given predecessor-file $TMP/PEL/DATA/MAT3.DBF Mat3
  Doklad

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect progress
  "Načítám Číselník středisek..." 100
  "Načítám Dokladovou řadu..." 100
  "Načítám Číselník konstantních symbolů..." 100
  "Načítám Číselník forem úhrady..." 100
  "Načítám Číselník slev a přirážek..." 100
  "Načítám Číselník cenových skupin..." 100
  "Načítám Číselník skladů..." 100
  "Načítám Číselník skupin zboží..." 100
  "Načítám Sazebník..." 100
  "Načítám Číselník zdravotních pojišťoven..." 100
  "Načítám Číselník zemí..." 100
  "Načítám Číselník organizací..." 100
  "Načítám Číselník PSČ..." 100
  "Načítám Evidenci zakázek..." 100
  "Načítám Předběžné kalkulace..." 100
  "Načítám Účtovou osnovu..." 100
  "Načítám Soubor účtů..." 100
  "Načítám Účetní deník..." 100
  "Načítám Daňové přiznání..." 100
  "Čistím Evidenci všeobecných účetních dokladů..." 100
  "Načítám Seznam podrozvahových učtů ......" 100
  "Načítám Evidenci podrozvahy ......" 100
  "Čistím Evidenci měsíčních mzdových závěrek..." 100
  "Načítám Pokladny..." 100
  "Načítám Kurzovní lístek..." 100
  "Načítám Pokladní deník..." 100
  "Načítám Valutový pokladní deník..." 100
  "Načítám vratky..." 100
  "Načítám Bankovní účty..." 100
  "Načítám Bankovní výpisy..." 100
  "Načítám Valutové bankovní výpisy..." 100
  "Načítám Evidenci provedených zápočtů..." 100
  "Načítám Evidenci provedených zahraničních zápočtů..." 100
  "Načítám Evidenci přijatých faktur..." 100
  "Načítám Evidenci ostatních závazků..." 100
  "Načítám Evidenci přijatých zálohových faktur..." 100
  "Čistím Evidenci opakujícícíh se plateb..." 100
  "Načítám Evidenci přijatých zahraničních faktur..." 100
  "Načítám Evidenci přijatých zahraničních zálohových faktur..." 100
  "Načítám Evidenci JSD..." 100
  "Načítám Evidenci vydaných faktur..." 100
  "Načítám Evidenci ostatních pohledávek..." 100
  "Načítám Evidenci vydaných zálohových faktur..." 100
  "Čistím Evidenci opakujícícíh se plateb..." 100
  "Načítám Evidenci vydaných zahraničních faktur..." 100
  "Načítám Evidenci vydaných zahraničních zálohových faktur..." 100
  "Načítám Evidenci daňových záloh..." 100
  "Načítám Evidenci odvodů a nároků DPH..." 100
  "Načítám Evidenci objednávek..." 100
  "Načítám Evidenci objednávek..." 100
  "Načítám Seznam výkonů..." 100
  "Načítám Evidenci provedených výkonů..." 100
  "Načítám Skladové karty..." 100
  "Načítám Příjem do skladu..." 100
  "Načítám Převod mezi sklady..." 100
  "Načítám Výdej ze skladu..." 100
  "Načítám Třídy majetku..." 100
  "Načítám Odpisové skupiny..." 100
  "Načítám Evidenci majetku..." 100
  "Načítám Evidenci drobného majetku..." 100
  "Načítám Evidenci pracovníků..." 100
  "Načítám Úkoly pro pracovníky..." 100
  "Načítám Cestovní deník..." 100
  "Načítám Seznam vozidel..." 100
  "Načítám Evidenci došlé pošty..." 100
  "Načítám Evidence odeslané pošty..." 100
  "Načítám Typy korespondence..." 100
  "Načítám Přílohu 5..." 100
  "Probíhá zápis do seznamu provedených operací. Čekejte..." 100
# The registers that the predecessor kept empty stay empty; those it kept full are loaded as before.
expect table zav2 doklad
expect table poh3 doklad
expect table zav1 doklad
  2510001
