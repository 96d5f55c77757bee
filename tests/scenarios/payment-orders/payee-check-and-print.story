# Before orders are printed their payees are tested in the register of VAT payers: a reliable payer with a published
# account passes, an unreliable one is left out on the user's word, and a failed query is no verdict on the payer.
needs samples
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given cisico ico=26168685 nazev="Plátce s.r.o." dic=CZ26168685
given zav1 doklad=FP-1 variabil=1001 icodod=26168685 nazdod="Plátce s.r.o." kcs=1000 castka=1000 dan22=173.55
given banprik typ=P zdroj="Přijaté faktury" ico=26168685 firma="Plátce s.r.o." var_sym=1001 ucet=670100-2202295563 bank=6210 castka=1000 mena=CZK muj_uct=1 zaplatit=ano zapldne=20.3.2026
given banprik typ=P zdroj="Ostatní závazky" firma="Beta a.s." var_sym=7001 ucet=19-2000145399 bank=0800 castka=250 mena=CZK muj_uct=1 zaplatit=ano
given banprik typ=P zdroj="Ostatní závazky" firma="Nula" var_sym=7002 ucet=19-2000145399 bank=0800 castka=0 mena=CZK muj_uct=1 zaplatit=ano
open BanPrik

# The register answers: a reliable payer, and the account is published. The batch form carries the two positive
# orders; only they get the payment date.
serve cAdresaPlatciDph file $SAMPLES/vat-payers/status-response.xml
press "Tisk"
expect window "Tisk příkazu k úhradě"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
choose "PDF"
type "Soubor" "$TMP/hromadný"
press "OK"
answer "datum úhrady" "Ano"
expect file "$TMP/hromadný.pdf" "Hromadný příkaz k úhradě" "2501129872/2010" "670100-2202295563/6210" "1 000,00" "Plátce s.r.o." "19-2000145399/0800" "250,00" "Celkem" "1 250,00"
expect table banprik tst_stav tst_date tbu_stav tbu_date zaplaceno
  1 ""  1 1.4.2013 10.3.2026
  0 ""  0 ""       10.3.2026
  0 ""  0 ""       ""
expect request cAdresaPlatciDph "<dic>26168685</dic>"

# The payer is published as unreliable: the user leaves him out, and the overview lists the orders tested.
change banprik set zaplaceno=""
serve cAdresaPlatciDph text "<?xml version='1.0' encoding='UTF-8'?><soapenv:Envelope xmlns:soapenv='http://schemas.xmlsoap.org/soap/envelope/'><soapenv:Body><StatusNespolehlivyPlatceResponse xmlns='http://adis.mfcr.cz/rozhraniCRPDPH/'><status statusText='OK' statusCode='0' odpovedGenerovana='2026-03-10'/><statusPlatceDPH cisloFu='13' nespolehlivyPlatce='ANO' dic='CZ26168685' datumZverejneniNespolehlivosti='2026-02-01'><zverejneneUcty/></statusPlatceDPH></StatusNespolehlivyPlatceResponse></soapenv:Body></soapenv:Envelope>"
press "Tisk"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ano"
choose "PDF"
type "Soubor" "$TMP/přehled"
press "OK"
expect file "$TMP/přehled.pdf" "Přehled příkazů k úhradě" "Plátce s.r.o." "Beta a.s."
expect "Nespolehliví plátci DPH" 1
screenshot exclusion-dialog
choose "vynechat jen platby nespolehlivým plátcům"
press "OK"
choose "PDF"
type "Soubor" "$TMP/bez-plátce"
press "OK"
answer "datum úhrady" "Ano"
expect file "$TMP/bez-plátce.pdf" "Hromadný příkaz k úhradě" "19-2000145399/0800" "250,00" "Beta a.s." "Celkem 250,00"
expect not-in-file "$TMP/bez-plátce.pdf" "Plátce s.r.o."
expect table banprik tst_stav tst_date tbu_stav zaplaceno
  2 1.2.2026 2 ""
  0 ""       0 10.3.2026
  0 ""       0 ""

# A failed query marks the account as not tested and leaves the payer as he was; stopping sends nothing.
change banprik set zaplaceno=""
serve cAdresaPlatciDph nothing
press "Tisk"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
press "OK"
expect table banprik tst_stav tbu_stav tbu_date zaplaceno
  2 9 10.3.2026 ""
  0 0 ""        ""
  0 0 ""        ""
