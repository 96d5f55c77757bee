# An expense general document's row pays an issued invoice of its symbol in the customer run, and an income one's a
# received invoice in the supplier run. Saved again in its window, each document keeps paying the document that the
# run paired, and nothing of the other side's register of the same number.
include partners.steps
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  500 0
given zav1 doklad=26100001 variabil=26100001 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=700 castka=700 zaklad0=700 zaklad0c=700
given uct5 doklad=X2600001 druh=X pv=V datum=10.3.2026 uskut=10.3.2026 kcs=500 zaklad0=500 ico=25063677 kdo="Alfa s.r.o." ex=OS narok=0 obsah="Zápočet s odběratelem"
given uct5r kcs=500 zaklad0=500 variabil=26100001 md=395000 d=311000
given uct5 doklad=X2600002 druh=X pv=P datum=10.3.2026 uskut=10.3.2026 kcs=700 zaklad0=700 ico=45274649 kdo="Beta a.s." ex=OS narok=X obsah="Zápočet s dodavatelem"
given uct5r kcs=700 zaklad0=700 variabil=26100001 md=321000 d=395000

menu "Pohledávky" "Saldokonto odběratelů"
menu "Závazky" "Saldokonto dodavatelů"
expect table poh1 zaplkcs zaplaceno
  500.00 ano
expect table zav1 zaplkcs zaplaceno
  700.00 ano
expect table uct5r sparovano sparevid spardoklad sparpv
  ano FAK 26100001 P
  ano FAK 26100001 V

menu "Účetnictví" "Všeobecné účetní doklady"
page "Přehled"
row 1
press "Oprava dokladu"
type "Předmět" "Zápočet s odběratelem Alfa"
press "Uložení zápisu"
page "Přehled"
row 2
press "Oprava dokladu"
type "Předmět" "Zápočet s dodavatelem Beta"
press "Uložení zápisu"
expect table poh1 zaplkcs zaplaceno
  500.00 ano
expect table poh1p zapldoklad zaplkurz zaplkcs
  X2600001 0 500.00
expect table zav1 zaplkcs zaplaceno
  700.00 ano
expect table zav1p zapldoklad zaplkurz zaplkcs
  X2600002 0 700.00
expect table uct5 obsah
  "Zápočet s odběratelem Alfa"
  "Zápočet s dodavatelem Beta"
