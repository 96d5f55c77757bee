#include "runner/verbs.h"

#include "app/dialogs/frmteplo.h"
#include "app/register/register_window.h"
#include "app/shell/main_window.h"
#include "runner/screen.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

namespace kolt {

namespace {

/// An option of a group of radio buttons, by its caption: whether it is chosen.
bool expectOption(const Screen& screen, const Step& step)
{
    if (screen.findField(step.words.value(0)))
        return false;
    for (const auto* option : screen.onShow<QRadioButton>())
        if (plain(option->text()) == plain(step.words.value(0))) {
            if (const QString chosen = option->isChecked() ? "ano" : "ne"; chosen != step.words.value(1))
                fail(step.words.value(1), chosen);
            return true;
        }
    return false;
}

void expectField(World& world, const Step& step)
{
    if (expectOption(Screen(world), step))
        return;
    const QWidget& field = Screen(world).field(step.words.value(0));
    const auto* list = qobject_cast<const QComboBox*>(&field);
    const bool isCodeOfOption = list && list->currentData() == step.words.value(1);
    if (plain(shownText(field)) != plain(step.words.value(1)) && !isCodeOfOption)
        fail(step.words.value(1), shownText(field));
}

/// The width in which a line edit draws its text, as it lays it out: its contents within the frame, less its text
/// margins, the buttons that stand within it and the two pixels that it keeps clear at each side.
int textRoomOf(const QLineEdit& edit)
{
    QStyleOptionFrame panel;
    panel.initFrom(&edit);
    panel.rect = edit.contentsRect();
    panel.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &edit) : 0;
    panel.state |= QStyle::State_Sunken;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &edit);
    // A button within the line edit takes its own width and the gap before the next one from the text.
    int leading = 0;
    int trailing = 0;
    for (const QToolButton* button : edit.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (!button->isVisible())
            continue;
        if (const QRect place = button->geometry(); place.center().x() < edit.width() / 2)
            leading = std::max(leading, place.right() + 1);
        else
            trailing = std::max(trailing, edit.width() - place.left());
    }
    constexpr int keptClear = 2;
    return contents.width() - edit.textMargins().left() - edit.textMargins().right() - leading - trailing -
           2 * keptClear;
}

/// "expect whole FIELD": the field has room for the whole of what it shows, which its edge does not cut off, and its
/// page the room for the field: one wider than its window would leave a part of it behind the scroll bar.
void expectWhole(World& world, const Step& step)
{
    const QWidget& field = Screen(world).field(step.words.value(0));
    const QString text = shownText(field);
    const QFontMetrics& metrics = field.fontMetrics();
    int room = field.contentsRect().width();
    int needed = metrics.horizontalAdvance(text);
    if (const auto* edit = qobject_cast<const QLineEdit*>(&field)) {
        room = textRoomOf(*edit);
        // It scrolls the text unless the caret behind it and the overhang of the font's letters fit in too.
        const int leftOverhang = std::max(0, -metrics.minLeftBearing());
        needed += 1 + 2 * leftOverhang + std::max(0, -metrics.minRightBearing());
    }
    if (const auto* list = qobject_cast<const QComboBox*>(&field)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        room = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
    }
    if (needed > room)
        fail(QString("room for %1 pixels of \"%2\"").arg(needed).arg(text), QString("%1 pixels").arg(room));
    for (const QWidget* outer = field.parentWidget(); outer; outer = outer->parentWidget())
        if (const auto* page = qobject_cast<const QScrollArea*>(outer);
            page && page->horizontalScrollBar()->isVisible())
            fail(QString("a page within its window of %1 pixels").arg(page->viewport()->width()),
                 QString("%1 pixels").arg(page->widget()->width()));
    if (const QWidget* window = field.window(); window->width() > window->screen()->size().width())
        fail(QString("a window within the screen of %1 pixels").arg(window->screen()->size().width()),
             QString("%1 pixels").arg(window->width()));
}

/// "enabled", "disabled" or "hidden", of a field, a button or a page.
QString stateOf(const Screen& screen, const QString& name)
{
    const auto state = [](bool enabled) { return enabled ? "enabled" : "disabled"; };
    if (const QWidget* field = screen.findField(name))
        return state(field->property("open").toBool());
    if (const QWidget* button = screen.findButton(name))
        return state(button->isEnabled());
    if (const auto [tabs, index] = screen.findTab(name); tabs)
        return state(tabs->isTabEnabled(index));
    return "hidden";
}

