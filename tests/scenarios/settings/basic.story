# A company that still has the rates of 2023 changes over to those of 2024.
setting nVrkSazDph1 15
setting nVrkSazDph1old 14
setting dVrkZmenaDph1 1.1.2013
setting nVrkSazDph3 10
setting nVrkSazDph3old 0
setting dVrkZmenaDph3 1.1.2015
setting cVrkZakSazDph 15
menu "Nastavení" "Základní parametry a sazby…"
expect hidden "Stará 2. snížená sazba DPH"
expect enabled "2. snížené sazby"
type "1. snížená sazba DPH" 13
expect focus "1. snížená sazba DPH"
expect "Stará 1. snížená sazba DPH" 14
type "1. snížená sazba DPH" 10
press OK
expect message "Nejčastější sazba DPH byla změněna z 15% na 10%!"
expect message "Nelze nastavit 1. sníženou sazbu"
press Storno
expect setting nVrkSazDph1 15
expect setting cVrkZakSazDph 15

open cfg_zak
type "1. snížená sazba DPH" 12
type "2. snížená sazba DPH" 0
expect "Stará 2. snížená sazba DPH" 10
screenshot settings-vat
page "Parametry"
type "Základní doba splatnosti faktur" 30
choose "Základní konstantní symbol" 0308
screenshot settings-parameters
page "Jazyk"
choose "německy"
press OK
expect message "Nejčastější sazba DPH byla změněna z 15% na 12%!"
expect setting cVrkZakSazDph 12
expect setting nVrkSazDph1old 15
expect setting dVrkZmenaDph1 1.1.2024
expect setting dVrkZmenaDph3 1.1.2024
expect setting nVrkMutace 3
restart
open cfg_zak
expect "1. snížená sazba DPH" "12,0"
page "Jazyk"
expect nVrkMutace "německy"
press Storno

# The values are stored, not only held. One rate may stand for two.
workstation 2
setting cVrkZakSazDphZak 7
setting nVrkZaokrDph 3
setting cVrkZakForUhr ""
setting llParKoltUcto 1
open cfg_zak
expect "1. snížená sazba DPH" "12,0"
expect hidden "2. snížená sazba DPH" "2. snížené sazby"
expect disabled "zaokrouhlovat na celé koruny"
type "Základní sazba DPH" 17,5
expect hidden "1. snížená sazba DPH"
expect "Stará 1. snížená sazba DPH" 14
page "Parametry"
expect "Základní doba splatnosti faktur" 30
expect hidden "Hlavní sklad" "Základní skupina zboží" "Nejčastější sazba DPH pro zakázky"
pass "Základní forma úhrady"
expect message "Základní forma úhrady musí být vyplněna!"
press OK
expect message "Od 1.1.2009 se DPH zaokrouhluje na haléře nebo na celé koruny!"
expect message "z 12% na 17.5%!"
expect message "Nejčastější sazba DPH pro zakázky neodpovídá žádné povolené sazbě!"
press Storno

# Below the level for changes the settings are only shown.
user čtenář 10
open cfg_zak
expect disabled "Základní sazba DPH"
expect hidden OK
key Ctrl+Return
expect message "Nemáte právo měnit nastavení firmy!"
press "Zavřít"
user cizí 40 Konfig=0
open cfg_zak
expect message "K této činnosti nemáte právo!"
