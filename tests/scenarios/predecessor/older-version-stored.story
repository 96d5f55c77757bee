# The settings keep the ten current versions only: a stored choice of an earlier release opens the wizard with no
# version chosen and the clean flag as it is, and OK without a choice runs nothing and keeps what was stored. The
# earlier releases stay on offer.
setting nVrkFormatZdroje 12
setting cVrkConfigZdroje /nikde/CONFIG.DBF
open prevod
expect "Lantra 9.14" ne
expect "LANTRA 9.20" ne
expect "vyčistit soubory jako při roční závěrce" ne
expect enabled "vyčistit soubory jako při roční závěrce"
screenshot predecessor-wizard-no-version
press OK
expect setting nVrkFormatZdroje 12
expect setting cVrkPelmarLantra ""
open prevod
choose "Lantra 9.14"
expect "vyčistit soubory jako při roční závěrce" ano
expect disabled "vyčistit soubory jako při roční závěrce"
press Storno
