# The importers of the predecessor's earlier versions stand beside the current ones, though no window offers them.
# Each takes over the folder that its own version wrote: it asks under its version's name, runs the transfer, records
# the kind of source and the start date, and closes with the reminders of its version: the check of the settings and
# number series, and then the stock import under the name that its release gave it; the Lantra versions before 9.19
# have no stock reminder.
include pelmar-company.steps
setting dVrkZahaj 1.1.2026
# Each Lantra run goes into a company of its own: it keeps the cash book and the bank statements of the company, here
# those of the Pelmar run before it, beside the cash desks and bank accounts that it loads anew.

change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  914
setting cVrkPelmarLantra ""
run importer "Pelmar 9.14" $TMP/PEL/CONFIG.DBF
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.14 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace a nastavení správných číselných řad a čítačů pro jednotlivé druhy dokladů."
expect message "Nezapomeňte nyní provést Import skladů 2007.1."
expect windows
expect setting cVrkPelmarLantra PELMARS
expect setting dVrkZahaj 10.3.2026
setting dVrkZahaj 1.1.2026

change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  914
setting cVrkPelmarLantra ""
company
run importer "Lantra 9.14" $TMP/PEL/CONFIG.DBF clean
answer "Opravdu si přejete zahájit načítání dat ze systému Lantra 9.14 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace a nastavení správných číselných řad a čítačů pro jednotlivé druhy dokladů."
expect windows
expect setting cVrkPelmarLantra LANTRA
expect setting dVrkZahaj 10.3.2026
setting dVrkZahaj 1.1.2026

change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  915
setting cVrkPelmarLantra ""
run importer "Pelmar 9.15" $TMP/PEL/CONFIG.DBF
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.15 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace a nastavení správných číselných řad a čítačů pro jednotlivé druhy dokladů."
expect message "Nezapomeňte nyní provést Import skladů 2007.1."
expect windows
expect setting cVrkPelmarLantra PELMARS
expect setting dVrkZahaj 10.3.2026
setting dVrkZahaj 1.1.2026

change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  915
setting cVrkPelmarLantra ""
company
run importer "Lantra 9.15" $TMP/PEL/CONFIG.DBF clean
answer "Opravdu si přejete zahájit načítání dat ze systému Lantra 9.15 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace a nastavení správných číselných řad a čítačů pro jednotlivé druhy dokladů."
expect windows
expect setting cVrkPelmarLantra LANTRA
expect setting dVrkZahaj 10.3.2026
setting dVrkZahaj 1.1.2026

change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  916
setting cVrkPelmarLantra ""
run importer "Pelmar 9.16" $TMP/PEL/CONFIG.DBF
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.16 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace a nastavení správných číselných řad a čítačů pro jednotlivé druhy dokladů."
expect message "Nezapomeňte nyní provést Import skladů 2006.2."
expect windows
expect setting cVrkPelmarLantra PELMARS
expect setting dVrkZahaj 10.3.2026
setting dVrkZahaj 1.1.2026

change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  916
setting cVrkPelmarLantra ""
company
run importer "Lantra 9.16" $TMP/PEL/CONFIG.DBF clean
answer "Opravdu si přejete zahájit načítání dat ze systému Lantra 9.16 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace a nastavení správných číselných řad a čítačů pro jednotlivé druhy dokladů."
expect windows
expect setting cVrkPelmarLantra LANTRA
expect setting dVrkZahaj 10.3.2026
setting dVrkZahaj 1.1.2026

change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  917
setting cVrkPelmarLantra ""
run importer "Pelmar 9.17" $TMP/PEL/CONFIG.DBF
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.17 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace a nastavení správných číselných řad a čítačů pro jednotlivé druhy dokladů."
expect message "Nezapomeňte nyní provést Import skladů 2006.2."
expect windows
expect setting cVrkPelmarLantra PELMARS
expect setting dVrkZahaj 10.3.2026
setting dVrkZahaj 1.1.2026

change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  917
setting cVrkPelmarLantra ""
company
run importer "Lantra 9.17" $TMP/PEL/CONFIG.DBF clean
answer "Opravdu si přejete zahájit načítání dat ze systému Lantra 9.17 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace a nastavení správných číselných řad a čítačů pro jednotlivé druhy dokladů."
expect windows
expect setting cVrkPelmarLantra LANTRA
expect setting dVrkZahaj 10.3.2026
setting dVrkZahaj 1.1.2026

change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  918
setting cVrkPelmarLantra ""
run importer "Pelmar 9.18" $TMP/PEL/CONFIG.DBF
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.18 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace a nastavení správných číselných řad a čítačů pro jednotlivé druhy dokladů."
expect message "Nezapomeňte nyní provést Import skladů 2006.2."
expect windows
expect setting cVrkPelmarLantra PELMARS
expect setting dVrkZahaj 10.3.2026
setting dVrkZahaj 1.1.2026

change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  918
setting cVrkPelmarLantra ""
company
run importer "Lantra 9.18" $TMP/PEL/CONFIG.DBF clean
answer "Opravdu si přejete zahájit načítání dat ze systému Lantra 9.18 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace a nastavení správných číselných řad a čítačů pro jednotlivé druhy dokladů."
expect windows
expect setting cVrkPelmarLantra LANTRA
expect setting dVrkZahaj 10.3.2026
setting dVrkZahaj 1.1.2026

change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  919
setting cVrkPelmarLantra ""
run importer "Pelmar 9.19" $TMP/PEL/CONFIG.DBF
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.19 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace a nastavení správných číselných řad a čítačů pro jednotlivé druhy dokladů."
expect message "Nezapomeňte nyní provést Import skladů Pelmar/Lantra."
expect windows
expect setting cVrkPelmarLantra PELMARS
expect setting dVrkZahaj 10.3.2026
setting dVrkZahaj 1.1.2026

change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  919
setting cVrkPelmarLantra ""
company
run importer "Lantra 9.19" $TMP/PEL/CONFIG.DBF clean
answer "Opravdu si přejete zahájit načítání dat ze systému Lantra 9.19 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace a nastavení správných číselných řad a čítačů pro jednotlivé druhy dokladů."
expect message "Nezapomeňte nyní provést Import skladů Pelmar/Lantra."
expect windows
expect setting cVrkPelmarLantra LANTRA
expect setting dVrkZahaj 10.3.2026
setting dVrkZahaj 1.1.2026
