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
    if (m_texts.size() + text.size() + 2 + 2 > std::numeric_limits<std::uint32_t>::max())
        programmingError("more keys than four gigabytes hold");
    m_slots[slot] = static_cast<std::uint32_t>(m_texts.size()) + 2;
    m_texts.append(char(text.size() >> 8)).append(char(text.size() & 0xff)).append(text);
    ++m_count;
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
    const qsizetype at = slot - 2;
    const auto length = (qsizetype(quint8(m_texts[at])) << 8) | quint8(m_texts[at + 1]);
    return QByteArrayView(m_texts).sliced(at + 2, length);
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
    std::size_t size = 16;
    while (3 * (m_count + 1) > 2 * qsizetype(size) / 2) // room for the texts held and as many again
        size *= 2;
    m_slots.assign(size, empty);
    m_removed = 0;
    for (const std::uint32_t slot : held)
        m_slots[slotOf(textAt(slot))] = slot;
}

} // namespace kolt::predecessor
