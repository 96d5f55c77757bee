# What remains of a received advance invoice is shown as a QR payment code in the invoice's own currency, which a
# mobile bank reads back; confirming it marks the invoice as handed over for payment, and nothing else of it changes.
given cisico ico=45274649 nazev="Beta a.s."
given zav3 doklad=FZ1 druh=FZP datum=9.3.2026 dosla=9.3.2026 vystavena=9.3.2026 splatnost=23.3.2026 icodod=45274649 nazdod="Beta a.s." variabil=2026300 predmet="Záloha na formy" mena=CZK kurz=1 ex=D1 narok=1 foruhr=Převodem ucet=19-2000145399/0800 zaklad22=1000 dan22=210 zaklad22c=1000 dan22c=210 kcs=1210 castka=1210
given zav3 doklad=FZ2 druh=FZP datum=10.3.2026 dosla=10.3.2026 vystavena=9.3.2026 splatnost=24.3.2026 icodod=45274649 nazdod="Beta a.s." variabil=2026301 konstsym=0308 predmet="Záloha na lis" mena=EUR kurz=25 ex=D1 narok=1 foruhr=Převodem ucet=19-2000145399/0800 iban=CZ6508000000192000145399 bic=GIBACZPX zaklad22=2500 dan22=525 zaklad22c=100 dan22c=21 kcs=3025 castka=121 zaplkcs=504 zaplcastka=21
given zav3p zapldatum=10.3.2026 zaplzpusob=Banka zapldoklad=1 zaplkurz=24 zaplcastka=21 zaplkcs=504
menu "Závazky" "Evidence přijatých zálohových faktur"

# The invoice in euros asks for its remainder in euros, not in crowns.
press "Mobilní platba"
expect qr "SPD*1.0*ACC:CZ6508000000192000145399+GIBACZPX*AM:100.00*CC:EUR*DT:20260310*MSG:Zaloha na lis*X-VS:2026301*X-KS:0308"
screenshot advance-qr-payment
press Storno
expect page "Faktura"
expect table zav3 doklad=FZ2 odeslano dodeslano
  ne ""
press "Mobilní platba"
press "Potvrdit úhradu"
expect page "Platby"
expect "Odesláno do příkazu k úhradě / vygenerovaný QR-kód" ano
expect table zav3 doklad=FZ2 odeslano dodeslano zaplcastka zaplkcs zaplaceno kcs
  ano 10.3.2026 21.00 504.00 ne 3025.00
screenshot advance-qr-sent

# A second code asks first, and No leaves it.
press "Mobilní platba"
answer "Vygenerovat QR kód?" Enter

# While the invoice is edited, the mark would take the edit with it.
press "Oprava faktury"
expect disabled "Mobilní platba"
press "Obnovení původního stavu"

# An invoice in crowns whose supplier's account has no IBAN is paid to the IBAN of the domestic account, without a BIC.
page "Přehled"
row 1
press "Mobilní platba"
expect qr "ACC:CZ6508000000192000145399*AM:1210.00*CC:CZK*DT:20260310*MSG:Zaloha na formy*X-VS:2026300"
press Storno

# A paid invoice has nothing to show, even where a remainder within the tolerance is left.
change zav3 doklad=FZ1 set zaplaceno=ano
press "Zavření evidence"
open Zav3
row 1
press "Mobilní platba"
expect message "Závazek již byl uhrazen."

# Confirming writes the invoice, so a user who may only read it is not shown the code.
change zav3 doklad=FZ2 set odeslano=ne
user cteni 30 Zav1=30
open Zav3
press "Mobilní platba"
expect message "přístupová práva"
expect table zav3 doklad=FZ2 odeslano
  ne
