/*
 * Describes the list of goods groups with a card and a page of repricing rules. The rules lie in
 * numbered columns of the same record, three to each price group; the repricings table maps a
 * group's number to its columns, and the page draws one matrix line from each entry. The constant
 * lastPriceGroup ties together the size of the table, the loop over the lines and the highest
 * source group a user may enter.
 */
#include "registers/lists/lists.h"

#include "schema/code_lists.h"

namespace kolt {

namespace {

constexpr int lastPriceGroup = 6;

const QString noCode = "Skupina nemůže být prázdná!";

/// The columns that say how one price group is repriced.
struct Repricing {
    Column<QString> source;
    Column<QString> method;
    Column<Decimal> percent;
};

// The entries stand in the order of the price groups, starting with group 1. Group 0 has no
// columns here, though it may be named as a source.
constexpr Repricing repricings[lastPriceGroup] = {
    {Ciszbo::puvcensk1, Ciszbo::prec1, Ciszbo::proc1}, {Ciszbo::puvcensk2, Ciszbo::prec2, Ciszbo::proc2},
    {Ciszbo::puvcensk3, Ciszbo::prec3, Ciszbo::proc3}, {Ciszbo::puvcensk4, Ciszbo::prec4, Ciszbo::proc4},
    {Ciszbo::puvcensk5, Ciszbo::prec5, Ciszbo::proc5}, {Ciszbo::puvcensk6, Ciszbo::prec6, Ciszbo::proc6},
};

Field goodsType()
{
    using enum GoodsType;
    const Options types{
        {Material, "Materiál"}, {Goods, "Zboží"},     {Product, "Výrobek"}, {WorkInProgress, "Nedokončená výroba"},
        {Animals, "Zvířata"},   {Packaging, "Obaly"}, {Services, "Výkony"}};
    return field(Ciszbo::matzbovyr).options(types).radio().tooltip("Typ skupiny");
}

Item card(CodeListEditor& editor)
{
    return Form{
        editor.keyField("Skupina").required(noCode, "Skupiny zboží"),
        field(Ciszbo::nazev).width(40),
        goodsType(),
        field("Nezahrnovat do výpočtu přirážky / slevy  při fakturaci", Ciszbo::zamezslevu)
            .tooltip("zahrnovat/nezahrnovat do výpočtu přirážky"),
    };
}

Items repricingLine(CodeListEditor& editor, int priceGroup)
{
    const Repricing& columns = repricings[priceGroup - 1];
    // The column is copied into the handler, which runs after this function has ended. A source of
    // 6 passes and 7 is refused; an empty one reads as 0 and may stay blank.
    const auto checkSource = [&editor, source = columns.source] {
        if (editor.header[source].toInt() > lastPriceGroup)
            throw Refusal("Cenové skupiny mohou být nabývat hodnot 0-6!");
    };
    const Options methods{
        {QString(), ""}, {"X", "X  Přecenění zadaným procentem"}, {"K", "K  Přecenění přirážkou z karty"}};
    return {label(QString("%1.").arg(priceGroup)), field(columns.source).onLeave(checkSource),
            field(columns.method).options(methods).width(32).opensWhenEmpty(), field(columns.percent)};
}

std::vector<Page> repricingPage(CodeListEditor& editor)
{
    // The heading has four cells to match the four that repricingLine returns: number, source,
    // method and percent. A cell added to one has to be added to the other.
    std::vector<Items> lines{{label(""), label("Pův. cen. skupina"), label("Způs. přecenění"), label("%")}};
    for (int priceGroup = 1; priceGroup <= lastPriceGroup; ++priceGroup)
        lines.push_back(repricingLine(editor, priceGroup));
    const Stack content{
        Row{field(Ciszbo::skuzbo).readOnly(), field(Ciszbo::nazev).width(40).readOnly()},
        Matrix(lines),
        Row{field("Zaokrouhlit na", Ciszbo::desmist), label("desetinných míst")},
    };
    return {{"Př&ecenění", content}};
}

} // namespace

// A new group starts as Material, so the radio buttons on the card have a choice from the
// beginning.
CodeList ciszbo()
{
    return {
        .table = &Ciszbo::table(),
        .area = "CisObch",
        .key = Ciszbo::skuzbo,
        .emptyKey = noCode,
        .duplicateKey = "Tato skupina byla již do číselníku zapsána!",
        .warningTitle = "Skupiny zboži",
        .columns = {field(Ciszbo::skuzbo), field(Ciszbo::nazev)},
        .card = card,
        .furtherPages = repricingPage,
        .defaults = [](Record& group) { group.set(Ciszbo::matzbovyr, GoodsType::Material); },
        .hiddenTools = {Tool::hledej, Tool::filtr},
        .transferable = true,
        .printTitle = "Číselník skupin zboží a výkonů",
    };
}

} // namespace kolt