void expectState(const QString& state, World& world, const Step& step)
{
    for (const QString& name : step.words)
        if (const QString found = stateOf(Screen(world), name); found != state)
            fail(name + ' ' + state, found);
}

/// In a field, or on a button or an option by its caption or tooltip.
void expectFocus(World& world, const Step& step)
{
    const Screen screen(world);
    const QString name = step.words.value(0);
    const QWidget* button = screen.findField(name) ? nullptr : screen.findButton(name);
    const QWidget& field = button ? *button : screen.field(name);
    const QWidget& focused = screen.focused();
    const auto* focusedButton = qobject_cast<const QAbstractButton*>(&focused);
    if (&focused != &field && !field.isAncestorOf(&focused))
        fail("the focus in " + name, (focusedButton ? focusedButton->text() : focused.accessibleName()) + " (" +
                                         focused.metaObject()->className() + ')');
}

/// "expect tooltip FIELD TEXT": what the field, or the button of that caption, says when the mouse rests on it.
void expectTooltip(World& world, const Step& step)
{
    const Screen screen(world);
    const QString name = step.words.value(0);
    const QWidget* button = screen.findField(name) ? nullptr : screen.findButton(name);
    const QWidget& widget = button ? *button : screen.field(name);
    if (plain(widget.toolTip()) != plain(step.words.value(1)))
        fail(step.words.value(1), widget.toolTip());
}

void expectWindow(World& world, const Step& step)
{
    QWidget& window = Screen(world).window();
    QString caption = window.windowTitle();
    if (const auto* main = dynamic_cast<MainWindow*>(&window))
        caption = main->currentRegister() ? main->currentRegister()->editor().caption : "";
    if (plain(caption) != plain(step.words.value(0)))
        fail(step.words.value(0), caption);
}

/// "expect windows CAPTION...": the dialogs on show over the workstation's main window, messages among them, by
/// their captions in any order. One without a parent is counted as the workstation's.
void expectWindows(World& world, const Step& step)
{
    const QWidget& mainWindow = world.program().mainWindow();
    const auto standsOn = [&](const QWidget* window) {
        for (; window; window = window->parentWidget())
            if (dynamic_cast<const MainWindow*>(window))
                return window == &mainWindow;
        return true;
    };
    QStringList shown;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<const QDialog*>(window) && window->isVisible() && standsOn(window))
            shown << plain(window->windowTitle());
    QStringList wanted;
    for (const QString& caption : step.words)
        wanted << plain(caption);
    shown.sort();
    wanted.sort();
    if (shown != wanted)
        fail(wanted.join(", "), shown.join(", "));
}

void expectPage(World& world, const Step& step)
{
    const auto* main = dynamic_cast<MainWindow*>(&Screen(world).window());
    const QString page = main && main->currentRegister() ? main->currentRegister()->editor().view().page() : "";
    if (plain(page) != plain(step.words.value(0)))
        fail(step.words.value(0), page);
}

/// The dialog on show stands over the middle of the main window, as one that is given its window does, and not in a
/// corner of the screen.
void expectCentred(World& world, const Step&)
{
    const QWidget& dialog = Screen(world).window();
    const QWidget& main = world.app().mainWindow();
    if (&dialog == &main)
        fail("a dialog on show", "the main window");
    const QPoint off = dialog.frameGeometry().center() - main.frameGeometry().center();
    if (std::abs(off.x()) > main.width() / 10 || std::abs(off.y()) > main.height() / 10)
        fail(QString("the dialog %1 over the middle of the main window").arg(dialog.windowTitle()),
             QString("its middle %1, %2 away").arg(off.x()).arg(off.y()));
}

/// Where each field stands in its window, and how large it is, as the last `keep places` found it.
QHash<QString, QRect>& keptPlaces()
{
    static QHash<QString, QRect> places;
    return places;
}

QRect placeOf(World& world, const QString& name)
{
    const Screen screen(world);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QWidget& field = screen.field(name);
    return {field.mapTo(&screen.window(), QPoint(0, 0)), field.size()};
}

/// "keep places FIELD...": notes where the fields stand, for a later `expect places`.
void keepPlaces(World& world, const Step& step)
{
    for (const QString& name : step.words)
        keptPlaces()[name] = placeOf(world, name);
}

