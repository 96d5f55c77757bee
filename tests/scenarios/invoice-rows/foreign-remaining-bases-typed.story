# In a foreign currency the bases in crowns that are left after the advances may be corrected by hand at the reduced
# and basic rates, where the document's VAT type lets those bases be typed; the correction stays in crowns and leaves
# the amounts in the currency as they were. In crowns alone they are only computed.
include customer.steps
open Poh1
press "Nová faktura"
choose "bez řádků (z Pohledávek)"
press "OK"
type icoodb 25063677
page "Rozpis"
expect disabled zakzal22 zakzal5
key Escape
answer "Zrušit provedené změny?" Ano
press "Nová faktura"
choose "bez řádků (z Pohledávek)"
choose "Měna" EUR
type "Kurz" "25"
press "OK"
type icoodb 25063677
page "Rozpis"
type zaklad22c 100
expect zakzal22 "2 500,00"
expect enabled zakzal22 zakzal5
type zakzal22 "2 499,00"
expect zakzal22 "2 499,00"
expect zakzal22c "100,00"
expect zaklad22c "100,00"
page "Faktura"
choose "Typ" OS
answer "nemůže obsahovat DPH" Ano
page "Rozpis"
expect disabled zakzal22 zakzal5
