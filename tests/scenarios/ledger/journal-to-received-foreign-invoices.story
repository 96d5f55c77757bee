# A journal entry of a received foreign invoice, as the take-over labels it, leads by F9 to the register of received
# foreign invoices at that invoice.
given uct2 druh=FZ doklad=ZF25002 obdobi=11 datum=8.11.2025 datpripad=8.11.2025 obsah="Pila z Rakouska" kcs=25000 schvaleno=ano zdroj="Přijaté zahraniční faktury"
given zav1_z doklad=ZF25001 datum=2.11.2025 nazdod="Omega GmbH" mena=EUR
given zav1_z doklad=ZF25002 datum=8.11.2025 nazdod="Alpen Holz GmbH" mena=EUR id_denik=1
given zav1_z doklad=ZF25003 datum=9.11.2025 nazdod="Omega GmbH" mena=EUR

menu "Účetnictví" "Účetní deník"
page "Doklad"
expect "Zdroj" "Přijaté zahraniční faktury"
jump "Číslo dokladu"
expect window "Evidence přijatých zahraničních faktur"
expect current "Doklad" ZF25002
expect current "Dodavatel" "Alpen Holz GmbH"
expect hidden "Uložení zápisu" "Obnovení původního stavu"
screenshot journal-to-received-foreign-invoice
