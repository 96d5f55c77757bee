/*
 * Describes the window of the asset cards: the columns of its list, five pages, two buttons and
 * the colour of a row, all tied to one frmMaj1 editor. cardsLayout calls the page builders once
 * and puts their results together. The fields are bound to columns of Maj1, and in the two grids
 * to columns of Maj1z and Maj1r; the arithmetic and checks stay in frmMaj1, whose methods are
 * attached to the leaving or changing of a field. Several lambdas keep a reference to the editor,
 * so it must outlive the layout.
 */
#include "assets/cards/window.h"
#include "app/pickers/codes.h"
#include "company/keys/edition.h"
#include "schema/assets.h"
#include "schema/code_lists.h"
#include "schema/jobs.h"
#include "schema/references.h"

namespace kolt {

namespace {

// Light blue marks the cards with a disposal date; the background callback in cardsLayout decides
// which they are.
const QColor disposedBackground(220, 220, 255);

// One shared width keeps the tax and accounting amounts in line in their matrix. The columns of
// the grids and of the list use plain field() instead.
Field amount(const QString& caption, const Column<Decimal>& column)
{
    return field(caption, column).width(16);
}

// Stands on top of the four pages after the first, so that the user still sees which card is open.
// It is read-only because the number and the name are edited on the first page, where inventLeft
// and the check for an empty name are attached.
Item heading()
{
    return Row{field("Inv.číslo", Maj1::invent).readOnly(), field("Název", Maj1::nazev).readOnly(), gap()};
}

// clang-format off
Item cardPage(frmMaj1& editor)
{
    // The first part of a pair is the code kept in Maj1::vztah, the second the text on offer: a
    // rented asset is stored as "P" and reads "pronajatý". Cards already stored hold these
    // letters, so changing one would leave them with a code that has no text.
    const Options relations{{"", "nevyplněno"}, {"V", "vlastní"}, {"S", "ve spoluvlastnictví"},
                            {"P", "pronajatý"}, {"M", "pronajímaný"}};
    // In the accounting edition the job is typed: there is no job register to pick from.
    Field job = editor.company[llParKoltUcto] ? field("Zak.", Maj1::zakazka) : lookup(field("Zak.", Maj1::zakazka), jobs());
    // Whether the job is typed or looked up was settled just above, when the page is built, so a
    // later change of llParKoltUcto needs a new layout. In the price matrix only the two
    // acquisition prices can be typed: the tax price is handled by taxPriceLeft when the field is
    // left, the accounting one by vypzustatk on change. Maj1::zhod_kcs stands under both tax and
    // accounting, so a revaluation of 5000 shows in both, while the prices, accumulated
    // depreciation and residual values have a column for each.
    return Row{
        Stack{
            Form{
                field("Inventární číslo", Maj1::invent).onLeave(&frmMaj1::inventLeft),
                field("Název", Maj1::nazev).width(40).required("Název nemůže být prázdný!", frmMaj1::title),
                field("Třída", Maj1::trida).width(40).options(optionsFrom(Majtri::table(), Majtri::trida, Majtri::nazev)),
                lookup(field("Pol.saz.", Maj1::jkpov), {"CisSaz", Cissaz::jkpov, "Vyhledání položky sazebníku."}),
                Row{field("Dodavatel", Maj1::icodod).onLeave(&frmMaj1::supplierNumberLeft)
                        .picker("Vyhledání firmy v Číselníku organizací.", [&editor] { editor.pickSupplier(); }),
                    field("", Maj1::nazdod).width(30).onLeave(&frmMaj1::supplierNameLeft)},
                field("Odpis.skupina", Maj1::skupina).width(40)
                    .options(optionsFrom(Majsku::table(), Majsku::skupina, Majsku::nazev))
                    .onChange(&frmMaj1::groupChosen),
            },
            Group{"", Matrix{
                {label(""), label("Datum"), label("Doklad/způsob")},
                {label("Pořízení"), field("Pořízení", Maj1::datpor), field("Doklad pořízení", Maj1::dokpor)},
                {label("Uvedení do provozu"), field("Uvedení do provozu", Maj1::datuved).onLeave(&frmMaj1::inUseDateLeft),
                 field("Doklad uvedení", Maj1::dokuved)},
                {label("Vyřazení"), field("Vyřazení", Maj1::datvyr).onLeave(&frmMaj1::disposalDateLeft),
                 field("Doklad vyřazení", Maj1::dokvyr)},
            }},
            // The keyboard passes over the centre, the job and the activity while their lists are empty.
            Form{
                field("Vztah k maj.", Maj1::vztah).options(relations).opensWhenEmpty(),
                lookup(field("Středisko", Maj1::stred), centres()).passedOverIf(holdsNothing(Cisstred::table())),
                job.passedOverIf(holdsNothing(Zak1::table())),
                lookup(field("Aktiv.", Maj1::aktivita), activities()).passedOverIf(holdsNothing(Cisakt::table())),
                field("Umístění", Maj1::umisteni).width(40),
                field("Uživatel", Maj1::uzivatel).width(40),
                field("Poznámka", Maj1::poznamka).width(40),
            },
        },
        Stack{
            Group{"", Matrix{
                {label(""), label("Daň.odpisy"), label("Účet.odpisy"), label("Datum")},
                {label("Pořizovací cena"),
                 amount("Pořizovací cena", Maj1::porizov).onLeave(&frmMaj1::taxPriceLeft),
                 amount("Účet.pořizov.cena", Maj1::ucporizov).onChange(&frmMaj1::vypzustatk), gap()},
                {label("Tech.zhodnocení"), amount("Tech.zhodnocení", Maj1::zhod_kcs).readOnly(),
                 amount("Tech.zhodnocení", Maj1::zhod_kcs).readOnly(), field("Datum zhodnocení", Maj1::zhod_dat).readOnly()},
                {label("Oprávky"), amount("Oprávky", Maj1::opravky).readOnly(),
                 amount("Účet.oprávky", Maj1::ucopravky).readOnly(), gap()},
                {label("Zůstatková cena"), amount("Zůstatková cena", Maj1::zustatk).readOnly().bold(),
                 amount("Účet.zůstatk.cena", Maj1::uczustatk).readOnly().bold(), gap()},
            }},
            Form{
                Row{field("Úč.odpis (roční)", Maj1::ucsazba).range(0, 100), label("%"), gap()},
                amount("Limit", Maj1::limit).onLeave(&frmMaj1::limitLeft),
                amount("Daň. zůst. cena", Maj1::danzustcen).readOnly(),
                field("Poměr", Maj1::pomerlimpc).onChange(&frmMaj1::ratioTyped),
                field("DDM", Maj1::ddm),
                field("daňové odpisy <= účetní", Maj1::danjeuct).enabledIf(&frmMaj1::mayEqualTaxAndAccounting),
            },
        },
    };
}

// The total under the grid is a column of the card, not of the rows, and is the same
// Maj1::zhod_kcs that the first page shows. That is why a changed amount calls addUpRows: the card
// has no other link to its rows on this page.
Item revaluationsPage(frmMaj1& editor)
{
    return Stack{
        heading(),
        Grid(editor.revaluations, {
            field("Datum", Maj1z::datum).onLeave(&frmMaj1::revaluationDateLeft),
            field("Doklad", Maj1z::doklad),
            field("Poznámka", Maj1z::poznamka),
            field("Částka", Maj1z::kcs).onChange(&frmMaj1::addUpRows),
        }),
        Row{gap(), amount("Technické zhodnocení celkem", Maj1::zhod_kcs).readOnly().bold()},
    };
}

// One row carries both the tax and the accounting depreciation, so a change of either calls
// addUpRows; their totals, opravky and ucopravky, are read-only here as on the first page. Tax and
// accounting depreciation are interrupted by separate switches. The date of the reinvestment opens
// only when mayDateReinvestment allows it. The percentage of the residual value ends at 99, not at
// 100.
Item depreciationPage(frmMaj1& editor)
{
    return Stack{
        heading(),
        Grid(editor.depreciation, {
            field("Datum", Maj1r::datum),
            field("Období", Maj1r::obdobi),
            field("Doklad", Maj1r::doklad),
            field("Daňové odpisy", Maj1r::odpis).onChange(&frmMaj1::addUpRows),
            field("Účetní odpisy", Maj1r::uctodpis).onChange(&frmMaj1::addUpRows),
            field("Nezkrácený odpis", Maj1r::nezkrodpis).readOnly(),
        }),
        Row{gap(), amount("Oprávky celkem", Maj1::opravky).readOnly().bold(),
            amount("", Maj1::ucopravky).readOnly().bold()},
        Row{
            Form{
                field("přerušit daňové odpisy", Maj1::prerusodp),
                field("přerušit účetní odpisy", Maj1::prerusuct),
                field("Počet let již uplatněných odpisů (po TZ se začíná od začátku)", Maj1::odpislet).range(0, 100),
                Row{field("uplatněna reinvestice (10% pořiz.ceny) - dne", Maj1::reinvest),
                    field("", Maj1::reinvdne).enabledIf(&frmMaj1::mayDateReinvestment)},
                Row{amount("Zbytková hodnota", Maj1::zbythodn).onLeave(&frmMaj1::residualValueLeft),
                    field("%", Maj1::przbythodn).range(0, 99).onLeave(&frmMaj1::salvagePercentLeft)},
            },
            gap(),
        },
    };
}

// The picture comes from pictureFile, not straight from the text in Maj1::foto. Leaving the
// producer's number calls producerNumberLeft, but the producer's name has no handler, unlike the
// supplier's name on the first page, so typing it starts no lookup.
Item photoPage(frmMaj1& editor)
{
    return Stack{
        heading(),
        Row{
            picture(QSize(480, 320), &frmMaj1::pictureFile),
            Form{
                field("Foto", Maj1::foto).picker("Výběr obrázku majetku.", [&editor] { editor.pickPicture(); }),
                field("Výrobní číslo", Maj1::vyr_cis),
                field("Rok výroby", Maj1::rok_vyr),
                Row{field("Výrobce", Maj1::icovyr).onLeave(&frmMaj1::producerNumberLeft)
                        .picker("Vyhledání firmy v Číselníku organizací.", [&editor] { editor.pickProducer(); }),
                    field("", Maj1::nazvyr).width(30)},
            },
        },
    };
}

Item textsPage()
{
    return Stack{heading(), label("Další texty a poznámky:"), field("", Maj1::texty).lines(16)};
}
// clang-format on

} // namespace

// Only the revaluation and depreciation pages name a set of rows, and only they get addUp.
RegisterLayout cardsLayout(frmMaj1& editor)
{
    // While the card is only read, its stored totals are shown.
    const Action addUp = [&editor] {
        if (editor.isEditing())
            editor.addUpRows();
    };
    // A card without a disposal date gets a default QColor, which is invalid and so stands for no
    // colour of its own. Labels cannot be printed during an edit; the calculator asks mayCalculate
    // instead.
    return {
        .columns = {field("Invent.číslo", Maj1::invent), field("Název", Maj1::nazev), field("Třída", Maj1::trida),
                    field("Pořízení", Maj1::datpor), field("Pořizov.cena", Maj1::porizov),
                    field("Zůstatk.cena", Maj1::zustatk), field("Střed.", Maj1::stred),
                    field("Odpis.sk.", Maj1::skupina), field("Uvedeno", Maj1::datuved)},
        .pages = {{"&Karta", cardPage(editor)},
                  {"&Zhodnocení", revaluationsPage(editor), &editor.revaluations, {}, {}, addUp},
                  {"&Odpisy", depreciationPage(editor), &editor.depreciation, {}, {}, addUp},
                  {"&Foto", photoPage(editor)},
                  {"&Texty", textsPage()}},
        .buttons = {{.tooltip = "Tisk nálepek",
                     .icon = "document-print-preview",
                     .action = &frmMaj1::printLabels,
                     .enabled = [&editor] { return !editor.isEditing(); }},
                    {.tooltip = "Odpisová kalkulačka",
                     .icon = "accessories-calculator",
                     .action = &frmMaj1::odpisovaKalkulacka,
                     .enabled = &frmMaj1::mayCalculate}},
        .background = [](const Record& card) { return card[Maj1::datvyr].isEmpty() ? QColor() : disposedBackground; },
    };
}

} // namespace kolt
