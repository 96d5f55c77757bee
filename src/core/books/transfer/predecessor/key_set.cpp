#include "books/transfer/predecessor/key_set.h"

#include "base/error.h"

#include <QHashFunctions>

namespace kolt::predecessor {

void KeySet::insert(const QString& key)
{
    const QByteArray text = key.toUtf8();
    if (text.size() > 0xffff)
        programmingError("a key of more than 65 535 bytes");
    makeRoom();
    const std::size_t slot = slotOf(text);
    if (m_slots[slot] != empty)
        return;
    m_slots[slot] = keep(text);
    ++m_count;
}

std::uint32_t KeySet::keep(QByteArrayView text)
{
    const qsizetype needed = text.size() + 2;
    if (m_blocks.empty() || m_blocks.back().size() + needed > blockSize) {
        if (qsizetype(m_blocks.size() + 1) * blockSize + 2 > std::numeric_limits<std::uint32_t>::max())
            programmingError("more keys than four gigabytes hold");
        m_blocks.emplace_back().reserve(blockSize);
    }
    QByteArray& block = m_blocks.back();
    const auto place = static_cast<std::uint32_t>(qsizetype(m_blocks.size() - 1) * blockSize + block.size() + 2);
    block.append(char(text.size() >> 8)).append(char(text.size() & 0xff)).append(text);
    return place;
}

void KeySet::remove(const QString& key)
{
    if (m_count == 0)
        return;
    const std::size_t slot = slotOf(key.toUtf8());
    if (m_slots[slot] == empty)
        return;
    m_slots[slot] = removed;
    --m_count;
    ++m_removed;
}

bool KeySet::contains(const QString& key) const
{
    return m_count > 0 && m_slots[slotOf(key.toUtf8())] != empty;
}

std::size_t KeySet::slotOf(QByteArrayView text) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = qHash(text, std::size_t(0)) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t held = m_slots[slot];
        if (held == empty || (held != removed && textAt(held) == text))
            return slot;
    }
}

QByteArrayView KeySet::textAt(std::uint32_t slot) const
{
    const qsizetype place = slot - 2;
    const QByteArray& block = m_blocks[place / blockSize];
    const qsizetype at = place % blockSize;
    const auto length = (qsizetype(quint8(block[at])) << 8) | quint8(block[at + 1]);
    return QByteArrayView(block).sliced(at + 2, length);
}

void KeySet::makeRoom()
{
    // Filled to two thirds at most, so that a search meets an empty slot soon.
    if (3 * (m_count + m_removed + 1) <= 2 * qsizetype(m_slots.size()))
        return;
    std::vector<std::uint32_t> held;
    held.reserve(m_count);
    for (const std::uint32_t slot : m_slots)
        if (slot != empty && slot != removed)
            held.push_back(slot);
    // Filled to half at most after it grows, so that it grows again only once it holds a third more.
    std::size_t size = 16;
    while (2 * (m_count + 1) > qsizetype(size))
        size *= 2;
    // The old table goes before the new one is made, so that the two never take memory together.
    m_slots = std::vector<std::uint32_t>();
    m_slots.assign(size, empty);
    m_removed = 0;
    for (const std::uint32_t slot : held)
        m_slots[slotOf(textAt(slot))] = slot;
}

} // namespace kolt::predecessor
