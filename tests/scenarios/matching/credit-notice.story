# While another workstation is editing the partner, the run pays his invoice but cannot write his credit; once its
# window has closed, it asks once for a recomputation of credits, which mends the credit. Every other story's run
# ends without a word.
given cisico ico=25063677 nazev="Alfa s.r.o." kredityc=10000 kredityp=9700
include three-receipts.steps
workstation 2
open Cisico
press "Oprava zápisu"

workstation 1
menu "Pohledávky" "Saldokonto odběratelů"
# An information titled with the run's caption, which closes by itself after a while.
expect window "Saldokonto odběratelů..."
expect message "Nebyl aktualizován číselník organizací. Proveďte přepočet kreditů."
expect table poh1 zaplkcs zaplaceno
  100.00 ano
  100.00 ano
  100.00 ano
expect table cisico kredityp
  9700.00

workstation 2
press "Obnovení původního stavu"
press "Přepočet dluhů jednotlivých firem"
answer "Přejete si přepočítat dluhy" Ano
expect table cisico kredityp
  10000.00
