#include "app/dialogs/message_box.h"

#include "base/text.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QTimer>

namespace kolt {

namespace {

constexpr qsizetype mostShownText = 4000;
constexpr qsizetype mostShownLines = 12;
constexpr qsizetype mostDetailedText = 100'000;

QMessageBox::Icon iconOf(Message::Kind kind)
{
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical,
                                              QMessageBox::Question};
    return icons[static_cast<int>(kind)];
}

QPushButton* addButton(QMessageBox& box, Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        return box.addButton("&Ano", QMessageBox::YesRole);
    case Answer::No:
        return box.addButton("&Ne", QMessageBox::NoRole);
    case Answer::Later:
        return box.addButton("&Později", QMessageBox::RejectRole);
    case Answer::Cancel:
        return box.addButton("Storno", QMessageBox::RejectRole);
    case Answer::Ok:
        break;
    }
    return box.addButton("OK", QMessageBox::AcceptRole);
}

/// A window's title is not shortened by the window system when the box is at least as wide as the title.
void makeRoomForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + 120; // the frame's buttons
    if (grid)
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

} // namespace

Answer showMessage(QWidget* parent, const Message& message)
{
    const QString title = message.title.isEmpty() && parent ? parent->windowTitle() : message.title;
    QString text = QString(message.text).replace('\r', '\n');
    QString details = message.details;
    // A box lays out its whole text at once, and a text of megabytes froze it for minutes; a box taller than the
    // screen hides its own buttons. Of a long text it shows the head, and the whole under its details.
    if (text.size() > mostShownText || text.count('\n') >= mostShownLines) {
        const bool whole = details.isEmpty();
        if (whole)
            details = text.left(mostDetailedText);
        text = readableText(text, mostShownLines, 300);
        if (whole)
            text += "\nCelé znění ukáže tlačítko Ukázat podrobnosti.";
    }
    QMessageBox box(iconOf(message.kind), title, text, {}, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(shortened(details, mostDetailedText));
    std::map<QAbstractButton*, Answer> answers;
    for (const Answer answer : message.answers) {
        QPushButton* button = addButton(box, answer);
        answers[button] = answer;
        box.setEscapeButton(button); // the last answer is the one that does least
        if (answer != message.preferred)
            continue;
        box.setDefaultButton(button);
        if (message.timeoutMs > 0)
            QTimer::singleShot(message.timeoutMs, button, &QPushButton::click);
    }
    makeRoomForTitle(box);
    box.exec();
    return box.clickedButton() ? answers[box.clickedButton()] : message.answers.back();
}

ErrorChoice dlgerror_ng(QWidget* parent, int number, const QString& message, const QString& action,
                        const QString& details)
{
    QMessageBox box(QMessageBox::Critical, "Chyba", message, {}, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QString("Chyba č. %1").arg(number) + (action.isEmpty() ? "" : ", " + action));
    box.setDetailedText(details);
    QPushButton* retry = box.addButton("&Opakovat", QMessageBox::AcceptRole);
    QPushButton* ignore = box.addButton("&Ignorovat", QMessageBox::RejectRole);
    QPushButton* quit = box.addButton("&Konec programu", QMessageBox::DestructiveRole);
    ignore->setToolTip("Činnost se neprovede; zadané údaje zůstanou v okně.");
    box.setDefaultButton(retry);
    box.setEscapeButton(ignore);
    box.exec();
    if (box.clickedButton() == quit)
        return ErrorChoice::Quit;
    return box.clickedButton() == retry ? ErrorChoice::Retry : ErrorChoice::Ignore;
}

} // namespace kolt
