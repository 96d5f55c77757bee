# The basic rate goes from 20 % to 21 % in the middle of a business year.
given cisico ico=25063677 nazev="Alfa s.r.o."
setting nVrkSazDph2 20
setting nVrkSazDph2Old 19
setting dVrkZmenaDph2 1.1.2010
open cfg_zak
type "Základní sazba DPH" 21
press OK
open cfg_uct
tick "Hospodářský rok"
type "od" 1.7.2012
type "do" 30.6.2013
press OK

workstation 2
date 31.12.2012
include new-invoice.steps
expect "K úhradě" "1 200,00"
press "Uložení zápisu"
workstation 3
date 1.1.2013
include new-invoice.steps
expect "K úhradě" "1 210,00"
press "Uložení zápisu"
expect table uct2 obdobi
  06
  07
