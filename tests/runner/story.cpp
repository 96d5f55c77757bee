/*
 * Turns the text of a story into steps. Each line is split into words and is then skipped, added
 * as a table row to the step above it, replaced by the steps of an included file, or made a step
 * of its own. Both forms of fail() end in a thrown StoryFailure.
 */
#include "runner/story.h"

namespace kolt {

namespace {

/// Blanks part the words, except within double quotes. A backslash takes the next character as it is; "\n" ends a line.
QStringList wordsOf(const QString& line)
{
    // Quoted and bare pieces that touch make one word: a"b c"d gives "ab cd", and "" alone gives
    // an empty word.
    static const QRegularExpression word(R"((?:"(?:\\.|[^"\\])*"|[^\s"])+)");
    static const QRegularExpression quoteOrEscape(R"(\\(.)|")");
    QStringList words;
    for (const auto& match : word.globalMatch(line))
        words << match.captured().replace("\\n", "\n").replace("\\r", "\r").replace(quoteOrEscape, "\\1");
    return words;
}

} // namespace

std::vector<Step> readStory(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + path);
    std::vector<Step> steps;
    int number = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        // Blank lines and remarks count too, so that `place` gives the line's real number.
        ++number;
        const QStringList words = wordsOf(line);
        if (words.isEmpty() || line.trimmed().startsWith('#'))
            continue;
        if (line[0].isSpace() && !steps.empty())
            steps.back().table.push_back(words);
        else if (words[0] == "include")
            std::ranges::move(readStory(QFileInfo(path).dir().filePath(words.value(1))), std::back_inserter(steps));
        else
            steps.push_back({QString("%1:%2").arg(path).arg(number), words});
    }
    return steps;
}

void fail(const QString& text)
{
    throw StoryFailure{text};
}

void fail(const QString& expected, const QString& found)
{
    fail("expected: " + expected + "\n   found: " + found);
}

} // namespace kolt
