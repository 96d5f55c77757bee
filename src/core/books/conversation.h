#pragma once

#include "company/messages.h"

#include <functional>

// How the rules of a document speak to whoever saves it. They never show a message box themselves: a question goes
// to the answerer that the caller gives, and what they tell goes to its notices. A window asks and shows; a run
// answers by its policy, or refuses the one document, and collects what it was told.

namespace kolt {

class Database;

/// Answers a question that a document's rules ask while it is worked on: true to do what the question says.
/// `preferYes` is the answer that keeps the user's work. An answerer may throw a Refusal to leave the document out.
using Answerer = std::function<bool(const QString& question, bool preferYes, const QString& title)>;

/// Takes what the rules tell: a warning or a notice, shown after any transaction has ended.
using Notices = std::function<void(const Message& message)>;

/// The answerer of a window: asks the user in a message box.
Answerer askingUser(const Messages& messages);
/// The notices of a window: shown to the user in message boxes.
Notices showingUser(const Messages& messages);

/// The answerer of a run: the answer that each question prefers.
Answerer preferredAnswers();
/// The answerer of a run that must not guess: every question refuses the document, in the question's words.
Answerer refusingQuestions();
/// Notices that nobody reads.
Notices ignoredNotices();
/// Notices gathered into a list, in the order they came.
Notices collectedInto(std::vector<Message>& messages);

/// Puts the question to the answerer; without one the question refuses the document, as refusingQuestions() does.
bool ask(const Answerer& answerer, const QString& question, bool preferYes, const QString& title);

/// Notices that reach `notices` only when the outermost transaction of the database has ended, as the save
/// protocol wants of what the rules tell while they write.
Notices afterTransaction(Database& db, Notices notices);

/// A warning of the rules, titled by the register or the action.
void warn(const Notices& notices, const QString& text, const QString& title = {});
/// An information of the rules.
void inform(const Notices& notices, const QString& text, const QString& title = {});
/// A failure after which the caller goes on, with the system's own words for it in `details`.
void tellFailure(const Notices& notices, const QString& text, const QString& title, const QString& details = {});

} // namespace kolt
