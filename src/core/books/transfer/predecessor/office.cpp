/*
 * Describes three office tables for the take-over, each as a Loader returned by value; building
 * one reads and writes no records, as its callbacks only run later.
 */
#include "books/transfer/predecessor/office.h"

#include "schema/office.h"

namespace kolt::predecessor {

Loader outgoingMail()
{
    // Designated initializers must follow the order in which Loader declares its members; those
    // left out take its defaults.
    return {.source = "Posta2",
            .target = &Posta2::table(),
            .emptied = {&Posta2::table()},
            .keyWord = "zásilka",
            .keyField = "Nazev",
            .keptByCleaning = [](Run&, const SourceRecord&) { return false; }};
}

Loader correspondenceTypes()
{
    return {.source = "Posta3",
            .target = &Posta3::table(),
            .emptied = {&Posta3::table()},
            .keptWithoutSource = true,
            .keyWord = "typ",
            .keyField = "Klic",
            .repeatedKey = repeatedCode,
            .renames = {{"typ", "Klic"}}};
}

Loader tasks()
{
    // The cleaning test looks at the source row, not the converted one: an empty Splneno keeps the
    // task, any date in it drops it.
    return {.source = "Ukoly",
            .target = &Ukoly::table(),
            .emptied = {&Ukoly::table()},
            .keyWord = "úkol",
            .keyField = "Ukol",
            .keptByCleaning = [](Run&, const SourceRecord& source) { return source.date("Splneno").isEmpty(); },
            .convert = [](Run&, const SourceRecord& source, Record& task) { takeName(source, task); }};
}

} // namespace kolt::predecessor
