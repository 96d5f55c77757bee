/*
 * Reads an invoice's rows and turns them into the table printed on it. rowsTable runs the steps in
 * order: printedRows filters the records, reduces them to PrintedRow and adds up like ones if
 * asked; RowColumns then picks the columns for the layout and sets their decimals from the rows
 * that remain; finally every column is asked for its value of every row. Later steps work on
 * PrintedRow only, so whatever a column shows must be copied there first.
 */
#include "invoices/prints/rows.h"

#include "base/text.h"
#include "books/fields.h"
#include "books/invoice/profile.h"
#include "books/totals/document_totals.h"
#include "books/vat/tax.h"
#include "books/vat/vat_code.h"
#include "books/vat/vat_rates.h"
#include "company/company.h"
#include "schema/invoices.h"

namespace kolt {

namespace {

using namespace paper;

struct PrintedRow {
    QString code;
    QString name;
    QString unit;
    Decimal quantity;
    Decimal price;
    Decimal amount;
    QString vat;
};

// Component rows are left out of every print. A zero row goes only if `nonZeroOnly` is set and it
// has a code: "A1" with 0 pieces and amount 0 disappears, a heading without a code stays.
bool isLeftOut(const Record& row, const RowsLayout& layout)
{
    const bool isEmpty = (row[field::pocet] + row[field::kcs]).isZero() && !row[field::material].isEmpty();
    return isComponentRow(row) || (layout.nonZeroOnly && isEmpty);
}

QString nameOf(const Record& row, const InvoiceWords& words, const RowsLayout& layout)
{
    // Without notes the reverse charge code is not printed either. With them, name, note and code
    // become lines of one cell, and this joined text is also what isSameItem compares, so rows
    // with different notes are not added up.
    if (!layout.withNotes)
        return row[field::nazev];
    const QString code = row[field::predapo].trimmed();
    return joinFilled({row[field::nazev], row[field::poznamka].trimmed(),
                       code.isEmpty() ? QString() : words.reverseChargeCode + " " + code},
                      "\n");
}

// Quantity and amount are not compared, because they are what addUp sums.
bool isSameItem(const PrintedRow& one, const PrintedRow& other)
{
    return one.code == other.code && one.name == other.name && one.unit == other.unit && one.price == other.price &&
           one.vat == other.vat;
}

/// Rows of one item at one price and rate are added into the first of them.
void addUp(std::vector<PrintedRow>& printed, const PrintedRow& row)
{
    const auto same = std::ranges::find_if(printed, [&](const PrintedRow& other) { return isSameItem(other, row); });
    if (same == printed.end())
        return printed.push_back(row);
    // Two rows of 2 and 3 pieces at 10, with amounts 20 and 30, become one of 5 pieces and 50 in
    // the first row's place. The amount is summed, not recomputed from the price, so the printed
    // amounts still add up to those of the invoice's rows.
    same->quantity += row.quantity;
    same->amount += row.amount;
}

std::vector<PrintedRow> printedRows(const Records& rows, const InvoiceWords& words, const RowsLayout& layout)
{
    std::vector<PrintedRow> printed;
    for (const Record& row : rows) {
        if (isLeftOut(row, layout))
            continue;
        const PrintedRow line{.code = row[field::material],
                              .name = nameOf(row, words, layout),
                              .unit = row[field::mer_jed],
                              .quantity = row[field::pocet],
                              .price = row[field::cenapjs],
                              .amount = row[field::kcs],
                              .vat = row[field::dan]};
        if (layout.cumulated)
            addUp(printed, line);
        else
            printed.push_back(line);
    }
    return printed;
}

/// The fewest decimals, between these two, that show every value exactly.
int decimalsOf(const std::vector<PrintedRow>& rows, Decimal PrintedRow::*value, int least, int most)
{
    // The count only grows from row to row. For quantities 1.5 and 2.25 starting at 0, the first
    // raises it to 1 and the second to 2, and the whole column then uses 2. A value needing more
    // than `most` decimals stops there and is shown rounded; without rows the result is `least`.
    int decimals = least;
    for (const PrintedRow& row : rows) {
        while (decimals < most && (row.*value).rounded(decimals) != row.*value)
            ++decimals;
    }
    return decimals;
}

QString rateOf(const PrintedRow& row)
{
    // A blank code gives an empty cell, and an exempt one "os" in place of a percentage; only the
    // rest show a rate, such as "21 %".
    const VatCode code = VatCode::parse(row.vat);
    return code.isBlank() ? QString() : code.isExempt() ? QString("os") : code.rate().toCzech(0) + " %";
}

/// Net amount, tax and gross amount of a row, for the layout that shows them.
std::array<Decimal, 3> taxedAmounts(const PrintedRow& row, bool pricesIncludeVat)
{
    const Decimal rate = VatCode::parse(row.vat).rate();
    // A row's own tax is only shown, so it keeps its hellers whatever the breakdown rounds to.
    const TaxRule hellers = TaxRule::toHellers();
    // One of the three figures is always derived from the other two, so net and tax give the gross
    // exactly. At 21 %, an amount of 121 with VAT included gives 100, 21 and 121; an amount of 100
    // without VAT gives the same three.
    if (pricesIncludeVat) {
        const Decimal tax = taxWithin(row.amount, rate, hellers, TaxSide::Home);
        return {row.amount - tax, tax, row.amount};
    }
    const Decimal tax = taxOn(row.amount, rate, hellers, TaxSide::Home);
    return {row.amount, tax, row.amount + tax};
}

/// A row of text billed by its amount alone, such as one line of a collective invoice, has no quantity nor price to
/// show. An item keeps its zeros: they say that none of it went.
bool isAmountOnly(const PrintedRow& row)
{
    return row.code.isEmpty() && row.quantity.isZero() && row.price.isZero();
}

/// A row of text alone, such as a heading, shows only its name.
bool isTextOnly(const PrintedRow& row)
{
    return isAmountOnly(row) && row.amount.isZero();
}

// An empty Value leaves the cell blank where a zero would otherwise be printed.
Value unlessAmountOnly(const PrintedRow& row, const Decimal& value)
{
    return isAmountOnly(row) ? Value() : Value(value);
}

Value unlessTextOnly(const PrintedRow& row, const Decimal& value)
{
    return isTextOnly(row) ? Value() : Value(value);
}

/// A column of the table, and what it shows of a row.
struct RowColumn {
    ReportColumn column;
    // Takes a function, a lambda or a pointer to a member of PrintedRow, as `code` and `name` use
    // it. It must not depend on the RowColumns object that made it, which is gone by the time the
    // values are read.
    std::function<Value(const PrintedRow&)> value;
};

class RowColumns {
public:
    // Expects the rows already filtered and added up, so that a row not printed cannot widen the
    // decimals. Prices show at least two decimals, quantities none unless needed. `words` and
    // `layout` are kept by reference and have to outlive the object.
    RowColumns(const std::vector<PrintedRow>& rows, const InvoiceWords& words, const RowsLayout& layout)
        : m_words(words), m_layout(layout), m_currency(" " + layout.currency),
          m_quantityDecimals(decimalsOf(rows, &PrintedRow::quantity, 0, 4)),
          m_priceDecimals(decimalsOf(rows, &PrintedRow::price, 2, 4))
    {}

