# The row's detail names the second reduced rate that it lists the "super" reduced one; the grid numbers it as the
# second. With the earlier rates allowed, each current rate is listed with the earlier one.
include customer.steps
open Poh1
press "Nová faktura"
press "OK"
type icoodb 25063677
tick "Povolit staré sazby"
page "Řádky"
press "Nový řádek"
type "Text" "Kniha"
type kcs 100
type "DPH" 25
expect message "21% a 20%   základní sazba DPH" "12% a 15%    1. snížená sazba DPH" "\n  10%    2. snížená sazba DPH"
type "DPH" 21

press "Detail řádku"
type "DPH" 25
expect window "Sazby DPH"
screenshot panel-rate-list
expect message "21% a 20%   základní sazba DPH" "12% a 15%    1. snížená sazba DPH" "\n  10%    super snížená sazba DPH"
type "DPH" 21
