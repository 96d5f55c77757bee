#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>

class QLabel;
class QStackedWidget;
class QTabWidget;

namespace kolt {

class Aplikace;
class RegisterWindow;

/// The menu by area, the open registers as tabs, and the status bar.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(Aplikace& oApp);
    ~MainWindow() override;

    /// Brings the caption, the menu and the status bar up to date with the open company, if any.
    void showCompany();
    /// Tells the user in the status bar what has just been done, such as where a file went, until the next notice.
    void notify(const QString& text);

    RegisterWindow& addTab(const QString& name, std::unique_ptr<RegisterWindow> window);
    /// Null when that register is not open.
    RegisterWindow* turnTo(const QString& name);
    RegisterWindow* currentRegister() const;
    void refreshCurrent();
    /// Closes every tab, asking about unsaved edits. False when the user wants to go on with one.
    bool closeAll();
    void releaseAll();

private:
    void buildMenu();
    void yieldMenuLetters();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void tabChanged();
    /// To the next open register, or with -1 to the previous one, round the tabs.
    void turnTab(int step);
    void closeEvent(QCloseEvent* event) override;

    Aplikace& m_app;
    QStackedWidget* m_center;
    QLabel* m_welcome;
    QTabWidget* m_tabs;
    QLabel* m_status;
    QLabel* m_notice; ///< what has just been done
};

} // namespace kolt
