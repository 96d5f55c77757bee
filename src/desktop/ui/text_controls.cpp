#include "ui/text_controls.h"

#include "ui/binder.h"
#include "ui/theme.h"

#include "base/error.h"
#include "base/text.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace kolt {

namespace {

constexpr int framePixels = 12;
constexpr int buttonPixels = 22;
constexpr int narrowestGrowing = 16; // characters
constexpr int growsFrom = 25;

/// Tells the user that what did not fit of a typed or pasted text was not written. Once for a burst of keys: the
/// message comes after the key that overflowed has been handled.
void tellTooLong(QWidget* edit, const Binding& binding, bool& telling)
{
    if (telling)
        return;
    telling = true;
    QMetaObject::invokeMethod(
        edit,
        [&binding, &telling] {
            const QString text = QString("Pole „%1“ pojme nejvýše %2; co se nevešlo, zapsáno nebylo.")
                                     .arg(binding.plainCaption(), characters(binding.shape().width));
            binding.editor().guarded([&text] { throw Refusal(text); });
            telling = false;
        },
        Qt::QueuedConnection);
}

/// A closed field stays readable and can be copied from, but looks like the window and is passed over by Tab, as is
/// an open one that its field says Tab passes over.
template <class Edit>
void setClosedLook(Edit& edit, bool open, bool passedOver = false, bool visited = false)
{
    edit.setFocusPolicy((open || visited) && !passedOver ? Qt::StrongFocus : Qt::ClickFocus);
    if (edit.isReadOnly() != open)
        return;
    edit.setReadOnly(!open);
    edit.setPalette(open ? QPalette() : closedFieldPalette());
}

class LineControl final : public Control {
public:
    LineControl(Binding binding, Binder& binder) : Control(std::move(binding), binder) {}

    bool growsWide() const override
    {
        return binding().shape().type == Type::Text && field().characters == 0 && binding().characters() >= growsFrom;
    }

private:
    const Field& field() const { return binding().field(); }

    void build() override
    {
        adopt(m_edit = new QLineEdit);
        const Shape& shape = binding().shape();
        if (!field().inputMask.isEmpty())
            m_edit->setInputMask(QString(field().inputMask).replace('9', '0')); // Qt's "0" is a digit or nothing
        else if (shape.type == Type::Text && shape.width > 0) {
            m_edit->setMaxLength(shape.width);
            if (!field().stopsSilently)
                connect(m_edit, &QLineEdit::inputRejected, this, [this] { tellTooLong(); });
        }
        if (binding().isNumeric())
            m_edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (field().hidden)
            m_edit->setEchoMode(QLineEdit::Password);
        connect(m_edit, &QLineEdit::textEdited, this, [this] { edited(); });
        addButton();

        const int frame = framePixels + (m_button ? buttonPixels : 0);
        if (growsWide() && !isCell())
            m_edit->setMinimumWidth(pixels(narrowestGrowing) + frame);
        else if (!isCell())
            m_edit->setFixedWidth(pixels(binding().characters()) + frame);
    }

    void addButton()
    {
        if (field().pickerAction) {
            m_button = m_edit->addAction(icon("view-more-horizontal-symbolic"), QLineEdit::TrailingPosition);
            m_button->setToolTip(field().pickerTooltip + " (F4)");
            connect(m_button, &QAction::triggered, this, [this] { binder().pick(*this); });
            if (field().rightPickerAction)
                for (QObject* shown : m_button->associatedObjects())
                    if (auto* button = qobject_cast<QWidget*>(shown); button && button != m_edit) {
                        button->setContextMenuPolicy(Qt::CustomContextMenu);
                        connect(button, &QWidget::customContextMenuRequested, this,
                                [this] { binder().pick(*this, Binder::Pick::Right); });
                    }
        } else if (field().optionList) {
            m_button = m_edit->addAction(icon("go-down"), QLineEdit::TrailingPosition);
            m_button->setToolTip("Nabídka (F4)");
            connect(m_button, &QAction::triggered, this, &LineControl::suggest);
        }
    }

