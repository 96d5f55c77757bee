# What the matching runs show: the window of a run at work with its two bars and its button to stop, and what a run
# tells once its window has closed: every document that it refused, with why, or what it left when it was stopped.
include partners.steps
include three-receipts.steps
given poh2 doklad=26400001 druh=OV datum=1.3.2026 splatnost=20.3.2026 ico=25063677 kdo="Alfa s.r.o." variabil=999 kcs=100
given banka uct=1 doklad=4 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=100 kcs=100 ico=25063677 organ="Alfa s.r.o."
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=999 md=221000 d=315000
given banka uct=1 doklad=5 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=100 kcs=100 ico=25063677 organ="Alfa s.r.o."
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=26100003 md=221000 d=311000
change banucty uct=1 set prijem=500 stav=500 prijemzahr=500 stavzahr=500
# Another workstation edits the fifth receipt.
workstation 2
open Banka
page "Přehled"
row 5
press "Oprava zápisu"

# The three receipts of the first step are behind it when it comes to the other receivable.
workstation 1
screenshot matching-customer-run after 3
menu "Pohledávky" "Saldokonto odběratelů"
expect window "Saldokonto odběratelů..."
screenshot matching-customer-refused
expect message "Uloženo dokladů: 4, odmítnuto: 1.\nDoklad 5: Záznam Bankovní výpisy 5 právě někdo mění."
workstation 2
press "Obnovení původního stavu"
workstation 1

# The supplier run tells its end the same way once its window has closed: stopped before its first document, it
# says what it saved and what it left.
given zav1 doklad=FP2600001 variabil=123 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given poklad uct=1 doklad=P1 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=0 mena=CZK kurz=1 castka=1000 kcs=1000 zaklad0=1000 zaklad0c=1000 ico=45274649 kdo="Beta a.s."
given pokladr castka=1000 kcs=1000 zaklad0=1000 pmena=CZK pcastka=1000 variabil=123 md=321000 d=211000
change pokladny uct=1 set pocstav=5000 pocstavc=5000 vydej=1000 stav=4000 vydejc=1000 stavc=4000
stop run after 0
menu "Závazky" "Saldokonto dodavatelů"
screenshot matching-supplier-stopped
expect message "Uloženo dokladů: 0, odmítnuto: 0, nezpracováno po přerušení: 1."
expect table zav1 doklad zaplaceno
  FP2600001 ne
