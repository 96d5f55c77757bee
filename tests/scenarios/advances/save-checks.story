# An advance invoice is no tax document: its save tests its rows' rates against the day of issue and nothing more
# of the rates. A non-payer's text rows without a rate are saved at no rate, without a question.
company non-payer
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 lkredity=ano kredityp=100
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na stavební práce"
type kcs 10000
press "Uložení zápisu"
expect table poh3 doklad ex kcs
  26200001 NE 10000.00
expect table poh3r nazev dan kcs
  "Záloha na stavební práce" "" 10000.00

# The issued invoice still asks about its text rows without a rate.
open Fak1
press "Nová faktura"
choose "textová faktura"
press "OK"
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Montáž"
type kcs 1000
press "Uložení zápisu"
answer "Textové řádky nemají zadanou sazbu DPH." Ne
expect table poh1 doklad
press "Uložení zápisu"
answer "Textové řádky nemají zadanou sazbu DPH." Ano
expect table poh1 doklad kcs
  26100001 1000.00

# A payer's exempt one neither: nor a warning about VAT rounded to ten hellers, nor a question about the customer's
# credit, which are an invoice's.
company
setting nVrkZaokrDph 2
setting lVrkObjUpoKred ano
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 lkredity=ano kredityp=100
open Fak3
press "Nová faktura"
choose "textová"
press "OK"
choose druh FZV
type icoodb 25063677
choose "Typ" OS
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na školení"
type kcs 1000
press "Uložení zápisu"
expect table poh3 doklad ex kcs
  26200001 OS 1000.00
expect table poh3r nazev dan
  "Záloha na školení" ""
screenshot advance-saved-without-questions


# The trade edition looks its job up too. An advance invoice billing an order needs a warehouse, and its EU type asks
# for the country of registration before the payment form is asked for.
setting llParKoltObchod ano
restart
given poh3 doklad=26200002 typfa=4 druh=FZV datum=10.3.2026 vystavena=10.3.2026 splatnost=24.3.2026 ex=EU icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1 zakazka=Z9
open Poh3
press "Oprava faktury"
expect message "Opravujete fakturu, která má zdrojový doklad."
press "Uložení zápisu"
expect message "Pro typ dokladu EU, EQ a ES musí být vyplněna i země registrace!"
expect message "Forma úhrady musí být vyplněna!"
expect message "Sklad musí být vyplněn!"
expect message "Zakázka nebyla nalezena v Evidenci zakázek!"
expect table poh3 doklad=26200002 kodsazeu foruhr sklad
  "" "" ""
screenshot advance-refused-codes
