# The orders issued to suppliers, which the company keeps as its predecessor kept them, are a list to look at, with
# the ordered and the delivered quantity of each row.
given obj2 doklad=O1 datum=2.2.2026 icodod=25063677 nazdod="Dřevo Novák" vykryto=ano
given obj2r material=HR01 nazev=Hranol mer_jed=ks pocet=10 pocet_vyd=10
given obj2 doklad=O2 datum=5.3.2026 icodod=45274649 nazdod="Kování Beta a.s."
given obj2r material=KV02 nazev=Kování mer_jed=ks pocet=20 pocet_vyd=5
given obj2r material=KV03 nazev=Panty mer_jed=pár pocet=4.5 pocet_vyd=0
menu "Závazky" "Vydané objednávky"
expect list Doklad Datum IČO Dodavatel Vyk.
  O1 02.02.2026 25063677 "Dřevo Novák" ano
  O2 05.03.2026 45274649 "Kování Beta a.s." ne
expect hidden "Nový záznam" "Oprava záznamu" "Vymazání záznamu"
key Down
page "Řádky"
expect list Označení Název Měr.j. Počet Vydáno
  KV02 Kování ks 20,0000 5,0000
  KV03 Panty pár 4,5000 0,0000
screenshot kept-issued-orders
