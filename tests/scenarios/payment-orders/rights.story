# Below level 40 in the bank a user may look at the payment orders, but neither prepare nor clear them.
given banprik typ=P zdroj="Ostatní závazky" firma="Beta a.s." var_sym=7001 ucet=19-2000145399 bank=0800 castka=250 mena=CZK muj_uct=1 zaplatit=ano zaplaceno=9.3.2026
user pokladní 100 Banka=30
menu Závazky "Příkazy k úhradě" "Příprava příkazu k úhradě ostatních závazků"
expect message "K této činnosti nemáte právo!"
open BanPrik
press "Vymazání data úhrady."
expect message "Vaše přístupová práva nepovolují měnit příkazy k úhradě."
expect table banprik zaplaceno zaplatit
  9.3.2026 ano

# At level 40 the payment date and the approval are cleared, one order or all that the list shows.
user účetní 100 Banka=40
open BanPrik
press "Vymazání data úhrady."
expect table banprik zaplaceno
  ""
right-click "Vymazání údaje \"zaplatit\"."
answer "v celé evidenci" "Ano"
expect table banprik zaplatit
  ne
press "Součty"
expect totals "Počet neuhrazených" 1
expect totals "Částka k úhradě" "0,00"
press "OK"
