#include "ui/binder.h"
#include "ui/control.h"
#include "ui/field.h"

#include <QComboBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <random>

namespace kolt {
namespace {

/// A window whose list names its values by a state of its own, as a set-off names its pairing codes by its direction.
class StatefulEditor : public Editor {
public:
    Date workingDate() const override { return Date(2026, 3, 10); }
    bool guarded(const std::function<void()>& action) override { return action(), true; }

    QString value;
    int state = 0;
};

/// The lists that the states offer: other names of the same values, fewer values, more values, none.
Options optionsIn(int state)
{
    switch (state) {
    case 0:
        return {{"", ""}, {"A", "A  Příjem"}, {"B", "B  Výdej"}};
    case 1:
        return {{"", ""}, {"A", "A  Pohledávky"}, {"B", "B  Závazky"}};
    case 2:
        return {{"A", "A  Příjem"}};
    case 3:
        return {{"", ""}, {"A", "A  Příjem"}, {"B", "B  Výdej"}, {"C", "C  Ostatní"}};
    default:
        return {};
    }
}

/// What the box would show had it read its list at this very moment: the list and a stored value that it lacks, and
/// which of them is current.
std::pair<QStringList, int> expectedBox(const StatefulEditor& editor)
{
    QStringList items;
    int current = -1;
    for (const Option& option : optionsIn(editor.state)) {
        if (option.value.text() == editor.value)
            current = int(items.size());
        items << option.label;
    }
    if (current < 0 && !editor.value.isEmpty()) {
        current = int(items.size());
        items << editor.value;
    }
    return {items, current};
}

QStringList itemsOf(const QComboBox& box)
{
    QStringList items;
    for (int index = 0; index < box.count(); ++index)
        items << box.itemText(index);
    return items;
}

// A list that is not on show skips reading its options at a refresh and reads them once it is shown; whenever it is
// on show, it shows what a list that read them at every refresh would.
TEST(ListControl, ShowsTheOptionsOfTheStateWheneverItIsShown)
{
    StatefulEditor editor;
    Binder binder(editor);
    Field list = field("Evidence", editor.value, types::Code(3));
    list.options([&editor] { return optionsIn(editor.state); });
    Control& control = Control::create(list, binder);
    QWidget page;
    (new QVBoxLayout(&page))->addWidget(control.widget());
    page.show();
    auto* box = qobject_cast<QComboBox*>(control.widget());
    ASSERT_NE(box, nullptr);

    std::mt19937 draw(20261231);
    const QStringList values{"", "A", "B", "C", "D"};
    // The editor's state changes only with a refresh after it; a page may be shown or hidden between them.
    for (int step = 0; step < 5000; ++step) {
        switch (std::uniform_int_distribution(0, 3)(draw)) {
        case 0:
            editor.state = std::uniform_int_distribution(0, 4)(draw);
            binder.refresh();
            break;
        case 1:
            editor.value = values[std::uniform_int_distribution(0, int(values.size()) - 1)(draw)];
            binder.refresh();
            break;
        case 2:
            control.widget()->setVisible(!control.widget()->isVisible());
            break;
        default:
            binder.refresh();
            break;
        }
        if (!control.widget()->isVisible())
            continue;
        const auto [items, current] = expectedBox(editor);
        ASSERT_EQ(itemsOf(*box), items) << "step " << step;
        ASSERT_EQ(box->currentIndex(), current) << "step " << step;
    }
}

} // namespace
} // namespace kolt
