# While expenditures on completed jobs are barred, the job picker of a received advance invoice and of a customs
# declaration offers the open jobs only; without the bar, and in the other registers, it offers every job.
setting lVrkNesplZak ano
given zak1 zakazka=Z1 popis="Hotová" splneno=01.03.2026 stav=Ukončená
given zak1 zakazka=Z2 popis="Rozpracovaná"
menu "Závazky" "Evidence přijatých zálohových faktur"
press "Nová faktura"
pick "Zakázka"
expect window "Vyhledejte zakázku:"
expect list Doklad Předmět
  Z2 Rozpracovaná
screenshot job-picker-open-jobs
press "OK"
expect "Zakázka" Z2
press "Obnovení původního stavu"
menu "Závazky" "Evidence JSD"
press "Nová JCD"
pick "Zakázka"
expect list Doklad
  Z2
press "Storno"
press "Obnovení původního stavu"
press "Zavření evidence"
page "ZAL.PF"
press "Zavření evidence"

setting lVrkNesplZak ne
menu "Závazky" "Evidence přijatých zálohových faktur"
press "Nová faktura"
pick "Zakázka"
expect list Doklad
  Z1
  Z2
press "Storno"
press "Obnovení původního stavu"
