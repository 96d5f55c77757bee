/*
 * Describes the window of the job register as data: the columns and line colours of the overview,
 * the pages for one job and the buttons. jobsLayout puts it together from page builders, which
 * share small helpers for amounts, colours and refresh buttons. Fields are bound to columns of the
 * job, while computed amounts, visibility and some captions are callbacks that run later against
 * the editor or the record. Those callbacks keep a reference to the editor, so it has to outlive
 * the layout. Many amount fields call vypcelkem on change, and the detail tabs get their rows and
 * totals from the editor by source.
 */
#include "jobs/register/window.h"

#include "app/lookup.h"
#include "app/pickers/codes.h"
#include "app/pickers/kinds.h"
#include "app/pickers/partners.h"
#include "books/jobs/job_calculation.h"
#include "books/vat/vat_code.h"
#include "company/keys/vat.h"
#include "schema/invoices.h"
#include "schema/partners.h"
#include "schema/references.h"
#include "ui/grid.h"

namespace kolt {

namespace {

// Red marks, among others, costs over the expected price, a negative difference, totals that
// disagree, an unpaid received invoice and a missed deadline.
const QColor red(255, 0, 0);
const QColor green(0, 170, 0);

// A default QColor is invalid in Qt and stands here for no special colour, so nothing is
// highlighted when the condition does not hold.
Colors redIf(bool faulty)
{
    return {faulty ? red : QColor(), {}};
}

// For an amount stored in a column of the job; callers add readOnly() where it must not be typed.
Field amount(const QString& caption, const Column<Decimal>& column)
{
    return field(caption, column).width(14);
}

// For an amount worked out from the record by a callback, with no column behind it to write to.
// The width equals that of amount(), so the two kinds line up in a matrix.
Field money(const QString& caption, Callback<Value, const Record&> value)
{
    return shown(caption, types::Money, std::move(value)).width(14);
}

// Income of the current period: cash, invoices and other payments without their x counterparts.
Decimal currentIncome(const Record& job)
{
    return job[Zak1::hot] + job[Zak1::fak] + job[Zak1::tob];
}

// The same three kinds of income from earlier periods, which the job keeps in separate columns.
Decimal earlierIncome(const Record& job)
{
    return job[Zak1::xhot] + job[Zak1::xfak] + job[Zak1::xtob];
}

/// Income less costs: the stored balance negated.
Decimal difference(const Record& job)
{
    return jobIncome(job) - job[Zak1::celkem];
}

Colors expectedPriceColors(const Record& job)
{
    // A zero price counts as none given, so it never turns red. Costs equal to the price are still
    // within it: 1000 against 1000 has no colour, 1001 is red.
    return redIf(!job[Zak1::predpokl].isZero() && job[Zak1::celkem] > job[Zak1::predpokl]);
}

// Repeats the job's number, subject and deadline above the calculation and detail pages, so the
// user sees which job they belong to. The fields are read-only because their editing belongs to
// the job sheet.
Item heading()
{
    return Row{field("Zakázka č.", Zak1::zakazka).readOnly(), field("Předmět", Zak1::popis).readOnly(),
               field("Termín", Zak1::termin).readOnly(), gap()};
}

// Joins the name with the special rate that the editor gives at the moment of the call, for
// example "Materiál" and 12 to "Materiál 12%".
QString specialCaption(const frmZak1& editor, const QString& name)
{
    return name + " " + AppKody::dph2str(editor.nspecdan()).trimmed() + "%";
}

// clang-format off
Item sheetPage(frmZak1& editor)
{
    // The first option is the empty state, so a job can be left without one.
    const Options states{{"", ""}, {"Nevyřízená", "Nevyřízená"}, {"Aktuální", "Aktuální"},
                         {"Storno", "Storno"}, {"Ukončená", "Ukončená"}};
    Field kind = checkedLookup(field("Druh", Zak1::druh), documentKinds(editor.company, {.cDejSkupina = "KA"}))
                     .onChange(&frmZak1::kindChosen);
    // Of the number and the kind, just one can be edited. Without kinds the user types the number,
    // and leaving it runs numberLeft; with kinds the number is read-only and choosing a kind runs
    // kindChosen. The mode is read once, when the page is built.
    if (editor.withoutKinds())
        kind.readOnly();
    Field number = field("Doklad", Zak1::zakazka);
    if (editor.withoutKinds())
        number.onLeave(&frmZak1::numberLeft);
    else
        number.readOnly();
    // Fields such as the customer's number, the start and the surname name a handler of the editor
    // to run when they are left, so the reactions live in the editor and not in this layout.
    return Row{
        Stack{
            Form{
                Row{number, kind, field("Datum", Zak1::datum).readOnly()},
                field("Název zakázky", Zak1::popis).width(40),
                Row{field("IČO", Zak1::ico).onLeave(&frmZak1::customerNumberLeft)
                        .picker("Vyhledání firmy v Číselníku organizací.", [&editor] {
                            // The picker is given the number and name already in the job. Both are
                            // written back from the chosen partner, so they cannot come from two
                            // different firms; a cancelled choice leaves them as they were.
                            if (const auto partner = pickPartner(editor.oApp, {.cDejIco = editor.header[Zak1::ico],
                                                                               .cDejNazev = editor.header[Zak1::zakaznik]}))
                                editor.header.set(Zak1::ico, (*partner)[Cisico::ico])
                                    .set(Zak1::zakaznik, (*partner)[Cisico::nazev]);
                        }),
                    gap()},
                field("Název odběratele", Zak1::zakaznik).width(50).onLeave(&frmZak1::customerNameLeft),
                checkedLookup(field("Středisko", Zak1::stred), centres()),
                field("Obj. odběratele / smlouva", Zak1::objodber),
            },
            Group{"Termíny", Form{
                field("Datum objednání", Zak1::datumobj),
                field("Datum zahájení", Zak1::datumzah).onLeave(&frmZak1::startLeft),
                field("Požadovaný termín", Zak1::termin),
                field("Datum ukončení", Zak1::splneno).onLeave(&frmZak1::completionLeft),
                field("Stav zakázky", Zak1::stav).options(states).onChange(&frmZak1::stateChosen),
            }},
            Group{"Odpovědný pracovník", Form{
                field("Pracovník", Zak1::oscislo).onLeave(&frmZak1::employeeLeft)
                    .picker("Vyhledání pracovníka v Osobní evidenci.", [&editor] {
                        // The names, title and podil are copied into the job together with the
                        // number, so they change as one, and a cancelled choice changes none of
                        // them.
                        if (const auto employee = pickRecord(editor.oApp, employees(), editor.header[Zak1::oscislo]))
                            // The start of a surname longer than the job's field, as the editor's own picking.
                            editor.header.set(Zak1::oscislo, (*employee)[Perzon::oscislo])
                                .setCut(Zak1::prijmeni, (*employee)[Perzon::prijmeni])
                                .set(Zak1::jmeno, (*employee)[Perzon::jmeno])
                                .set(Zak1::titul, (*employee)[Perzon::titul])
                                .set(Zak1::podil, (*employee)[Perzon::podil]);
                        // Stands after the copying so that it works with the new podil, and
                        // outside the condition, so it also runs after a cancelled choice.
                        editor.vypcelkem();
                    }),
                Row{field("Příjmení", Zak1::prijmeni).onLeave(&frmZak1::surnameLeft), field("Jméno", Zak1::jmeno), field("Titul", Zak1::titul)},
            }},
        },
        Stack{
            Group{"Ceny", Form{
                Row{amount("Předpokládaná cena", Zak1::predpokl).colors(expectedPriceColors).onChange(&frmZak1::vypcelkem), label("Kč")},
                Row{amount("Náklady celkem", Zak1::celkem).readOnly(), label("Kč")},
                Row{money("Příjmy celkem", jobIncome), label("Kč")},
                Row{money("Rozdíl", difference).colors([](const Record& job) { return redIf(difference(job) < 0); }), label("Kč")},
                Row{amount("Přijatá záloha", Zak1::zaloha), label("Kč")},
            }},
            label("Popis zakázky:"),
            field("", Zak1::texty).lines(10),
        },
    };
}

/// A button that rewrites one group of the job's fields from its source, for the current or the earlier periods.
Item refresh(frmZak1& editor, JobCategory category, bool earlier, const QString& tooltip, const QString& question)
{
    // The button outlives this call, so category, direction and question are captured by value and
    // only the editor by reference. One recalculateJob serves both directions; earlier tells them
    // apart and also picks the icon. The button works outside editing too, as long as
    // mayRecalculate agrees.
    return Button("", [&editor, category, earlier, question] { editor.recalculateJob(category, earlier, question); })
        .tooltip(tooltip)
        .icon(earlier ? "view-history" : "view-refresh")
        .evenWhenReading()
        .enabledIf(&frmZak1::mayRecalculate);
}

// One row of the cost matrix. Trailing members may be left out of an entry, and what is left out
// shapes the row: an empty caption means a line of the special rate, no earlier column leaves a
// gap, and no category means no refresh buttons.
struct CostLine {
    QString caption;
    Column<Decimal> current;
    std::optional<Column<Decimal>> earlier;
    std::optional<JobCategory> category;
    QString tooltip;
    // Passed to recalculateJob for the current amount, while earlierQuestion goes with the earlier
    // one. The tooltip serves both buttons.
    QString question;
    QString earlierQuestion;
};

Item costPage(frmZak1& editor)
{
    // The position of a line is its index in jobBilling(job).lines, by which its invoiced and
    // remaining amounts are found. A line inserted or moved here without the same change there
    // would show the amounts of its neighbour. The special rate lines rely on position too: index
    // 1 is material and index 3 services.
    const std::vector<CostLine> lines{
        {"Materiál", Zak1::material, Zak1::xmaterial, JobCategory::Material, "Načtení materiálu z výdejek.",
         "Přejete si načíst aktuální stav materiálu na tuto zakázku?", "Přejete si načíst stav materiálu z minulého období ?"},
        {"", Zak1::material22, Zak1::xmateria22},
        {"Výkony", Zak1::vykony, Zak1::xvykony, JobCategory::Vykony, "Načtení výkonů z výdejek.",
         "Přejete si načíst aktuální stav výkonů na tuto zakázku?", "Přejete si načíst stav výkonů z minulého období?"},
        {"", Zak1::vykony22, Zak1::xvykony22},
        {"Externí faktury", Zak1::extfakt, Zak1::xextfakt, JobCategory::Zavazky,
         "Načtení externích faktur z evidence přijatých faktur.", "Přejete si načíst externí faktury na tuto zakázku?",
         "Přejete si načíst externí faktury z minulého období?"},
        {"Externí nákupy", Zak1::extnak, Zak1::xextnak, JobCategory::PokladnaV,
         "Načtení externích nákupů z výdejových pokladních dokladů.", "Přejete si načíst externí nákupy na tuto zakázku?",
         "Přejete si načíst externí nákupy z minulého období?"},
        {"VUD", Zak1::vud, Zak1::xvud, JobCategory::VUD, "Načtení všeobecných účetních dokladů.",
         "Přejete si načíst všeobecné účetní doklady na tuto zakázku?",
         "Přejete si načíst všeobecné účetní doklady z minulého období?"},
        {"Mzdy", Zak1::mzd, Zak1::xmzd, JobCategory::MZD, "Načtení dokladů mzdových závěrek.",
         "Přejete si načíst doklady mzdových závěrek na tuto zakázku?",
         "Přejete si načíst doklady mzdových závěrek z minulého období?"},
        {"Přirážka na výkony", Zak1::prirazka},
        {"Cestovné", Zak1::cestovne},
        {"Jiné náklady", Zak1::ztrata},
        {"Zaokrouhlení", Zak1::zaokr},
    };
    // Reads the flag anew on each call, so the button at the bottom of the page can show or hide
    // the last two columns without building the page again.
    const auto shownIf = [&editor] { return editor.detailnaklady; };
    // Sets the seven columns: name, current amount, its button, earlier amount, its button,
    // invoiced and remaining. Every row below fills all seven, with gaps where it has nothing to
    // show, since cells are placed by their order.
    std::vector<Items> matrix{{label(""), label("letos:"), gap(), label("z min. období:"), gap(),
                               label("vyfakturováno:").visibleIf(shownIf), label("zbývá:").visibleIf(shownIf)}};
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // This reference is good only while the page is being built. The callbacks below therefore
        // capture the index or copies of the texts instead.
        const CostLine& line = lines[index];
        Items cells;
        // The caption of a special rate line is a callback, so the label can follow a rate that
        // changes after the page is built.
        if (line.caption.isEmpty())
            cells.push_back(label([&editor, index] { return specialCaption(editor, index == 1 ? "Materiál" : "Výkony"); }));
        else
            cells.push_back(label(line.caption));
        // A plain text for the captions of the amount fields, fixed when the page is built. It
        // gives the special rate lines a name there, although their own caption is empty.
        const QString caption = line.caption.isEmpty() ? specialCaption(editor, index == 1 ? "Materiál" : "Výkony") : line.caption;
        Field current = amount(caption, line.current).onChange(&frmZak1::vypcelkem);
        // The amount of the surcharge cannot be typed. Its percentage can, from -100 to 1000, in
        // the place where other lines have the earlier amount. Label, amount, gap, percentage and
        // gap make five cells, so only the two billing cells are still to come.
        if (line.current.name() == Zak1::prirazka.name()) {
            cells.push_back(current.readOnly());
            cells.push_back(gap());
            cells.push_back(Row{field("", Zak1::prirazkapr).range(-100, 1000).width(7).onChange(&frmZak1::vypcelkem),
                                label("%"), gap()});
            cells.push_back(gap());
        } else if (line.current.name() == Zak1::zaokr.name()) {
            // Rounding is read-only as well, but takes its remaining cells the ordinary way.
            cells.push_back(current.readOnly());
        } else {
            cells.push_back(current);
        }
        // Without this test the surcharge would get three more cells, ten instead of seven.
        if (line.current.name() != Zak1::prirazka.name()) {
            // The buttons depend on the category and the earlier amount on its own column, so a
            // special rate line has an earlier amount but no buttons.
            cells.push_back(line.category ? refresh(editor, *line.category, false, line.tooltip, line.question) : gap());
            cells.push_back(line.earlier ? Item(amount(caption + " z min. období", *line.earlier).onChange(&frmZak1::vypcelkem))
                                         : gap());
            cells.push_back(line.category ? refresh(editor, *line.category, true, line.tooltip, line.earlierQuestion) : gap());
        }
        // The billing is worked out from the record whenever the callback runs, so it follows
        // edited amounts without being stored.
        cells.push_back(money("vyfakturováno " + caption, [index](const Record& job) {
                            return jobBilling(job).lines[index].invoiced; }).visibleIf(shownIf));
        cells.push_back(money("zbývá " + caption, [index](const Record& job) {
                            return jobBilling(job).lines[index].remaining; }).visibleIf(shownIf));
        matrix.push_back(std::move(cells));
    }
    // The invoiced total turns red as soon as it reaches the costs, so 1000 against 1000 is
    // already red; the remaining total is red only below zero. The three gaps keep both totals
    // under their columns.
    matrix.push_back({label("C e l k e m"), amount("Náklady celkem", Zak1::celkem).readOnly().bold(), gap(), gap(), gap(),
                      money("Vyfakturováno celkem", [](const Record& job) { return jobBilling(job).invoiced; })
                          .colors([](const Record& job) { return redIf(jobBilling(job).invoiced >= job[Zak1::celkem]); })
                          .bold().visibleIf(shownIf),
                      money("Zbývá celkem", [](const Record& job) { return jobBilling(job).remaining; })
                          .colors([](const Record& job) { return redIf(jobBilling(job).remaining < 0); })
                          .bold().visibleIf(shownIf)});
    // The flag belongs to the editor and not to the page, and evenWhenReading lets the user open
    // the details without editing the job.
    return Stack{
        heading(),
        Matrix(std::move(matrix)),
        Row{Button("", [&editor] { editor.detailnaklady = !editor.detailnaklady; })
                .tooltip("Zobrazení podrobného rozpisu.").icon("zoom-in").evenWhenReading(),
            gap()},
    };
}

Item incomePage(frmZak1& editor)
{
    // Separate from the flag of the cost page, so each page opens its details on its own.
    const auto shownIf = [&editor] { return editor.detailprijmy; };
    // Takes the rate from the company's setting, rounded to a whole percent, and not from
    // nspecdan() as specialCaption does. A rate of 12 gives "Materiál 12%".
    const auto basic = [&editor](const QString& name) {
        return name + " " + editor.company[nVrkSazDph2].rounded(0).toString() + "%";
    };
    // The label of the row already names these fields, hence the empty caption. Like the other
    // editable income amounts they run vypcelkem on change, so a new one added through this helper
    // does so too.
    const auto income = [](const Column<Decimal>& column) { return amount("", column).onChange(&frmZak1::vypcelkem); };
    // Rows of the first matrix have five cells each. Other payments and the totals have no refresh
    // button, so gaps take its place. The totals there split the income into current and earlier,
    // while the group beside them shows the job's whole income.
    return Stack{
        heading(),
        Row{
            Group{"", Matrix{
                {label(""), label("Příjmy celkem"), gap(), label("Příjmy celkem z min. období"), gap()},
                {label("Tržby - hotovost"), amount("Tržby - hotovost", Zak1::hot).onChange(&frmZak1::vypcelkem),
                 refresh(editor, JobCategory::PokladnaP, false, "Načtení přijatých plateb z pokladny.",
                         "Přejete si načíst aktuální stav přijatých plateb?"),
                 amount("Tržby - hotovost z min. období", Zak1::xhot).onChange(&frmZak1::vypcelkem),
                 refresh(editor, JobCategory::PokladnaP, true, "Načtení přijatých plateb z pokladny.",
                         "Přejete si načíst aktuální stav přijatých plateb?")},
                {label("Vyfakturováno"), amount("Vyfakturováno", Zak1::fak).onChange(&frmZak1::vypcelkem),
                 refresh(editor, JobCategory::Faktury, false, "Načtení faktur na zakázku.", "Přejete si načíst aktuální stav faktur?"),
                 amount("Vyfakturováno z min. období", Zak1::xfak).onChange(&frmZak1::vypcelkem),
                 refresh(editor, JobCategory::Faktury, true, "Načtení faktur na zakázku.", "Přejete si načíst aktuální stav faktur?")},
                {label("Jiné platby"), amount("Jiné platby", Zak1::tob).onChange(&frmZak1::vypcelkem), gap(),
                 amount("Jiné platby z min. období", Zak1::xtob).onChange(&frmZak1::vypcelkem), gap()},
                {label("Příjmy celkem"), money("Příjmy letos", currentIncome).bold(), gap(),
                 money("Příjmy z min. období", earlierIncome).bold(), gap()},
            }},
            Group{"", Form{
                amount("Náklady celkem", Zak1::celkem).readOnly(),
                money("Příjmy celkem", jobIncome),
                money("Rozdíl", difference).colors([](const Record& job) { return redIf(difference(job) < 0); }).bold(),
                amount("Předpokládaná cena", Zak1::predpokl).onChange(&frmZak1::vypcelkem),
                amount("Přijatá záloha", Zak1::zaloha),
            }},
        },
        Group{"", Matrix{
            {label(""), label("Vyfakturováno"), label("Vyfakturováno z min. období")},
            {label("Materiál"), amount("Materiál vyfakturováno", Zak1::f2material).readOnly(), income(Zak1::xf2mat)},
            {label([basic] { return basic("Materiál"); }), amount("Materiál zvl. vyfakturováno", Zak1::f2mat22).readOnly(),
             income(Zak1::xf2mat22)},
            {label("Výkony"), amount("Výkony vyfakturováno", Zak1::f2vykony).readOnly(), income(Zak1::xf2vyk)},
            {label([basic] { return basic("Výkony"); }), amount("Výkony zvl. vyfakturováno", Zak1::f2vykony22).readOnly(),
             income(Zak1::xf2vyk22)},
            {label("Ostatní"), money("Ostatní vyfakturováno", [](const Record& job) {
                 // Worked out as what the four named groups leave of the current invoices: 1000
                 // less 300, 100, 400 and 50 is 150. The earlier rest beside it is a column of its
                 // own that can be typed.
                 return job[Zak1::fak] - job[Zak1::f2material] - job[Zak1::f2mat22] - job[Zak1::f2vykony] - job[Zak1::f2vykony22]; }),
             income(Zak1::xf2ost)},
        }}.visibleIf(shownIf),
        Row{Button("", [&editor] { editor.detailprijmy = !editor.detailprijmy; })
                .tooltip("Zobrazení podrobného rozpisu.").icon("zoom-in").evenWhenReading(),
            gap()},
    };
}

/// The rows of one source with their totals: all, this year and earlier. The whole is red where it differs from
/// what the job holds.
Page detailPage(frmZak1& editor, const QString& caption, JobSource source, Fields columns, const QString& earlier)
{
    // Without a stored amount there is nothing to compare, so no warning is given. Both sides are
    // rounded to two places first, so a total of 100.004 agrees with a stored 100.00.
    const auto differs = [&editor, source] {
        const std::optional<Decimal> stored = editor.storedForDetail(source);
        return stored && editor.detailTotals(source).all().rounded(2) != stored->rounded(2);
    };
    const bool ofStock = source == JobSource::MaterialIssue || source == JobSource::ServiceIssue;
    // The second argument asks for totals of quantities instead of amounts.
    const auto quantities = [&editor, source] { return editor.detailTotals(source, true); };
    // Built for every source but placed on the page only for stock; the other tabs get a gap.
    const Item counted = Row{gap(),
                             shownValue("Počet celkem:", types::Quantity, [quantities] { return quantities().all(); }),
                             shownValue("Počet letos:", types::Quantity, [quantities] { return quantities().current; }),
                             shownValue("Počet v min. období:", types::Quantity,
                                        [quantities] { return quantities().earlier; })};
    // A cancelled stock row is grey and one invoiced in full green; an unpaid received invoice is red.
    const auto color = [source](const Record& row) {
        // The order matters: a cancelled row stays grey even when it is also invoiced in full. Of
        // 5 pieces, 5 invoiced give green, while 4 leave the row without a colour.
        if (source == JobSource::MaterialIssue || source == JobSource::ServiceIssue)
            return row[Zakview::zrusen]                           ? QColor(192, 192, 192)
                   : row[Zakview::pocet] <= row[Zakview::vyfak] ? green
                                                                  : QColor();
        if (source == JobSource::ReceivedInvoice && !row[Zakview::zaplaceno])
            return red;
        // Paid received invoices and the rows of the remaining sources end here, without a colour.
        return QColor();
    };
    // Services lie on blue and goods on green; a received credit note on grey.
    const auto background = [ofStock, source](const Record& row) {
        // The type is stored as a number, so the enumerators are converted for the comparison.
        const int type = row[Zakview::typ];
        if (ofStock)
            return type == int(TypKarty::Sluzba) ? QColor(225, 225, 255)
                   : type == int(TypKarty::Zbozi) ? QColor(225, 255, 225)
                                                  : QColor();
        if (source == JobSource::ReceivedInvoice && row[Zakview::dobropis])
            return QColor(220, 220, 220);
        return QColor();
    };
    // These callbacks run after this function has returned, so they capture the source by value.
    // They ask the editor for the totals each time and keep no sums of their own.
    Item content = Stack{
        Grid(editor.detailRows(source), std::move(columns)).color(color).background(background),
        ofStock ? counted : gap(),
        Row{Button("", &frmZak1::synch).tooltip("Zobrazení zdrojového dokladu.").icon("go-jump").evenWhenReading()
                .visibleIf(&frmZak1::hasSourceWindow),
            gap(),
            // Shown beside the job, whose colours follow it.
            shown("celkem:", types::Money, [&editor, source](const Record&) { return editor.detailTotals(source).all(); })
                .colors([differs](const Record&) { return redIf(differs()); }),
            shownValue("letos:", types::Money, [&editor, source] { return editor.detailTotals(source).current; }),
            shownValue(earlier, types::Money, [&editor, source] { return editor.detailTotals(source).earlier; })},
    };
    // The last member passes the source to the editor's showDetail, so that the editor learns
    // which tab is in use.
    return {caption, std::move(content), nullptr, {}, {}, [&editor, source] { editor.showDetail(source); }};
}

// Shared by the material and service tabs. It includes both the quantity and the invoiced
// quantity, the two numbers that decide whether a row is green.
Fields stockColumns()
{
    return {field("Typ", Zakview::typ),         field("Účet. případ", Zakview::datum), field("Č. dokladu", Zakview::doklad),
            field("Firma", Zakview::kdo),       field("Označení", Zakview::oznaceni),  field("Název", Zakview::nazev),
            field("Počet", Zakview::pocet),     field("DPH", Zakview::dan),            field("Kč", Zakview::kcs),
            field("Vyfak.", Zakview::vyfak),    field("Faktura", Zakview::faktura),    field("Pracovník", Zakview::oscislo)};
}

// Has the order and the receipt where the stock columns have the invoiced quantity and the
// invoice.
Fields receivedInvoiceColumns()
{
    return {field("Typ", Zakview::typ),           field("Účet. případ", Zakview::datum), field("Č. dokladu", Zakview::doklad),
            field("Firma", Zakview::kdo),         field("Označení", Zakview::oznaceni),  field("Název", Zakview::nazev),
            field("Počet", Zakview::pocet),       field("DPH", Zakview::dan),            field("Kč", Zakview::kcs),
            field("Objednávka", Zakview::objednavka), field("Příjemka", Zakview::prijemka),
            field("Pracovník", Zakview::oscislo)};
}

// Serves both directions of cash: expenditure among the cost details and receipts among the income
// details.
Fields cashColumns()
{
    return {field("Pokladna", Zakview::uct), field("Č. dokladu", Zakview::doklad),   field("Účet. případ", Zakview::datum),
            field("Firma", Zakview::kdo),    field("Kč", Zakview::kcs),              field("Variab.s.", Zakview::variabil),
            field("Účel platby", Zakview::nazev)};
}

// Lists amounts by document and partner, with no item or quantity.
Fields generalDocumentColumns()
{
    return {field("PV", Zakview::pv),     field("Č. dokladu", Zakview::doklad), field("Účet. případ", Zakview::datum),
            field("Firma", Zakview::kdo), field("Kč", Zakview::kcs),            field("Variab.s.", Zakview::variabil)};
}

// A closing is described by its date, month and year, with no partner column.
Fields payrollColumns()
{
    return {field("Účet. případ", Zakview::datum), field("Č. dokladu", Zakview::doklad),
            field("Závěrka", Zakview::datzaver),   field("Měsíc", Zakview::mesic),
            field("Rok", Zakview::rok),            field("Variab. symbol", Zakview::variabil),
            field("Částka", Zakview::kcs),         field("Obsah", Zakview::nazev)};
}

// Ends with the issue note, the counterpart of the invoice column in the stock rows.
Fields issuedInvoiceColumns()
{
    return {field("Typ", Zakview::typ),       field("Účet. případ", Zakview::datum), field("Č. dokladu", Zakview::doklad),
            field("Firma", Zakview::kdo),     field("Označení", Zakview::oznaceni),  field("Název", Zakview::nazev),
            field("Počet", Zakview::pocet),   field("DPH", Zakview::dan),            field("Kč", Zakview::kcs),
            field("Výdejka", Zakview::vydejka)};
}

Item costDetailPage(frmZak1& editor)
{
    // The buttons act on the current row of whichever detail is shown, so they stand above the
    // tabs and not inside one. They are hidden where realisation is not tracked, and the commands
    // test the setting again. They have to work while reading, because cmdRozuct does nothing
    // while the job is being edited.
    const Item buttons =
        Row{Button("", &frmZak1::cmdRozuct).tooltip("Částečné plnění nákladů.").icon("view-split-left-right").evenWhenReading(),
            Button("", &frmZak1::cmdDetailRad).tooltip("Rozpis plnění řádku.").icon("view-list-details").evenWhenReading(),
            gap()}
            .visibleIf(&frmZak1::tracksRealisation);
    return Stack{heading(), buttons, Tabs{
        detailPage(editor, "Výdej - materiál", JobSource::MaterialIssue, stockColumns(), "Materiál v min. období:"),
        detailPage(editor, "Výdej - výkony", JobSource::ServiceIssue, stockColumns(), "Výkony v min. období:"),
        detailPage(editor, "Faktury přijaté", JobSource::ReceivedInvoice, receivedInvoiceColumns(), "Faktury přijaté v min. období:"),
        detailPage(editor, "Pokladna výdej", JobSource::CashExpenditure, cashColumns(), "Pokladna výdej v min. období:"),
        detailPage(editor, "Všeobecné účetní doklady", JobSource::GeneralDocument, generalDocumentColumns(), "VUD v min. období:"),
        detailPage(editor, "Mzdové závěrky", JobSource::Payroll, payrollColumns(), "Mzdy v min. období:"),
    }};
}

Item incomeDetailPage(frmZak1& editor)
{
    // There are no realisation buttons here, since those commands work on cost rows.
    return Stack{heading(), Tabs{
        detailPage(editor, "Faktury vystavené", JobSource::IssuedInvoice,
                   issuedInvoiceColumns(),
                   "Faktury vystavené v min. období:"),
        detailPage(editor, "Pokladna příjem", JobSource::CashReceipt, cashColumns(), "Pokladna příjem v min. období:"),
    }};
}
// clang-format on

QColor lineColor(const frmZak1& editor, const Record& job)
{
    // Completion is tested first, so a finished job is green even when it ended after its
    // deadline.
    if (!job[Zak1::splneno].isEmpty())
        return green;
    // A deadline on the working date itself is not yet late, and a job without a deadline is never
    // red.
    if (!job[Zak1::termin].isEmpty() && job[Zak1::termin] < editor.workingDate())
        return red;
    return {};
}

} // namespace

