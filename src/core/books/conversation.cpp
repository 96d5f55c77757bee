/*
 * Makes the two callbacks through which saving code talks to its surroundings: an Answerer for
 * questions and Notices for messages. The factories decide whether these reach the user, are
 * answered by preference, refuse, are collected or are ignored. The saving code calls ask(),
 * warn(), inform() and tellFailure(), which also accept an empty callback.
 */
#include "books/conversation.h"

#include "base/error.h"
#include "store/database.h"

namespace kolt {

Answerer askingUser(const Messages& messages)
{
    // Holds only a reference, so the messages object must outlive the returned callback; the same
    // goes for showingUser().
    return [&messages](const QString& question, bool preferYes, const QString& title) {
        return messages.lAnoNe(question, preferYes, title);
    };
}

Notices showingUser(const Messages& messages)
{
    return [&messages](const Message& message) {
        if (message.kind == Message::Kind::Information)
            messages.Info(message.text, message.title);
        else if (message.kind == Message::Kind::Error)
            messages.Chyba(message.text, message.title, message.details);
        else
            messages.Vystraha(message.text, message.title);
    };
}

Answerer preferredAnswers()
{
    return [](const QString&, bool preferYes, const QString&) { return preferYes; };
}

Answerer refusingQuestions()
{
    // The return type is spelled out because a lambda that only throws would be deduced as void
    // and not fit an Answerer.
    return [](const QString& question, bool, const QString& title) -> bool { throw Refusal(question, title); };
}

Notices ignoredNotices()
{
    return [](const Message&) {};
}

Notices collectedInto(std::vector<Message>& messages)
{
    // The vector must outlive the callback, which appends to it in the order of telling.
    return [&messages](const Message& message) { messages.push_back(message); };
}

bool ask(const Answerer& answerer, const QString& question, bool preferYes, const QString& title)
{
    // Without an answerer a question becomes a refusal in its own words, as with
    // refusingQuestions().
    if (!answerer)
        throw Refusal(question, title);
    return answerer(question, preferYes, title);
}

Notices afterTransaction(Database& db, Notices notices)
{
    // An empty callback stays empty, so that the tests in warn() and the others still see it;
    // wrapped, it would look usable and throw when called.
    if (!notices)
        return {};
    return [&db, notices = std::move(notices)](const Message& message) {
        // Captures copies of the callback and the message, since the reference to the message may
        // no longer be valid when the transaction ends.
        db.afterTransaction([notices, message] { notices(message); });
    };
}

void warn(const Notices& notices, const QString& text, const QString& title)
{
    if (notices)
        notices({Message::Kind::Warning, text, title});
}

void inform(const Notices& notices, const QString& text, const QString& title)
{
    if (notices)
        notices({Message::Kind::Information, text, title});
}

void tellFailure(const Notices& notices, const QString& text, const QString& title, const QString& details)
{
    if (notices)
        notices({.kind = Message::Kind::Error, .text = text, .title = title, .details = details});
}

} // namespace kolt
