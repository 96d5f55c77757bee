#pragma once

#include "company/company.h"
#include "company/keys/exchange.h"
#include "company/settings.h"

#include <QDateTime>
#include <QDir>

#include <optional>

// The company's e-shop as the roads play it: a folder of the invoices that it has issued, "FAV_<time>_<process>.ISDOC",
// which it offers from the newest that the company keeps it has taken.

namespace kolt {

inline QString eshopStoreOf(const Company& company)
{
    return company.sys_datapath1 + "/eshop";
}

/// The time at which the e-shop issued an invoice file, to the millisecond, as its name gives it.
inline std::optional<QDateTime> eshopTimeOfFile(const QString& name)
{
    const QDateTime time = QDateTime::fromString(name.mid(4, 17), "yyyyMMddHHmmsszzz");
    return time.isValid() ? std::optional(time) : std::nullopt;
}

/// The time of the e-shop's newest invoice file that the company has taken, as it keeps it, read afresh; none before
/// the first.
inline std::optional<QDateTime> keptEshopTime(Database& db)
{
    const QDateTime kept = QDateTime::fromString(Settings(db)[cVrk_Esh_API_Dat_FV], "yyyy-MM-ddTHH:mm:ss.zzz");
    return kept.isValid() ? std::optional(kept) : std::nullopt;
}

/// The invoice files that the e-shop has issued after `kept`, or all of them, in the order of their times.
inline QStringList eshopInvoicesAfter(const Company& company, const std::optional<QDateTime>& kept)
{
    QStringList names;
    for (const QString& name : QDir(eshopStoreOf(company)).entryList({"FAV_*.ISDOC"}, QDir::Files, QDir::Name))
        if (!kept || eshopTimeOfFile(name) > *kept)
            names << name;
    return names;
}

} // namespace kolt
