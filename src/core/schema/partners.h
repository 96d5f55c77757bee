#pragma once

#include "store/declare.h"

namespace kolt {

/// What the tax authority says of a VAT payer.
enum class Reliability { NotTested = 0, Reliable = 1, Unreliable = 2, NotRegistered = 9 };

/// The terms of trade, which a partner can take over from a partner group.
#define TRADE_TERMS(F)                                                                                    \
    F(censkup,   Code(1),      "Cen. skupina", Indexed)        /* price group */                          \
    F(splatdnu,  Integer(3),   "Splatnost dnů")                /* days until due */                       \
    F(rabat,     Number(4, 1), "Rabat %")                      /* rebate */                               \
    F(penale,    Number(6, 3), "Penále %")                     /* contractual penalty for a day */        \
    F(kredityc,  Money,        "Kredit celkem")                /* credit limit */                         \
    F(skontoano, Flag,         "Individuální přirážka/sleva")  /* has a document surcharge or discount */ \
    F(skonto,    Code(2),      "Kód přirážky/slevy")           /* its code */                             \
    F(skontopr,  Number(6, 1), "Přirážka/sleva %")             /* its percentage */                       \
    F(oscislo,   Code(8),      "Os. číslo obchodníka")         /* salesperson's personal number */        \
    F(prijmeni,  Name(20),     "Obchodník")                    /* and surname */

/// A bank account. The partner's own fields mirror the main one.
#define PARTNER_BANK_ACCOUNT(F)                                                      \
    F(banka, Name(40), "Banka")              /* bank's name */                       \
    F(ucet,  Code(40), "Účet", Indexed)      /* number, a slash and the bank code */ \
    F(iban,  Code(34), "IBAN", Indexed)                                              \
    F(bic,   Code(11), "BIC")                                                        \
    F(spec,  Code(10), "Specifický symbol")  /* specific symbol */                   \
    F(mena,  Code(10), "Měna")               /* currency */

/// Business partner. Documents point to it by `ico`.
#define CISICO(F)                                                                                                      \
    F(ico,        Code(10),   "IČO", Indexed)                    /* registration number, or another designation */     \
    F(zakcislo,   Code(10),   "Zákaznické číslo", Indexed)       /* customer number */                                 \
    F(nazev,      Name(50),   "Název", Indexed)                  /* name */                                            \
    F(nazev2,     Name(50),   "Název 2")                         /* its continuation */                                \
    F(typfy,      Name(20),   "Typ organizace")                  /* legal form */                                      \
    F(ulice,      Name(40),   "Ulice", Indexed)                  /* postal address: street */                          \
    F(psc,        Code(8),    "PSČ")                             /* postal code */                                     \
    F(misto,      Name(40),   "Místo", Indexed)                  /* place */                                           \
    F(stat,       Name(40),   "Stát")                            /* country */                                         \
    F(kod2,       Code(2),    "Kód státu")                       /* country code */                                    \
    F(druulice,   Name(40),   "Sídlo - ulice")                   /* registered seat: street */                         \
    F(drupsc,     Code(8),    "Sídlo - PSČ")                     /* postal code */                                     \
    F(drumisto,   Name(40),   "Sídlo - místo")                   /* place */                                           \
    F(drutelefon, Code(40),   "Sídlo - telefon")                 /* telephone */                                       \
    F(telefon,    Code(40),   "Telefon")                         /* telephones */                                      \
    F(telefon2,   Code(40),   "Telefon 2")                                                                             \
    F(telefon3,   Code(40),   "Telefon 3")                                                                             \
    F(telefax,    Code(40),   "Fax")                                                                                   \
    F(email,      Code(40),   "E-mail")                                                                                \
    F(ejmeno,     Name(20),   "Jméno k e-mailu")                 /* first name of the addressee */                     \
    F(eprijmeni,  Name(40),   "Příjmení k e-mailu")              /* surname of the addressee */                        \
    F(internet,   Code(40),   "Internet")                        /* web address */                                     \
    F(poznamka,   Name(40),   "Poznámka")                        /* note */                                            \
    F(dic,        Code(20),   "DIČ", Indexed)                    /* VAT number */                                      \
    F(platcedph,  Flag,       "Plátce DPH", Indexed)             /* VAT payer */                                       \
    F(finurad,    Name(60),   "Finanční úřad")                   /* workplace of the tax office */                     \
    PARTNER_BANK_ACCOUNT(F)                                                                                            \
    F(prijemce,   Name(40),   "Příjemce")                        /* mirror of the main contact: its name */            \
    F(prijemce2,  Name(100),  "Adresa příjemce")                 /* and its address */                                 \
    F(skupina,    Code(3),    "Skupina", Indexed)                /* "ODB" customer, "DOD" supplier, "OST", "DE1"... */ \
    F(grupa,      Code(3),    "Grupa", Indexed)                  /* partner group */                                   \
    TRADE_TERMS(F)                                                                                                     \
    F(foruhr,     Name(15),   "Forma úhrady")                    /* usual payment form */                              \
    F(doprava,    Name(15),   "Doprava")                         /* usual transport */                                 \
    F(termdod,    Integer(3), "Termín dodání")                   /* delivery term */                                   \
    F(lkredity,   Flag,       "Zobrazit kredit")                 /* show the credit when selling */                    \
    F(kredityp,   Money,      "Nečerpaný kredit")                /* undrawn credit */                                  \
    F(pohledavkc, Money,      "Pohledávky celkem")               /* unpaid receivables */                              \
    F(pohledavkp, Money,      "Pohledávky po splatnosti")        /* those past due */                                  \
    F(zavazkyc,   Money,      "Závazky celkem")                  /* unpaid payables */                                 \
    F(zavazkyp,   Money,      "Závazky po splatnosti")           /* those past due */                                  \
    F(dluzi,      Money,      "Dluží", Indexed)                  /* receivables less payables */                       \
    F(nezaplatil, Money,      "Nezaplatil", Indexed)             /* the same, past due */                              \
    F(datumprep,  Day,        "Stav pohledávek a závazků ke dni") /* when the debts were last recalculated */          \
    F(poslstyk,   Day,        "Poslední styk")                   /* date of the last document */                       \
    F(reliable,   Choice<Reliability>, "Spolehlivost", Indexed)  /* as a VAT payer */                                  \
    F(dat_test,   Moment,     "Otestováno")                      /* when that was last tested */                       \
    F(dat_zvere,  Day,        "Zveřejněno")                      /* when the unreliability was published */            \
    F(tester,     Name(30),   "Otestoval")                       /* who ran the test */                                \
    F(fu,         Code(10),   "Číslo FÚ")                        /* tax office in the test's answer */                 \
    F(insol,      Flag,       "Insolvence")                      /* listed in the insolvency register */               \
    F(eko,        Flag,       "EKO")                             /* listed in the packaging scheme */                  \
    F(poslimail,  Flag,       "Doklady e-mailem", Indexed)       /* gets documents by e-mail */                        \
    F(odbcarkod,  Flag,       "Čárové kódy odběratele")          /* delivery notes carry its bar codes */              \
    F(eshop,      Flag,       "Z e-shopu")                       /* came from the e-shop */                            \
    F(idkup,      Code(22),   "ID kupujícího")                   /* buyer's identifier for EDI */                      \
    F(eankup,     Code(22),   "EAN kupujícího")                  /* buyer's EAN for EDI */                             \
    F(mezorg,     Code(2),    "Mezinárodní organizace")          /* code in the public-sector statement */             \
    F(stitky,     Name(250),  "Štítky", Indexed)                 /* its labels, as text */                             \
    F(texty,      Memo,       "Texty")                           /* free texts */                                      \
    F(logo,       Code(250),  "Logo")                            /* picture file */                                    \
    F(logoi,      Memo,       "Logo na internetu")               /* web address of the picture */                      \
    F(iddavka,    Link)                                        /* transfer batch that brought it; 0 once saved here */
KOLT_TABLE(Cisico, cisico, CISICO, "Číselník organizací")

/// A partner's contact or delivery place.
#define CISICOK(F)                                                                         \
    F(id_hlava, Parent<Cisico>)                                                            \
    F(kontakt,  Name(40), "Kontakt", Indexed)  /* the name by which documents choose it */ \
    F(titul,    Name(10), "Titul")             /* title */                                 \
    F(jmeno,    Name(20), "Jméno")             /* first name */                            \
    F(prijmeni, Name(40), "Příjmení")          /* surname */                               \
    F(nazev,    Name(50), "Název")             /* name of the delivery place */            \
    F(ulice,    Name(40), "Ulice")             /* street */                                \
    F(psc,      Code(6),  "PSČ")               /* postal code */                           \
    F(misto,    Name(40), "Místo")             /* place */                                 \
    F(stat,     Name(40), "Stát")              /* country */                               \
    F(telefon,  Code(40), "Telefon")                                                       \
    F(email,    Code(40), "E-mail")                                                        \
    F(poznamka, Name(40), "Poznámka")          /* note */                                  \
    F(hlavni,   Flag,     "Hlavní")            /* the main contact */                      \
    F(eanmisto, Code(22), "EAN místa")         /* EAN of the delivery place */             \
    F(gps,      Code(40), "GPS")               /* its position */
KOLT_TABLE(Cisicok, cisicok, CISICOK, "Kontakty")

/// A partner's bank account.
#define CISICOBU(F)                                                                   \
    F(id_hlava,  Parent<Cisico>)                                                      \
    PARTNER_BANK_ACCOUNT(F)                                                           \
    F(hlavni,    Flag, "Hlavní")        /* the main account */                        \
    F(zverejnen, Flag, "Zveřejněn")     /* published in the register of VAT payers */ \
    F(datzareg,  Day,  "Zveřejněn od")  /* when it was published */                   \
    F(datodreg,  Day,  "Zveřejněn do")  /* when it was withdrawn */
KOLT_TABLE(Cisicobu, cisicobu, CISICOBU, "Bankovní účty organizací")

/// Partner group.
#define CISGRUP(F)                                   \
    F(grupa, Code(3),  "Grupa", Indexed)  /* code */ \
    F(nazev, Name(40), "Název", Indexed)  /* name */ \
    TRADE_TERMS(F)
KOLT_TABLE(Cisgrup, cisgrup, CISGRUP, "Grupy organizací")

/// A label that partners can be given.
#define CISSTIT(F)                                                                                     \
    F(nazev,     Name(30), "Štítek", Indexed)  /* name */                                              \
    F(barvatext, Code(7),  "Barva textu")      /* text colour as "#rrggbb"; empty for the usual one */ \
    F(barvapoz,  Code(7),  "Barva pozadí")     /* background colour */
KOLT_TABLE(Cisstit, cisstit, CISSTIT, "Číselník štítků")

/// A label given to a partner.
#define STITKY(F)                                 \
    F(id_hlava,  Parent<Cisico>)                  \
    F(id_stitek, Link)            /* the label */
KOLT_TABLE(Stitky, stitky, STITKY, "Štítky organizací", Index{id_stitek})

} // namespace kolt
