/*
 * Describes two code lists: the correspondence types, with a card for their whole tariff, and the
 * postal services. For the first, description() hands the table, key, columns and card to the
 * CodeListEditor base, and frmPosta3 adds only its printing. The second is a bare description that
 * needs no editor class here. The rates edited on the card are the ones that the postage
 * calculation reads.
 */
#include "office/mail/types.h"

#include "app/outputs/print.h"
#include "schema/office.h"

#include <span>

namespace kolt {

namespace {

/// A rate of the tariff with what it is for.
struct Rate {
    // The column serves twice: its caption in the table becomes the text of the limit, and the
    // column itself becomes the input field.
    Column<Decimal> column;
    QString description;
};

// The order here is the order of the rows on the card. A rate added here only becomes editable;
// the postage calculation keeps its own list of bands with their limits.
const Rate weightRates[] = {
    {Posta3::s_do50g, "Sazba Kč/do hmotnosti 50g."},    {Posta3::s_do200g, "Sazba Kč/do hmotnosti 200g."},
    {Posta3::s_do500g, "Sazba Kč/do hmotnosti 500g."},  {Posta3::s_do1kg, "Sazba Kč/do hmotnosti 1 kg."},
    {Posta3::s_do2kg, "Sazba Kč/do hmotnosti 2 kg."},   {Posta3::s_do5kg, "Sazba Kč/do hmotnosti 5 kg."},
    {Posta3::s_do10kg, "Sazba Kč/do hmotnosti 10 kg."}, {Posta3::s_do15kg, "Sazba Kč/do hmotnosti 15 kg."}};
// The last entry is a rate for each further step, not a band, but it is shown as one more row of
// the same matrix.
const Rate moneyOrderRates[] = {{Posta3::s_do200, "Sazba Kč/do částky 200,- Kč."},
                                {Posta3::s_do1000, "Sazba Kč/do částky 1000,- Kč."},
                                {Posta3::s_do5000, "Sazba Kč/do částky 5000,- Kč."},
                                {Posta3::s_do50000, "Sazba Kč/do částky 50000,- Kč."},
                                {Posta3::s_nad50000, "Za každých dalších započatých 10 000Kč."}};

/// A band's limit and its rate, under two column heads.
Item bands(std::span<const Rate> rates, const QString& limitHead)
{
    // The heads form the first row, so each later row needs the same two cells, caption and rate.
    std::vector<Items> lines{{label(limitHead, TextStyle::Quiet), label("Sazba  Kč", TextStyle::Quiet)}};
    for (const Rate& rate : rates)
        lines.push_back(
            {label(Posta3::table().info(rate.column).caption), field(rate.column).width(10).tooltip(rate.description)});
    return Matrix(lines);
}

// The editor is not needed, since the fields are bound to columns alone; the parameter is there to
// fit the card member of CodeList.
Item card(CodeListEditor&)
{
    // clang-format off
    return Stack{
        Form{field(Posta3::typ).tooltip("Typ korespondence."), field(Posta3::nazev).width(40).tooltip("Název.")},
        Row{
            Group{"Poštovní sazby ve vnitřním styku", bands(weightRates, "Do hmotnosti")},
            Group{"Sazby za poštovní poukázky", bands(moneyOrderRates, "Do částky  Kč")},
            Group{"Ceny za zvláštní zacházení se zásilkami", Form{
                field(Posta3::p_zvl).tooltip("Příplatek za zvláštní zacházení."),
                field("Za každý započatý 10 000,- Kč udané ceny\nu zásilek nad 30 000Kč", Posta3::p_za1000)
                    .tooltip("Příplatek za každých 10 000,- Kč udané ceny u zásilek nad 30 000Kč."),
            }},
        },
    };
    // clang-format on
}

CodeList description()
{
    // The overview shows just the code and the name; the rates are seen on the card.
    return {
        .table = &Posta3::table(),
        .area = "Posta",
        .key = Posta3::typ,
        .columns = {field(Posta3::typ), field(Posta3::nazev)},
        .card = card,
        .transferable = true,
    };
}

} // namespace

frmPosta3::frmPosta3(Aplikace& oApp) : CodeListEditor(oApp, description()) {}

void frmPosta3::tisk()
{
    // The overview prints as a list and the card as the tariff of its record. A card without a
    // record prints nothing.
    if (view().isOnOverview())
        DlgTisk(oApp, listOf(*this, " Typ korespondence (výpis)", {Posta3::typ, Posta3::nazev}));
    else if (hasRecord())
        DlgTisk2(oApp, recordCard(" Poštovní sazebník ", header));
}

RegisterLayout correspondenceTypesLayout(frmPosta3& editor)
{
    return codeListLayout(editor);
}

CodeList postalServiceList()
{
    // No columns and no card are given, so those members keep their defaults.
    return {
        .table = &Cispos::table(),
        .area = "Posta",
        .pickerCaption = "Vyhledejte poštovní službu:",
        .key = Cispos::kod,
        .transferable = false,
    };
}

} // namespace kolt
