# A key means one thing in every register: Ctrl+Tab goes round the open registers, Ctrl+PgDown and Ctrl+PgUp
# through the pages of one, and Ctrl+B opens the menu of a register's own buttons.
given cisico ico=25063677 nazev="Alfa s.r.o."
open Poh1
include ../invoice-rows/text-invoice.steps

# Esc in a cell undoes what was typed there, and leaves the rest of the invoice.
write kcs 2000
key Escape
expect kcs "10 000,00"
expect "Text" "Stavební práce"
# A second Esc would throw the invoice away; its question's default answer keeps it.
key Escape
answer "Zrušit provedené změny?" Enter
expect kcs "10 000,00"
key Ctrl+S
expect table poh1 kcs
  12100.00

expect page "Řádky"
key Ctrl+PgUp
expect page "Faktura"
key Ctrl+PgUp
expect page "Přehled"
key Ctrl+PgUp
expect page "Přehled"
key Ctrl+PgDown
expect page "Faktura"

open Poklad
expect window "Pokladní deník"
key Ctrl+Tab
expect window "Evidence vydaných faktur (z Pohledávek)"
key Ctrl+Shift+Tab
expect window "Pokladní deník"

key Ctrl+Tab
key Ctrl+B
choose "1 Zaplacení faktury v hotovosti"
expect window "Platba v hotovosti"
press "Storno"

# The pages of a register answer to letters of their own, which no menu has: the menus keep theirs in every register.
key Alt+L
expect page "Platby"
key Alt+H
expect page "Přehled"
key Alt+U
expect page "Faktura"
key Alt+P
choose "Vydané zálohové faktury"
expect window "Evidence vydaných zálohových faktur (z Pohledávek)"
key Ctrl+Shift+Tab
key Alt+Z
choose "Evidence přijatých zálohových faktur"
expect window "Evidence přijatých zálohových faktur"
key Alt+T
choose "Údaje o firmě…"
press "Storno"
key Alt+B
choose "Bankovní účty"
expect window "Bankovní účty"
# F10 opens the first menu.
key F10
choose "Pracovní datum…"
keys 2.4.
key Return
expect shown "pracovní datum 02.04.2026"

# Enter on the last field of a dialog presses its OK, and Ctrl+S does it from any field.
key F11
keys 1.4.
key Return
expect shown "pracovní datum 01.04.2026"
menu "Nastavení" "Údaje o firmě…"
type "Název" "Nová jména s.r.o."
key Ctrl+S
expect setting cVrkFirma "Nová jména s.r.o."

# Tab from a register's last field goes round to its first, however many registers are open: the arrows that scroll
# their tabs take no focus.
open Fak1
open Banka
open Uct2
open Uct1
open CisIco
open Zav2
open Poh2
press "Nový zápis"
pass pripad
expect focus druh
