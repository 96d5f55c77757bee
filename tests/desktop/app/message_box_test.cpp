#include "app/dialogs/message_box.h"
#include "platform/files.h"
#include "platform/registers/ares.h"
#include "support/limits.h"
#include "support/replay_server.h"
#include "support/testing.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace kolt {
namespace {

/// The text of the failure that the business register reports with this description.
QString aresFailure(const QByteArray& description)
{
    ReplayServer server;
    server.answer("{\"kod\":\"CHYBA_VSTUPU\",\"popis\":\"" + description + "\"}", 400);
    return errorOf([&] { get_aresinfo(server.address(), "25063677"); });
}

/// Shows the text in a box that answers by itself at once.
bool shows(const QString& text)
{
    return showMessage(nullptr, {Message::Kind::Warning, text, "ARES", {Answer::Ok}, Answer::Ok, 1}) == Answer::Ok;
}

// A description of 20 MB once froze the box for a minute, and 5 MB of words for ten.
TEST(MessageBoxes, AnOutsideFailureIsShownAtAReadableLength)
{
    const QString failure =
        aresFailure("Chybn\\u00fd vstup|" + QByteArray("slovo ").repeated(100) + "|dal\\u0161\\u00ed");
    EXPECT_TRUE(failure.startsWith("ARES dotaz nevyřídil: Chybný vstup\nslovo slovo")) << failure.toStdString();
    EXPECT_TRUE(failure.endsWith("\ndalší")) << failure.toStdString();
    EXPECT_LT(failure.split('\n').at(1).size(), 200);

    const QByteArray letters(20 * megabyte, 'x');
    const QByteArray words = QByteArray("slovo ").repeated(5 * megabyte / 6);
    for (const QByteArray& description : {letters, words}) {
        EXPECT_BOUNDED(512 * megabyte, 20, [&] {
            const QString failure = aresFailure(description);
            const bool shown = shows(failure);
            return shown && failure.size() < 2000;
        });
    }
}

// Whatever the source, a box does not freeze on a text of megabytes.
TEST(MessageBoxes, AnyTextOfMegabytesIsShownCut)
{
    const QString lines = QString("řádek\n").repeated(megabyte / 6);
    EXPECT_BOUNDED(512 * megabyte, 20, [&] { return shows(QString(5 * megabyte, 'x')) && shows(lines); });
}

// A run that refused two hundred records listed them in a box taller than the screen, its OK below the screen's edge.
TEST(MessageBoxes, ALongListShowsItsHeadAndTheWholeInTheDetails)
{
    QStringList lines{"Data nebyla načtena, firma zůstala beze změny. Tyto záznamy nelze uložit tak, jak přišly:"};
    for (int record = 1; record <= 200; ++record)
        lines << QString("Evidence vydaných faktur, doklad %1: Zakázka nebyla nalezena v Evidenci zakázek!")
                     .arg(25100000 + record);
    QString shown;
    QString details;
    int height = 0;
    int screenHeight = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        shown = box->text();
        details = box->detailedText();
        height = box->sizeHint().height();
        screenHeight = box->screen()->availableGeometry().height();
        box->defaultButton()->click();
    });
    showMessage(nullptr, {Message::Kind::Warning, lines.join('\n'), "Načtení dat", {Answer::Ok}, Answer::Ok});
    EXPECT_TRUE(shown.startsWith(lines.mid(0, 12).join('\n') + "\n…\n")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("Ukázat podrobnosti.")) << shown.toStdString();
    EXPECT_EQ(details, lines.join('\n'));
    EXPECT_LT(height, screenHeight);
}

