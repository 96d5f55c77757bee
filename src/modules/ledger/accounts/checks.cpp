/*
 * Reads the ledger for repeated accounts and for approved documents that lack a required job or
 * centre, and hands back the results without changing any data. The second check crosses each
 * entry of the requirements table with both sides of a journal line, gathers the findings and
 * sorts them before it gives out their text. Another rule of the same kind needs just one more
 * entry in that table.
 */
#include "ledger/accounts/checks.h"

#include "schema/ledger.h"
#include "store/database.h"

namespace kolt {

namespace {

struct Requirement {
    Column<bool> flag;
    Column<QString> field;
    const char* complaint;
};

const Requirement requirements[] = {
    {Uctosn::vzdyzakaz, Uct2r::zakazka, "nemá vyplněnu zakázku."},
    {Uctosn::vzdystred, Uct2r::stred, "nemá vyplněno středisko."},
};

struct Finding {
    QString doklad;
    QString text;
};

void findBreaches(Database& db, const Requirement& required, const Column<QString>& side, std::vector<Finding>& found)
{
    // The rows below are read by position in this key: 0 is the account, 1 the document, 2 the
    // source. Grouping by it gives one finding however many lines of a document break the rule on
    // that side.
    const Terms key{side, Uct2::doklad, Uct2::zdroj};
    const Query breaches = Query(Uct2r::table())
                               .join(Uct2::table(), Uct2::id == Uct2r::id_hlava)
                               .where(Uct2::schvaleno && required.field == "")
                               .where(oneOf(side, Uctosn::ucet, Filter(required.flag)))
                               .groupBy(key);
    const QString text = "%1 - doklad č.%2: Účet %3 %4 %5";
    for (const Values& row : db.rows(breaches, key))
        found.push_back({row[1].text(), text.arg(row[2].text(), row[1].text(), side.sameName(Uct2r::md) ? "MD" : "D",
                                                 row[0].text().trimmed(), required.complaint)});
}

} // namespace

Records duplicateAccounts(Database& db)
{
    Records duplicates;
    std::optional<Record> previous;
    db.forEach(Query(Uct1::table()).orderBy(Uct1::ucet).orderBy(Uct1::stred), [&](const Record& account) {
        if (previous && !account.differs(*previous, {Uct1::ucet, Uct1::stred}))
            duplicates.push_back(account);
        // Moves on after a duplicate too, so three records with the same account and centre put
        // the second and the third in the list.
        previous = account;
    });
    return duplicates;
}

QStringList kontrzakstr(Database& db)
{
    std::vector<Finding> findings;
    for (const Requirement& required : requirements)
        if (db.exists(Filter(required.flag)))
            for (const Column<QString>& side : {Uct2r::md, Uct2r::d})
                findBreaches(db, required, side, findings);
    // The sort is stable, so within one document the findings keep the order of the loops: job
    // before centre, debit side before credit side.
    std::ranges::stable_sort(findings, {}, &Finding::doklad);

    QStringList lines;
    for (const Finding& finding : findings)
        lines << finding.text;
    return lines;
}

} // namespace kolt
