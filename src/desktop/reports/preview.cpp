/*
 * Shows the pages of a printout one at a time in a dialog that can zoom. The constructor copies
 * the laid-out pages into m_pages, builds the toolbar and the view, and calls showPage last.
 * Afterwards the page box, the zoom box and a resized view all lead to showPage, which gives the
 * sheet a pointer to the current page and the factor from zoom(). The pages must therefore stay
 * unchanged once they are collected.
 */
#include "reports/preview.h"

#include "base/error.h"

#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>

namespace kolt {

namespace {

constexpr size_t mostPages = 500;
constexpr int border = 16;                        // pixels around the sheet
// That is 96 pixels per inch over 720 units per inch, about 0.133; an A4 width of 5953 units
// becomes 794 pixels.
constexpr qreal lifeSize = 96 / (72 * paper::pt); // pixels for a unit of length at 100 %
// Indexes of the zoom box, in the order in which addZoomControls fills it: two fitted sizes, then
// the percentages from index 2 on.
enum ZoomChoice { PageWidth, WholePage, FirstPercentage };

/// False when the report has more pages than a preview keeps in memory.
bool collectPages(const Printout& printout, std::vector<paper::Page>& pages, const PageProgress& progress)
{
    // The page sink cannot ask layOut to stop, so this exception leaves it when page 501 arrives.
    // A report of exactly 500 pages still counts as whole.
    struct Enough {};
    try {
        printout.layOut([&](const paper::Page& page) {
            if (pages.size() == mostPages)
                throw Enough();
            pages.push_back(page);
            if (progress)
                progress(static_cast<int>(pages.size()));
        });
    } catch (const Enough&) {
        return false;
    }
    return true;
}

} // namespace

/// One sheet of paper on the desk.
class Preview::Sheet : public QWidget {
public:
    // Only a pointer is kept, so the page has to stay where it is until another one is presented.
    void present(const paper::Page& page, qreal zoom)
    {
        m_page = &page;
        m_zoom = zoom;
        setFixedSize((page.size * zoom).toSize() + QSize(2 * border, 2 * border));
        // Pages of equal size leave the widget's size as it was, which alone would not cause a
        // repaint.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect sheet = rect().adjusted(border, border, -border, -border);
        // The shadow is painted first; the sheet then covers all but 3 pixels at the right and the
        // bottom.
        painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 60));
        painter.fillRect(sheet, Qt::white);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // Moving comes before scaling, so the border is counted in pixels. From here on the
        // painter works in page units.
        painter.translate(sheet.topLeft());
        painter.scale(m_zoom, m_zoom);
        paper::paint(painter, *m_page);
    }

private:
    const paper::Page* m_page = nullptr;
    qreal m_zoom = 1;
};

Preview::Preview(const Printout& printout, QWidget* parent, const PageProgress& progress) : QDialog(parent)
{
    const bool isWhole = collectPages(printout, m_pages, progress);
    // The page box counts from 1 and showPage needs a page to show, so an empty report is turned
    // down before any controls are built.
    if (m_pages.empty())
        throw Refusal("Není co tisknout.", printout.title);

    setWindowTitle("Náhled – " + printout.title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_toolbar = new QToolBar;
    // Marks the place for addOutput, which inserts buttons before this separator in the order of
    // the calls.
    m_afterOutputs = m_toolbar->addSeparator();
    addPageControls(isWhole);
    addZoomControls();
    m_toolbar->addAction(newAction("window-close", "Zavření náhledu", Qt::Key_Escape, [this] { reject(); }));

    m_sheet = new Sheet;
    m_view = new QScrollArea;
    m_view->setWidget(m_sheet);
    m_view->setAlignment(Qt::AlignCenter);
    m_view->setBackgroundRole(QPalette::Mid);
    m_view->setFrameShape(QFrame::NoFrame);
    // The fitted sizes depend on the size of the view, so its resize events have to reach
    // eventFilter.
    m_view->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_view);
    resize(QSize(1000, 900).boundedTo(screen()->availableSize() * 0.92));
    m_view->setFocus();
    showPage();
}

void Preview::addOutput(const QString& icon, const QString& text, const QKeySequence& key, std::function<void()> run)
{
    m_toolbar->insertAction(m_afterOutputs, newAction(icon, text, key, std::move(run)));
}

