# The row's detail offers the rates of the settings as they stand, while the grid offers those in force on the date of
# the taxable supply: here the first reduced rate of 12 % applies only from April.
setting dVrkZmenaDph1 1.4.2026
include customer.steps
open Poh1
press "Nová faktura"
press "OK"
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Kniha"
type kcs 100
type "DPH" 15
type "DPH" 12
expect message "21%   základní sazba DPH" "15%    1. snížená sazba DPH" not "12%"
type "DPH" 15

press "Detail řádku"
type "DPH" 12
expect "DPH" 12
type "DPH" 15
expect window "Sazby DPH"
expect message "21%   základní sazba DPH" "12%    1. snížená sazba DPH" not "15%"
type "DPH" 12
