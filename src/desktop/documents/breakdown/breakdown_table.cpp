/*
 * Lays a document's VAT breakdown out as two matrices by rate, in home and document currency, and
 * one of totals. One builder serves both uses: with a rounding view the amounts are computed for
 * display, without one the fields are bound to the header's columns and report edits to the
 * `TypedBreakdown`. The builder is a temporary that is gone once `build` returns; what stays are
 * closures that read the breakdown anew, so the breakdown and the view must outlive the returned
 * item.
 */
#include "documents/breakdown/breakdown_table.h"

#include "app/register/frmhlav.h"
#include "books/fields.h"
#include "company/company.h"
#include "company/keys/vat.h"
#include "schema/invoices.h"

namespace kolt {
namespace {

constexpr int amountWidth = 13;
constexpr std::array shownSlots{Slot::Exempt, Slot::Zero, Slot::Reduced, Slot::SecondReduced, Slot::Basic};

/// Builds the table. Without a view its bases and taxes can be typed.
class BreakdownTable {
public:
    BreakdownTable(TypedBreakdown& breakdown, const RoundingView* view, Action advanceTyped)
        : m_breakdown(breakdown), m_view(view), m_advanceTyped(std::move(advanceTyped))
    {}

    Item build() const
    {
        const Item home = byRate(inHomeCurrency);
        // The foreign matrix is always built and merely hidden, so that it can appear when the
        // document turns foreign while the table is open.
        const Item foreign = byRate(inDocumentCurrency).visibleIf(isForeign());
        if (m_view)
            return Row{home, foreign, gap(), totals()};
        // The currency that is typed comes first.
        return Row{Group{"Rozpis DPH", Row{foreign, home}}, Group{"Celkem", totals()}};
    }

private:
    Condition isForeign() const
    {
        // Captures the breakdown and not `this`, because the condition is evaluated after the
        // builder is gone. The other closures of this class keep to the same rule.
        return [&breakdown = m_breakdown] { return breakdown.isForeign(); };
    }

    static QString named(const QString& caption, const BreakdownFields& currency)
    {
        // The currency is told by the address of the set, not by its content, so callers must pass
        // the shared `inHomeCurrency` object itself; a copy would be captioned as foreign.
        return &currency == &inHomeCurrency ? caption : caption + " v měně";
    }

    Item currencyHeading(const BreakdownFields& currency) const
    {
        if (&currency == &inHomeCurrency)
            return label("Kč", TextStyle::Heading);
        return label([&header = m_breakdown.header] { return header[field::mena]; }, TextStyle::Heading);
    }

    /// An amount that contains the part `rounding` of the document's rounding.
    Field amount(const QString& caption, const Column<Decimal>& column, const Column<Decimal>& rounding) const
    {
        if (!m_view)
            return field(caption, column).width(amountWidth);
        // With a total of 1000 of which 0.40 is rounding, Included gives 1000, Without 999.60 and
        // RoundingAlone 0.40. The view is captured as a pointer, so that a later switch changes
        // the amount without rebuilding the table.
        const auto value = [&header = m_breakdown.header, view = m_view, column, rounding] {
            const Decimal part = *view == RoundingView::Included ? Decimal() : valueOr(header, rounding);
            return *view == RoundingView::RoundingAlone ? part : header[column] - part;
        };
        return shownValue(caption, types::Money, value).width(amountWidth);
    }

    Field plainAmount(const QString& caption, const Column<Decimal>& column) const
    {
        // The rounding view has no effect on these amounts, which show the stored column in both
        // tables.
        return field(caption, column).width(amountWidth).readOnly();
    }

    QString captionOf(const Column<Decimal>& column) const { return m_breakdown.header.table().info(column).caption; }

    /// Whether the document deducts advances, and so keeps the bases that remain apart.
    bool deductsAdvances() const
    {
        // Asked while the table is built, not on each refresh: the column of remaining bases and
        // the rows of advances are there or not for as long as the item lives.
        return m_breakdown.deductsAdvances() && inHomeCurrency.remainingBase.isIn(m_breakdown.header.table());
    }

    /// What a base or tax field of a slot holds, naming the rate of the company's settings.
    QString description(const QString& of, Slot slot) const
    {
        if (slot == Slot::Exempt)
            return "Základ - osvobozeno od daně.";
        if (slot == Slot::Zero)
            return "Základ daně 0%.";
        Company& company = m_breakdown.company;
        // The last branch is reached by SecondReduced alone, since Exempt and Zero have returned
        // above.
        const Decimal rate = slot == Slot::Reduced ? company[nVrkSazDph1]
                             : slot == Slot::Basic ? company[nVrkSazDph2]
                                                   : company[nVrkSazDph3];
        return of + rate.toCzech(0) + "%";
    }

