#pragma once

#include "store/declare.h"

namespace kolt {

/// An account of the chart; in tax records a column of the cash journal, or the heading of a group of columns.
#define UCTOSN(F)                                                                                                   \
    F(ucet,       Code(6),    "Účet", Indexed)               /* account number, or column ("1.01.") */              \
    F(nazev,      Name(40),   "Název účtu", Indexed)         /* name */                                             \
    F(nem,        Name(40),   "Název německy")               /* German name */                                      \
    F(ang,        Name(40),   "Název anglicky")              /* English name */                                     \
    F(zaverka,    Integer(3), "Řádek výkazu")                /* business: row of the full statements, 0 for none */ \
    F(zaverzkr,   Integer(3), "Řádek zkráceného výkazu")     /* business: row of the short statements */            \
    F(zaverkast,  Integer(3))                                /* the same two rows in the former mapping */          \
    F(zaverzkrst, Integer(3))                                                                                       \
    F(zavernevy,  Integer(3), "Řádek výkazu (nevýd.)")       /* non-profit: row of the full statements */           \
    F(zavernevz,  Integer(3), "Řádek zkr. výkazu (nevýd.)")  /* non-profit: row of the short statements */          \
    F(zaverropo,  Integer(3), "Řádek výkazu (ÚSC)")          /* public sector: row of the statements */             \
    F(zaverpri3,  Integer(3), "Řádek přílohy č.5")           /* public sector: row of annex 5 */                    \
    F(hosphlavni, Flag,       "Hlavní činnost")              /* main activity; business: not in the net turnover */ \
    F(korbru,     Flag,       "Korekce")                     /* goes to the correction column */                    \
    F(dodane,     Flag,       "Započítat do daně z příjmu")  /* counts into the income tax */                       \
    F(vzdyzakaz,  Flag,       "Vždy se zakázkou")            /* journal lines must name a job */                    \
    F(vzdystred,  Flag,       "Vždy se střediskem")          /* journal lines must name a centre */                 \
    F(papuct,     Code(10),   "Účet PAP")                    /* account of the public-sector statement */           \
    F(apo,        Code(1),    "Aktivní/Pasivní/Obojaký")     /* "A" asset, "P" liability, "O" either */             \
    F(pv,         Code(1),    "Příjem/Výdej")                /* tax records: "P" income, "V" expense */
KOLT_TABLE(Uctosn, uctosn, UCTOSN, "Účtová osnova")

/// An account of the public-sector statement (PAP).
#define PAPUCTY(F)                                                               \
    F(papuct,  Code(10),  "Účet PAP", Indexed)  /* account */                    \
    F(nazev,   Name(100), "Název")              /* name */                       \
    F(jensynt, Flag,      "Jen syntetický")     /* has no analytical accounts */
KOLT_TABLE(Papucty, papucty, PAPUCTY, "Účty PAP")

/// The turnovers of an account, alone or on one centre. Debits begin with `md`, credits with `d`.
#define UCT1(F)                                                                                      \
    F(ucet,     Code(6),  "Účet")                  /* account */                                     \
    F(stred,    Code(5),  "Středisko", Indexed)    /* centre, or none */                             \
    F(mdpoc,    Money,    "Počáteční stav MD")     /* opening balance, as entered */                 \
    F(dpoc,     Money,    "Počáteční stav D")                                                        \
    F(mdote,    Money,    "Otevírací zápisy MD")   /* turnover of period "00" */                     \
    F(dote,     Money,    "Otevírací zápisy D")                                                      \
    F(md01,     Money,    "Období 01 MD")          /* turnover of each month of the business year */ \
    F(d01,      Money,    "Období 01 D")                                                             \
    F(md02,     Money,    "Období 02 MD")                                                            \
    F(d02,      Money,    "Období 02 D")                                                             \
    F(md03,     Money,    "Období 03 MD")                                                            \
    F(d03,      Money,    "Období 03 D")                                                             \
    F(md04,     Money,    "Období 04 MD")                                                            \
    F(d04,      Money,    "Období 04 D")                                                             \
    F(md05,     Money,    "Období 05 MD")                                                            \
    F(d05,      Money,    "Období 05 D")                                                             \
    F(md06,     Money,    "Období 06 MD")                                                            \
    F(d06,      Money,    "Období 06 D")                                                             \
    F(md07,     Money,    "Období 07 MD")                                                            \
    F(d07,      Money,    "Období 07 D")                                                             \
    F(md08,     Money,    "Období 08 MD")                                                            \
    F(d08,      Money,    "Období 08 D")                                                             \
    F(md09,     Money,    "Období 09 MD")                                                            \
    F(d09,      Money,    "Období 09 D")                                                             \
    F(md10,     Money,    "Období 10 MD")                                                            \
    F(d10,      Money,    "Období 10 D")                                                             \
    F(md11,     Money,    "Období 11 MD")                                                            \
    F(d11,      Money,    "Období 11 D")                                                             \
    F(md12,     Money,    "Období 12 MD")                                                            \
    F(d12,      Money,    "Období 12 D")                                                             \
    F(mdzav,    Money,    "Závěrkové operace MD")  /* turnover of any other period */                \
    F(dzav,     Money,    "Závěrkové operace D")                                                     \
    F(mdkon,    Money,    "Celkem 01-12 MD")       /* sum of the twelve months */                    \
    F(dkon,     Money,    "Celkem 01-12 D")                                                          \
    F(mdmin,    Money,    "Minulé období MD")      /* state in the previous year */                  \
    F(dmin,     Money,    "Minulé období D")                                                         \
    F(zustatek, Money,    "Zůstatek", Indexed)     /* final balance, positive on the debit side */   \
    F(opravil,  Name(30), "Opravil")               /* who changed it last */                         \
    F(datopr,   Moment,   "Opraveno")              /* and when */                                    \
    F(zauct,    Flag,     "Založen zaúčtováním")   /* made by a posting to an account it lacked */
KOLT_TABLE(Uct1, uct1, UCT1, "Soubor účtů", Index{ucet, stred})

/// An off-balance account, alone or on one centre.
#define UCT6(F)                                                       \
    F(ucet,     Code(6),  "Účet")               /* account */         \
    F(stred,    Code(5),  "Středisko")          /* centre, or none */ \
    F(nazev,    Name(40), "Název účtu")         /* name */            \
    F(mdpoc,    Money,    "Počáteční stav MD")  /* opening balance */ \
    F(dpoc,     Money,    "Počáteční stav D")                         \
    F(kcs,      Money,    "Obrat MD")           /* debit turnover */  \
    F(kcsd,     Money,    "Obrat D")            /* credit turnover */ \
    F(zustatek, Money,    "Zůstatek")           /* final balance */
KOLT_TABLE(Uct6, uct6, UCT6, "Seznam podrozvahových účtů", Index{ucet, stred})

/// A movement on an off-balance account, as the predecessor kept them.
#define UCT7(F)                                                                    \
    F(datum,   Day,       "Datum", Indexed)      /* date of the movement */          \
    F(doklad,  Code(10),  "Doklad", Indexed)     /* document number */               \
    F(ucet,    Code(6),   "Účet", Indexed)       /* off-balance account */           \
    F(stred,   Code(5),   "Středisko")           /* centre, or none */               \
    F(obsah,   Name(100), "Obsah")               /* content */                       \
    F(kcs,     Money,     "Částka MD")           /* on the debit side */             \
    F(kcsd,    Money,     "Částka D")            /* on the credit side */
KOLT_TABLE(Uct7, uct7, UCT7, "Evidence podrozvahy")

/// The company's income tax return, one record, as the predecessor kept it.
#define UCT4(F)                                                                                     \
    F(slevyrucne, Integer(1), "Slevy na dani zadány ručně")  /* 1 no, 2 yes */                        \
    F(pausalem,   Integer(1), "Výdaje paušálem")             /* 1 no, 2 yes */                        \
    F(pausalem9,  Integer(1), "Výdaje z pronájmu paušálem")  /* 1 no, 2 yes */                        \
    F(odc1pop,    Name(100),  "Odčitatelná položka 1")       /* what the first deduction is */        \
    F(odc2pop,    Name(100),  "Odčitatelná položka 2")                                                \
    F(odc3pop,    Name(100),  "Odčitatelná položka 3")                                                \
    F(odc4pop,    Name(100),  "Odčitatelná položka 4")                                                \
    F(odc5pop,    Name(100),  "Odčitatelná položka 5")                                                \
    F(odc6pop,    Name(100),  "Odčitatelná položka 6")
KOLT_TABLE(Uct4, uct4, UCT4, "Daňové přiznání")

/// What a document has in every journal. Its source document points to it by `id_denik`.
#define JOURNAL_DOCUMENT(F)                                                                                   \
    F(datum,     Day,       "Datum")                   /* date of the entry */                                \
    F(datpripad, Day,       "Dat.případu", Indexed)    /* date of the accounting case */                      \
    F(obdobi,    Code(2),   "Období", Indexed)         /* period: "00" opening, "01" to "12", "13" closing */ \
    F(druh,      Code(3),   "Druh", Indexed)           /* document kind */                                    \
    F(doklad,    Code(10),  "Č.dokladu", Indexed)      /* document number */                                  \
    F(obsah,     Name(100), "Obsah dokladu", Indexed)  /* content */                                          \
    F(firma,     Name(100), "Firma", Indexed)          /* partner's name */                                   \
    F(variabil,  Code(10),  "Variabilní symbol")       /* variable symbol */                                  \
    F(poznamka,  Name(100), "Poznámka", Indexed)       /* note */                                             \
    F(kcs,       Money,     "Částka Kč", Indexed)      /* total */                                            \
    F(schvaleno, Flag,      "Schváleno", Indexed)      /* approved; only then it enters the turnovers */      \
    F(zdroj,     Name(30),  "Zdroj")                   /* title of the register that posted it */             \
    F(stara,     Flag,      "Uzavřené období")         /* of a closed period */                               \
    F(archiv,    Flag,      "Archiv")                  /* of the archive */

/// What a line has in every journal.
#define JOURNAL_LINE(F)                                                      \
    F(stred,    Code(5),   "Středisko")  /* cost centre */                   \
    F(zakazka,  Code(10),  "Zakázka")    /* job */                           \
    F(aktivita, Code(10),  "Aktivita")   /* activity */                      \
    F(sklad,    Code(3),   "Sklad")      /* warehouse */                     \
    F(variabil, Code(10),  "VS")         /* variable symbol */               \
    F(text,     Name(100), "Text")       /* description */                   \
    F(kcs,      Money,     "Kč")         /* amount, which may be negative */

/// Journal document of full bookkeeping.
#define UCT2(F)                                                                                       \
    JOURNAL_DOCUMENT(F)                                                                               \
    F(puvsloz, Flag)     /* was a compound entry in imported data */                                  \
    F(rucne,   Flag)     /* its lines are as a user corrected them, or as another program wrote them, \
                            not as this one posts its document */
// The turnovers are summed by the period of each document.
KOLT_TABLE(Uct2, uct2, UCT2, "Účetní deník", KeptKey{obdobi})
KOLT_TABLE(Uct2c, uct2c, UCT2, "Účetní deník - archiv")

/// Journal line: one amount, debited to `md` and credited to `d`.
#define UCT2_LINE(F, Header)                                       \
    F(id_hlava, Parent<Header>)                                    \
    F(md,       Code(6), "Má dáti", Indexed)  /* debit account */  \
    F(d,        Code(6), "Dal", Indexed)      /* credit account */ \
    JOURNAL_LINE(F)
#define UCT2R(F) UCT2_LINE(F, Uct2)
#define UCT2RC(F) UCT2_LINE(F, Uct2c)
// And by the accounts and the centre of each line.
KOLT_TABLE(Uct2r, uct2r, UCT2R, "Řádky účetního deníku", KeptKey{md, d, stred})
KOLT_TABLE(Uct2rc, uct2rc, UCT2RC, "Řádky účetního deníku - archiv")

/// What a document has in both journals of tax records.
#define TAX_RECORDS_DOCUMENT(F)                           \
    JOURNAL_DOCUMENT(F)                                   \
    F(stred,    Code(5),  "Středisko")  /* cost centre */ \
    F(zakazka,  Code(10), "Zakázka")    /* job */         \
    F(aktivita, Code(10), "Aktivita")   /* activity */

/// What a line has in both journals of tax records. The last three fields name a receivable or payable.
#define TAX_RECORDS_LINE(F)                                                                     \
    F(sloupec,  Code(6), "Sloupec", Indexed)  /* column, an `ucet` of the chart */              \
    JOURNAL_LINE(F)                                                                             \
    F(pv,       Code(1), "P/V")               /* "P" income, "V" expense */                     \
    F(sparevid, Code(3))                      /* pairing code of the register, such as "FAK" */ \
    F(id_evid,  Link)                         /* the document in that register */

/// Tax records: a money document in the cash journal.
KOLT_TABLE(Uct8, uct8, TAX_RECORDS_DOCUMENT, "Peněžní deník")

/// A line of the cash journal; it names the document that it pays.
#define UCT8R(F)              \
    F(id_hlava, Parent<Uct8>) \
    TAX_RECORDS_LINE(F)
KOLT_TABLE(Uct8r, uct8r, UCT8R, "Řádky peněžního deníku", Index{id_evid})

/// Tax records: a receivable or payable in the journal of expected entries.
#define UCT9(F)                                                                                  \
    TAX_RECORDS_DOCUMENT(F)                                                                      \
    F(real_kcs, Money, "Realizováno")  /* the part already paid */                               \
    F(id_evid,  Link)                  /* the receivable or payable */                           \
    F(id_plat,  Link)                  /* its payment row that settles a rounding difference */  \
    F(id_plakr, Link)                  /* its payment row that settles an exchange difference */
KOLT_TABLE(Uct9, uct9, UCT9, "Deník očekávaných zápisů")

/// An expected entry in one column.
#define UCT9R(F)                                                   \
    F(id_hlava, Parent<Uct9>)                                      \
    TAX_RECORDS_LINE(F)                                            \
    F(real_kcs, Money, "Realizováno")  /* the part already paid */
KOLT_TABLE(Uct9r, uct9r, UCT9R, "Řádky deníku očekávaných zápisů", Index{id_evid})

/// The attachment 5 of a public-sector organisation's statements, as the predecessor kept it.
#define PRI5(F)                                          \
    F(rok,   Code(4),  "Rok")    /* the year it is of */ \
    F(nazev, Name(60), "Název")  /* its title */
KOLT_TABLE(Pri5, pri5, PRI5, "Příloha 5")

/// A line of the attachment 5.
#define PRI5E(F)                                                  \
    F(id_hlava, Parent<Pri5>)                                     \
    F(radek,    Code(6),  "Řádek")   /* the line's mark */        \
    F(nazev,    Name(60), "Název")   /* what it tells of */       \
    F(kcs,      Money,    "Částka")  /* its amount */             \
    F(e_t,      Memo,     "Text")    /* its text */
KOLT_TABLE(Pri5e, pri5e, PRI5E, "Řádky přílohy 5")

} // namespace kolt
