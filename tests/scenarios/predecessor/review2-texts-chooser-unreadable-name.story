# A configuration of two companies whose second name holds a byte that the configuration's code page lacks. The
# first company's data are sound: the other's name is only shown in the chooser, and the user must still be able to
# choose the first one and take it over. The configuration is marked as one of code page 1250, and the name holds
# 0x81 ("ü" of 852).
given predecessor-file $TMP/DVE/CONFIG.DBF CONFIG
  Firma ver_data Status
  "Dřevo Vrba s.r.o." 924 STATUS
  "Müller s.r.o." 924 STATUS2
spoil file $TMP/DVE/CONFIG.DBF at 29 C8
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/DVE/CONFIG.DBF
choose "PELMAR 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect window "Načtení dat"
expect shown "Vyberte firmu:"
expect current Firma " 1. Dřevo Vrba s.r.o."
