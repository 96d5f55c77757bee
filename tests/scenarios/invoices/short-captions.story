# Among the open windows the issued invoices and the issued advance invoices go by their short captions, opened from
# receivables, from invoicing or on the archive alike, and tell their whole captions beside them.
open Poh1
open Poh3
open CisIco
page "VF"
expect window "Evidence vydaných faktur (z Pohledávek)"
page "ZAL.VF"
expect window "Evidence vydaných zálohových faktur (z Pohledávek)"
screenshot invoices-short-captions

company
open Fak1
open Fak3
open CisIco
page "VF"
expect window "Evidence vydaných faktur (z Fakturace)"
page "ZAL.VF"
expect window "Evidence vydaných zálohových faktur (z Fakturace)"

company
open Poh1Archiv
open CisIco
page "VF"
expect window "Evidence vydaných faktur - Archiv (z Pohledávek)"
