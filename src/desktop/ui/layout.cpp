/*
 * Turns the description of a page into widgets. An item wraps a function that builds a widget from
 * its surroundings and reports in `Built` the label and whether the widget wants to grow; nothing
 * is created until that function runs. Containers build their items in order, pass the
 * surroundings on and decide where each label goes, while wrappers such as `enabledIf` first
 * change a copy of the surroundings. What may change later, such as a text or whether a button is
 * enabled, is hooked to the binder's refresh.
 */
#include "ui/layout.h"

#include "platform/files.h"
#include "ui/access_keys.h"
#include "ui/binder.h"
#include "ui/control.h"
#include "ui/page_tabs.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QShortcut>

namespace kolt {

namespace {

// In pixels. A stack adds 2, so its parts stand 6 apart and the lines of a form 4.
constexpr int lineSpacing = 4;
constexpr int columnSpacing = 8;

// Without margins, so that containers nested in one another do not push their content further in
// at each level.
template <class Layout>
Layout* bareLayout(QWidget* owner, int spacing)
{
    auto* layout = new Layout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

void showIf(const Built& built, Binder& binder, Conditions conditions)
{
    if (conditions.empty())
        return;
    binder.onRefresh([built, &binder, conditions] {
        const bool visible = allHold(conditions, binder.editor());
        built.widget->setVisible(visible);
        // A label that was never placed has no parent, and showing it would open it as a window of
        // its own.
        if (built.label && built.label->parentWidget())
            built.label->setVisible(visible);
    });
}

// The layout goes on reserving the room of the hidden widget, so its neighbours do not shift.
void keepPlaceWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// A container grows in a direction as soon as one of its parts does. The label is not passed on;
// each container deals with it itself.
void inherit(Built& outer, const Built& inner)
{
    outer.growsWide |= inner.growsWide;
    outer.growsTall |= inner.growsTall;
}

/// Alt with each letter gives the field the focus, as its label's marked letter does: only while it is on show.
void addOtherKeys(QWidget* widget, const std::vector<QChar>& letters)
{
    QString keys;
    for (const QChar letter : letters) {
        // Qt's key codes for plain letters are their capitals, while `alsoKey` stores small ones:
        // 'r' becomes 'R', which is `Qt::Key_R`.
        const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | key), widget);
        QObject::connect(shortcut, &QShortcut::activated, widget,
                         [widget] { widget->setFocus(Qt::ShortcutFocusReason); });
        keys += letter;
    }
    widget->setProperty(otherAccessKeysProperty, keys);
}

Built buildField(Field field, const Surroundings& around)
{
    // These are copied now because the field is moved into its control below and cannot be read
    // afterwards.
    const Conditions ownVisibility = field.visible;
    const std::vector<QChar> otherKeys = field.otherKeys;
    const bool keepsPlace = field.keepsPlace;
    const bool underLabel = field.standsUnderLabel;
    // A source that the field names itself wins over that of the surroundings. Fields on settings
    // or on functions need no record and get none.
    if (!field.source && (field.column || field.computed))
        field.source = around.source;
    field.enabled.insert(field.enabled.end(), around.enabled.begin(), around.enabled.end());
    field.visible.insert(field.visible.end(), around.visible.begin(), around.visible.end());
    // A column's own caption counts although the text is still empty here; the control's binding
    // supplies it.
    const bool hasCaption = !field.caption.isEmpty() || field.captionText || field.captionOfColumn;

    Control& control = Control::create(std::move(field), around.binder);
    Built built{control.widget(), nullptr, control.growsWide(), control.growsTall()};
    if (!otherKeys.empty())
        addOtherKeys(control.widget(), otherKeys);
    if (hasCaption && control.wantsLabel()) {
        auto* label = new QLabel(control.binding().caption());
        label->setTextFormat(Qt::PlainText);
        // As the buddy, the widget gets the focus when the letter marked in the label is pressed
        // with Alt.
        label->setBuddy(control.widget());
        QObject::connect(control.widget(), &QObject::destroyed, label, &QObject::deleteLater); // if it is never placed
        if (control.binding().field().captionText)
            around.binder.onRefresh([label, &control] { label->setText(control.binding().caption()); });
        built.label = label;
        built.underLabel = underLabel;
    }
    if (keepsPlace)
        for (QWidget* widget : {built.widget, built.label})
            if (widget)
                keepPlaceWhenHidden(widget);
    showIf(built, around.binder, ownVisibility);
    return built;
}

/// Taller than a line or two, as a note: its label stands at its top line.
bool standsTall(const Built& item)
{
    return item.growsTall || item.widget->sizeHint().height() > 2 * item.widget->fontMetrics().height() + 8;
}

Built buildForm(const Items& items, const Surroundings& around)
{
    Built form{new QWidget};
    auto* grid = bareLayout<QGridLayout>(form.widget, lineSpacing);
    grid->setHorizontalSpacing(columnSpacing);
    grid->setColumnStretch(1, 1);
    // All items are built before the first is placed, because the place of one without a label
    // depends on whether any other has one.
    const auto built = [&] {
        std::vector<Built> all;
        for (const Item& item : items)
            all.push_back(item.build(around));
        return all;
    }();
    const bool anyLabel = std::ranges::any_of(built, &Built::label);

    int line = 0;
    for (const Built& item : built) {
        const bool isTall = standsTall(item);
        if (item.label) {
            item.label->setContentsMargins(0, isTall ? 3 : 0, 0, 0);
            grid->addWidget(item.label, item.underLabel ? line++ : line, 0, isTall ? Qt::AlignTop : Qt::AlignVCenter);
        }
        // What has no label stands under the fields, unless it needs the whole width.
        const bool spans = item.underLabel || (!item.label && (!anyLabel || isTall));
        // No alignment lets the widget fill its cell; the others keep their own width at the left
        // edge.
        grid->addWidget(item.widget, line, spans ? 0 : 1, 1, spans ? 2 : 1,
                        item.growsWide ? Qt::Alignment() : Qt::AlignLeft);
        grid->setRowStretch(line++, item.growsTall);
        inherit(form, item);
    }
    // The empty row at the end takes the spare height when no item wants it. Otherwise the lines
    // would be spread over the whole form.
    grid->setRowStretch(line, !form.growsTall);
    // Handed out so that a stack can line up this form with its neighbours.
    form.labelColumns = grid;
    return form;
}

Built buildRow(const Items& items, const Surroundings& around)
{
    Built row{new QWidget};
    auto* box = bareLayout<QHBoxLayout>(row.widget, columnSpacing);
    for (const Item& item : items) {
        const Built built = item.build(around);
        // The first label is left to whoever places the row, so that in a form it stands in the
        // column of labels. The later ones stand before their widgets inside the row.
        if (&item == &items.front())
            row.label = built.label;
        else if (built.label)
            box->addWidget(built.label);
        box->addWidget(built.widget, built.growsWide);
        inherit(row, built);
    }
    // Without this the spare width would be shared out among the items; with it they stay together
    // at the left.
    if (!row.growsWide)
        box->addStretch();
    return row;
}

/// The item with its label before it, for places that have no column of labels.
Built withOwnLabel(const Built& built)
{
    if (!built.label)
        return built;
    // The label is now part of the widget, so null is reported and no outer container places it a
    // second time.
    Built joined{new QWidget, nullptr, built.growsWide, built.growsTall};
    auto* box = bareLayout<QHBoxLayout>(joined.widget, columnSpacing);
    if (standsTall(built)) {
        built.label->setContentsMargins(0, 3, 0, 0);
        box->addWidget(built.label, 0, Qt::AlignTop);
    } else
        box->addWidget(built.label);
    box->addWidget(built.widget, built.growsWide);
    if (!built.growsWide)
        box->addStretch();
    return joined;
}

/// The width of the labels in a form's first column, less what spans both columns.
int labelWidth(QGridLayout& form)
{
    int widest = 0;
    for (int index = 0; index < form.count(); ++index) {
        int line = 0, column = 0, lines = 0, columns = 0;
        form.getItemPosition(index, &line, &column, &lines, &columns);
        // A label above its field also sits in the first column alone and is therefore counted; a
        // widget across both columns is not.
        if (column == 0 && columns == 1)
            widest = std::max(widest, form.itemAt(index)->sizeHint().width());
    }
    return widest;
}

/// Forms one under another put their fields at one edge, as though they were one form.
void alignLabelColumns(const std::vector<QGridLayout*>& forms)
{
    if (forms.size() < 2)
        return;
    // Forms with labels of 60 and 90 pixels both get a first column of at least 90. The widths are
    // measured once, when the stack is built, and not again if a caption changes later.
    int widest = 0;
    for (QGridLayout* form : forms)
        widest = std::max(widest, labelWidth(*form));
    for (QGridLayout* form : forms)
        form->setColumnMinimumWidth(0, widest);
}

Built buildStack(const Items& items, const Surroundings& around)
{
    Built stack{new QWidget};
    auto* box = bareLayout<QVBoxLayout>(stack.widget, lineSpacing + 2);
    std::vector<QGridLayout*> forms;
    for (const Item& item : items) {
        const Built built = withOwnLabel(item.build(around));
        box->addWidget(built.widget, built.growsTall);
        inherit(stack, built);
        // Only a form standing directly in the stack reports its grid, wrapped in conditions or
        // not. One inside a group or a row keeps its own label width.
        if (built.labelColumns)
            forms.push_back(built.labelColumns);
    }
    alignLabelColumns(forms);
    box->addStretch(!stack.growsTall);
    return stack;
}

Built buildMatrix(const std::vector<Items>& lines, const Surroundings& around)
{
    Built matrix{new QWidget};
    auto* grid = bareLayout<QGridLayout>(matrix.widget, lineSpacing);
    grid->setHorizontalSpacing(columnSpacing);
    for (int line = 0; line < std::ssize(lines); ++line)
        for (int column = 0; column < std::ssize(lines[line]); ++column)
            grid->addWidget(lines[line][column].build(around).widget, line, column);
    // The stretch goes to a column and a row beyond the last ones, which keeps the cells together
    // at the top left.
    grid->setColumnStretch(grid->columnCount(), 1);
    grid->setRowStretch(grid->rowCount(), 1);
    return matrix;
}

Built buildGroup(const QString& title, const Item& content, const Surroundings& around)
{
    auto* group = new QGroupBox(title);
    const Built inner = withOwnLabel(content.build(around));
    auto* box = new QVBoxLayout(group);
    box->setContentsMargins(8, 6, 8, 6);
    box->addWidget(inner.widget);
    // The frame always fills the width, whatever its content wants, but grows in height only with
    // it.
    return {group, nullptr, true, inner.growsTall};
}

} // namespace