QAction* Preview::newAction(const QString& icon, const QString& text, const QKeySequence& key,
                            std::function<void()> run)
{
    auto* action = new QAction(QIcon::fromTheme(icon), text, this);
    action->setShortcut(key);
    action->setToolTip(QString("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText)));
    connect(action, &QAction::triggered, this, std::move(run));
    return action;
}

void Preview::addPageControls(bool isWhole)
{
    const int last = static_cast<int>(m_pages.size());
    m_number = new QSpinBox;
    m_number->setRange(1, last);
    m_number->setButtonSymbols(QSpinBox::NoButtons);
    m_number->setAlignment(Qt::AlignCenter);
    m_number->setToolTip("Strana");
    // Connected only after setRange, which moves the value from 0 to 1: showPage would otherwise
    // run before the view and the sheet exist.
    connect(m_number, &QSpinBox::valueChanged, this, [this] {
        showPage();
        // A new page starts at its top, while a change of zoom alone does not reset the scroll
        // bar.
        m_view->verticalScrollBar()->setValue(0);
    });

    // The spin box keeps its value within the range, so stepping past the first or last page does
    // nothing.
    m_toolbar->addAction(newAction("go-first", "První strana", Qt::Key_Home, [this] { m_number->setValue(1); }));
    m_toolbar->addAction(
        newAction("go-previous", "Předchozí strana", Qt::Key_PageUp, [this] { m_number->stepDown(); }));
    m_toolbar->addWidget(m_number);
    // When collecting stopped early, the text says that these are only the first pages and that
    // all of them will be printed.
    m_toolbar->addWidget(new QLabel(QString(isWhole ? " z %1 " : " z prvních %1 (vytisknou se všechny) ").arg(last)));
    m_toolbar->addAction(newAction("go-next", "Následující strana", Qt::Key_PageDown, [this] { m_number->stepUp(); }));
    m_toolbar->addAction(
        newAction("go-last", "Poslední strana", Qt::Key_End, [this, last] { m_number->setValue(last); }));
    m_toolbar->addSeparator();
}

void Preview::addZoomControls()
{
    m_zoom = new QComboBox;
    m_zoom->setToolTip("Měřítko");
    m_zoom->addItems({"Šířka strany", "Celá strana"});
    // Each item carries the factor that zoom() returns; 150 % is 0.2 pixels for a unit.
    for (const int percent : {50, 75, 100, 125, 150, 200, 300})
        m_zoom->addItem(QString("%1 %").arg(percent), percent * lifeSize / 100);
    // The first items added move the index from -1 to 0, so this connection too has to wait until
    // the box is filled.
    connect(m_zoom, &QComboBox::currentIndexChanged, this, [this] { showPage(); });

    m_toolbar->addAction(newAction("zoom-out", "Zmenšit", Qt::Key_Minus, [this] { stepZoom(-1); }));
    m_toolbar->addWidget(m_zoom);
    m_toolbar->addAction(newAction("zoom-in", "Zvětšit", Qt::Key_Plus, [this] { stepZoom(1); }));
    m_toolbar->addSeparator();
}

/// Goes to the nearest percentage beyond the present size.
void Preview::stepZoom(int direction)
{
    const int last = m_zoom->count() - 1;
    // The percentages ascend, so the first one found beyond the present size is the nearest. From
    // a fitted size of 0.12, or 90 %, a step up gives 100 % and a step down 75 %. Past the last
    // one nothing changes.
    for (int i = direction > 0 ? FirstPercentage : last; i >= FirstPercentage && i <= last; i += direction)
        if ((m_zoom->itemData(i).toReal() - zoom()) * direction > 0)
            return m_zoom->setCurrentIndex(i);
}

qreal Preview::zoom() const
{
    if (m_zoom->currentIndex() >= FirstPercentage)
        return m_zoom->currentData().toReal();
    const QSizeF page = m_pages[m_number->value() - 1].size;
    // The scroll bar's width is taken off even while it is hidden, so that its coming and going
    // does not alter the fitted size.
    const qreal across =
        (m_view->width() - m_view->verticalScrollBar()->sizeHint().width() - 2 * border - 2) / page.width();
    const qreal down = (m_view->height() - 2 * border - 2) / page.height();
    // The floor of 10 % keeps the factor positive when the view is smaller than the borders.
    return std::max(m_zoom->currentIndex() == WholePage ? std::min(across, down) : across, lifeSize / 10);
}

void Preview::showPage()
{
    m_sheet->present(m_pages[m_number->value() - 1], zoom());
}

bool Preview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        showPage();
    return QDialog::eventFilter(watched, event);
}

} // namespace kolt
