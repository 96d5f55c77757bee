/*
 * Builds every page up front, puts each into a scroll area under its tab, and controls the turn
 * from one to the next. A turn first commits the entry still pending, then runs the page's own
 * action, refreshes the binder and sets the focus. Each refresh also shows, hides, opens or closes
 * the tabs by their pages' conditions.
 */
#include "ui/page_tabs.h"

#include "base/error.h"
#include "ui/access_keys.h"
#include "ui/binder.h"
#include "ui/binding.h"

#include <QScrollArea>
#include <QTabBar>

namespace kolt {

namespace {

/// Scrolls only where the screen is too small for the page, and otherwise asks for all the room that it needs.
class PageArea : public QScrollArea {
public:
    explicit PageArea(QWidget* content)
    {
        // The content must already have a layout. setWidget() then makes the area its owner.
        content->layout()->setContentsMargins(8, 8, 8, 8);
        setWidget(content);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override { return widget()->sizeHint(); }
};

} // namespace

PageTabs::PageTabs(std::vector<Page> pages, const Surroundings& around)
    : m_pages(std::move(pages)), m_binder(around.binder)
{
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    std::vector<QWidget*> contents;
    for (const Page& page : m_pages) {
        Surroundings inner = around;
        // Both conditions close the fields within, so those on a hidden page are closed too.
        for (const Condition& condition : {page.enabled, page.visible})
            if (condition)
                inner.enabled.push_back(condition);
        contents.push_back(Stack{page.content}.build(inner).widget);
    }
    // Needs all contents built, to know their letters, and must come before addTab() reads the
    // captions.
    markPageLetters(contents);
    for (size_t index = 0; index < m_pages.size(); ++index)
        addTab(new PageArea(contents[index]), m_pages[index].caption);
    connect(this, &QTabWidget::currentChanged, &m_binder, [this](int index) { turned(index); });
    m_binder.onRefresh([this] { applyConditions(); });
}

/// No two pages answer to one Alt letter, and a page takes none that a field of any page has, where it can.
void PageTabs::markPageLetters(const std::vector<QWidget*>& contents)
{
    QSet<QChar> ofFields;
    for (const QWidget* content : contents)
        ofFields.unite(accessKeysIn(*content, AccessKeys::All));
    QSet<QChar> ofPages;
    for (Page& page : m_pages) {
        QSet<QChar> taken = ofPages + ofFields;
        // The first try avoids the letters of fields and earlier pages. If that leaves the caption
        // without one, the second avoids earlier pages alone, so a letter may be shared with a
        // field.
        QString caption = withFreeAccessKey(page.caption, taken);
        page.caption = accessKeyOf(caption).isNull() ? withFreeAccessKey(page.caption, ofPages) : caption;
        if (const QChar letter = accessKeyOf(page.caption); !letter.isNull())
            ofPages.insert(letter);
    }
}

void PageTabs::showPage(const QString& caption)
{
    const auto found =
        std::ranges::find(m_pages, caption, [](const Page& page) { return withoutAccessKey(page.caption); });
    if (found == m_pages.end())
        programmingError("there is no page " + caption);
    applyConditions();
    setCurrentIndex(static_cast<int>(found - m_pages.begin()));
}

void PageTabs::turned(int index)
{
    // When a refused entry turns the tabs back, the signal arrives with the index still in m_shown
    // and ends here. An index of -1 means that no tab is current.
    if (index == m_shown || index < 0)
        return;
    if (!m_binder.commit()) // the refusing field has turned the page back
        return;
    m_shown = index;
    if (const Action& activated = m_pages[index].activated)
        m_binder.editor().guarded([&] { activated.call(m_binder.editor()); });
    m_binder.editor().guarded([this] { m_binder.refresh(); });
    m_binder.focusFirstIn(*currentWidget());
}

void PageTabs::applyConditions()
{
    const auto holds = [this](const Condition& condition) { return !condition || condition.call(m_binder.editor()); };
    for (int i = 0; i < count(); ++i) {
        // A missing condition counts as fulfilled. Setting differences alone matters, as hiding
        // the current tab makes Qt turn to another, and that leads to a new refresh.
        if (const bool visible = holds(m_pages[i].visible); visible != isTabVisible(i))
            setTabVisible(i, visible);
        if (const bool enabled = holds(m_pages[i].enabled); enabled != isTabEnabled(i))
            setTabEnabled(i, enabled);
    }
}

} // namespace kolt
