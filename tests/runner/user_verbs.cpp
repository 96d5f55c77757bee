#include "runner/verbs.h"

#include "app/dialogs/frmteplo.h"
#include "app/shell/main_window.h"
#include "app/shell/start.h"
#include "books/transfer/predecessor/importers.h"
#include "company/keys/transfer.h"
#include "import/wizard.h"
#include "runner/screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>
#include <QTabBar>
#include <QTableView>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtestsystem.h>

#include <chrono>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolt {

namespace {

void open(World& world, const Step& step)
{
    Aplikace& app = world.app();
    Screen{world};
    app.guarded([&] { app.oSession.SpustForm(step.words.value(0)); });
}

/// "run importer LABEL PATH [clean]": runs the settings importer of an earlier version ("Pelmar 9.14") on the
/// configuration table PATH, prepared as the wizard's OK prepares the current ones, which alone it offers.
void runImporter(World& world, const Step& step)
{
    const QString label = step.words.value(0);
    const auto& all = predecessor::importers();
    const auto importer = std::ranges::find(all, label, &predecessor::Importer::label);
    if (importer == all.end())
        fail("there is no importer " + label);
    Aplikace& app = world.app();
    Screen{world};
    app.guarded([&] {
        app.company().oFConfig.set(cVrkConfigZdroje, step.words.value(1)).UlozKonfig();
        takeOverWith(app, *importer, step.words.value(1), step.words.contains("clean"));
    });
}

QAction& actionNamed(const QWidget& menu, const QString& caption)
{
    QStringList captions;
    for (QAction* action : menu.actions()) {
        if (plain(action->text()) == plain(caption) && action->isEnabled())
            return *action;
        captions << action->text() + (action->isEnabled() ? "" : " (disabled)");
    }
    fail("the menu entry " + caption, captions.join(", "));
}

void menu(World& world, const Step& step)
{
    Screen{world};
    QAction* action = &actionNamed(*world.app().mainWindow().menuBar(), step.words.value(0));
    for (const QString& caption : step.words.mid(1))
        action = &actionNamed(*action->menu(), caption);
    action->trigger();
}

QWidget& enabledButton(World& world, const QString& caption)
{
    QWidget* button = Screen(world).findButton(caption);
    if (!button || !button->isEnabled())
        fail(QString("the button %1 is %2").arg(caption, button ? "disabled" : "not on show"));
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    return *button;
}

void press(World& world, const Step& step)
{
    static_cast<QAbstractButton&>(enabledButton(world, step.words.value(0))).click();
}

/// Two quick clicks, as on an option that a dialog takes at once.
void doubleClick(World& world, const Step& step)
{
    QTest::mouseDClick(&enabledButton(world, step.words.value(0)), Qt::LeftButton);
}

void rightClick(World& world, const Step& step)
{
    Q_EMIT enabledButton(world, step.words.value(0)).customContextMenuRequested({});
}

void key(World& world, const Step& step)
{
    const QKeyCombination keys = QKeySequence(step.words.value(0))[0];
    QWidget& focused = Screen(world).focused();
    const QString text = keys.key() == Qt::Key_Space ? " " : "";
    const QPointer<QWidget> window = focused.window();
    const auto buttons = [&] { return window ? window->findChildren<QAbstractButton*>() : QList<QAbstractButton*>(); };
    // A button whose click opened the dialog that the story goes on in stays down until the dialog closes.
    QSet<QAbstractButton*> downBefore;
    for (QAbstractButton* button : buttons())
        if (button->isDown())
            downBefore.insert(button);
    QTest::sendKeyEvent(QTest::Press, &focused, keys.key(), text, keys.keyboardModifiers());
    // A button reached by its letter shows itself pressed and clicks a moment later: the step waits for the click,
    // and for what it opens.
    QPointer<QAbstractButton> clicking;
    for (QAbstractButton* button : buttons())
        if (button->isDown() && !downBefore.contains(button))
            clicking = button;
    if (clicking && !QTest::qWaitFor([&] { return !clicking || !clicking->isDown(); }))
        fail("the button that the key reached stays pressed");
}

void pressKey(QWidget& widget, Qt::Key key)
{
    QTest::sendKeyEvent(QTest::Press, &widget, key, QString(), Qt::NoModifier);
}

void write(World& world, const Step& step)
{
    const Screen screen(world);
    QWidget& field = screen.field(step.words.value(0));
    if (!qobject_cast<QLineEdit*>(&field) && !qobject_cast<QPlainTextEdit*>(&field))
        fail("this field is not typed into; use choose or tick");
    screen.enter(field);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Delete);
    QTest::keyClick(&field, Qt::Key_Home);
    typeText(field, step.words.value(1));
}

