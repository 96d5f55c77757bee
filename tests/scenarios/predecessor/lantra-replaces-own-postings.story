# A Lantra company taken over into full books brings its invoices and leaves the company's journal as it was. The
# invoices that the company had are replaced, so their journal entries go with them: no entry stays behind of an
# invoice that is no longer there, and the accounts follow the journal that remains. What the run does not replace,
# such as a general accounting document, keeps its entry.
given uct2 druh=FV1 doklad=260001 obdobi=03 datum=2.3.2026 datpripad=2.3.2026 obsah="Prodej řeziva" firma="Beta a.s." kcs=1210 schvaleno=ano zdroj="Vydané faktury"
given uct2r md=311000 d=604000 kcs=1000
given uct2r md=311000 d=343021 kcs=210
given uct2 druh=FP doklad=2600001 obdobi=03 datum=3.3.2026 datpripad=3.3.2026 obsah="Spojovací materiál" firma="Gama s.r.o." kcs=500 schvaleno=ano zdroj="Přijaté faktury"
given uct2r md=504000 d=321000 kcs=500
given uct2 druh=VUD doklad=VUD26001 obdobi=03 datum=4.3.2026 datpripad=4.3.2026 obsah="Nájem březen" kcs=300 schvaleno=ano zdroj="Všeobecné účetní doklady"
given uct2r md=518000 d=379000 kcs=300
given invoice doklad=260001 datum=2.3.2026 icoodb=45274649 nazodb="Beta a.s." id_denik=1
given zav1 doklad=2600001 datum=3.3.2026 icodod=27082440 nazdod="Gama s.r.o." kcs=500 id_denik=2
given uct5 doklad=VUD26001 druh=VUD datum=4.3.2026 uskut=4.3.2026 pv=N kdo="" obsah="Nájem březen" kcs=300 zaklad0=300 id_denik=3
open Uct_1

include pelmar-company.steps
change predecessor-file $TMP/PEL/DATA/POH1.DBF
  ZaplKcs Zaplaceno ZaplDok
  0 "" ""
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "LANTRA 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

expect table poh1 doklad id_denik
  25100001 0
expect table zav1 doklad
expect table uct2 doklad zdroj kcs
  VUD26001 "Všeobecné účetní doklady" 300.00
expect table uct2r md d kcs
  518000 379000 300.00
expect table uct5 doklad id_denik
  VUD26001 3