RegisterLayout jobsLayout(frmZak1& editor)
{
    // Set on the four calculation and detail pages. The job sheet carries no condition, so it
    // stays where isPayroll() holds.
    const Condition calculationPages = [&editor] { return !editor.company.isPayroll(); };
    // Holds whenever nothing is being edited, so that the buttons using it cannot be started in
    // the middle of an edit.
    const Condition notSaving = [&editor] { return !editor.isEditing(); };
    // tisk() recognises the two detail pages by their captions without the ampersands, so those
    // texts and its comparisons have to change together. The balance column negates the stored
    // value, as the printed list does, so that a surplus of income shows as positive in both.
    return {
        .columns = {field("Doklad", Zak1::zakazka), field("Druh", Zak1::druh), field("Datum", Zak1::datum),
                    field("Zákazník", Zak1::zakaznik), field("Předmět", Zak1::popis), field("Zahájeno", Zak1::datumzah),
                    field("Termín", Zak1::termin), field("Ukončeno", Zak1::splneno), field("Stav", Zak1::stav),
                    field("Náklady celkem", Zak1::celkem), money("Příjmy celkem", jobIncome),
                    money("Zůstatek", [](const Record& job) { return -job[Zak1::zus]; }),
                    money("Vyfakturováno", [](const Record& job) { return jobBilling(job).invoiced; }),
                    money("Zbývá vyfaktur.", [](const Record& job) { return jobBilling(job).remaining; })},
        .pages =
            {{"Zakázkový &list", sheetPage(editor)},
             {"&Kalkulace - náklady", costPage(editor), nullptr, calculationPages},
             {"&Rozpis - náklady", costDetailPage(editor), nullptr, calculationPages, {}, &frmZak1::showCostDetail},
             {"K&alkulace - příjem", incomePage(editor), nullptr, calculationPages},
             {"R&ozpis - příjem", incomeDetailPage(editor), nullptr, calculationPages, {}, &frmZak1::showIncomeDetail}},
        .buttons = {{.tooltip = "Aktualizace zakázek min.období",
                     .icon = "view-history",
                     .action = &frmZak1::buton1,
                     .enabled = notSaving},
                    {.tooltip = "Hromadné splnění zakázek",
                     .icon = "task-complete",
                     .action = &frmZak1::buton2,
                     .enabled = notSaving},
                    {.tooltip = "Import zakázek",
                     .icon = "document-import",
                     .action = &frmZak1::buton3,
                     .enabled =
                         [&editor] {
                             // Importing asks the most of the five buttons: no edit in progress,
                             // isPayroll() false and at least the right to edit.
                             return !editor.isEditing() && !editor.company.isPayroll() &&
                                    editor.nPravo() >= level::edit;
                         }},
                    {.tooltip = "Export zakázek",
                     .icon = "x-office-spreadsheet",
                     .action = &frmZak1::buton4,
                     .enabled = notSaving},
                    {.tooltip = "Aktualizace zakázek aktuálního období",
                     .icon = "view-refresh",
                     .action = &frmZak1::buton5,
                     .enabled = [&editor] { return !editor.isEditing() && !editor.company.isPayroll(); }}},
        .color = [&editor](const Record& job) { return lineColor(editor, job); },
    };
}

} // namespace kolt
