#pragma once

#include "store/record.h"

// What a new invoice is made from (a job, a delivery note, a received order, an advance invoice) is read again as it
// is picked: the register it comes from may have lost it, or given it another number, since the list showed it.

namespace kolt {

class Database;

/// How a register's refusals of a picked record say it.
struct PickedWords {
    QString emptyNumber; ///< "Číslo zakázky je prázdné!"
    QString notFound;    ///< "Zadaná zakázka nebyla nalezena v evidenci!"
    QString otherNumber; ///< "Zakázka byla nalezen v evidenci, ale neodpovídá její číslo!"
    QString title;
    /// Its numbers are the same whatever their case, as a delivery note's.
    bool anyCase = false;
};

/// The record of the table that the user picked, read again: refused where the number picked is empty, where the
/// record is gone, and where it bears another number now. Numbers compare without the blanks around them.
Record pickedSource(Database& db, const Table& table, const Column<QString>& number, Id id, const QString& picked,
                    const PickedWords& words);

} // namespace kolt
