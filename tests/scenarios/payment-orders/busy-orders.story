# Orders that another workstation is editing are neither deleted in bulk nor cleared, and the message names them;
# once it has saved, what it typed stays and the clearing goes on.
given banprik typ=P muj_uct=1 firma="Alfa s.r.o." ucet=19-2000145399 bank=0800 castka=1210 mena=CZK var_sym=2026015 kon_sym=0308 zaplatit=ano zaplaceno=9.3.2026
given banprik typ=P muj_uct=1 firma="Beta s.r.o." ucet=19-2000145399 bank=0800 castka=500 mena=CZK var_sym=2026016 kon_sym=0308 zaplatit=ano zaplaceno=9.3.2026
given banprik typ=P muj_uct=1 firma="Gama s.r.o." ucet=19-2000145399 bank=0800 castka=300 mena=CZK var_sym=2026017 kon_sym=0308 zaplatit=ano zaplaceno=9.3.2026

workstation 2
open BanPrik
row 1
page "Karta"
press "Oprava zápisu"
type "poznámka" "Pozor"

workstation 1
open BanPrik
press "Hromadné mazání"
expect message "Záznam Příkazy k úhradě: Alfa s.r.o., VS 2026015 právě někdo mění.\nZkuste to znovu za chvíli."
row 1
press "Vymazání data úhrady."
expect message "Záznam Příkazy k úhradě: Alfa s.r.o., VS 2026015 právě někdo mění.\nZkuste to znovu za chvíli."
right-click "Vymazání údaje \"zaplatit\"."
answer "Mám vymazat údaj zaplatit v celé evidenci?" Ano
expect message "Záznam Příkazy k úhradě: Alfa s.r.o., VS 2026015 právě někdo mění.\nZkuste to znovu za chvíli."
expect table banprik firma zaplaceno zaplatit poznamka
  "Alfa s.r.o." 9.3.2026 ano ""
  "Beta s.r.o." 9.3.2026 ano ""
  "Gama s.r.o." 9.3.2026 ano ""

workstation 2
press "Uložení zápisu"

workstation 1
press "Vymazání data úhrady."
right-click "Vymazání údaje \"zaplatit\"."
answer "Mám vymazat údaj zaplatit v celé evidenci?" Ano
press "Hromadné mazání"
answer "Opravdu chcete vymazat 2 uhrazených příkazů k úhradě?" Ano
expect table banprik firma zaplaceno zaplatit poznamka
  "Alfa s.r.o." "" ne Pozor
