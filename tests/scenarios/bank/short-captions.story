# Among the open windows the bank statements, on current data and on the archive, and the bank accounts go by their
# short captions.
open Banka
open BanUcty
open CisIco
page "BANK.VYP"
expect window "Bankovní výpisy"
page "BANK.UC"
expect window "Bankovní účty"
screenshot bank-short-captions

company
open BankaArchiv
open CisIco
page "BANK.VYP"
expect window "Bankovní výpisy - Archiv"
