# Among the open windows the register goes by its short caption.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1
open CisIco
open Poh1
page "ČIS.ORG."
expect current "Název" "Alfa s.r.o."
