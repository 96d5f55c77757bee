#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace kolt {

class Database;

enum class Answer { Ok = 1, Cancel = 2, Later = 5, Yes = 6, No = 7 };

struct Message {
    enum class Kind { Information, Warning, Error, Question };

    Kind kind;
    QString text;
    QString title; ///< empty for the caption of the active window
    std::vector<Answer> answers = {Answer::Ok};
    Answer preferred = Answer::Ok;
    int timeoutMs = 0; ///< when it is not 0, the box gives the preferred answer by itself after this time
    QString details;   ///< shown folded under the text, such as the system's own words for a failure
};

/// Shows a message and waits for the answer.
using MessageDisplay = std::function<Answer(const Message&)>;

/// Message boxes. Nothing waits for a person while a transaction is open: a message raised there is shown when it
/// has ended, and a question is a programming error.
class Messages {
public:
    explicit Messages(MessageDisplay display, Database* database = nullptr)
        : m_display(std::move(display)), m_database(database)
    {}

    /// Information; with a time, the box closes by itself.
    void Info(const QString& text, const QString& title = {}, int timeoutMs = 0) const;
    /// A warning.
    void Vystraha(const QString& text, const QString& title = {}) const;
    /// An error after which the caller goes on.
    void Chyba(const QString& text, const QString& title = {}, const QString& details = {}) const;
    /// A serious error.
    void FatalChyba(const QString& text, const QString& title = {}) const;

    /// Yes or no; true on yes.
    [[nodiscard]] bool lAnoNe(const QString& text, bool preferYes = true, const QString& title = {}) const;
    /// Yes, no or later.
    [[nodiscard]] Answer AnoNePozdeji(const QString& text, bool preferYes, const QString& title) const;
    /// Yes, no or cancel.
    [[nodiscard]] Answer AnoNeCanc(const QString& text, const QString& title = {}, bool preferYes = true) const;

    [[nodiscard]] Answer ask(const Message& question) const;

private:
    void tell(Message message) const;

    MessageDisplay m_display;
    Database* m_database;
};

} // namespace kolt
