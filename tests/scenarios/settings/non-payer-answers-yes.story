# A VAT payer becomes a non-payer in "Firma". Every question is answered Yes: the stock settings are forced to those
# of a non-payer, and the warehouses, the sale cash registers, the price groups and the cards follow, stored with the
# company's new status.
given ciscash bezdph=ano lrozpdph=ne
given ciscash bezdph=ne lrozpdph=ano
given ciscash bezdph=ne lrozpdph=ne
given cisskl sklad=2 nazev="Druhý sklad" bezdph=ano
given sklkarta oznaceni=A dph=21 dphz=os
given sklkarta oznaceni=B dph=OS dphz=12
given sklkarta oznaceni=C dph="" dphz=" 0"
given sklmk oznaceni=M dph=12 dphz=21
given sklmk oznaceni=N dph=os dphz=""
setting lVrkPrecBezDPH ano
setting lVrkSklShodDPH ne
setting lVrkSklTypCeny ne
setting nVrkTiskDodl 4
open cfg_fir
untick "Plátce DPH"
press OK
expect window "Neplátce DPH"
answer "Nastavení skladů neodpovídá neplátci DPH. Při uložení bude změněno. Přejete si pokračovat?" Ano
expect window "Neplátce DPH"
answer "Nastavení prodejních pokladen neodpovídá neplátci DPH. Při uložení bude změněno. Přejete si pokračovat?" Ano
expect window "Neplátce DPH"
answer "Nastavení číselníku cenových skupin neodpovídá neplátci DPH. Chcete nastavení změnit?" Ano
expect window "Neplátce DPH"
answer "Na skladové nebo matriční kartě se vyskytuje sazba DPH. Chcete tyto sazby přepsat na" Ano

expect setting lVrkPlatceDph ne
expect setting lVrkPrecBezDPH ne
expect setting lVrkSklShodDPH ano
expect setting lVrkSklTypCeny ano
expect setting nVrkTiskDodl 2
expect table cisskl sklad bezdph
  1 ne
  2 ne
expect table ciscash bezdph lrozpdph
  ne ne
  ne ne
  ne ne
expect table ciscsk censkup zpetdan
  0 ano
  1 ano
  2 ano
  3 ano
  4 ano
  5 ano
  6 ano
# Only the rates are rewritten; exempt and empty codes stay as they were.
expect table sklkarta oznaceni dph dphz
  A " 0" os
  B OS " 0"
  C "" " 0"
expect table sklmk oznaceni dph dphz
  M " 0" " 0"
  N os ""

# Once all suits a non-payer, a further OK asks nothing.
open cfg_fir
press OK
expect setting lVrkPlatceDph ne
