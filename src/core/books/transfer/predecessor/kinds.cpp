#include "books/transfer/predecessor/kinds.h"

#include "books/money/money_register.h"
#include "books/transfer/predecessor/run.h"
#include "company/company.h"
#include "company/keys/identity.h"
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

/// The column of the cash journal by the predecessor's code of the tax records' closing.
struct ColumnOfClosing {
    int from, to;
    const char* column;
};

// clang-format off
const ColumnOfClosing columnsOfClosings[] = {
    {21, 21, "2.01."}, {22, 22, "2.02."}, {23, 25, "2.03."}, {26, 26, "3.02."}, {27, 27, "3.01."},
    {28, 28, "3.03."}, {29, 29, "3.04."}, {30, 32, "3.05."}, {33, 33, "3.06."}, {41, 41, "4.04."},
    {42, 42, "4.01."}, {43, 43, "4.02."}, {44, 44, "4.03."}, {45, 46, "4.05."}, {47, 47, "5.02."},
    {48, 48, "5.03."}, {49, 49, "5.04."}, {50, 50, "5.01."}, {51, 51, "5.05."}, {52, 52, "5.06."},
    {53, 54, "5.07."}, {61, 61, "6.01."}, {62, 63, "6.02."},
};
// clang-format on

/// A kind outside the codes takes the column of money coming in or going out, where its group says which.
QString columnOf(int closing, const QString& group)
{
    for (const ColumnOfClosing& each : columnsOfClosings)
        if (closing >= each.from && closing <= each.to)
            return each.column;
    if (group == "PP" || group == "BP")
        return "1.06.";
    if (group == "PV" || group == "BV")
        return "1.05.";
    return {};
}

/// The section of the income tax act that the kind counts in: 7, 8, or 1 for none.
int incomeTaxSection(const SourceRecord& source)
{
    if (source.text("DoDane").startsWith('X'))
        return 7;
    return source.text("DoDane8").startsWith('X') ? 8 : 1;
}

