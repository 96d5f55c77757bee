#pragma once

#include "app/app_editor.h"
#include "ui/layout.h"
#include "ui/rows.h"

#include <QSize>

namespace kolt {

/// A modal dialog. A small one needs no class of its own:
///
///     Date date = company.workingDate();
///     if (Dialog(oApp, "Platba").run(Form{field("Datum", date, types::Day)})) ...
class Dialog : public AppEditor {
public:
    using AppEditor::AppEditor;

    /// True after OK. Enter leads through the fields and, from the last, presses that button; Ctrl+Enter and Ctrl+S
    /// press it from anywhere.
    bool run(const Item& content);
    /// Ends the dialog from one of its own actions, as OK or Cancel would.
    void finish(bool accepted);
    /// Takes the dialog off the screen while its own action goes on, as a wizard does before its long work; it stays
    /// hidden until it ends.
    void hide();
    /// Binds columns to this record, which has to outlive the dialog.
    void bind(Record& record) { m_record.emplace(record); }

    RecordSource& sourceOf(const AnyColumn& column) override;

    /// What OK does before it closes the dialog. Returning false or throwing keeps it open with the user's entries.
    std::function<bool()> onOk;
    /// An empty caption leaves the button out.
    QString okCaption = "OK";
    QString cancelCaption = "Storno";
    /// Stand to the left of OK.
    Items moreButtons;
    /// The least size, for a dialog with a grid or a long text.
    QSize size;

protected:
    /// The same as `onOk`, for a dialog with a class of its own.
    virtual bool ok() { return !onOk || onOk(); }

private:
    std::optional<SingleRecord> m_record;
    class DialogWindow* m_window = nullptr;
};

/// A wizard is a dialog whose OK does the work.
using dlgwiz = Dialog;

} // namespace kolt
