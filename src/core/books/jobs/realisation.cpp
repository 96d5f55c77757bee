/*
 * Spreads the amount of a job's cost row over the months in which it is realised. realisedRowOf
 * turns a source row into the key and description of its history; splitRealisation brings that
 * history up to the present amount and opens a month where one is due; setRealised changes what
 * one month took. Both writers select the history for update and pass it through carry, which
 * depends on the ascending datump order that historyOf gives. Callers receive the history
 * reversed, so reversing has to stay the last step.
 */
#include "books/jobs/realisation.h"

#include "schema/jobs.h"
#include "store/database.h"

namespace kolt {

namespace {

/// The code and the name under which a source's rows are realised.
struct RealisedSource {
    JobSource source;
    const char* evidence;
    const char* zdroj;
};

// A source missing from this table has no history, and realisedRowOf returns nothing for it. The
// evidence code is part of the key by which stored records are found, so changing one would cut
// existing records off from their rows.
const RealisedSource realisedSources[] = {
    {JobSource::MaterialIssue, "VM", "Výdej Materiál"},    {JobSource::ServiceIssue, "VV", "Výdej Výkony"},
    {JobSource::ReceivedInvoice, "FP", "Faktury Přijaté"}, {JobSource::CashExpenditure, "PV", "Pokladna Výdej"},
    {JobSource::GeneralDocument, "VU", "VÚD \"P a \"N\""},
};

Query historyOf(const QString& evidence, Id document, Id row)
{
    return Query(Zak1n::evidence == evidence && Zak1n::id_evid == document && Zak1n::id_evidr == row)
        .orderBy(Zak1n::datump);
}

// Keys are compared as text, which follows the calendar because the month is padded to two digits:
// "202309" comes before "202310", while "20239" would come after it.
QString monthKey(Date day)
{
    return QString("%1%2").arg(day.year(), 4, 10, QChar('0')).arg(day.month(), 2, 10, QChar('0'));
}

/// Each record takes the whole amount, and what remains after it.
void carry(Database& db, Records& history, const Decimal& amount)
{
    // With an amount of 1000 and records that took 300 and 200, the remainders become 700 and 500.
    // If the amount falls to 400, they become 100 and -100; what each month took is left alone.
    Decimal remaining = amount;
    for (Record& record : history) {
        const Record before = record;
        remaining -= record[Zak1n::kcs];
        record.set(Zak1n::celkem, amount).set(Zak1n::zustatek, remaining);
        // Records whose total and remainder come out unchanged are not written.
        if (record != before)
            db.update(before, record);
    }
}

Records latestFirst(Records history)
{
    std::ranges::reverse(history);
    return history;
}

} // namespace

std::optional<RealisedRow> realisedRowOf(const JobSourceRow& row)
{
    const auto realised = std::ranges::find(realisedSources, row.source, &RealisedSource::source);
    if (realised == std::end(realisedSources))
        return std::nullopt;
    // The rows of goods name their item by its code, and by its name beside it.
    const bool ofItems = row.source == JobSource::MaterialIssue || row.source == JobSource::ServiceIssue ||
                         row.source == JobSource::ReceivedInvoice;
    QString name;
    // The name is looked for among the shown columns; if there is no "nazev", it stays empty.
    for (const auto& [column, value] : row.shown)
        if (ofItems && column == "nazev")
            name = value.text();
    return RealisedRow{.evidence = realised->evidence,
                       .document = row.document,
                       .row = row.row,
                       .date = row.date,
                       .doklad = row.doklad,
                       .zdroj = realised->zdroj,
                       .firma = row.partner,
                       .oznaceni = ofItems ? row.text : QString(),
                       .nazev = name,
                       .amount = row.amount};
}

Records realisationOf(Database& db, const RealisedRow& row)
{
    return latestFirst(db.select(historyOf(row.evidence, row.document, row.row)));
}

Records splitRealisation(Database& db, Id job, const RealisedRow& row, Date workingDate)
{
    Transaction transaction(db);
    Records history = db.select(historyOf(row.evidence, row.document, row.row).forUpdate());
    // The amount may have changed since the last split, so the remainders are recomputed before
    // the last one is read to decide on a new month.
    carry(db, history, row.amount);
    const Decimal remaining = history.empty() ? row.amount : history.back()[Zak1n::zustatek];
    // With 1000 in all and 400 taken in January, February opens a record of 600. A zero remainder
    // opens nothing, but a negative one does: if the row falls to 300, February takes -100. A
    // working date in the last record's month or earlier opens nothing either.
    const bool opens =
        history.empty() || (monthKey(history.back()[Zak1n::datump]) < monthKey(workingDate) && !remaining.isZero());
    if (opens) {
        // The realisation names the document, its partner and its item by what fits of them, as it always has; the
        // links find them whole.
        Record record(Zak1n::table());
        record.set(Zak1n::id_hlava, job)
            .set(Zak1n::id_evid, row.document)
            .set(Zak1n::id_evidr, row.row)
            .set(Zak1n::datum, row.date)
            .set(Zak1n::evidence, row.evidence)
            .setCut(Zak1n::evidoklad, row.doklad)
            .set(Zak1n::zdroj, row.zdroj)
            .setCut(Zak1n::firma, row.firma)
            .setCut(Zak1n::oznaceni, row.oznaceni)
            .setCut(Zak1n::nazev, row.nazev)
            .set(Zak1n::celkem, row.amount)
            .set(Zak1n::kcs, remaining)
            .set(Zak1n::datump, workingDate);
        db.insert(record);
        // Appended at the end, the new record keeps the ascending order and comes first once the
        // history is reversed.
        history.push_back(record);
    }
    transaction.commit();
    return latestFirst(std::move(history));
}

void setRealised(Database& db, Id id, const Decimal& realised)
{
    Transaction transaction(db);
    // The record is read first for its key, which leads to the whole history it belongs to.
    const Record record = db.get(Zak1n::table(), id);
    Records history =
        db.select(historyOf(record[Zak1n::evidence], record[Zak1n::id_evid], record[Zak1n::id_evidr]).forUpdate());
    for (Record& each : history)
        if (each.id() == id) {
            const Record before = each;
            each.set(Zak1n::kcs, realised);
            // The new kcs has to be written here: carry compares each record with its state on
            // entry, so it would not notice this change by itself.
            db.update(before, each);
        }
    // The total comes from the record itself, as no source row is at hand here. Later months keep
    // what they took, and their remainders move.
    carry(db, history, record[Zak1n::celkem]);
    transaction.commit();
}

} // namespace kolt
