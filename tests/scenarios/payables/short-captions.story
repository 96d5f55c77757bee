# Among the open windows the received advance invoices, the other and the recurring receivables and payables and the
# customs declarations go by their short captions, those with an archive on the archive too.
open Zav3
open Poh2
open Zav2
open Poh4
open Zav4
open Zav_jcd
open CisIco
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
expect window "Evidence JSD"
screenshot payables-short-captions

company
open Poh2Archiv
open Zav2Archiv
open Zav_jcdArchiv
open CisIco
page "OST.POH."
expect window "Evidence ostatních pohledávek - Archiv"
page "OST.ZAV."
expect window "Evidence ostatních závazků - Archiv"
page "JSD"
expect window "Evidence JSD - Archiv"
