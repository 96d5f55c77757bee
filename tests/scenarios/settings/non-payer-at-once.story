# A payer who becomes a non-payer and agrees at once has every warehouse's prices without VAT.
setting nVrkTiskDodl 4
setting cVrkFuZastIC 25063677
given cisskl sklad=01 nazev="Velkoobchod" bezdph=1
given cisskl sklad=02 nazev="Prodejna" bezdph=1
open cfg_fir
untick "Plátce DPH"
press OK
answer "Nastavení skladů neodpovídá neplátci DPH." Ano
answer "Nastavení číselníku cenových skupin" Ano
expect message "Nemáte vyplněný název právnické osoby!"
answer "Přejete si pokračovat v ukládání?" Ano
expect setting lVrkPlatceDph 0
expect table cisskl sklad bezdph
  1 0
  01 0
  02 0
