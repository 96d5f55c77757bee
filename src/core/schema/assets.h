#pragma once

#include "store/declare.h"

namespace kolt::types {

/// Amounts of the asset cards are typed with up to ten whole digits.
inline constexpr auto AssetAmount = Number(12, 2);

} // namespace kolt::types

namespace kolt {

/// How a depreciation group computes tax depreciation.
enum class DepreciationMethod {
    StraightLine = 1, ///< evenly over the years
    Accelerated,      ///< by coefficients, falling
    None,             ///< nothing is computed
    Intangible,       ///< evenly over the months
    Extraordinary,    ///< evenly over the months, by the first-year and further rates
};

// clang-format off
/// Asset class: groups fixed assets for accounting, and names the kind under which their depreciation is booked.
#define MAJTRI(F)                                                                                       \
    F(trida, Code(2),    "Třída", Indexed)   /* class code */                                          \
    F(nazev, Name(40),   "Název", Indexed)   /* name */                                                \
    F(typ,   Integer(1), "Typ majetku")      /* 1 intangible, 2 tangible, 3 tangible not depreciated */ \
    F(odpdr, Code(3),    "Druh", Indexed)    /* document kind of group "X" of the depreciation */       \
    F(radek, Code(3),    "V přehledu")       /* tax records: the line of the overview of assets */
KOLT_TABLE(Majtri, majtri, MAJTRI, "Třídy majetku")

/// Depreciation group: the period, the method and the rates of tax depreciation.
#define MAJSKU(F)                                                                                           \
    F(skupina,   Code(6),      "Skupina", Indexed)         /* code; "K1" and "K2" begin the extraordinary */ \
    F(nazev,     Name(40),     "Název", Indexed)           /* name */                                       \
    F(doba,      Integer(3),   "Doba", Indexed)            /* period: months for methods 4 and 5, else years */ \
    F(zpvypoctu, Choice<DepreciationMethod>, "Způsob")     /* method */                                     \
    F(sazba1,    Number(5, 2), "1. rok", Indexed)          /* first-year rate, or coefficient */            \
    F(sazba2,    Number(5, 2), "Další", Indexed)           /* further years */                              \
    F(sazba_z,   Number(5, 2), "Zvýšená", Indexed)         /* after a technical improvement */              \
    F(zvysproc,  Integer(2),   "Zvýšení 1. rok", Indexed)  /* accelerated: first year raised by % of price */
KOLT_TABLE(Majsku, majsku, MAJSKU, "Odpisové skupiny pro hmotný a nehmotný majetek")


/// Fixed-asset card.
#define MAJ1(F)                                                                                                   \
    F(invent,     Code(10),     "Invent.číslo", Indexed)     /* inventory number */                              \
    F(nazev,      Name(40),     "Název", Indexed)            /* name */                                          \
    F(trida,      Code(2),      "Třída", Indexed)            /* asset class */                                   \
    F(skupina,    Code(6),      "Odpis.sk.", Indexed)        /* depreciation group */                            \
    F(jkpov,      Code(12),     "Pol.saz.")                  /* nomenclature code */                             \
    F(vztah,      Code(1),      "Vztah k maj.")              /* " ", own "V", co-owned "S", rented "P", let "M" */ \
    F(ddm,        Flag,         "DDM")                       /* small long-term asset */                         \
    F(danjeuct,   Flag,         "daňové odpisy <= účetní")   /* tax depreciation equals accounting */            \
    F(icodod,     Code(10),     "IČO dodavatele")            /* supplier */                                      \
    F(nazdod,     Name(50),     "Dodavatel")                                                                     \
    F(datpor,     Day,          "Pořízení", Indexed)         /* acquisition */                                   \
    F(dokpor,     Code(12),     "Doklad pořízení")                                                               \
    F(datuved,    Day,          "Uvedeno")                   /* put into use */                                  \
    F(dokuved,    Code(12),     "Doklad uvedení")                                                                \
    F(datvyr,     Day,          "Vyřazeno")                  /* disposal; such a card is a disposed asset */     \
    F(dokvyr,     Code(12),     "Doklad vyřazení")                                                               \
    F(porizov,    AssetAmount, "Pořizov.cena", Indexed)     /* tax acquisition price */                         \
    F(zhod_kcs,   AssetAmount, "Tech.zhodnocení")           /* sum of the revaluations */                       \
    F(zhod_dat,   Day,          "Datum zhodnocení")          /* of the latest revaluation */                     \
    F(opravky,    AssetAmount, "Oprávky")                   /* sum of the tax depreciation */                   \
    F(zustatk,    AssetAmount, "Zůstatk.cena", Indexed)     /* tax residual price */                            \
    F(limit,      AssetAmount, "Limit")                     /* limit of the price for tax depreciation */       \
    F(pomerlimpc, Number(8, 6), "Poměr")                     /* limited price to acquisition price, 0 to 1 */    \
    F(danzustcen, AssetAmount, "Daň. zůst. cena")           /* tax residual price with the limit */             \
    F(prerusodp,  Flag,         "přerušit daňové odpisy")                                                        \
    F(odpislet,   Integer(3),   "Počet let odpisů")          /* years of depreciation applied; restart after improvement */ \
    F(reinvest,   Flag,         "Reinvestice")               /* the reinvestment deduction was applied */        \
    F(reinvdne,   Day,          "Reinvestice dne")                                                               \
    F(ucporizov,  AssetAmount, "Účet.pořizov.cena")         /* accounting acquisition price */                  \
    F(ucsazba,    Number(5, 2), "Úč.odpis %")                /* yearly accounting rate */                        \
    F(ucopravky,  AssetAmount, "Účet.oprávky")              /* sum of the accounting depreciation */            \
    F(uczustatk,  AssetAmount, "Účet.zůstatk.cena")         /* accounting residual price */                     \
    F(prerusuct,  Flag,         "přerušit účetní odpisy")                                                        \
    F(zbythodn,   AssetAmount, "Zbytková hodnota")          /* salvage value */                                 \
    F(przbythodn, Number(4, 2), "Zbytková hodnota %")        /* of the accounting price and revaluations */      \
    F(stred,      Code(5),      "Střed.", Indexed)           /* cost centre */                                   \
    F(zakazka,    Code(10),     "Zakázka")                   /* job */                                           \
    F(aktivita,   Code(10),     "Aktivita")                  /* activity */                                      \
    F(umisteni,   Name(40),     "Umístění")                  /* location */                                      \
    F(uzivatel,   Name(40),     "Uživatel")                  /* who uses it */                                   \
    F(poznamka,   Name(40),     "Poznámka")                                                                      \
    F(vyr_cis,    Code(20),     "Výrobní číslo")             /* serial number */                                 \
    F(rok_vyr,    Code(4),      "Rok výroby")                                                                    \
    F(icovyr,     Code(10),     "IČO výrobce")               /* producer */                                      \
    F(nazvyr,     Name(50),     "Výrobce")                                                                       \
    F(foto,       Code(50),     "Foto")                      /* picture file */                                  \
    F(texty,      Memo,         "Další texty a poznámky")
// The database keeps the sums that the totals window shows of the whole register; the index holds the same fields, so
// that a filtered list's totals read them without the records.
KOLT_TABLE(Maj1, maj1, MAJ1, "Evidence hmotného a nehmotného majetku",
           Index{porizov, ucporizov, zhod_kcs, opravky, ucopravky, zustatk, uczustatk},
           KeptTotals{porizov, ucporizov, zhod_kcs, opravky, ucopravky, zustatk, uczustatk})

/// Revaluation (technical improvement) of an asset card.
#define MAJ1Z(F)                                 \
    F(id_hlava, Parent<Maj1>)                    \
    F(datum,    Day,          "Datum")           \
    F(doklad,   Code(12),     "Doklad")          \
    F(poznamka, Name(40),     "Poznámka")        \
    F(kcs,      AssetAmount, "Částka")
KOLT_TABLE(Maj1z, maj1z, MAJ1Z, "Zhodnocení majetku")

/// Depreciation line of an asset card, as the user enters it.
#define MAJ1R(F)                                                                        \
    F(id_hlava,   Parent<Maj1>)                                                         \
    F(datum,      Day,          "Datum")                                                \
    F(obdobi,     Code(7),      "Období")            /* "MM/YYYY" */                    \
    F(doklad,     Code(12),     "Doklad")                                               \
    F(odpis,      AssetAmount, "Daňové odpisy")                                        \
    F(uctodpis,   AssetAmount, "Účetní odpisy")                                        \
    F(nezkrodpis, AssetAmount, "Nezkrácený odpis")  /* before the price limit shortened it */
KOLT_TABLE(Maj1r, maj1r, MAJ1R, "Odpisy majetku")

/// Small-asset card: one item, or a batch of equal items.
#define DMAJ1(F)                                                                      \
    F(invent,   Code(10),      "Invent.číslo", Indexed)  /* inventory number */      \
    F(nazev,    Name(40),      "Název DM", Indexed)      /* name */                  \
    F(trida,    Code(2),       "Třída DM")               /* a free class code */     \
    F(pocet,    Integer(5),    "Počet", Indexed)         /* count of items */        \
    F(cena,     Number(10, 2), "Cena/jednotku", Indexed) /* unit price */            \
    F(porizov,  AssetAmount,  "Pořizov.cena", Indexed)  /* count times unit price */ \
    F(datpor,   Day,           "Pořízení", Indexed)      /* acquisition */           \
    F(dokpor,   Code(12),      "Doklad pořízení")                                    \
    F(datvyr,   Day,           "Vyřazení")               /* disposal */              \
    F(dokvyr,   Code(12),      "Doklad vyřazení")                                    \
    F(icodod,   Code(10),      "IČO dodavatele")         /* supplier */              \
    F(nazdod,   Name(50),      "Dodavatel")                                          \
    F(stred,    Code(5),       "Střed.")                 /* cost centre */           \
    F(umisteni, Name(40),      "Umístění")               /* location */              \
    F(uzivatel, Name(40),      "Uživatel")               /* who uses it */           \
    F(poznamka, Name(40),      "Poznámka")
// The database keeps the sums that the totals window shows of the whole register.
KOLT_TABLE(Dmaj1, dmaj1, DMAJ1, "Evidence drobného majetku", KeptTotals{pocet, porizov})
// clang-format on

} // namespace kolt
