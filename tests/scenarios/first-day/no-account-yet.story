# An invoice to be paid by transfer, printed before the company has said where to pay, warns first; once the
# company's details give the account, the print carries it with its IBAN.
given cisico ico=25063677 nazev="Alfa s.r.o."
open Poh1
key Ctrl+N
choose "textová (z Pohledávek)"
press "OK"
type "Odběratel" 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Zednické práce"
type kcs 1000
key Ctrl+S
press "Tisk"
answer "Faktura 26100001 se platí převodem, ale nemá bankovní účet" Ne

open cfg_fir
page "Spojení"
type "Účet" 2000145399/0800
press "OK"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/faktura"
press "OK"
expect file "$TMP/faktura.pdf" "26100001" "Bankovní účet 2000145399/0800" "BIC GIBACZPX" "QR Platba"
