#pragma once

#include "app/register/register_layout.h"
#include "ui/binder.h"

#include <QWidget>

class QToolBar;

namespace kolt {

class PageTabs;

/// The window of any register: a toolbar, the overview and the register's pages.
class RegisterWindow : public QWidget, private RegisterView {
public:
    RegisterWindow(std::unique_ptr<frmhlav> editor, const RegisterLayout& layout);
    ~RegisterWindow() override;

    frmhlav& editor() const { return *m_editor; }
    void showRecord(const Filter& record);
    /// Shows what other windows and workstations have changed.
    void reload();
    void takeFocus();
    /// False when the user wants to go on editing.
    bool requestClose();

    std::function<void()> onClosed;

private:
    void showPage(const QString& caption) override;
    void showDetail() override;
    void showRows(const Rows& rows) override;
    QString page() const override;
    bool isOnOverview() const override;
    Rows* rowsOfPage() const override;
    void close() override;

    Page overviewPage(const RegisterLayout& layout);
    QWidget* makeToolbar(const RegisterLayout& layout);
    QAction* addTool(QToolBar& toolbar, const QString& tooltip, const QString& iconName, const QString& shortcut);
    void addBaseTool(QToolBar& toolbar, const ToolInfo& info);
    void addExtraButton(QToolBar& toolbar, const ExtraButton& button, int number);
    void addAlternative(QToolBar& toolbar, QAction* action, Tool tool, const QString& caption);
    void showOwnButtons();
    /// To the next page that is open, or with -1 to the previous one.
    void turnPage(int step);
    QWidget* makeFooter();
    QString statusText() const;
    void escape();

    std::unique_ptr<frmhlav> m_editor;
    Binder m_binder;
    std::vector<Rows*> m_rowsByPage;
    PageTabs* m_pages = nullptr;
    QString m_typed;
    /// An entry of the menu of the register's own buttons.
    struct OwnButton {
        QString caption;
        std::function<bool()> isOpen;
        std::function<void()> run;
    };
    std::vector<OwnButton> m_ownButtons;
    bool m_closed = false;
};

} // namespace kolt
