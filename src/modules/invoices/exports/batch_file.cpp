#include "invoices/exports/batch_file.h"

#include "base/text.h"
#include "platform/code_pages.h"
#include "schema/invoices.h"

namespace kolt {

namespace {

QString quoted(const QString& text)
{
    return '"' + inertCellText(withoutTrailingBlanks(text)).replace('"', "\"\"") + '"';
}

QString compact(Date date)
{
    return date.toQDate().toString("yyyyMMdd");
}

/// What the file counts: the amount in crowns for a crown invoice, else in the invoice's currency.
Decimal amountOf(const Record& invoice)
{
    return invoice[Poh1::mena] == "CZK" ? invoice[Poh1::kcs] : invoice[Poh1::castka];
}

QString lineOf(const Record& invoice, const ExportBatch& batch, Date today)
{
    const QStringList fields{
        quoted(invoice[Poh1::dobropis] ? "20" : "10"),
        QString::number(batch.number),
        compact(today),
        quoted(invoice[Poh1::mena]),
        quoted(invoice[Poh1::icoodb]),
        compact(invoice[Poh1::vystavena]),
        compact(invoice[Poh1::uskut]),
        compact(invoice[Poh1::splatnost]),
        quoted(invoice[Poh1::variabil]),
        amountOf(invoice).toString(2),
        quoted(invoice[Poh1::nazodb]),
    };
    return fields.join(';');
}

/// The date stands under the lines' third column and the total under their tenth.
QString headerOf(const ExportBatch& batch, const Decimal& total)
{
    const QStringList fields{quoted("00"),
                             QString::number(batch.number),
                             batch.date.toQDate().toString("dd.MM.yyyy"),
                             {},
                             {},
                             {},
                             {},
                             {},
                             {},
                             total.toString(2)};
    return fields.join(';');
}

} // namespace

ExportBatch nextBatch(Date storedDate, int storedNumber, Date workingDate)
{
    if (storedDate.isEmpty() || storedDate < workingDate)
        return {1, workingDate};
    return {storedNumber + 1, storedDate};
}

QByteArray batchFile(const Records& invoices, const ExportBatch& batch, Date today)
{
    Decimal total;
    QStringList lines;
    for (const Record& invoice : invoices) {
        total += amountOf(invoice);
        lines << lineOf(invoice, batch, today);
    }
    lines.prepend(headerOf(batch, total));
    return toCodePage(lines.join("\r\n") + "\r\n", CodePage::Windows1250);
}

} // namespace kolt
