#include "books/transfer/predecessor/key_set.h"

#include <QSet>
#include <gtest/gtest.h>

#include <random>

namespace kolt::predecessor {
namespace {

// The take-over keeps the numbers of the records that it left out in a set of its own, which holds a million of them
// in little memory. Over drawn inserts, removals and questions, of numbers, texts with Czech letters, texts that
// differ in case or by a blank and the empty text, through its growth and the places of texts removed, it answers as
// a set of strings does.
TEST(KeySet, AnswersAsASetOfStringsDoes)
{
    std::mt19937 random(90);
    const QStringList odd{"", " ", "Č-1", "č-1", "25000001 ", "Příliš žluťoučký kůň", QString(300, QChar(u'ř'))};
    const auto drawn = [&] {
        return random() % 10 == 0 ? odd[random() % odd.size()] : QString::number(25'000'000 + random() % 3'000);
    };
    KeySet keys;
    QSet<QString> plain;
    for (int step = 0; step < 60'000; ++step) {
        const QString key = drawn();
        switch (random() % 4) {
        case 0:
        case 1:
            keys.insert(key);
            plain.insert(key);
            break;
        case 2:
            keys.remove(key);
            plain.remove(key);
            break;
        default:
            ASSERT_EQ(keys.contains(key), plain.contains(key)) << step << ' ' << key.toStdString();
        }
        ASSERT_EQ(keys.size(), plain.size()) << step;
        ASSERT_EQ(keys.isEmpty(), plain.isEmpty()) << step;
    }
    for (int number = 0; number < 3'000; ++number)
        EXPECT_EQ(keys.contains(QString::number(25'000'000 + number)),
                  plain.contains(QString::number(25'000'000 + number)));
    for (const QString& key : odd)
        EXPECT_EQ(keys.contains(key), plain.contains(key)) << key.toStdString();
}

// Texts of every length up to the longest that a key may have fill several of the blocks that keep them, each text
// whole within one: every one is found, and none that differs from one by its last character or its length.
TEST(KeySet, FindsTextsOfEveryLengthAcrossItsBlocks)
{
    std::mt19937 random(91);
    KeySet keys;
    QSet<QString> plain;
    QStringList asked;
    for (int key = 0; key < 3'000; ++key) {
        const int length = key % 100 == 0 ? 0xffff / 2 : 1 + int(random() % 1'500);
        const QString text = QString::number(key).leftJustified(length, QChar(u'ž'));
        keys.insert(text);
        plain.insert(text);
        asked << text << text.chopped(1) << text + QChar(u'ž');
    }
    for (const QString& text : asked)
        ASSERT_EQ(keys.contains(text), plain.contains(text)) << text.size();
    EXPECT_EQ(keys.size(), plain.size());
}

} // namespace
} // namespace kolt::predecessor
