# A payer's OK asks nothing. A non-payer whose stock settings already suit it is asked neither about the warehouses
# nor about the sale cash registers, and they keep their flags; the price groups are asked about all the same.
given ciscash bezdph=ano lrozpdph=ano
given sklkarta oznaceni=A dph=os dphz=" 0"
given sklmk oznaceni=M dph="" dphz=OS
open cfg_fir
press OK
expect setting lVrkPlatceDph ano

open cfg_fir
untick "Plátce DPH"
press OK
answer "Nastavení číselníku cenových skupin neodpovídá neplátci DPH. Chcete nastavení změnit?" Ano
expect setting lVrkPlatceDph ne
expect table cisskl bezdph
  ano
expect table ciscash bezdph lrozpdph
  ano ano
expect table ciscsk censkup zpetdan
  0 ano
  1 ano
  2 ano
  3 ano
  4 ano
  5 ano
  6 ano
expect table sklkarta oznaceni dph dphz
  A os " 0"
