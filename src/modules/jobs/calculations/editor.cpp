/*
 * Edits preliminary calculations, each a header with one list of material rows and one of service
 * rows, and reprices, totals and prints them. Leaving a field checks it or fills in what follows
 * from it: a partner brings the price group, and a stock card brings the code, name, unit and, by
 * that group, the price of a row. Changes from a card end in vypcelkem, which works out the sums
 * of the header from both lists while an edit is open. A save recomputes once more before its
 * checks. Repricing takes another path: it runs over stored calculations and then reloads the
 * window.
 */
#include "jobs/calculations/editor.h"

#include "app/lookup.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "app/pickers/items.h"
#include "app/pickers/partners.h"
#include "app/register/objections.h"
#include "books/jobs/preliminary.h"
#include "books/transfer/registers.h"
#include "company/codes.h"
#include "company/keys/invoicing.h"
#include "company/keys/stock.h"
#include "jobs/runs.h"
#include "reports/blocks.h"
#include "reports/form_report.h"
#include "schema/partners.h"
#include "schema/stock.h"

namespace kolt {

namespace {

// Unscoped, so that its values pass as the plain int that reprice takes. The type is local to this
// source file, so the declaration of the class cannot name it.
enum RowsRepriced { Both, OnlyMaterial, OnlyServices };

} // namespace

frmZak2::frmZak2(Aplikace& oApp)
    : frmhlav(oApp, caption, Zak2::table(), "Zak"), material(ownRows(Zak2m::table())), services(ownRows(Zak2v::table()))
{
    sortBy(Zak2::doklad);
    showTools({Tool::mmedia, Tool::suma, Tool::tisk});
    noun = RegisterNoun{"kalkulace", "kalkulace", RegisterNoun::Gender::feminine};
    setTooltips({{Tool::vymazh, "Vymazání zápisu"}});
    offerTransfer(transfers::preliminaryCalculations());
}

void frmZak2::Init()
{
    // The highest id decides, not the highest number: if 0105 was stored with id 7 and 0042 with
    // id 8, this keeps 0042.
    cPoslDoklad = db.value(Zak2::doklad, Query(Zak2::table()).orderBy(idColumn, Direction::Descending)).text();
}

void frmZak2::pridef()
{
    // The number is proposed from `cPoslDoklad`, which Init loads and faze6_inet moves on after an
    // addition.
    header.set(Zak2::datum, workingDate()).set(Zak2::doklad, DejNejbl(db, Zak2::table(), Zak2::doklad, cPoslDoklad));
}

void frmZak2::editBegan()
{
    if (lpridanoh()) {
        view().showPage("Kalkulace");
        focus(Zak2::doklad);
    }
}

bool frmZak2::numberLeft()
{
    // Unlike the subject and the date, the number is demanded even when `keepsUnknownCodes` is
    // set. Emptiness is tested first, so a blank number gets its own message and not the one about
    // duplicates.
    if (header[Zak2::doklad].isEmpty())
        throw Refusal("Číslo kalkulace musí být vyplněno!", title);
    if (!Jedin(db, header, Zak2::doklad))
        throw Refusal("Tato kalkulace již byla zapsána!", title);
    return true;
}

// A save takes what waits in a field as typed and runs every check itself, each with its own warning.

bool frmZak2::subjectLeft()
{
    // With `keepsUnknownCodes` set, an empty value passes here without a Refusal; the date below
    // behaves the same.
    if (header[Zak2::popis].isEmpty() && !keepsUnknownCodes)
        throw Refusal("Předmět kalkulace nemůže být prázdný!", title);
    return true;
}

bool frmZak2::dateLeft()
{
    if (header[Zak2::datum].isEmpty() && !keepsUnknownCodes)
        throw Refusal("Datum vyhotovení nemůže být prázdné!", title);
    return true;
}

void frmZak2::pickCustomer()
{
    // The present number and name go to the picker as its starting point. Number, name and price
    // group are set together, so the group belongs to the partner shown; without a choice all
    // three stay.
    if (const auto partner = pickPartner(oApp, {.cDejIco = header[Zak2::ico], .cDejNazev = header[Zak2::zakaznik]}))
        header.set(Zak2::ico, (*partner)[Cisico::ico])
            .set(Zak2::zakaznik, (*partner)[Cisico::nazev])
            .set(Zak2::censkup, (*partner)[Cisico::censkup]);
}

/// A known partner overwrites the name and the price group, even typed ones.
void frmZak2::customerNumberLeft()
{
    if (header[Zak2::ico].isEmpty())
        return;
    const auto partner = db.first(Cisico::ico == header[Zak2::ico]);
    // An unknown number stays in the header while the picker is open, and afterwards too if
    // nothing is chosen there.
    if (!partner)
        return pickCustomer();
    header.set(Zak2::zakaznik, (*partner)[Cisico::nazev]).set(Zak2::censkup, (*partner)[Cisico::censkup]);
}

/// Of several partners of one name, the one that the number already names wins; the typed name stays.
void frmZak2::customerNameLeft(const Value& before)
{
    const QString name = header[Zak2::zakaznik];
    // An unchanged name ends here, so merely passing through the field cannot switch the partner
    // or open the picker.
    if (name.isEmpty() || name == before.text())
        return;
    // The typed text may be just the beginning of a name, and the first match by name is taken:
    // "Alfa" finds "Alfa Brno" before "Alfa Praha".
    const auto found = db.first(Query(startsWith(Cisico::nazev, name)).orderBy(Cisico::nazev));
    if (!found)
        return pickCustomer();
    const QString previous = header[Zak2::ico];
    bool keeps = false;
    // Say partners 100 and 200 are both called "Alfa", the header names 200 and the search finds
    // 100. The typed "Alfa" begins with the name of 200, so 200 stays. Had the user typed "Beta",
    // the number would change to the partner found.
    if (!previous.isEmpty() && previous != (*found)[Cisico::ico])
        if (const auto chosen = db.first(Cisico::ico == previous))
            keeps = name.trimmed().startsWith((*chosen)[Cisico::nazev].trimmed());
    if (!keeps)
        header.set(Zak2::ico, (*found)[Cisico::ico]);
    // Looked up by the number that now stands in the header, because the partner kept need not be
    // the one found.
    header.set(Zak2::censkup, db.value(Cisico::censkup, Cisico::ico == header[Zak2::ico]).text());
}

// Fills a row of either list from its card; the table of the row tells which set of columns
// applies. A typed price survives unless `replacesPrice` is set: 120 stays 120, but a zero price
// always gives way to the price for the customer's group.
void frmZak2::takeCard(Record& row, const Record& card, bool replacesPrice)
{
    const bool ofMaterial = &row.table() == &Zak2m::table();
    row.set(ofMaterial ? Zak2m::material : Zak2v::vykon, card[Sklkarta::oznaceni])
        .set(ofMaterial ? Zak2m::nazev : Zak2v::nazev, card[Sklkarta::nazevz])
        .set(ofMaterial ? Zak2m::mer_jed : Zak2v::mer_jed, card[Sklkarta::mjp]);
    const Column<Decimal>& cena = ofMaterial ? Zak2m::cena : Zak2v::cena;
    if (row[cena].isZero() || replacesPrice)
        row.set(cena, priceForGroup(card, header[Zak2::censkup]));
    vypcelkem();
}

void frmZak2::materialChosen(const Value& before)
{
    Record* row = material.current();
    // The comparison with the former code keeps a price corrected by hand from being replaced when
    // the user only passes through the field.
    if (!row || (*row)[Zak2m::material].isEmpty() || (*row)[Zak2m::material] == before.text())
        return;
    // The type of card is part of the search, so the code of a service finds nothing here. A code
    // without a card is not refused; the row simply stays as typed.
    if (const auto card = db.first(Sklkarta::oznaceni == (*row)[Zak2m::material] && Sklkarta::typ == TypKarty::Zbozi))
        takeCard(*row, *card, company[lVrkZmenaFakPol]);
}

void frmZak2::serviceChosen(const Value& before)
{
    Record* row = services.current();
    if (!row || (*row)[Zak2v::vykon].isEmpty() || (*row)[Zak2v::vykon] == before.text())
        return;
    if (const auto card = db.first(Sklkarta::oznaceni == (*row)[Zak2v::vykon] && Sklkarta::typ == TypKarty::Sluzba))
        takeCard(*row, *card, company[lVrkZmenaFakPol]);
}

/// With a code the name is free text; without one it finds its card.
void frmZak2::materialNamed()
{
    Record* row = material.current();
    if (!row || !(*row)[Zak2m::material].isEmpty() || (*row)[Zak2m::nazev].isEmpty())
        return;
    // The first card whose name begins with the typed text wins, and takeCard puts its full name
    // and code into the row. With the code filled in, the next visit to the name changes nothing.
    if (const auto card =
            db.first(Query(startsWith(Sklkarta::nazevz, (*row)[Zak2m::nazev]) && Sklkarta::typ == TypKarty::Zbozi)
                         .orderBy(Sklkarta::nazevz)))
        takeCard(*row, *card, company[lVrkZmenaSklPol]);
}

void frmZak2::serviceNamed()
{
    Record* row = services.current();
    if (!row || !(*row)[Zak2v::vykon].isEmpty() || (*row)[Zak2v::nazev].isEmpty())
        return;
    if (const auto card =
            db.first(Query(startsWith(Sklkarta::nazevz, (*row)[Zak2v::nazev]) && Sklkarta::typ == TypKarty::Sluzba)
                         .orderBy(Sklkarta::nazevz)))
        takeCard(*row, *card, company[lVrkZmenaFakPol]);
}

void frmZak2::vypcelkem()
{
    // takeCard calls this too. Outside an edit the header shows stored sums, which must not be
    // recomputed in the window alone.
    if (!isEditing())
        return;
    computeCalculation(header, material.records, services.records);
}

bool frmZak2::mayReprice() const
{
    // Repricing works on the stored records that a query names, so values still being edited in
    // the window would not take part in it.
    return hasRecord() && !isEditing();
}

void frmZak2::reprice(const Query& calculations, int rows)
{
    BatchWindow window(oApp, caption);
    // Any value other than the two single kinds reprices both lists.
    const BatchSummary summary = repriceCalculations(company, calculations,
                                                     rows == OnlyMaterial   ? CalculationRows::Material
                                                     : rows == OnlyServices ? CalculationRows::Services
                                                                            : CalculationRows::Both,
                                                     window.watch());
    // Reloaded before the run is reported, so the window already holds the new prices by then.
    reload();
    finishRun(window, summary, caption, {});
}

void frmZak2::buton1()
{
    if (!hasRecord() || isEditing())
        return;
    if (!oMsg.lAnoNe("Přejete si načíst aktuální ceny materiálu a výkonů a přepočítat celou předběžnou kalkulaci?",
                     true, caption))
        return;
    // On the overview the whole selection is repriced, elsewhere just the open calculation. The
    // two methods below take the current record in either view.
    reprice(view().isOnOverview() ? selection() : Query(Zak2::id == header.id()), Both);
}

void frmZak2::repriceMaterial()
{
    if (mayReprice() && oMsg.lAnoNe("Přejete si načíst aktuální stav materiálu?", true, caption))
        reprice(Query(Zak2::id == header.id()), OnlyMaterial);
}

void frmZak2::repriceServices()
{
    if (mayReprice() && oMsg.lAnoNe("Přejete si načíst aktuální stav výkonů?", true, caption))
        reprice(Query(Zak2::id == header.id()), OnlyServices);
}

bool frmZak2::validace()
{
    // Must come before the checks, so that they judge sums worked out from the rows as they now
    // stand.
    vypcelkem();
    Objections objections(*this, title);
    objections.warnAll(calculationRefusals(db, header, lpridanoh()));
    return objections.none();
}

void frmZak2::writeAll()
{
    writeCalculation({company, header, material.records, services.records}, documentUser());
}

void frmZak2::deleteRecord()
{
    deleteCalculation(company, header.id(), documentUser());
}

void frmZak2::faze6_inet(const Record& before)
{
    // An id of zero before the save marks a new calculation. After adding 0012, a correction of
    // 0007 leaves 0012 as the last number, so the next proposal does not fall back.
    if (before.id() == 0)
        cPoslDoklad = header[Zak2::doklad];
}

void frmZak2::suma()
{
    // Every line sums a column of the header, the total included; it is not added up from the
    // lines above it.
    frmSuma(*this, {{"Počet kalkulací", {countOf()}, TotalsLine::Ruled},
                    {"Materiál", {sumOf(Zak2::material)}},
                    {"Výkony", {sumOf(Zak2::vykony)}},
                    {"Externí faktury", {sumOf(Zak2::extfakt)}},
                    {"Externí nákupy", {sumOf(Zak2::extnak)}},
                    {"Přirážka", {sumOf(Zak2::prirazka)}},
                    {"Cestovné", {sumOf(Zak2::cestovne)}},
                    {"Ztráta času", {sumOf(Zak2::ztrata)}},
                    {"Zaokrouhlení", {sumOf(Zak2::zaokr)}, TotalsLine::Ruled},
                    {"Celkem", {sumOf(Zak2::celkem)}}});
}

namespace {

paper::Blocks printHeading(const Record& calculation, const QString& name)
{
    using namespace paper;
    return {letterhead(name, calculation[Zak2::doklad]), facts({{calculation, Zak2::doklad, strong},
                                                                {calculation, Zak2::popis},
                                                                {calculation, Zak2::zakaznik},
                                                                {calculation, Zak2::datum}})};
}

void printWhole(Aplikace& oApp, const Record& calculation)
{
    using namespace paper;
    Blocks whole = printHeading(calculation, frmZak2::title);
    whole.push_back(amounts({{"Materiál", calculation[Zak2::material]},
                             {"Výkony", calculation[Zak2::vykony]},
                             {"Externí faktury", calculation[Zak2::extfakt]},
                             {"Externí nákupy", calculation[Zak2::extnak]},
                             {"Přirážka", calculation[Zak2::prirazka]},
                             {"Cestovné", calculation[Zak2::cestovne]},
                             {"Ztráta času", calculation[Zak2::ztrata]},
                             {"Zaokrouhlení", calculation[Zak2::zaokr]},
                             {"Celkem", calculation[Zak2::celkem], strong}}));
    DlgTisk2(oApp, {frmZak2::title + " " + calculation[Zak2::doklad], whole});
}

/// The rows of one kind, over the sum that the calculation keeps of them.
void printRows(Aplikace& oApp, const Record& calculation, const QString& name, const Records& rows,
               ReportColumns columns, paper::Fact sum)
{
    using namespace paper;
    Blocks print = printHeading(calculation, name);
    print.push_back(table(rows, std::move(columns)));
    print.push_back(amounts({std::move(sum)}));
    DlgTisk2(oApp, {name + " " + calculation[Zak2::doklad], print});
}

} // namespace

void frmZak2::tisk()
{
    // The overview prints one list with the totals summed. A single calculation gives three prints
    // in turn: the whole, its material and its services, the last two even when they have no rows.
    if (view().isOnOverview())
        return DlgTisk(oApp, listOf(*this, caption,
                                    {Zak2::doklad, Zak2::datum, Zak2::zakaznik, Zak2::popis, summed(Zak2::celkem)}));
    if (!hasRecord())
        return;
    printWhole(oApp, header);
    printRows(oApp, header, "Předběžná kalkulace - materiál", material.records,
              {Zak2m::material, Zak2m::nazev, Zak2m::mer_jed, Zak2m::cena, Zak2m::pocet, Zak2m::kcs},
              {"Materiál celkem", header[Zak2::material], paper::strong});
    printRows(oApp, header, "Předběžná kalkulace - výkony", services.records,
              {Zak2v::vykon, Zak2v::nazev, Zak2v::mer_jed, Zak2v::cena, Zak2v::pocet, Zak2v::kcs},
              {"Výkony celkem", header[Zak2::vykony], paper::strong});
}

} // namespace kolt
