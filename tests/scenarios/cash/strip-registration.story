# Where the company registers its sales, the page of a receipt's items shows whether its sale was registered, and how
# far the registration got; the tick cannot be changed there.
setting lVrkEetEvid ano
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
type zaklad22 1000
press "Uložení zápisu"
expect table poklad id doklad
  1 P2600001
given etrzby id=5 id_evid=1 zdroj=POK porad_cis=P2600001 celk_trzba=1210 fik=b3a09b52-7c87-4014-a496-4c7a53cf9125-ff
change poklad doklad=P2600001 set eet=ano id_eet=5
page "Přehled"
row 1
page "Doklad"
expect shown FIK
page "Položky"
screenshot cash-items-strip-registered
expect "EET" ano
expect shown FIK
press "Oprava dokladu"
answer "Opravujete doklad, který byl zaevidován" OK
page "Položky"
expect disabled "EET"
