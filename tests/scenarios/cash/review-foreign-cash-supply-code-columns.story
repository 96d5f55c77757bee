# The supply code of a foreign-currency receipt shows its code beside its text, as its list of two columns, code and
# text, has it, and as the receipt in crowns shows it.
change kurzy mena=EUR set vnakup=24 vprodej=26
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
type "Druh" VP
choose "Typ" U1
choose "Kód plnění" 0
expect "Kód plnění" "0  dodání zboží do jiného člen.státu osobě reg.k dani v jiném čl.státě(§13,odst.1a2)"