    void suggest()
    {
        QMenu menu(m_edit);
        menu.setStyleSheet("menu-scrollable: 1");
        binding().editor().guarded([&] {
            for (const Option& option : binding().options())
                menu.addAction(QString(option.label).replace('&', "&&"))->setData(binding().format(option.value));
        });
        if (const QAction* choice =
                menu.isEmpty() ? nullptr : menu.exec(m_edit->mapToGlobal(m_edit->rect().bottomLeft()))) {
            m_edit->setText(choice->data().toString());
            chosen();
        }
    }

    /// A field left by Tab, Enter or the mouse shows the beginning of its text: a long name or subject whose end was
    /// typed, or that was selected whole on entry, would otherwise stay scrolled to its last words.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                m_edit->setCursorPosition(0);
        }
        return Control::eventFilter(watched, event);
    }

    bool handle(const QKeyEvent& key) override
    {
        if (typesSeparator(key))
            return true;
        if (key.key() == Qt::Key_Delete && key.modifiers() == Qt::NoModifier && field().deleteEmpties &&
            binding().isOpen()) {
            m_edit->clear();
            edited();
            return true;
        }
        const bool opensList = key.key() == Qt::Key_F4 && field().optionList && binding().isOpen();
        if (opensList)
            suggest();
        return opensList;
    }

    /// A mask's separator typed where it stands ("602 00" into "999 99") only steps over it, as it would in a field
    /// without a mask; the line edit would take it for a blank in the next place and push the last digit out.
    bool typesSeparator(const QKeyEvent& key) const
    {
        const QString& mask = field().inputMask;
        if (mask.isEmpty() || key.text().size() != 1 || key.text()[0].isLetterOrNumber() || m_edit->hasSelectedText())
            return false;
        const QChar typed = key.text()[0];
        const int at = m_edit->cursorPosition();
        if (isSeparatorAt(mask, at) && mask[at] == typed) {
            m_edit->setCursorPosition(at + 1);
            return true;
        }
        return at > 0 && isSeparatorAt(mask, at - 1) && mask[at - 1] == typed;
    }

    /// The masks of fields use only '9' (a digit) and 'x' (any character) for places; anything else is shown as is.
    static bool isSeparatorAt(const QString& mask, int at)
    {
        return at < mask.size() && mask[at] != '9' && mask[at] != 'x';
    }

    Value read() const override
    {
        const QString text = m_edit->text();
        const bool isBareMask = !field().inputMask.isEmpty() &&
                                std::ranges::none_of(text, [](QChar letter) { return letter.isLetterOrNumber(); });
        return binding().parse(isBareMask ? QString() : text);
    }

    void show(const Value& value) override
    {
        const QString text = binding().hasValue() ? binding().format(value) : QString();
        if (text == m_edit->text())
            return;
        // The width limits what is typed; a longer value that code has set, as a chosen file's path, is shown whole.
        if (const Shape& shape = binding().shape();
            field().inputMask.isEmpty() && shape.type == Type::Text && shape.width > 0)
            m_edit->setMaxLength(std::max<int>(shape.width, text.size()));
        m_edit->setText(text);
        m_edit->setCursorPosition(0);
        if (m_edit->hasFocus() && binding().isOpen())
            prepareForEntry();
    }

    void setOpen(bool open) override
    {
        setClosedLook(*m_edit, open, binding().isPassedOver(), binding().isVisited());
        if (m_button)
            m_button->setEnabled(field().pickerAction ? binding().mayPick() : open);
        if (field().ownColors || field().link)
            showOwnLook(open);
    }

    void showOwnLook(bool open)
    {
        const Colors colors = binding().colorsIn(field().source ? field().source->current() : nullptr);
        QPalette palette = open ? QPalette() : closedFieldPalette();
        if (colors.text.isValid())
            palette.setColor(QPalette::Text, colors.text);
        if (colors.background.isValid())
            palette.setColor(QPalette::Base, colors.background);
        m_edit->setPalette(palette);

        const bool isLink = binding().isLink();
        QFont font = m_edit->font();
        font.setUnderline(isLink);
        m_edit->setFont(font);
        m_edit->setCursor(isLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
        m_edit->setToolTip(isLink ? field().link->second : field().hint);
    }

    void prepareForEntry() override
    {
        if (!field().keptPrefix)
            return m_edit->selectAll();
        const QString prefix = field().keptPrefix.call(binding().editor());
        // After the line edit's own handling of the focus, which selects everything.
        QMetaObject::invokeMethod(
            m_edit,
            [edit = m_edit, prefix] {
                const QString text = edit->text();
                edit->deselect();
                edit->setCursorPosition(!prefix.isEmpty() && text.startsWith(prefix) ? prefix.size() : text.size());
            },
            Qt::QueuedConnection);
    }

    /// The line edit keeps what fits of a longer text, typed or pasted; the user is told that the rest is not there.
    void tellTooLong() { kolt::tellTooLong(m_edit, binding(), m_tellingTooLong); }

    QLineEdit* m_edit = nullptr;
    QAction* m_button = nullptr;
    bool m_tellingTooLong = false;
};

