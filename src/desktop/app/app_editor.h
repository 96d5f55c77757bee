#pragma once

#include "app/aplikace.h"
#include "ui/editor.h"

namespace kolt {

/// An editor within the running program.
class AppEditor : public Editor {
public:
    AppEditor(Aplikace& oApp, QString caption) : oApp(oApp), caption(std::move(caption)) {}
    AppEditor(const AppEditor&) = delete;

    Date workingDate() const override;
    bool guarded(const std::function<void()>& action) override { return oApp.guarded(action, caption); }

    /// The application.
    Aplikace& oApp;
    /// The caption of the window, and the title of its messages that bring none.
    QString caption;
};

/// For callbacks that are given only the Editor.
inline Aplikace& appOf(Editor& editor)
{
    return dynamic_cast<AppEditor&>(editor).oApp;
}

} // namespace kolt
