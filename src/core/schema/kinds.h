#pragma once

#include "store/declare.h"

namespace kolt {

/// The accounts that a kind posts to, in pairs of debit (`md`) and credit (`d`).
/// The suffix is a VAT slot: 22 the basic rate, 5 and 3 the first and second reduced rate, osv exempt, 0 zero rate.
#define CISDOKL_ACCOUNTS(F)                                                                               \
    F(md,        Code(6), "Má dáti", Indexed)            /* the total, or the sum of the bases */         \
    F(d,         Code(6), "Dal", Indexed)                                                                 \
    F(md22,      Code(6), "Základ základní DPH - MD")    /* base at the basic rate */                     \
    F(d22,       Code(6), "Základ základní DPH - D")                                                      \
    F(md5,       Code(6), "Základ 1. snížené DPH - MD")  /* base at the first reduced rate */             \
    F(d5,        Code(6), "Základ 1. snížené DPH - D")                                                    \
    F(md3,       Code(6), "Základ 2. snížené DPH - MD")  /* base at the second reduced rate */            \
    F(d3,        Code(6), "Základ 2. snížené DPH - D")                                                    \
    F(mdosv,     Code(6), "Částka osvobozeno - MD")      /* exempt amount */                              \
    F(dosv,      Code(6), "Částka osvobozeno - D")                                                        \
    F(md0,       Code(6), "Částka 0% - MD")              /* amount outside VAT */                         \
    F(d0,        Code(6), "Částka 0% - D")                                                                \
    F(dan22md,   Code(6), "Základní DPH - MD")           /* tax at the basic rate */                      \
    F(dan22d,    Code(6), "Základní DPH - D")                                                             \
    F(dan5md,    Code(6), "1. snížená DPH - MD")         /* tax at the first reduced rate */              \
    F(dan5d,     Code(6), "1. snížená DPH - D")                                                           \
    F(dan3md,    Code(6), "2. snížená DPH - MD")         /* tax at the second reduced rate */             \
    F(dan3d,     Code(6), "2. snížená DPH - D")                                                           \
    F(zalohamd,  Code(6), "Odečet zálohy - MD")          /* an advance deducted in an invoice */          \
    F(zalohad,   Code(6), "Odečet zálohy - D")                                                            \
    F(danzal1md, Code(6))                                /* tax on advances; only carried for old data */ \
    F(danzal1d,  Code(6))                                                                                 \
    F(danzal2md, Code(6))                                                                                 \
    F(danzal2d,  Code(6))

/// The kinds of the documents that pay a document of this kind, or are made from it.
#define CISDOKL_RELATED_KINDS(F)                                                                                       \
    F(drzaphot,   Code(3), "DD při platbě v hotovosti")                                   /* payment in cash */        \
    F(drzapban,   Code(3), "DD při platbě přes banku")                                    /* payment by bank */        \
    F(drzapzap,   Code(3), "DD při platbě zápočtem")                                      /* payment by set-off */     \
    F(drzalhot,   Code(3), "DD při platbě zálohové faktury v hotovosti")            /* advance invoice paid in cash */ \
    F(drzalban,   Code(3), "DD při platbě zálohové faktury přes banku")             /* advance invoice paid by bank */ \
    F(drzalzap,   Code(3), "DD při platbě zálohové faktury zápočtem")            /* advance invoice paid by set-off */ \
    F(drkonfak,   Code(3), "DD pro konečnou fakturu podle zálohové faktury")         /* final invoice of an advance */ \
    F(drdzalhot,  Code(3), "DD pro aut. generování do ev. záloh při platbě v hotovosti")  /* tax advance, cash */      \
    F(drdzalban,  Code(3), "DD pro aut. generování do ev. záloh při platbě přes banku")   /* tax advance, bank */      \
    F(drdfakdl,   Code(3), "DD při tvorbě faktury z dodacího listu")                  /* invoice of a delivery note */ \
    F(drdfakobj,  Code(3), "DD při tvorbě faktury z objednávky")                          /* invoice of an order */    \
    F(drddlobj,   Code(3), "DD při tvorbě dodacího listu z objednávky")                /* delivery note of an order */ \
    F(drdzalobj,  Code(3), "DD při tvorbě zálohové faktury z objednávky")            /* advance invoice of an order */ \
    F(drdfakzak,  Code(3), "DD při tvorbě faktury ze zakázky")                            /* invoice of a job */       \
    F(drdfakvyd,  Code(3), "DD při tvorbě výdejky z ceníkové faktury")                  /* issue note of an invoice */ \
    F(drdkorv,    Code(3), "DD při generování korekční nebo výrobní výdejky")             /* correcting issue note */  \
    F(drdkorp,    Code(3), "DD při generování korekční nebo výrobkové příjemky")        /* correcting stock receipt */ \
    F(drdobjnv,   Code(3), "DD při generování objednávky z nabídky vystavené")          /* order of an issued offer */ \
    F(drddlnv,    Code(3), "DD při generování dodacího listu z nabídky vystavené")     /* delivery note of an offer */ \
    F(drdobjpv,   Code(3), "DD při generování objednávky z poptávky vystavené")           /* order of an inquiry */    \
    F(drdobjnp,   Code(3), "DD při generování objednávky z nabídky přijaté")           /* order of a received offer */ \
    F(drdcasv,    Code(3), "DD při tvorbě výdejky z prodejky")                      /* issue note of a till receipt */ \
    F(drdcasf,    Code(3), "DD při tvorbě faktury z prodejky")                         /* invoice of a till receipt */ \
    F(drdphot,    Code(3), "DD vklad hotovosti do kasy")                                  /* cash put into the till */ \
    F(drdvhot,    Code(3), "DD odvod hotovosti z kasy")                                 /* cash taken from the till */ \
    F(drdthot,    Code(3), "DD pro tržby v kase - hotovost")                              /* cash takings */           \
    F(drdpkar,    Code(3), "DD pro tržby v kase - platba kartou (VUD)")           /* card takings, general document */ \
    F(drdpkaf,    Code(3), "DD pro tržby v kase - platba kartou (VF)")                    /* card takings, invoice */  \
    F(drdpkcb,    Code(3), "DD pro cashback - pokl.doklad")                               /* cash-back paid out */     \
    F(drdpkcbp,   Code(3), "DD pro cashback - pohledávka (VUD)")                     /* its claim, general document */ \
    F(drdpkcbx,   Code(3), "DD pro cashback - pohledávka (VF)")                           /* its claim, invoice */     \
    F(drdpsr,     Code(3), "DD pro převodku")                                             /* transfer note */          \
    F(drsamod,    Code(3), "DD pro samovyměření DPH")                                     /* VAT self-assessment */    \
    F(drhvzisk,   Code(3), "DD pro haléřové vyrovnání ZISK")                              /* rounding gain */          \
    F(drhvztrata, Code(3), "DD pro haléř. vyrovnání ZTRÁTA")                              /* rounding loss */          \
    F(drkrzisk,   Code(3), "DD pro kurzové rozdíly ZISK")                                 /* exchange gain */          \
    F(drkrztrata, Code(3), "DD pro kurzové rozdíly ZTRÁTA")                               /* exchange loss */

/// Document kind: it decides a document's number series, posting and VAT defaults.
#define CISDOKL(F)                                                                                                     \
    F(druh,       Code(3),    "Druh", Indexed)                        /* kind code */                                  \
    F(skupina,    Code(3),    "Skupina", Indexed)                     /* document group: "FV", "PP", "X", "D." ... */  \
    F(nazev,      Name(40),   "Název dokladu", Indexed)               /* name */                                       \
    F(cisrada,    Code(3),    "Čís.řada", Indexed)                    /* number series */                              \
    F(pobocka,    Integer(2), "Pobočka", Indexed)                     /* branch, 0 for the head office */              \
    F(typorg,     Integer(1), "Typ organizace")                       /* organisation type it was made for */          \
    F(prihrano,   Flag,       "Importováno")                          /* added by the last upgrade */                  \
    CISDOKL_ACCOUNTS(F)                                                                                                \
    F(sloupec,    Code(6),    "Sloupec", Indexed)                     /* tax records: column of the cash journal */    \
    F(pohlzav,    Flag,       "Vazba na pohledávky/závazky")        /* tax records: use the paid document's columns */ \
    F(zapdo,      Integer(2), "Započítat do daně")                    /* section of the income tax act, 1 for none */  \
    CISDOKL_RELATED_KINDS(F)                                                                                           \
    F(dozaznamu,  Flag,       "Zahrnout do záznamní povinnosti")      /* enters the VAT records */                     \
    F(ex,         Code(2),    "Typ dokladu (aut. fakturace)")         /* VAT document type of generated invoices */    \
    F(kodpln,     Code(1),    "Kód plnění (aut. fakturace)")          /* their supply code */                          \
    F(ex2,        Code(2),    "Typ dokladu")                          /* VAT document type of a new document */        \
    F(kodpln2,    Code(1),    "Kód plnění")                           /* its supply code */                            \
    F(narok2,     Code(1),    "Nárok")                                /* its right to deduct */                        \
    F(typzmenymd, Code(10),   "Typ Změny MD")                         /* its change type, debit side */                \
    F(typzmenyd,  Code(10),   "Typ Změny D")                          /* its change type, credit side */               \
    F(notkont,    Flag,       "Nenačítat kontace ze skladové karty")  /* ignore the accounts of stock cards */         \
    F(id_provoz,  Integer(6), "Provozovna")                           /* sales registration: premises */               \
    F(id_pokl,    Code(40),   "Pokladní zařízení")                    /* sales registration: cash device */
KOLT_TABLE(Cisdokl, cisdokl, CISDOKL, "Dokladová řada")

/// Number series.
#define CISRADY(F)                                                                                             \
    F(cisrada,  Code(3),    "Čís.řada", Indexed)            /* series code */                                  \
    F(skupina,  Code(3),    "Skupina", Indexed)             /* document group; "." stands for any character */ \
    F(nazev,    Name(40),   "Název číselné řady", Indexed)  /* name */                                         \
    F(citac,    Code(10),   "Čítač", Indexed)               /* the last number given, complete */              \
    F(pevna,    Integer(1), "Pevná část")                   /* leading characters that never change */         \
    F(pobocka,  Integer(2), "Pobočka", Indexed)             /* branch */                                       \
    F(prihrano, Flag,       "Importováno")                  /* added by the last upgrade */
KOLT_TABLE(Cisrady, cisrady, CISRADY, "Číselník číselných řad")

/// Change type of the public-sector statement (PAP), and the registers that offer it.
/// A field of directions holds "P" (in), "V" (out) or both.
#define PAPZMENY(F)                                                                               \
    F(zmena, Code(10),  "Typ změny", Indexed)  /* code */                                         \
    F(nazev, Name(100), "Název")               /* name */                                         \
    F(lmd,   Flag,      "Má dáti")             /* for the debit side, else for the credit side */ \
    F(ledz,  Flag,      "Daňové zálohy")       /* tax advances */                                 \
    F(edzpv, Code(2))                          /* their directions */                             \
    F(lpok,  Flag,      "Pokladna")            /* cash book */                                    \
    F(pokpv, Code(2))                          /* its directions */                               \
    F(lban,  Flag,      "Banka")               /* bank statements */                              \
    F(banpv, Code(2))                          /* their directions */                             \
    F(lzap,  Flag,      "Zápočty")             /* set-offs */                                     \
    F(zappv, Code(2))                          /* their directions */                             \
    F(lzav,  Flag,      "Závazky")             /* payables */                                     \
    F(lpoh,  Flag,      "Pohledávky")          /* receivables */                                  \
    F(lsamo, Flag,      "Samovyměření DPH")    /* VAT self-assessment */                          \
    F(lpri,  Flag,      "Příjemky")            /* stock receipts */                               \
    F(lvyd,  Flag,      "Výdejky")             /* stock issues */
KOLT_TABLE(Papzmeny, papzmeny, PAPZMENY, "Typy změn PAP")

} // namespace kolt
