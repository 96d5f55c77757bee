/*
 * Runs a modal dialog whose fields are bound to the caller's variables or to a record. run()
 * builds the window on the stack, lets the Binder fill it and blocks until it closes. OK checks
 * the fields and then calls finish(true), which closes the window only when ok() agrees; Cancel
 * rejects at once without any check. The caller's variables therefore have to live until run()
 * returns.
 */
#include "app/dialogs/dialog.h"

#include "ui/binder.h"

#include <QShortcut>

namespace kolt {

class DialogWindow : public QDialog {
public:
    DialogWindow(Dialog& dialog, Binder& binder, const Item& content, const std::function<void()>& accept)
        : QDialog(dialog.oApp.dialogParent())
    {
        setWindowTitle(dialog.caption);
        auto* layout = new QVBoxLayout(this);
        layout->setSpacing(10);
        layout->addWidget(Stack{content}.build({binder}).widget, 1);
        layout->addLayout(m_buttons = new QHBoxLayout);
        if (!dialog.moreButtons.empty())
            m_buttons->addWidget(Row(dialog.moreButtons).build({binder}).widget);
        m_buttons->addStretch();
        addButton(dialog.okCaption, accept);
        addButton(dialog.cancelCaption, [this] { reject(); });
        // Qt tells the main Return key from the Enter key of the number pad, so both need a
        // shortcut.
        for (const QKeySequence keys : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter, Qt::CTRL | Qt::Key_S})
            new QShortcut(keys, this, accept);

        // The order matters: the texts are filled in, the old measures dropped, and only then is
        // the size hint asked for.
        binder.refresh();
        forgetMeasures();
        // Wide enough for its title too, which the frame would otherwise cut ("Pracov… datum").
        const QSize titled(fontMetrics().horizontalAdvance(dialog.caption) + 120, 0);
        // The larger of each dimension wins, then the limit cuts it: a hint of 400 × 300 with a
        // least size of 820 × 420 gives 820 × 420, while a width of 1500 ends at 1300.
        resize(sizeHint().expandedTo(dialog.size).expandedTo(titled).boundedTo({1300, 700}));
        binder.focusFirstIn(*this);
    }

private:
    /// Pages were measured before their texts were filled in, and a hidden widget does not report its new size.
    void forgetMeasures()
    {
        for (QWidget* widget : findChildren<QWidget*>())
            widget->updateGeometry();
        for (QLayout* layout : findChildren<QLayout*>())
            layout->invalidate();
    }

    void addButton(const QString& caption, const std::function<void()>& action)
    {
        if (caption.isEmpty())
            return;
        auto* button = new QPushButton(caption);
        m_buttons->addWidget(button);
        // The exchange returns false only the first time, so the first button made is the default:
        // OK, or Cancel when OK has no caption.
        button->setDefault(!std::exchange(m_hasDefault, true));
        connect(button, &QPushButton::clicked, this, action);
    }

    QHBoxLayout* m_buttons;
    bool m_hasDefault = false;
};

bool Dialog::run(const Item& content)
{
    // The dialog waits for the user as long as they like, and an open transaction would wait with
    // it.
    KOLT_ASSERT(!oApp.hasCompany() || !oApp.company().db.inTransaction());
    Binder binder(*this);
    DialogWindow window(*this, binder, content, [&] {
        binder.runChecking([this] {
            checkFields();
            finish(true);
        });
    });
    m_window = &window;
    return window.exec() == QDialog::Accepted;
}

void Dialog::finish(bool accepted)
{
    // ok() is not asked on a cancel, so its checks and writes do not run then.
    if (!accepted || ok())
        m_window->done(accepted ? QDialog::Accepted : QDialog::Rejected);
}

void Dialog::hide()
{
    if (m_window)
        m_window->hide();
}

RecordSource& Dialog::sourceOf(const AnyColumn& column)
{
    // Once a record is bound, it serves every column that is asked for here.
    return m_record ? *m_record : AppEditor::sourceOf(column);
}

} // namespace kolt
