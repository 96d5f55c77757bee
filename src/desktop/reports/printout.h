#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace kolt {

namespace paper {
struct Page;
using PageSink = std::function<void(const Page&)>;
} // namespace paper

/// A list is automatically landscape where its columns do not fit upright.
enum class Orientation { Automatic, Portrait, Landscape };

/// A report of any shape, ready to be sent anywhere.
struct Printout {
    QString title;
    /// Lays the report out and hands over each page when it is full.
    std::function<void(const paper::PageSink&)> layOut;
    /// Writes an .xlsx file; empty for a report that is not a list.
    std::function<void(const QString& file)> writeSpreadsheet;
};

/// Told the number of pages done so far.
using PageProgress = std::function<void(int pages)>;

/// The file appears, or replaces an older one, only when it is whole.
void writePdf(const Printout& printout, const QString& file, const PageProgress& progress = {});
QByteArray pdfOf(const Printout& printout, const PageProgress& progress = {});
/// Prints the device's page ranges, or all pages where it has none.
void printTo(const Printout& printout, QPagedPaintDevice& device, const PageProgress& progress = {});

} // namespace kolt
