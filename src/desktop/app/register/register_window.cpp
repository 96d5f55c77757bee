/*
 * Lays out one register as a window: toolbar on top, tabbed pages in the middle, status line
 * beneath, all over one frmhlav that holds the record and decides what is allowed. Button clicks
 * and menu entries reach the editor through m_binder, and the callbacks given to
 * m_binder.onRefresh bring the buttons back in line with the editor's state. The editor calls back
 * through attach: showDetail when an edit begins, showRows after a row is added. Page 0 is the
 * overview, and m_rowsByPage keeps the rows of each page under the index of its tab.
 */
#include "app/register/register_window.h"

#include "app/dialogs/popup_menu.h"
#include "base/text.h"
#include "ui/list_view.h"
#include "ui/page_tabs.h"
#include "ui/theme.h"

#include <QShortcut>
#include <QToolBar>

namespace kolt {

namespace {

bool isRowTool(Tool tool)
{
    // Relies on the order of the enum: the row tools have to stay together, with prvniv first and
    // vymazv last.
    return tool >= Tool::prvniv && tool <= Tool::vymazv;
}

} // namespace

RegisterWindow::RegisterWindow(std::unique_ptr<frmhlav> editor, const RegisterLayout& layout)
    : m_editor(std::move(editor)), m_binder(*m_editor)
{
    std::vector<Page> pages = layout.pages;
    pages.insert(pages.begin(), overviewPage(layout));
    // Filled before the pages are moved into PageTabs, and before makeToolbar, whose addBaseTool
    // reads it to decide on the row tools.
    for (const Page& page : pages)
        m_rowsByPage.push_back(page.rows);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(4, 0, 4, 4);
    box->setSpacing(2);
    box->addWidget(m_pages = new PageTabs(std::move(pages), {m_binder}), 1);
    box->insertWidget(0, makeToolbar(layout));
    box->addWidget(makeFooter());
    new QShortcut(Qt::Key_Escape, this, [this] { escape(); });
    for (const auto& [key, step] : {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}})
        new QShortcut(Qt::CTRL | key, this, [this, step] { turnPage(step); });
    if (!layout.buttons.empty())
        new QShortcut(QKeySequence(ownButtonsShortcut), this, [this] { showOwnButtons(); });

    // Attached once the pages exist, since showDetail and showRows, which the editor calls on its
    // view, use m_pages.
    m_editor->attach(*this);
    m_binder.refresh();
    if (!layout.firstPage.isEmpty())
        showPage(layout.firstPage);
}

RegisterWindow::~RegisterWindow()
{
    // The widgets refer to the binder and the editor, so they have to go first.
    hide();
    delete m_pages;
}

Page RegisterWindow::overviewPage(const RegisterLayout& layout)
{
    // The layout is captured by reference, so this builder must run while the caller's layout
    // still exists.
    Items items{custom([this, &layout](Binder& binder) {
        auto* list = new ListView(*m_editor, layout.columns, layout.color, binder);
        list->background = layout.background;
        if (layout.pickColumnFirst && m_editor->isPicker())
            list->putFirst(m_editor->sortColumn());
        list->onTyped = [this](const QString& typed) { m_typed = typed; };
        return list;
    })};
    if (layout.listVisible)
        items.front() = items.front().visibleIf(layout.listVisible);
    if (layout.underList)
        items.push_back(*layout.underList);
    // Alt+H in every register, as P is the menu's.
    return {"Pře&hled", Stack(items)};
}

QWidget* RegisterWindow::makeToolbar(const RegisterLayout& layout)
{
    auto* toolbar = new QToolBar;
    toolbar->setIconSize({22, 22});
    for (const ToolInfo& info : toolbarTools()) {
        // The register's own buttons go just before fkonec, numbered from 1 in the order of the
        // layout.
        if (info.tool == Tool::fkonec && !layout.buttons.empty()) {
            toolbar->addSeparator();
            for (int i = 0; i < std::ssize(layout.buttons); ++i)
                addExtraButton(*toolbar, layout.buttons[i], i + 1);
        }
        addBaseTool(*toolbar, info);
    }
    return toolbar;
}

QAction* RegisterWindow::addTool(QToolBar& toolbar, const QString& tooltip, const QString& iconName,
                                 const QString& shortcut)
{
    QAction* action = toolbar.addAction(icon(iconName), tooltip);
    action->setShortcut(QKeySequence(shortcut));
    if (!shortcut.isEmpty())
        action->setToolTip(QString("%1 (%2)").arg(tooltip, shortcut));
    // Adding the action to the window too ties its shortcut to the window and not just to the
    // toolbar.
    addAction(action);
    return action;
}

