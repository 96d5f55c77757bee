# Among the open windows the ledger's registers go by their short captions, and the general documents by those of
# their edition.
open Uct1
open Uct2
open UctOsn
open Uct5
open CisIco
page "SOUB.UC"
expect window "Soubor účtů"
page "UD.DOK"
expect window "Účetní deník - dokladově"
page "UČT.OSN."
expect window "Účtová osnova"
page "VUD"
expect window "Všeobecné účetní doklady"
screenshot ledger-short-captions

company tax-records
open Uct5
open CisIco
page "NO"
expect window "Nepeněžní operace"
