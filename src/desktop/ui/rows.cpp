#include "ui/rows.h"

namespace kolt {

void Rows::moveToId(Id id)
{
    if (const Record* row = findById(records, id))
        m_current = static_cast<int>(row - records.data());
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
    if (!isEmpty())
        records.erase(records.begin() + currentIndex());
    moveTo(m_current);
}

} // namespace kolt