// The bound field is copied for each build, since `buildField` takes it by value and uses it up.
// One item can thus be built more than once.
Item::Item(const Field& field) : Item(std::bind_front(buildField, field)) {}

Item Item::visibleIf(Condition condition) const
{
    // The surroundings come by value, so the added condition reaches what is inside this item but
    // not its siblings. It is also hooked to the built widget, so that a container disappears as a
    // whole and not just the fields in it.
    return Item([inner = *this, condition](Surroundings around) {
        around.visible.push_back(condition);
        const Built built = inner.build(around);
        showIf(built, around.binder, {condition});
        return built;
    });
}

Item Item::enabledIf(Condition condition) const
{
    return Item([inner = *this, condition](Surroundings around) {
        // Nothing is disabled here: fields, grid columns and buttons add the inherited conditions
        // to their own when they are built.
        around.enabled.push_back(condition);
        return inner.build(around);
    });
}

Item Item::of(RecordSource& source) const
{
    return Item([inner = *this, &source](Surroundings around) {
        // Of nested sources the innermost wins, because each wrapper overwrites the one passed
        // down to it. The source is held by reference and must outlive what is built.
        around.source = &source;
        return inner.build(around);
    });
}

Form::Form(Items items) : Item(std::bind_front(buildForm, std::move(items))) {}

