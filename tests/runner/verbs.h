#pragma once

#include "runner/story.h"
#include "runner/world.h"

#include <functional>
#include <map>

namespace kolt {

/// What a line of a story does. `step.words` holds the words after the verb.
///
/// Only the last thing that a verb does may open a dialog: the story goes on inside that dialog before the verb
/// returns.
using Verb = std::function<void(World& world, const Step& step)>;

/// By their one or two words.
using Verbs = std::map<QString, Verb>;

/// The company and its data.
void addCompanyVerbs(Verbs& verbs);
/// What the user does.
void addUserVerbs(Verbs& verbs);
/// What the user sees.
void addScreenVerbs(Verbs& verbs);
/// What leaves the program: files, mail and totals.
void addOutputVerbs(Verbs& verbs);
/// The servers and programs outside.
void addOutsideVerbs(Verbs& verbs);
/// Companies of many records, for the benchmark.
void addBenchVerbs(Verbs& verbs);
/// Changes whenever the generators make other records of the same steps, so that companies kept by an earlier version
/// are made anew. A change of the tables' layout makes them anew by itself.
inline constexpr int generatorVersion = 4;
/// A field of /proc/PROCESS/status, such as "VmHWM", in kB; 0 where it cannot be read.
qint64 memoryOf(const QString& process, const char* field);
/// The peak memory of the server's processes that serve the current company, in kB; none on SQLite.
std::optional<qint64> serverMemory(World& world);
/// Saves that fail part-way.
void addFaultVerbs(Verbs& verbs);

const SettingInfo& settingNamed(const QString& name);

/// Ends the story as skipped.
struct StorySkipped {
    QString reason;
};

/// The N of the words "after N" that begin at `at` among the step's words: the documents that a run does before a
/// story stops or pictures it.
int documentsAfter(const Step& step, qsizetype at);

/// Compares the lines under a step with those found.
void expectLines(const Step& step, const std::vector<QStringList>& found,
                 const std::function<QString(int column, const QString& cell)>& normalise);

} // namespace kolt
