# A run asks nothing while it works. In tax records, where it posts each statement that it paired from, what the
# posting warns of (here, a received invoice's kind without its column) waits for the end of the run, each warning
# under the number of its own statement; the run pairs every statement all the same and shows its closing texts.
company tax-records
include partners.steps
change cisdokl druh=FP set sloupec=""
given zav1 doklad=FP2600001 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given zav1 doklad=FP2600002 variabil=20 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given banka uct=1 doklad=101 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=1000 kcs=1000 ico=45274649 organ="Beta a.s."
given bankar castka=1000 kcs=1000 pmena=CZK pcastka=1000 variabil=10
given banka uct=1 doklad=102 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=1000 kcs=1000 ico=45274649 organ="Beta a.s."
given bankar castka=1000 kcs=1000 pmena=CZK pcastka=1000 variabil=20
change banucty uct=1 set pocstav=5000 pocstavzah=5000 vydej=2000 stav=3000 vydejzahr=2000 stavzahr=3000

menu "Závazky" "Saldokonto dodavatelů"
expect message "V zaúčtování dokladu 102 chybí sloupec příjmů/výdajů. Doplňte jej."
expect progress
  "Výpočet saldokonta dodavatelů byl ukončen." 100
  "Párování všech evidencí bylo provedeno." 100
expect table bankar variabil sparovano spardoklad
  10 ano FP2600001
  20 ano FP2600002
expect table zav1 doklad zaplkcs zaplaceno
  FP2600001 1000.00 ano
  FP2600002 1000.00 ano
