# The customs declarations' toolbar hides what the user's rights do not reach, rather than greying it: the cash
# payment below level 40 in the cash book, the update of what is paid below level 40 in the register.
given cisico ico=71234567 nazev="Dovozce GmbH"
given zav_jcd doklad=FP1 druh=FP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 uskut=9.3.2026 uplat=9.3.2026 icodod=71234567 nazdod="Dovozce GmbH" nazcel="Celní úřad Praha" variabil=111 ex=IM narok=1 foruhr=Převodem clo=500 kcs=500
user Celnice 100 Poklad=30
menu "Závazky" "Evidence JSD"
expect hidden "Zaplacení JCD v hotovosti"
expect enabled "Aktualizace údajů o zaplacení"
user Pokladní 30 Poklad=100
menu "Závazky" "Evidence JSD"
expect hidden "Aktualizace údajů o zaplacení"
expect enabled "Zaplacení JCD v hotovosti"
user Správce 100
menu "Závazky" "Evidence JSD"
expect enabled "Zaplacení JCD v hotovosti" "Aktualizace údajů o zaplacení"
