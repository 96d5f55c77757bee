#pragma once

#include "schema/families.h"

namespace kolt {

/// How an issued invoice was made. The types 14 to 20 belong to the receivables menu.
enum class TypFa {
    Skladova = 1,           ///< from stock cards
    Textova,                ///< text rows
    DleVzorove,             ///< from a model invoice; not offered
    DleDodacihoListu,       ///< from one delivery note
    DleViceDodacichListu,   ///< from several delivery notes
    Sberna,                 ///< collective invoice of delivery notes
    DleObjednavky,          ///< from a received order
    DleViceObjednavek,      ///< from several orders; not offered
    DleZalohove,            ///< final invoice from an advance invoice
    DleTextoveZalohove,     ///< from a text advance invoice
    DleViceZalohovych,      ///< from several advance invoices
    DleZakazky,             ///< from a job
    ZKasy,                  ///< made by the cash register
    BezRadku,               ///< no rows, only a typed VAT breakdown
    TextovaPoh,             ///< text rows
    Cenikova,               ///< priced from the small price list
    DleZalohovePoh,         ///< final invoice from an advance invoice
    DleTextoveZalohovePoh,  ///< from a text advance invoice
    DleViceZalohovychPoh,   ///< from several advance invoices
    DleZalohoveBezRadku,    ///< final invoice from an advance invoice without rows
    DleDlJineFirmy,         ///< from a delivery note of another company
    DleViceDlJineFirmy,     ///< from several of them
    SbernaJineFirmy,        ///< from all of them
};

/// What a row or a card stands for.
enum class TypKarty {
    Text,    ///< no card
    Zbozi,   ///< goods
    Sluzba,  ///< a service
    Sada,    ///< a set of other cards
    Komplet, ///< a kit of other cards
    Ostatni, ///< other stock material
    Cenik,   ///< an item of the small price list
};

/// The header that issued invoices and issued advance invoices share.
#define ISSUED_HEADER_FIELDS(F)                                                                                     \
    F(doklad,     Code(10),     "Č.faktury", Indexed)       /* invoice number */                                    \
    F(druh,       Code(3),      "Druh",      Indexed)       /* document kind, of the group "FV" */                  \
    F(pobocka,    Integer(2),   "Pobočka")                  /* branch that owns the invoice */                      \
    F(variabil,   Code(10),     "Variab.s.", Indexed)       /* variable symbol */                                   \
    F(konstsym,   Code(4),      "Kon.symbol")               /* constant symbol */                                   \
    F(datum,      Day,          "Datum",     Indexed)       /* date of entry */                                     \
    F(vystavena,  Day,          "Vystavena", Indexed)       /* issue date */                                        \
    F(splatnost,  Day,          "Splatnost", Indexed)       /* due date */                                          \
    F(uskut,      Day,          "Uskut.zd.pl.", Indexed)    /* date of the taxable supply */                        \
    F(pripad,     Day,          "Účet.případ",  Indexed)    /* date of the accounting case */                       \
    F(datvyst,    Moment)                                   /* when it was written */                               \
    F(datump,     Moment)                                   /* moment of the stock movement and of discounts */     \
    F(dobrdat,    Day,          "Doručení opravy")          /* delivery of the corrective document */               \
    F(demail,     Day,          "Odesláno e-mailem")        /* when it was e-mailed */                              \
    F(icoodb,     Code(10),     "IČO",       Indexed)       /* customer's registration number */                    \
    F(nazodb,     Name(100),    "Odběratel", Indexed)       /* customer's name */                                   \
    F(dic,        Code(20),     "DIČ")                      /* customer's VAT number */                             \
    F(platcedph,  Flag,         "Plátce DPH")               /* the customer pays VAT */                             \
    F(prijemce,   Name(100),    "Příjemce")                 /* recipient of the goods, first line */                \
    F(prijemce2,  Name(100),    "Příjemce 2")               /* second line */                                       \
    F(prijemce3,  Name(100),    "Příjemce 3")               /* third line */                                        \
    PARTNER_ACCOUNT_FIELDS(F)                                                                                       \
    F(uct,        Code(3),      "Vlastní účet")             /* own bank account to be paid to */                    \
    F(foruhr,     Code(15),     "Forma úhrady")             /* payment form */                                      \
    F(censkup,    Code(1),      "Cen. skup.")               /* price group */                                       \
    F(objednavka, Code(40),     "Objednávka odběratele")    /* customer's own order number */                       \
    F(cisobjed,   Code(20),     "Objednávka")               /* number of the received order */                      \
    F(dodlist,    Code(20),     "Dodací list")              /* delivery note, or the generated issue note */        \
    F(zalohafa,   Code(20),     "Zálohová fa")              /* advance invoice, as shown */                         \
    F(fakzal,     Code(10))                                 /* advance invoice that it was made from */             \
    F(souhrnna,   Code(1))                                  /* collective issue note: "s" open, "S" closed */       \
    F(doprava,    Name(30),     "Doprava")                  /* way of transport */                                  \
    F(predmet,    Name(100),    "Předmět",   Indexed)       /* subject */                                           \
    F(poznamka,   Memo,         "Poznámka")                 /* note */                                              \
    F(vystavil,   Name(30),     "Vystavil")                 /* who wrote it */                                      \
    F(oscislo,    Code(8),      "Obchodník", Indexed)       /* salesman */                                          \
    F(stred,      Code(5),      "Středisko")                /* cost centre */                                       \
    F(zakazka,    Code(10),     "Zakázka",   Indexed)       /* job */                                               \
    F(aktivita,   Code(10),     "Aktivita")                 /* activity */                                          \
    F(sklad,      Code(3),      "Sklad")                    /* warehouse */                                         \
    F(kcs,        Money,        "Částka Kč", Indexed)       /* total to pay in the accounting currency */           \
    F(zakladkcs,  Money,        "Celkem před odpočtem Kč")  /* that total plus the deducted advances */             \
    F(zakladcast, Money,        "Celkem před odpočtem")     /* the same in the document currency */                 \
    PAID_CURRENCY_FIELDS(F)                                                                                         \
    PAID_FIELDS(F)                                                                                                  \
    F(platbapt,   Flag,         "Platební terminál")        /* paid at a payment terminal */                        \
    F(radkycizi,  Flag,         "Řádky v cizí měně")        /* rows are priced in the document currency */          \
    F(lsdph,      Flag,         "Ceny včetně DPH")          /* row prices include VAT */                            \
    F(prirazka,   Code(2),      "Přirážka/sleva")           /* code of the document surcharge or discount */        \
    F(prirazkat,  Code(4))                                  /* its kind: "PROC", "PROP", "ABS" or "ABSP" */         \
    F(prirazkapr, Number(9, 2), "Přirážka %")               /* its percentage; a discount is negative */            \
    F(prirazkaab, Money,        "Přirážka")                 /* its amount */                                        \
    F(spotdan,    Money,        "Spotřební daň")            /* excise duty of the rows */                           \
    F(ex,         Code(2),      "Typ daň. dokladu")         /* VAT document type */                                 \
    F(kodsazeu,   Code(3),      "Země registrace")          /* EU country whose VAT rates apply */                  \
    F(celndat,    Day,          "Datum výstupu z EU")       /* when the goods left the EU */                        \
    F(celnkurz,   Rate,         "Celní kurz")               /* rate of that day */                                  \
    F(celnkcs,    Money,        "Celní hodnota Kč")         /* the total at that rate */                            \
    VAT_FIELDS(F)                                                                                                   \
    VAT_CURRENCY_FIELDS(F)                                                                                          \
    DEDUCTED_ADVANCE_FIELDS(F)                                                                                      \
    ROUNDING_FIELDS(F)                                                                                              \
    F(id_denik,   Link,         "",          Indexed)       /* journal document; 0 when not posted */               \
    SALE_REGISTRATION_FIELDS(F)                                                                                     \
    ORIGIN_FIELDS(F)

/// A row of an issued invoice or of an issued advance invoice. Its prices are in the rows' currency.
#define ISSUED_ROW_FIELDS(F, Header)                                                                                \
    F(id_hlava,   Parent<Header>)                                                                                   \
    F(pc,         Integer(5),       "Poř.č.")               /* position in the document */                          \
    F(typ,        Choice<TypKarty>, "Typ")                  /* kind of item */                                      \
    F(idkarta,    Link)                                     /* stock card, or item of the small price list */       \
    F(typceny,    Code(1))                                  /* "C" when priced from the small price list */         \
    F(idsada,     Link)                                     /* the row of the set that this is a component of */    \
    F(material,   Code(30),         "Označení")             /* item code */                                         \
    F(puvozn,     Code(30),         "Původní označení")     /* former item code */                                  \
    F(nazev,      Name(100),        "Název")                /* name, or the text of a text row */                   \
    F(mer_jed,    Code(6),          "MJ")                   /* unit */                                              \
    F(pocet,      Quantity,         "Množství")             /* quantity */                                          \
    F(pocetpj,    Quantity)                                 /* quantity as the stock documents count it */          \
    F(pocetkv,    Quantity)                                 /* of a component: quantity in one set */               \
    F(censkup,    Code(1),          "Cen. skup.")           /* price group */                                       \
    F(cena,       Price,            "Cena")                 /* unit price before the discount */                    \
    F(cenapj,     Price)                                    /* unit price as the stock documents keep it */         \
    F(cenapj0,    Price,            "Skladová cena")        /* average purchase price of the card */                \
    F(cenapjs,    Price,            "Cena po slevě")        /* unit price after the discount */                     \
    F(cenarad,    Money,            "Celkem před slevou")   /* row amount before the discount */                    \
    F(kcs,        Money,            "Celkem")               /* row amount after the discount */                     \
    F(kcrad,      Money)                                    /* copy of it for the stock documents */                \
    F(kcraduct,   Money,            "K zaúčtování")         /* net amount in the accounting currency */             \
    F(sleva,      Number(9, 2),     "Sleva %")              /* surcharge percentage; a discount is negative */      \
    F(kodslevy,   Code(10),         "Kód slevy")            /* the discount entry that gave it */                   \
    F(slevamjp,   Price,            "Sleva na MJ")          /* discount per unit */                                 \
    F(slevarad,   Money,            "Sleva na řádek")       /* discount of the row */                               \
    F(tiskslevy,  Flag,             "Netisknout slevu")     /* the discount was set by hand */                      \
    F(zamezslevu, Flag,             "Zamez slevu")          /* takes no document discount */                        \
    F(dan,        Code(4),          "DPH")                  /* VAT rate code */                                     \
    F(ex,         Code(2),          "Typ daň. dokladu")     /* VAT document type of the row */                      \
    F(predapo,    Code(25),         "Kód PDP")              /* reverse-charge code */                               \
    F(phe,        Code(10),         "PHE")                  /* recycling-fee code */                                \
    F(phekc,      Price,            "PHE za MJ")            /* recycling fee per unit */                            \
    F(phekcrad,   Price,            "PHE za řádek")         /* and of the row */                                    \
    F(spotdanpj,  Price,            "Spotř. daň za MJ")     /* excise duty per unit */                              \
    F(spotdanrad, Price,            "Spotř. daň za řádek")  /* and of the row */                                    \
    F(md,         Code(6),          "Má dáti")              /* debit account */                                     \
    F(d,          Code(6),          "Dal")                  /* credit account */                                    \
    CHANGE_TYPE_FIELDS(F)                                                                                           \
    F(sklad,      Code(3),          "Sklad")                /* warehouse */                                         \
    F(stredisko,  Code(5),          "Středisko")            /* cost centre */                                       \
    F(zakazka,    Code(10),         "Zakázka", Indexed)     /* job */                                               \
    F(aktivita,   Code(10),         "Aktivita")             /* activity */                                          \
    F(oscislo,    Code(8),          "Obchodník")            /* salesman */                                          \
    F(smlouva,    Code(50),         "Smlouva")              /* contract */                                          \
    F(sn,         Code(25),         "Sériové číslo")        /* serial number */                                     \
    F(sarze,      Code(10),         "Šarže")                /* batch */                                             \
    F(expirace,   Day,              "Expirace")             /* expiry date */                                       \
    F(umisteni,   Code(20),         "Umístění")             /* storage place */                                     \
    F(objednavka, Code(20),         "Objednávka")           /* received order that the row comes from */            \
    F(objodber,   Code(40),         "Objednávka odběratele") /* customer's own order number */                      \
    F(vydejka,    Code(20),         "Výdejka")              /* issue note that it comes from or went to */          \
    F(fakzal,     Code(10),         "Zálohová fa")          /* advance invoice that it comes from */                \
    F(datump,     Moment)                                   /* moment of the stock movement */                      \
    F(poznamka,   Memo,             "Poznámka")             /* note */                                              \
    F(stara,      Flag)                                     /* of a closed period */                                \
    F(archiv,     Flag)                                     /* of the archive data set */                           \
    F(prihranoi,  Flag)                                     /* arrived in a transfer package */

/// The customer's address as it was when the invoice was written.
#define CUSTOMER_ADDRESS_FIELDS(F)                                                          \
    F(i_nazev2, Name(50), "Název 2")            /* second line of the name */               \
    F(i_zakcis, Code(10), "Zákaznické číslo")   /* customer number */                       \
    F(i_ulice,  Name(40), "Ulice")              /* postal address: street */                \
    F(i_psc,    Code(8),  "PSČ")                /* postal code */                           \
    F(i_misto,  Name(40), "Místo")              /* place */                                 \
    F(i_stat,   Name(40), "Stát")               /* country */                               \
    F(i_kod2,   Code(2),  "Kód státu")          /* country code */                          \
    F(i_dulice, Name(40), "Sídlo - ulice")      /* registered seat: street */               \
    F(i_dpsc,   Code(8),  "Sídlo - PSČ")        /* postal code */                           \
    F(i_dmisto, Name(40), "Sídlo - místo")      /* place */

/// Issued invoice.
#define POH1(F)                                                                                                     \
    F(typfa,     Choice<TypFa>, "Typ fakturace")            /* how it was made */                                   \
    ISSUED_HEADER_FIELDS(F)                                                                                         \
    CUSTOMER_ADDRESS_FIELDS(F)                                                                                      \
    F(ecdd,      Code(60),      "Ev. číslo daň. dokladu")   /* evidence number of the tax document */               \
    F(dobropis,  Flag,          "Opravný doklad")           /* credit note */                                       \
    F(smlouva,   Code(50),      "Smlouva",  Indexed)        /* customer's contract */                               \
    F(zbyva,     Money,         "Zbývá Kč", Indexed)        /* remaining to pay */                                  \
    F(zbyvac,    Money,         "Zbývá",    Indexed)        /* the same in the document currency */                 \
    F(docsv,     Flag,          "Náhradní plnění")          /* counts as substitute performance */                  \
    F(kodpln,    Code(2),       "Kód plnění")               /* supply code */                                       \
    F(vicesazeb, Flag,          "Povolit staré sazby")      /* the former VAT rates are admitted too */             \
    CHANGE_TYPE_FIELDS(F)                                                                                           \
    F(kurz3112,  Rate,          "Kurz k rozvahovému dni")   /* rate at the balance-sheet day */                     \
    F(pozas,     Money,         "Blokované pozastávky Kč")  /* retentions that block payment */                     \
    F(pozasc,    Money,         "Blokované pozastávky")     /* the same in the document currency */                 \
    F(pozas2,    Money,         "Pozastávky Kč")            /* all retentions */                                    \
    F(pozasc2,   Money,         "Pozastávky")               /* the same in the document currency */                 \
    F(neuctovat, Flag,          "Neúčtovat")                /* do not post */                                       \
    F(cizi,      Flag)                                      /* taken over from another company */
KOLT_TABLE(Poh1, poh1, POH1, "Evidence vydaných faktur")

/// Row of an issued invoice.
#define POH1R(F) ISSUED_ROW_FIELDS(F, Poh1)
KOLT_TABLE(Poh1r, poh1r, POH1R, "Řádky vydaných faktur")

/// Payment of an issued invoice.
#define POH1P(F) PAYMENT_FIELDS(F, Poh1) PAYMENT_CURRENCY_FIELDS(F) SALE_REGISTRATION_FIELDS(F)
KOLT_TABLE(Poh1p, poh1p, POH1P, "Platby vydaných faktur")

/// Retention: a part of the invoice that is due later.
#define POH1POZ(F)                                                                          \
    F(id_hlava,  Parent<Poh1>)                                                              \
    F(blokovat,  Flag,         "Blokovat")      /* blocks payment */                        \
    F(proc,      Number(6, 2), "%")             /* percentage retained */                   \
    F(celkem,    Money,        "Z částky")      /* amount that the percentage is of */      \
    F(castka,    Money,        "Částka")        /* retained, in the document currency */    \
    F(kcs,       Money,        "Částka Kč")     /* and in the accounting currency */        \
    F(splatnost, Day,          "Splatnost")     /* due date */                              \
    F(text,      Name(100),    "Text")          /* description */                           \
    F(md,        Code(6),      "Má dáti")       /* debit account */                         \
    F(d,         Code(6),      "Dal")           /* credit account */                        \
    F(poznamka,  Memo,         "Poznámka")      /* note */
KOLT_TABLE(Poh1poz, poh1poz, POH1POZ, "Pozastávky vydaných faktur")

/// A document that the invoice was made from; its number stands in the column of its kind.
#define POH1Z(F)                                                                    \
    F(id_hlava,   Parent<Poh1>)                                                     \
    F(dl_zbozi,   Code(20), "DL zboží")         /* delivery note of goods */        \
    F(dl_vykony,  Code(20), "DL výkony")        /* delivery note of services */     \
    F(objednavky, Code(20), "Objednávky")       /* received order */                \
    F(zalohy,     Code(10), "Zálohy")           /* advance invoice */               \
    F(id_zalohy,  Link,     "", Indexed)        /* its record in `poh3` */          \
    F(prodejky,   Code(20), "Prodejky")         /* sales receipt */
KOLT_TABLE(Poh1z, poh1z, POH1Z, "Zdroje vydaných faktur")

/// A tax advance deducted on the invoice.
#define POH1DZ(F)                                                                                           \
    F(id_hlava,  Parent<Poh1>)                                                                              \
    F(bapoza,    Code(1),  "Zdroj")             /* "Z" or blank a tax advance, "B" bank, "P" cash */        \
    F(id_danzal, Link,     "", Indexed)         /* the tax advance in `danzal` */                           \
    F(id_bapo,   Link,     "", Indexed)         /* or the row in `bankar` or `pokladr` */                   \
    F(dokladdz,  Code(10), "Doklad")            /* number of the tax advance */                             \
    F(dokladfa,  Code(10), "Faktura")           /* number of the invoice */                                 \
    F(variabil,  Code(10), "Var.symbol")        /* variable symbol */                                       \
    F(zaplaceno, Day,      "Přijato")           /* when the advance was received */                         \
    F(pripad,    Day,      "Účet.případ")       /* date of the accounting case */                           \
    F(ex,        Code(2),  "Typ daň. dokladu")  /* VAT document type */                                     \
    F(zbanpok,   Flag)                          /* the advance was made from a bank or cash document */     \
    F(mena,      Code(3),  "Měna")              /* currency of the advance */                               \
    F(kurz,      Rate,     "Kurz")              /* its rate */                                              \
    F(castka,    Money,    "Částka")            /* total in that currency */                                \
    F(kc,        Money,    "Částka Kč")         /* total in the accounting currency */                      \
    F(fmena,     Code(3),  "Měna faktury")      /* currency of the invoice */                               \
    F(fcastka,   Money,    "V měně faktury")    /* total in that currency */                                \
    TAX_ADVANCE_VAT_FIELDS(F)
KOLT_TABLE(Poh1dz, poh1dz, POH1DZ, "Odečtené daňové zálohy")

} // namespace kolt
