#pragma once

#include "app/catalogue.h"
#include "app/prenosy.h"

namespace kolt {

class RegisterWindow;
class TypedAhead;

/// Opens windows by name, so that registers need not know each other.
class Session {
public:
    Session(Aplikace& oApp, Catalogue catalogue) : m_app(oApp), m_catalogue(std::move(catalogue)) {}

    const Catalogue& catalogue() const { return m_catalogue; }
    /// Whether the program has a window of this name.
    bool has(const QString& name) const { return m_catalogue.findRegister(name) || m_catalogue.findCommand(name); }

    /// Opens a register as a tab, or turns to its tab; runs a command to its end.
    void SpustForm(const QString& name);
    /// Opens a register as a modal picker. Nothing when the user cancels.
    std::optional<Picked> SpustForm(const Prenosy& oPrenosy);
    /// Opens a register on its first record that meets the condition.
    void SynchForm(const QString& name, const Filter& record);
    /// Releases every open window without asking.
    void uvolni_vsechny_forms();

private:
    std::unique_ptr<RegisterWindow> makeWindow(const QString& name, const std::optional<Prenosy>& oPrenosy);
    void open(const QString& name, const std::optional<Filter>& record);
    /// Shows the window as a modal dialog until it closes, and gives it the keys typed ahead while it was opened.
    void runModal(RegisterWindow& window, TypedAhead* typedAhead = nullptr);

    Aplikace& m_app;
    Catalogue m_catalogue;
};

} // namespace kolt
