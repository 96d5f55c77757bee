# What a run tells at its end, once its window has closed, stands under the run's own caption, dots and all: the list
# of what it saved and left, as well as the warnings that its saves gave.
include partners.steps
include three-receipts.steps
stop run after 1
menu "Pohledávky" "Saldokonto odběratelů"
expect window "Saldokonto odběratelů..."
expect message "Uloženo dokladů: 1"

company tax-records
include partners.steps
change cisdokl druh=FP set sloupec=""
given zav1 doklad=FP2600001 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given banka uct=1 doklad=101 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=1000 kcs=1000 ico=45274649 organ="Beta a.s."
given bankar castka=1000 kcs=1000 pmena=CZK pcastka=1000 variabil=10
change banucty uct=1 set pocstav=5000 pocstavzah=5000 vydej=1000 stav=4000 vydejzahr=1000 stavzahr=4000
menu "Závazky" "Saldokonto dodavatelů"
expect window "Saldokonto dodavatelů..."
expect message "V zaúčtování dokladu 101 chybí sloupec příjmů/výdajů. Doplňte jej."
