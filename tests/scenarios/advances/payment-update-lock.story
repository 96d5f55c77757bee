# The update of payments from another installation is refused at once while another workstation edits one of the
# advance invoices, before any folder or question; in both registers of advance invoices.
include advance.steps
given cisico ico=45274649 nazev="Beta a.s."
given zav3 doklad=FZ1 druh=FZP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." variabil=111 mena=CZK kurz=1 ex=D1 narok=1 foruhr=Převodem zaklad22=100 dan22=21 zaklad22c=100 dan22c=21 kcs=121 castka=121

workstation 2
open Poh3
press "Oprava faktury"
open Zav3
press "Oprava faktury"

workstation 1
open Poh3
press "Aktualizace údajů o zaplacení"
expect message "Se souborem právě pracuje jiný uživatel, tuto operaci nelze nyní provádět."
open Zav3
press "Aktualizace údajů o zaplacení"
expect message "Se souborem právě pracuje jiný uživatel, tuto operaci nelze nyní provádět."

workstation 2
open Poh3
press "Obnovení původního stavu"
open Zav3
press "Obnovení původního stavu"
workstation 1
open Zav3
press "Aktualizace údajů o zaplacení"
file $TMP
answer "Přejete si provést import souborů?" Ne
