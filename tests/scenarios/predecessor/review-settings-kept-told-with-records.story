# Neither record of the tax-office table can be read, nor the first record of the exchange-rate postings, and the
# company keeps its own tax office and postings. The box of the closing list shows the list's start and hides the rest
# behind its button; the part of what was taken as it came, which follows the records left out, runs long in a real
# company. So that the accountant sees at once that his settings were not taken, the line that says so follows the
# records that it comes of, in their part. Each line names the field that cannot be read, a date's too, as the lines
# of the configuration do: the first tax-office record's representative's birth date is of the 13th month, the
# second record's telephone holds a NUL, and an account of the postings a byte that code page 1250 lacks (0x81).
setting cVrkFuUlice "Masarykova 3"
setting dVrkFuZastNar 1.2.1965
setting cVrkKuVysZisD 668000
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/FURAD.DBF Furad
  FuUlice FuMisto FuPsc FuSpravce FuZastNar poobec popsc potel
  "Ke Stadionu 1" Melnik 27601 "Ing. Mala" 12.5.1970 Kralupy 27801 "315 000 000"
  "Na Porici 5" Praha 11000 "Ing. Novak" 3.4.1968 Praha 11000 "222 X00 000"
# The first record's date 19701312, and a NUL in place of the X.
spoil file $TMP/PEL/DATA/FURAD.DBF at 2265 31 39 37 30 31 33 31 32
spoil file $TMP/PEL/DATA/FURAD.DBF at 4106 00
given predecessor-file $TMP/PEL/DATA/KURZROZD.DBF KurzRozd
  KuVysZisDr KuVysZisMd KuVysZisD KuPriZtrDr KuPriZtrMd KuPriZtrD
  KRZ 311000 66X000 KRZ 563000 321000
# The mark of code page 1250, and the byte in place of the X.
spoil file $TMP/PEL/DATA/KURZROZD.DBF at 29 C8
spoil file $TMP/PEL/DATA/KURZROZD.DBF at 1652 81

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot review-settings-kept-told-with-records
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nKonfigurace finančního úřadu, záznam 1: Furad, údaj fuzastnar: Datum 19701312 není datum.\nKonfigurace finančního úřadu, záznam 2: Furad, údaj potel: text obsahuje řídicí znak s kódem 0.\nKonfigurace finančního úřadu: žádný záznam nelze přečíst; nastavení finančního úřadu nebylo převzato, firma si ponechává své.\nZaúčtování kurzových rozdílů, záznam 1: KurzRozd, údaj kuvyszisd: text obsahuje bajt 0x81, který kódová stránka 1250 nemá.\nZaúčtování kurzových rozdílů: první záznam nelze přečíst; nastavení zaúčtování kurzových rozdílů nebylo převzato, firma si ponechává své.\n\nDokladová řada"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkFuUlice "Masarykova 3"
expect setting dVrkFuZastNar 1.2.1965
expect setting cVrkMisto "Mělník"
expect setting cVrkKuVysZisD 668000
