# The keys that no dialog shows are found by their caption and edited by their type.
menu "Nastavení" "Další nastavení…"
screenshot settings-other
type "Hledat" "zaokrouhleni hotove"
expect list "Nastavení" "Hodnota" "Platí pro"
  "Zaokrouhlení vydaných faktur placených hotově" koruny firmu
key Return
choose "Hodnota" padesátníky
screenshot settings-other-value
press OK
expect current "Hodnota" padesátníky
type "Hledat" gdpr
press "Změnit…"
choose Ano
press OK
press OK
expect setting nVrkZaokrFakVydVH 3
expect setting lvrkgdpr 1

# What is stored for this computer and for the company survives a restart.
open OtherSettings
type "Hledat" "Adresa služby VIES"
press "Změnit…"
type "Hodnota" https://vies.example.eu
press OK
restart
open OtherSettings
type "Hledat" "Adresa služby VIES"
expect current "Hodnota" https://vies.example.eu
type "Hledat" gdpr
expect current "Hodnota" Ano
press Storno

open OtherSettings
type "Hledat" gdpr
press "Výchozí hodnota"
expect current "Hodnota" Ne
# Neither the keys of the dialogs nor the user's restrictions are offered.
type "Hledat" dVrkHospRok
expect list "Nastavení"
type "Hledat" cVrkPokladny
expect list "Nastavení"
# The kind of bookkeeping is fixed by the first document, even one stored meanwhile.
type "Hledat" lVrkDanEvid
press "Změnit…"
choose Ano
press OK
given poh2 doklad=OV1
press OK
answer "Opravdu změnit způsob vedení účetnictví?" Ano
expect message "Firma už má doklady"
press Storno
expect setting lvrkgdpr 1
open OtherSettings
type "Hledat" lVrkDanEvid
expect list "Nastavení"
press Storno

# A user without the right has only their own settings and mail password.
setting cAdresaSms https://sms.example.cz
user referent 10
open OtherSettings
type "Hledat" firmu
expect list "Nastavení"
type "Hledat" cSmtpUzivatel
press "Změnit…"
type "Hodnota" jana
press OK
open Secrets
press "Zadat…"
type "Heslo" tajné
press "Zavřít"
restart
open Secrets
expect list "Heslo" "Zadáno"
  "Heslo k poštovnímu účtu jana" ano
screenshot settings-secrets
press "Zapomenout"
expect current "Zadáno" ne
given file $TMP/podpis.p12
  nic
press "Jiný certifikát…"
file $TMP/podpis.p12
press "Zadat…"
press OK
expect message "Soubor není certifikát ve formátu PKCS#12."
press Storno
press "Zavřít"