    std::vector<RowColumn> ofLayout() const
    {
        // Brief and Narrow ignore the VAT status. Basic and WithVat need a VAT payer; for others
        // both break out to the common table below, which has no VAT columns.
        switch (m_layout.columns) {
        case InvoiceLayout::Brief:
            return {name(), quantity(), unit(), amount()};
        case InvoiceLayout::Narrow:
            return {name(), quantity(), price(), amount()};
        case InvoiceLayout::Basic:
            if (m_layout.paysVat)
                return {code(), name(), quantity(), unit(), price(), rate(), amount()};
            break;
        case InvoiceLayout::WithVat:
            if (m_layout.paysVat)
                return {code(), name(), quantity(), unit(), price(), rate(), net(), tax(), gross()};
            break;
        }
        return {code(), name(), quantity(), unit(), price(), amount()};
    }

private:
    RowColumn code() const { return {sized(10, {m_words.code, types::Code(30)}), &PrintedRow::code}; }
    RowColumn name() const { return {{m_words.name, types::Name(100)}, &PrintedRow::name}; }
    RowColumn unit() const { return {sized(4, {m_words.unit, types::Code(6)}), &PrintedRow::unit}; }
    RowColumn rate() const { return {sized(4, {m_words.rate, types::Code(6)}), rateOf}; }