/// In the tax records a kind names its column of the cash journal and its section of the income tax. In full books
/// the predecessor posts an advance from the other side, and one VAT account serves every rate.
void convertKind(Run& run, const SourceRecord& source, Record& kind)
{
    kind.set(Cisdokl::dozaznamu, !source.text("DoZaznamu").isEmpty())
        .set(Cisdokl::drzalzap, QString())
        .set(Cisdokl::cisrada, seriesOf(source.text("Skupina"), source.text("Nazev")))
        .set(Cisdokl::prihrano, false);
    if (run.taxRecords) {
        kind.set(Cisdokl::sloupec, columnOf(source.number("Zaverka1").toInt(), source.text("Skupina")))
            .set(Cisdokl::zapdo, incomeTaxSection(source));
        return;
    }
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

/// The codes that a default kind may take when the predecessor uses its own: Z01 to Z99, Y01 and so on down to A99,
/// then 901 to 999 and so on down to 099.
std::optional<QString> freeReplacementCode(const QSet<QString>& taken)
{
    static const QString leading = "ZYXWVUTSRQPONMLKJIHGFEDCBA9876543210";
    for (const QChar first : leading)
        for (int number = 1; number <= 99; ++number)
            if (const QString code = first + QString("%1").arg(number, 2, 10, QChar('0')); !taken.contains(code))
                return code;
    return std::nullopt;
}

/// The program's default kinds follow the predecessor's where the last upgrade added some of them, the kinds that
/// pay debts, which the predecessor does not keep: the tax records then take them all, full books only those that it
/// added. Where it added none, neither edition takes any. A default kind whose code the predecessor uses is
/// renumbered.
void mergeDefaultKinds(Run& run, const SourceTable&)
{
    Records defaults = starter::documentKinds(run.taxRecords);
    for (Record& kind : defaults)
        kind.set(Cisdokl::prihrano, starter::paysDebts(kind[Cisdokl::druh]));
    if (std::ranges::none_of(defaults, [](const Record& kind) { return bool(kind[Cisdokl::prihrano]); }))
        return;
    QSet<QString> taken;
    for (const Values& row : run.company.db.rows(Cisdokl::table(), {Cisdokl::druh}))
        taken.insert(row[0].text());
    for (Record& kind : defaults) {
        if (!run.taxRecords && !kind[Cisdokl::prihrano])
            continue;
        if (taken.contains(kind[Cisdokl::druh])) {
            const auto code = freeReplacementCode(taken);
            if (!code) {
                run.differences << "Nepodařilo se přečíslovat doklad " + kind[Cisdokl::druh] +
                                       "\nZaložte si jej proto do dokladové řady sami.";
                continue;
            }
            kind.set(Cisdokl::druh, *code);
        }
        taken.insert(kind[Cisdokl::druh]);
        run.insert(kind.set(Cisdokl::typorg, static_cast<int>(run.company[nVrkTypOrg])));
    }
}

/// The groups of the documents that are paid, whose payments take the kinds that a kind names for them.
bool isPaidGroup(const QString& group)
{
    return group.startsWith("FV") || group.startsWith("FP") || group.startsWith("OV") || group.startsWith("OP");
}

/// Whether a new document of the group takes its number from a series: a bank entry takes that of its statement.
bool numberedBySeries(const QString& group)
{
    for (const MoneyRegister* book : {&bankStatements(), &foreignBankStatements()})
        for (const MoneyDirection direction : {MoneyDirection::In, MoneyDirection::Out})
            if (!book->numbersFromSeries() && group.startsWith(book->kindGroup(direction)))
                return false;
    return true;
}

/// What a kind lacks that has no series to number it: one thing, where the other gaps are several.
const QString noSeries = "číselná řada";

/// What a new document of the predecessor's kind would trip over at its first save: no series to number it, no
/// accounts to post it in full books, no kinds of the payments by bank and in cash where it is paid.
QStringList kindGaps(const Run& run, const Record& kind)
{
    QStringList gaps;
    const QString series = kind[Cisdokl::cisrada];
    const bool unnumbered = series.isEmpty() || !run.company.db.exists(Cisrady::cisrada == series);
    if (unnumbered && numberedBySeries(kind[Cisdokl::skupina]))
        gaps << noSeries;
    if (!run.taxRecords && kind[Cisdokl::md].isEmpty() && kind[Cisdokl::d].isEmpty())
        gaps << "účty Má dáti a Dal";
    if (isPaidGroup(kind[Cisdokl::skupina]) && kind[Cisdokl::drzapban].isEmpty() && kind[Cisdokl::drzaphot].isEmpty())
        gaps << "druhy dokladů pro platbu přes banku a v hotovosti";
    return gaps;
}

/// The predecessor's kinds come as they were, and what each lacks is told.
void tellKindGaps(Run& run)
{
    const Table& kinds = Cisdokl::table();
    for (const Record& kind : run.company.db.select(Query(kinds).where(Cisdokl::prihrano == false).orderBy(idColumn)))
        if (const QStringList gaps = kindGaps(run, kind); !gaps.isEmpty()) {
            // The pronoun follows the number of what is missing.
            const QString them = gaps == QStringList{noSeries} ? "ji" : "je";
            run.told.push_back({kinds.caption(), "druh " + kind[Cisdokl::druh],
                                QString("chybí %1. Doplňte %2 v Dokladové řadě, než budete doklady tohoto druhu "
                                        "ukládat.")
                                    .arg(gaps.join(", "), them)});
        }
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
            .repeatedKey = repeatedKind,
            .renames = {{"druh", "Klic"}},
            .convert = convertKind,
            .finish = [](Run& run, const SourceTable& source) {
                mergeDefaultKinds(run, source);
                tellKindGaps(run);
            }};
}

void loadNumberSeries(Run& run)
{
    Company& company = run.company;
    bool isYear = false;
    const int processed = company[cVrkRok].trimmed().toInt(&isYear);
    company.db.remove(Query(Cisrady::table()));
    // Without a cleaning the history keeps its numbers, and each series starts its counter afresh.
    for (Record& series : starter::numberSeries(isYear ? processed : company.workingDate().year()))
        run.insert(run.clean ? series : series.set(Cisrady::citac, QString()));
}

} // namespace kolt::predecessor