class MemoControl final : public Control {
public:
    MemoControl(Binding binding, Binder& binder) : Control(std::move(binding), binder) {}

    bool growsWide() const override { return true; }
    bool growsTall() const override { return binding().field().lineCount == 0; }

private:
    void build() override
    {
        adopt(m_edit = new QPlainTextEdit);
        // Whole lines and no part of the next one: the bottom margin of the text would show the top of a line below.
        const int lines = std::max(binding().field().lineCount, 2);
        const int height = lines * m_edit->fontMetrics().lineSpacing() + int(m_edit->document()->documentMargin()) +
                           2 * m_edit->frameWidth() + 1;
        m_edit->setMinimumHeight(height);
        m_edit->setSizePolicy(QSizePolicy::Expanding, growsTall() ? QSizePolicy::Ignored : QSizePolicy::Fixed);
        if (!growsTall())
            m_edit->setFixedHeight(height);
        connect(m_edit->document(), &QTextDocument::contentsChange, this, &MemoControl::keepWithinWidth);
        connect(m_edit, &QPlainTextEdit::textChanged, this, [this] { edited(); });
    }

    /// As a line edit does, a note of a limited width keeps what fits of what was typed or pasted, and the user is
    /// told that the rest is not there.
    void keepWithinWidth(int position, int /*removed*/, int added)
    {
        const int width = binding().shape().width;
        const int length = m_edit->document()->characterCount() - 1; // without the closing paragraph mark
        if (width == 0 || length <= width || added == 0)
            return;
        const QString text = m_edit->toPlainText();
        const int end = position + added;
        int start = std::max(position, end - (length - width));
        if (start > position && text.at(start).isLowSurrogate())
            --start; // never half of a pair
        QTextCursor cursor(m_edit->document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        if (!binding().field().stopsSilently)
            tellTooLong(m_edit, binding(), m_tellingTooLong);
    }

    /// Enter begins a new line, except in an empty note, which one only passes through.
    bool keeps(const QKeyEvent& key) const override
    {
        return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !m_edit->document()->isEmpty();
    }

    Value read() const override { return binding().parse(m_edit->toPlainText()); }

    void show(const Value& value) override
    {
        const QSignalBlocker silence(m_edit);
        if (value.text() != m_edit->toPlainText())
            m_edit->setPlainText(value.text());
    }

    void setOpen(bool open) override { setClosedLook(*m_edit, open); }

    QPlainTextEdit* m_edit = nullptr;
    bool m_tellingTooLong = false;
};

} // namespace

std::unique_ptr<Control> makeLineControl(Binding binding, Binder& binder)
{
    return std::make_unique<LineControl>(std::move(binding), binder);
}

std::unique_ptr<Control> makeMemoControl(Binding binding, Binder& binder)
{
    return std::make_unique<MemoControl>(std::move(binding), binder);
}

} // namespace kolt
