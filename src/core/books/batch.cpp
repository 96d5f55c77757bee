/*
 * Runs a series of documents through saving one by one, so that a refused document does not stop
 * the others, and counts what became of each. save() moves the counters and the progress, and
 * summary() closes the run. In groups, an outer transaction stays open across several calls of
 * save(), and each document's own transaction nests in it. The caller therefore has to end with
 * summary(), which commits the last group.
 */
#include "books/batch.h"

#include "base/error.h"
#include "store/database.h"

namespace kolt {

QString BatchSummary::text() const
{
    QStringList lines{QString("Uloženo dokladů: %1, beze změny: %2, odmítnuto: %3, nezpracováno: %4.")
                          .arg(stored)
                          .arg(unchanged)
                          .arg(std::ssize(refused))
                          .arg(left)};
    constexpr qsizetype shown = 10;
    for (qsizetype i = 0; i < std::min<qsizetype>(shown, std::ssize(refused)); ++i)
        lines << refused[i].name + ": " + refused[i].reason;
    if (std::ssize(refused) > shown)
        lines << QString("Dalších odmítnutých dokladů: %1.").arg(std::ssize(refused) - shown);
    return lines.join('\n');
}

QString nameByKey(const Record& document, const Columns& key, qsizetype place)
{
    // As a person reads them, and only those that the record has; one without its first, its number, by its place.
    QStringList values;
    for (const AnyColumn& column : key)
        if (const Value& value = document.value(column); !value.isEmpty())
            values << value.toCzech(document.table().info(column).shape.scale).trimmed();
    // Drops values that held only spaces and became empty when trimmed.
    values.removeAll(QString());
    // With an empty first column the other values only help to find the record: at place 3 with a
    // second value of 5 the name is "Záznam 3 (5)".
    if (key.empty() || document.value(key.front()).toPlain().trimmed().isEmpty())
        return values.isEmpty() ? QString("Záznam %1").arg(place)
                                : QString("Záznam %1 (%2)").arg(place).arg(values.join(", "));
    return document.table().info(key.front()).captionOrName() + ' ' + values.join(", ");
}

// m_reported is set from the clock of m_watch, so it has to stay declared after m_watch in the
// class.
Batch::Batch(Database& db, Columns key, qint64 total, BatchWatch watch, BatchWrites writes)
    : m_db(db), m_key(std::move(key)), m_total(total), m_writes(writes), m_watch(std::move(watch)),
      m_reported(m_watch.clock())
{}

// Defined here because the header only declares Transaction, and the unique_ptr needs the whole
// type to delete it.
Batch::~Batch() = default;

bool Batch::save(const Record& document, const Prepare& prepare, const Write& write)
{
    // Nothing may ask inside a transaction, and what a document is told reaches the list below only when its own
    // transaction has ended. Written together, each document's transaction is a savepoint of the caller's.
    KOLT_ASSERT(m_db.inTransaction() == (m_writes == BatchWrites::Together || m_group));
    // The cancellation is remembered, so later calls also return false without asking the callback
    // again.
    if (m_cancelled || (m_watch.cancelled && m_watch.cancelled())) {
        m_cancelled = true;
        return false;
    }
    if (m_writes == BatchWrites::InGroups && !m_group) {
        m_group = std::make_unique<Transaction>(m_db, Additions::AtCommit);
        m_groupBegan = m_watch.clock();
    }
    std::vector<Message> told;
    // Covers the preparation, the writing and the commit of the document, so an Error from any of
    // them becomes a refusal. Other exceptions pass to the caller.
    try {
        if (!prepare || prepare()) {
            Transaction transaction(m_db);
            write(collectedInto(told));
            transaction.commit();
            ++m_summary.stored;
            // Reached only after the commit, so the messages of a document that failed are dropped
            // with it.
            m_summary.told.insert(m_summary.told.end(), told.begin(), told.end());
        } else {
            ++m_summary.unchanged;
        }
    } catch (const Error& error) {
        // m_done is raised only below, so adding 1 names the first document by place 1.
        m_summary.refused.push_back({nameByKey(document, m_key, m_done + 1), error.text()});
    }
    ++m_done;
    // Checked only between documents, so a group can last longer than the interval by the time of
    // its last document.
    if (m_group && m_watch.clock() - m_groupBegan >= m_watch.interval)
        commitGroup();
    report(false);
    return true;
}

void Batch::commitGroup()
{
    if (!m_group)
        return;
    m_group->commit();
    m_group.reset();
}

BatchSummary Batch::summary()
{
    commitGroup();
    report(true);
    // Refused and unchanged documents count as done: of 10 documents with 4 done before a
    // cancellation, 6 are left.
    m_summary.left = m_total - m_done;
    return m_summary;
}

void Batch::report(bool last)
{
    const auto now = m_watch.clock();
    // The last report is skipped if this count was already told. m_reportedDone starts at -1, so
    // even a run of no documents reports once.
    if (last ? m_reportedDone == m_done : now - m_reported < m_watch.interval)
        return;
    m_reported = now;
    m_reportedDone = m_done;
    m_watch.progress(m_done, m_total);
}

} // namespace kolt
