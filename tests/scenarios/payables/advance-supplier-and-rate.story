# A received advance invoice: a supplier's symbol that is there already, the rate of a new arrival date, and the
# supplier's IBAN with its BIC beside it in a foreign currency.
given cisico ico=25063677 nazev="Alfa s.r.o." foruhr=Převodem ucet=123456789/0100 iban=CZ6508000000192000145399 bic=GIBACZPX
change kurzy mena=EUR set devizy=25
given zav3 doklad=FZ2600001 druh=FZP datum=1.3.2026 vystavena=1.3.2026 dosla=1.3.2026 splatnost=5.3.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=2026100 mena=CZK kurz=1 kcs=1210 castka=1210 zaklad22=1000 dan22=210 zaklad22c=1000 dan22c=210 ex=D1 narok=1 foruhr=Převodem
menu "Závazky" "Evidence přijatých zálohových faktur"
press "Nová faktura"
type "Druh" FZP
type "Var.symbol" 2026100
type "Dodavatel" 25063677
expect message "Faktura daného dodavatele s tímto číslem je již v evidenci jednou zapsána."
choose "Měna" EUR
expect "Kurz" "25,000"
change kurzy mena=EUR set devizy=26
type "Došla" 9.3.2026
answer "Přepsat kurz?" Ano
expect "Kurz" "26,000"
expect "IBAN / BIC" CZ6508000000192000145399
choose "Měna" CZK
expect "IBAN" CZ6508000000192000145399
