/*
 * Runs the page of retentions, the parts of an invoice's amount that the customer holds back.
 * Editing one of the percentage, base or amounts brings the related values of the current row into
 * line, and then vyppozastavku() sums the retentions again. A value that breaks a rule is refused
 * by an exception, so neither the later steps nor the sum run. The arithmetic itself lies in the
 * books' functions, and the rules here decide which value follows from which.
 */
#include "invoices/issued/retentions/retentions.h"

#include "books/invoice/retentions.h"
#include "company/keys/receivables.h"
#include "invoices/issued/rows/pages.h"
#include "ui/grid.h"

namespace kolt {
namespace {

using P = Poh1poz;

// Needs a current row in the grid: the pointer is used without a test, so call it just from rules
// that run on an edited row.
Record& current(Invoice& invoice)
{
    return *invoice.retentions.current();
}

void requireSign(Invoice& invoice, const Column<Decimal>& column, const QString& refusal)
{
    // The product of the signs is negative just when they are opposite: 50 on an invoice of -1000
    // is refused, -50 is accepted. A zero on either side passes.
    if (current(invoice)[column].sign() * invoice.header[field::castka].sign() < 0)
        throw Refusal(refusal);
}

void requireSignOfAmount(Invoice& invoice, const Column<Decimal>& column)
{
    requireSign(invoice, column, "Hodnota musí mít stejné znaménko jako částka Celkem za fakturu");
}

void convert(Invoice& invoice)
{
    retentionInCrowns(invoice.company, invoice.header, current(invoice));
}

void amountFromPercentage(Invoice& invoice)
{
    retentionFromPercentage(invoice.company, invoice.header, current(invoice));
}

void percentageFrom(Record& retention, const Decimal& amount)
{
    retentionPercentageFrom(retention, amount);
}

void percentageChanged(Invoice& invoice)
{
    if (current(invoice)[P::proc].isNegative())
        throw Refusal("Hodnota musí být větší než 0");
    amountFromPercentage(invoice);
}

void baseChanged(Invoice& invoice)
{
    requireSign(invoice, P::celkem, "Hodnota musí mít stejné znaménko jako částka Celkem za fakturu.");
    // The user chooses which value gives way to the new base: the amount is computed again from
    // the percentage, or the amount stays and the percentage follows it.
    if (invoice.oMsg.lAnoNe("Přejete si přepočítat pozastávku?"))
        amountFromPercentage(invoice);
    else
        percentageFrom(current(invoice), current(invoice)[P::castka]);
}

// An amount typed in the invoice's currency leads: the percentage is derived from it, and then the
// crown amount.
void amountChanged(Invoice& invoice)
{
    requireSignOfAmount(invoice, P::castka);
    percentageFrom(current(invoice), current(invoice)[P::castka]);
    convert(invoice);
}

void homeAmountChanged(Invoice& invoice)
{
    requireSignOfAmount(invoice, P::kcs);
    // On an invoice in the home currency no question is asked. On a foreign one, declining keeps
    // the new crown amount and leaves the percentage alone.
    if (invoice.isForeign() &&
        !invoice.oMsg.lAnoNe("Změna hodnoty. Promítnout změnu do hodnoty Pozastávky v CM?", false))
        return;
    Record& retention = current(invoice);
    // The percentage relates to amounts in the invoice's currency, so the crowns are converted and
    // rounded first.
    percentageFrom(retention, exchangeOf(invoice.company, invoice.header).toForeign(retention[P::kcs]).rounded());
}

Item totalsIn(const Invoice& invoice, const QString& title, const Column<Decimal>& total, const Column<Decimal>& paid,
              const Column<Decimal>& retained)
{
    const Record& header = invoice.header;
    const auto remains = [&header, total, paid] { return header[total] - header[paid]; };
    const auto withoutRetentions = [&header, total, retained] {
        // What is left after retentions does not cross zero. A total of 1000 with 1200 retained
        // shows 0, not -200; a credit note of -1000 with -300 retained shows -700. The sign is
        // taken from the invoice's own amount for both currencies.
        const Decimal rest = header[total] - header[retained];
        return header[field::castka].isNegative() ? std::min(rest, Decimal()) : std::max(rest, Decimal());
    };
    return Group{title,
                 Form{field("Celkem k úhradě", total).readOnly(), field("Celkem zaplaceno", paid).readOnly(),
                      shownValue("Celkem zbývá", types::Money, remains), field("Pozastávky", retained).readOnly(),
                      shownValue("Celkem bez pozastávek", types::Money, withoutRetentions).bold()}};
}

} // namespace

void completeRetention(const Invoice& invoice, Record& retention)
{
    const Records& before = invoice.retentions.records;
    retention.set(P::blokovat, true);
    // The first retention is reckoned from the invoice's total; a further one takes over the base
    // of the last row, so a base changed by hand carries on.
    retention.set(P::celkem, before.empty() ? invoice.header[field::castka] : before.back()[P::celkem]);
}

void vyppozastavku(Invoice& invoice)
{
    // Going over the total is only reported, and the values stay as entered.
    if (sumRetentions(invoice.document()))
        invoice.oMsg.Info("Celková hodnota pozastávek je větší než Celkem za fakturu");
}

Page retentionsPage(Invoice& invoice)
{
    // Wraps a rule so that the sum follows it. The rule is held by value, because the handler
    // outlives this function; the invoice is held by reference and must outlive the page.
    const auto thenSum = [&invoice](void (*rule)(Invoice&)) {
        return [&invoice, rule] {
            rule(invoice);
            vyppozastavku(invoice);
        };
    };
    const Condition isForeign = [&invoice] { return invoice.isForeign(); };
    // clang-format off
    const Stack content{
        Row{invoiceEcho(), field("Měna", field::mena).readOnly()},
        Grid(invoice.retentions, {
            field("Blokovat", P::blokovat).onChange([&invoice] { vyppozastavku(invoice); }),
            field("%", P::proc).onChange(thenSum(percentageChanged)),
            field("z částky", P::celkem).onChange(thenSum(baseChanged)),
            field("Pozastávka v CM", P::castka).onChange(thenSum(amountChanged)).visibleIf(isForeign),
            field("Pozastávka CZK", P::kcs).onChange(thenSum(homeAmountChanged)),
            field("Splatnost", P::splatnost),
            field("Text", P::text),
        }),
        Row{
            Group{"Poznámka", field("", P::poznamka).lines(4)},
            totalsIn(invoice, "Kč", field::kcs, field::zaplkcs, Poh1::pozas2),
            totalsIn(invoice, "V měně faktury", field::castka, field::zaplcastka, Poh1::pozasc2).visibleIf(isForeign),
        },
    };
    // clang-format on
    return {.caption = "Pozastávk&y", .content = content, .rows = &invoice.retentions, .visible = [&invoice] {
                return invoice.company[lVrkPozastavky];
            }};
}

} // namespace kolt
