#pragma once

#include "ui/layout.h"

#include <QTabWidget>

namespace kolt {

/// Pages under tabs. A page is left only when the entry waiting on it has been taken.
class PageTabs : public QTabWidget {
public:
    PageTabs(std::vector<Page> pages, const Surroundings& around);

    const Page& currentPage() const { return m_pages[currentIndex()]; }
    /// By the caption without the mark of its access key.
    void showPage(const QString& caption);

private:
    void markPageLetters(const std::vector<QWidget*>& contents);
    void turned(int index);
    void applyConditions();

    std::vector<Page> m_pages;
    Binder& m_binder;
    int m_shown = 0;
};

} // namespace kolt
