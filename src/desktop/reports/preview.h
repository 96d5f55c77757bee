#pragma once

#include "reports/paper/page.h"
#include "reports/printout.h"

#include <QDialog>

class QComboBox;
class QScrollArea;
class QSpinBox;
class QToolBar;

namespace kolt {

/// Shows a report page by page, as it will be printed.
class Preview : public QDialog {
public:
    /// Lays the report out at once. Of a very long one it shows the beginning, and says so.
    Preview(const Printout& printout, QWidget* parent, const PageProgress& progress = {});

    /// Adds a toolbar button, such as print, before the page and zoom controls.
    void addOutput(const QString& icon, const QString& text, const QKeySequence& key, std::function<void()> run);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Sheet;

    QAction* newAction(const QString& icon, const QString& text, const QKeySequence& key, std::function<void()> run);
    void addPageControls(bool isWhole);
    void addZoomControls();
    void stepZoom(int direction);
    qreal zoom() const;
    void showPage();

    std::vector<paper::Page> m_pages;
    QToolBar* m_toolbar;
    QAction* m_afterOutputs;
    QSpinBox* m_number;
    QComboBox* m_zoom;
    QScrollArea* m_view;
    Sheet* m_sheet;
};

} // namespace kolt
