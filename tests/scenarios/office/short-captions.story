# Among the open windows the travel log and the vehicles go by their short captions.
open Ces1
open Ces2
answer "Mám provést výpočet nového stavu tachometru ?" Ne
open CisIco
page "CEST.DEN"
expect window "Cestovní deník"
page "VOZIDLA"
expect window "Seznam vozidel"
screenshot office-short-captions
