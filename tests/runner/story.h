#pragma once

#include <QStringList>

#include <stdexcept>
#include <vector>

namespace kolt {

/// One line of a story, with the indented lines under it.
struct Step {
    QString place; ///< "file:line"
    QStringList words;
    std::vector<QStringList> table;
};

/// The steps of a file, with those of the files that it includes.
std::vector<Step> readStory(const QString& path);

/// A story that does not go as written. It is no std::exception, so that the program cannot catch it.
struct StoryFailure {
    QString text;
};

[[noreturn]] void fail(const QString& text);
[[noreturn]] void fail(const QString& expected, const QString& found);

} // namespace kolt
