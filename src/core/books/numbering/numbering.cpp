/*
 * Draws document numbers from series whose counter holds the last number given. A document's kind
 * leads to its series, and the series to the next number that its table doesn't hold yet. A
 * provisional number is only looked up: the counter stays as it is, and a refusal turns into an
 * empty text. A final one reads the series for update and stores the new counter in one
 * transaction.
 */
#include "books/numbering/numbering.h"

#include "base/text.h"
#include "books/money/money_direction.h"
#include "company/company.h"
#include "company/keys/identity.h"
#include "schema/cash.h"
#include "schema/kinds.h"

namespace kolt {
namespace {

const char* const title = "Číselná řada";
const char* const customerNumbers = "IC";

/// The counter of a series: a fixed part, and a running number of a fixed width.
struct Counter {
    // With the counter "FV26005" and a fixed part of 4, `fixed` is "FV26" and `running` is "005".
    // A counter no longer than its fixed part leaves `running` empty, which isReadable() rejects.
    explicit Counter(const Record& series)
        : fixed(series[Cisrady::citac].left(series[Cisrady::pevna])), running(series[Cisrady::citac].mid(fixed.size()))
    {}

    bool isReadable() const { return !running.isEmpty() && onlyDigits(running) == running; }
    bool isExhausted() const { return number() == lastNumber(); }
    QString number() const { return fixed + running; }
    QString lastNumber() const { return fixed + QString(running.size(), '9'); }
    // Padding keeps the width, so "009" becomes "010". After "999" the number would grow a digit,
    // so isExhausted() has to be asked first.
    void advance() { running = QString::number(running.toLongLong() + 1).rightJustified(running.size(), '0'); }

    // Must stay declared before `running`, whose initialiser measures it.
    QString fixed;
    QString running;
};

// With the counter at 26005 and 26006 already in the table, the result is 26007. Writes nothing;
// storing the counter is left to the caller.
QString nextFreeNumber(Database& db, const Record& series, const Table& table, const Column<QString>& field)
{
    const QString code = series[Cisrady::cisrada];
    Counter counter(series);
    if (!counter.isReadable())
        throw Refusal(QString("Čítač číselné řady %1 nemá za pevnou částí číslo!").arg(code), title);

    // Imported documents may stand ahead of the counter.
    std::set<QString> used;
    const Query ahead = Query(table).where(field > counter.number() && field <= counter.lastNumber());
    db.forEachRow(ahead.orderBy(field), {field}, [&](const Values& row) { used.insert(row[0].text()); });
    do {
        // Asked on every pass, as skipping used numbers may itself reach the end of the series.
        if (counter.isExhausted())
            throw Refusal(QString("Číselná řada %1 je vyčerpána!").arg(code), title);
        counter.advance();
    } while (used.contains(counter.number()));
    return counter.number();
}

Record findSeries(Database& db, const QString& code, Numbering numbering)
{
    const Query query = Cisrady::cisrada == code;
    if (const auto series = db.first(numbering == Numbering::Final ? query.forUpdate() : query))
        return *series;
    throw Refusal(QString("Číselná řada %1 neexistuje!").arg(code), title);
}

QString seriesOfCashRegister(Database& db, const Record& document)
{
    const auto series = directionOf(document) == MoneyDirection::In ? Pokladny::cisradap : Pokladny::cisradav;
    return db.value(series, Pokladny::uct == document[field::uct]).text();
}

// The kind's own series goes before the fallback. With neither, a final number is refused and a
// provisional one stays empty.
QString numberForKind(Company& company, const QString& druh, const QString& fallbackSeries, const Table& table,
                      const Column<QString>& field, Numbering numbering)
{
    const QString own = company.db.value(Cisdokl::cisrada, Cisdokl::druh == druh).text();
    const QString series = own.isEmpty() ? fallbackSeries : own;
    if (!series.isEmpty())
        return numberFromSeries(company, series, table, field, numbering);
    if (numbering == Numbering::Final)
        throw Refusal(QString("Druh dokladu „%1“ nemá číselnou řadu!").arg(druh), title);
    return {};
}

} // namespace

QString numberFromSeries(Company& company, const QString& cisrada, const Table& table, const Column<QString>& field,
                         Numbering numbering)
{
    Database& db = company.db;
    if (numbering == Numbering::Provisional) {
        try {
            return nextFreeNumber(db, findSeries(db, cisrada, numbering), table, field);
        } catch (const Refusal&) {
            return {}; // the save will say why
        }
    }

    Transaction transaction(db);
    const Record series = findSeries(db, cisrada, numbering);
    const QString number = nextFreeNumber(db, series, table, field);
    // Stores the number whole, fixed part included, so that the next draw also starts behind the
    // numbers skipped here.
    db.update(Cisrady::id == series.id(), {{Cisrady::citac, number}});
    transaction.commit();
    return number;
}

// Comparing as text follows the numeric order only because length and fixed part are matched
// first. At "FV26005", "FV26003" counts as given, "FV26006" and "FV2603" do not.
bool seriesHasGiven(const Record& series, const QString& number)
{
    const Counter counter(series);
    return number.size() == counter.number().size() && number.startsWith(counter.fixed) && number <= counter.number();
}

QString AppKody::DejDoklad(Company& company, const Record& document, Numbering numbering, const Column<QString>& field)
{
    const QString fallback = document.table() == Poklad::table() ? seriesOfCashRegister(company.db, document) : "";
    return numberForKind(company, document[field::druh], fallback, document.table(), field, numbering);
}

QString AppKody::DejDoklad(Company& company, const QString& druh, const Table& table, const Column<QString>& field,
                           Numbering numbering)
{
    // This kind falls back on the series of the same code.
    return numberForKind(company, druh, druh == customerNumbers ? druh : "", table, field, numbering);
}

Filter kindsOfBranch(const Company& company, std::optional<int> branch)
{
    // An explicit branch always wins; branch 0 is assumed only when both settings are unset, and
    // otherwise the filter stays empty.
    if (!branch && company[nVrkPobocka] == 0 && !company[lVrk_nepobocky])
        branch = 0;
    return branch ? Cisdokl::pobocka == *branch : Filter();
}

} // namespace kolt