// A part of the list whose heading alone would fall within the lines shown is left wholly to the details.
TEST(MessageBoxes, AHeadingIsNotShownWithoutItsLines)
{
    QStringList lines{"Po načtení dat zůstaly tyto nesrovnalosti:"};
    for (int record = 1; record <= 9; ++record)
        lines << QString("Evidence vydaných faktur, doklad %1: Zakázka nebyla nalezena v Evidenci zakázek!")
                     .arg(25100000 + record);
    lines << ""
          << "Dopočteno, protože to tabulky předchůdce nemají:";
    for (int line = 1; line <= 5; ++line)
        lines << QString("Evidence přijatých faktur: tabulce Zav1 předchůdce chybí pole %1.").arg(line);
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        shown = box->text();
        box->defaultButton()->click();
    });
    showMessage(nullptr, {Message::Kind::Warning, lines.join('\n'), "Načtení dat", {Answer::Ok}, Answer::Ok});
    EXPECT_TRUE(shown.startsWith(lines.mid(0, 10).join('\n') + "\n…\n")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("Dopočteno")) << shown.toStdString();
}

/// Presses Ctrl+C in the widget and gives what the clipboard then holds.
QString copiedIn(QWidget& widget)
{
    QApplication::clipboard()->clear();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
    QApplication::sendEvent(&widget, &press);
    return QApplication::clipboard()->text();
}

// The closing list of a run that left out many records showed the rest of its parts only in a pane of six lines, a
// third of the screen wide.
TEST(MessageBoxes, TheDetailsOfALongListShowMuchOfItWithinTheScreenAndCopyItWhole)
{
    QStringList lines{"Po načtení dat zůstaly tyto nesrovnalosti:"};
    for (int record = 1; record <= 60; ++record)
        lines << QString("Bankovní výpisy, doklad %1: Datum 20251145 není datum.").arg(record);
    lines << ""
          << "Dokladová řada, druh FV1: chybí účty Má dáti a Dal, druhy dokladů pro platbu přes banku a v "
             "hotovosti. Doplňte je v Dokladové řadě, než budete doklady tohoto druhu ukládat.";
    const QString text = lines.join('\n');
    QRect screen, collapsed, expanded;
    int paneHeight = 0;
    int lineHeight = 0;
    QString all, selected, fromThePane;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        auto* pane = box->findChild<QTextEdit*>();
        ASSERT_TRUE(pane);
        screen = box->screen()->availableGeometry();
        collapsed = box->frameGeometry();
        for (QPushButton* button : box->findChildren<QPushButton*>())
            if (box->buttonRole(button) == QMessageBox::ActionRole) // the one that shows the details
                button->click();
        QApplication::processEvents();
        expanded = box->frameGeometry();
        paneHeight = pane->viewport()->height();
        lineHeight = pane->fontMetrics().lineSpacing();
        all = copiedIn(*box);
        QTextCursor word = pane->textCursor();
        word.setPosition(0);
        word.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        pane->setTextCursor(word);
        selected = copiedIn(*box);
        word.clearSelection();
        pane->setTextCursor(word);
        fromThePane = copiedIn(*pane);
        box->defaultButton()->click();
    });
    showMessage(nullptr, {Message::Kind::Warning, text, "Načtení dat", {Answer::Ok}, Answer::Ok});
    EXPECT_TRUE(screen.contains(expanded))
        << expanded.x() << "," << expanded.y() << " " << expanded.width() << "x" << expanded.height() << " in "
        << screen.width() << "x" << screen.height() << " from " << collapsed.x() << "," << collapsed.y() << " "
        << collapsed.width() << "x" << collapsed.height();
    EXPECT_GT(expanded.width(), collapsed.width());
    EXPECT_GE(paneHeight / lineHeight, 15) << paneHeight;
    EXPECT_EQ(all, text);
    EXPECT_EQ(selected, "Po");
    EXPECT_EQ(fromThePane, text);

    // A short message is copied whole too.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_TRUE(box);
        all = copiedIn(*box);
        qobject_cast<QMessageBox*>(box)->defaultButton()->click();
    });
    showMessage(nullptr, {Message::Kind::Information, "Doklad byl uložen.", "Pokladna", {Answer::Ok}, Answer::Ok});
    EXPECT_EQ(all, "Doklad byl uložen.");
}

} // namespace
} // namespace kolt
