/*
 * Finds, gives out and collects the letters that "&" marks in captions, held in lower case so that
 * upper and lower case count as one letter. withFreeAccessKey serves captions one after another
 * against a shared set, so the earlier caption wins a letter that two of them want. accessKeysIn
 * gathers such a set from the widgets below an area.
 */
#include "ui/access_keys.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabBar>

#include <functional>

namespace kolt {

namespace {

// Three passes over the caption, each less choosy than the one before. With nothing taken, "Číslo"
// gives 2, the "s": "Č" begins the word but, like "í", is not below 128, so both wait for the last
// pass.
qsizetype freeLetter(const QString& caption, const QSet<QChar>& taken)
{
    const auto isFree = [&](qsizetype at) {
        return caption[at].isLetterOrNumber() && !taken.contains(caption[at].toLower());
    };
    const auto startsWord = [&](qsizetype at) { return at == 0 || caption[at - 1] == ' '; };
    const auto latin = [&](qsizetype at) { return caption[at].unicode() < 128; };
    const std::function<bool(qsizetype)> preferences[] = {[&](qsizetype at) { return startsWord(at) && latin(at); },
                                                          latin, [](qsizetype) { return true; }};
    for (const auto& preferred : preferences)
        for (qsizetype at = 0; at < caption.size(); ++at)
            if (isFree(at) && preferred(at))
                return at;
    return -1;
}

/// Where the "&" that marks the letter stands; "&&" is an ampersand.
qsizetype markAt(const QString& caption)
{
    // The step of 2 passes over both halves of "&&": in "A && &B" the search goes on from 4 and
    // finds the mark at 5. An "&" at the very end marks nothing.
    for (qsizetype at = caption.indexOf('&'); at >= 0 && at + 1 < caption.size(); at = caption.indexOf('&', at + 2))
        if (caption[at + 1] != '&')
            return at;
    return -1;
}

} // namespace

QChar accessKeyOf(const QString& caption)
{
    const qsizetype at = markAt(caption);
    return at < 0 ? QChar() : caption[at + 1].toLower();
}

QString withFreeAccessKey(QString caption, QSet<QChar>& taken)
{
    if (const QChar own = accessKeyOf(caption); !own.isNull() && !taken.contains(own))
        return taken.insert(own), caption;
    // The refused mark goes first, or the caption would carry two: with "t" taken, "&Tisk" becomes
    // "Tisk" and then "T&isk".
    if (const qsizetype at = markAt(caption); at >= 0)
        caption.remove(at, 1);
    if (const qsizetype at = freeLetter(caption, taken); at >= 0) {
        taken.insert(caption[at].toLower());
        caption.insert(at, '&');
    }
    return caption;
}

QSet<QChar> accessKeysIn(const QWidget& area, AccessKeys which)
{
    QSet<QChar> letters;
    const auto add = [&](const QString& caption) {
        if (const QChar letter = accessKeyOf(caption); !letter.isNull())
            letters.insert(letter);
    };
    const auto counts = [which](bool visible, bool enabled) {
        return which == AccessKeys::All || (visible && (which == AccessKeys::OnShow || enabled));
    };
    const auto widgetCounts = [&](const QWidget* widget) { return counts(widget->isVisible(), widget->isEnabled()); };
    // Only a label with a buddy has a field to pass the focus to.
    for (const QLabel* label : area.findChildren<QLabel*>())
        if (label->buddy() && widgetCounts(label))
            add(label->text());
    for (const QAbstractButton* button : area.findChildren<QAbstractButton*>())
        if (widgetCounts(button))
            add(button->text());
    // Each character of the property counts as a letter of its own and is inserted as it stands,
    // so the property has to hold lower case.
    for (const QWidget* field : area.findChildren<QWidget*>())
        if (widgetCounts(field))
            for (const QChar letter : field->property(otherAccessKeysProperty).toString())
                letters.insert(letter);
    for (const QTabBar* tabs : area.findChildren<QTabBar*>())
        for (int index = 0; widgetCounts(tabs) && index < tabs->count(); ++index)
            if (counts(tabs->isTabVisible(index), tabs->isTabEnabled(index)))
                add(tabs->tabText(index));
    return letters;
}

} // namespace kolt
