/*
 * Builds a Message for each sort of box and passes it to the display callback by one of two roads.
 * Notices go through tell(), which hands them to the database's afterTransaction() when there is a
 * database; questions go through ask(), which needs the answer at once and so cannot be put off.
 * Without a database, both show the box directly.
 */
#include "company/messages.h"

#include "base/error.h"
#include "store/database.h"

namespace kolt {

using Kind = Message::Kind;

void Messages::Info(const QString& text, const QString& title, int timeoutMs) const
{
    tell({.kind = Kind::Information, .text = text, .title = title, .timeoutMs = timeoutMs});
}

void Messages::Vystraha(const QString& text, const QString& title) const
{
    tell({Kind::Warning, text, title});
}

void Messages::Chyba(const QString& text, const QString& title, const QString& details) const
{
    tell({.kind = Kind::Error, .text = text, .title = title, .details = details});
}

void Messages::FatalChyba(const QString& text, const QString& title) const
{
    Chyba(text, title.isEmpty() ? "Fatální chyba!" : title);
}

bool Messages::lAnoNe(const QString& text, bool preferYes, const QString& title) const
{
    // Only an explicit yes is true; whatever else the display gives back counts as no.
    return ask({Kind::Question, text, title, {Answer::Yes, Answer::No}, preferYes ? Answer::Yes : Answer::No}) ==
           Answer::Yes;
}

Answer Messages::AnoNePozdeji(const QString& text, bool preferYes, const QString& title) const
{
    return ask(
        {Kind::Question, text, title, {Answer::Yes, Answer::No, Answer::Later}, preferYes ? Answer::Yes : Answer::No});
}

Answer Messages::AnoNeCanc(const QString& text, const QString& title, bool preferYes) const
{
    return ask(
        {Kind::Question, text, title, {Answer::Yes, Answer::No, Answer::Cancel}, preferYes ? Answer::Yes : Answer::No});
}

Answer Messages::ask(const Message& question) const
{
    if (m_database && m_database->inTransaction())
        programmingError("a question inside a transaction: " + question.text);
    return m_display(question);
}

void Messages::tell(Message message) const
{
    // The lambda holds copies of the display and the message, so it does not depend on this object
    // when it runs later.
    if (m_database)
        m_database->afterTransaction([display = m_display, message] { display(message); });
    else
        m_display(message);
}

} // namespace kolt