void type(World& world, const Step& step)
{
    write(world, step);
    QWidget& field = Screen(world).focused();
    pressKey(field, qobject_cast<QPlainTextEdit*>(&field) ? Qt::Key_Tab : Qt::Key_Return);
}

/// Queues a key for the window as the window system queues what is typed: it arrives once the program looks.
void queueKey(QWindow& window, Qt::Key key, const QString& text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(&window, new QKeyEvent(type, key, Qt::NoModifier, text));
}

/// Types into the field and leaves it with Enter, then types on at once, before the program has taken the Enter.
void hurry(World& world, const Step& step)
{
    write(world, step);
    QWindow* window = Screen(world).focused().window()->windowHandle();
    if (!window)
        fail("the field is in no window");
    queueKey(*window, Qt::Key_Return, "\r");
    for (const QChar letter : step.words.value(2))
        queueKey(*window, static_cast<Qt::Key>(letter.toUpper().unicode()), QString(letter));
}

void keyInField(Qt::Key key, World& world, const Step& step)
{
    const Screen screen(world);
    QWidget& field = screen.field(step.words.value(0));
    if (key != Qt::Key_F9)
        screen.enter(field);
    pressKey(field, key);
}

void setTick(bool wanted, World& world, const Step& step)
{
    const Screen screen(world);
    auto* box = qobject_cast<QCheckBox*>(&screen.field(step.words.value(0)));
    if (!box || box->isChecked() == wanted)
        fail(box ? "it is like that already" : "this field is no check box");
    const bool clickTicks = !box->isVisible(); // a cell is ticked by the click that enters it
    screen.enter(*box);
    if (!clickTicks)
        box->click();
}

void chooseFromList(const Screen& screen, QComboBox& list, const QString& wanted)
{
    screen.enter(list);
    QStringList labels;
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemData(i) == wanted || plain(list.itemText(i)) == plain(wanted)) {
            QTest::mouseClick(&list, Qt::LeftButton);
            list.view()->setCurrentIndex(list.model()->index(i, 0));
            return pressKey(*list.view(), Qt::Key_Return);
        }
        labels << list.itemText(i);
    }
    fail("the option " + wanted, labels.join(" | "));
}

/// An option of a field; with one word, a radio button anywhere on show or an entry of the menu that has popped up.
void chooseOption(World& world, const Step& step)
{
    const Screen screen(world);
    const QString wanted = step.words.last();
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        menu->setActiveAction(&actionNamed(*menu, wanted));
        return pressKey(*menu, Qt::Key_Return);
    }
    QWidget* field = step.words.size() > 1 ? &screen.field(step.words[0]) : &screen.window();
    if (auto* list = qobject_cast<QComboBox*>(field))
        return chooseFromList(screen, *list, wanted);
    for (auto* button : screen.onShow<QRadioButton>())
        if (field->isAncestorOf(button) && button->isEnabled() && plain(button->text()) == plain(wanted))
            return button->click();
    fail("there is no option " + wanted);
}

void page(World& world, const Step& step)
{
    if (const auto [tabs, index] = Screen(world).findTab(step.words.value(0)); tabs && tabs->isTabEnabled(index))
        return tabs->setCurrentIndex(index);
    fail("there is no enabled page " + step.words.value(0));
}

