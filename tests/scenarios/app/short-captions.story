# Among the open windows the advance invoices, the other and the recurring receivables and payables, the customs
# declarations, the fixed assets and their lists, the vehicles and the travel log go by their short captions.
open Poh1
open Poh3
open Zav3
open Poh2
open Zav2
open Poh4
open Zav4
open Zav_jcd
open Maj1
open MajTri
open MajSku
open Dmaj1
open Ces2
answer "tachometru" Ne
open Ces1
screenshot short-captions
page "VF"
expect window "Evidence vydaných faktur (z Pohledávek)"
page "ZAL.VF"
expect window "Evidence vydaných zálohových faktur (z Pohledávek)"
page "ZAL.PF"
expect window "Evidence přijatých zálohových faktur"
page "OST.POH."
expect window "Evidence ostatních pohledávek"
page "OST.ZAV."
expect window "Evidence ostatních závazků"
page "POH-OPAK."
expect window "Pohledávky: opakující se platby"
page "ZAV-OPAK."
expect window "Závazky: opakující se platby"
page "JSD"
page "HaN MAJ."
page "TŘ.MAJ."
page "ODPIS.SK."
page "DR.MAJ"
page "VOZIDLA"
expect window "Seznam vozidel"
page "CEST.DEN"
