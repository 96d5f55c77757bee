# A card register numbers new cards from the last one saved in the window, skipping numbers in use.
given posta1 cisjed=DP-012 nazev="Starší zásilka"
given posta1 cisjed=DP-009 nazev="Poslední zapsaná"
menu "Kancelář" "Pošta" "Došlá pošta"
press "Nový zápis"
expect cisjed DP-010
expect datum 10.03.2026
expect focus "IČO"
screenshot incoming-mail-card
press "Uložení zápisu"
press "Nový zápis"
expect cisjed DP-011
type cisjed X-5
press "Uložení zápisu"
press "Nový zápis"
expect cisjed X-6
press "Obnovení původního stavu"

# An edit of an older card leaves the count alone; a copy takes the next free number after its original, and
# the count goes on from the copy.
page Přehled
row 1
press "Oprava zápisu"
type obsah "Opraveno"
press "Uložení zápisu"
press "Kopie zápisu"
expect cisjed DP-013
press "Uložení zápisu"
press "Nový zápis"
expect cisjed DP-014
press "Obnovení původního stavu"
expect table posta1 cisjed
  DP-012
  DP-009
  DP-010
  X-5
  DP-013
