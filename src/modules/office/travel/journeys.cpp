/*
 * Runs the travel log: its card, checks, cost arithmetic, prints, export and totals. The fields on
 * the card call the handlers of frmCes1 when they are left or changed, and these write their
 * results into the shared record `header`. Kilometres, rate or vehicle lead to computeFare(),
 * which goes on to computeTotal(); the other costs lead to computeTotal() directly. A picked or
 * recognised vehicle brings its rate from the vehicle register. The rules for a complete journey
 * stand in refusedJourney(), which description() passes to the base class.
 */
#include "office/travel/journeys.h"

#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "app/pickers/codes.h"
#include "app/register/objections.h"
#include "schema/office.h"
#include "schema/references.h"

namespace kolt {

namespace {

// Serves as the caption of the register and as the title of its message boxes.
const QString title = "Cestovní deník";

// The blank first choice lets a journey stay without a means of transport. The codes are what the
// record stores, the texts are what the user sees.
const Options meansOfTransport{{"", ""},
                               {"AUS", "auto osobní služební"},
                               {"AUV", "auto osobní vlastní"},
                               {"AUN", "auto nákladní, tahač, návěs"},
                               {"MOS", "motocykl služební"},
                               {"MOV", "motocykl vlastní"},
                               {"O", "osobní vlak"},
                               {"R", "rychlík"},
                               {"A", "autobus"},
                               {"L", "letadlo"},
                               {"P", "pěšky"}};

/// An empty date counts as earlier than every date, so a departure without an arrival is also one after it.
FieldRefusals refusedJourney(Company&, const Record& journey)
{
    // Each rule is tested regardless of the others, so one call can find several faults.
    FieldRefusals refused;
    refuseIf(refused, journey[Ces1::jmeno].isEmpty(), Ces1::jmeno, "Jméno musí být vyplněno!");
    refuseIf(refused, journey[Ces1::datum].isEmpty(), Ces1::datum, "Datum musí být vyplněno!");
    refuseIf(refused, journey[Ces1::odjezddat].isEmpty(), Ces1::odjezddat, "Datum odjezdu musí být vyplněno!");
    refuseIf(refused, journey[Ces1::prijezddat].isEmpty(), Ces1::prijezddat, "Datum příjezdu musí být vyplněno!");
    // Only a strictly later departure is refused, so a journey there and back on one day passes.
    refuseIf(refused, journey[Ces1::odjezddat] > journey[Ces1::prijezddat], Ces1::prijezddat,
             "Chybně zadané datum odjezdu nebo příjezdu. Nemůžete přijet dříve, než jste odjeli.");
    return refused;
}

CodeList description()
{
    return {
        .table = &Ces1::table(),
        .area = "cesty",
        .caption = title,
        .shortCaption = "CEST.DEN",
        .refusals = refusedJourney,
        .columns = {field(Ces1::datum), field(Ces1::misto), field("Dop", Ces1::dop), field(Ces1::spz),
                    field("Služebně", Ces1::km), field("Soukromě", Ces1::soukrome), field("Celkem Kč", Ces1::celkem)},
        .defaults =
            [](Editor& editor, Record& journey) {
                // One working date fills all three required dates, so a new journey lacks only the
                // name among the required fields.
                const Date today = editor.workingDate();
                journey.set(Ces1::datum, today).set(Ces1::odjezddat, today).set(Ces1::prijezddat, today);
            },
        .transferable = true,
    };
}

ReportColumns orderColumns()
{
    // The columns of the printed travel order, in printing order. The list reports use a shorter
    // set of their own.
    return {Ces1::datum, Ces1::jmeno,  Ces1::odjezddat, Ces1::odjezd,  Ces1::prijezddat, Ces1::prijezd,
            Ces1::misto, Ces1::ucel,   Ces1::dop,       Ces1::spz,     Ces1::km,         Ces1::soukrome,
            Ces1::sazba, Ces1::jizdne, Ces1::stravne,   Ces1::ostatni, Ces1::celkem};
}

} // namespace

frmCes1::frmCes1(Aplikace& oApp) : CodeListEditor(oApp, description())
{
    // These settings adjust what the base constructor has set up from description().
    opensOnLast = true;
    sortBy(Ces1::datum);
    showTools({Tool::suma, Tool::exdat, Tool::tiskr});
    noun = nouns::zapis; // a register, not a code list
}

void frmCes1::editBegan()
{
    // The base goes first, so that the focus set below is the last one to take effect.
    CodeListEditor::editBegan();
    if (lpridanoh())
        focus(Ces1::jmeno);
}

void frmCes1::fareFactorLeft()
{
    // Called on leaving the business kilometres or the rate, the two factors of the fare.
    computeFare();
}

void frmCes1::costLeft()
{
    // Leaves the fare as it is, so a fare typed by hand stands until a factor or the vehicle
    // changes. A total typed by hand does not stand: leaving its field sums it again.
    computeTotal();
}

void frmCes1::nameLeft()
{
    // This only informs. The rule that refuses an empty name is in refusedJourney().
    if (header[Ces1::jmeno].isEmpty())
        oMsg.Info("Jméno musí být vyplněno!", title);
}

/// A recomputed fare also changes the total, which would otherwise stay behind until a cost is left.
void frmCes1::computeFare()
{
    // Private kilometres do not enter the fare. With 120 business km at 5 Kč the fare is 600 Kč;
    // 200 Kč for meals and 50 Kč of other costs then make a total of 850 Kč.
    header.set(Ces1::jizdne, header[Ces1::km] * header[Ces1::sazba]);
    computeTotal();
}

void frmCes1::computeTotal()
{
    header.set(Ces1::celkem, header[Ces1::stravne] + header[Ces1::jizdne] + header[Ces1::ostatni]);
}

void frmCes1::pickTraveller(const QString& typed)
{
    // The source is a local copy with its key switched to the surname, so the picker works with
    // the surname and other users of employees() are unaffected.
    CodeSource bySurname = employees();
    bySurname.key = Perzon::prijmeni;
    const auto person = pickRecord(oApp, bySurname, typed);
    if (!person)
        return;
    // The name is stored as text, surname first, with the degree after a comma and no blank. The
    // journey keeps no link to the employee, so a later change there does not reach it.
    QString name = (*person)[Perzon::prijmeni].trimmed() + ' ' + (*person)[Perzon::jmeno].trimmed();
    if (const QString degree = (*person)[Perzon::titul].trimmed(); !degree.isEmpty())
        name += ',' + degree;
    header.set(Ces1::jmeno, name);
}

void frmCes1::pickVehicle(const QString& typed)
{
    // Opens the vehicle register under its catalogue name and waits for the chosen record. Without
    // a choice the plate, rate and costs stay as they were.
    const auto vehicle = oSession.SpustForm(Prenosy{"Ces2", typed});
    if (!vehicle)
        return;
    header.set(Ces1::spz, (*vehicle)[Ces2::spz]).set(Ces1::sazba, (*vehicle)[Ces2::sazba]);
    computeFare();
}

void frmCes1::vehicleChanged()
{
    // Case and outer blanks of the typed plate do not matter in the search. A plate that is not
    // found is kept as typed, together with the present rate.
    if (const auto vehicle = db.first(upperOf(Ces2::spz) == header[Ces1::spz].trimmed().toUpper())) {
        // The plate is replaced by the register's own spelling, because the odometer count and the
        // vehicle prints match journeys to vehicles by the exact text.
        header.set(Ces1::spz, (*vehicle)[Ces2::spz]).set(Ces1::sazba, (*vehicle)[Ces2::sazba]);
        computeFare();
    }
}

/// A copy of a past journey is moved to the working date, with its length kept.
void frmCes1::defcopyrec()
{
    CodeListEditor::defcopyrec();
    // The entry date moves in any case; departure and arrival move only if the departure lies
    // before the working date.
    const Date today = workingDate();
    header.set(Ces1::datum, today);
    const Date departure = header[Ces1::odjezddat];
    const Date arrival = header[Ces1::prijezddat];
    if (today <= departure)
        return;
    // The length is the number of days between the two dates: out on the 3rd, back on the 5th and
    // copied on the 10th gives 2, so the copy runs from the 10th to the 12th. If either date is
    // empty, the copy departs and arrives on the working date.
    const int length = departure.isEmpty() || arrival.isEmpty() ? 0 : arrival - departure;
    header.set(Ces1::odjezddat, today).set(Ces1::prijezddat, today + length);
}

/// Every fault is told, each in a box of its own.
bool frmCes1::validace()
{
    // The loop does not stop at the first refusal, and the card passes only if none was reported.
    Objections objections(*this, title);
    for (const auto& [column, text] : refusedCard())
        objections.inform(column, text);
    return objections.none();
}

namespace {

ListReport journeyList(const frmCes1& editor, const QString& title)
{
    // Shared by the plain list and both grouped ones, so they agree in columns and sums.
    return listOf(editor, title,
                  {Ces1::datum, Ces1::jmeno, Ces1::misto, Ces1::dop, Ces1::spz, summed(Ces1::km),
                   summed(Ces1::soukrome), summed(Ces1::jizdne), summed(Ces1::stravne), summed(Ces1::ostatni),
                   summed(Ces1::celkem)});
}

} // namespace

void frmCes1::tisk()
{
    if (view().isOnOverview())
        DlgTisk(oApp, journeyList(*this, "Cestovní deník (výpis)"));
    else if (hasRecord())
        DlgTisk2(oApp, recordCard("Cestovní příkaz", header, orderColumns()));
}

/// On the overview the journeys by vehicle or by traveller; on the card the same as the print.
void frmCes1::tiskr()
{
    // tisk() also covers a card without a record, for which nothing is printed.
    if (!view().isOnOverview())
        return tisk();
    ReportMenu(oApp, {groupedBy(Ces1::spz, journeyList(*this, "Cestovní deník podle vozidel")),
                      groupedBy(Ces1::jmeno, journeyList(*this, "Cestovní deník podle cestujících"))});
}

void frmCes1::exdat()
{
    DlgExdat(*this, fullAndShort("zápisů", {{"Datum", Ces1::datum},
                                            {"Jméno", Ces1::jmeno},
                                            {"Místo", Ces1::misto},
                                            {"Km", Ces1::km},
                                            {"Celkem", Ces1::celkem}}));
}

void frmCes1::suma()
{
    // The first line counts the journeys and the others sum one column each. The total is summed
    // from the stored totals, not from the cost lines above it.
    frmSuma(*this, {{"Počet cest", {countOf()}, TotalsLine::Ruled},
                    {"Ujeto služebně", {sumOf(Ces1::km)}},
                    {"Ujeto soukromě", {sumOf(Ces1::soukrome)}},
                    {"Jízdné", {sumOf(Ces1::jizdne)}},
                    {"Stravné", {sumOf(Ces1::stravne)}},
                    {"Ostatní", {sumOf(Ces1::ostatni)}},
                    {"Celkem", {sumOf(Ces1::celkem)}}});
}

RegisterLayout travelLogLayout(frmCes1& editor)
{
    // Takes date columns only, so the name field is built without it and warns through nameLeft()
    // instead.
    const auto required = [](const QString& caption, const Column<Date>& column, const QString& warning) {
        return field(caption, column).required(warning, title);
    };
    // clang-format off
    const Item card = Row{
        Form{
            required("Datum :", Ces1::datum, "Datum musí být vyplněno!").tooltip("Datum."),
            field("Jméno :", Ces1::jmeno).width(40).tooltip("Jméno cestujícího.").onLeave(&frmCes1::nameLeft)
                .picker("Vyhledání pracovníka", [&editor](const Value& typed) { editor.pickTraveller(typed.text()); }),
            Row{required("Odjezd :", Ces1::odjezddat, "Datum odjezdu musí být vyplněno!").tooltip("Datum odjezdu."),
                field("", Ces1::odjezd).width(30).tooltip("Odjezd.")},
            Row{required("Příjezd :", Ces1::prijezddat, "Datum příjezdu musí být vyplněno!").tooltip("Datum příjezdu."),
                field("", Ces1::prijezd).width(30).tooltip("Příjezd.")},
            field("Místo jednání :", Ces1::misto).width(40).tooltip("Místo jednání."),
            field("Účel cesty :", Ces1::ucel).width(40).tooltip("Účel cesty."),
            field("Dop.prostředek :", Ces1::dop).options(meansOfTransport),
            field("Vozidlo :", Ces1::spz).tooltip("SPZ automobilu (dle Seznamu vozidel).")
                .onChange(&frmCes1::vehicleChanged)
                .picker("vyhledání vozidla", [&editor](const Value& typed) { editor.pickVehicle(typed.text()); }),
        },
        Form{
            Row{field("Ujeto  služebně : Km", Ces1::km).tooltip("Počet km ujetých služebně.")
                    .onLeave(&frmCes1::fareFactorLeft),
                field("soukromě :", Ces1::soukrome).tooltip("Počet km ujetých soukromě.")},
            Row{field(Ces1::sazba).tooltip("Sazba Kč/1 km.").onLeave(&frmCes1::fareFactorLeft), label("Kč/km")},
            field("Jízdné   :", Ces1::jizdne).tooltip("Jízdné (Kč).").onLeave(&frmCes1::costLeft),
            field("Stravné :", Ces1::stravne).tooltip("Stravné (Kč).").onLeave(&frmCes1::costLeft),
            field("Ostatní  :", Ces1::ostatni).tooltip("Ostatní (Kč).").onLeave(&frmCes1::costLeft),
            field("Celkem :", Ces1::celkem).tooltip("Celkem Kč.").onLeave(&frmCes1::costLeft),
        },
    };
    // clang-format on
    RegisterLayout layout = codeListLayout(editor);
    // The standard layout is kept and only the content of its first page is replaced. The pickers
    // on the card hold a reference to the editor, so the editor must outlive the layout.
    layout.pages.front().content = card;
    return layout;
}

} // namespace kolt
