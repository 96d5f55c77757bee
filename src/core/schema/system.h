#pragma once

#include "store/declare.h"

namespace kolt {

/// A user of the company.
#define VRKUSER(F)                                                                                   \
    F(jmeno,     Name(30),   "Jméno", Indexed)      /* login name */                                 \
    F(celejmeno, Name(60),   "Celé jméno")          /* full name */                                  \
    F(heslo,     Code(128))                         /* Argon2id hash of the password */              \
    F(spravce,   Flag,       "Správce")             /* administrator: every right, and the users */  \
    F(uroven,    Integer(3), "Výchozí úroveň")      /* level in the areas without one of their own */\
    F(tester,    Flag,       "Podrobný záznam chyb") /* errors are logged in detail */
KOLT_TABLE(Vrkuser, vrkuser, VRKUSER, "Uživatelé")

/// A user's level in one rights area.
#define VRKPRAVA(F)                                                     \
    F(id_hlava, Parent<Vrkuser>)                                        \
    F(oblast,   Code(20),   "Oblast")   /* rights area */               \
    F(uroven,   Integer(3), "Úroveň")   /* level, 0 for no entry */
KOLT_TABLE(Vrkprava, vrkprava, VRKPRAVA, "Práva uživatelů")

/// A stored setting. A key without a record has its default.
#define KONFIG(F)                                                       \
    F(id_uziv, Link)        /* the user whose setting it is; 0 for the company's */ \
    F(klic,    Code(60))    /* key */                                   \
    F(hodnota, Memo)        /* value, as plain text */
KOLT_TABLE(Konfig, konfig, KONFIG, "Nastavení", Index{id_uziv, klic})

/// A member of the approving body or of the inventory committee.
#define ROPOCLEN(F)                                                                               \
    F(druh,     Code(3))            /* "INV" in the inventory committee, else empty */            \
    F(hodn_chr, Name(100), "Člen")  /* name */
KOLT_TABLE(Ropoclen, ropoclen, ROPOCLEN, "Členové orgánů a komisí")

/// The journal of events.
#define ZURNAL(F)                                                       \
    F(cas,      Moment,   "Čas",      Indexed)  /* when */              \
    F(uzivatel, Name(30), "Uživatel", Indexed)  /* who */               \
    F(stanice,  Code(60), "Stanice")            /* on which computer */ \
    F(udalost,  Memo,     "Událost")            /* what happened */
KOLT_TABLE(Zurnal, zurnal, ZURNAL, "Žurnál událostí")

/// The list of performed operations: a finished take-over from the predecessor leaves its one record here.
#define TEPLARNA(F)                                                     \
    F(akce,     Name(60),   "Akce")      /* what was done */            \
    F(uzivatel, Name(30),   "Uživatel")  /* who */                      \
    F(datum,    Day,        "Datum")     /* the day */                  \
    F(cas,      Moment,     "Čas")       /* the moment */               \
    F(pocet,    Integer(9), "Počet")     /* a count, 0 for a take-over */
KOLT_TABLE(Teplarna, teplarna, TEPLARNA, "Seznam provedených operací")

/// A file whose documents an import wrote, known by its content: a run that ended before the file moved to the
/// archive leaves it in the import folder, and the next run moves it there instead of importing it again. A file of
/// many documents has a record for each that it added, written with it, so that a run cut off within the file is
/// taken up where it ended; a record without a place is of a file that was imported whole. Such a record knows its
/// document also by the content of its own item, so that the item brings nothing wherever it comes again: in the file
/// changed since, or in another. One written before items were known so has no item's content, and holds for its
/// place in a file of the same content alone. A name longer than its field is kept there shortened, and whole beside.
#define IMPSOUB(F)                                                                                                    \
    F(tabulka,    Code(20))                          /* the register's table */                                       \
    F(otisk,      Code(64))                          /* SHA-256 of the content, in hexadecimal */                     \
    F(soubor,     Name(100), "Soubor")               /* the file's name as it was imported, shortened where longer */ \
    F(id_hlava,   Link)                              /* the (first) document that it added */                         \
    F(cas,        Moment,    "Načteno")              /* when */                                                       \
    F(poradi,     Integer(6))                        /* of a file of many: the document's place, from 1 */            \
    F(otisk_pol,  Code(32))                          /* of a file of many: a hash of the document's item, 128 bits */ \
    F(cely_nazev, Memo,      "Celý název souboru")   /* the whole name, where `soubor` holds it shortened */
KOLT_TABLE(Impsoub, impsoub, IMPSOUB, "Načtené soubory", Index{tabulka, otisk}, Index{tabulka, otisk_pol})

/// A file attached to a record of any table.
#define MEDIA(F)                                                                       \
    F(tabulka,  Code(20))             /* the record's table, in capitals */            \
    F(id_hlava, Link)                 /* the record */                                 \
    F(soubor,   Memo,      "Soubor")  /* path, relative to the attachments folder */   \
    F(popis,    Name(100), "Popis")   /* description */                                \
    F(datum,    Day,       "Datum")   /* when it was attached */
KOLT_TABLE(Media, media, MEDIA, "Přílohy", Index{tabulka, id_hlava})

/// A note stuck on a record of any table.
#define OBLACEK(F)                                                      \
    F(tabulka,  Code(20))           /* the record's table, in capitals */ \
    F(id_hlava, Link)               /* the record */                    \
    F(poznamka, Memo, "Poznámka")   /* the note */
KOLT_TABLE(Oblacek, oblacek, OBLACEK, "Poznámky", Index{tabulka, id_hlava})

} // namespace kolt
