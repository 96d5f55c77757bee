#pragma once

#include "store/declare.h"

namespace kolt {

/// Country.
#define CISZEMI(F)                                                            \
    F(stat,    Name(40), "Stát", Indexed)  /* name */                         \
    F(kod2,    Code(2),  "Kód", Indexed)   /* two-letter ISO code */          \
    F(eu,      Flag,     "EU")             /* member of the European Union */ \
    F(telefon, Code(10), "Předvolba")      /* international calling prefix */
KOLT_TABLE(Ciszemi, ciszemi, CISZEMI, "Číselník zemí")

/// Branch of the company.
#define CISPOBO(F)                                                                  \
    F(pobocka, Integer(2), "Pobočka", Indexed)  /* number, 0 for the head office */ \
    F(nazev,   Name(50),   "Název")             /* name */
KOLT_TABLE(Cispobo, cispobo, CISPOBO, "Pobočky")

/// Activity, a cost object beside the centre and the job.
#define CISAKT(F)                                                     \
    F(aktivita, Code(10), "Aktivita", Indexed)  /* code */            \
    F(popisakt, Name(40), "Popis", Indexed)     /* description */     \
    F(stred,    Code(5),  "Středisko")          /* its cost centre */
KOLT_TABLE(Cisakt, cisakt, CISAKT, "Číselník aktivit")

/// Employee.
#define PERZON(F)                                                                           \
    F(oscislo,  Code(8),      "Osobní číslo", Indexed)  /* personal number */               \
    F(prijmeni, Name(40),     "Příjmení", Indexed)      /* surname */                       \
    F(jmeno,    Name(20),     "Jméno")                  /* first name */                    \
    F(titul,    Name(10),     "Titul")                  /* title */                         \
    F(podil,    Number(6, 2), "Podíl %")                /* wage share in a job, per cent */
KOLT_TABLE(Perzon, perzon, PERZON, "Personalistika")

/// Health insurer, to whom the payroll pays its insurance.
#define CISZDRPO(F)                                                                     \
    F(zdrpoj,  Code(3),  "Kód pojišťovny", Indexed)  /* insurer's code */               \
    F(nazev,   Name(40), "Název", Indexed)           /* name */                         \
    F(nazev1,  Name(40), "Název 2")                  /* the name's second line */       \
    F(ulice,   Name(40), "Ulice")                    /* street */                       \
    F(psc,     Code(6),  "PSČ")                      /* postal code */                  \
    F(misto,   Name(40), "Místo")                    /* town */                         \
    F(telefon, Code(20), "Telefon")                  /* telephone */                    \
    F(ucet,    Code(30), "Účet")                     /* account that is paid */         \
    F(ustav,   Code(30), "Banka")                    /* its bank */                     \
    F(var,     Code(10), "Var. symbol")              /* variable symbol of a payment */ \
    F(kon,     Code(4),  "Konst. symbol")            /* constant symbol of a payment */ \
    F(spec,    Code(10), "Spec. symbol")             /* specific symbol of a payment */ \
    F(iban,    Code(34), "IBAN")                     /* the account as an IBAN */       \
    F(bic,     Code(11), "BIC")                      /* its bank's BIC */
KOLT_TABLE(Ciszdrpo, ciszdrpo, CISZDRPO, "Číselník zdravotních pojišťoven")

/// A supply under the domestic reverse charge.
#define CISPDP(F)                                     \
    F(kod,   Code(25),  "Kód", Indexed)    /* code */ \
    F(nazev, Name(120), "Název", Indexed)  /* name */
KOLT_TABLE(Cispdp, cispdp, CISPDP, "Kódy přenesení daňové povinnosti")

/// The VAT rates of an EU state. A field of rates lists them with a decimal point, parted by commas: "10,5.5".
#define CISSAZEU(F)                                                                            \
    F(kod,      Code(2),  "Kód", Indexed)    /* code of the rate set, which documents store */ \
    F(kod2,     Code(2),  "Stát", Indexed)   /* country code */                                \
    F(nazev,    Name(40), "Název", Indexed)  /* name */                                        \
    F(zakladni, Code(40), "Základní sazba")  /* basic rate */                                  \
    F(snizena,  Code(40), "Snížené sazby")   /* reduced rates */                               \
    F(zvysena,  Code(40), "Další sazby")     /* further rates, taxed as second reduced ones */
KOLT_TABLE(Cissazeu, cissazeu, CISSAZEU, "Sazby DPH států EU")

/// One of the texts to choose from for the header or footer of a printed document.
#define CISTEXTY(F)                                                                                 \
    F(kod,  Code(6),    "Kód")          /* where it is printed: "FAKZAH", "FAKSPO", "UPOZAH" ... */ \
    F(typ,  Integer(2), "Typ")          /* its number among the choices, from 1 */                  \
    F(ex,   Code(2),    "Typ pro DPH")  /* in place of a number, the VAT type that it goes with */  \
    F(text, Memo,       "Text")         /* the text */
KOLT_TABLE(Cistexty, cistexty, CISTEXTY, "Texty dokladů", Index{kod, typ})

/// Card payment terminal.
#define CISPTERM(F)                                                                 \
    F(nazev,  Name(40),   "Název", Indexed)  /* name */                             \
    F(typ,    Code(10),   "Typ")             /* protocol: "COMGATE" or "GPE" */     \
    F(ip,     Code(60),   "Adresa")          /* network address */                  \
    F(port,   Integer(5), "Port")            /* network port */                     \
    F(secure, Memo)                          /* its password, never in the clear */
KOLT_TABLE(Cispterm, cispterm, CISPTERM, "Platební terminály")

/// Method of transport.
#define CISDOPR(F)                                                              \
    F(doprava, Name(15), "Doprava", Indexed)  /* name, which documents store */
KOLT_TABLE(Cisdopr, cisdopr, CISDOPR, "Způsoby dopravy")

/// A partner code of the public-sector statement (PAP).
#define PAPPAR(F)                                                                                 \
    F(typpar,  Code(3),   "Typ")               /* kind; "ORG" is an international organisation */ \
    F(partner, Code(10),  "Partner", Indexed)  /* code */                                         \
    F(nazev,   Name(100), "Název")             /* name */
KOLT_TABLE(Pappar, pappar, PAPPAR, "Partneři PAP")

} // namespace kolt
