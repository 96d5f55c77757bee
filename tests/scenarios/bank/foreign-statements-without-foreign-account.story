# In a company that keeps no foreign-currency account yet, a new entry's account is open all the same: its list drops
# down at once and offers every account of the company, the crown account of the starter data too. Without any
# account, no entry is begun, and the user learns where to set one up.
open Banka_z
press "Nový zápis"
expect enabled "Účet"
screenshot foreign-bank-new-without-foreign-account
choose "Účet" 1
expect "Účet" "1  Běžný účet"
press "Obnovení původního stavu"

remove banucty
press "Nový zápis"
expect window "Valutové bankovní výpisy"
screenshot foreign-bank-new-without-account
expect message "Firma nemá žádný bankovní účet. Založte jej nejprve v nabídce Banka, Bankovní účty."
expect disabled "Účet"
expect table banka_z doklad
