# In tax records a run pairs a voucher of a closed period without a word: the voucher keeps its place in the cash
# journal as the period closed it, and the invoice is paid.
company tax-records
include partners.steps
given zav1 doklad=FP2600001 variabil=20 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=200 castka=200 zaklad0=200 zaklad0c=200
given poklad uct=1 doklad=P2 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=0 mena=CZK kurz=1 castka=200 kcs=200 zaklad0=200 zaklad0c=200 ico=45274649 kdo="Beta a.s." stara=ano
given pokladr castka=200 kcs=200 zaklad0=200 pmena=CZK pcastka=200 variabil=20
change pokladny uct=1 set pocstav=5000 pocstavc=5000 stav=5000 stavc=5000

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 zaplkcs zaplaceno
  200.00 ano
expect table pokladr sparovano spardoklad
  ano FP2600001
expect table poklad doklad druh id_denik
  P2 PFP 0
expect table uct8 doklad
