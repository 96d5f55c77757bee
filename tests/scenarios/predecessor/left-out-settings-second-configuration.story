# The settings and the texts of foreign invoices come from the first record of the second configuration. Two of its
# values cannot be read: the country of origin and the first line of the first header set each hold a byte that the
# table's code page does not give. Neither is one that the take-over cannot go on without: the setting keeps the
# company's value, the header set keeps the company's text whole, and the closing list names each field once and says
# so, though the set prints on foreign invoices and foreign advance invoices alike. The account, the set numbers, the
# footer set and the second header set come over, and so do the data. The table is marked as one of code page 1250,
# and "ü" is written as 0x81, as code page 852 has it; its other values are plain letters, which read alike in both.
setting cVrkZemePuvodu "Česká republika"
setting cVrkZahBankUct A
setting nVrkTypTextZah 1
given cistexty kod=ZAHZAH typ=1 text="Stará hlavička"
given cistexty kod=ZZAZAH typ=1 text="Stará hlavička"
include pelmar-company.steps
given predecessor-file $TMP/PEL/B_CONFIG.DBF B_CONFIG
  ZemePuvodu BankUct TypTextFak TypTextZal FakZah1 FakZah2 FakSpo1 FakZah1_2
  "Türkei" E 2 3 "Rechnung für" "Lieferung" "Thank you." Invoice
spoil file $TMP/PEL/B_CONFIG.DBF at 29 C8

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Konfigurace firmy, záznam 1: B_CONFIG, údaj fakzah1: text obsahuje bajt 0x81, který kódová stránka 1250 nemá. Text dokladů si ponechává své dosavadní znění." "Konfigurace firmy, záznam 1: B_CONFIG, údaj zemepuvodu: text obsahuje bajt 0x81, který kódová stránka 1250 nemá. Nastavení si ponechává svou dosavadní hodnotu."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkPelmarLantra PELMARS
expect setting cVrkZemePuvodu "Česká republika"
expect table cistexty kod=ZAHZAH typ=1 text
  "Stará hlavička"
expect table cistexty kod=ZZAZAH typ=1 text
  "Stará hlavička"
# What can be read comes over.
expect setting cVrkZahBankUct E
expect setting nVrkTypTextZah 2
expect setting nVrkTypTextZza 3
expect table cistexty kod=ZAHZAH typ=2 text
  Invoice
expect table cistexty kod=ZAHSPO typ=1 text
  "Thank you."
expect table cistexty kod=ZZASPO typ=1 text
  "Thank you."
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect table poh1 doklad icoodb kcs
  25100001 45274649 1210.00
