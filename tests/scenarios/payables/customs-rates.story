# The taxes follow the rates of the tax point; across the change of rates in 2024 the second reduced rate ends.
menu "Závazky" "Evidence JSD"
press "Nová JCD"
type "Druh" FP
type "Daň. povinnost" 20.12.2023
page "Rozpis"
type "Základ 1. snížená" 1000
expect "DPH 1. snížená" "150,00"
type "Základ 2. snížená" 1000
expect "DPH 2. snížená" "100,00"
expect "Celkem" "250,00"
page "JSD"
type "Daň. povinnost" 5.1.2024
answer "ve snížené sazbě" Ano
page "Rozpis"
expect "DPH 1. snížená" "120,00"
expect hidden "Základ 2. snížená"
expect "Celkem" "120,00"
screenshot customs-rates
# Within one side of the change no amount moves.
page "JSD"
type "Daň. povinnost" 10.1.2024
page "Rozpis"
expect "DPH 1. snížená" "120,00"
press "Obnovení původního stavu"
