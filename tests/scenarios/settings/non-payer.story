# Tables are rewritten for a non-payer only together with the settings.
given sklkarta oznaceni=A dph=21 dphz=os
given ciscash bezdph=1
setting nVrkTiskDodl 4
setting cVrkFuZastIC 25063677
open cfg_fir
untick "Plátce DPH"
press OK
answer "Nastavení skladů neodpovídá neplátci DPH." Ne
press OK
answer "Nastavení skladů neodpovídá neplátci DPH." Ano
answer "Nastavení prodejních pokladen" Ano
answer "Nastavení číselníku cenových skupin" Ano
answer "se vyskytuje sazba DPH" Ano
expect message "Nemáte vyplněný název právnické osoby!"
answer "Přejete si pokračovat v ukládání?" Ne
expect table sklkarta dph
  21
expect table cisskl bezdph
  1

# A failure within the save takes everything back, and it can be tried again.
fail statement 12
press OK
answer "Nastavení skladů neodpovídá neplátci DPH." Ano
answer "Nastavení prodejních pokladen" Ano
answer "Nastavení číselníku cenových skupin" Ano
answer "se vyskytuje sazba DPH" Ano
expect message "Nemáte vyplněný název právnické osoby!"
answer "Přejete si pokračovat v ukládání?" Ano
answer "Na disku není místo." Ignorovat
expect setting nVrkTiskDodl 4
expect table cisskl bezdph
  1

press OK
answer "Nastavení skladů neodpovídá neplátci DPH." Ano
answer "Nastavení prodejních pokladen" Ano
answer "Nastavení číselníku cenových skupin" Ne
answer "se vyskytuje sazba DPH" Ano
expect message "Nemáte vyplněný název právnické osoby!"
answer "Přejete si pokračovat v ukládání?" Ano
expect setting lVrkPlatceDph 0
expect setting nVrkTiskDodl 2
expect table sklkarta dph dphz
  " 0" os
expect table cisskl bezdph
  0
expect table ciscash bezdph
  0
expect table ciscsk zpetdan=1 censkup
