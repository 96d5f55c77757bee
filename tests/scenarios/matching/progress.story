# Each run tells its bars what it does, step by step, also in a company with nothing to pair, and ends without a
# word. The first run in a company sums up the headers of the bank and of the cash book once. The texts are those
# that the run gave its two bars, in this order. The main bar is divided into 19 parts in the customer run: one for each
# step and each pass, with four to spare; the four bank steps and the pass over the bank are the first five.
menu "Pohledávky" "Saldokonto odběratelů"
expect progress
  "Probíhá výpočet saldokonta odběratelů. Čekejte..."
  "Páruji bankovní výpisy s vydanými fakturami..."
  "Páruji bankovní výpisy s ostatními pohledávkami..."
  "Páruji bankovní výpisy s vydanými zálohovými fakturami..."
  "Páruji bankovní výpisy s opakujícími se platbami..." 100
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 26
  "Doplňuji SPÁROVÁNO do Bankovních výpisů..." 100
  "Páruji pokladnu s vydanými fakturami..."
  "Páruji pokladnu s ostatními pohledávkami..."
  "Páruji pokladnu s vydanými zálohovými fakturami..."
  "Páruji pokladnu s opakujícími se platbami..."
  "Doplňuji SPÁROVÁNO do Pokladního deníku..."
  "Páruji zápočty s vydanými fakturami..."
  "Páruji zápočty s ostatními pohledávkami..."
  "Páruji zápočty s opakujícími se platbami..."
  "Páruji VÚD s vydanými fakturami..."
  "Páruji VÚD s ostatními pohledávkami..."
  "Páruji VÚD s vydanými zálohovými fakturami..."
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 89
  "Páruji VÚD s opakujícími se platbami..." 100
  "Výpočet saldokonta odběratelů byl ukončen." 100
  "Párování všech evidencí bylo provedeno." 100

# A later run makes no pass: its main bar stands at 13 parts of 19 after the set-offs, and below the whole until the
# closing text fills it.
menu "Pohledávky" "Saldokonto odběratelů"
expect progress
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 68
  "Výpočet saldokonta odběratelů byl ukončen." 100
  "Párování všech evidencí bylo provedeno." 100

# The supplier's steps of customs declarations name the foreign suppliers in the first bar.
menu "Závazky" "Saldokonto dodavatelů"
expect progress
  "Probíhá výpočet saldokonta dodavatelů. Čekejte..."
  "Páruji bankovní výpisy s přijatými fakturami..."
  "Páruji bankovní výpisy s přijatými zálohovými fakturami..."
  "Páruji bankovní výpisy s opakujícími se platbami..."
  "Probíhá výpočet saldokonta zahraničních dodavatelů. Čekejte..."
  "Páruji bankovní výpisy s JSD..."
  "Doplňuji SPÁROVÁNO do Bankovních výpisů..."
  "Páruji pokladnu s přijatými fakturami..."
  "Páruji pokladnu s přijatými zálohovými fakturami..."
  "Páruji pokladnu s opakujícími se platbami..."
  "Páruji pokladnu s JSD..."
  "Doplňuji SPÁROVÁNO do Pokladního deníku..."
  "Páruji zápočty s přijatými fakturami..."
  "Páruji zápočty s opakujícími se platbami..."
  "Páruji zápočty s JSD..."
  "Páruji VÚD s přijatými fakturami..."
  "Páruji VÚD s přijatými ZÁLOHOVÝMI fakturami..."
  "Páruji VÚD s opakujícími se platbami..."
  "Páruji VÚD s JSD..."
  "Výpočet saldokonta dodavatelů byl ukončen."
  "Párování všech evidencí bylo provedeno."

menu "Závazky" "Saldokonto zahraničních dodavatelů"
expect progress
  "Probíhá výpočet saldokonta zahraničních dodavatelů. Čekejte..."
  "Páruji bankovní výpisy s přijatými zahraničními fakturami..."
  "Páruji bankovní výpisy s přijatými zahraničními zálohovými fakturami..."
  "Páruji bankovní výpisy s JSD..."
  "Páruji pokladnu s přijatými zahraničními fakturami..."
  "Páruji pokladnu s přijatými zahraničními zálohovými fakturami..."
  "Páruji pokladnu s JSD..."
  "Páruji zápočty s přijatými zahraničními fakturami..."
  "Páruji zápočty s přijatými zahraničními zálohovými fakturami..."
  "Probíhá výpočet saldokonta zahraničních dodavatelů. Čekejte..." 75
  "Páruji zápočty s JSD..." 100
  "Výpočet saldokonta zahraničních dodavatelů byl ukončen."
  "Párování všech evidencí bylo provedeno." 100

menu "Pohledávky" "Saldokonto zahraničních odběratelů"
expect progress
  "Probíhá výpočet saldokonta zahraničních odběratelů. Čekejte..."
  "Páruji valutové bankovní výpisy s vydanými zahraničními fakturami..."
  "Páruji valutové bankovní výpisy s vydanými zahraničními zálohovými fakturami..."
  "Páruji valutovou pokladnu s vydanými zahraničními fakturami..."
  "Páruji valutovou pokladnu s vydanými zahraničními zálohovými fakturami..."
  "Páruji zahraniční zápočty s vydanými zahraničními fakturami..."
  "Páruji zahraniční zápočty s vydanými zahraničními zálohovými fakturami..."
  "Výpočet saldokonta zahraničních odběratelů byl ukončen."
  "Párování všech evidencí bylo provedeno."
