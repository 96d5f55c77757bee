#include "app/dialogs/frmteplo.h"

#include "app/dialogs/dialog.h"

#include <QApplication>
#include <QProgressBar>

namespace kolt {

namespace {

constexpr int paintEveryMs = 50;

class UnclosableDialog : public QDialog {
public:
    explicit UnclosableDialog(QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {}
    void reject() override {}
};

} // namespace

frmteplo::frmteplo(Aplikace& oApp, const QString& caption)
    : m_app(oApp), m_window(std::make_unique<UnclosableDialog>(oApp.dialogParent())), m_action(new QLabel(caption)),
      m_bar(new QProgressBar)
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

void frmteplo::ZapisAkci(const QString& text)
{
    m_action->setText(text);
    paint();
}

void frmteplo::KresliTeplo(qint64 done, qint64 total)
{
    if (!m_sincePaint.hasExpired(paintEveryMs))
        return;
    m_bar->setValue(total > 0 ? static_cast<int>(done * 100 / total) : 0);
    paint();
}

Progress frmteplo::progress()
{
    return Progress([this](qint64 done, qint64 total) { KresliTeplo(done, total); });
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
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sincePaint.start();
}

} // namespace kolt
