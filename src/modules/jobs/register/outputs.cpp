/*
 * Builds the printed and exported outputs of the job register: the list of jobs, the sheet of one
 * job, the rows behind its costs and income, and the evaluation of many jobs over a period. The
 * helpers in the unnamed namespaces turn the editor's record, its detail rows or computed lines
 * into a report or form without showing anything. The frmZak1 methods then choose one by the open
 * page and hand it to a print, export or menu dialog. Captions, columns and amounts are joined by
 * position in several places, so their orders have to change together.
 */
#include "app/dialogs/dialog.h"
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "books/jobs/job_calculation.h"
#include "books/jobs/job_evaluation.h"
#include "books/vat/vat_code.h"
#include "company/business_year.h"
#include "company/keys/jobs.h"
#include "jobs/register/editor.h"
#include "reports/blocks.h"
#include "reports/form_report.h"

namespace kolt {

namespace {

// Describes the overview as a report and leaves the dialog to the caller, so tisk() can print it
// directly and tiskr() can also offer it grouped by customer.
ListReport jobList(const frmZak1& editor)
{
    // Income is an expression over the three current and three earlier income columns, not a
    // stored total. The balance is stored as costs less income, so it is subtracted from zero: a
    // stored -500 is listed as 500.
    return listOf(editor, frmZak1::caption,
                  {Zak1::zakazka, Zak1::datum, Zak1::zakaznik, Zak1::popis, Zak1::termin, Zak1::splneno,
                   summed(Zak1::celkem),
                   summed({"Příjmy celkem", types::Money,
                           Term(Zak1::fak) + Zak1::hot + Zak1::tob + Zak1::xfak + Zak1::xhot + Zak1::xtob}),
                   summed({"Zůstatek", types::Money, Term(Decimal(0)) - Zak1::zus})});
}

/// The job sheet: the job, its costs with what was invoiced and what remains, and its income.
PrintedForm jobSheet(const frmZak1& editor)
{
    using namespace paper;
    const Record& job = editor.header;
    const QString title = "Zakázkový list";
    std::vector<Values> costs;
    const Billing billed = jobBilling(job);
    // Current and earlier costs in the order of the lines from jobBilling, because the loop below
    // pairs the two by index. There are twelve pairs, so jobBilling may not return more than
    // twelve lines, and a new cost line needs its pair here at the same place. The last four costs
    // have no earlier column and get a default amount.
    const std::vector<std::pair<Decimal, Decimal>> periods{{job[Zak1::material], job[Zak1::xmaterial]},
                                                           {job[Zak1::material22], job[Zak1::xmateria22]},
                                                           {job[Zak1::vykony], job[Zak1::xvykony]},
                                                           {job[Zak1::vykony22], job[Zak1::xvykony22]},
                                                           {job[Zak1::extfakt], job[Zak1::xextfakt]},
                                                           {job[Zak1::extnak], job[Zak1::xextnak]},
                                                           {job[Zak1::vud], job[Zak1::xvud]},
                                                           {job[Zak1::mzd], job[Zak1::xmzd]},
                                                           {job[Zak1::prirazka], {}},
                                                           {job[Zak1::cestovne], {}},
                                                           {job[Zak1::ztrata], {}},
                                                           {job[Zak1::zaokr], {}}};
    for (std::size_t i = 0; i < billed.lines.size(); ++i) {
        const BilledLine& line = billed.lines[i];
        QString caption = line.caption;
        // Captions of the special rate carry no number, so everything after the first word is
        // replaced by the editor's rate. With a rate text of 12, "Materiál zvl. sazba" becomes
        // "Materiál 12%".
        if (caption.endsWith("zvl. sazba"))
            caption = caption.left(caption.indexOf(' ')) + " " + AppKody::dph2str(editor.nspecdan()).trimmed() + "%";
        costs.push_back({caption, periods[i].first, periods[i].second, line.invoiced, line.remaining});
    }
    // The totals come from the job and from the billing result, not from adding up the rows above.
    costs.push_back({"Celkem", job[Zak1::celkem], Decimal(), billed.invoiced, billed.remaining});
    // Kept once, since both the income line and the difference from the costs use it.
    const Decimal income = jobIncome(job);
    // Cash, invoices and other payments are each printed as current plus earlier income, so 100
    // this year and 40 earlier appear as 140.
    return {title + " " + job[Zak1::zakazka],
            {letterhead(title, job[Zak1::zakazka]),
             facts({{job, Zak1::zakazka, strong},
                    {job, Zak1::popis},
                    {job, Zak1::zakaznik},
                    {job, Zak1::ico},
                    {job, Zak1::objodber},
                    {job, Zak1::stred},
                    {job, Zak1::datum},
                    {job, Zak1::datumzah},
                    {job, Zak1::termin},
                    {job, Zak1::splneno},
                    {job, Zak1::stav},
                    {"Pracovník", (job[Zak1::titul] + " " + job[Zak1::jmeno] + " " + job[Zak1::prijmeni]).trimmed()}}),
             section("Kalkulace - náklady"),
             table(costs, {{"Položka", types::Name(30)},
                           {"letos", types::Money},
                           {"z min. období", types::Money},
                           {"vyfakturováno", types::Money},
                           {"zbývá", types::Money}}),
             section("Kalkulace - příjem"),
             amounts({{"Tržby - hotovost", job[Zak1::hot] + job[Zak1::xhot]},
                      {"Vyfakturováno", job[Zak1::fak] + job[Zak1::xfak]},
                      {"Jiné platby", job[Zak1::tob] + job[Zak1::xtob]},
                      {"Příjmy celkem", income, strong},
                      {"Náklady celkem", job[Zak1::celkem]},
                      {"Rozdíl", income - job[Zak1::celkem], strong},
                      {"Předpokládaná cena", job[Zak1::predpokl]},
                      {"Přijatá záloha", job[Zak1::zaloha]}}),
             space(), text(job[Zak1::texty])}};
}

// Ties a source of detail rows to the titles of its prints, so tisk() can find them by the source
// on show.
struct DetailPrint {
    JobSource source;
    QString title;
    /// The title of a second print that adds the rows up by item; none where there is none.
    QString summary;
};

// tisk() goes through the whole table and prints for each match, so a source listed twice would
// print twice. Entries without a third text leave the summary title empty, which is how tisk()
// knows to skip the second print. Sums by item are offered for the two stock sources alone.
const DetailPrint detailPrints[] = {
    {JobSource::MaterialIssue, "Rozpis materiálu", "Rozpis materiálu sumárně"},
    {JobSource::ServiceIssue, "Rozpis provedených výkonů", "Rozpis provedených výkonů sumárně"},
    {JobSource::ReceivedInvoice, "Rozpis externích faktur"},
    {JobSource::CashExpenditure, "Rozpis externích nákupů"},
    {JobSource::GeneralDocument, "Rozpis všeobecných účetních dokladů"},
    {JobSource::IssuedInvoice, "Rozpis vydaných faktur"},
    {JobSource::CashReceipt, "Rozpis přijatých plateb"},
};

/// The rows of the current period added up by item code.
PrintedForm summaryOf(frmZak1& editor, const DetailPrint& print)
{
    using namespace paper;
    const Record& job = editor.header;
    // A map keeps the codes in ascending order, which becomes the order of the printed lines, and
    // gives a new code a pair of default sums.
    std::map<QString, std::pair<Decimal, Decimal>> items;
    // The test for the period is the same as in detailOf, so that the summary adds up the very
    // rows that detailOf lists. A row dated on dHrOd itself still belongs to the period.
    for (const Record& row : editor.detailRows(print.source).records)
        if (!row[Zakview::stara] && row[Zakview::datum] >= editor.dHrOd) {
            // Bound by reference, so the additions land in the map. Two rows of one code, 2 pieces
            // for 100 and 3 for 150, give one line of 5 pieces for 250; rows with an empty code
            // share one line.
            auto& [quantity, amount] = items[row[Zakview::oznaceni]];
            quantity += row[Zakview::pocet];
            amount += row[Zakview::kcs];
        }
    std::vector<Values> lines;
    for (const auto& [code, sums] : items)
        lines.push_back({code, sums.first, sums.second});
    return {
        print.summary + " " + job[Zak1::zakazka],
        {letterhead(print.summary, job[Zak1::zakazka] + "  " + job[Zak1::popis]),
         table(lines,
               {{"Označení", types::Code(30)}, summed({"Množství", types::Quantity}), summed({"Kč", types::Money})})}};
}

/// The rows of the current period only, although the page shows the earlier ones too, and none of a closed period.
PrintedForm detailOf(frmZak1& editor, const DetailPrint& print)
{
    using namespace paper;
    const Record& job = editor.header;
    // Whole records are kept because the table takes its columns from them, while summaryOf builds
    // plain values and has to describe each column itself.
    Records current;
    Decimal total;
    for (const Record& row : editor.detailRows(print.source).records)
        if (!row[Zakview::stara] && row[Zakview::datum] >= editor.dHrOd) {
            current.push_back(row);
            total += row[Zakview::kcs];
        }
    const bool ofStock = print.source == JobSource::MaterialIssue || print.source == JobSource::ServiceIssue;
    ReportColumns columns{Zakview::doklad, Zakview::datum, Zakview::kdo};
    // The item code is printed only for stock. It is added before the name, quantity and amount,
    // so it lands between the partner and the name; after the insertion below it would come last.
    if (ofStock)
        columns.push_back(Zakview::oznaceni);
    columns.insert(columns.end(), {Zakview::nazev, Zakview::pocet, summed(Zakview::kcs)});
    return {print.title + " " + job[Zak1::zakazka],
            {letterhead(print.title, job[Zak1::zakazka] + "  " + job[Zak1::popis]), table(current, columns)}};
}

} // namespace

/// On the overview the menu of the register's reports; elsewhere the job sheet of the current job.
void frmZak1::tiskr()
{
    if (view().isOnOverview())
        return ReportMenu(oApp, {jobList(*this), groupedBy(Zak1::zakaznik, jobList(*this))});
    // The job sheet reads the editor's header, so without a record nothing is printed.
    if (hasRecord())
        DlgTisk2(oApp, jobSheet(*this));
}

void frmZak1::exdat()
{
    // Exports seven columns of the job; the income and balance that jobList works out are not
    // among them.
    DlgExdat(*this, fullAndShort("karet", {{"Zakázka", Zak1::zakazka},
                                           {"Datum", Zak1::datum},
                                           {"Zákazník", Zak1::zakaznik},
                                           {"Předmět", Zak1::popis},
                                           {"Termín", Zak1::termin},
                                           {"Splněno", Zak1::splneno},
                                           {"Celkem_Kč", Zak1::celkem}}));
}

void frmZak1::tisk()
{
    // The list needs no current job, so this comes before the test for a record; the other way
    // round, the list could not be printed without one.
    if (view().isOnOverview())
        return DlgTisk(oApp, jobList(*this));
    if (!hasRecord())
        return;
    const QString page = view().page();
    // These texts have to equal the page captions in jobsLayout without their ampersands. If a
    // caption changes there, the page is no longer recognised and the job sheet is printed in its
    // place.
    if (page == "Rozpis - náklady" || page == "Rozpis - příjem") {
        // The payroll closings have no print.
        for (const DetailPrint& print : detailPrints)
            if (m_shownDetail == print.source) {
                // The print of the rows comes first, then the one that adds them up.
                DlgTisk2(oApp, detailOf(*this, print));
                if (!print.summary.isEmpty())
                    DlgTisk2(oApp, summaryOf(*this, print));
            }
        // Returns even when nothing matched, so a detail without a print does not fall through to
        // the job sheet.
        return;
    }
    DlgTisk2(oApp, jobSheet(*this));
}

namespace {

// Keeps a missing amount apart from zero: no amount gives an empty value, while 0 stays 0.
Value orEmpty(const std::optional<Decimal>& amount)
{
    return amount ? Value(*amount) : Value();
}

/// The lines of the evaluation, with the remainders of the realised rows where they are tracked.
ListReport evaluationReport(const std::vector<JobEvaluation>& lines, bool withRemainders, const QString& selection)
{
    const Shape money = types::Money;
    // A spreadsheet takes the names that other programs read the evaluation by.
    const auto sum = [&money](const char* caption, const char* name) {
        return namedInSheet(name, summed({caption, money}));
    };
    // The order of the columns has to be the order of the values pushed further down, since only
    // position joins them. With five realised sources a row has 4 + 5 + 7 = 16 cells, or 21 with
    // remainders.
    ReportColumns columns{namedInSheet("Zakazka", {"Zakázka", types::Code(10)}),
                          namedInSheet("Datum_vzniku", {"Datum vzniku", types::Day}),
                          namedInSheet("Datum_ukonceni", {"Datum ukončení", types::Day}),
                          sum("Náklady celkem", "Naklady_celkem")};
    // Both arrays are indexed up to realisedSourceCount, so they need at least that many entries,
    // in the order of the sources and remainders of JobEvaluation.
    const std::pair<const char*, const char*> sources[] = {
        {"Materiál", "Material"}, {"Výkony", "Vykony"}, {"PFA", "PFA"}, {"Ext. nákupy", "Ext_nakupy"}, {"VUD", "VUD"}};
    const std::pair<const char*, const char*> remainders[] = {{"zůst. VM", "zust_VM"},
                                                              {"zůst. VV", "zust_VV"},
                                                              {"zůst. FP", "zust_FP"},
                                                              {"zůst. PV", "zust_PV"},
                                                              {"zůst. VU", "zust_VU"}};
    // Each remainder stands right after its source, and the loop over the values repeats this
    // pattern.
    for (int i = 0; i < realisedSourceCount; ++i) {
        columns.push_back(sum(sources[i].first, sources[i].second));
        if (withRemainders)
            columns.push_back(sum(remainders[i].first, remainders[i].second));
    }
    for (const auto& [caption, name] : {std::pair{"Ztráta času", "Ztrata_casu"},
                                        {"Cestovné", "Cestovne"},
                                        {"Zaokr.", "Zaokr"},
                                        {"Příjmy celkem", "Prijmy_celkem"},
                                        {"Pokladna", "Pokladna"},
                                        {"VFA", "VFA"},
                                        {"Jiné platby", "Jine_platby"}})
        columns.push_back(sum(caption, name));
    std::vector<Values> values;
    for (const JobEvaluation& line : lines) {
        Values row{line.zakazka, line.datum, line.splneno, line.costs()};
        for (int i = 0; i < realisedSourceCount; ++i) {
            row.push_back(orEmpty(line.sources[i]));
            // The column exists for the whole report, so a line without remainders still pushes an
            // empty value; leaving it out would shift the later amounts to the left.
            if (withRemainders)
                row.push_back(line.remainders ? Value((*line.remainders)[i]) : Value());
        }
        // These seven cells follow the captions from "Ztráta času" to "Jiné platby". Cash and
        // invoices lie in the same array as the realised sources and are picked by their enum
        // values.
        row.insert(row.end(), {line.ztrata, line.cestovne, line.zaokr, line.income(),
                               orEmpty(line.sources[int(EvaluatedSource::CashIncome)]),
                               orEmpty(line.sources[int(EvaluatedSource::IssuedInvoices)]), line.tob});
        values.push_back(std::move(row));
    }
    return {.title = "Vyhodnocení zakázek",
            .source = std::move(values),
            .columns = std::move(columns),
            .selection = selection,
            .orientation = Orientation::Landscape,
            .sheetOfLinesOnly = true};
}

} // namespace

/// Asks for the period of the rows and that of the jobs, and prints the evaluation, or writes it to a spreadsheet.
void frmZak1::buton4()
{
    // Both pairs start as the span from dHrOd to today. The form fields are tied to these members,
    // so evaluateJobs gets what the user left in them.
    EvaluationPeriods periods{dHrOd, company.now().date(), dHrOd, company.now().date()};
    Dialog dialog(oApp, "Vyhodnocení zakázek");
    dialog.onOk = [&] {
        // Equal dates pass, which allows a period of a single day. Either pair in reverse order
        // throws before true is returned.
        if (periods.from > periods.to || periods.jobsFrom > periods.jobsTo)
            throw Refusal("Počáteční datum nesmí být pozdější než koncové!", "Vyhodnocení zakázek");
        return true;
    };
    const Item content = Form{field("Pohyby od", periods.from, types::Day), field("Pohyby do", periods.to, types::Day),
                              field("Zakázky založené od", periods.jobsFrom, types::Day),
                              field("Zakázky založené do", periods.jobsTo, types::Day)};
    if (!dialog.run(content))
        return;
    const std::vector<JobEvaluation> lines = evaluateJobs(company, selection(), periods);
    // The heading names the period of the movements, not that of the jobs. The setting is the one
    // behind tracksRealisation(), so remainders are printed just where realisation is tracked.
    DlgTisk(oApp, evaluationReport(lines, company[lVrkNedokVyroba],
                                   QString("Pohyby %1 - %2").arg(periods.from.toCzech(), periods.to.toCzech())));
}

} // namespace kolt
