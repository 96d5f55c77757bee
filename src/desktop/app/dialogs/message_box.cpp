#include "app/dialogs/message_box.h"

#include "base/text.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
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

/// A message box whose details, where it has them, are a pane that reads comfortably: as wide as the box may grow, as
/// tall as the screen leaves room for below the message, scrolling past that, and selectable. Ctrl+C copies the
/// selection of the pane or, where nothing is selected, the whole text. Opening the pane keeps the box where it stood,
/// on its screen.
class MessageBox : public QMessageBox {
public:
    /// `whole` is what Ctrl+C copies where nothing is selected: the message's whole text, with its details.
    MessageBox(Icon icon, const QString& title, const QString& text, const QString& details, QString whole,
               QWidget* parent)
        : QMessageBox(icon, title, text, NoButton, parent), m_detailsText(details), m_whole(std::move(whole))
    {
        setTextFormat(Qt::PlainText);
        setDetailedText(details);
        if (details.isEmpty())
            return;
        m_details = findChild<QTextEdit*>();
        if (!m_details)
            return;
        // A click puts the focus into the pane, so that it scrolls and selects from the keyboard too.
        m_details->setFocusPolicy(Qt::ClickFocus);
        m_details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        m_details->installEventFilter(this);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // lays the box out as it is shown, without its details
        if (m_details && !m_sized) {
            m_sized = true;
            sizeDetails();
        }
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (!event->matches(QKeySequence::Copy))
            return QMessageBox::keyPressEvent(event);
        copy();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_details || event->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return QMessageBox::eventFilter(watched, event);
        copy();
        return true;
    }

    /// The box grows as its details open: it keeps its middle where it stood, within its screen.
    void resizeEvent(QResizeEvent* event) override
    {
        QMessageBox::resizeEvent(event);
        const QSize grown = event->size() - event->oldSize();
        if (!m_sized || !isVisible() || !event->oldSize().isValid() || grown.isNull() || !screen())
            return;
        QRect frame = frameGeometry().translated(-grown.width() / 2, -grown.height() / 2);
        const QRect room = screen()->availableGeometry();
        frame.moveRight(std::min(frame.right(), room.right()));
        frame.moveBottom(std::min(frame.bottom(), room.bottom()));
        frame.moveLeft(std::max(frame.left(), room.left()));
        frame.moveTop(std::max(frame.top(), room.top()));
        move(frame.topLeft());
    }

private:
    /// Copies the selection of the details, or where none is made the whole text.
    void copy()
    {
        if (m_details && m_details->isVisible() && m_details->textCursor().hasSelection())
            m_details->copy();
        else
            QApplication::clipboard()->setText(m_whole);
    }

    /// The pane is as wide as its longest line, up to the widest that the box may be, and as tall as its text, up to
    /// what the screen leaves below the message.
    void sizeDetails()
    {
        const QRect room = screen()->availableGeometry();
        // The widest that the box lets itself grow, and that it takes when its details open, within its window's frame.
        const QSize framing = frameGeometry().size() - geometry().size();
        const int widest = (room.width() <= 1024 ? room.width() : std::min(room.width() - 480, 1000)) - framing.width();
        // The pane stands in a frame of its own within the box's margins.
        QMargins margins = layout()->contentsMargins();
        if (const QLayout* frame = m_details->parentWidget()->layout())
            margins += frame->contentsMargins();
        const int edges = 2 * m_details->frameWidth() + 2 * int(m_details->document()->documentMargin()) +
                          m_details->verticalScrollBar()->sizeHint().width();
        // The lines longest in letters are measured, a few: measuring each of thousands took half a second.
        QList<QStringView> lines = QStringView(m_detailsText).split(u'\n');
        const auto few = lines.begin() + std::min<qsizetype>(lines.size(), 20);
        std::partial_sort(lines.begin(), few, lines.end(),
                          [](QStringView one, QStringView other) { return one.size() > other.size(); });
        const QFontMetrics metrics = m_details->fontMetrics();
        int longest = 0;
        for (auto line = lines.begin(); line != few; ++line)
            longest = std::max(longest, metrics.horizontalAdvance(line->left(400).toString()));
        const int messageWidth = width() - margins.left() - margins.right();
        const int width = std::max(messageWidth, std::min(longest + edges, widest - margins.left() - margins.right()));
        const int textWidth = std::max(width - edges, 1);
        m_details->setMinimumWidth(width);

        // The window system may not have framed the box yet.
        const int titleBar = std::max(framing.height(), style()->pixelMetric(QStyle::PM_TitleBarHeight));
        const int spare = room.height() - height() - titleBar - layout()->spacing() - 2 * margins.bottom();
        // A text of more lines than fit, as its letters wrap, needs no layout to know that it fills the pane: laying
        // out a long one took a third of a second.
        const qsizetype rows = lines.size() + m_detailsText.size() * metrics.averageCharWidth() / textWidth;
        int wanted = spare;
        if (rows * metrics.lineSpacing() < spare) {
            QTextDocument& text = *m_details->document();
            text.setTextWidth(textWidth);
            wanted = int(text.size().height()) + 2 * m_details->frameWidth();
        }
        m_details->setFixedHeight(std::max(100, std::min(wanted, spare))); // 100 is the pane's own height
    }

    QString m_detailsText;
    QString m_whole;
    QTextEdit* m_details = nullptr;
    bool m_sized = false;
};

} // namespace

Answer showMessage(QWidget* parent, const Message& message)
{
    const QString title = message.title.isEmpty() && parent ? parent->windowTitle() : message.title;
    const QString full = QString(message.text).replace('\r', '\n');
    QString text = full;
    QString details = message.details;
    // What Ctrl+C copies where nothing is selected: the whole text, and the details where they are apart from it.
    const QString whole = details.isEmpty() ? full : full + "\n\n" + details;
    // A box lays out its whole text at once, and a text of megabytes froze it for minutes; a box taller than the
    // screen hides its own buttons. Of a long text it shows the head, and the whole under its details.
    if (text.size() > mostShownText || text.count('\n') >= mostShownLines) {
        const bool apart = details.isEmpty();
        if (apart)
            details = text.left(mostDetailedText);
        text = readableText(text, mostShownLines, 300);
        // A heading whose lines the cut leaves out would stand alone above the ellipsis: it goes with them.
        QStringList shown = text.split('\n');
        while (shown.size() > 2 && shown.last() == u"…" &&
               (shown[shown.size() - 2].endsWith(':') || shown[shown.size() - 2].isEmpty()))
            shown.removeAt(shown.size() - 2);
        text = shown.join('\n');
        if (apart)
            text += "\nCelé znění ukáže tlačítko Ukázat podrobnosti.";
    }
    MessageBox box(iconOf(message.kind), title, text, shortened(details, mostDetailedText), whole, parent);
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
    const QString about = QString("Chyba č. %1").arg(number) + (action.isEmpty() ? "" : ", " + action);
    const QString whole = message + '\n' + about + (details.isEmpty() ? "" : "\n\n" + details);
    MessageBox box(QMessageBox::Critical, "Chyba", message, details, whole, parent);
    box.setInformativeText(about);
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
