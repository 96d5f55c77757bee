#include "app/dialogs/batch_window.h"

#include "app/dialogs/dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QProgressBar>
#include <QPushButton>

namespace kolt {

namespace {

/// Closing the window by Esc or its frame asks the run to stop, as the button does.
class CancellableDialog : public QDialog {
public:
    CancellableDialog(QWidget* parent, std::function<void()> cancel)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_cancel(std::move(cancel))
    {}
    void reject() override { m_cancel(); }

private:
    std::function<void()> m_cancel;
};

QString countsOf(const BatchSummary& summary)
{
    QStringList counts{QString("Uloženo dokladů: %1").arg(summary.stored)};
    if (summary.unchanged > 0)
        counts << QString("beze změny: %1").arg(summary.unchanged);
    counts << QString("odmítnuto: %1").arg(std::ssize(summary.refused));
    if (summary.left > 0)
        counts << QString("nezpracováno po přerušení: %1").arg(summary.left);
    return counts.join(", ") + '.';
}

QStringList refusedLines(const BatchSummary& summary)
{
    QStringList lines;
    for (const RefusedDocument& refused : summary.refused)
        lines << refused.name + ": " + refused.reason;
    return lines;
}

} // namespace

QString batchReport(const BatchSummary& summary, const QString& done)
{
    QStringList lines;
    if (!done.isEmpty())
        lines << done;
    lines << countsOf(summary) << refusedLines(summary);
    return lines.join('\n');
}

BatchWindow::BatchWindow(Aplikace& oApp, const QString& caption)
    : m_app(oApp), m_window(std::make_unique<CancellableDialog>(oApp.dialogParent(), [this] { m_cancelled = true; })),
      m_action(new QLabel(caption)), m_bar(new QProgressBar)
{
    m_window->setObjectName("BatchWindow");
    m_window->setWindowTitle(caption);
    m_window->setMinimumWidth(420);
    m_window->setModal(true);
    m_action->setTextFormat(Qt::PlainText);
    m_bar->setValue(0);
    auto* buttons = new QDialogButtonBox;
    QPushButton* cancel = buttons->addButton("Přerušit", QDialogButtonBox::RejectRole);
    cancel->setToolTip("Zastaví zpracování po dokladu, na kterém právě pracuje; uložené doklady zůstanou uloženy.");
    QObject::connect(cancel, &QPushButton::clicked, m_window.get(), [this] { m_cancelled = true; });
    auto* layout = new QVBoxLayout(m_window.get());
    layout->addWidget(m_action);
    layout->addWidget(m_bar);
    layout->addWidget(buttons);
    m_window->show();
    paint(0, 0);
}

BatchWindow::~BatchWindow() = default;

void BatchWindow::setAction(const QString& text)
{
    m_action->setText(text);
    paint(0, 0);
}

BatchWatch BatchWindow::watch()
{
    return {.progress = Progress([this](qint64 done, qint64 total) { paint(done, total); }), .cancelled = [this] {
                // The window is modal: the user reaches only its button while the run works.
                QApplication::processEvents();
                return m_cancelled;
            }};
}

void BatchWindow::paint(qint64 done, qint64 total)
{
    m_bar->setValue(total > 0 ? static_cast<int>(done * 100 / total) : 0);
    QApplication::processEvents();
}

void BatchWindow::finish(const BatchSummary& summary, const QString& title, const QString& done)
{
    m_window->hide();
    if (summary.refused.empty()) {
        m_app.oMsg.Info(batchReport(summary, done), title);
        return;
    }
    QString list = refusedLines(summary).join('\n');
    Dialog dialog(m_app, title);
    dialog.cancelCaption.clear();
    dialog.size = {820, 420};
    dialog.run(Stack{label(done.isEmpty() ? countsOf(summary) : done + '\n' + countsOf(summary), TextStyle::Warning),
                     field("Odmítnuté doklady", list, types::Memo).readOnly()});
}

} // namespace kolt
