#pragma once

#include "reports/printout.h"
#include "reports/source.h"

namespace kolt {

class Company;

/// Lines with the same key stand under one heading and get a subtotal.
struct ReportGroup {
    ReportColumn key;
    /// The heading's text; by default the key's caption and value.
    std::function<QString(const Value& key)> heading;
    bool onNewPage = false;
};

/// A print of many records:
///
///     ListReport{.title = "Pokladní deník", .source = listed, .columns = {Poklad::doklad, summed(Poklad::kcs)}}
struct ListReport {
    QString title;
    ReportSource source;
    ReportColumns columns;
    /// Printed under each record.
    std::optional<ReportRows> rows;
    /// From the outermost.
    std::vector<ReportGroup> groups;
    /// Says in the heading which records these are: a period, a filter.
    QString selection;
    Orientation orientation = Orientation::Automatic;
    QString totalCaption = "Celkem";
    /// A spreadsheet of it holds the records' lines alone, for programs that read it by its column names.
    bool sheetOfLinesOnly = false;
};

/// Reads the records each time it is run, so the company must outlive it.
Printout printout(Company& company, ListReport report);

} // namespace kolt
