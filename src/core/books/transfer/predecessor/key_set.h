#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace kolt::predecessor {

/// A set of texts such as the numbers of the records that a take-over left out. The texts are kept as their UTF-8
/// bytes one after another, in blocks of a megabyte that are never moved, and found by an open hash table of their
/// places: a million numbers of ten digits take some twenty megabytes, where a set of strings takes ninety.
class KeySet {
public:
    void insert(const QString& key);
    void remove(const QString& key);
    bool contains(const QString& key) const;
    bool isEmpty() const { return m_count == 0; }
    qsizetype size() const { return m_count; }

private:
    /// A slot that holds no text, and one whose text was removed, which a search passes over.
    static constexpr std::uint32_t empty = 0;
    static constexpr std::uint32_t removed = 1;

    /// The slot that holds the text, or else the empty one where it would go.
    std::size_t slotOf(QByteArrayView text) const;
    QByteArrayView textAt(std::uint32_t slot) const;
    /// Makes room for one more text, in a table of twice the slots where the texts and those removed fill most.
    void makeRoom();
    /// Keeps the text after those kept before, and gives its place.
    std::uint32_t keep(QByteArrayView text);

    /// The bytes that a block holds: a block grows no further, so that texts never move and no block lies half
    /// empty but the last.
    static constexpr qsizetype blockSize = 1 << 20;

    /// Each text as its length in two bytes, then its bytes; a text lies within one block.
    std::vector<QByteArray> m_blocks;
    /// The place of each text, its block's number times the block's size and its place within the block, plus two;
    /// `empty` or `removed` in a slot of none.
    std::vector<std::uint32_t> m_slots;
    qsizetype m_count = 0;
    qsizetype m_removed = 0;
};

} // namespace kolt::predecessor
