/*
 * Brings the rows into line after the header has changed. Most of the functions only choose the
 * columns and the question and leave the work to carry, while zmenradkyodb reprices the rows and
 * recomputes the invoice. The header must already hold its new value at the call, since only the
 * former one is passed in.
 */
#include "invoices/issued/rows/header_changes.h"

#include "books/invoice/row_amounts.h"
#include "books/invoice/row_prices.h"
#include "company/keys/invoicing.h"

namespace kolt {
namespace {

const char* const intoRows = "Změna hodnoty. Promítnout změnu do řádků s původní hodnotou?";
const char* const intoItemsAndRows = "Změna hodnoty. Promítnout změnu do položek a řádků s původní hodnotou?";

void carry(Invoice& invoice, const Column<QString>& ofHeader, const Column<QString>& ofRow, const QString& former,
           const QString& title, const QString& question = intoRows)
{
    const QString value = invoice.header[ofHeader];
    // Surrounding blanks do not count, so "A1 " matches "A1". An empty former value matches the
    // rows left empty, which are then filled.
    const auto holdsFormer = [&](const Record& row) { return row[ofRow].trimmed() == former.trimmed(); };
    // The question stands last in the condition, so the user is asked only when the value has
    // changed and at least one row would take it.
    if (value == former || std::ranges::none_of(invoice.rows.records, holdsFormer) ||
        !invoice.oMsg.lAnoNe(question, false, title))
        return;
    for (Record& row : invoice.rows.records)
        if (holdsFormer(row))
            row.set(ofRow, value);
}

} // namespace

void zmenaaktivity(Invoice& invoice, const QString& former)
{
    carry(invoice, field::aktivita, field::aktivita, former, "Aktivita");
}

void zmenazakazky(Invoice& invoice, const QString& former)
{
    carry(invoice, field::zakazka, field::zakazka, former, "Zakázka");
}

void zmenastred(Invoice& invoice, const QString& former)
{
    carry(invoice, field::stred, field::stredisko, former, "Středisko");
}

void zmenaobchodnika(Invoice& invoice, const QString& former)
{
    carry(invoice, field::oscislo, field::oscislo, former, "Obchodník");
}

void zmenatypuzmenymd(Invoice& invoice, const QString& former)
{
    carry(invoice, Poh1::typzmenymd, field::typzmenymd, former, invoice.editor.caption, intoItemsAndRows);
}

void zmenatypuzmenyd(Invoice& invoice, const QString& former)
{
    carry(invoice, Poh1::typzmenyd, field::typzmenyd, former, invoice.editor.caption, intoItemsAndRows);
}

void zmenradkyodb(Invoice& invoice, Repricing repricing, DiscountSource discount)
{
    const bool repriced =
        repriceRows(invoice.company, invoice.header, invoice.rows.records, repricing, invoice.lCMzCZK);
    // This runs even when nothing was repriced, and the message waits until the invoice has been
    // recomputed.
    invoice.VypFaktur(discount);
    if (repriced && tellsRepricing(invoice.company, repricing))
        invoice.oMsg.Vystraha("Bylo provedeno přecenění dokladu", invoice.editor.caption);
}

} // namespace kolt
