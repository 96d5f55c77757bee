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

/// A worker's sex, as the personnel file keeps it.
enum class Sex { Man = 1, Woman };

/// Employee, with what the payroll needs to know of him: his person, his addresses, his education, his pensions,
/// his insurance and the allowances of his income tax.
#define PERZON(F)                                                                                                 \
    F(oscislo,    Code(8),       "Osobní číslo", Indexed)      /* personal number */                              \
    F(prijmeni,   Name(40),      "Příjmení", Indexed)          /* surname */                                      \
    F(jmeno,      Name(20),      "Jméno")                      /* first name */                                   \
    F(titul,      Name(10),      "Titul")                      /* title */                                        \
    F(podil,      Number(6, 2),  "Podíl na mzdě %")            /* wage share in a job, per cent */                \
    F(muz_zena,   Choice<Sex>,   "Pohlaví")                    /* sex */                                          \
    F(rod_cis,    Code(11),      "Rodné číslo")                /* birth number */                                 \
    F(rozen1,     Name(30),      "Rodné příjmení")             /* surname at birth */                             \
    F(rozen2,     Name(30),      "Další dřívější příjmení")    /* a further former surname */                     \
    F(dat_nar,    Day,           "Datum narození")             /* date of birth */                                \
    F(misto_na,   Name(30),      "Místo narození")             /* place of birth */                               \
    F(narod,      Name(10),      "Národnost")                  /* nationality */                                  \
    F(stat_pr,    Name(20),      "Státní příslušnost")         /* citizenship */                                  \
    F(stav,       Name(10),      "Rodinný stav")               /* marital status */                               \
    F(cislo_op,   Code(15),      "Číslo OP")                   /* number of the identity card */                  \
    F(ulice,      Name(40),      "Ulice")                      /* permanent address: street */                    \
    F(misto,      Name(40),      "Obec")                       /* town */                                         \
    F(psc,        Code(6),       "PSČ")                        /* postal code */                                  \
    F(okres,      Name(10),      "Okres")                      /* district */                                     \
    F(telefon,    Code(20),      "Telefon")                    /* telephone */                                    \
    F(telefon1,   Code(20),      "Další telefon")              /* a second telephone */                           \
    F(ulice_p,    Name(40),      "Ulice")                      /* temporary address: street */                    \
    F(misto_p,    Name(40),      "Obec")                       /* town */                                         \
    F(psc_p,      Code(6),       "PSČ")                        /* postal code */                                  \
    F(okres_p,    Name(10),      "Okres")                      /* district */                                     \
    F(telefon_p,  Code(20),      "Telefon")                    /* telephone */                                    \
    F(telefon1_p, Code(20),      "Další telefon")              /* a second telephone */                           \
    F(kod_vzd,    Code(1),       "Stupeň vzdělání")            /* a `cisvzdel.kod_vzd` */                         \
    F(vzd_vs,     Name(40),      "Vysoká škola")               /* the university attended */                      \
    F(vzd_str,    Name(40),      "Střední škola")              /* the secondary school attended */                \
    F(uc_obor,    Name(40),      "Učební obor")                /* the trade learnt */                             \
    F(zdrpoj,     Code(3),       "Zdravotní pojišťovna")       /* a `ciszdrpo.zdrpoj` */                          \
    F(platcezp,   Flag,          "Pojištěnec státu")           /* the state pays insurance for him */             \
    F(dopocetmm,  Flag,          "Dopočet do min. základu")    /* insurance topped up to the minimum */           \
    F(zps,        Code(1),       "Změněná pracovní schopnost") /* his reduced capacity to work */                 \
    F(dobazamrok, Integer(2),    "Dřívější zaměstnání, roky")  /* years employed before */                        \
    F(dobazamdny, Integer(3),    "Dřívější zaměstnání, dny")   /* and days */                                     \
    F(dat_nastvs, Day,           "Vojenská služba od")         /* start of military service */                    \
    F(dat_ukvs,   Day,           "Vojenská služba do")         /* its end */                                      \
    F(odbory,     Flag,          "Člen odborů")                /* member of a trade union */                      \
    F(dr_duch1,   Code(1),       "Druh důchodu")               /* kind of the pension drawn */                    \
    F(dat_duch1,  Day,           "Důchod přiznán od")          /* since when */                                   \
    F(dr_duch2,   Code(1),       "Druh druhého důchodu")       /* kind of a second pension */                     \
    F(dat_duch2,  Day,           "Druhý důchod přiznán od")    /* since when */                                   \
    F(danprohl,   Code(3),       "Prohlášení k dani")          /* signed the tax declaration: "ANO" */            \
    F(nezcazak,   Flag,          "Sleva na poplatníka")        /* the basic allowance of the taxpayer */          \
    F(nezcade,    Flag,          "Zvýhodnění na děti")         /* the allowance for children */                   \
    F(poc_deti,   Integer(2),    "Počet dětí")                 /* number of children */                           \
    F(pocdetida,  Integer(2),    "Dětí pro zvýhodnění")        /* those of them claimed */                        \
    F(pocdetiztp, Integer(2),    "Z toho dětí ZTP/P")          /* of those, holding the ZTP/P card */             \
    F(nezcaman,   Flag,          "Sleva na manžela/ku")        /* the allowance for the spouse */                 \
    F(jmeno_m,    Name(40),      "Jméno manžela/ky")           /* the spouse's name */                            \
    F(rod_cis_m,  Code(11),      "Rodné číslo manžela/ky")     /* the spouse's birth number */                    \
    F(zps_m,      Code(1),       "ZPS manžela/ky")             /* the spouse's reduced capacity to work */        \
    F(manztp,     Flag,          "Manžel/ka držitel ZTP/P")    /* the spouse holds the ZTP/P card */              \
    F(pricid,     Flag,          "Invalidita I./II. stupně")   /* allowance for a partial disability */           \
    F(pripid,     Flag,          "Invalidita III. stupně")     /* allowance for a full disability */              \
    F(drprztp,    Flag,          "Držitel průkazu ZTP/P")      /* allowance for holding the ZTP/P card */         \
    F(prstud,     Flag,          "Student")                    /* allowance for a student */                      \
    F(odpurok,    Number(10, 2), "Odpočet úroků z úvěru")      /* interest on a housing loan, off the tax base */ \
    F(texty,      Memo,          "Poznámka")                   /* notes */
KOLT_TABLE(Perzon, perzon, PERZON, "Personalistika")

/// An education level, as the Czech classification of education codes it by a letter; fixed, and only read.
#define CISVZDEL(F)                                            \
    F(nazev,   Name(40), "Vzdělání", Indexed) /* its name */   \
    F(kod_vzd, Code(1),  "Kód", Indexed)      /* its letter */
KOLT_TABLE(Cisvzdel, cisvzdel, CISVZDEL, "Stupně vzdělání")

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
