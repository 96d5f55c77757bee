/*
 * Drives the register of jobs: it prefills a new job, reacts as fields are left, and hands checks,
 * recalculation, saving and deletion to functions that work on the company's data. The field
 * handlers share the header record, and several compare it with the value before, so that merely
 * passing through a field changes nothing. Init sets dHrOd, the day that divides current rows from
 * earlier ones, which both the recalculation and the detail pages need. The number and kind of the
 * last new job are kept in members and seed the next one.
 */
#include "jobs/register/editor.h"

#include "app/dialogs/dialog.h"
#include "app/outputs/totals_window.h"
#include "app/pickers/codes.h"
#include "app/pickers/partners.h"
#include "app/register/objections.h"
#include "app/register/transfer_road.h"
#include "books/jobs/job_calculation.h"
#include "books/jobs/job_checks.h"
#include "books/jobs/job_document.h"
#include "books/numbering/numbering.h"
#include "books/transfer/registers.h"
#include "company/business_year.h"
#include "company/codes.h"
#include "company/keys/defaults.h"
#include "company/keys/jobs.h"
#include "jobs/runs.h"
#include "schema/code_lists.h"
#include "schema/partners.h"
#include "schema/references.h"

namespace kolt {

namespace {

namespace state {
// These texts are both written to the job's state and compared with it, so a changed wording would
// no longer match the jobs already stored.
inline const QString waiting = "Nevyřízená";
inline const QString current = "Aktuální";
inline const QString cancelled = "Storno";
inline const QString finished = "Ukončená";
} // namespace state

// The constructor creates detail rows only for the sources listed here, and detailRows looks them
// up with at(), which throws for one that is absent.
const JobSource detailSources[] = {JobSource::MaterialIssue,   JobSource::ServiceIssue,    JobSource::ReceivedInvoice,
                                   JobSource::CashExpenditure, JobSource::GeneralDocument, JobSource::Payroll,
                                   JobSource::IssuedInvoice,   JobSource::CashReceipt};

} // namespace

frmZak1::frmZak1(Aplikace& oApp) : frmhlav(oApp, caption, Zak1::table(), "Zak")
{
    if (company.isPayroll())
        cPristup = "CisMzd";
    sortBy(Zak1::zakazka);
    pickerCaption = "Vyhledejte zakázku:";
    showTools({Tool::suma, Tool::tisk, Tool::tiskr, Tool::exdat});
    noun = nouns::zakazka;
    deleteQuestion = "Opravdu chcete zakázku vymazat?";
    Transfer jobs = transfers::codeList(Zak1::table());
    // In the payroll product a package without jobs is told among the files that it lacks, and the customers may come
    // from the partners that the same folder brings after the jobs.
    if (company.isPayroll()) {
        jobs.imp3_upr = {};
        jobs.consulted = {&Cisico::table()};
    }
    offerTransfer(jobs);
    // Each source gets its own rows and a reader bound to it. readDetail returns nothing for a
    // source other than the shown one, so a reload queries only the page last opened.
    for (const JobSource source : detailSources)
        m_details[source] = &shownRows(Zakview::table(), [this, source] { return readDetail(source); });
}

Decimal frmZak1::nspecdan() const
{
    return jobSpecialRate(company);
}

bool frmZak1::withoutKinds() const
{
    return company[lVrkZakNotDruh];
}

/// The payroll product takes the jobs and then, from the same folder, the partners with their contacts and bank
/// accounts; its partner register has no transfer of its own.
bool frmZak1::loadPackage()
{
    if (!company.isPayroll())
        return frmhlav::loadPackage();
    // One object carries the outcome of both loads, so finish reports on them together, once,
    // after the second.
    ImportTurns turns;
    transferRoad().load(turns);
    // Set between the two loads, so that a refusal of the partners also tells the user that the
    // jobs did arrive.
    if (turns.taken)
        turns.refusedLead = "Organizace nebyly přihrány, zakázky ano.";
    // The partners come as the jobs' second package, which says among the files that it lacks that it has none.
    Transfer partners = transfers::partners();
    partners.imp3_upr = {};
    TransferRoad(oApp, partners, false).load(turns);
    turns.finish(oMsg);
    return turns.taken;
}

void frmZak1::Init()
{
    // The job with the highest id stands for the last one entered. In an empty register both
    // members stay empty, and pridef then leaves a job with kinds unnumbered until a kind is
    // chosen.
    const auto last = db.first(Query(Zak1::table()).orderBy(idColumn, Direction::Descending));
    if (last)
        cposlzakazka = (*last)[Zak1::zakazka], cposldruh = (*last)[Zak1::druh];
    dHrOd = DejHRod(company);
    // An empty completion date means a job not yet completed. The condition is added to the filter
    // already there, and a picker skips it, so completed jobs can still be picked.
    if (company[lVrkZakPouzeSpln] && !isPicker())
        cUserFilter = cUserFilter && Zak1::splneno == Date();
    detailnaklady = detailprijmy = !isPicker() && company[lVrkZakRozpis];
}

// Without kinds, the number is derived from the last one used; with them, it comes from the series
// of the last kind, and only if that kind is known. The number is provisional at this point, and
// kindChosen replaces it when the user takes another kind.
void frmZak1::pridef()
{
    header.set(Zak1::datum, workingDate());
    if (withoutKinds()) {
        header.set(Zak1::zakazka, DejNejbl(db, Zak1::table(), Zak1::zakazka, cposlzakazka));
    } else {
        header.set(Zak1::druh, cposldruh);
        if (!cposldruh.isEmpty())
            header.set(Zak1::zakazka,
                       AppKody::DejDoklad(company, cposldruh, Zak1::table(), Zak1::zakazka, Numbering::Provisional));
    }
    header.set(Zak1::prirazkapr, company[nVrkZakPrirazka]);
}

void frmZak1::editBegan()
{
    // Only a new job jumps to the job sheet; an existing one stays on the page where the user
    // began to edit it.
    if (lpridanoh())
        view().showPage("Zakázkový list");
}

// The job sheet

bool frmZak1::numberLeft()
{
    // A failed check leaves by a Refusal, so this method never returns false.
    if (header[Zak1::zakazka].isEmpty())
        throw Refusal("Číslo zakázky musí být vyplněno!", caption);
    if (!Jedin(db, header, Zak1::zakazka))
        throw Refusal("Tato zakázka již byla zapsána!", caption);
    return true;
}

/// A new job takes the provisional number of the chosen kind's series.
void frmZak1::kindChosen()
{
    if (!lpridanoh() || header[Zak1::druh].isEmpty())
        return;
    const QString number =
        AppKody::DejDoklad(company, header[Zak1::druh], Zak1::table(), Zak1::zakazka, Numbering::Provisional);
    // When the series yields no number, the one already in the field stays.
    if (!number.isEmpty())
        header.set(Zak1::zakazka, number);
}

void frmZak1::customerNumberLeft(const Value& before)
{
    const QString ico = header[Zak1::ico];
    if (ico.isEmpty() || ico == before.text())
        return;
    // An exact match on the number overwrites the customer's name. Without one, the picker opens
    // with the number and name typed so far, and leaving it without a choice keeps both as they
    // are.
    if (const auto partner = db.first(Cisico::ico == ico)) {
        header.set(Zak1::zakaznik, (*partner)[Cisico::nazev]);
        return;
    }
    if (const auto partner = pickPartner(oApp, {.cDejIco = ico, .cDejNazev = header[Zak1::zakaznik]}))
        header.set(Zak1::ico, (*partner)[Cisico::ico]).set(Zak1::zakaznik, (*partner)[Cisico::nazev]);
}

/// The typed name stays as it is. Of several partners of that name, the one that the number already names wins.
void frmZak1::customerNameLeft(const Value& before)
{
    const QString name = header[Zak1::zakaznik];
    if (name.isEmpty() || name == before.text())
        return;
    // The typed text needs to be only the start of a partner's name; the first match in name order
    // is taken.
    const auto found = db.first(Query(startsWith(Cisico::nazev, name)).orderBy(Cisico::nazev));
    if (!found) {
        if (const auto partner = pickPartner(oApp, {.cDejIco = header[Zak1::ico], .cDejNazev = name}))
            header.set(Zak1::ico, (*partner)[Cisico::ico]).set(Zak1::zakaznik, (*partner)[Cisico::nazev]);
        return;
    }
    const QString previous = header[Zak1::ico];
    // Say two partners are named Alfa, with numbers 111 and 222, the job holds 222 and the search
    // finds 111. The name of 222 begins the typed "Alfa", so 222 stays. Had the user typed just
    // "Alf", the full name would not begin it and the number would become 111.
    if (!previous.isEmpty() && previous != (*found)[Cisico::ico]) {
        const auto chosen = db.first(Cisico::ico == previous);
        if (chosen && name.trimmed().startsWith((*chosen)[Cisico::nazev].trimmed()))
            return;
    }
    header.set(Zak1::ico, (*found)[Cisico::ico]);
}

/// A known employee fills the fields of the employee that are empty; another opens the personnel register.
void frmZak1::employeeLeft(const Value& before)
{
    const QString number = header[Zak1::oscislo];
    if (number.isEmpty() || number == before.text())
        return;
    takeEmployee(db.first(Perzon::oscislo == number));
}

/// The same by the surname, of which the first employee in their order whose surname begins so is taken.
void frmZak1::surnameLeft(const Value& before)
{
    const QString surname = header[Zak1::prijmeni];
    if (surname.isEmpty() || surname == before.text())
        return;
    takeEmployee(db.first(Query(startsWith(Perzon::prijmeni, surname)).orderBy(Perzon::prijmeni)));
}

// An employee picked by hand replaces all five fields, whereas one found by number or surname
// fills only those still empty. If the picker is left without a choice, the job stays untouched
// and nothing is recomputed.
void frmZak1::takeEmployee(std::optional<Record> employee)
{
    if (!employee) {
        employee = pickRecord(oApp, employees(), header[Zak1::oscislo]);
        if (!employee)
            return;
        // The job keeps fewer characters of the surname than the employee's card: their start, as it always has.
        header.set(Zak1::oscislo, (*employee)[Perzon::oscislo])
            .setCut(Zak1::prijmeni, (*employee)[Perzon::prijmeni])
            .set(Zak1::jmeno, (*employee)[Perzon::jmeno])
            .set(Zak1::titul, (*employee)[Perzon::titul])
            .set(Zak1::podil, (*employee)[Perzon::podil]);
    } else {
        if (header[Zak1::oscislo].isEmpty())
            header.set(Zak1::oscislo, (*employee)[Perzon::oscislo]);
        if (header[Zak1::prijmeni].isEmpty())
            header.setCut(Zak1::prijmeni, (*employee)[Perzon::prijmeni]); // its start, as above
        if (header[Zak1::jmeno].isEmpty())
            header.set(Zak1::jmeno, (*employee)[Perzon::jmeno]);
        if (header[Zak1::titul].isEmpty())
            header.set(Zak1::titul, (*employee)[Perzon::titul]);
        // A share of zero counts as not filled in.
        if (header[Zak1::podil].isZero())
            header.set(Zak1::podil, (*employee)[Perzon::podil]);
    }
    // The share may have changed, and the wage share depends on it.
    vypcelkem();
}

void frmZak1::startLeft()
{
    // A start date makes the job current only if it has no state yet; a state already set is kept.
    if (!header[Zak1::datumzah].isEmpty() && header[Zak1::stav].isEmpty())
        header.set(Zak1::stav, state::current);
}

void frmZak1::completionLeft(const Value& before)
{
    const QString stav = header[Zak1::stav];
    if (header[Zak1::splneno].isEmpty()) {
        // Clearing the date reopens a finished job as current. The date before must have been
        // filled, so passing through a field that was already empty leaves the state alone.
        if (!before.date().isEmpty() && stav == state::finished)
            header.set(Zak1::stav, state::current);
    } else if (stav.isEmpty() || stav == state::waiting || stav == state::current) {
        // Entering a date finishes a job that is waiting, current or without a state; a cancelled
        // one stays cancelled.
        header.set(Zak1::stav, state::finished);
    }
}

// The counterpart of completionLeft, keeping the completion date in step with the state. Cancelled
// and finished jobs need a date, and one already entered is kept. With every other state the date
// is cleared, which brings the job back under the filter for uncompleted jobs in Init.
void frmZak1::stateChosen()
{
    const QString stav = header[Zak1::stav];
    if (stav == state::cancelled || stav == state::finished) {
        if (header[Zak1::splneno].isEmpty())
            header.set(Zak1::splneno, workingDate());
    } else {
        header.clear({Zak1::splneno});
    }
}

// The calculation

void frmZak1::vypcelkem()
{
    // Outside editing the header shows the stored amounts, which must not change merely by being
    // looked at.
    if (isEditing())
        recomputeJob(header);
}

// Turns the Refusal into a warning and a plain false, so that callers can simply stop.
bool frmZak1::testprava()
{
    try {
        requireRightByAge(jobEditRight, header[Zak1::datum]);
    } catch (const Refusal& refusal) {
        oMsg.Vystraha(refusal.text(), refusal.title());
        return false;
    }
    return true;
}

bool frmZak1::mayRecalculate() const
{
    // A recalculation runs over stored jobs and then reloads the register, which does not go
    // together with a job still being edited.
    return hasRecord() && !isEditing();
}

// Here earlier chooses whether the past period's state is read anew, as buton1 asks, or the
// current one, as buton5 does. An empty category covers the whole calculation. The flag oneJob
// affects only the wording about locked records.
void frmZak1::recalculate(const Query& jobs, std::optional<JobCategory> category, bool earlier, bool oneJob)
{
    BatchWindow window(oApp, calculationTitle);
    const BatchSummary summary = recalculateJobs(company, jobs, {dHrOd, earlier, category}, window.watch());
    // Reloaded before the closing message, so that the new amounts are already in the register
    // when it appears.
    reload();
    finishRun(window, summary, caption,
              oneJob ? "Záznam je blokován jiným uživatelem. Přepočet nebyl proveden"
                     : "Některé záznamy jsou blokovány jiným uživatelem. Přepočet nebyl kompletní");
}

void frmZak1::recalculateJob(std::optional<JobCategory> category, bool earlier, const QString& question)
{
    // The right is tested before the question, so the user is not asked to confirm something that
    // would then be refused.
    if (!mayRecalculate() || !testprava())
        return;
    if (!oMsg.lAnoNe(question, true, calculationTitle))
        return;
    recalculate(Query(Zak1::id == header.id()), category, earlier, true);
}

Filter frmZak1::changeableJobs() const
{
    return editableByAge(jobEditRight, Zak1::datum, nPravo(), workingDate());
}

/// On the overview, every job shown that the user may change; elsewhere the current one, which the caller has tested.
static Query chosenJobs(frmZak1& editor)
{
    // The callers' testprava covers just the current job, so on the overview the filter drops the
    // others that the user may not change: of 20 jobs shown, 3 of them too old for the user's
    // right, 17 are processed. The current job must pass the test even there, or nothing runs.
    return editor.view().isOnOverview() ? editor.selection().where(editor.changeableJobs())
                                        : Query(Zak1::id == editor.header.id());
}

void frmZak1::buton1()
{
    if (!hasRecord() || !testprava())
        return;
    if (!oMsg.lAnoNe("Přejete si načíst stav minulého období ze všech vstupních evidencí a přepočítat celou kalkulaci "
                     "zakázky?",
                     true, calculationTitle))
        return;
    recalculate(chosenJobs(*this), std::nullopt, true, !view().isOnOverview());
}

void frmZak1::buton5()
{
    if (!hasRecord() || !testprava())
        return;
    if (!oMsg.lAnoNe("Přejete si načíst aktuální stav ze všech vstupních evidencí a přepočítat celou kalkulaci "
                     "zakázky?",
                     true, calculationTitle))
        return;
    recalculate(chosenJobs(*this), std::nullopt, false, !view().isOnOverview());
}

void frmZak1::buton2()
{
    if (!hasRecord() || !testprava())
        return;
    Date day = workingDate();
    Dialog dialog(oApp, "Hromadné splnění zakázek");
    if (!dialog.run(
            Form{label("Nesplněné zakázky se označí jako splněné k datu:"), field("Datum splnění", day, types::Day)}))
        return;
    // Checked before the batch window opens, so an empty date stops the run with no job touched.
    if (day.isEmpty())
        throw Refusal("Datum splnění musí být vyplněno!", caption);
    BatchWindow window(oApp, "Hromadné splnění zakázek");
    const BatchSummary summary = completeJobs(company, chosenJobs(*this), day, window.watch());
    reload();
    finishRun(window, summary, caption, "Některé záznamy jsou blokovány jiným uživatelem. Splnění nebylo kompletní");
}

// The save

bool frmZak1::validace()
{
    Objections objections(*this, caption);
    // Every objection found is shown as a warning, and the save goes ahead only if there was none.
    objections.warnAll(refusedJob(company, header, lpridanoh()));
    return objections.none();
}

void frmZak1::writeAll()
{
    writeJob(company, header, documentUser());
}

void frmZak1::deleteRecord()
{
    deleteJob(company, header.id(), documentUser());
}

void frmZak1::faze6_inet(const Record& before)
{
    // A nonzero id before the save means an existing job was changed. Only a new one moves the
    // remembered number and kind, from which pridef prefills the next job.
    if (before.id() != 0)
        return;
    cposlzakazka = header[Zak1::zakazka];
    cposldruh = header[Zak1::druh];
}

void frmZak1::suma()
{
    // Term wraps the first column so that the additions build one expression to be summed. The
    // grand total sums the jobs' own stored totals and is not added up from the lines above it.
    frmSuma(*this, {{"Počet zakázek", {countOf()}, TotalsLine::Ruled},
                    {"Materiál", {sumOf(Term(Zak1::material) + Zak1::material22 + Zak1::xmaterial + Zak1::xmateria22)}},
                    {"Výkony", {sumOf(Term(Zak1::vykony) + Zak1::vykony22 + Zak1::xvykony + Zak1::xvykony22)}},
                    {"Externí faktury", {sumOf(Term(Zak1::extfakt) + Zak1::xextfakt)}},
                    {"Externí nákupy", {sumOf(Term(Zak1::extnak) + Zak1::xextnak)}},
                    {"VUD", {sumOf(Term(Zak1::vud) + Zak1::xvud)}},
                    {"Mzdy", {sumOf(Term(Zak1::mzd) + Zak1::xmzd)}},
                    {"Přirážka", {sumOf(Zak1::prirazka)}},
                    {"Cestovné", {sumOf(Zak1::cestovne)}},
                    {"Zaokrouhlení", {sumOf(Zak1::zaokr)}, TotalsLine::Ruled},
                    {"Celkem", {sumOf(Zak1::celkem)}}});
}

} // namespace kolt
