#include "office/mail/types.h"

#include "app/outputs/print.h"
#include "schema/office.h"

#include <span>

namespace kolt {

namespace {

const Column<Decimal> weightRates[] = {Posta3::s_do50g, Posta3::s_do200g, Posta3::s_do500g, Posta3::s_do1kg,
                                       Posta3::s_do2kg, Posta3::s_do5kg,  Posta3::s_do10kg, Posta3::s_do15kg};
const Column<Decimal> moneyOrderRates[] = {Posta3::s_do200, Posta3::s_do1000, Posta3::s_do5000, Posta3::s_do50000,
                                           Posta3::s_nad50000};

/// A band's limit and its rate, under two column heads.
Item bands(std::span<const Column<Decimal>> rates, const QString& limitHead)
{
    std::vector<Items> lines{{label(limitHead, TextStyle::Quiet), label("Sazba  Kč", TextStyle::Quiet)}};
    for (const Column<Decimal>& rate : rates)
        lines.push_back({label(Posta3::table().info(rate).caption), field(rate).width(10)});
    return Matrix(lines);
}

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
    return {
        .table = &Cispos::table(),
        .area = "Posta",
        .pickerCaption = "Vyhledejte poštovní službu:",
        .key = Cispos::kod,
        .transferable = false,
    };
}

} // namespace kolt