Row::Row(Items items) : Item(std::bind_front(buildRow, std::move(items))) {}

Stack::Stack(Items items) : Item(std::bind_front(buildStack, std::move(items))) {}

Matrix::Matrix(std::vector<Items> lines) : Item(std::bind_front(buildMatrix, std::move(lines))) {}

Group::Group(const QString& title, Item content) : Item(std::bind_front(buildGroup, title, std::move(content))) {}

Tabs::Tabs(std::vector<Page> pages)
    : Item([pages](const Surroundings& around) {
          return Built{new PageTabs(pages, around), nullptr, true, true};
      })
{}

Button::operator Item() const
{
    const Item item([copy = *this](const Surroundings& around) { return copy.build(around); });
    // Visibility is left to the wrapper, which is why `build` does not look at `m_visible`.
    return m_visible ? item.visibleIf(m_visible) : item;
}

Built Button::build(const Surroundings& around) const
{
    Binder& binder = around.binder;
    auto* button = new QPushButton(kolt::icon(m_icon), m_caption);
    // The style pads a caption by a few pixels only, so that a long one fills its button to the edges; a narrow
    // button is as wide as its caption needs.
    const QFontMetrics metrics = button->fontMetrics();
    // The "&" only marks the access key and takes no room on the button. For a caption of 60
    // pixels, an average character of 7 and a height of 16, a narrow button is fixed at 60 + 14 +
    // 16 = 90, while another is at least 60 + 21 = 81.
    const int caption = metrics.horizontalAdvance(QString(m_caption).remove('&'));
    if (m_narrow)
        button->setFixedWidth(caption + 2 * metrics.averageCharWidth() + metrics.height());
    else
        button->setMinimumWidth(caption + 3 * metrics.averageCharWidth());
    button->setToolTip(m_tooltip);
    // In a dialog Qt would otherwise make a button the default one as soon as it has the focus,
    // and Enter would press it.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus); // a click leaves the focus in its field
    button->setProperty("passedByEnter", true);
    // The action is copied into the handler, which can run long after this function has returned.
    // The binder serves as the context of the connections, so they end with it.
    const auto runner = [&binder](const Action& action) {
        return [&binder, action] { binder.run([&] { action.call(binder.editor()); }); };
    };
    QObject::connect(button, &QPushButton::clicked, &binder, runner(m_action));
    if (m_alternative) {
        // With this policy a right click arrives as a signal, which starts the second action
        // instead of opening a menu.
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(button, &QWidget::customContextMenuRequested, &binder, runner(m_alternative));
    }
    binder.onRefresh(
        [button, &editor = binder.editor(), own = m_enabled, inherited = around.enabled, always = m_ignoresEditing] {
            // `always` only lifts the need to be editing; the button's own conditions and the
            // inherited ones must hold in any case.
            button->setEnabled((always || editor.isEditing()) && allHold(own, editor) && allHold(inherited, editor));
        });
    if (m_iconOf)
        binder.onRefresh([button, &editor = binder.editor(), iconOf = m_iconOf] {
            const QString name = iconOf.call(editor);
            // The name last shown is kept on the button, so that a refresh loads and sets an icon
            // only when it differs.
            if (button->property("iconName").toString() != name) {
                button->setIcon(kolt::icon(name));
                button->setProperty("iconName", name);
            }
        });
    else
        button->setProperty("iconName", m_icon);
    return {button};
}

