#include "ui/binder.h"
#include "ui/layout.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace kolt {
namespace {

class SwitchingEditor : public Editor {
public:
    Date workingDate() const override { return Date(2026, 3, 10); }
    bool guarded(const std::function<void()>& action) override { return action(), true; }

    bool detail = false;
};

// A switch between a grid and a detail shows where it leads: its picture follows each press, and a change made
// elsewhere shows at the next refresh.
TEST(Button, PictureFollowsTheStateAtEachRefresh)
{
    SwitchingEditor editor;
    Binder binder(editor);
    QWidget window;
    const Item item = Button("", [&editor] {
                          editor.detail = !editor.detail;
                      }).icon([&editor] {
                            return QString(editor.detail ? "zoom-out" : "zoom-in");
                        }).evenWhenReading();
    (new QVBoxLayout(&window))->addWidget(item.build({binder}).widget);
    binder.refresh();
    auto* button = window.findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->property("iconName").toString(), "zoom-in");

    button->click();
    EXPECT_EQ(button->property("iconName").toString(), "zoom-out");
    button->click();
    EXPECT_EQ(button->property("iconName").toString(), "zoom-in");

    editor.detail = true;
    binder.refresh();
    EXPECT_EQ(button->property("iconName").toString(), "zoom-out");
}

} // namespace
} // namespace kolt
