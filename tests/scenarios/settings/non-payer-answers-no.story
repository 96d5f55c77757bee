# A VAT payer becomes a non-payer in "Firma", and answers No. Each question's default button is No. A No to the
# warehouses or to the sale cash registers ends the OK with nothing changed and the dialog open; a No to the price
# groups or to the cards keeps them as they are and the settings are saved.
given ciscash bezdph=ano lrozpdph=ano
given sklkarta oznaceni=A dph=21 dphz=12
given sklmk oznaceni=M dph=21 dphz=os
setting nVrkTiskDodl 4
open cfg_fir
untick "Plátce DPH"

# No to the warehouses, by the default button.
press OK
answer "Nastavení skladů neodpovídá neplátci DPH." Enter
expect window "Nastavení údajů o firmě"
expect "Plátce DPH" ne
expect setting lVrkPlatceDph ano
expect setting nVrkTiskDodl 4
expect table cisskl bezdph
  ano
expect table ciscash bezdph lrozpdph
  ano ano

# Yes to the warehouses, then No to the cash registers, by the default button: still nothing has changed.
press OK
answer "Nastavení skladů neodpovídá neplátci DPH." Ano
answer "Nastavení prodejních pokladen neodpovídá neplátci DPH." Enter
expect window "Nastavení údajů o firmě"
expect setting lVrkPlatceDph ano
expect setting nVrkTiskDodl 4
expect table cisskl bezdph
  ano
expect table ciscash bezdph lrozpdph
  ano ano

# Yes to both, then No to the price groups and to the cards, by the default buttons: the settings are saved.
press OK
answer "Nastavení skladů neodpovídá neplátci DPH." Ano
answer "Nastavení prodejních pokladen neodpovídá neplátci DPH." Ano
answer "Nastavení číselníku cenových skupin neodpovídá neplátci DPH." Enter
answer "Na skladové nebo matriční kartě se vyskytuje sazba DPH." Enter
expect setting lVrkPlatceDph ne
expect setting nVrkTiskDodl 2
expect table cisskl bezdph
  ne
expect table ciscash bezdph lrozpdph
  ne ne
expect table ciscsk censkup zpetdan
  0 ne
  1 ne
  2 ne
  3 ne
  4 ne
  5 ne
  6 ne
expect table sklkarta oznaceni dph dphz
  A 21 12
expect table sklmk oznaceni dph dphz
  M 21 os

# The groups and cards still differ, so the next OK asks again; the warehouses suit now and are not asked about.
open cfg_fir
press OK
answer "Nastavení číselníku cenových skupin neodpovídá neplátci DPH." Ne
answer "Na skladové nebo matriční kartě se vyskytuje sazba DPH." Ne
