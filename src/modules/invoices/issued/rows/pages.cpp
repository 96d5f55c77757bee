#include "invoices/issued/rows/pages.h"

#include "app/pickers/codes.h"
#include "books/discounts.h"
#include "invoices/issued/advances/deductions.h"
#include "invoices/issued/rows/fields.h"
#include "schema/code_lists.h"
#include "ui/grid.h"

namespace kolt {
namespace {

using R = Poh1r;

QString amountCaption(const Record& header)
{
    return (header[Poh1::radkycizi] ? header[Poh1::mena] : "Kč") + (header[Poh1::lsdph] ? " s DPH" : " bez DPH");
}

Field cardType(const QString& caption)
{
    return shown(caption, types::Integer(1), [](const Record& row) { return static_cast<int>(row[R::typ]); })
        .tooltip("Typ karty");
}

Grid grid(RowEntry& entry)
{
    const Invoice& invoice = entry.invoice;
    const RowFields row(entry);
    const Condition hasItems = [&invoice] { return !invoice.textova(); };
    const Condition hasCards = [&invoice] { return !invoice.textova() && !invoice.cenikovamala(); };
    const auto nameCaption = [&invoice] { return invoice.textova() || invoice.cenikovamala() ? "Text" : "Název"; };
    const auto priceCaption = [&invoice] { return invoice.cenikovamala() ? "Cena za MJ" : "Cena po slevě"; };
    // A row posts to the accounts of the invoice's kind unless it names its own: empty columns are shown only while
    // they may be filled.
    const Condition namesAccounts = [&invoice] {
        return invoice.editor.isEditing() || std::ranges::any_of(invoice.rows.records, [](const Record& shown) {
                   return !shown[R::md].isEmpty() || !shown[R::d].isEmpty();
               });
    };
    const QString ofKind = "Prázdný účet řádku znamená účet podle druhu dokladu; kam řádek jde, ukazuje Zaúčtování.";
    // clang-format off
    return Grid(invoice.rows, {
        field("Poř.č.", R::pc).width(3).readOnly(),
        row.warehouse().visibleIf(hasCards),
        cardType("TK").blankIf(isComponentRow).visibleIf(hasItems),
        row.code().width(12).visibleIf(hasItems),
        row.name().captionFrom(nameCaption),
        row.unit("Měr.j.").width(4).visibleIf(hasItems),
        row.quantity("Počet").width(10).visibleIf(hasItems),
        row.priced("Cena po slevě", R::cenapjs, PriceSource::CenaPJS).captionFrom(priceCaption)
            .blankIf(isComponentRow).visibleIf(hasItems),
        row.rate().blankIf(isComponentRow),
        row.priced("+/- %", R::sleva, PriceSource::Sleva).decimals(1).width(5).visibleIf(hasCards),
        row.priced("Kč", R::kcs, PriceSource::Cenarad).blankIf(isComponentRow)
            .captionFrom([&invoice] { return amountCaption(invoice.header); }),
        row.account("MD", R::md).visibleIf(namesAccounts).tooltip(ofKind),
        row.account("D", R::d).visibleIf(namesAccounts).tooltip(ofKind),
        field("K zaúčtování", R::kcraduct).readOnly(),
        field("Sériové číslo", R::sn).width(12).enabledIf(row.when(&RowEntry::serialNumberIsOpen)).visibleIf(hasCards),
        field("Objednávka", R::objednavka).width(10).readOnly().visibleIf(hasCards),
        field("Výdejka", R::vydejka).width(10).readOnly().visibleIf(hasCards),
        row.vatType(),
        row.coded("Kód PDP", R::predapo, reverseChargeCodes()).width(5).tooltip("Harmonizovaný kód popisu."),
        row.coded("Aktivita", R::aktivita, activities()).width(7),
        row.coded("Středisko", R::stredisko, centres()),
        row.changeType("ZměnaMD", R::typzmenymd),
        row.changeType("Změna D", R::typzmenyd),
        row.coded("Obchodník", R::oscislo, employees()).width(7),
        field("Smlouva", R::smlouva).width(10),
    }).color([](const Record& shown) { return isComponentRow(shown) ? QColor(Qt::red) : QColor(); });
    // clang-format on
}

Item detail(RowEntry& entry)
{
    const Invoice& invoice = entry.invoice;
    const RowFields row(entry);
    const auto fixed = [](const QString& caption, const AnyColumn& column) {
        return field(caption, column).readOnly();
    };
    const auto ofReturn = [&row](const QString& caption, const AnyColumn& column) {
        return field(caption, column).width(14).enabledIf(row.when(&RowEntry::isReturn));
    };
    const auto isReverseCharge = [&invoice] {
        return invoice.header[Poh1::ex] == "ZZ" ||
               (!invoice.rows.isEmpty() && (*invoice.rows.current())[R::ex] == "ZZ");
    };
    // clang-format off
    return Group{"Detail řádku", Row{
        Form{
            Row{row.warehouse(), cardType("Typ")},
            fixed("Označení", R::material).width(22),
            fixed("Původní označení", R::puvozn).width(22),
            fixed("Název", R::nazev).width(22),
            row.unit("MJ prodej").enabledIf([&invoice] { return !invoice.textova(); }),
            row.quantity("Množství [PJ]"),
            Row{fixed("Cena [PJ]", R::cena), fixed("C. sk.", R::censkup)},
            row.priced("+/-  %", R::sleva, PriceSource::Sleva).decimals(1),
            row.priced("Cena [PJ] po slevě", R::cenapjs, PriceSource::CenaPJS),
        },
        Form{
            row.priced("Cena za řádek po sl.", R::kcs, PriceSource::Cenarad),
            row.rate(),
            fixed("Cena za řádek", R::cenarad),
            fixed("K zaúčtování", R::kcraduct),
            fixed("Sleva [PJ] absol.", R::slevamjp),
            fixed("Sleva za řád. absol.", R::slevarad),
            fixed("Kód slevy", R::kodslevy),
            fixed("Spot. daň [PJ]", R::spotdanpj),
            fixed("Spot. daň za řádek", R::spotdanrad),
        },
        Form{
            row.coded("Středisko", R::stredisko, centres()),
            row.coded("Zakázka", R::zakazka, jobs()),
            row.coded("Aktivita", R::aktivita, activities()),
            row.coded("Obchodník", R::oscislo, employees()),
            row.account("MD", R::md),
            row.account("D", R::d),
            row.changeType("Zm. MD", R::typzmenymd),
            row.changeType("Zm. D", R::typzmenyd),
            row.coded("Kód PDP", R::predapo, reverseChargeCodes()).width(10).visibleIf(isReverseCharge),
        },
        Form{
            field("Poznámka", R::poznamka).width(20).lines(2).enabledIf(row.when(&RowEntry::codesAreOpen)),
            ofReturn("Sériové číslo", R::sn),
            ofReturn("Šarže", R::sarze),
            ofReturn("Umístění", R::umisteni),
            ofReturn("Expirace", R::expirace),
            field("Objednávka odběratele", R::objodber).width(20),
            field("Smlouva odběratele", R::smlouva).width(20),
            fixed("Netisknout slevu", R::tiskslevy),
        },
    }}.of(invoice.rows);
    // clang-format on
}

Item discountAndFlags(RowEntry& entry)
{
    Invoice& invoice = entry.invoice;
    const auto typed = [&entry](const char* kind) { return [&entry, kind] { entry.discountTyped(kind); }; };
    const auto converts = [&invoice] {
        return invoice.editor.luloz() && invoice.header[Poh1::radkycizi] && !invoice.textova();
    };
    // clang-format off
    return Row{
        Row{
            field("Přirážka", Poh1::prirazka).width(14)
                .options(optionsFrom(Cisslev::rucni == 0, Cisslev::prirazka, Cisslev::nazev))
                .onChange([&entry] { entry.discountChosen(); }),
            field("%", Poh1::prirazkapr).width(7).range(-999, 9999).onChange(typed(discountKind::typedPercent)),
            field("částkou", Poh1::prirazkaab).width(12).onChange(typed(discountKind::typedAmount)),
        }.enabledIf([&entry] { return entry.discountIsOpen(); }),
        field("Ceny včet. DPH", Poh1::lsdph).readOnly(),
        field("Přepočet z CZK", invoice.lCMzCZK, types::Flag).visibleIf(converts),
        gap(),
        roundingViewField(entry.roundingView),
    };
    // clang-format on
}

} // namespace

Item invoiceEcho()
{
    return Row{field("Č.faktury", Poh1::doklad).readOnly(), field("Odběratel", Poh1::nazodb).width(40).readOnly(),
               field("Var.symbol", Poh1::variabil).readOnly()};
}

Page rowsPage(RowEntry& entry)
{
    Invoice& invoice = entry.invoice;
    const auto toggleDetail = [&entry] {
        entry.DetailRad = !entry.DetailRad;
        entry.invoice.editor.view().showRows(entry.invoice.rows);
    };
    // clang-format off
    const Stack content{
        Row{invoiceEcho(), gap(),
            Button("D&etail řádku", toggleDetail).icon("zoom-in").tooltip("Přepnutí mezi řádky a detailem řádku.")
                .evenWhenReading()},
        grid(entry).visibleIf([&entry] { return !entry.DetailRad; }),
        detail(entry).visibleIf([&entry] { return entry.DetailRad; }),
        discountAndFlags(entry),
        shownBreakdown(invoice.breakdown, entry.roundingView),
    };
    // clang-format on
    return {.caption = "Řá&dky", .content = content, .rows = &invoice.rows, .enabled = [&invoice] {
                return !invoice.isWithoutRows();
            }};
}

Page breakdownPage(Invoice& invoice)
{
    const Item table = typedBreakdown(invoice.breakdown, [&invoice] { deductTypedAdvance(invoice); });
    return {.caption = "&Rozpis",
            .content = Stack{invoiceEcho(), table.enabledIf([&invoice] { return !invoice.lJeVeet(); })},
            .enabled = [&invoice] { return invoice.lupravarozpisu(); }};
}

} // namespace kolt
