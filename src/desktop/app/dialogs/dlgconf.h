#pragma once

#include "app/dialogs/dialog.h"

namespace kolt {

/// The base of the settings dialogs. Their fields edit working copies; OK stores the keys that were changed.
class dlgconf : public Dialog {
public:
    dlgconf(Aplikace& oApp, const QString& caption);

    Settings& settingsOf(Scope scope) override;

    Company& company;
    /// The working copy of the company's settings.
    Settings oFConfig;
    /// The working copy of the user's settings.
    Settings oUConfig;
    /// The working copy of the installation's settings.
    Settings oAConfig;

protected:
    /// Checks, and may ask. False or a Refusal keeps the dialog open and stores nothing.
    virtual bool validace() { return true; }
    /// Writes what belongs with the settings, in the same transaction.
    virtual void storeTables() {}

    bool ok() final;
};

} // namespace kolt
