#include "bookkeeping.h"

#include "packages.h"

namespace kolt {

namespace {

QStringList halfTakenPackagesOf(Database& db, const Table& documents)
{
    const bool isJournal = documents == Uct2::table();
    const AnyColumn subjectField = isJournal ? AnyColumn(Uct2::obsah) : AnyColumn(field::predmet);
    QStringList breaches;
    std::map<QString, std::vector<int>> placesByPrefix;
    for (const Record& copy :
         db.select(Query(documents).where(startsWith(field::doklad, CopySeries::tablePrefix(documents))))) {
        const QString number = copy[field::doklad];
        const QString subject = copy.value(subjectField).text();
        const CopySeries series(documents, subject.section('/', 0, 0).toUInt());
        const std::optional<int> place = series.placeInSeries(number);
        if (!place || series.subjectOf(CopySeries::placeOf(*place).original) != subject) {
            breaches
                << QString("%1 %2 is not the copy that its number tells: %3").arg(documents.name(), number, subject);
            continue;
        }
        placesByPrefix[series.prefix()].push_back(*place);
        if (isJournal && sum(db.rowsOf(Uct2r::table(), copy.id()), Uct2r::kcs) != copy[Uct2::kcs])
            breaches << QString("the journal document %1 of a package is not whole").arg(number);
    }
    for (auto& [prefix, places] : placesByPrefix) {
        std::ranges::sort(places);
        for (std::size_t i = 0; i < places.size(); ++i)
            if (places[i] != static_cast<int>(i) + 1) {
                breaches << QString("%1: the copies of the series %2 skip or repeat a number before %3")
                                .arg(documents.name(), prefix)
                                .arg(places[i]);
                break;
            }
        if (!CopySeries::endsAPackage(static_cast<int>(places.size())))
            breaches << QString("%1: the package of round %2 of the series %3 is taken in part")
                            .arg(documents.name())
                            .arg(CopySeries::placeOf(places.back()).round)
                            .arg(prefix);
    }
    return breaches;
}

} // namespace

QStringList halfTakenPackages(Database& db)
{
    QStringList breaches;
    for (const Table* documents : CopySeries::tables())
        breaches << halfTakenPackagesOf(db, *documents);
    return breaches;
}

} // namespace kolt
