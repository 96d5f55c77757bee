# Invoicing: texts are stored with the settings, and dropped with them.
open cfg_fak
page "Texty"
type FAKZAH "Zahozený text"
press Storno
expect table cistexty text
open cfg_fak
expect disabled lVrkOdpDleFakS
tick lVrkOdpDleFak
tick lVrkOdpDleFakS
screenshot settings-invoicing
page "Tisk"
choose "Vybraný bankovní účet" 1
screenshot settings-invoice-print
untick "Hlavičku firmy"
expect disabled "Vybraný bankovní účet"
page "Společné"
screenshot settings-invoice-common
page "Texty"
write FAKZAH "Fakturujeme Vám:"
choose nVrkTypTextFak 2
expect FAKZAH ""
type FAKZAH "Dle smlouvy účtujeme:"
choose "Typ pro DPH" ZZ
type "Text" "Daň odvede zákazník."
screenshot settings-invoice-texts
press OK
expect setting nVrkTypTextFak 2
expect table cistexty kod typ ex text
  FAKTYP 0 ZZ "Daň odvede zákazník."
  FAKZAH 1 "" "Fakturujeme Vám:"
  FAKZAH 2 "" "Dle smlouvy účtujeme:"

# Receivables
open cfg_poh
type nVrkZaplDo 99,5
expect message "Zadejte hodnotu od 0,00 do 99,00."
type nVrkZaplDo 0,5
screenshot settings-receivables
page "Tisk upomínky"
type UPOSPO "Děkujeme."
screenshot settings-reminder
page "Dealerské kategorie"
type nVrkKatDo1 100000
screenshot settings-dealers
press OK

# Warehouses: FIFO ends the write-off by invoice.
open cfg_skl
choose "Systém FIFO"
screenshot settings-stock
press OK
answer "bude zrušen odpis ze skladu dle faktury" Ne
page "Tisk dodacího listu"
screenshot settings-delivery-print
page "Texty"
write cVrkDLZah1_1 "První"
choose "Typ textu:" 2
type cVrkDLSpo4_2 "Druhý"
screenshot settings-delivery-texts
press OK
answer "bude zrušen odpis ze skladu dle faktury" Ano
expect setting lVrkOdpDleFak 0
expect setting cVrkDLZah1_1 "První"
expect setting cVrkDLSpo4_2 "Druhý"

# The committee's members stay even after Storno.
open cfg_ost
choose "měsíční účetní"
page "Inventarizace"
press "Upravit členy komise"
write hodn_chr " Eva Malá "
press OK
expect "Členové inventarizační komise" "Eva Malá"
screenshot settings-committee
press Storno
expect setting nVrkTypOdpisu 1
open cfg_ost
choose "roční účetní"
press OK

restart
open cfg_skl
expect nVrkZpusobSkladu "Systém FIFO"
press Storno
open cfg_ost
expect nVrkTypOdpisu "roční účetní"
press Storno

# Another workstation finds it all, within its user's rights and its edition.
workstation 2
user účetní 40 Skl3=0 Obj=0
setting llParKoltUcto 1
open cfg_poh
expect nVrkZaplDo 0,50
type nVrkZaplDo 1
page "Tisk upomínky"
expect UPOSPO "Děkujeme."
press Storno
expect setting nVrkZaplDo 0,5
open cfg_skl
expect nVrkZpusobSkladu "Systém FIFO"
expect disabled "Tisk dodacího listu" "Texty"
choose "Pevné ceny"
press Storno
expect setting nVrkZpusobSkladu 3
open cfg_ost
expect nVrkTypOdpisu "roční účetní"
page "Inventarizace"
expect "Členové inventarizační komise" "Eva Malá"
expect disabled "Upravit členy komise"
press Storno
open cfg_fak
expect hidden lVrkOdpDleFak lVrkFakzVyd
page "Texty"
expect FAKZAH "Dle smlouvy účtujeme:"
press OK
expect setting lVrkOdpDleFakS 0
