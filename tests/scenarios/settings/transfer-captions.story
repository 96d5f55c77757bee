# The choices for a partner, a job and an employee that a transfer package brings again say what is kept and where.
open OtherSettings
type "Hledat" nVrkPrihrIco
expect list "Nastavení" "Hodnota" "Platí pro"
  "Číselník organizací: V případě shodného IČO" "ponechat původní údaje na kartě organizace" firmu
key Return
expect options "Hodnota"
  "ponechat původní údaje na kartě organizace"
  "převzít nové údaje z přihrávaného souboru"
press Storno

type "Hledat" nVrkPrihrZak
expect list "Nastavení" "Hodnota" "Platí pro"
  "Číselník zakázek: V případě shodného čísla zakázky" "ponechat původní údaje na zakázkovém listě" firmu
key Return
expect options "Hodnota"
  "ponechat původní údaje na zakázkovém listě"
  "převzít nové údaje z přihrávaného souboru"
press Storno

type "Hledat" nVrkPrihrPerz
expect list "Nastavení" "Hodnota" "Platí pro"
  "Personalistika: V případě shodného osobního čísla" "ponechat původní údaje na kartě pracovníka" firmu
key Return
expect options "Hodnota"
  "ponechat původní údaje na kartě pracovníka"
  "převzít nové údaje z přihrávaného souboru"
press Storno
press Storno
