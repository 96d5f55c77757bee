# While another workstation is editing the supplier, the supplier run pays his invoices by a cash voucher and by a
# set-off all the same, and once its window has closed it asks once for a recomputation of credits.
given cisico ico=45274649 nazev="Beta a.s."
given zav1 doklad=FP2600001 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given zav1 doklad=FP2600002 variabil=20 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=300 castka=300 zaklad0=300 zaklad0c=300
given poklad uct=1 doklad=P1 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=0 mena=CZK kurz=1 castka=1000 kcs=1000 zaklad0=1000 zaklad0c=1000 ico=45274649 kdo="Beta a.s."
given pokladr castka=1000 kcs=1000 zaklad0=1000 pmena=CZK pcastka=1000 variabil=10 md=321000 d=211000
change pokladny uct=1 set pocstav=5000 pocstavc=5000 vydej=1000 stav=4000 vydejc=1000 stavc=4000
given zapoc1 doklad=Z-1 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=20 mena=CZK kurz=1 castka=300 kcs=300 pmena=CZK pcastka=300
workstation 2
open Cisico
press "Oprava zápisu"

workstation 1
menu "Závazky" "Saldokonto dodavatelů"
expect window "Saldokonto dodavatelů..."
expect message "Nebyl aktualizován číselník organizací. Proveďte přepočet kreditů."
expect table zav1 doklad zaplkcs zaplaceno
  FP2600001 1000.00 ano
  FP2600002  300.00 ano
expect table pokladr sparovano spardoklad
  ano FP2600001
expect table zapoc1 sparovano spardoklad
  ano FP2600002

workstation 2
press "Obnovení původního stavu"