    // The cells must match the heading row of `byRate`: caption, base, tax or a gap in its place,
    // and the remaining base when advances are deducted. A cell added here needs a heading there.
    Items slotLine(const BreakdownFields& currency, Slot slot) const
    {
        TypedBreakdown& breakdown = m_breakdown;
        const QString baseCaption = captionOf(currency.base[slot]);
        Field base = amount(baseCaption, currency.base[slot], currency.baseCorrection[slot])
                         .enabledIf([&breakdown, slot] { return breakdown.edz(slot); })
                         .onLeave([&breakdown, &currency, slot](Editor& editor, const Value&) {
                             // A base that this edit has changed is computed on each leaving, and a tax typed
                             // by hand is asked about again; a base as it was stored is only passed.
                             const Column<Decimal> base = currency.base[slot];
                             // The cast is to a reference, so an editor other than `frmhlav` ends
                             // in std::bad_cast; a table for typing therefore belongs in that
                             // form.
                             if (breakdown.header[base] != dynamic_cast<frmhlav&>(editor).stored()[base])
                                 breakdown.baseTyped(currency, slot);
                         })
                         .tooltip(description("Základ daně ", slot));
        Field remaining =
            amount("Upr.zákl. " + baseCaption, currency.remainingBase[slot], currency.baseCorrection[slot]);
        // In crowns, a foreign document's taxed base that remains may be corrected where the base may be typed. With
        // advances deducted it is balanced against them and the total, so that a correction would not hold: it is
        // shown, not typed.
        if (!m_view && &currency == &inHomeCurrency && isTaxed(slot))
            remaining =
                remaining
                    .enabledIf([&breakdown, slot] {
                        return breakdown.isForeign() && breakdown.edz(slot) && !breakdown.holdsDeductedAdvances();
                    })
                    .onChange([&breakdown] { breakdown.remainingTyped(); });
        else
            remaining = remaining.readOnly();
        const Item caption = label([&breakdown, slot] { return slotCaption(breakdown, slot); });
        if (!isTaxed(slot))
            return deductsAdvances() ? Items{caption, base, gap(), remaining} : Items{caption, base, gap()};

        Field tax = amount(captionOf(currency.tax[slot]), currency.tax[slot], currency.taxCorrection[slot])
                        .enabledIf([&breakdown, slot] { return breakdown.hasTax(slot); })
                        .onChange([&breakdown, &currency, slot] { breakdown.taxTyped(currency, slot); })
                        .tooltip(description("DPH ", slot));
        Items line{caption, base, tax};
        if (deductsAdvances())
            line.push_back(remaining);
        // A document may have no such rate, and then the whole row is hidden. A home base that is
        // not zero keeps it in sight even so, in both currencies' matrices.
        if (slot == Slot::SecondReduced)
            for (Item& cell : line)
                cell = cell.visibleIf([&breakdown, slot] {
                    return !slotCaption(breakdown, slot).isEmpty() ||
                           !breakdown.header[inHomeCurrency.base[slot]].isZero();
                });
        return line;
    }

    Item byRate(const BreakdownFields& currency) const
    {
        std::vector<Items> lines{{currencyHeading(currency), label("Základ"), label("DPH")}};
        if (deductsAdvances())
            lines.front().push_back(label("Upr.zákl."));
        for (const Slot slot : shownSlots)
            lines.push_back(slotLine(currency, slot));
        return Matrix(lines);
    }

    Field advances(const BreakdownFields& currency) const
    {
        const QString caption = named("Zaplacená záloha", currency);
        if (!m_advanceTyped || &currency != &inHomeCurrency)
            return plainAmount(caption, currency.advances);
        // Nothing is deducted only when both the advance and its bases in the slots are zero; a
        // base alone is enough to lock the field.
        const auto deductsNothing = [&breakdown = m_breakdown] {
            return !breakdown.isForeign() && breakdown.header[inHomeCurrency.advances].isZero() &&
                   inHomeCurrency.advanceBase.read(breakdown.header) == SlotAmounts();
        };
        return field(caption, currency.advances)
            .width(amountWidth)
            .enabledIf(deductsNothing)
            .onChange([typed = m_advanceTyped](Editor& editor, const Value&) { typed.call(editor); });
    }

