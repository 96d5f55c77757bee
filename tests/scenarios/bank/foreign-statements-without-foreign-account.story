# In a company that keeps no foreign-currency account yet, a new entry's account is open all the same: its list drops
# down at once and offers every account of the company, the crown account of the starter data too.
open Banka_z
press "Nový zápis"
expect enabled "Účet"
screenshot foreign-bank-new-without-foreign-account
choose "Účet" 1
expect "Účet" "1  Běžný účet"
