# A public-sector organisation keeps the attachment 5 of its statements as its predecessor kept it: a list to look at,
# with the lines of each.
setting nVrkTypOrg 2
given pri5 rok=2024 nazev="Příloha 5 za rok 2024"
given pri5e radek=A.1 nazev="Dlouhodobý majetek" kcs=125000 e_t="Stav k 31. 12."
given pri5 rok=2025 nazev="Příloha 5 za rok 2025"
given pri5e radek=A.1 nazev="Dlouhodobý majetek" kcs=118500.5 e_t="Stav k 31. 12."
given pri5e radek=A.2 nazev="Oprávky" kcs=-6500 e_t=""
menu "Účetnictví" "Příloha 5"
expect list Rok Název
  2024 "Příloha 5 za rok 2024"
  2025 "Příloha 5 za rok 2025"
expect hidden "Nový záznam" "Oprava záznamu" "Vymazání záznamu"
key Down
page "Řádky"
expect list Řádek Název Částka Text
  A.1 "Dlouhodobý majetek" "118 500,50" "Stav k 31. 12."
  A.2 Oprávky "-6 500,00" ""
screenshot kept-attachment-five
