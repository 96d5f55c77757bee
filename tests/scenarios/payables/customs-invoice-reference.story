# The foreign supplier's invoice that a declaration names is found among the older foreign received invoices by its
# symbol, and fills only the supplier fields still empty.
given cisico ico=71234567 nazev="Dovozce GmbH"
given cisico ico=71234568 nazev="Jiný dovozce"
given zav1_z doklad=ZF1 variabil=5501 icodod=71234567 nazdod="Dovozce GmbH" mena=EUR castka=100 kcs=2500
menu "Závazky" "Evidence JSD"
press "Nová JCD"
type "K faktuře" 5501
expect "Dodavatel" 71234567
expect "Název firmy" "Dovozce GmbH"
# A symbol of no such invoice fills nothing, and the supplier the user typed stays.
type "Dodavatel" 71234568
type "K faktuře" 9999
expect "Dodavatel" 71234568
type "K faktuře" 5501
expect "Dodavatel" 71234568
expect "Název firmy" "Jiný dovozce"
press "Obnovení původního stavu"
