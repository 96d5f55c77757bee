/*
 * Finds a name in the catalogue and runs the command or shows the register that it stands for. A
 * register gets a tab in the main window, or a modal dialog when it serves as a picker or another
 * modal window is already open. Both ways build the window in makeWindow(), and modal ones run in
 * ModalRegister, which borrows the window from its owner.
 */
#include "app/session.h"

#include "app/aplikace.h"
#include "app/register/register_window.h"
#include "app/shell/main_window.h"
#include "app/typed_ahead.h"

#include <QApplication>

namespace kolt {

namespace {

/// A register in a window of its own, which closes only when the register agrees.
class ModalRegister : public QDialog {
public:
    ModalRegister(RegisterWindow& window, QWidget* parent) : QDialog(parent), m_window(window)
    {
        setWindowTitle(window.editor().caption);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&window);
        // The size hint is raised to the minimum first and then cut to the maximum: 600 × 900
        // becomes 760 × 900 and then 760 × 660.
        resize(window.sizeHint().expandedTo({760, 500}).boundedTo({1200, 660}));
        window.onClosed = [this] { accept(); };
    }

    // The layout made the window a child of the dialog, and QWidget deletes its children. Letting
    // go of it here leaves the deletion to the unique_ptr that owns it.
    ~ModalRegister() override { m_window.setParent(nullptr); }

    // Escape and the title bar's close button both arrive here. The dialog stays open until the
    // register agrees and calls onClosed, which accepts.
    void reject() override { m_window.requestClose(); }

private:
    RegisterWindow& m_window;
};

} // namespace

void Session::SpustForm(const QString& name)
{
    const Catalogue::Command* command = m_catalogue.findCommand(name);
    if (!command)
        return open(name, std::nullopt);
    // A command without an area needs no right.
    if (!command->area.isEmpty() && !m_app.company().oUPrava.Muzu_tam(command->area, command->level))
        throw Refusal("K této činnosti nemáte právo!", "Uživatelská práva");
    command->run(m_app);
    // The command may have changed what the current tab shows.
    m_app.mainWindow().refreshCurrent();
}

std::optional<Picked> Session::SpustForm(const Prenosy& oPrenosy)
{
    // What is typed from now on is meant for the picker's search.
    TypedAhead typedAhead;
    const auto window = makeWindow(oPrenosy.window, oPrenosy);
    runModal(*window, &typedAhead);
    // The window outlives its dialog, so the editor can still be asked what was picked.
    return window->editor().picked();
}

void Session::SynchForm(const QString& name, const Filter& record)
{
    open(name, record);
}

void Session::uvolni_vsechny_forms()
{
    m_app.mainWindow().releaseAll();
}

std::unique_ptr<RegisterWindow> Session::makeWindow(const QString& name, const std::optional<Prenosy>& oPrenosy)
{
    const Catalogue::Register* entry = m_catalogue.findRegister(name);
    if (!entry)
        programmingError("there is no window " + name);
    KOLT_ASSERT(!m_app.company().db.inTransaction());
    auto editor = entry->makeEditor(m_app);
    // The editor is opened before it is laid out, and laid out before the window takes it over,
    // since layOut() needs the opened editor.
    editor->open(oPrenosy);
    const RegisterLayout layout = entry->layOut(*editor);
    return std::make_unique<RegisterWindow>(std::move(editor), layout);
}

void Session::open(const QString& name, const std::optional<Filter>& record)
{
    const auto position = [&](RegisterWindow& window) {
        if (record)
            window.showRecord(*record);
    };
    if (QApplication::activeModalWidget()) { // a tab could not be reached from there
        const auto window = makeWindow(name, std::nullopt);
        position(*window);
        return runModal(*window);
    }
    MainWindow& main = m_app.mainWindow();
    RegisterWindow* window = main.turnTo(name);
    // An existing tab is moved to the record just as a new one is; without a record, position()
    // leaves the window as it is.
    position(window ? *window : main.addTab(name, makeWindow(name, std::nullopt)));
}

void Session::runModal(RegisterWindow& window, TypedAhead* typedAhead)
{
    ModalRegister dialog(window, m_app.dialogParent());
    window.takeFocus();
    if (typedAhead) {
        typedAhead->collect();
        // Queued, so the keys are handed over once exec() runs its event loop. With the dialog as
        // context, the call is dropped if the dialog is gone by then.
        QMetaObject::invokeMethod(
            &dialog, [&dialog, typedAhead] { typedAhead->giveTo(dialog); }, Qt::QueuedConnection);
    }
    dialog.exec();
}

} // namespace kolt
