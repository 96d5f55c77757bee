#include "ui/binder.h"
#include "ui/layout.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestsystem.h>

#include <gtest/gtest.h>

namespace kolt {
namespace {

class PlainEditor : public Editor {
public:
    Date workingDate() const override { return Date(2026, 3, 10); }
    bool guarded(const std::function<void()>& action) override { return action(), true; }

    QString name;
    QString purpose;
};

/// A form of two fields in a window of its own that has the keyboard.
struct FormWindow {
    FormWindow(PlainEditor& editor, const Items& items) : binder(editor)
    {
        Binder& used = binder;
        (new QVBoxLayout(&window))->addWidget(Form(items).build({used}).widget);
        binder.refresh();
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QLineEdit& edit(const QString& name) { return *window.findChild<QLineEdit*>(name); }

    Binder binder;
    QWidget window;
};

// Alt with the letter that the label marks and with the second one both bring the focus to the field, while it is on
// show; hidden, it answers to neither.
TEST(FieldKeys, BothLettersLeadToTheFieldOnShow)
{
    bool shown = true;
    PlainEditor editor;
    FormWindow form(editor,
                    {field("Název", editor.name, types::Name(20)).named("name"),
                     field("&Účel", editor.purpose, types::Name(20)).named("purpose").alsoKey('u').visibleIf([&shown] {
                         return shown;
                     })});
    for (const Qt::Key key : {Qt::Key_Uacute, Qt::Key_U}) {
        form.edit("name").setFocus();
        QTest::keyClick(&form.edit("name"), key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), &form.edit("purpose")) << key;
    }
    shown = false;
    form.binder.refresh();
    form.edit("name").setFocus();
    QTest::keyClick(&form.edit("name"), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), &form.edit("name"));
}

// The field's button runs its picker on the left mouse button and its second picker on the right, each taking what
// its picker answers.
TEST(FieldKeys, RightButtonRunsTheSecondPicker)
{
    PlainEditor editor;
    FormWindow form(editor, {field("Zakázka", editor.name, types::Code(10))
                                 .named("name")
                                 .pickValue("Vyhledání", [](const Value&) { return std::optional<Value>("LEVE"); })
                                 .pickValueOnRight([](const Value&) { return std::optional<Value>("PRAVE"); })});
    auto* button = form.edit("name").findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(editor.name, "LEVE");
    Q_EMIT button->customContextMenuRequested({});
    EXPECT_EQ(editor.name, "PRAVE");
}

} // namespace
} // namespace kolt