    RowColumn quantity() const
    {
        return {sized(6, {m_words.quantity, types::Number(14, m_quantityDecimals)}),
                [](const PrintedRow& row) { return unlessAmountOnly(row, row.quantity); }};
    }

    RowColumn price() const
    {
        return {sized(7, {m_words.unitPrice, types::Number(16, m_priceDecimals)}),
                [](const PrintedRow& row) { return unlessAmountOnly(row, row.price); }};
    }

    RowColumn amount() const
    {
        return {sized(7, {m_words.amount + m_currency, types::Money}),
                [](const PrintedRow& row) { return unlessTextOnly(row, row.amount); }};
    }

    // The last argument is the position in the array of taxedAmounts: 0 net, 1 tax, 2 gross. The
    // two must change together.
    RowColumn net() const { return taxed(m_words.net, 7, 0); }
    RowColumn tax() const { return taxed(m_words.vat, 6, 1); }
    RowColumn gross() const { return taxed(m_words.gross + m_currency, 7, 2); }

    RowColumn taxed(const QString& caption, int width, size_t part) const
    {
        // Copies what it needs instead of capturing `this`, since the column outlives the
        // RowColumns object.
        return {sized(width, {caption, types::Money}),
                [part, inclusive = m_layout.pricesIncludeVat](const PrintedRow& row) -> Value {
                    return unlessTextOnly(row, taxedAmounts(row, inclusive)[part]);
                }};
    }

    const InvoiceWords& m_words;
    const RowsLayout& m_layout;
    const QString m_currency;
    const int m_quantityDecimals;
    const int m_priceDecimals;
};

} // namespace

Records invoiceRows(Company& company, const Record& invoice)
{
    const Table& rows = invoiceProfileOf(invoice.table())->rows;
    // Ordered by `pc`, which sets the order of print and also which of several like rows the
    // others are added into.
    return company.db.select(Query(rows).where(field::id_hlava == invoice.id()).orderBy(field::pc));
}

Block rowsTable(const Records& rows, const InvoiceWords& words, const RowsLayout& layout)
{
    const std::vector<PrintedRow> printed = printedRows(rows, words, layout);
    // RowColumns is a temporary that ends with this statement; only the columns it returned live
    // on.
    std::vector<RowColumn> shown = RowColumns(printed, words, layout).ofLayout();
    // Rows typed as text have no codes, and an empty column would only narrow their names.
    if (std::ranges::all_of(printed, [](const PrintedRow& row) { return row.code.isEmpty(); }))
        std::erase_if(shown, [&](const RowColumn& column) { return column.column.caption == words.code; });
    // Built after the code column may have been dropped. Headings and cells both follow `shown`,
    // so they stay aligned. The code column is recognised by its caption, so no other column may
    // share that caption.
    ReportColumns columns;
    for (const RowColumn& column : shown)
        columns.push_back(column.column);
    std::vector<Values> lines;
    for (const PrintedRow& row : printed) {
        Values line;
        for (const RowColumn& column : shown)
            line.push_back(column.value(row));
        lines.push_back(std::move(line));
    }
    return table(lines, columns);
}

} // namespace kolt
