#pragma once

#include "ui/editor.h"

#include <functional>
#include <unordered_map>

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

/// The lines that a list or a grid shows, by their number.
class Lines {
public:
    virtual ~Lines() = default;

    virtual int count() const = 0;
    /// Holds until another line is asked for, or the lines change.
    virtual const Record& line(int index) const = 0;
};

/// Records in memory that a grid shows and edits, beside the stored state they began from. A list too long to hold
/// as records has its lines made as they are shown instead (makeLines()).
class Rows : public RecordSource, public Lines {
public:
    explicit Rows(const Table& table) : m_table(&table) {}

    const Table& table() const override { return *m_table; }
    Record* current() override;
    const Record* current() const;
    int currentIndex() const { return std::min(m_current, size() - 1); }
    void moveTo(int index);
    void moveToId(Id id);
    /// The nearest shown row from `index` on, going by `step`, else the nearest one back; -1 when none is shown.
    int shownFrom(int index, int step) const;
    bool isShown(int index) const { return !shows || shows(line(index)); }

    int size() const { return m_make ? m_madeCount : static_cast<int>(records.size()); }
    bool isEmpty() const { return size() == 0; }
    int count() const override { return size(); }
    const Record& line(int index) const override;

    /// Makes `count` lines, each by `make` only when it is shown or made current, in place of `records`, which stay
    /// empty. The current line is held as a record while it is edited; what its fields take, the owner carries over
    /// to what the line is made from, and then makes the line again.
    void makeLines(int count, std::function<Record(int)> make);
    /// Makes the line again after what it is made from has changed.
    void remake(int index);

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
    std::function<Record(int)> m_make;
    int m_madeCount = 0;
    Record& madeCurrent() const;

    /// The current line, while the lines are made.
    mutable std::optional<Record> m_currentLine;
    /// The lines made lately, as a list shows a screenful at a time.
    mutable std::unordered_map<int, Record> m_made;
};

} // namespace kolt
