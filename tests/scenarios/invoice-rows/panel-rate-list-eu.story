# Under a registration in another EU state the row's detail lists that state's rates as its reduced and increased
# ones; the grid numbers them as the first and second reduced rates.
change cissazeu kod=AT set snizena=10 zvysena=13
include customer.steps
open Poh1
press "Nová faktura"
press "OK"
type icoodb 25063677
choose "Typ" EU
choose "Země registrace" AT
page "Řádky"
press "Nový řádek"
type "Text" "Kniha"
type kcs 100
press "Detail řádku"
type "DPH" 25
expect window "Sazby DPH"
expect message "20%   základní sazba DPH" "\n  10%    snížená sazba DPH" "\n  13%    zvýšená sazba DPH"
type "DPH" 20

press "Detail řádku"
type "DPH" 25
expect message "20%   základní sazba DPH" "\n  10%    1. snížená sazba DPH" "\n  13%    2. snížená sazba DPH"
type "DPH" 20