    // The lines must come in the same number and order for either currency, because `totals` pairs
    // them by index.
    Fields totalsIn(const BreakdownFields& currency, const Column<Decimal>& paid) const
    {
        // The remainder ignores the rounding view: with a total of 1210 and 1000 paid it shows
        // 210, even while the total above it is shown without rounding.
        const auto remains = [&header = m_breakdown.header, &currency, paid] {
            return header[currency.total] - header[paid];
        };
        const bool home = &currency == &inHomeCurrency;
        Fields lines{amount(named("K úhradě", currency), currency.total, currency.rounding)
                         .readOnly()
                         .bold()
                         .tooltip(home ? "K úhradě v Kč." : "K úhradě.")};
        if (deductsAdvances())
            lines.insert(lines.end(), {advances(currency),
                                       plainAmount(named("Celkem za FA", currency), currency.totalWithAdvances)});
        // Beside the advances deducted, what was paid is that of the whole invoice.
        const QString paidCaption = deductsAdvances() ? "Celkem zaplaceno" : "Zaplaceno";
        lines.insert(lines.end(), {plainAmount(named(paidCaption, currency), paid)
                                       .tooltip(home ? "Celkem zaplaceno Kč, připadně kurzový rozdíl."
                                                     : "Celkem zaplaceno, připadně kurzový rozdíl."),
                                   shownValue(named("Zbývá", currency), types::Money, remains)
                                       .width(amountWidth)
                                       .tooltip(home ? "Zbývá v Kč." : "Zbývá.")});
        return lines;
    }

    Item totals() const
    {
        const Fields home = totalsIn(inHomeCurrency, field::zaplkcs);
        Fields foreign = totalsIn(inDocumentCurrency, field::zaplcastka);
        const auto rate = [&header = m_breakdown.header] {
            return QString("Měna %1, Kurz %2").arg(header[field::mena], header.shown(field::kurz));
        };
        std::vector<Items> lines{{gap(), currencyHeading(inHomeCurrency), label(rate).visibleIf(isForeign())}};
        for (std::size_t i = 0; i < home.size(); ++i)
            lines.push_back({label(home[i].caption), home[i], foreign[i].visibleIf(isForeign())});
        return Matrix(lines);
    }

    TypedBreakdown& m_breakdown;
    const RoundingView* m_view;
    Action m_advanceTyped;
};

} // namespace

// An empty result means that a taxed slot has no rate to show, which `slotLine` relies on to hide
// the row of the second reduced rate.
QString slotCaption(const TypedBreakdown& breakdown, Slot slot)
{
    if (!isTaxed(slot))
        return slot == Slot::Exempt ? "Osvobozeno" : "0 %";
    const Record& header = breakdown.header;
    const Decimal current = breakdown.rates()[slot];
    QStringList rates;
    if (!current.isZero())
        rates << current.toCzech(current.decimals());
    if (valueOr(header, field::vicesazeb) && !usesEuRates(header)) {
        // The former rate is that of the last day of the year before `uskut`: for a document of
        // May 2024, 31 December 2023. It is left out when zero or equal to the current one, so
        // that an unchanged 21 is not named twice.
        const Decimal former = ratesOn(breakdown.company, Date(header[field::uskut].year() - 1, 12, 31))[slot];
        if (!former.isZero() && former != current)
            rates << former.toCzech(1);
    }
    return rates.isEmpty() ? QString() : rates.join('/') + " %";
}

Item shownBreakdown(TypedBreakdown& breakdown, const RoundingView& view)
{
    // Keeps the address of `view`: pass a variable that lives as long as the item, such as the one
    // that `roundingViewField` edits.
    return BreakdownTable(breakdown, &view, {}).build();
}

Field roundingViewField(RoundingView& view)
{
    return field("Součty", view, types::Choice<RoundingView>)
        .options({{RoundingView::Included, "po zaokrouhlení"},
                  {RoundingView::Without, "před zaokrouhlením"},
                  {RoundingView::RoundingAlone, "jen zaokrouhlení"}})
        .evenWhenReading();
}

Item typedBreakdown(TypedBreakdown& breakdown, const Action& advanceTyped)
{
    // The null view is what makes the fields editable.
    return BreakdownTable(breakdown, nullptr, advanceTyped).build();
}

} // namespace kolt
