#pragma once

#include "schema/money_families.h"

namespace kolt {

/// A general document pays receivables and payables whatever its own direction: the direction of what it pays.
#define PAIRED_DIRECTION(F) \
    F(sparpv, Code(1))      /* "P" a receivable, "V" a payable; empty: the document's direction */

/// General accounting document. Beside "P" and "V", its direction may be "N": outside the VAT records.
#define UCT5(F)                                                                   \
    MONEY_HEADER(F)                                                               \
    F(obsah,  Name(40), "Předmět", Indexed)  /* subject */                        \
    F(texty,  Memo,     "Texty")             /* notes */                          \
    MONEY_VAT_CLASSIFICATION(F)                                                   \
    VAT_FIELDS(F)                                                                 \
    F(kr,     Flag,     "KR")                /* settles an exchange difference */ \
    F(hv,     Flag,     "HV")                /* settles a remainder of hellers */ \
    F(ztrata, Flag,     "Ztráta")            /* that difference is a loss */      \
    F(sklad,  Code(10), "Sklad")             /* warehouse */                      \
    PAIRED_DIRECTION(F)
KOLT_TABLE(Uct5, uct5, UCT5, "Všeobecné účetní doklady")

/// Row of a general accounting document.
#define UCT5R(F)                                                       \
    F(id_hlava, Parent<Uct5>)                                          \
    MONEY_ROW(F)                                                       \
    VAT_FIELDS(F)                                                      \
    F(druh,     Code(3),  "Druh")             /* document kind */      \
    F(kdo,      Name(50), "Firma")            /* partner's name */     \
    F(sklad,    Code(10), "Sklad")            /* warehouse */          \
    F(stara,    Flag,     "Uzavřené období")  /* of a closed period */ \
    PAIRED_DIRECTION(F)
KOLT_TABLE(Uct5r, uct5r, UCT5R, "Položky všeobecných účetních dokladů", Index{zakazka})

} // namespace kolt
