/*
 * Lays out the page of the rows and the page of the breakdown. The grid and the detail panel work
 * on the same rows and take their editable fields largely from RowFields, so a rule changed there
 * acts in both, and entry.DetailRad decides which of the two is visible. Conditions and captions
 * given as lambdas refer to the entry and the invoice and are evaluated later, so both have to
 * outlive the pages. Plain values taken from the profile, such as a tooltip, are read once, while
 * the page is being built.
 */
#include "invoices/issued/rows/pages.h"

#include "app/pickers/codes.h"
#include "books/totals/discounts.h"
#include "books/vat/vat_document_type.h"
#include "invoices/issued/advances/deductions.h"
#include "invoices/issued/rows/fields.h"
#include "schema/code_lists.h"
#include "ui/grid.h"

namespace kolt {
namespace {

// Rows in a currency with mena EUR and without lsdph give "EUR bez DPH", and rows in crowns with
// lsdph give "Kč s DPH".
QString amountCaption(const Record& header)
{
    return (header[field::radkycizi] ? header[field::mena] : "Kč") + (header[field::lsdph] ? " s DPH" : " bez DPH");
}

// The value is computed from typ instead of being bound to the column, so the cell shows the
// number behind the enum and offers nothing to edit.
Field cardType(const QString& caption)
{
    return shown(caption, types::Integer(1), [](const Record& row) { return static_cast<int>(row[field::typ]); })
        .tooltip("Typ karty");
}

Grid grid(RowEntry& entry)
{
    const Invoice& invoice = entry.invoice;
    const RowFields row(entry);
    // A textova invoice drops the columns that need an item, such as code, unit, count and unit
    // price, and keeps the name, the rate and the amount. The small price list has items but no
    // stock cards, so it loses only what hasCards guards: warehouse, percentage, serial number,
    // order and delivery note.
    const Condition hasItems = [&invoice] { return !invoice.textova(); };
    const Condition hasCards = [&invoice] { return !invoice.textova() && !invoice.cenikovamala(); };
    const auto nameCaption = [&invoice] { return invoice.textova() || invoice.cenikovamala() ? "Text" : "Název"; };
    // The percentage column is hidden for the small price list, so its price goes by a caption
    // that speaks of no discount.
    const auto priceCaption = [&invoice] { return invoice.cenikovamala() ? "Cena za MJ" : "Cena po slevě"; };
    // A row posts to the accounts of the invoice's kind unless it names its own: empty columns are shown only while
    // they may be filled.
    const Condition namesAccounts = [&invoice] {
        // Both account columns share this test, so a single row with only md filled brings up MD
        // and D alike. While the invoice is only read and no row names an account, both are
        // hidden.
        return invoice.editor.isEditing() || std::ranges::any_of(invoice.rows.records, [](const Record& shown) {
                   return !shown[field::md].isEmpty() || !shown[field::d].isEmpty();
               });
    };
    const QString ofKind = "Prázdný účet řádku znamená účet podle druhu dokladu; kam řádek jde, ukazuje Zaúčtování.";
    // An advance invoice's rows are only asked for: they are not posted, issued or contracted one by one, and their
    // cost objects are on the row's detail.
    const Condition ofInvoices = [&invoice] { return invoice.profile.deductions != nullptr; };
    // clang-format off
    return Grid(invoice.rows, {
        field("Poř.č.", field::pc).width(3).readOnly(),
        row.warehouse().visibleIf(hasCards),
        cardType("TK").blankIf(isComponentRow).visibleIf(hasItems),
        row.code().width(12).visibleIf(hasItems).tooltip("Označení materiálu (zboží, výrobku, výkonu)."),
        row.name().captionFrom(nameCaption).tooltip("Název materiálu (zboží, výrobku, výkonu) nebo text."),
        row.unit("Měr.j.").width(4).visibleIf(hasItems).tooltip("Měrná jednotka."),
        row.quantity("Počet").width(10).visibleIf(hasItems).tooltip("Množství."),
        row.priced("Cena po slevě", field::cenapjs, PriceSource::CenaPJS).captionFrom(priceCaption)
            .blankIf(isComponentRow).visibleIf(hasItems).tooltip("Cena za jednotku po slevě."),
        row.rate(RateEntry::Grid).blankIf(isComponentRow).tooltip("Sazba DPH (%)."),
        row.priced("+/- %", field::sleva, PriceSource::Sleva).decimals(1).width(5).visibleIf(hasCards)
            .tooltip("Sleva (%)."),
        row.priced("Kč", field::kcs, PriceSource::Cenarad).blankIf(isComponentRow)
            .captionFrom([&invoice] { return amountCaption(invoice.header); }).tooltip("Částka Kč."),
        row.account("MD", field::md).visibleIf(namesAccounts).visibleIf(ofInvoices).tooltip(ofKind),
        row.account("D", field::d).visibleIf(namesAccounts).visibleIf(ofInvoices).tooltip(ofKind),
        field("K zaúčtování", field::kcraduct).readOnly().visibleIf(ofInvoices),
        field("Sériové číslo", field::sn).width(12).enabledIf(row.when(&RowEntry::serialNumberIsOpen)).visibleIf(hasCards),
        field("Objednávka", field::objednavka).width(10).readOnly().visibleIf(hasCards).visibleIf(ofInvoices),
        field("Výdejka", field::vydejka).width(10).readOnly().visibleIf(hasCards).visibleIf(ofInvoices),
        row.vatType().visibleIf(ofInvoices),
        row.coded("Kód PDP", field::predapo, reverseChargeCodes()).width(5).tooltip(invoice.profile.words.reverseCharge),
        row.coded("Aktivita", field::aktivita, activities()).width(7).visibleIf(ofInvoices),
        row.coded("Středisko", field::stredisko, centres()).visibleIf(ofInvoices),
        row.changeType("ZměnaMD", field::typzmenymd).visibleIf(ofInvoices),
        row.changeType("Změna D", field::typzmenyd).visibleIf(ofInvoices),
        row.coded("Obchodník", field::oscislo, employees()).width(7),
        field("Smlouva", field::smlouva).width(10).visibleIf(ofInvoices),
    }).color([](const Record& shown) { return isComponentRow(shown) ? QColor(Qt::red) : QColor(); });
    // clang-format on
}

// Shows one row at a time, with more of its columns than the grid has. Sums that completeSums
// derives, such as cenarad and slevarad, are read-only here, since the next recomputation would
// overwrite them. The profile chooses the place passed with the rate: detailRatesOfItsDay gives
// AdvancePanel, otherwise it is Panel, and rateChanged receives that value.
Item detail(RowEntry& entry)
{
    const Invoice& invoice = entry.invoice;
    const RowFields row(entry);
    const auto fixed = [](const QString& caption, const AnyColumn& column) {
        return field(caption, column).readOnly();
    };
    // These fields open by isReturn, while the grid opens its serial number by serialNumberIsOpen.
    // The reference to the local row is used only while the panel is being built; the condition
    // that when() returns holds the entry itself.
    const auto ofReturn = [&row](const QString& caption, const AnyColumn& column) {
        return field(caption, column).width(14).enabledIf(row.when(&RowEntry::isReturn));
    };
    // Either the header or the current row is enough, so a single reverse charge row on an
    // otherwise ordinary invoice shows its code field when the user stands on it. The test for
    // empty rows protects the dereferencing of the current row.
    const auto isReverseCharge = [&invoice] {
        return vatTypeOf(invoice.header) == VatDocumentType::reverseCharge() ||
               (!invoice.rows.isEmpty() && vatTypeOf(*invoice.rows.current()) == VatDocumentType::reverseCharge());
    };
    // clang-format off
    return Group{"Detail řádku", Row{
        Form{
            Row{row.warehouse(), cardType("Typ")},
            fixed("Označení", field::material).width(22),
            fixed("Původní označení", field::puvozn).width(22),
            fixed("Název", field::nazev).width(22),
            row.unit("MJ prodej").enabledIf([&invoice] { return !invoice.textova(); }),
            row.quantity("Množství [PJ]"),
            Row{fixed("Cena [PJ]", field::cena), fixed("C. sk.", field::censkup)},
            row.priced("+/-  %", field::sleva, PriceSource::Sleva).decimals(1),
            row.priced("Cena [PJ] po slevě", field::cenapjs, PriceSource::CenaPJS),
        },
        Form{
            row.priced("Cena za řádek po sl.", field::kcs, PriceSource::Cenarad),
            row.rate(invoice.profile.detailRatesOfItsDay ? RateEntry::AdvancePanel : RateEntry::Panel),
            fixed("Cena za řádek", field::cenarad),
            fixed("K zaúčtování", field::kcraduct),
            fixed("Sleva [PJ] absol.", field::slevamjp),
            fixed("Sleva za řád. absol.", field::slevarad),
            fixed("Kód slevy", field::kodslevy),
            fixed("Spot. daň [PJ]", field::spotdanpj),
            fixed("Spot. daň za řádek", field::spotdanrad),
        },
        Form{
            row.coded("Středisko", field::stredisko, centres()),
            row.coded("Zakázka", field::zakazka, jobs()),
            row.coded("Aktivita", field::aktivita, activities()),
            row.coded("Obchodník", field::oscislo, employees()),
            row.account("MD", field::md),
            row.account("D", field::d),
            row.changeType("Zm. MD", field::typzmenymd),
            row.changeType("Zm. D", field::typzmenyd),
            row.coded("Kód PDP", field::predapo, reverseChargeCodes()).width(10).visibleIf(isReverseCharge),
        },
        Form{
            field("Poznámka", field::poznamka).width(20).lines(2).enabledIf(row.when(&RowEntry::codesAreOpen)),
            ofReturn("Sériové číslo", field::sn),
            ofReturn("Šarže", field::sarze),
            ofReturn("Umístění", field::umisteni),
            ofReturn("Expirace", field::expirace),
            field("Objednávka odběratele", field::objodber).width(20),
            field("Smlouva odběratele", field::smlouva).width(20),
            fixed("Netisknout slevu", field::tiskslevy),
        },
    }}.of(invoice.rows);
    // clang-format on
}

Item discountAndFlags(RowEntry& entry)
{
    Invoice& invoice = entry.invoice;
    // The percentage and the amount share this handler, and kind tells discountTyped which of them
    // was entered. Only the pointer is captured, so the text behind it has to live as long as the
    // page, as a constant does.
    const auto typed = [&entry](const char* kind) { return [&entry, kind] { entry.discountTyped(kind); }; };
    // The flag is bound straight to invoice.lCMzCZK, which ItemEntry reads when it looks up an
    // item and zmenradkyodb when it reprices the rows. It is offered only while luloz() holds and
    // the rows are in a currency, and not on a textova invoice.
    const auto converts = [&invoice] {
        return invoice.editor.luloz() && invoice.header[field::radkycizi] && !invoice.textova();
    };
    // clang-format off
    return Row{
        Row{
            field("Přirážka", field::prirazka).width(14)
                .options(optionsFrom(Cisslev::rucni == 0, Cisslev::prirazka, Cisslev::nazev))
                .onChange([&entry] { entry.discountChosen(); }),
            field("%", field::prirazkapr).width(7).range(-999, 9999).onChange(typed(discountKind::typedPercent)),
            field("částkou", field::prirazkaab).width(12).onChange(typed(discountKind::typedAmount)),
        }.enabledIf([&entry] { return entry.discountIsOpen(); }),
        field("Ceny včet. DPH", field::lsdph).readOnly(),
        field("Přepočet z CZK", invoice.lCMzCZK, types::Flag).visibleIf(converts),
        gap(),
        roundingViewField(entry.roundingView),
    };
    // clang-format on
}

} // namespace

// Heads both the page of the rows and that of the breakdown. It only identifies the invoice, so
// each field is read-only.
Item invoiceEcho()
{
    return Row{field("Č.faktury", field::doklad).readOnly(), field("Odběratel", field::nazodb).width(40).readOnly(),
               field("Var.symbol", field::variabil).readOnly()};
}

// The grid and the detail panel are both built at once, and the button merely flips which of them
// is visible. The button also works while the invoice is only being read, since it changes no data
// of the invoice.
Page rowsPage(RowEntry& entry)
{
    Invoice& invoice = entry.invoice;
    const auto toggleDetail = [&entry] {
        entry.DetailRad = !entry.DetailRad;
        // Called after the flip, so that the view goes to the rows in the part that has just
        // become visible.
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

// The form of the heading is settled once, from the profile, while the conditions on the table,
// the label and the page are lambdas that follow the invoice as it changes.
Page breakdownPage(Invoice& invoice)
{
    // The callback passes the invoice to deductTypedAdvance, which ties figures typed into the
    // breakdown to the deduction of advances.
    const Item table = typedBreakdown(invoice.breakdown, [&invoice] { deductTypedAdvance(invoice); });
    // An advance invoice's breakdown names its currency and rate also in crowns.
    const Item heading =
        invoice.profile.deductions
            ? invoiceEcho()
            : Item(Row{invoiceEcho(), field("Měna", field::mena).readOnly(), field("Kurz", field::kurz).readOnly()});
    // The note needs both a profile without deductions and a header marked oldverze, so it does
    // not appear on an ordinary issued invoice even if that flag is set.
    const Item olderData =
        label("Načteno z PEL/LAN nebo verze KOLTA před r. 2006", TextStyle::Quiet).visibleIf([&invoice] {
            return !invoice.profile.deductions && invoice.header[field::oldverze];
        });
    // Two separate rules apply: lupravarozpisu() opens the page as a whole, while lJeVeet()
    // disables only the table. The page can therefore be open with its figures locked.
    return {.caption = "&Rozpis",
            .content = Stack{heading, table.enabledIf([&invoice] { return !invoice.lJeVeet(); }), olderData},
            .enabled = [&invoice] { return invoice.lupravarozpisu(); }};
}

} // namespace kolt
