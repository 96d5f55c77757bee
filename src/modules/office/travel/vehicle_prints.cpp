/*
 * Holds the printing half of frmCes2: a list from the overview, or the card of one vehicle, alone
 * or with an added section. tiskr() asks which addition is wanted, builds the same card as tisk()
 * and appends the blocks of the chosen section before printing. The journey sections are queried
 * from the travel log by plate, while the road tax section comes from the editor and its record.
 */
#include "app/dialogs/dialog.h"
#include "app/outputs/print.h"
#include "books/vehicles/road_tax.h"
#include "office/travel/vehicles.h"
#include "schema/office.h"

namespace kolt {

namespace {

// Counting starts at 1 and the values double as those of the dialog's choices, so tiskr() can
// compare the answer with these names.
enum CardPrint { CardAlone = 1, WithJourneys, WithRoadTax, ByMonths };

/// Which card of the vehicle to print; nothing when the user cancels.
std::optional<int> Dlg_Tiskv(Aplikace& oApp)
{
    // The starting value is the preselected choice, and the dialog writes the user's answer back
    // into the same variable.
    int lnTyp = CardAlone;
    const Options prints{{CardAlone, "karta vozidla"},
                         {WithJourneys, "karta s jízdami"},
                         {WithRoadTax, "karta s údaji silniční daně"},
                         {ByMonths, "karta s jízdami po měsících"}};
    Dialog dialog(oApp, "Tisk karty vozidla");
    if (!dialog.run(Form{field("Zadání tisku karty vozidla:", lnTyp, types::Integer(1)).options(prints).radio()}))
        return std::nullopt;
    return lnTyp;
}

/// A code with the name that the list gives it.
ReportColumn named(const QString& caption, const Column<QString>& code, const Options& names)
{
    // The code column is copied but the names are held by reference, so the list passed in must
    // outlive the printed form; a temporary would dangle.
    return {caption, types::Name(80), [code, &names](const Record& vehicle) {
                const auto found = std::ranges::find(names, Value(vehicle[code]), &Option::value);
                // A code that the list lacks is printed as it stands. Trimming removes the blank
                // left over when the code or its name is empty.
                return Value(found == names.end() ? vehicle[code] : (vehicle[code] + ' ' + found->label).trimmed());
            }};
}

PrintedForm vehicleCard(const Record& vehicle)
{
    // Used by both print commands, so a column added here appears on each kind of card.
    return recordCard("Karta vozidla", vehicle,
                      {Ces2::spz, named("Typ", Ces2::typ, vehicleTypes), Ces2::nazev, Ces2::sazba, Ces2::pocstav,
                       Ces2::ujeto_slu, Ces2::ujeto_sou, Ces2::stav, Ces2::objem, Ces2::pocnaprav, Ces2::hmotnost,
                       named("Kód", Ces2::kod, vehicleCodes), Ces2::zahajeni, Ces2::ukonceni, Ces2::registrace,
                       Ces2::poznamka});
}

Query journeysOf(const Record& vehicle)
{
    // The plates must agree exactly; a journey with its plate written differently is left out.
    return Query(Ces1::spz == vehicle[Ces2::spz]);
}

paper::Blocks journeys(const Record& vehicle)
{
    // The journeys run in order of departure, with the kilometres and fares summed.
    return {paper::section("Jízdy"), paper::table(journeysOf(vehicle).orderBy(Ces1::odjezddat),
                                                  {Ces1::odjezddat, Ces1::jmeno, Ces1::misto, summed(Ces1::km),
                                                   summed(Ces1::soukrome), summed(Ces1::jizdne)})};
}

/// The kilometres and fares of each month in which the vehicle travelled.
paper::Blocks months(const Record& vehicle)
{
    // Grouping by year as well keeps the same month of two years apart. A journey belongs wholly
    // to the month of its departure: out on 30 March and back on 2 April, it counts in March.
    // Months without a journey get no row.
    const Term year = yearOf(Ces1::odjezddat);
    const Term month = monthOf(Ces1::odjezddat);
    return {paper::section("Jízdy po měsících"),
            paper::table(journeysOf(vehicle).groupBy({year, month}),
                         {{"Rok", types::Integer(4), year},
                          {"Měsíc", types::Integer(2), month},
                          summed({"Jízd", types::Integer(6), countOf()}),
                          summed({"Služebně km", types::Number(9, 1), sumOf(Ces1::km)}),
                          summed({"Soukromě km", types::Number(9, 1), sumOf(Ces1::soukrome)}),
                          summed({"Jízdné", types::Money, sumOf(Ces1::jizdne)})})};
}

paper::Blocks roadTaxData(const frmCes2& editor)
{
    const Record& vehicle = editor.header;
    // Decides both the wording and the source of the yearly rate: a rate entered by hand is read
    // from the record, any other is computed by the editor.
    const bool typed = vehicle[Ces2::jaka_dan] == int(TaxRate::ByHand);
    return {paper::section("Silniční daň"),
            paper::facts({{"Roční sazba daně", QString(typed ? "zadaná ručně" : "podle tabulky")},
                          {"Roční sazba (Kč)", typed ? vehicle[Ces2::sazba_dan] : editor.roadTax()},
                          {"Uplatnění sazby",
                           QString(vehicle[Ces2::osvobsd] == 1 ? "plná výše" : "osvobozeno, sleva, prominutí daně")},
                          {"Důvod uplatnění slevy", vehicle[Ces2::duvod]}})};
}

} // namespace

void frmCes2::tisk()
{
    // The list sums the kilometres driven but not the odometer states, whose sum would mean
    // nothing.
    if (view().isOnOverview())
        DlgTisk(oApp, listOf(*this, title,
                             {Ces2::spz, Ces2::typ, Ces2::nazev, Ces2::sazba, summed(Ces2::ujeto_slu),
                              summed(Ces2::ujeto_sou), Ces2::stav, Ces2::zahajeni}));
    else if (hasRecord())
        DlgTisk2(oApp, vehicleCard(header));
}

/// On the card, the card with what the user chooses to go with it.
void frmCes2::tiskr()
{
    // This print exists for a single vehicle, so on the overview the command does nothing.
    if (view().isOnOverview() || !hasRecord())
        return;
    // Asked before anything is built, so cancelling costs no query.
    const auto choice = Dlg_Tiskv(oApp);
    if (!choice)
        return;
    PrintedForm card = vehicleCard(header);
    // The chosen section alone is built, so its query runs only when needed. The plain card falls
    // through to an empty list of blocks.
    const paper::Blocks more = *choice == WithJourneys  ? journeys(header)
                               : *choice == WithRoadTax ? roadTaxData(*this)
                               : *choice == ByMonths    ? months(header)
                                                        : paper::Blocks();
    // The section goes after the card's own blocks, so the vehicle's data is printed first.
    card.blocks.insert(card.blocks.end(), more.begin(), more.end());
    DlgTisk2(oApp, card);
}

} // namespace kolt