void RegisterWindow::addBaseTool(QToolBar& toolbar, const ToolInfo& info)
{
    const Tool tool = info.tool;
    // When no page has rows, the row tools are left out. Returning here also skips the separator
    // of a group that such a tool would begin.
    if (isRowTool(tool) && std::ranges::all_of(m_rowsByPage, std::logical_not()))
        return;
    if (info.beginsGroup)
        toolbar.addSeparator();
    QAction* action = addTool(toolbar, m_editor->tooltip(info), info.icon, info.shortcut);
    if (!info.onPages.isEmpty())
        action->setToolTip(action->toolTip() + "\n" + info.onPages);
    connect(action, &QAction::triggered, this, [this, tool] {
        if (tool == Tool::fkonec)
            return void(requestClose());
        if (tool == Tool::vratit || tool == Tool::vymazv) // what is being thrown away need not be valid
            m_binder.discard();
        const auto action = [&] { m_editor->runTool(tool); };
        // Saving goes through runChecking, unlike the other tools. The lambda is run at once, so
        // capturing the local tool by reference is enough.
        tool == Tool::uloz ? m_binder.runChecking(action) : m_binder.run(action);
    });
    m_binder.onRefresh([this, action, tool] {
        action->setVisible(m_editor->offers(tool));
        action->setEnabled(m_editor->allows(tool));
    });
    if (const QString alternative = m_editor->alternativeCaption(tool); !alternative.isEmpty())
        addAlternative(toolbar, action, tool, alternative);
}

/// A right click on a base tool, offered while the tool is enabled, and its own entry in the menu of own buttons.
void RegisterWindow::addAlternative(QToolBar& toolbar, QAction* action, Tool tool, const QString& caption)
{
    const auto isOpen = [this, tool] { return m_editor->offers(tool) && m_editor->allows(tool); };
    const auto run = [this, isOpen, tool] {
        // The state is tested again at the moment of running, so a right click on a tool that is
        // not offered or allowed does nothing.
        m_binder.run([&] { isOpen() ? m_editor->runAlternative(tool) : void(); });
    };
    QWidget* widget = toolbar.widgetForAction(action);
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this, run);
    m_ownButtons.push_back({"   " + caption, isOpen, run});
    action->setToolTip(action->toolTip() + "\nPravým tlačítkem: " + caption);
}

void RegisterWindow::addExtraButton(QToolBar& toolbar, const ExtraButton& button, int number)
{
    // One key can type only one digit, so buttons 1 to 9 get an access key, such as "&3 ", and the
    // tenth gets spaces instead.
    const QString digit = number < 10 ? QString::number(number) : QString();
    // The button is captured by value, so these closures do not depend on the layout after the
    // constructor returns. A button without a `visible` condition is shown at all times.
    const auto isVisible = [this, button] { return !button.visible || button.visible.call(*m_editor); };
    const auto isEnabled = [this, button] {
        return button.enabled ? button.enabled.call(*m_editor) : m_editor->hasRecord() && !m_editor->isEditing();
    };
    // Makes a handler for either the main or the alternative action. Both conditions are tested
    // when it runs, not when it is made.
    const auto runner = [=, this](const Action& action) {
        return [=, this] { m_binder.run([&] { isVisible() && isEnabled() ? action.call(*m_editor) : void(); }); };
    };

    QAction* action = addTool(toolbar, button.tooltip, button.icon, {});
    action->setToolTip(QString("%1 (%2, %3)").arg(button.tooltip, ownButtonsShortcut).arg(number));
    action->setCheckable(bool(button.checked));
    connect(action, &QAction::triggered, this, runner(button.action));
    const auto isOpen = [=] { return isVisible() && isEnabled(); };
    m_ownButtons.push_back(
        {(digit.isEmpty() ? "   " : "&" + digit + " ") + button.tooltip, isOpen, runner(button.action)});
    if (button.alternative) {
        QWidget* widget = toolbar.widgetForAction(action);
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this, runner(button.alternative));
        m_ownButtons.push_back({"   " + button.alternativeCaption, isOpen, runner(button.alternative)});
        action->setToolTip(action->toolTip() + "\nPravým tlačítkem: " + button.alternativeCaption);
    }
    m_binder.onRefresh([=, this] {
        action->setVisible(isVisible());
        action->setEnabled(isEnabled());
        // A click on a checkable action flips its mark by itself; the refresh sets it back to what
        // the condition says.
        action->setChecked(button.checked && button.checked.call(*m_editor));
    });
}

/// The register's own buttons that can be pressed now, as a menu, each with its digit, so that one key reaches them in
/// every register.
void RegisterWindow::showOwnButtons()
{
    std::vector<PopupEntry> entries;
    // Only the entries open at this moment are listed, and with none of them no menu appears. A
    // button keeps its digit when others are left out: if the second is disabled, the third is
    // still 3.
    for (const OwnButton& button : m_ownButtons)
        if (button.isOpen())
            entries.push_back({button.caption, button.run});
    if (!entries.empty())
        popupMenu(m_editor->oApp, entries);
}

void RegisterWindow::turnPage(int step)
{
    // Passes over disabled and hidden tabs and does not wrap round. From page 0 with page 1
    // disabled, a step of 1 lands on page 2; a step of -1 gives index -1 and the page stays.
    for (int index = m_pages->currentIndex() + step; index >= 0 && index < m_pages->count(); index += step)
        if (m_pages->isTabEnabled(index) && m_pages->isTabVisible(index))
            return m_pages->setCurrentIndex(index);
}

