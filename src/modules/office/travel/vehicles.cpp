/*
 * Keeps the register of vehicles: the lists of types and codes, the card, the road-tax page, the
 * rules of a save and the count of the odometers. The constructor hands description() to the base
 * editor, and that record carries the card, the further page, the defaults and the refusals as
 * plain functions. The handlers and checks all work on the one record in header. A save collects
 * refusals and Yes/No questions in validace, while opening the register runs a query over stored
 * vehicles with similar rules and then offers the odometer count.
 */
#include "office/travel/vehicles.h"

#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "app/register/objections.h"
#include "books/vehicles/road_tax.h"
#include "office/travel/odometer.h"
#include "schema/office.h"

namespace kolt {

namespace {

/// The road-tax reduction claimed (`osvobsd`).
enum Reduction { FullAmount = 1, Exempt = 2, FirstRegistration = 4 };

} // namespace

// The keys are stored in Ces2::typ and compared literally below ("AUN" in isTruck, "AUV" in
// refusedVehicle, "MOS" and "MOV" in typeChosen), so a renamed key needs those places changed too.
// The definition stands outside the unnamed namespaces because vehicles.h declares it extern;
// without that declaration a const at this level would be local to its own source file.
const Options vehicleTypes{{"", ""},
                           {"AUS", "auto osobní služební"},
                           {"AUV", "auto osobní vlastní"},
                           {"AUN", "auto nákladní, tahač, návěs"},
                           {"MOS", "motocykl služební"},
                           {"MOV", "motocykl vlastní"},
                           {"A", "autobus"},
                           {"L", "letadlo"}};

// The keys are texts, not numbers: refusedVehicle compares with "1" and the opening check looks
// for an empty text.
const Options vehicleCodes{
    {"", ""},
    {"1", " kategorie N2, N3 – druh karoserie BA"},
    {"2", " kategorie N2, N3 – druh karoserie BB"},
    {"3", " kategorie N2, N3 – druh karoserie BC"},
    {"4", " kategorie N2, N3 – druh karoserie BD"},
    {"5", " kategorie O4 – druh karoserie DB, DC, DE"},
    {"6", " výše neuvedená vozidla kategorie N, u nichž je stanovena výše daně (hmotnost vozidla)"},
    {"7", " výše neuvedená vozidla kategorie O, u nichž je stanovena výše daně (hmotnost vozidla)"},
    {"8", " výše neuvedená vozidla kategorie N, u nichž je stanovena výše daně (hmotnost jízdní soupravy)"},
    {"9", " neuvedený"}};

namespace {

/// A first registration after the start of operation; an empty start counts as earlier than every date.
bool registeredLate(const Record& vehicle)
{
    // A start on 1 March with a registration on 5 March is late; both on 1 March is not. An empty
    // registration is never late, so it can be left out.
    return !vehicle[Ces2::registrace].isEmpty() && vehicle[Ces2::registrace] > vehicle[Ces2::zahajeni];
}

bool lacksRegistration(const Record& vehicle)
{
    return vehicle[Ces2::osvobsd] == FirstRegistration && vehicle[Ces2::registrace].isEmpty();
}

/// The weight and the axles that the road-tax code needs, and the road-tax reduction and first registration.
FieldRefusals refusedVehicle(Company&, const Record& vehicle)
{
    // A vehicle with no code or with code "1" may leave the weight and the axles empty; every
    // other code needs both.
    const bool needsWeight = !vehicle[Ces2::kod].isEmpty() && vehicle[Ces2::kod] != "1";
    const QString weightAndAxles = "Pro tyto kódy je nutné vyplnit hmotnost a počet náprav";
    const bool dailyRate = vehicle[Ces2::typ] == "AUV" && vehicle[Ces2::jaka_dan] == int(TaxRate::ByTariff);
    // The refusals are independent of each other, so one vehicle can gather several in a single
    // pass. Each names the column at fault next to its text.
    FieldRefusals refused;
    // One warning for both: the field at fault is the weight where it is missing, else the axles.
    const bool noWeight = vehicle[Ces2::hmotnost].isZero();
    // With code "3", a weight of 0 and 2 axles the weight is marked; with a weight of 12 and 0
    // axles it is the axles.
    refuseIf(refused, needsWeight && (noWeight || vehicle[Ces2::pocnaprav] == 0),
             noWeight ? AnyColumn(Ces2::hmotnost) : AnyColumn(Ces2::pocnaprav), weightAndAxles);
    // One refusal covers both the reduction and the increase, and it marks the reduction even when
    // only zvyssd is filled in.
    refuseIf(refused, dailyRate && (vehicle[Ces2::osvobsd] != FullAmount || vehicle[Ces2::zvyssd]), Ces2::osvobsd,
             "Pro auto vlastní s denní sazbou daně podle § 6 odstavec 4 nesmí být vyplněno snížení ani zvýšení!");
    refuseIf(refused, lacksRegistration(vehicle), Ces2::registrace,
             "Pro odpočet daně podle § 6 odstavec 6 musí být vyplněno datum první registrace!");
    refuseIf(refused, registeredLate(vehicle), Ces2::registrace,
             "Datum první registrace nemůže být větší než datum zahájení provozu!");
    return refused;
}

Item card(CodeListEditor& editor)
{
    // The cast holds because description(), which names this function, is used by the constructor
    // of frmCes2 alone. The conditions below keep a reference to the editor, so they read the
    // record that is current when they are asked, not the one at the time the card was built.
    auto& vehicles = static_cast<frmCes2&>(editor);
    const Condition noCode = [&vehicles] { return vehicles.header[Ces2::kod].isEmpty(); };
    const Condition truck = [&vehicles] { return vehicles.isTruck(); };
    // The three readings that make up the final state share this helper, so that leaving any of
    // them counts stav again. The field of stav does the same on entry, which replaces a value
    // typed there before.
    const auto odometer = [](const Column<Decimal>& column) { return field(column).onLeave(&frmCes2::odometerLeft); };
    // clang-format off
    return Row{
        Form{
            editor.keyField("SPZ"),
            field(Ces2::typ).options(vehicleTypes).opensWhenEmpty().onChange(&frmCes2::typeChosen),
            field(Ces2::nazev).width(40),
            Row{field(Ces2::sazba), label("Kč/km")},
            Row{odometer(Ces2::pocstav), label("km")},
            Row{odometer(Ces2::ujeto_slu), label("km")},
            Row{odometer(Ces2::ujeto_sou), label("km")},
            Row{field(Ces2::stav).onEnter(&frmCes2::odometerLeft), label("km")},
            field(Ces2::poznamka).lines(4).width(40),
        },
        Form{
            // The road-tax code is for trucks alone, though the save asks every vehicle for it.
            field(Ces2::kod).options(vehicleCodes).codesBeside().opensWhenEmpty().width(44).visibleIf(truck).keepsPlaceWhenHidden(),
            Row{field(Ces2::objem).enabledIf(noCode), label("ccm")},
            field(Ces2::pocnaprav),
            Row{field(Ces2::hmotnost), label("tun")},
            field(Ces2::zahajeni),
            field(Ces2::ukonceni),
            field(Ces2::registrace),
        },
        gap(),
    };
    // clang-format on
}

std::vector<Page> roadTaxPage(CodeListEditor& editor)
{
    auto& vehicles = static_cast<frmCes2&>(editor);
    const Condition truck = [&vehicles] { return vehicles.isTruck(); };
    // Unlocks the typed amount under the manual rate only; rateModeChosen clears that amount on
    // the way back to the tariff.
    const Condition typedByHand = [&vehicles] { return vehicles.header[Ces2::jaka_dan] == int(TaxRate::ByHand); };
    // The tariff amount is counted from the record when the field asks for it and is not stored;
    // the amount typed by hand lives in sazba_dan beside it.
    Field shownTax = shownValue("", types::Money, [&vehicles] { return Value(vehicles.roadTax()); });
    // clang-format off
    const Item content = Form{
        field(Ces2::spz).readOnly(),
        field(Ces2::nazev).readOnly().width(40),
        field(Ces2::typ).options(vehicleTypes).readOnly(),
        field(Ces2::kod).options(vehicleCodes).codesBeside().readOnly().width(44).visibleIf(truck).keepsPlaceWhenHidden(),
        Row{field(Ces2::zahajeni).readOnly(), field(Ces2::ukonceni).readOnly()},
        field(Ces2::registrace).readOnly(),
        field("Roční sazba daně :", Ces2::jaka_dan)
            .options({{int(TaxRate::ByTariff), " podle tabulky"}, {int(TaxRate::ByHand), " zadat ručně"}})
            .radio(Qt::Horizontal)
            .onChange(&frmCes2::rateModeChosen),
        Row{shownTax.width(14), label("Kč"), field("", Ces2::sazba_dan).enabledIf(typedByHand).width(14), label("Kč")},
        field("Uplatnění sazby", Ces2::osvobsd)
            .options({{FullAmount, " plná výše"}, {Exempt, " osvobozeno, sleva, prominutí daně"}})
            .radio(Qt::Horizontal),
        field("Důvod  uplatnění slevy", Ces2::duvod).lines(3).width(60),
    };
    // clang-format on
    return {{"Silniční &daň", content, nullptr, truck}};
}

// Describes the register to the base editor. The plate is the key, and since duplicates are
// refused it is also the one column that a copied vehicle does not take over. A new vehicle starts
// with the tariff and the full amount, so both radio choices of the road-tax page have a value
// from the beginning.
CodeList description()
{
    return {
        .table = &Ces2::table(),
        .area = "cesty",
        .caption = frmCes2::title,
        .shortCaption = "VOZIDLA",
        .pickerCaption = "Vyhledejte vozidlo:",
        .key = Ces2::spz,
        .emptyKey = "SPZ musí být vyplněna!",
        .duplicateKey = "Tato SPZ je již zavedena!",
        .refusals = refusedVehicle,
        .columns = {field(Ces2::spz), field(Ces2::typ), field(Ces2::nazev), field("Služebně", Ces2::ujeto_slu),
                    field("Soukromě", Ces2::ujeto_sou), field("Kon.stav", Ces2::stav),
                    field("Dat.zah.prov.", Ces2::zahajeni)},
        .card = card,
        .furtherPages = roadTaxPage,
        .defaults =
            [](Record& vehicle) { vehicle.set(Ces2::jaka_dan, int(TaxRate::ByTariff)).set(Ces2::osvobsd, FullAmount); },
        .notCopied = {Ces2::spz},
        .transferable = true,
    };
}

} // namespace

frmCes2::frmCes2(Aplikace& oApp) : CodeListEditor(oApp, description())
{
    pickerArea = "cesty";
    showTools({Tool::suma, Tool::exdat, Tool::tiskr});
    hideTools({Tool::copydok});
    noun = nouns::zapis; // a register, not a code list
}

bool frmCes2::isTruck() const
{
    return header[Ces2::typ] == "AUN";
}

Decimal frmCes2::roadTax() const
{
    // The tax depends on the type, the engine size, the weight, the axles, the rate mode and the
    // code. The reduction in osvobsd is not passed on, which is why the result is the full amount
    // even for an exempt vehicle.
    return Sil_dan(header[Ces2::typ], header[Ces2::objem], header[Ces2::hmotnost], header[Ces2::pocnaprav],
                   TaxRate(header[Ces2::jaka_dan]), header[Ces2::kod]);
}

void frmCes2::Init()
{
    // A window opened just to pick a vehicle must not greet the user with warnings and a question.
    // In the register itself the warnings come first and the offer to count the odometers follows.
    if (isPicker())
        return;
    kontrolanaplneni();
    vypkm();
}

/// Tells at opening which vehicles lack what the road tax needs. One pass reads the plates of those only.
void frmCes2::kontrolanaplneni()
{
    // The last two filters state lacksRegistration and registeredLate again in terms of the
    // database, so a change of either rule belongs in both places.
    const Filter withoutCode = Ces2::kod == "";
    const Filter withoutRegistration = Ces2::osvobsd == FirstRegistration && Ces2::registrace == Date();
    const Filter registeredAfterStart = Ces2::registrace != Date() && Ces2::registrace > Ces2::zahajeni;
    QStringList plates[3];
    const Query lacking =
        Query(Ces2::table()).where(withoutCode || withoutRegistration || registeredAfterStart).orderBy(Ces2::id);
    // Column 0 is the plate and columns 1 to 3 are flags in the order of plates and endings, hence
    // the i + 1 below. The query joins the filters with "or", so the flags tell which of them
    // matched: a vehicle with no code and a late registration returns 1, 0, 1 and is named in the
    // first and the third warning.
    for (const Values& vehicle :
         db.rows(lacking, {Ces2::spz, choose(withoutCode, 1, 0), choose(withoutRegistration, 1, 0),
                           choose(registeredAfterStart, 1, 0)}))
        for (int i = 0; i < 3; ++i)
            if (vehicle[i + 1].integer() == 1)
                plates[i] << vehicle[0].text().trimmed();
    // The order must match that of the three flags, as the index alone ties a list of plates to
    // its ending.
    const QString endings[] = {" není vyplněn kód vozidla!", " není vyplněno datum první registrace!",
                               " je datum první registrace větší než datum zahájení provozu!"};
    for (int i = 0; i < 3; ++i)
        if (!plates[i].isEmpty())
            oMsg.Vystraha("U SPZ " + plates[i].join(", ") + endings[i], title);
}

void frmCes2::vypkm()
{
    // Without the right to edit the method ends before the question is shown. It serves both the
    // opening of the register and the button in vehiclesLayout.
    if (nPravo() < level::edit || !oMsg.lAnoNe("Mám provést výpočet nového stavu tachometru ?", true, title))
        return;
    // Ces2_1 gets the database and not the record on screen, so the reload is what brings the new
    // state into the window.
    Ces2_1(db);
    reload();
}

void frmCes2::odometerLeft()
{
    // An initial 1000 km with 200 km on business and 50 km in private gives 1250 km.
    header.set(Ces2::stav, header[Ces2::pocstav] + header[Ces2::ujeto_slu] + header[Ces2::ujeto_sou]);
}

void frmCes2::typeChosen()
{
    // A motorcycle, company-owned or private, is marked as exempt as soon as its type is chosen.
    if (header[Ces2::typ] == "MOS" || header[Ces2::typ] == "MOV")
        header.set(Ces2::osvobsd, Exempt);
}

void frmCes2::rateModeChosen()
{
    // Drops the amount typed by hand, since its field is disabled under the tariff and the user
    // could no longer clear it there.
    if (header[Ces2::jaka_dan] == int(TaxRate::ByTariff))
        header.set(Ces2::sazba_dan, Decimal());
}

bool frmCes2::confirmed(bool missing, const QString& question)
{
    // When nothing is missing the answer is Yes at once and no question appears.
    return !missing || oMsg.lAnoNe(question, true, title);
}

/// The key, the questions of what is missing and what is refused outright: every one is told or asked in turn, and
/// the save goes on only when nothing was refused and every answer was Yes.
bool frmCes2::validace()
{
    Objections objections(*this, title);
    objections.warnAll(refusedKey());
    bool agreed = confirmed(header[Ces2::nazev].isEmpty(), "Není vyplněn název vozidla! Přesto chcete uložit?");
    // The call stands left of && on purpose: with agreed first, an earlier No would short-circuit
    // the expression and this question would never be asked.
    agreed = confirmed(header[Ces2::typ].isEmpty(), "Není vyplněn typ vozidla! Přesto chcete uložit?") && agreed;
    agreed = confirmed(header[Ces2::kod].isEmpty(), "Není vyplněn kód vozidla! Přesto chcete uložit?") && agreed;
    objections.warnAll(refusedCard());
    return objections.none() && agreed;
}

void frmCes2::exdat()
{
    DlgExdat(*this, fullAndShort("karet", {{"SPZ", Ces2::spz},
                                           {"Název", Ces2::nazev},
                                           {"Služebně", Ces2::ujeto_slu},
                                           {"Soukromě", Ces2::ujeto_sou},
                                           {"Konečný_stav", Ces2::stav}}));
}

void frmCes2::suma()
{
    frmSuma(*this, {{"Počet vozidel", {countOf()}, TotalsLine::Ruled},
                    {"Ujeto služebně", {sumOf(Ces2::ujeto_slu)}},
                    {"Ujeto soukromě", {sumOf(Ces2::ujeto_sou)}}});
}

RegisterLayout vehiclesLayout(frmCes2& editor)
{
    RegisterLayout layout = codeListLayout(editor);
    // The assignment replaces whatever buttons codeListLayout supplied. The action keeps a
    // reference to the editor, which therefore has to outlive the layout.
    layout.buttons = {{"Výpočet nového stavu tachometru.", "view-refresh", [&editor] { editor.vypkm(); }}};
    return layout;
}

} // namespace kolt
