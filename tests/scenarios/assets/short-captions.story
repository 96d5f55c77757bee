# Among the open windows the fixed assets, their classes, the depreciation groups and the small assets go by their
# short captions.
open Maj1
open MajTri
open MajSku
open Dmaj1
open CisIco
page "HaN MAJ."
expect window "Evidence hmotného a nehmotného majetku"
page "TŘ.MAJ."
expect window "Třídy majetku"
page "ODPIS.SK."
expect window "Odpisové skupiny pro hmotný a nehmotný majetek"
page "DR.MAJ"
expect window "Evidence drobného majetku"
screenshot assets-short-captions