QWidget* RegisterWindow::makeFooter()
{
    Items items{label(Callback<QString>([this] { return statusText(); }), TextStyle::Quiet), gap()};
    if (m_editor->isPicker()) {
        items.push_back(Button("OK", &frmhlav::cmdOk1).evenWhenReading().enabledIf(&frmhlav::mayAnswer));
        items.push_back(Button("Storno", &frmhlav::fkonec).evenWhenReading().enabledIf([this] {
            return m_editor->allows(Tool::fkonec);
        }));
    }
    return Row(items).build({m_binder}).widget;
}

QString RegisterWindow::statusText() const
{
    const frmhlav& editor = *m_editor;
    // The order sets the priority: during an edit the editor's own notice replaces the usual hint,
    // and the selection, marks and typed search text appear only outside an edit.
    if (editor.isEditing() && !editor.entryNotice.isEmpty())
        return editor.entryNotice;
    if (editor.isEditing())
        return QString(editor.lpridanoh() ? "Nový zápis" : "Oprava zápisu") + " – Ctrl+S uloží, Esc vrátí změny";
    const QString selection = editor.userSelection().description;
    return joinFilled({selection.isEmpty() ? "" : "Výběr: " + selection,
                       editor.markedCount() == 0 ? "" : QString("Označeno: %1").arg(editor.markedCount()),
                       m_typed.isEmpty() ? "" : "Hledám: " + m_typed},
                      "   ·   ");
}

/// Esc goes back by one step: out of the edit, then to the overview, then out of the window.
void RegisterWindow::escape()
{
    if (!m_editor->isEditing())
        return isOnOverview() || m_editor->isPicker() ? void(requestClose()) : m_pages->setCurrentIndex(0);
    const bool losesWork = m_editor->hasUnsavedChanges() || m_binder.hasEntry();
    // Either changes in the editor or an entry held by the binder bring up the question; with
    // neither, the edit ends unasked.
    if (losesWork && !m_editor->oMsg.lAnoNe("Zrušit provedené změny?", false, m_editor->caption))
        return;
    m_binder.discard();
    m_binder.run([this] { m_editor->vratit(); });
}

bool RegisterWindow::requestClose()
{
    m_binder.run([this] { m_editor->fkonec(); });
    // close() sets m_closed, so the caller learns whether the window has really closed and not
    // merely that it was asked to.
    return m_closed;
}

void RegisterWindow::close()
{
    m_closed = true;
    if (onClosed)
        onClosed();
}

void RegisterWindow::showRecord(const Filter& record)
{
    m_binder.run([&] {
        // finishEdit returns false when the user cancels or the save does not go through; the edit
        // then stays open and the record is not looked for.
        if (!m_editor->finishEdit())
            return;
        if (!m_editor->goTo(record))
            m_editor->oMsg.Info("Zápis nebyl v evidenci nalezen.", m_editor->caption);
    });
}

void RegisterWindow::reload()
{
    // Reloading would throw away what has been typed, as vratit uses the same call to undo an
    // edit.
    if (!m_editor->isEditing())
        m_binder.run([this] { m_editor->reload(); });
}

void RegisterWindow::takeFocus()
{
    m_binder.focusFirstIn(*m_pages->currentWidget());
}

void RegisterWindow::showPage(const QString& caption)
{
    m_pages->showPage(caption);
}

void RegisterWindow::showDetail()
{
    // Refreshed first, so that the tabs tested below are enabled and visible according to the edit
    // that has just begun.
    m_binder.refresh();
    // A new record goes to the first usable page after the overview, even from a later page. An
    // existing one moves only from the overview: on page 2 the loop ends at once and the focus
    // goes into that page.
    for (int index = 1; index < m_pages->count() && (isOnOverview() || m_editor->lpridanoh()); ++index) {
        if (m_pages->isTabEnabled(index) && m_pages->isTabVisible(index)) {
            // Already on the right page, so no change of page would bring the focus; takeFocus
            // below does it.
            if (index == m_pages->currentIndex())
                break;
            // Out of the list first, or the page's first field would take the focus on its way and open its list.
            m_pages->setFocus();
            return m_pages->setCurrentIndex(index); // which gives the page the focus
        }
    }
    takeFocus();
}

void RegisterWindow::showRows(const Rows& rows)
{
    m_binder.refresh();
    const auto page = std::ranges::find(m_rowsByPage, &rows);
    // Stays on the current page if it shows these rows, even when an earlier page has them too.
    // Rows that belong to no page leave the page as it is.
    if (rowsOfPage() != &rows && page != m_rowsByPage.end())
        m_pages->setCurrentIndex(static_cast<int>(page - m_rowsByPage.begin()));
    m_binder.focusFirstIn(*m_pages->currentWidget(), &rows);
}

QString RegisterWindow::page() const
{
    // Tab captions may carry an access key mark, as in "Pře&hled", which the caller is not meant
    // to see.
    return withoutAccessKey(m_pages->currentPage().caption);
}

bool RegisterWindow::isOnOverview() const
{
    // Holds because the constructor inserts the overview before the layout's own pages.
    return m_pages->currentIndex() == 0;
}

Rows* RegisterWindow::rowsOfPage() const
{
    return m_pages->currentPage().rows;
}

} // namespace kolt
