/*
 * Reads a picked record again by its id and returns it only if it still bears the number picked,
 * throwing a Refusal otherwise.
 */
#include "books/document/picked_source.h"

#include "base/error.h"
#include "store/database.h"

namespace kolt {

Record pickedSource(Database& db, const Table& table, const Column<QString>& number, Id id, const QString& picked,
                    const PickedWords& words)
{
    if (picked.trimmed().isEmpty())
        throw Refusal(words.emptyNumber, words.title);
    const std::optional<Record> record = db.find(table, id);
    if (!record)
        throw Refusal(words.notFound, words.title);
    // Both sides are trimmed, so " 12" equals "12"; "ab1" equals "AB1" only with `anyCase`.
    const auto same = [&](const QString& stored) {
        const Qt::CaseSensitivity sensitivity = words.anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return stored.trimmed().compare(picked.trimmed(), sensitivity) == 0;
    };
    if (!same((*record)[number]))
        throw Refusal(words.otherNumber, words.title);
    return *record;
}

} // namespace kolt
