#include "ui/choice_controls.h"

#include "ui/binder.h"
#include "ui/theme.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStylePainter>
#include <QTableView>

namespace kolt {

namespace {

constexpr int listFramePixels = 34;
constexpr int widestList = 28; // characters

int indexOf(const Options& options, const Value& value)
{
    const auto found = std::ranges::find(options, value, &Option::value);
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

class CheckControl final : public Control {
public:
    CheckControl(Binding binding, Binder& binder) : Control(std::move(binding), binder) {}

    bool wantsLabel() const override { return !binding().field().besideBox.isEmpty(); }

private:
    void build() override
    {
        adopt(m_box = new QCheckBox);
        m_box->setAutoFillBackground(isCell());
        connect(m_box, &QCheckBox::clicked, this, [this] { chosen(); });
    }

    Value read() const override { return m_box->isChecked(); }

    void show(const Value& value) override
    {
        const QString& own = binding().field().besideBox;
        m_box->setText(isCell() ? QString() : own.isEmpty() ? binding().caption() : own);
        m_box->setChecked(value.flag());
    }

    void setOpen(bool open) override { m_box->setEnabled(open); }

    QCheckBox* m_box = nullptr;
};

/// A list whose opened table shows the codes and their labels in two columns; closed, it shows the current code
/// beside its label.
class CodeListBox final : public QComboBox {
public:
    CodeListBox()
    {
        setModel(m_codes = new QStandardItemModel(0, 2, this));
        auto* grid = new QTableView;
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setShowGrid(false);
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->setWordWrap(false);
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
        setView(grid); // the box takes it over
    }

    void append(const Option& option)
    {
        auto* code = new QStandardItem(option.value.toPlain());
        code->setData(option.value.toPlain(), Qt::UserRole); // as an item of the box's own carries it
        m_codes->appendRow({code, new QStandardItem(option.label)});
    }

    void fitColumns() { static_cast<QTableView*>(view())->resizeColumnsToContents(); }

private:
    QString shownText() const
    {
        const int line = currentIndex();
        const QString label = line < 0 ? QString() : m_codes->item(line, 1)->text();
        return label.isEmpty() ? currentText() : currentText() + ' ' + label;
    }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox shown;
        initStyleOption(&shown);
        shown.currentText = shownText();
        painter.drawComplexControl(QStyle::CC_ComboBox, shown);
        painter.drawControl(QStyle::CE_ComboBoxLabel, shown);
    }

    QStandardItemModel* m_codes = nullptr;
};

class ListControl final : public Control {
public:
    ListControl(Binding binding, Binder& binder) : Control(std::move(binding), binder) {}

private:
    void build() override
    {
        if (binding().field().showsCodes)
            m_codes = new CodeListBox;
        adopt(m_box = m_codes ? m_codes : new QComboBox);
        m_box->setMaxVisibleItems(20);
        // A choice from the opened list counts at once; one made by typing waits, as it changes with each letter.
        connect(m_box, &QComboBox::activated, this, [this] { m_byKey ? edited() : chosen(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Wheel)
            return true; // scrolling a page must not change a value
        if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::FocusOut)
            m_byKey = type == QEvent::KeyPress;
        if (type == QEvent::Show && !hasEntry())
            binding().editor().guarded([this] { load(); });
        return Control::eventFilter(watched, event);
    }

    bool handle(const QKeyEvent& key) override
    {
        const int empty = indexOf(m_options, Value::empty(binding().shape().type));
        if (key.key() != Qt::Key_Delete || empty < 0)
            return false;
        m_box->setCurrentIndex(empty);
        chosen();
        return true;
    }

    void load() { load(binding().options()); }

    /// A stored value that the list no longer offers is still shown, and kept.
    void load(Options options)
    {
        const Value value = binding().value();
        m_listed = options;
        m_options = std::move(options);
        if (indexOf(m_options, value) < 0 && !value.isEmpty())
            m_options.push_back({value, binding().format(value)});
        m_box->clear();
        for (const Option& option : m_options) {
            if (m_codes)
                m_codes->append(option);
            else
                m_box->addItem(option.label, option.value.toPlain());
        }
        m_box->setCurrentIndex(indexOf(m_options, value));
        if (m_codes)
            m_codes->fitColumns();
        const int widest = widestOf(m_options);
        m_box->view()->setMinimumWidth(widest + listFramePixels);
        if (!isCell())
            m_box->setFixedWidth(fieldPixels(widest) + listFramePixels);
        m_shown = value;
    }

    /// The room that the longest of the options takes, closed.
    int widestOf(const Options& options) const
    {
        int widest = 0;
        for (const Option& option : options) {
            const QString shown = m_codes ? option.value.toPlain() + ' ' + option.label : option.label;
            widest = std::max(widest, m_box->fontMetrics().horizontalAdvance(shown));
        }
        return widest;
    }

    /// The room for the text of the closed field, where the longest of the options offered now takes `widest`.
    int fieldPixels(int widest) const
    {
        const Field& field = binding().field();
        const int wanted =
            field.characters ? pixels(field.characters) : std::clamp(widest, pixels(6), pixels(widestList));
        return field.fitsWhole ? std::max({wanted, widest, widestOf(field.otherOptions)}) : wanted;
    }

    Value read() const override
    {
        return m_box->currentIndex() < 0 ? binding().value() : m_options[m_box->currentIndex()].value;
    }

    void show(const Value& value) override
    {
        // The list may follow the editor's state, as the names of a set-off's pairing codes follow its direction. A
        // hidden one, on another page or in a cell not being entered, reads it once it is shown.
        if (m_shown != value)
            load();
        else if (m_box->isVisible())
            if (Options now = binding().options(); offersOthers(now))
                load(std::move(now));
        m_box->setCurrentIndex(indexOf(m_options, value));
    }

    /// Whether the list offers other values than it did when the box was filled, or names them otherwise.
    bool offersOthers(const Options& now) const
    {
        const auto same = [](const Option& one, const Option& other) {
            return one.value == other.value && one.label == other.label;
        };
        return !std::ranges::equal(now, m_listed, same);
    }

    void setOpen(bool open) override { m_box->setEnabled(open); }

    void prepareForEntry() override
    {
        if (hasEntry())
            return;
        binding().editor().guarded([this] { load(); });
        if (binding().field().opensEmpty && binding().value().isEmpty())
            m_box->showPopup();
    }

    QComboBox* m_box = nullptr;
    CodeListBox* m_codes = nullptr; ///< the box, where it shows the codes beside their labels
    Options m_options;
    Options m_listed; ///< as the list gave them, without a stored value that it lacked
    std::optional<Value> m_shown;
    bool m_byKey = false;
};

class RadioControl final : public Control {
public:
    RadioControl(Binding binding, Binder& binder) : Control(std::move(binding), binder) {}

private:
    void build() override
    {
        adopt(new QWidget);
        const Field& field = binding().field();
        const bool isRow = field.radioOrientation == Qt::Horizontal;
        const int columns = isRow ? 0 : field.radioColumnCount;
        auto* layout = new QGridLayout(widget());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setHorizontalSpacing(12);
        layout->setVerticalSpacing(2);
        m_options = binding().options();
        for (int index = 0; index < std::ssize(m_options); ++index) {
            auto* button = new QRadioButton(m_options[index].label);
            button->setToolTip(m_options[index].tooltip);
            button->installEventFilter(this);
            m_group.addButton(button, index);
            if (isRow)
                layout->addWidget(button, 0, index);
            else
                layout->addWidget(button, index / columns, index % columns);
        }
        connect(&m_group, &QButtonGroup::idClicked, this, [this] { chosen(); });
    }

