#include "books/transfer/predecessor/kinds.h"

#include "books/transfer/predecessor/run.h"
#include "company/company.h"
#include "company/keys/periods.h"
#include "company/starter/records.h"
#include "schema/kinds.h"

namespace kolt::predecessor {

namespace {

/// The series of a group of kinds; the first line whose group begins the kind's group wins.
struct SeriesOfGroup {
    const char* group;
    const char* series;
};

// clang-format off
const SeriesOfGroup seriesOfGroups[] = {
    {"P", "POK"}, {"Z", "ZAP"}, {"FP", "FPR"}, {"FV", "FV1"}, {"OP", "OPR"}, {"OV", "OVY"}, {"SP", "SP1"},
    {"SV", "VY1"}, {"SR", "PRE"}, {"VY", "VYK"}, {"X", "XXX"}, {"DU", "ODV"}, {"DP", "NAR"}, {"DX", "OBA"},
};
// clang-format on

/// A kind of received or issued invoices named for the other side's tax documents is on their series.
QString seriesOf(const QString& group, const QString& name)
{
    if (group.startsWith("FP") && name.contains("DZV"))
        return "DZP";
    if (group.startsWith("FV") && name.contains("DZP"))
        return "DZV";
    for (const SeriesOfGroup& each : seriesOfGroups)
        if (group.startsWith(each.group))
            return each.series;
    return {};
}

/// The predecessor posts an advance from the other side, and one VAT account serves every rate.
void convertKind(Run& run, const SourceRecord& source, Record& kind)
{
    kind.set(Cisdokl::dozaznamu, !source.text("DoZaznamu").isEmpty())
        .set(Cisdokl::drzalzap, QString())
        .set(Cisdokl::cisrada, seriesOf(source.text("Skupina"), source.text("Nazev")))
        .set(Cisdokl::prihrano, false);
    if (run.taxRecords)
        return;
    const QString debit = source.text("DanMd");
    const QString credit = source.text("DanD");
    kind.set(Cisdokl::dan5md, debit)
        .set(Cisdokl::dan22md, debit)
        .set(Cisdokl::dan5d, credit)
        .set(Cisdokl::dan22d, credit);
    kind.set(Cisdokl::zalohamd, source.text("ZalohaD")).set(Cisdokl::zalohad, source.text("ZalohaMd"));
    kind.set(Cisdokl::danzal1md, source.text("ZalDanD")).set(Cisdokl::danzal2md, source.text("ZalDanD"));
    kind.set(Cisdokl::danzal1d, source.text("ZalDanMD")).set(Cisdokl::danzal2d, source.text("ZalDanMD"));
}

} // namespace

Loader documentKinds()
{
    return {.kept = Kept::InLedgers,
            .source = "Doklady",
            .target = &Cisdokl::table(),
            .emptied = {&Cisdokl::table()},
            .keyWord = "druh",
            .keyField = "Klic",
            .renames = {{"druh", "Klic"}},
            .convert = convertKind};
}

void loadNumberSeries(Run& run)
{
    Company& company = run.company;
    bool isYear = false;
    const int processed = company[cVrkRok].trimmed().toInt(&isYear);
    company.db.remove(Query(Cisrady::table()));
    for (Record& series : starter::numberSeries(isYear ? processed : company.workingDate().year()))
        run.insert(series);
}

} // namespace kolt::predecessor
