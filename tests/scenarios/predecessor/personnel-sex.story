# The sex of a worker of the predecessor's personnel file follows from his birth number: a woman's month has 50 added,
# and from 2004 a month may have 20 more for either sex. The month is the third and fourth digit, whether the number has
# its slash or not, and whether it has nine digits or ten.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/MZD1.DBF Mzd1
  Klic Jmeno Rod_cis
  0001 "Novák 01" 800115/1234
  0002 "Novák 02" 8002151234
  0003 "Novák 03" 800315/1234
  0004 "Novák 04" 8004151234
  0005 "Novák 05" 800515/1234
  0006 "Novák 06" 8006151234
  0007 "Novák 07" 800715/1234
  0008 "Novák 08" 8008151234
  0009 "Novák 09" 800915/1234
  0010 "Novák 10" 8010151234
  0011 "Novák 11" 801115/1234
  0012 "Novák 12" 8012151234
  0013 "Nováková 01" 805115/1234
  0014 "Nováková 02" 8052151234
  0015 "Nováková 03" 805315/1234
  0016 "Nováková 04" 8054151234
  0017 "Nováková 05" 805515/1234
  0018 "Nováková 06" 8056151234
  0019 "Nováková 07" 805715/1234
  0020 "Nováková 08" 8058151234
  0021 "Nováková 09" 805915/1234
  0022 "Nováková 10" 8060151234
  0023 "Nováková 11" 806115/1234
  0024 "Nováková 12" 8062151234
  0025 "Novák 04" 0421150123
  0026 "Nováková 04" 0471150123
  0027 "Novák 53" 530315/123
  0028 "Nováková 53" 535315/123

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table perzon oscislo rod_cis muz_zena
  0001 800115/1234 1
  0002 8002151234 1
  0003 800315/1234 1
  0004 8004151234 1
  0005 800515/1234 1
  0006 8006151234 1
  0007 800715/1234 1
  0008 8008151234 1
  0009 800915/1234 1
  0010 8010151234 1
  0011 801115/1234 1
  0012 8012151234 1
  0013 805115/1234 2
  0014 8052151234 2
  0015 805315/1234 2
  0016 8054151234 2
  0017 805515/1234 2
  0018 8056151234 2
  0019 805715/1234 2
  0020 8058151234 2
  0021 805915/1234 2
  0022 8060151234 2
  0023 806115/1234 2
  0024 8062151234 2
  0025 0421150123 1
  0026 0471150123 2
  0027 530315/123 1
  0028 535315/123 2