/// "expect places FIELD...": the fields stand where they stood, as large as they were, at `keep places`.
void expectPlaces(World& world, const Step& step)
{
    const auto told = [](const QRect& place) {
        return QString("%1, %2 of %3 × %4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
    };
    for (const QString& name : step.words) {
        if (!keptPlaces().contains(name))
            fail("a place of " + name + " kept before", "none");
        if (const QRect found = placeOf(world, name); found != keptPlaces().value(name))
            fail(name + " at " + told(keptPlaces().value(name)), told(found));
    }
}

void expectText(World& world, const Step& step)
{
    const Screen screen(world);
    QStringList texts;
    for (const QLabel* label : screen.onShow<QLabel>())
        texts << label->text();
    for (const QPlainTextEdit* memo : screen.onShow<QPlainTextEdit>())
        texts << memo->toPlainText();
    const QString all = plain(texts.join(" | "));
    qsizetype from = 0;
    for (const QString& wanted : step.words)
        if ((from = all.indexOf(plain(wanted), from)) < 0)
            fail(wanted, all);
}

std::vector<QStringList> linesOf(const QTableView& table, const QStringList& captions, int first, int count)
{
    std::vector<QStringList> lines(count);
    for (const QString& caption : captions) {
        if (columnOf(table, caption) < 0)
            fail("there is no column " + caption);
        for (int line = 0; line < count; ++line)
            lines[line] << cellText(table, first + line, columnOf(table, caption));
    }
    return lines;
}

void expectList(World& world, const Step& step)
{
    const QTableView& table = Screen(world).table(step.words.value(0));
    std::vector<QStringList> shown = linesOf(table, step.words, 0, 0);
    for (int line = 0; line < table.model()->rowCount(); ++line)
        if (!table.isRowHidden(line))
            shown.push_back(linesOf(table, step.words, line, 1)[0]);
    expectLines(step, shown, [](int, const QString& cell) { return plain(cell); });
}

/// Every option of a field's list as it drops down, one line each, its columns as cells.
void expectOptions(World& world, const Step& step)
{
    const auto* list = qobject_cast<const QComboBox*>(&Screen(world).field(step.words.value(0)));
    if (!list)
        fail("a list to choose from", step.words.value(0));
    const auto* grid = qobject_cast<const QTableView*>(list->view());
    const QAbstractItemModel& options = *list->model();
    std::vector<QStringList> shown;
    for (int line = 0; line < options.rowCount(); ++line) {
        QStringList cells;
        for (int column = 0; column < options.columnCount(); ++column)
            if (grid ? !grid->isColumnHidden(column) : column == list->modelColumn())
                cells << options.index(line, column).data().toString();
        shown.push_back(cells);
    }
    expectLines(step, shown, [](int, const QString& cell) { return plain(cell); });
}

/// The headings over the columns of the list on show, as the user sees them: none where its head is hidden.
void expectHeadings(World& world, const Step& step)
{
    const QTableView& table = Screen(world).table({});
    QStringList shown;
    const QHeaderView& head = *table.horizontalHeader();
    for (int place = 0; head.isVisible() && place < head.count(); ++place)
        if (const int column = head.logicalIndex(place); !table.isColumnHidden(column))
            shown << plain(table.model()->headerData(column, Qt::Horizontal).toString());
    QStringList wanted;
    for (const QString& caption : step.words)
        wanted << plain(caption);
    if (shown != wanted)
        fail(wanted.isEmpty() ? "no headings" : wanted.join(" | "),
             shown.isEmpty() ? "no headings" : shown.join(" | "));
}

void expectCurrent(World& world, const Step& step)
{
    const QTableView& table = Screen(world).table(step.words.value(0));
    const QString found = linesOf(table, {step.words.value(0)}, table.currentIndex().row(), 1)[0][0];
    if (plain(found) != plain(step.words.value(1)))
        fail(step.words.value(1), found);
}

/// Answers the message on show that contains each of the texts.
/// `texts` after a word "not" are those that the message must lack.
void answer(World& world, const QStringList& texts, const QString& caption)
{
    const Screen screen(world);
    const QMessageBox* box = screen.messageBox();
    // A long message shows its head, and the whole of it under its details.
    const QString shown = box ? box->text() + '\n' + box->detailedText() : "no message";
    const qsizetype lacking = texts.indexOf("not");
    for (const QString& text : texts.mid(0, lacking))
        if (!box || !plain(shown).contains(plain(text)))
            fail("the message " + text, shown);
    for (const QString& text : lacking < 0 ? QStringList() : texts.mid(lacking + 1))
        if (plain(shown).contains(plain(text)))
            fail("a message without " + text, shown);
    // Enter presses the default button, whose answer is the one that a hurried user gives.
    auto* button =
        caption == "Enter" ? box->defaultButton() : static_cast<QAbstractButton*>(screen.findButton(caption));
    if (!button)
        fail("the message has no button " + caption);
    button->click();
}

/// The window as the user sees it: a list that has dropped down is drawn over it, where a bare grab would show only
/// its box, pressed and greyed, as if it were disabled.
QPixmap pictureOf(QWidget& window)
{
    QPixmap picture = window.grab();
    if (QWidget* popup = QApplication::activePopupWidget(); popup && popup->isVisible()) {
        QPainter painter(&picture);
        painter.drawPixmap(window.mapFromGlobal(popup->mapToGlobal(QPoint())), popup->grab());
    }
    return picture;
}

void save(QWidget& window, const QString& name)
{
    const QDir folder(QCoreApplication::applicationDirPath() + "/../screenshots");
    folder.mkpath(".");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (!onPostgres()) // both runs would write the same picture
        pictureOf(window).save(folder.filePath(name + ".png"));
}

/// The picture that "screenshot NAME at TEXT" waits for: the progress window that first shows the text on a bar.
struct PendingPicture {
    QString name;
    QString text;
};

std::optional<PendingPicture>& pendingPicture()
{
    static std::optional<PendingPicture> pending;
    return pending;
}

/// "screenshot NAME", "screenshot NAME after N": the window of the next run that offers to stop, once it has done
/// N documents, with its bars as they then stand; "screenshot NAME at TEXT": the progress window that next shows the
/// text on one of its bars.
void screenshot(World& world, const Step& step)
{
    const QString name = step.words.value(0);
    if (step.words.size() == 1)
        return save(Screen(world).window(), name);
    if (step.words.value(1) == "at") {
        pendingPicture() = PendingPicture{name, step.words.value(2)};
        return;
    }
    const int documents = documentsAfter(step, 1);
    frmteplo::whenStopChecked = [asked = 0, documents, name](QDialog& window) mutable {
        if (asked++ == documents)
            save(window, name);
    };
}

/// Reads the QR code on show, as a payer's camera would, and looks for the texts in it in this order.
void expectQrCode(World& world, const Step& step)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath("code.png");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Screen(world).window().grab().save(picture);
    QProcess reader;
    reader.start("zbarimg", {"--raw", "-q", picture});
    if (!reader.waitForFinished(20000) || reader.exitCode() != 0)
        fail("a QR code on show", QString::fromUtf8(reader.readAllStandardError()));
    const QString code = QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
    qsizetype from = 0;
    for (const QString& wanted : step.words)
        if ((from = code.indexOf(wanted, from)) < 0)
            fail(wanted, code);
}

