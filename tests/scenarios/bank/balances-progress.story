# The recomputation of the bank accounts' balances tells on its two bars what it does: the first bar the computation,
# the second the reading of the statements, which it closes at the full bar before the first one ends.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given banka uct=1 doklad=1 pv=P kcs=1000 castka=1000
given banka uct=1 doklad=2 pv=V kcs=300 castka=300
menu "Banka" "Bankovní účty"
press "Přepočet stavu jednotlivých účtů"
answer "Přejete si přepočítat stav jednotlivých bankovních účtů ?" Ano
expect progress-window "Výpočet stavu bankovních účtů..." 2
expect progress
  "Probíhá výpočet stavu jednotlivých účtů. Čekejte..."
  "Načítám údaje z evidence bankovních výpisů..."
  "Načítání bylo ukončeno." 100
  "Výpočet byl ukončen." 100
expect table banucty uct prijem vydej stav
  1 1000 300 700
