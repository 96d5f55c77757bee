#pragma once

#include "ui/field.h"

#include <QSize>

class QGridLayout;
class QWidget;

namespace kolt {

class Binder;
class Rows;

/// What an item inherits from those around it.
struct Surroundings {
    Binder& binder;
    RecordSource* source = nullptr;
    Conditions enabled;
    Conditions visible;
};

/// An item made into widgets.
struct Built {
    QWidget* widget;
    QWidget* label = nullptr; ///< a form puts it into its first column
    bool growsWide = false;
    bool growsTall = false;
    QGridLayout* labelColumns = nullptr; ///< a form's, whose first column the forms of one stack share
    bool underLabel = false;             ///< a form puts it on the line under its label, across both columns
};

/// A part of a page. Pages are written as nested braces, in the shape that they have on the screen.
class Item {
public:
    using Builder = std::function<Built(const Surroundings&)>;

    explicit Item(Builder builder) : m_builder(std::move(builder)) {}
    Item(const Field& field);

    [[nodiscard]] Item visibleIf(Condition condition) const;
    /// Closes every field and button within, unless the condition holds.
    [[nodiscard]] Item enabledIf(Condition condition) const;
    /// Binds every column within to this record: the current row, in a detail panel.
    [[nodiscard]] Item of(RecordSource& source) const;

    Built build(const Surroundings& surroundings) const { return m_builder(surroundings); }

private:
    Builder m_builder;
};

using Items = std::vector<Item>;

/// Labels in one column and their fields in the next.
struct Form : Item {
    Form(std::initializer_list<Item> items) : Form(Items(items)) {}
    explicit Form(Items items);
};

/// Side by side. In a form, the label of the first item stands in the form's column of labels.
struct Row : Item {
    Row(std::initializer_list<Item> items) : Row(Items(items)) {}
    explicit Row(Items items);
};

/// One under another.
struct Stack : Item {
    Stack(std::initializer_list<Item> items) : Stack(Items(items)) {}
    explicit Stack(Items items);
};

/// Lines of cells that align in columns. Fields show no labels there: their captions only name them.
struct Matrix : Item {
    Matrix(std::initializer_list<Items> lines) : Matrix(std::vector<Items>(lines)) {}
    explicit Matrix(std::vector<Items> lines);
};

struct Group : Item {
    Group(const QString& title, Item content);
};

/// A page of a register, or of Tabs.
struct Page {
    QString caption;
    Item content;
    Rows* rows = nullptr; ///< what the toolbar's row actions work on while the page is shown
    Condition enabled;
    Condition visible;
    Action activated;
};

struct Tabs : Item {
    Tabs(std::initializer_list<Page> pages) : Tabs(std::vector<Page>(pages)) {}
    explicit Tabs(std::vector<Page> pages);
};

/// A button. Like a field it is closed while the record is only being read.
class Button {
public:
    Button(QString caption, Action action) : m_caption(std::move(caption)), m_action(std::move(action)) {}

    Button& tooltip(const QString& text) { return m_tooltip = text, *this; }
    Button& icon(const QString& name) { return m_icon = name, *this; }
    /// A picture chosen anew at every refresh, as a switch shows the state that it leads to.
    Button& icon(Callback<QString> name) { return m_iconOf = std::move(name), *this; }
    /// What a right click, or the menu key, does.
    Button& onRightClick(Action action) { return m_alternative = std::move(action), *this; }
    Button& enabledIf(Condition condition) { return m_enabled.push_back(std::move(condition)), *this; }
    Button& visibleIf(Condition condition) { return m_visible = std::move(condition), *this; }
    Button& evenWhenReading() { return m_ignoresEditing = true, *this; }
    /// As wide as its caption, for a row of short ones that would otherwise take the style's least width each.
    Button& narrow() { return m_narrow = true, *this; }

    operator Item() const;

private:
    Built build(const Surroundings& surroundings) const;

    QString m_caption;
    Action m_action;
    Action m_alternative;
    QString m_tooltip;
    QString m_icon;
    Callback<QString> m_iconOf;
    Conditions m_enabled;
    Condition m_visible;
    bool m_ignoresEditing = false;
    bool m_narrow = false;
};

enum class TextStyle { Plain, Heading, Quiet, Warning, Paragraph };

Item label(const QString& text, TextStyle style = TextStyle::Plain);
Item label(Callback<QString> text, TextStyle style = TextStyle::Plain);
/// Takes the spare room of a row, and fills an empty cell of a matrix.
Item gap();
/// The picture of the file that `file` names, scaled into a frame of this size; an empty frame where there is none.
Item picture(QSize frame, Callback<QString> file, const QString& tooltip = {});
/// A widget of one's own. It follows the editor through Binder::onRefresh() and acts through Binder::run().
Item custom(std::function<QWidget*(Binder&)> make);

} // namespace kolt