/// What the progress windows have shown on their bars since the last `expect progress`: each new text, and each
/// drawing of a bar with its text and percentage.
QStringList& toldProgress()
{
    static QStringList told;
    return told;
}

/// A run draws its bar at every document: the same text drawn again tells nothing new, and a run of half a million
/// documents would hold it as often.
void noteProgress(const QString& text)
{
    if (toldProgress().isEmpty() || toldProgress().last() != text)
        toldProgress() << text;
}

/// A text that a line "not TEXT" of `expect progress` bars between the texts before and after it.
void expectNoneBetween(const QStringList& told, qsizetype from, qsizetype to, QStringList& barred)
{
    for (const QString& text : barred)
        for (qsizetype at = from; at < to; ++at)
            if (told[at].contains(text))
                fail("no progress text with " + text + " there", told[at]);
    barred.clear();
}

/// "expect progress" + table: the texts, one a line, among those that the progress windows showed, in this order; a
/// percentage after a text asks for a bar drawn at it with that text, and a line "not TEXT" for no text that contains
/// it between the lines around it.
void expectProgress(World&, const Step& step)
{
    const QStringList told = std::exchange(toldProgress(), {});
    qsizetype from = 0;
    QStringList barred;
    for (const QStringList& line : step.table) {
        if (line.value(0) == "not") {
            barred << line.value(1);
            continue;
        }
        const QString wanted = line.size() > 1 ? line.value(0) + ' ' + line.value(1) + '%' : line.value(0);
        const qsizetype at = told.indexOf(wanted, from);
        if (at < 0)
            fail("the progress text " + wanted + " after those before it", told.join('\n'));
        expectNoneBetween(told, from, at, barred);
        from = at + 1;
    }
    expectNoneBetween(told, from, told.size(), barred);
}