void row(World& world, const Step& step)
{
    QTableView& table = Screen(world).table(step.words.value(1));
    int column = 0;
    while (table.isColumnHidden(column) || table.model()->index(0, column).data(Qt::CheckStateRole).isValid())
        ++column;
    table.setFocus(Qt::MouseFocusReason);
    clickCell(table, step.words.value(0).toInt() - 1, column);
}

void sort(World& world, const Step& step)
{
    QTableView& table = Screen(world).table(step.words.value(0));
    Q_EMIT table.horizontalHeader()->sectionClicked(columnOf(table, step.words.value(0)));
}

void find(World& world, const Step& step)
{
    QTableView& list = Screen(world).table();
    list.setFocus();
    pressKey(list, Qt::Key_Control); // ends the search before
    typeText(list, step.words.value(0));
}

void file(World& world, const Step& step)
{
    auto* dialog = qobject_cast<QFileDialog*>(&Screen(world).window());
    if (!dialog)
        fail("no file is being asked for");
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(step.words.value(0));
    static_cast<QDialog*>(dialog)->accept();
}

void writeFile(World&, const Step& step)
{
    QDir().mkpath(QFileInfo(step.words.value(0)).path());
    QFile file(step.words.value(0));
    if (!file.open(QIODevice::WriteOnly))
        fail("cannot write " + file.fileName());
    for (const QStringList& line : step.table)
        file.write(line.join(' ').toUtf8() + '\n');
}

/// Removes what lies under the folder under a name that is no UTF-8, which the story's own folder cannot remove.
void removeNamesInBytes(const QByteArray& folder)
{
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = folder + '/' + name;
        struct stat kind {};
        QStringDecoder utf8(QStringConverter::Utf8);
        [[maybe_unused]] const QString text = utf8(name);
        if (::lstat(path.constData(), &kind) == 0 && S_ISDIR(kind.st_mode))
            removeNamesInBytes(path);
        else if (utf8.hasError())
            ::unlink(path.constData());
    }
    ::closedir(listing);
}

/// The story's files named in bytes, removed with the story wherever the program has moved them.
struct NamesInBytes {
    QByteArray folder;
    ~NamesInBytes() { removeNamesInBytes(folder); }
};

/// "given file-in-bytes FOLDER HEX": a text file whose name is those bytes, as a system of another code page may name
/// it, though they are no UTF-8.
void writeFileInBytes(World& world, const Step& step)
{
    world.kept<NamesInBytes>().folder = QFile::encodeName(world.variables["TMP"]);
    QDir().mkpath(step.words.value(0));
    const QByteArray path =
        QFile::encodeName(step.words.value(0)) + '/' + QByteArray::fromHex(step.words.value(1).toLatin1());
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0)
        fail("cannot write " + step.words.join(' '));
    for (const QStringList& line : step.table) {
        const QByteArray text = line.join(' ').toUtf8() + '\n';
        if (::write(file, text.constData(), static_cast<size_t>(text.size())) != text.size())
            fail("cannot write " + step.words.join(' '));
    }
    ::close(file);
}

/// "given link PATH TARGET": a symbolic link to the target as it is written, relative or absolute.
void writeLink(World&, const Step& step)
{
    QDir().mkpath(QFileInfo(step.words.value(0)).path());
    if (::symlink(QFile::encodeName(step.words.value(1)).constData(),
                  QFile::encodeName(step.words.value(0)).constData()) != 0)
        fail("cannot link " + step.words.value(0) + " to " + step.words.value(1));
}

