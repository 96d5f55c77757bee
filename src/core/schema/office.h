#pragma once

#include "store/declare.h"

namespace kolt {

/// What the two mail registers share: a consignment, its partner and the employee who handles it.
#define MAIL_FIELDS(F)                                                                                     \
    F(cisjed,   Code(10), "Vlastní / č.j.", Indexed)  /* own reference number */                           \
    F(datum,    Day,      "Datum", Indexed)           /* date of delivery or of the record */              \
    F(ico,      Code(10), "IČO")                      /* the partner's registration number */              \
    F(typ,      Code(3),  "Typ", Indexed)             /* correspondence type, a `posta3.typ` */            \
    F(obsah,    Name(40), "Obsah", Indexed)           /* content */                                        \
    F(doklad,   Code(10), "Var. symbol")              /* the document it brings or takes: its var. symbol */ \
    F(listpri,  Code(5),  "Listů/Příloh")             /* sheets and attachments, as "12/03" */             \
    F(spisznak, Code(10), "Spisový/skartační znak")   /* filing and shredding mark */                      \
    F(oscislo,  Code(8),  "Os.č.")                    /* the employee who handles it, a `perzon.oscislo` */ \
    F(jmeno,    Name(40), "Jméno")                    /* that employee's first name */                     \
    F(prijmeni, Name(20), "Příjmení", Indexed)        /* surname */                                        \
    F(titul,    Name(10), "Titul")                    /* title */                                          \
    F(popis,    Memo,     "Popis")                    /* detailed description */

/// Incoming mail: a letter or parcel that the company received.
#define POSTA1(F)                                                                                  \
    MAIL_FIELDS(F)                                                                                 \
    F(nazev,    Name(50), "Odesílatel", Indexed)  /* sender's name */                              \
    F(cena,     Money,    "Udaná cena")           /* declared value in `mena`; 0 when not stated */ \
    F(mena,     Code(3),  "Měna")                 /* its currency; empty when not stated */        \
    F(termin,   Day,      "Termín", Indexed)      /* deadline for handling */                      \
    F(vyrizeno, Day,      "Vyřízeno", Indexed)    /* when it was handled; empty while it is not */
KOLT_TABLE(Posta1, posta1, POSTA1, "Došlá pošta")

/// Outgoing mail: a letter or consignment that the company sent.
#define POSTA2(F)                                                                            \
    MAIL_FIELDS(F)                                                                           \
    F(nazev,    Name(50),      "Adresát", Indexed)          /* addressee's name */           \
    F(dobirka,  Number(9, 2),  "Dobírka (Kč)", Indexed)     /* cash on delivery */           \
    F(hmotnost, Number(8, 3),  "Hmotnost (kg)")             /* weight */                     \
    F(udana,    Number(10, 2), "Udaná cena (Kč)")           /* declared value */             \
    F(vyplatne, Number(8, 2),  "Cena služby (Kč)", Indexed) /* postage */                    \
    F(kod,      Code(20),      "Označení služby")           /* postal service, a `cispos.kod` */ \
    F(odeslano, Day,           "Odesláno dne")              /* date of dispatch */
// The database keeps the sums that the totals window shows of the whole register; the index holds the same fields, so
// that a filtered list's totals read them without the records.
KOLT_TABLE(Posta2, posta2, POSTA2, "Odeslaná pošta", Index{dobirka, vyplatne}, KeptTotals{dobirka, vyplatne})

/// A task given to a worker, as the predecessor kept them.
#define UKOLY(F)                                                                              \
    F(datum,    Day,       "Zadáno", Indexed)    /* when it was given */                      \
    F(ukol,     Name(100), "Úkol")               /* what is to be done */                     \
    F(termin,   Day,       "Termín", Indexed)    /* by when */                                \
    F(splneno,  Day,       "Splněno", Indexed)   /* when it was done; empty while it is not */ \
    F(prijmeni, Name(20),  "Příjmení", Indexed)  /* the worker's surname */                   \
    F(jmeno,    Name(40),  "Jméno")              /* first name */                             \
    F(titul,    Name(10),  "Titul")              /* title */                                  \
    F(poznamka, Memo,      "Poznámka")           /* note */
KOLT_TABLE(Ukoly, ukoly, UKOLY, "Úkoly pro pracovníky")

/// A correspondence type with the domestic postal tariff that prices it.
#define POSTA3(F)                                                                                           \
    F(typ,        Code(3),      "Typ", Indexed)  /* code, which the mail registers store */                 \
    F(nazev,      Name(40),     "Název")         /* name */                                                 \
    F(s_do50g,    Number(6, 2), "50g")           /* postage of a consignment up to 50 g */                  \
    F(s_do200g,   Number(6, 2), "100g")          /* up to 100 g, whatever its name says */                  \
    F(s_do500g,   Number(6, 2), "500g")          /* up to 500 g */                                          \
    F(s_do1kg,    Number(6, 2), "1kg")           /* up to 1 kg */                                           \
    F(s_do2kg,    Number(6, 2), "2kg")           /* up to 2 kg */                                           \
    F(s_do5kg,    Number(6, 2), "5kg")           /* up to 5 kg */                                           \
    F(s_do10kg,   Number(6, 2), "10kg")          /* up to 10 kg */                                          \
    F(s_do15kg,   Number(6, 2), "15kg")          /* up to 15 kg */                                          \
    F(s_do200,    Number(6, 2), "200")           /* fee of a money order up to 200 Kč */                    \
    F(s_do1000,   Number(6, 2), "1000")          /* up to 1 000 Kč */                                       \
    F(s_do5000,   Number(6, 2), "5000")          /* up to 5 000 Kč */                                       \
    F(s_do50000,  Number(6, 2), "50000")         /* up to 50 000 Kč */                                      \
    F(s_nad50000, Number(6, 2), "nad  50000")    /* for each further started 10 000 Kč */                   \
    F(p_zvl,      Number(6, 2), "Příplatek k základní ceně") /* surcharge for special handling */           \
    F(p_za1000,   Number(6, 2), "Za každý započatý 10 000,- Kč udané ceny") /* per started 10 000 Kč of a declared value over 30 000 Kč */
KOLT_TABLE(Posta3, posta3, POSTA3, "Typ  korespondence")

/// A postal service code.
#define CISPOS(F)                                             \
    F(kod,   Code(20), "Označení služby", Indexed)  /* code */ \
    F(nazev, Name(40), "Název")                      /* name */
KOLT_TABLE(Cispos, cispos, CISPOS, "Poštovní služby")

/// A vehicle of the company, with its odometer and its road-tax data.
#define CES2(F)                                                                                                \
    F(spz,        Code(9),       "SPZ", Indexed)                        /* registration number */              \
    F(typ,        Code(3),       "Typ", Indexed)                        /* vehicle type, as "AUN" */           \
    F(nazev,      Name(40),      "Název", Indexed)                      /* name */                             \
    F(sazba,      Number(6, 2),  "Sazba")                               /* fare per kilometre in Kč */         \
    F(pocstav,    Number(8, 1),  "Počáteční stav tachometru")           /* odometer at the start, km */        \
    F(ujeto_slu,  Number(8, 1),  "Ujeto služebně", Indexed)             /* km driven on business */            \
    F(ujeto_sou,  Number(8, 1),  "Ujeto soukromě", Indexed)             /* km driven privately */              \
    F(stav,       Number(8, 1),  "Konečný stav tachometru", Indexed)    /* final odometer: start + both */     \
    F(objem,      Integer(4),    "Objem motoru")                        /* engine volume, ccm */               \
    F(pocnaprav,  Integer(1),    "Počet náprav")                        /* number of axles */                  \
    F(hmotnost,   Number(7, 3),  "Hmotnost")                            /* weight, tonnes */                   \
    F(kod,        Code(1),       "Kód", Indexed)                        /* road-tax vehicle code "1" to "9" */ \
    F(zahajeni,   Day,           "Zahájení provozu")                    /* start of operation */               \
    F(ukonceni,   Day,           "Ukončení provozu")                    /* end of operation */                 \
    F(registrace, Day,           "První registrace")                    /* first registration */               \
    F(poznamka,   Memo,          "Poznámka")                            /* note */                             \
    F(jaka_dan,   Integer(1))                                           /* annual rate: 1 by the tariff, 2 typed */ \
    F(sazba_dan,  Number(10, 3))                                        /* the annual rate typed by hand, Kč */ \
    F(osvobsd,    Integer(1))                                           /* reduction claimed: 1 none, 2 exempt, 3-6 by the act */ \
    F(zvyssd,     Flag)                                                 /* the increase of the tax is claimed */ \
    F(duvod,      Memo)                                                 /* reason for the reduction */          \
    F(plat_dan,   Integer(1))                                           /* paid 1 yearly, 2 quarterly */
// The database keeps the sums that the totals window shows of all vehicles. The indexes serve the check at opening
// for vehicles without a code, without a first registration, or registered after the start of operation.
KOLT_TABLE(Ces2, ces2, CES2, "Seznam vozidel", KeptTotals{ujeto_slu, ujeto_sou}, Index{osvobsd, registrace},
           TermIndex{"registered_after_start", registrace > zahajeni})

/// A business journey of the travel log.
#define CES1(F)                                                                                    \
    F(datum,      Day,          "Datum", Indexed)            /* date of the entry */               \
    F(jmeno,      Name(40),     "Jméno")                     /* the traveller */                   \
    F(odjezddat,  Day,          "Datum odjezdu")             /* date of departure */               \
    F(odjezd,     Name(30),     "Odjezd")                    /* departure */                       \
    F(prijezddat, Day,          "Datum příjezdu")            /* date of arrival back */            \
    F(prijezd,    Name(30),     "Příjezd")                   /* arrival */                         \
    F(misto,      Name(40),     "Místo jednání", Indexed)    /* place of business */               \
    F(ucel,       Name(40),     "Účel cesty")                /* purpose */                         \
    F(dop,        Code(3),      "Dop.prostředek", Indexed)   /* means of transport, as "AUS" */    \
    F(spz,        Code(9),      "Vozidlo", Indexed)          /* the vehicle, a `ces2.spz` */       \
    F(km,         Number(6, 1), "Km", Indexed)               /* km driven on business */           \
    F(soukrome,   Number(6, 1), "soukromě", Indexed)         /* km driven privately */             \
    F(sazba,      Number(6, 2), "Sazba")                     /* fare per business km */            \
    F(jizdne,     Number(9, 2), "Jízdné")                    /* fare */                            \
    F(stravne,    Number(9, 2), "Stravné")                   /* meal allowance */                  \
    F(ostatni,    Number(9, 2), "Ostatní")                   /* other costs */                     \
    F(celkem,     Number(9, 2), "Celkem", Indexed)           /* total costs */                     \
    F(cislo,      Integer(9))                                /* sequence number, never filled here */
// The database keeps the sums that the totals window shows of the whole register; the index holds the same fields, so
// that a filtered list's totals read them without the records.
KOLT_TABLE(Ces1, ces1, CES1, "Cestovní deník", Index{km, soukrome, jizdne, stravne, ostatni, celkem},
           KeptTotals{km, soukrome, jizdne, stravne, ostatni, celkem})

} // namespace kolt
