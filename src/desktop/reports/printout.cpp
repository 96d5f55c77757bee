/*
 * Sends the pages of a printout to a paged device, or as PDF to a file or into memory. The PDF
 * functions also go through printTo, which draws each page as soon as layOut hands it over,
 * without collecting them first.
 */
#include "reports/printout.h"

#include "base/error.h"
#include "platform/files.h"
#include "reports/paper/page.h"

#include <QBuffer>
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>

namespace kolt {

namespace {

void writePdfTo(QIODevice& target, const Printout& printout, const PageProgress& progress)
{
    QPdfWriter pdf(&target);
    pdf.setTitle(printout.title);
    pdf.setCreator("Kolt");
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins({});
    printTo(printout, pdf, progress);
}

/// Pages have their own margins, so they are placed on the whole sheet; a smaller sheet makes them smaller.
void paintOnSheet(QPainter& painter, const QPagedPaintDevice& device, const paper::Page& page)
{
    const QPageLayout layout = device.pageLayout();
    const QRect sheet = layout.fullRectPixels(device.logicalDpiX());
    // The smaller ratio keeps the proportions. A4 on an A4 sheet at 1200 dpi gives about 1200 /
    // 720 = 1.67.
    const qreal scale = std::min(sheet.width() / page.size.width(), sheet.height() / page.size.height());
    painter.save();
    // The painter starts at the corner of the printable area, so this moves it back to the corner
    // of the sheet. The offset is in device pixels and has to be applied before scaling.
    painter.translate(-layout.paintRectPixels(device.logicalDpiX()).topLeft());
    painter.scale(scale, scale);
    paper::paint(painter, page);
    painter.restore();
}

} // namespace

void printTo(const Printout& printout, QPagedPaintDevice& device, const PageProgress& progress)
{
    const QString failure = "Tisk se nezdařil: tiskárna nebo výstupní soubor nejsou dostupné.";
    const QPageRanges wanted = device.pageRanges();
    QPainter painter;
    int number = 0;
    printout.layOut([&](const paper::Page& page) {
        // Skipped pages are counted too, so the ranges and the progress refer to page numbers of
        // the whole report.
        ++number;
        if (wanted.isEmpty() || wanted.contains(number)) {
            const bool isWide = page.size.width() > page.size.height();
            // Set before the page is begun, since it applies to the page that begin or newPage
            // opens next. Starting the painter only at the first wanted page also leaves the
            // device untouched if there is none.
            device.setPageOrientation(isWide ? QPageLayout::Landscape : QPageLayout::Portrait);
            if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
                throw Error(failure);
            paintOnSheet(painter, device, page);
        }
        if (progress)
            progress(number);
    });
    // An inactive painter means that the report had no pages or that none lay in the wanted
    // ranges.
    if (!painter.isActive())
        throw Refusal("Není co tisknout.", printout.title);
    if (!painter.end())
        throw Error(failure);
}

void writePdf(const Printout& printout, const QString& file, const PageProgress& progress)
{
    streamFile(file, [&](QIODevice& target) { writePdfTo(target, printout, progress); });
}

QByteArray pdfOf(const Printout& printout, const PageProgress& progress)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writePdfTo(buffer, printout, progress);
    return buffer.data();
}

} // namespace kolt