/// The story's named pipes, which nothing writes into. A reader that opens one, as none should, finds it ended at once,
/// so that its story fails on what the program then says instead of waiting for ever.
class IdlePipes {
public:
    void add(const QByteArray& path)
    {
        m_ends.emplace_back([path](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                // Opens only once a reader waits on the other end.
                if (const int end = ::open(path.constData(), O_WRONLY | O_NONBLOCK); end >= 0)
                    ::close(end);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }

private:
    std::vector<std::jthread> m_ends;
};

/// "given pipe PATH": a named pipe, which gives nothing until another program writes into it.
void writePipe(World& world, const Step& step)
{
    QDir().mkpath(QFileInfo(step.words.value(0)).path());
    const QByteArray path = QFile::encodeName(step.words.value(0));
    if (::mkfifo(path.constData(), 0600) != 0)
        fail("cannot make the pipe " + step.words.value(0));
    world.kept<IdlePipes>().add(path);
}

/// Damages a file as a failing disk or a careless program would: cuts off its end, overwrites bytes, or removes it.
void spoilFile(World&, const Step& step)
{
    QFile file(step.words.value(0));
    const QString how = step.words.value(1);
    if (!file.exists())
        fail("there is no file " + file.fileName());
    if (how == "away" && file.remove())
        return;
    if (how == "cut" && file.resize(file.size() - step.words.value(2).toInt()))
        return;
    if (how == "at" && file.open(QIODevice::ReadWrite) && file.seek(step.words.value(2).toInt())) {
        for (const QString& byte : step.words.mid(3))
            file.putChar(static_cast<char>(byte.toInt(nullptr, 16)));
        return;
    }
    fail("cannot spoil " + file.fileName() + " by " + how);
}

/// Renames a file, as a user does in a file manager.
void renameFile(World&, const Step& step)
{
    if (!QFile::rename(step.words.value(0), step.words.value(1)))
        fail("cannot rename " + step.words.value(0) + " to " + step.words.value(1));
}

/// "stop run after N": the next run that offers to stop is stopped by its button "Přerušit" once it has done N
/// documents, before it begins the next one.
void stopRun(World&, const Step& step)
{
    const int documents = documentsAfter(step, 0);
    frmteplo::whenStopChecked = [asked = 0, documents](QDialog& window) mutable {
        if (asked++ != documents)
            return;
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (plain(button->text()) == "Přerušit")
                button->click();
    };
}

} // namespace

int documentsAfter(const Step& step, qsizetype at)
{
    bool counted = false;
    const int documents = step.words.value(at + 1).toInt(&counted);
    if (step.words.value(at) != "after" || !counted || documents < 0)
        fail("after what: " + step.words.join(' '));
    return documents;
}

void addUserVerbs(Verbs& verbs)
{
    verbs["start"] = [](World& world, const Step&) { enterCompany(world.program()); };
    verbs["open"] = open;
    verbs["run importer"] = runImporter;
    verbs["menu"] = menu;
    verbs["press"] = press;
    verbs["right-click"] = rightClick;
    verbs["double-click"] = doubleClick;
    verbs["key"] = key;
    verbs["hurry"] = hurry;
    verbs["keys"] = [](World& world, const Step& step) { typeText(Screen(world).focused(), step.words.value(0)); };
    verbs["write"] = write;
    verbs["type"] = type;
    verbs["pass"] = std::bind_front(keyInField, Qt::Key_Tab);
    verbs["pick"] = std::bind_front(keyInField, Qt::Key_F4);
    verbs["jump"] = std::bind_front(keyInField, Qt::Key_F9);
    verbs["tick"] = std::bind_front(setTick, true);
    verbs["untick"] = std::bind_front(setTick, false);
    verbs["choose"] = chooseOption;
    verbs["page"] = page;
    verbs["row"] = row;
    verbs["sort"] = sort;
    verbs["find"] = find;
    verbs["file"] = file;
    verbs["given file"] = writeFile;
    verbs["given file-in-bytes"] = writeFileInBytes;
    verbs["given link"] = writeLink;
    verbs["given pipe"] = writePipe;
    verbs["spoil file"] = spoilFile;
    verbs["rename file"] = renameFile;
    verbs["stop run"] = stopRun;
}

} // namespace kolt
