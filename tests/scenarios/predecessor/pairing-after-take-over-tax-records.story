# In tax records the take-over leaves the predecessor's kinds, and the program's own of the edition all, since its last
# upgrade added some (those that pay debts), a kind whose code the predecessor uses under a code of its own. The
# customer run pairs a receipt of the predecessor's bank kind and keeps its kind, as in full books, and posts it again.
company tax-records
date 15.12.2025
generate predecessor $TMP/PEL invoices 3 rows 2 partners 2 journal 5 lantra
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "LANTRA 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh FV1"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table cisdokl druh
  FV1
  BP
  PP
  INT
  FV
  FVO
  FZV
  OV
  FP
  FPM
  FPO
  FZP
  OP
  VP
  VV
  Z01
  PFV
  POV
  PZV
  PPP
  PV
  PFP
  POP
  PZP
  PVP
  Z02
  BFV
  BOV
  BZV
  BPP
  BV
  BPL
  BFP
  BOP
  BZP
  BVP
  ZP
  ZOV
  ZZV
  ZV
  ZOP
  ZZP
  X
  ODP
  HZV
  HNV
  KZV
  KNV
  HZP
  HNP
  KZP
  KNP
  SAM
  DP
  DV
  SP
  SV
  SR
  SI
  JP
  JV
  NP
  NV
  TP
  TV
  VR
  KA
  KQ
  IC
include pairing-after-take-over.steps
