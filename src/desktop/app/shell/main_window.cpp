#include "app/shell/main_window.h"

#include "app/register/register_window.h"
#include "base/text.h"
#include "company/keys/edition.h"
#include "company/keys/identity.h"
#include "ui/access_keys.h"
#include "ui/binding.h"
#include "ui/theme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace kolt {

namespace {

const std::map<Menu, QString> menuCaptions = {{Menu::Company, "&Firma"},          {Menu::Invoicing, "Fa&kturace"},
                                              {Menu::Receivables, "&Pohledávky"}, {Menu::Payables, "&Závazky"},
                                              {Menu::Cash, "P&okladna"},          {Menu::Bank, "&Banka"},
                                              {Menu::Ledger, "Účet&nictví"},      {Menu::Office, "Kan&celář"},
                                              {Menu::Lists, "Čí&selníky"},        {Menu::Settings, "Nas&tavení"}};

QMenu* submenu(QMenu& menu, const QString& title)
{
    if (title.isEmpty())
        return &menu;
    QMenu* existing = menu.findChild<QMenu*>(title);
    if (!existing)
        (existing = menu.addMenu(title))->setObjectName(title);
    return existing;
}

QSet<QChar> menuLetters()
{
    QSet<QChar> letters;
    for (const auto& [area, caption] : menuCaptions)
        letters.insert(accessKeyOf(caption));
    return letters;
}

/// The pages of a register answer to letters of the program's choosing, which leave the menus theirs: a page whose
/// letter a menu has takes instead one that is free there, or none. Its fields and buttons keep the letters that they
/// mark, which win over the menus' while the register has the focus.
void keepPagesOffMenuLetters(QWidget& area)
{
    const QSet<QChar> ofMenus = menuLetters();
    QSet<QChar> taken = ofMenus + accessKeysIn(area, AccessKeys::All);
    for (QTabBar* tabs : area.findChildren<QTabBar*>())
        for (int index = 0; index < tabs->count(); ++index)
            if (const QString caption = tabs->tabText(index); ofMenus.contains(accessKeyOf(caption)))
                tabs->setTabText(index, withFreeAccessKey(withoutAccessKey(caption), taken));
}

/// Gives each entry of a menu, and of its submenus, a letter of its own, so that Alt and that letter choose it.
/// An entry whose caption marks its letter already keeps it.
void markAccessKeys(const QWidget& menu)
{
    QSet<QChar> taken;
    for (const QAction* action : menu.actions())
        if (const QChar own = accessKeyOf(action->text()); !own.isNull())
            taken.insert(own);
    for (QAction* action : menu.actions()) {
        if (accessKeyOf(action->text()).isNull())
            action->setText(withFreeAccessKey(action->text(), taken));
        if (action->menu())
            markAccessKeys(*action->menu());
    }
}

} // namespace

MainWindow::MainWindow(Aplikace& oApp)
    : m_app(oApp), m_center(new QStackedWidget), m_welcome(new QLabel), m_tabs(new QTabWidget), m_status(new QLabel),
      m_notice(new QLabel)
{
    m_welcome->setAlignment(Qt::AlignCenter);
    m_tabs->setDocumentMode(true);
    m_tabs->setTabsClosable(true);
    m_tabs->setMovable(true);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    // Nor do its scroll arrows, which would otherwise take Tab from a register's last field once many are open.
    for (QToolButton* arrow : m_tabs->tabBar()->findChildren<QToolButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);
    m_center->addWidget(m_welcome);
    m_center->addWidget(m_tabs);
    setCentralWidget(m_center);
    m_status->setTextFormat(Qt::PlainText);
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(m_notice, 1);
    statusBar()->addPermanentWidget(m_status);
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::tabChanged);
    connect(m_tabs, &QTabWidget::tabCloseRequested, this, [this](int index) {
        m_tabs->setCurrentIndex(index);
        currentRegister()->requestClose();
    });
    resize(1366, 720);
    // Qt takes Ctrl+Shift+Backtab, which is what the keyboard sends, for Ctrl+Shift+Tab.
    for (const auto& [keys, step] :
         {std::pair{Qt::CTRL | Qt::Key_Tab, 1}, std::pair{Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1}})
        new QShortcut(keys, this, [this, step] { turnTab(step); });
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::yieldMenuLetters);
    qApp->installEventFilter(this);
    // F10 opens the first menu, as in other desktop programs; the arrows go on along the bar.
    new QShortcut(Qt::Key_F10, this, [this] {
        if (const QList<QAction*> menus = menuBar()->actions(); !menus.isEmpty())
            menuBar()->setActiveAction(menus.first());
    });
}

