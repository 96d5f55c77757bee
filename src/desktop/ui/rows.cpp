#include "ui/rows.h"

namespace kolt {

void Rows::moveToId(Id id)
{
    if (const Record* row = findById(records, id))
        m_current = static_cast<int>(row - records.data());
}

int Rows::shownFrom(int index, int step) const
{
    const int from = std::clamp(index, 0, std::max(0, size() - 1));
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
    m_current = size();
    return records.emplace_back(std::move(row));
}

void Rows::removeCurrent()
{
    if (!isEmpty() && isShown(currentIndex()))
        records.erase(records.begin() + currentIndex());
    moveTo(m_current);
}

} // namespace kolt
