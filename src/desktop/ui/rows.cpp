/*
 * Keeps a current position over rows that are either held in `records` or, after makeLines(),
 * built on request. Built lines live in two places: the current one in a slot of its own, where
 * edits to it stay, the others in a bounded cache. Moving to another line empties the slot, so
 * edits not carried over by then are lost.
 */
#include "ui/rows.h"

namespace kolt {

namespace {

/// Lines made beyond a few screenfuls are forgotten, and made again when they are shown again.
constexpr std::size_t madeLinesKept = 512;

} // namespace

Record* Rows::current()
{
    if (isEmpty())
        return nullptr;
    return m_make ? &madeCurrent() : &records[currentIndex()];
}

const Record* Rows::current() const
{
    if (isEmpty())
        return nullptr;
    return m_make ? &madeCurrent() : &records[currentIndex()];
}

Record& Rows::madeCurrent() const
{
    if (!m_currentLine)
        m_currentLine = m_make(currentIndex());
    return *m_currentLine;
}

void Rows::moveTo(int index)
{
    // Compared after clamping, so a move that ends on the same line keeps its edited record.
    const int former = currentIndex();
    m_current = std::max(0, std::min(index, size() - 1));
    if (m_make && currentIndex() != former)
        m_currentLine.reset();
}

const Record& Rows::line(int index) const
{
    if (!m_make)
        return records[index];
    if (index == currentIndex())
        return madeCurrent();
    if (const auto made = m_made.find(index); made != m_made.end())
        return made->second;
    // Emptying the cache ends every reference line() has handed out from it.
    if (m_made.size() >= madeLinesKept)
        m_made.clear();
    return m_made.emplace(index, m_make(index)).first->second;
}

void Rows::makeLines(int count, std::function<Record(int)> make)
{
    records.clear();
    stored.clear();
    m_make = std::move(make);
    m_madeCount = count;
    m_made.clear();
    m_currentLine.reset();
    m_current = 0;
}

void Rows::remake(int index)
{
    m_made.erase(index);
    // Assigned in place, so a pointer from current() stays good.
    if (index == currentIndex() && m_currentLine)
        *m_currentLine = m_make(index);
}

void Rows::moveToId(Id id)
{
    if (const Record* row = findById(records, id))
        m_current = static_cast<int>(row - records.data());
}

int Rows::shownFrom(int index, int step) const
{
    const int from = std::clamp(index, 0, std::max(0, size() - 1));
    // From row 3 of 5 with step -1 it tries 3, 2, 1, 0, then 3, 4.
    for (int direction : {step < 0 ? -1 : 1, step < 0 ? 1 : -1})
        for (int row = from; row >= 0 && row < size(); row += direction)
            if (isShown(row))
                return row;
    return -1;
}

void Rows::load(Records loaded)
{
    const Id currentId = isEmpty() ? 0 : current()->id();
    stored = records = std::move(loaded);
    m_current = 0;
    moveToId(currentId);
}

Record& Rows::append(Record row)
{
    // Taken before the row is added, when the size is still the new row's index.
    m_current = size();
    return records.emplace_back(std::move(row));
}

void Rows::removeCurrent()
{
    if (!isEmpty() && isShown(currentIndex()))
        records.erase(records.begin() + currentIndex());
    // With the last of 5 rows removed, index 4 becomes 3.
    moveTo(m_current);
}

} // namespace kolt
