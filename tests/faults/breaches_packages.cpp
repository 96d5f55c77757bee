#include "bookkeeping.h"

#include "packages.h"

namespace kolt {

namespace {

/// The copies of one series: the place of each by its number, and the package that brought it.
using SeriesCopies = std::vector<std::pair<int, PackagePlace>>;

/// What breaks a series whose copies are whole: a number skipped or repeated, or a package of which the books hold
/// some copies only.
QStringList partsOfPackages(const QString& series, SeriesCopies copies, bool replaces)
{
    std::ranges::sort(copies, {}, &SeriesCopies::value_type::first);
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (copies[i].first != static_cast<int>(i) + 1)
            return {QString("the copies of the series %1 skip or repeat a number before %2")
                        .arg(series)
                        .arg(copies[i].first)};
    const int copied = static_cast<int>(copies.size());
    const int last = std::ranges::max(copies, {}, [](const auto& copy) { return copy.second.round; }).second.round;
    // Each package replaces the copies of the rounds before it, so each copy is of the last package that held it.
    const bool whole =
        replaces ? copied == last && std::ranges::all_of(copies,
                                                         [&](const auto& copy) {
                                                             return copy.second.round == std::min(copy.first + 2, last);
                                                         })
                 : CopySeries::endsAPackage(copied);
    if (whole)
        return {};
    return {QString("the package of round %1 of the series %2 is taken in part").arg(last).arg(series)};
}

QStringList halfTakenPackagesOf(Database& db, const Table& documents)
{
    const Column<QString> subjectField = documents == Uct2::table() ? Uct2::obsah : field::predmet;
    QStringList breaches;
    std::map<QString, SeriesCopies> bySeries;
    const bool replaces = CopySeries(documents, 0).replaces();
    for (const Record& copy :
         db.select(Query(documents).where(startsWith(field::doklad, CopySeries::tablePrefix(documents))))) {
        const QString number = copy[field::doklad];
        const QString subject = copy[subjectField];
        const CopySeries series(documents, subject.section('/', 0, 0).toUInt());
        const std::optional<PackagePlace> place = series.placeOf(number, subject);
        if (!place) {
            breaches
                << QString("%1 %2 is not the copy that its number tells: %3").arg(documents.name(), number, subject);
            continue;
        }
        bySeries[series.prefix()].emplace_back(*series.placeInSeries(number), *place);
        const std::optional<Record> original =
            db.first(Query(documents).where(subjectField == series.subjectOf(place->original)).orderBy(idColumn));
        if (!original || (*original)[field::kcs] != copy[field::kcs])
            breaches << QString("%1 %2 of a package has not the amount that it copies").arg(documents.name(), number);
        if (documents == Uct2::table() && sum(db.rowsOf(Uct2r::table(), copy.id()), Uct2r::kcs) != copy[Uct2::kcs])
            breaches << QString("the journal document %1 of a package is not whole").arg(number);
    }
    for (const auto& [series, copies] : bySeries)
        for (const QString& breach : partsOfPackages(series, copies, replaces))
            breaches << documents.name() + ": " + breach;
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