Item label(const QString& text, TextStyle style)
{
    // A fixed text takes the same path as a changing one and is simply set again at each refresh.
    return label(Callback<QString>([text] { return text; }), style);
}

Item label(Callback<QString> text, TextStyle style)
{
    return Item([text, style](const Surroundings& around) {
        auto* label = new QLabel;
        // Plain text, so that a value containing "<" or a tag appears as it is written.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(style == TextStyle::Paragraph);
        QFont font = label->font();
        font.setBold(style == TextStyle::Heading || style == TextStyle::Warning);
        label->setFont(font);
        if (style == TextStyle::Quiet || style == TextStyle::Warning) {
            QPalette palette;
            palette.setColor(QPalette::WindowText, style == TextStyle::Quiet ? quietColor : warningColor);
            label->setPalette(palette);
        }
        around.binder.onRefresh([label, text, &editor = around.binder.editor()] { label->setText(text.call(editor)); });
        // Only a paragraph wraps its lines, so only it asks for all the width it can get.
        return Built{label, nullptr, style == TextStyle::Paragraph};
    });
}

Item gap()
{
    // An empty widget that wants width: in a row it takes the spare room and pushes what follows
    // to the right edge.
    return Item([](const Surroundings&) { return Built{new QWidget, nullptr, true}; });
}

Item picture(QSize frame, Callback<QString> file, const QString& tooltip)
{
    return Item([frame, file, tooltip](const Surroundings& around) {
        auto* picture = new QLabel;
        picture->setFixedSize(frame);
        picture->setFrameShape(QFrame::StyledPanel);
        picture->setAlignment(Qt::AlignCenter);
        picture->setToolTip(tooltip);
        around.binder.onRefresh([picture, frame, file, &editor = around.binder.editor()] {
            // Read as any outside file, so that a named pipe or a device named as the picture waits for nothing.
            QPixmap shown;
            // The file is read at each refresh, so a changed picture appears without the page
            // being built again. A file that cannot be read counts as empty data.
            shown.loadFromData(readFileIfAny(file.call(editor)).value_or(QByteArray()));
            // Data that is no image leaves a null pixmap, which clears the label and must not be
            // scaled. Others fit the frame with their proportions kept: 400 by 200 in a frame of
            // 100 by 100 becomes 100 by 50.
            picture->setPixmap(shown.isNull() ? shown
                                              : shown.scaled(frame, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        });
        return Built{picture};
    });
}

Item custom(std::function<QWidget*(Binder&)> make)
{
    return Item([make](const Surroundings& around) {
        QWidget* widget = make(around.binder);
        // Asked once, right after `make`, so the function has to set the size policy before it
        // returns the widget.
        const Qt::Orientations grows = widget->sizePolicy().expandingDirections();
        return Built{widget, nullptr, grows.testFlag(Qt::Horizontal), grows.testFlag(Qt::Vertical)};
    });
}

} // namespace kolt