MainWindow::~MainWindow()
{
    // The registers' going moves the focus, and the menus' letters are nothing to settle by then.
    disconnect(qApp, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
    releaseAll();
}

void MainWindow::showCompany()
{
    buildMenu();
    m_notice->clear();
    if (!m_app.hasCompany()) {
        setWindowTitle("Kolt");
        m_welcome->setText("<h1>Kolt</h1>");
        return m_status->clear();
    }
    const Company& company = m_app.company();
    const QString name = company[cVrkFirma];
    // A file only looked into says so wherever the company is named, before any refused save tells it.
    const QString readOnly = company.db.isReadOnly() ? "jen ke čtení" : "";
    setWindowTitle(joinFilled({"Kolt", name, company.cUzivatel(), readOnly}, " – "));
    const QString lookBack =
        readOnly.isEmpty()
            ? QString()
            : QString("<p style='color: %1'>Firma je otevřena jen ke čtení, k nahlédnutí do stavu z doby "
                      "přesunu; nic se do ní nezapíše.</p>")
                  .arg(warningColor.name());
    m_welcome->setText(QString("<h1>%1</h1>%2<p style='color: %3'>Evidenci otevřete z nabídky nahoře; klávesou Alt se "
                               "do ní dostanete bez myši.</p>")
                           .arg(name.toHtmlEscaped(), lookBack, quietColor.name()));
    m_status->setText(
        joinFilled({name, company[lVrkDanEvid] ? "daňová evidence" : "účetnictví", "uživatel " + company.cUzivatel(),
                    "pracovní datum " + company.workingDate().toCzech(), readOnly},
                   "   ·   "));
}

void MainWindow::notify(const QString& text)
{
    m_notice->setText(text);
    QTimer::singleShot(std::chrono::seconds(30), m_notice, [notice = m_notice, text] {
        if (notice->text() == text)
            notice->clear();
    });
}

void MainWindow::buildMenu()
{
    for (QMenu* old : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        menuBar()->removeAction(old->menuAction());
        old->deleteLater(); // one of its actions may be what is running
    }
    if (!m_app.hasCompany())
        return;
    const Company& company = m_app.company();
    for (const auto& [area, caption] : menuCaptions) {
        QMenu* menu = nullptr;
        for (const MenuEntry& entry : m_app.oSession.catalogue().menu()) {
            if (entry.menu != area || (entry.offered && !entry.offered(company)))
                continue;
            menu = menu ? menu : menuBar()->addMenu(caption);
            QAction* action = submenu(*menu, entry.group)->addAction(entry.caption);
            action->setShortcut(QKeySequence(entry.shortcut));
            action->setEnabled(entry.area.isEmpty() || company.oUPrava.Muzu_tam(entry.area));
            connect(action, &QAction::triggered, this,
                    [this, name = entry.window] { m_app.guarded([&] { m_app.oSession.SpustForm(name); }); });
        }
    }
    for (const QAction* menu : menuBar()->actions())
        if (menu->menu())
            markAccessKeys(*menu->menu());
}

/// Qt takes a letter that both a menu and a register's field or button answer to for one shortcut of two owners, and
/// gives it to the menu. So while a register has the focus, each menu whose letter the register answers to now gives
/// it up, and shows it no longer: Alt with that letter reaches the register's own, as in a window of its own, and the
/// other menus' letters still open them.
void MainWindow::yieldMenuLetters()
{
    const RegisterWindow* window = currentRegister();
    const QWidget* focused = QApplication::focusWidget();
    const QSet<QChar> ofRegister = window && focused && window->isAncestorOf(focused)
                                       ? accessKeysIn(*window, AccessKeys::Answering)
                                       : QSet<QChar>();
    for (QAction* menu : menuBar()->actions()) {
        const auto own = std::ranges::find_if(menuCaptions, [&](const auto& entry) {
            return withoutAccessKey(entry.second) == withoutAccessKey(menu->text());
        });
        if (own == menuCaptions.end())
            continue;
        const QString& caption = own->second;
        if (const QString shown = ofRegister.contains(accessKeyOf(caption)) ? withoutAccessKey(caption) : caption;
            menu->text() != shown)
            menu->setText(shown);
    }
}

/// The letters are settled again as Alt goes down, for what the register answers to changes with its mode and pages.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && watched == QApplication::focusWidget() && isActiveWindow()) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt || key->modifiers().testFlag(Qt::AltModifier))
            yieldMenuLetters();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::turnTab(int step)
{
    if (const int count = m_tabs->count(); count > 1)
        m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
}

RegisterWindow& MainWindow::addTab(const QString& name, std::unique_ptr<RegisterWindow> owned)
{
    RegisterWindow* window = owned.release();
    window->setObjectName(name.toLower());
    window->onClosed = [this, window] {
        m_tabs->removeTab(m_tabs->indexOf(window));
        window->deleteLater();
    };
    const QSignalBlocker justRead(m_tabs);
    keepPagesOffMenuLetters(*window);
    const frmhlav& editor = window->editor();
    const int index = m_tabs->addTab(
        window, QString(editor.shortCaption.isEmpty() ? editor.caption : editor.shortCaption).replace('&', "&&"));
    if (!editor.shortCaption.isEmpty())
        m_tabs->setTabToolTip(index, editor.caption);
    m_tabs->setCurrentIndex(index);
    m_center->setCurrentWidget(m_tabs);
    window->takeFocus();
    return *window;
}

RegisterWindow* MainWindow::turnTo(const QString& name)
{
    for (int index = 0; index < m_tabs->count(); ++index) {
        if (m_tabs->widget(index)->objectName() == name.toLower()) {
            index == m_tabs->currentIndex() ? refreshCurrent() : m_tabs->setCurrentIndex(index);
            return currentRegister();
        }
    }
    return nullptr;
}

RegisterWindow* MainWindow::currentRegister() const
{
    return static_cast<RegisterWindow*>(m_tabs->currentWidget());
}

void MainWindow::refreshCurrent()
{
    if (RegisterWindow* window = currentRegister())
        window->reload();
}

void MainWindow::tabChanged()
{
    RegisterWindow* window = currentRegister();
    m_center->setCurrentWidget(window ? static_cast<QWidget*>(m_tabs) : m_welcome);
    refreshCurrent();
    if (window && !window->editor().isEditing())
        window->takeFocus();
}

bool MainWindow::closeAll()
{
    while (RegisterWindow* window = currentRegister())
        if (!window->requestClose())
            return false;
    return true;
}

void MainWindow::releaseAll()
{
    const QSignalBlocker quietly(m_tabs);
    m_tabs->clear();
    for (QWidget* child : m_tabs->findChild<QStackedWidget*>()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete child; // also those that were closed and wait for their deletion
    m_center->setCurrentWidget(m_welcome);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(closeAll());
}

} // namespace kolt
