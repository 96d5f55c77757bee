#pragma once

#include "reports/blocks.h"

namespace kolt {

/// One printed document: an invoice, a voucher, a card. It starts on a new page and numbers its pages by itself.
struct PrintedForm {
    /// Heads every page after the first: "Faktura 2026001".
    QString name;
    paper::Blocks blocks;
    /// Small print at the foot of every page, of two lines at most; by default when and by whom it was printed.
    std::optional<QString> footer;
    /// For a document in another language: the page's number and the number of pages.
    QString pageNumber = "Strana %1 z %2";
    Orientation orientation = Orientation::Portrait;
};

Printout printout(Company& company, PrintedForm form);
/// Several documents in one run, each made only when its turn comes.
Printout printout(Company& company, QString title, ReportSource records,
                  std::function<PrintedForm(const Record&)> formOf);

/// The card of one record: these fields under one another, or every field that has a caption. More blocks may be
/// appended to it.
PrintedForm recordCard(const QString& title, const Record& record, const ReportColumns& columns = {});

/// A4 sheets of self-adhesive labels, edge to edge.
struct LabelSheet {
    int across = 3;
    int down = 8;
};

/// One label for each record. Blank lines are left out and the first line is bold.
Printout labels(Company& company, QString title, ReportSource records,
                std::function<QStringList(const Record&)> linesOf, LabelSheet sheet = {});

} // namespace kolt
