#include "invoices/issued/advances/page.h"

#include "app/pickers/items.h"
#include "app/vat_type_options.h"
#include "books/vat/tax_advance_slots.h"
#include "invoices/issued/advances/deductions.h"
#include "invoices/issued/rows/pages.h"
#include "ui/grid.h"

namespace kolt {
namespace {

using Z = Poh1dz;

/// An advance may be older than the invoice, so a slot that has no rate now goes by its former one.
QString rateCaption(const Invoice& invoice, Slot slot)
{
    const VatRates rates = usesEuRates(invoice.header)
                               ? invoice.breakdown.rates()
                               : ratesWithFormerOn(invoice.company, invoice.header[field::uskut]);
    if (!isTaxed(slot))
        return slotCaption(invoice.breakdown, slot);
    return rates.all(slot).empty() ? QString() : rates.all(slot).front().toString().replace('.', ',') + " %";
}

Condition isInUse(const Invoice& invoice, Slot slot)
{
    return [&invoice, slot] {
        return !rateCaption(invoice, slot).isEmpty() || !invoice.header[inHomeCurrency.advanceBase[slot]].isZero();
    };
}

Field amount(Invoice& invoice, const QString& caption, const Column<Decimal>& column)
{
    return field(caption, column).width(9).onChange([&invoice, column] { prepocitej(invoice, column); });
}

Field atRate(Invoice& invoice, const QString& kind, const SlotFields& family, Slot slot)
{
    Field cell = field(kind, family[slot]).width(9);
    return cell.captionFrom([&invoice, kind, slot] { return kind + " " + rateCaption(invoice, slot); })
        .visibleIf(isInUse(invoice, slot))
        .onChange([&invoice, column = family[slot], slot] {
            if (slot == Slot::Reduced && invoice.breakdown.rates().jednaSazbaDPH() &&
                !(*invoice.advances.current())[column].isZero() &&
                ratesOn(invoice.company, (*invoice.advances.current())[Z::zaplaceno]).jednaSazbaDPH())
                throw Refusal("V den přijetí zálohy platila jediná sazba DPH. Zadejte částku v základní sazbě.");
            prepocitej(invoice, column);
        });
}

Grid grid(Invoice& invoice)
{
    const Condition isForeign = [&invoice] { return invoice.isForeign(); };
    const auto inThirdCurrency = [&invoice] {
        const QString currency = (*invoice.advances.current())[Z::mena];
        return !isHomeCurrency(invoice.company, currency) && currency != invoice.header[field::mena];
    };
    const auto difference = [](const Record& line) { return advanceInHome.read(line).total() - line[Z::kc]; };
    // A payment carried over from a bank or cash row keeps no rate: it is a rate not given, not a rate of nought.
    const auto withoutRate = [](const Record& line) { return line[Z::kurz].isZero(); };
    // clang-format off
    return Grid(invoice.advances, {
        field("Č.dokladu", Z::dokladdz).onChange([&invoice] { advanceNumberChanged(invoice); })
            .picker(receivedTaxAdvances({}).tooltip, [&invoice](const Value& typed) { pickAdvance(invoice, typed.text()); }),
        field("Přijato", Z::zaplaceno),
        field("Variabilní s.", Z::variabil),
        field("Typ", Z::ex).upperCase().suggestions([] { return vatTypeOptions("POH1"); }),
        field("Celkem Kč", Z::kc).width(11).onChange([&invoice](const Value& former) { drawnAmountChanged(invoice, former); }),
        amount(invoice, "Celkem", Z::fcastka).visibleIf(isForeign)
            .captionFrom([&invoice] { return "Celkem " + invoice.header[field::mena]; }),
        shown("Rozdíl Kč", types::Money, difference).width(8),
        atRate(invoice, "Základ", advanceInHome.base, Slot::Basic),
        atRate(invoice, "Základ", advanceInHome.base, Slot::Reduced),
        atRate(invoice, "Základ", advanceInHome.base, Slot::SecondReduced),
        atRate(invoice, "Dan", advanceInHome.tax, Slot::Basic),
        atRate(invoice, "Dan", advanceInHome.tax, Slot::Reduced),
        atRate(invoice, "Dan", advanceInHome.tax, Slot::SecondReduced),
        amount(invoice, "Základ 0.", Z::zaklad0),
        amount(invoice, "Základ osv.", Z::zakladosv),
        field("Měna", Z::mena).upperCase(),
        field("Kurz", Z::kurz).width(7).blankIf(withoutRate),
        field("Částka CM", Z::castka).width(9).enabledIf(inThirdCurrency),
    });
    // clang-format on
}

Item sums(const Invoice& invoice, const BreakdownFields& currency)
{
    const auto heading = [&invoice, &currency] {
        return &currency == &inHomeCurrency ? "Záloha Kč" : "Záloha " + invoice.header[field::mena];
    };
    const auto sum = [](const Column<Decimal>& column) -> Item { return field("", column).readOnly(); };
    std::vector<Items> lines{{gap(), label("Základ"), label("DPH")}};
    for (const Slot slot : {Slot::Exempt, Slot::Zero, Slot::Reduced, Slot::SecondReduced, Slot::Basic}) {
        Items line{label([&invoice, slot] { return rateCaption(invoice, slot); }), sum(currency.advanceBase[slot])};
        if (isTaxed(slot))
            line.push_back(sum(currency.advanceTax[slot]));
        for (Item& cell : line)
            cell = cell.visibleIf(isInUse(invoice, slot));
        lines.push_back(line);
    }
    lines.push_back({label(heading), field("", currency.advances).captionFrom(heading).readOnly().bold()});
    return Matrix(lines);
}

} // namespace

Page advancesPage(Invoice& invoice)
{
    // clang-format off
    const Stack content{
        invoiceEcho(),
        grid(invoice).enabledIf([&invoice] { return !invoice.lJeVeet(); }),
        Row{
            sums(invoice, inHomeCurrency),
            sums(invoice, inDocumentCurrency).visibleIf([&invoice] { return invoice.isForeign(); }),
            gap(),
        },
    };
    // clang-format on
    return {.caption = "Zá&lohy", .content = content, .rows = &invoice.advances, .enabled = [&editor = invoice.editor] {
                return editor.company.oUPrava.Muzu_tam(editor.cPristup);
            }};
}

} // namespace kolt
