# What the earlier versions take over differs release by release. Up to 9.15 a Pelmar company of type "SD" comes over as
# a non-profit organisation and the company keeps its way of opening the ledger; from 9.16 the ledger is opened by
# opening balances; from 9.17 the received invoices claim their VAT on the day that the predecessor chose for it.
# Lantra never brings the organisation type or the posting of issued invoices, and brings the posting of the cash
# book and of set-offs from 9.17 on, the set-offs by their own switch where Pelmar follows the bank's.
include pelmar-company.steps
setting nVrkZpusobOte 1
setting nVrkTypOrg 1
setting lVrkAutoPoklad 0
setting lVrkAutoZapoc 0
setting lVrkAutoBanka 1
change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data TypOrg AutoBanka AutoPoklad AutoZapoc dphleas
  915 SD ne ano ano 2
run importer "Pelmar 9.15" $TMP/PEL/CONFIG.DBF
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.15 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů 2007.1."
expect setting nVrkTypOrg 3
expect setting nVrkZpusobOte 1
expect setting lVrkAutoBanka 0
expect setting lVrkAutoPoklad 1
expect setting lVrkAutoZapoc 0
expect table zav1 doklad uskut uplat
  2510001 20.11.2025 22.11.2025

# 9.16: the ledger is opened by opening balances; the predecessor's choice of the VAT day is not read yet.
change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data TypOrg
  916 PR
run importer "Pelmar 9.16" $TMP/PEL/CONFIG.DBF
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.16 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů 2006.2."
expect setting nVrkTypOrg 2
expect setting nVrkZpusobOte 2
expect table zav1 doklad uskut uplat
  2510001 20.11.2025 22.11.2025

# 9.17: a received invoice claims its VAT on its day of taxable supply where the predecessor chose so.
setting nVrkZpusobOte 1
change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  917
run importer "Pelmar 9.17" $TMP/PEL/CONFIG.DBF
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.17 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů 2006.2."
expect setting nVrkZpusobOte 2
expect setting lVrkAutoPoklad 1
expect setting lVrkAutoZapoc 0
expect table zav1 doklad uskut uplat
  2510001 20.11.2025 20.11.2025

# Lantra 9.16 keeps the company's own organisation type, report language and posting of the cash book and set-offs.
# The Lantra runs go into a company of their own: a Lantra run keeps the company's cash book and bank statements, here
# those of the Pelmar runs, beside the cash desks and bank accounts that it loads anew.
company
setting nVrkZpusobOte 1
setting nVrkTypOrg 1
setting nVrkMutace 4
setting lVrkAutoPoh 0
setting lVrkAutoPoklad 0
setting lVrkAutoZapoc 0
setting lVrkAutoBanka 1
change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data TypOrg Mutace AutoPoh
  916 SD a ano
run importer "Lantra 9.16" $TMP/PEL/CONFIG.DBF clean
answer "Opravdu si přejete zahájit načítání dat ze systému Lantra 9.16 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect setting nVrkTypOrg 1
expect setting nVrkMutace 4
expect setting nVrkZpusobOte 2
expect setting lVrkAutoPoh 0
expect setting lVrkAutoBanka 0
expect setting lVrkAutoPoklad 0
expect setting lVrkAutoZapoc 0

# Lantra 9.17 brings the posting of the cash book, and of set-offs by their own switch.
setting nVrkZpusobOte 1
setting lVrkAutoBanka 1
change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  917
run importer "Lantra 9.17" $TMP/PEL/CONFIG.DBF clean
answer "Opravdu si přejete zahájit načítání dat ze systému Lantra 9.17 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect setting nVrkTypOrg 1
expect setting nVrkMutace 4
expect setting nVrkZpusobOte 2
expect setting lVrkAutoPoh 0
expect setting lVrkAutoBanka 0
expect setting lVrkAutoPoklad 1
expect setting lVrkAutoZapoc 1
