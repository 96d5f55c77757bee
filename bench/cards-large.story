# The card registers' company: 20 000 fixed and small assets, incoming and outgoing mail, vehicles and journeys.
generate records maj1 20000 invent=##### nazev=@name trida=13|14|21|22 skupina=1|2|3|Z2 porizov=@amount ucporizov=@amount zhod_kcs=@amount<5000 opravky=@amount<50000 ucopravky=@amount<50000 zustatk=@amount uczustatk=@amount datpor=@day datuved=@day stred=S1|S2|S3
generate records dmaj1 20000 invent=##### nazev=@name pocet=1|2|5 cena=@amount<5000 porizov=@amount datpor=@day stred=S1|S2
generate records posta1 20000 cisjed=##### datum=@day nazev=@name obsah=@name typ=DOP|BAL prijmeni=@name termin=@day
generate records posta2 20000 cisjed=##### datum=@day nazev=@name obsah=@name typ=DOP|BAL prijmeni=@name dobirka=@amount<5000 hmotnost=@amount<10 vyplatne=@amount<500
generate records ces2 20000 spz=1A#####|2B#####|3C##### nazev=@name typ=AUS|AUN sazba=@amount<10 pocstav=@amount<9000 ujeto_slu=@amount<9000 ujeto_sou=@amount<9000 stav=@amount<30000 zahajeni=@day kod=1 registrace=1.1.2020 jaka_dan=1 osvobsd=1
generate records ces1 20000 datum=@day jmeno=@name misto=@name dop=AUS spz=1A00001 km=@amount<900 soukrome=@amount<90 sazba=4.20 jizdne=@amount<5000 stravne=@amount<500 ostatni=@amount<500 celkem=@amount<6000
include card-rounds.steps
