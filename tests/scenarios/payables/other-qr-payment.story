# What remains of an other payable is shown as a QR payment code, which a mobile bank reads back; confirming it marks
# the payable as handed over for payment, and nothing else of it changes.
include other-debts.steps
setting nVrkDenSplat 2
given zav2p zapldatum=9.3.2026 zaplzpusob=Banka zapldoklad=1 zaplkcs=500
change zav2 doklad=OP2600001 set zaplkcs=500
press "Zavření evidence"
open Zav2
press "Mobilní platba"
expect qr "SPD*1.0*ACC:CZ6508000000192000145399+GIBACZPX*AM:1500.00*CC:CZK*DT:20260311*MSG:Najem skladu*X-VS:7001*X-KS:0308"
screenshot qr-payment
press Storno
expect page "Doklad"
expect table zav2 odeslano dodeslano
  ne ""
press "Mobilní platba"
press "Potvrdit úhradu"
expect page "Platby"
expect "Odesláno do příkazu k úhradě / vygenerovaný QR-kód" ano
expect table zav2 odeslano dodeslano zaplkcs zaplaceno
  ano 11.3.2026 500.00 ne
screenshot qr-payment-sent

# A second code asks first, and No leaves it.
press "Mobilní platba"
answer "Vygenerovat QR kód?" Enter

# A creditor without an IBAN is paid to the IBAN of his domestic account.
press "Oprava zápisu"
page "Doklad"
type iban ""
press "Uložení zápisu"
press "Mobilní platba"
answer "Vygenerovat QR kód?" Ano
expect qr "ACC:CZ6508000000192000145399+GIBACZPX"
press Storno
expect table zav2 dodeslano
  11.3.2026

# A paid payable has nothing to show.
change zav2 doklad=OP2600001 set zaplaceno=ano
press "Zavření evidence"
open Zav2
press "Mobilní platba"
expect message "Závazek již byl uhrazen."

# Confirming writes the payable, so a user who may only read it is not shown the code.
change zav2 doklad=OP2600001 set zaplaceno=ne odeslano=ne
user cteni 10
open Zav2
press "Mobilní platba"
expect message "přístupová práva"
