# A bank expenditure whose rows are tax advances, one already entered in the tax-advance register and one paired by
# the run with an advance invoice, shows on its header the one entered and that another is yet to be entered.
include partners.steps
given zav3 doklad=FZ2600001 variabil=30 druh=FZP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 ex=D1 narok=1 zaklad0=200 zaklad0c=200 kcs=200 castka=200
given banka uct=1 doklad=1 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=300 kcs=300 ico=45274649 organ="Beta a.s."
given bankar castka=100 kcs=100 danzal=ano dokladdz=DZ2600001 md=314000 d=221000
given bankar castka=200 kcs=200 pmena=CZK pcastka=200 variabil=30 danzal=ano md=314000 d=221000
change banucty uct=1 set pocstav=5000 pocstavzah=5000 vydej=300 stav=4700 vydejzahr=300 stavzahr=4700

menu "Závazky" "Saldokonto dodavatelů"
expect table bankar sparovano sparevid danzal dokladdz
  ne  ""  ano DZ2600001
  ano ZAL ano ""
expect table banka variabil sparevid spardoklad sparovano danzal danzalr dokladdz
  30 ZAL FZ2600001 ano ano ano DZ2600001
