#pragma once

#include "ui/editor.h"

namespace kolt {

/// One record in memory that fields can be bound to.
class SingleRecord : public RecordSource {
public:
    explicit SingleRecord(Record& record) : m_record(record) {}

    const Table& table() const override { return m_record.table(); }
    Record* current() override { return &m_record; }

private:
    Record& m_record;
};

/// Records in memory that a grid shows and edits, beside the stored state they began from.
class Rows : public RecordSource {
public:
    explicit Rows(const Table& table) : m_table(&table) {}

    const Table& table() const override { return *m_table; }
    Record* current() override { return records.empty() ? nullptr : &records[currentIndex()]; }
    const Record* current() const { return records.empty() ? nullptr : &records[currentIndex()]; }
    int currentIndex() const { return std::min(m_current, size() - 1); }
    void moveTo(int index) { m_current = std::max(0, std::min(index, size() - 1)); }
    void moveToId(Id id);
    /// The nearest shown row from `index` on, going by `step`, else the nearest one back; -1 when none is shown.
    int shownFrom(int index, int step) const;
    bool isShown(int index) const { return !shows || shows(records[index]); }

    int size() const { return static_cast<int>(records.size()); }
    bool isEmpty() const { return records.empty(); }
    Decimal sum(const Column<Decimal>& column) const { return kolt::sum(records, column); }
    bool isChanged() const { return records != stored; }

    /// Takes records as they are stored.
    void load(Records loaded);
    /// Adds a row at the end and makes it the current one. The reference holds until the rows change again.
    Record& append(Record row);
    void removeCurrent();

    Records records;
    Records stored;
    /// Which rows a grid shows; none means all. The hidden rows stay in `records` and are saved as they are, but
    /// cannot be made current from the grid or deleted.
    std::function<bool(const Record&)> shows;

private:
    const Table* m_table;
    int m_current = 0;
};

} // namespace kolt
