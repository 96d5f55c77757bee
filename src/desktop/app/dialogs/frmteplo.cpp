#include "app/dialogs/frmteplo.h"

#include "app/dialogs/dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

namespace kolt {

namespace {

constexpr int paintEveryMs = 50;

/// Closing the window by Esc or its frame does nothing, or asks the run to stop where it offers that.
class ProgressDialog : public QDialog {
public:
    ProgressDialog(QWidget* parent, std::function<void()> reject)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_reject(std::move(reject))
    {}
    void reject() override { m_reject(); }

private:
    std::function<void()> m_reject;
};

} // namespace

frmteplo::frmteplo(Aplikace& oApp, const QString& caption)
    : m_app(oApp), m_window(std::make_unique<ProgressDialog>(oApp.dialogParent(),
                                                             [this] { m_stopAsked = m_stopAsked || m_stopOffered; })),
      m_action(new QLabel(caption)), m_bar(new QProgressBar)
{
    m_window->setObjectName("frmteplo");
    m_window->setWindowTitle(caption);
    m_window->setMinimumWidth(420);
    m_window->setModal(true);
    m_action->setTextFormat(Qt::PlainText);
    m_bar->setValue(0);
    auto* layout = new QVBoxLayout(m_window.get());
    layout->addWidget(m_action);
    layout->addWidget(m_bar);
    m_window->show();
    paint();
}

frmteplo::~frmteplo() = default;

void frmteplo::offerStop()
{
    m_stopOffered = true;
    auto* buttons = new QDialogButtonBox;
    QPushButton* stop = buttons->addButton("Přerušit", QDialogButtonBox::RejectRole);
    stop->setToolTip("Zastaví zpracování po dokladu, na kterém právě pracuje; uložené doklady zůstanou uloženy.");
    QObject::connect(stop, &QPushButton::clicked, m_window.get(), [this] { m_stopAsked = true; });
    m_window->layout()->addWidget(buttons);
    paint();
}

void frmteplo::ZapisAkci(const QString& text)
{
    const bool newText = text != m_action->text();
    if (whenTold && newText)
        whenTold(text);
    m_action->setText(text);
    if (newText || m_sincePaint.hasExpired(paintEveryMs))
        paint();
}

void frmteplo::KresliTeplo(qint64 done, qint64 total)
{
    // The share rounded, as a run tells it. Only the painting of the same value waits: a new one is painted at once,
    // which happens at most a hundred times a run, so that a long step after it does not leave the bar behind.
    const int before = m_bar->value();
    m_bar->setValue(total > 0 ? wholePercent(done, total) : 0);
    const bool newValue = m_bar->value() != before;
    if (whenTold && m_barNamed && newValue)
        whenTold(m_bar->text());
    if (whenDrawn)
        whenDrawn(m_action->text(), m_bar->value());
    if (newValue || m_sincePaint.hasExpired(paintEveryMs))
        paint();
}

void frmteplo::nameBar(const QString& format)
{
    m_barNamed = true;
    m_bar->setFormat(format);
    if (whenTold)
        whenTold(m_bar->text());
    paint();
}

void frmteplo::showSecondBar()
{
    if (m_stepBar)
        return;
    m_stepAction = new QLabel;
    m_stepAction->setTextFormat(Qt::PlainText);
    m_stepBar = new QProgressBar;
    m_stepBar->setValue(0);
    auto* layout = static_cast<QVBoxLayout*>(m_window->layout());
    layout->insertWidget(2, m_stepAction);
    layout->insertWidget(3, m_stepBar);
    paint();
}

void frmteplo::KresliTeplo2(const QString& text, int percent)
{
    showSecondBar();
    const bool newText = text != m_stepAction->text();
    if (whenTold && newText)
        whenTold(text);
    m_stepAction->setText(text);
    m_stepBar->setValue(percent);
    if (whenDrawn)
        whenDrawn(text, percent);
    // A run draws its step at every percent: a new text is painted at once, and a new value as the main bar's is.
    if (newText || m_sincePaint.hasExpired(paintEveryMs))
        paint();
}

bool frmteplo::stopAsked()
{
    if (whenStopChecked)
        whenStopChecked(*m_window);
    if (m_sincePaint.hasExpired(paintEveryMs))
        paint();
    return m_stopAsked;
}

Progress frmteplo::progress()
{
    return Progress([this](qint64 done, qint64 total) { KresliTeplo(done, total); });
}

void frmteplo::Pauza(std::chrono::milliseconds time)
{
    QElapsedTimer paused;
    paused.start();
    while (!paused.hasExpired(time.count())) {
        paint();
        QThread::msleep(paintEveryMs / 4);
    }
}

void frmteplo::Chyba()
{
    m_window->hide();
    if (m_problems.isEmpty())
        return;
    QString list = m_problems.join('\n');
    Dialog dialog(m_app, m_window->windowTitle());
    dialog.cancelCaption.clear();
    dialog.size = {820, 420};
    dialog.run(Stack{label(QString("Počet nalezených chyb: %1").arg(nPocChyb()), TextStyle::Warning),
                     field("", list, types::Memo).readOnly()});
}

void frmteplo::paint()
{
    // The window is modal: where it offers to stop, the user reaches only its button.
    QApplication::processEvents(m_stopOffered ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    m_sincePaint.start();
}

} // namespace kolt
