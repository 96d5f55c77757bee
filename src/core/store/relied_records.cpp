#include "store/relied_records.h"

#include "base/error.h"
#include "store/database.h"

namespace kolt {

void ReliedRecords::keep(const Record& asRead, Columns columns, const QString& what, Told told)
{
    std::erase_if(m_kept, [&](const Kept& kept) {
        return &kept.asRead.table() == &asRead.table() && kept.asRead.id() == asRead.id();
    });
    std::erase_if(columns, [&](const AnyColumn& column) { return !asRead.has(column); });
    m_kept.push_back({asRead, std::move(columns), what, std::move(told)});
}

void ReliedRecords::requireUnchanged(Database& db)
{
    for (Kept& kept : m_kept) {
        const std::optional<Record> now = db.find(kept.asRead.table(), kept.asRead.id());
        if (!now)
            throw Refusal(QString("Záznam „%1“ mezitím vymazala jiná pracovní stanice. Doklad proto nebyl uložen a "
                                  "zůstává na obrazovce; zrušte jej a pořiďte znovu z toho, co je uloženo nyní.")
                              .arg(kept.what));
        const bool changed = kept.columns.empty() ? *now != kept.asRead : now->differs(kept.asRead, kept.columns);
        if (!changed)
            continue;
        if (kept.told) {
            const QString told = kept.told(*now);
            kept.asRead = *now;
            throw Refusal(QString("Záznam „%1“ mezitím uložila jiná pracovní stanice. %2\nDoklad nebyl uložen a "
                                  "zůstává na obrazovce. Uložíte-li jej znovu, uloží se i tak.")
                              .arg(kept.what, told));
        }
        throw Refusal(QString("Záznam „%1“ mezitím uložila jiná pracovní stanice. Doklad, který z něj vychází, "
                              "proto nebyl uložen, aby nic nevyfakturoval ani nezaplatil podruhé, a zůstává na "
                              "obrazovce. Zrušte jej a pořiďte znovu z toho, co je uloženo nyní.")
                          .arg(kept.what));
    }
}

} // namespace kolt
