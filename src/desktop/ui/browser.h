#pragma once

#include "store/database.h"

namespace kolt {

/// A place in a list of any length. Only the records around it are in memory, and nothing is ever counted, so a list
/// of a million opens and sorts as fast as a list of ten.
class Browser {
public:
    Browser(Database& database, const Table& table) : m_database(database), m_query(table) {}

    const Query& query() const { return m_query; }
    /// The list is empty until one of the moves below.
    void setQuery(const Query& query);

    /// The records in memory: a stretch of the list without gaps.
    const Records& loaded() const { return m_loaded; }
    /// 0 in an empty list.
    Id currentId() const { return m_current; }

    void first();
    void last();
    void step(int count);
    /// False, and no move, when the list lacks the record.
    bool goTo(Id id);
    /// Moves to the record that begins with the typed text, or else to the next one. The list is sorted by the column.
    /// False where the text sorts after every record: the list then stands on its last one.
    bool seek(const AnyColumn& column, const QString& typed, Date near);
    /// Reads the list again, and stays on the current record or next to where it was.
    void reload();
    /// Moves to a record that is in memory.
    void select(Id id) { m_current = id; }

    /// Read further records at one end, forgetting some at the other when there are too many.
    void loadEarlier();
    void loadLater();

private:
    void loadAround(const std::optional<Record>& record);

    Database& m_database;
    Query m_query;
    Records m_loaded;
    Id m_current = 0;
    bool m_hasEarlier = false;
    bool m_hasLater = false;
};

} // namespace kolt