    /// In columns the arrows go through the options in their order, as they read row by row, and not to the button
    /// that stands nearest.
    bool handle(const QKeyEvent& key) override
    {
        if (binding().field().radioColumnCount < 2 || key.modifiers() != Qt::NoModifier)
            return false;
        const int step = key.key() == Qt::Key_Down || key.key() == Qt::Key_Right ? 1
                         : key.key() == Qt::Key_Up || key.key() == Qt::Key_Left  ? -1
                                                                                 : 0;
        if (step == 0)
            return false;
        if (QAbstractButton* next = m_group.button(focusedId() + step)) {
            next->setFocus(Qt::TabFocusReason);
            next->click();
        }
        return true;
    }

    int focusedId() const
    {
        for (QAbstractButton* button : m_group.buttons())
            if (button->hasFocus())
                return m_group.id(button);
        return m_group.checkedId();
    }

    Value read() const override { return m_options[m_group.checkedId()].value; }

    void show(const Value& value) override
    {
        const int index = indexOf(m_options, value);
        m_group.setExclusive(false);
        for (QAbstractButton* button : m_group.buttons()) {
            button->setChecked(m_group.id(button) == index);
            button->setFocusPolicy(m_group.id(button) == std::max(index, 0) ? Qt::StrongFocus : Qt::ClickFocus);
        }
        m_group.setExclusive(true);
        widget()->setFocusProxy(m_group.button(std::max(index, 0)));
    }

    void setOpen(bool open) override { widget()->setEnabled(open); }

    QButtonGroup m_group;
    Options m_options;
};

} // namespace

std::unique_ptr<Control> makeCheckControl(Binding binding, Binder& binder)
{
    return std::make_unique<CheckControl>(std::move(binding), binder);
}

std::unique_ptr<Control> makeListControl(Binding binding, Binder& binder)
{
    return std::make_unique<ListControl>(std::move(binding), binder);
}

std::unique_ptr<Control> makeRadioControl(Binding binding, Binder& binder)
{
    return std::make_unique<RadioControl>(std::move(binding), binder);
}

} // namespace kolt
