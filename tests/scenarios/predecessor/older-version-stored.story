# The settings keep the wizard's ten versions: a stored choice of any other opens the wizard with no version chosen and
# the clean flag as it is, and OK without a choice runs nothing and keeps what was stored.
setting nVrkFormatZdroje 12
setting cVrkConfigZdroje /nikde/CONFIG.DBF
open prevod
expect "LANTRA 9.20" ne
expect "PELMAR 9.24" ne
expect "vyčistit soubory jako při roční závěrce" ne
expect enabled "vyčistit soubory jako při roční závěrce"
screenshot predecessor-wizard-no-version
press OK
expect setting nVrkFormatZdroje 12
expect setting cVrkPelmarLantra ""