/// How each progress window that told a text since the last `expect progress-window` looked at its latest text: its
/// caption, its bars and its buttons.
std::map<const QWidget*, QString>& progressWindows()
{
    static std::map<const QWidget*, QString> windows;
    return windows;
}

/// The progress window on show, over which a run works.
QWidget* progressWindow()
{
    QWidget* window = QApplication::activeModalWidget();
    return window && window->objectName() == "frmteplo" ? window : nullptr;
}

void noteProgressWindow()
{
    // A run over many documents may tell a text for each: its window is looked at a few times a second at most.
    static QElapsedTimer sinceNoted;
    const QWidget* window = progressWindow();
    if (!window || (progressWindows().contains(window) && sinceNoted.isValid() && !sinceNoted.hasExpired(50)))
        return;
    sinceNoted.start();
    QStringList buttons;
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        buttons << plain(button->text());
    buttons.sort();
    progressWindows()[window] =
        QStringList{plain(window->windowTitle()), QString::number(window->findChildren<QProgressBar*>().size()),
                    buttons.join(' ')}
            .join(" | ");
}

/// "expect progress-window CAPTION BARS [BUTTON...]": each progress window that told a text since the last such step
/// had this caption, so many bars and these buttons alone.
void expectProgressWindow(World&, const Step& step)
{
    const auto windows = std::exchange(progressWindows(), {});
    QStringList buttons = step.words.mid(2);
    for (QString& button : buttons)
        button = plain(button);
    buttons.sort();
    const QString wanted = QStringList{plain(step.words.value(0)), step.words.value(1), buttons.join(' ')}.join(" | ");
    if (windows.empty())
        fail("a progress window " + wanted, "none");
    for (const auto& [window, seen] : windows)
        if (seen != wanted)
            fail("a progress window " + wanted, seen);
}

} // namespace

void addScreenVerbs(Verbs& verbs)
{
    frmteplo::whenTold = [](const QString& text) {
        noteProgress(text);
        noteProgressWindow();
    };
    frmteplo::whenDrawn = [](const QString& text, int percent) {
        noteProgress(QString("%1 %2%").arg(text).arg(percent));
        // The window is drawn with the text that it now shows.
        if (QWidget* window = pendingPicture() && pendingPicture()->text == text ? progressWindow() : nullptr) {
            save(*window, pendingPicture()->name);
            pendingPicture().reset();
        }
    };
    verbs["expect progress"] = expectProgress;
    verbs["expect progress-window"] = expectProgressWindow;
    verbs["expect"] = expectField;
    for (const QString state : {"enabled", "disabled", "hidden"})
        verbs["expect " + state] = std::bind_front(expectState, state);
    verbs["expect focus"] = expectFocus;
    verbs["expect tooltip"] = expectTooltip;
    verbs["expect whole"] = expectWhole;
    verbs["expect window"] = expectWindow;
    verbs["expect windows"] = expectWindows;
    verbs["expect centred"] = expectCentred;
    verbs["keep places"] = keepPlaces;
    verbs["expect places"] = expectPlaces;
    verbs["expect page"] = expectPage;
    verbs["expect shown"] = expectText;
    verbs["expect list"] = expectList;
    verbs["expect current"] = expectCurrent;
    verbs["expect options"] = expectOptions;
    verbs["expect headings"] = expectHeadings;
    verbs["expect message"] = [](World& world, const Step& step) { answer(world, step.words, "OK"); };
    verbs["answer"] = [](World& world, const Step& step) { answer(world, {step.words.value(0)}, step.words.value(1)); };
    verbs["screenshot"] = screenshot;
    verbs["expect qr"] = expectQrCode;
}

} // namespace kolt
