/*
 * Compares, cleans, splits and shortens texts, working on copies and leaving the caller's text as
 * it was. The functions for display build on each other: readableText() splits a text into lines,
 * shortens the long ones and passes them through withoutControls(). splitList() likewise leaves
 * the trimming and the dropping of blank items to joinFilled().
 */
#include "base/text.h"

#include <QCollator>
#include <QRegularExpression>

namespace kolt {

int compareCzech(QStringView left, QStringView right)
{
    // One collator per thread, since a QCollator is costly to set up and must not be shared
    // between threads unguarded.
    static thread_local const QCollator collator(QLocale(QLocale::Czech, QLocale::Czechia));
    const int order = collator.compare(left, right);
    // The collator may hold different texts equal; comparing by code unit then settles their
    // order.
    return order != 0 ? order : left.compare(right);
}

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

QString withoutDiacritics(const QString& text)
{
    // Decomposition splits "č" into "c" and a combining mark, and the mark is removed. A letter
    // that has no decomposition, such as "ł", stays.
    return text.normalized(QString::NormalizationForm_D).removeIf([](QChar letter) { return letter.isMark(); });
}

QString onlyDigits(const QString& text)
{
    return QString(text).removeIf([](QChar letter) { return letter < '0' || letter > '9'; });
}

QString telephoneNumber(const QString& text)
{
    const QString number = text.trimmed();
    return number.endsWith('/') ? QString() : number;
}

QString joinFilled(const QStringList& parts, const QString& separator)
{
    QStringList filled;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            filled << part.trimmed();
    return filled.join(separator);
}

QStringList splitList(const QString& list, QChar separator)
{
    // "A, ,B" is joined to "A,B" and split again. Skipping empty parts makes a blank list give no
    // items instead of one empty item.
    return joinFilled(list.split(separator), separator).split(separator, Qt::SkipEmptyParts);
}

QString dej_correct_filename(const QString& text)
{
    static const QRegularExpression forbidden(R"([\x00-\x1f\\/:*?"<>|]|^\.|\.$)");
    return text.trimmed().replace(forbidden, "_");
}

QStringList sys_cut_string(const QString& text, int width)
{
    QStringList lines;
    const QString simple = text.simplified();
    QStringView rest(simple);
    // `width` must be at least 1, or the cut would take nothing and the loop would not end.
    while (rest.size() > width) {
        // The search starts at index `width`, so a line may fill the width exactly. At width 9
        // "aaaa bbbb cccc" breaks at index 9 into "aaaa bbbb" and "cccc". A word longer than the
        // width is cut inside.
        const qsizetype blank = rest.lastIndexOf(' ', width);
        const qsizetype cut = blank > 0 ? blank : width;
        lines << rest.left(cut).toString();
        rest = rest.sliced(cut).trimmed();
    }
    if (!rest.isEmpty())
        lines << rest.toString();
    return lines;
}

QString characters(qsizetype count)
{
    return QString::number(count) + (count == 1 ? " znak" : count >= 2 && count <= 4 ? " znaky" : " znaků");
}

QString shortened(const QString& text, qsizetype most)
{
    if (text.size() <= most)
        return text;
    // The ellipsis counts as one character: for 60, 30 from the start, 1 and 29 from the end.
    const qsizetype start = most / 2;
    return text.left(start) + u'…' + text.right(most - start - 1);
}

QString withoutControls(const QString& text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar letter : text) {
        const char16_t code = letter.unicode();
        if (letter.category() == QChar::Other_Control)
            clean += ' ';
        else if ((code < 0x202a || code > 0x202e) && (code < 0x2066 || code > 0x2069))
            clean += letter;
    }
    return clean;
}

QString readableText(QStringView text, qsizetype mostLines, qsizetype lineWidth)
{
    QStringList lines;
    for (const QStringView line : text.tokenize(u'\n')) {
        if (lines.size() == mostLines) {
            lines << QString(u'…');
            break;
        }
        // The line is shortened before it is cleaned, so little of a huge line is copied. Cleaning
        // also takes away the carriage return of a Windows line end, as a blank that is then
        // trimmed.
        const qsizetype start = lineWidth / 2;
        const QString shown = line.size() > lineWidth
                                  ? line.left(start).toString() + u'…' + line.right(lineWidth - start - 1).toString()
                                  : line.toString();
        lines << withoutControls(shown).trimmed();
    }
    return lines.join('\n');
}

QString inertCellText(const QString& text)
{
    static const QString formulaStarts = "=+-@\t\r";
    return !text.isEmpty() && formulaStarts.contains(text.front()) ? '\'' + text : text;
}

} // namespace kolt
