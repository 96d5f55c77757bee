/*
 * Runs the received orders from the choice of a warehouse through the look-ups of customers and
 * items to saving, printing and export, and sets up two read-only registers of the stock cards and
 * services that the look-ups draw on. The warehouse in cSklad goes into the header of a new order
 * first, because stock cards are searched only within it. The number in cPoslDoklad is the base of
 * the next proposal. Notices from writing wait in m_told until faze6_inet shows them, so writeAll
 * has to come before it.
 */
#include "jobs/orders/editor.h"

#include "app/dialogs/dialog.h"
#include "app/lookup.h"
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "app/pickers/codes.h"
#include "app/pickers/partners.h"
#include "app/register/objections.h"
#include "app/register/register_layout.h"
#include "books/jobs/received_orders.h"
#include "books/transfer/registers.h"
#include "company/codes.h"
#include "reports/blocks.h"
#include "reports/form_report.h"
#include "schema/partners.h"

namespace kolt {

namespace {

const QString title = "Přijaté objednávky";
const QString deletion = "Mazání objednávky";

// Shared by the stock cards and the services: a tool added here disappears from both registers.
const Tool readOnlyTools[] = {Tool::pridejh, Tool::copydok, Tool::zmena, Tool::vymazh, Tool::pridejv, Tool::vymazv};

} // namespace

frmSkl1::frmSkl1(Aplikace& oApp) : frmhlav(oApp, "Skladové karty skladů", Skl1::table(), "Obj")
{
    sortBy(Skl1::material);
    pickerCaption = "Vyhledejte skladovou kartu:";
    hideTools({std::begin(readOnlyTools), std::end(readOnlyTools)});
}

frmVyk1::frmVyk1(Aplikace& oApp) : frmhlav(oApp, "Katalog výkonů", Vyk1::table(), "Obj")
{
    sortBy(Vyk1::vykon);
    pickerCaption = "Vyhledejte výkon:";
    hideTools({std::begin(readOnlyTools), std::end(readOnlyTools)});
}

// The parameter is not read, but its type matters: addRegister gets only this function and learns
// from it which editor the layout is for.
RegisterLayout warehouseCardsLayout(frmSkl1&)
{
    return {.columns = {field(Skl1::sklad), field(Skl1::material), field(Skl1::nazev), field(Skl1::mer_jed),
                        field(Skl1::carkod), field(Skl1::rezerva)}};
}

RegisterLayout servicesLayout(frmVyk1&)
{
    return {.columns = {field(Vyk1::vykon), field(Vyk1::nazev), field(Vyk1::mer_jed), field(Vyk1::prod_1),
                        field(Vyk1::prod_2), field(Vyk1::prod_3), field(Vyk1::prod_4), field(Vyk1::prod_5),
                        field(Vyk1::prod_6), field(Vyk1::neprecenov)}};
}

// rows is a reference, so it has to be bound here in the initializer list and stays with the same
// rows for the editor's whole life.
frmObj1::frmObj1(Aplikace& oApp) : frmhlav(oApp, caption, Obj1::table(), "Obj"), rows(ownRows(Obj1r::table()))
{
    sortBy(Obj1::doklad);
    pickerCaption = "Vyhledejte objednávku:";
    showTools({Tool::suma, Tool::tisk, Tool::exdat});
    hideTools({Tool::copydok});
    noun = RegisterNoun{"objednávka", "objednávky", RegisterNoun::Gender::feminine};
    setTooltips({{Tool::zmena, "Změna vykrytí objednávky"},
                 {Tool::dalsih, "Následující doklad"},
                 {Tool::vymazh, "Vymazání dokladu"}});
    deleteTitle = deletion;
    offerTransfer(transfers::receivedOrders());
}

void frmObj1::Init()
{
    // Takes the number of the order with the highest id, thus the one added last, which need not
    // be the highest number.
    cPoslDoklad = db.value(Obj1::doklad, Query(Obj1::table()).orderBy(idColumn, Direction::Descending)).text();
}

/// A new order is of the warehouse that the user chooses first.
bool frmObj1::pridejh()
{
    // The dialog works on a copy that starts as the warehouse of the last new order. Cancelling
    // therefore leaves cSklad as it was.
    QString warehouse = cSklad;
    Dialog dialog(oApp, "Sklad objednávky");
    dialog.onOk = [&] {
        if (warehouse.isEmpty())
            throw Refusal("Sklad musí být vyplněn!", title);
        return true;
    };
    if (!dialog.run(Form{lookup(field(
                                    "Sklad", types::Code(3), [&] { return Value(warehouse); },
                                    [&](const Value& value) { warehouse = value.text(); }),
                                warehouses())}))
        return false;
    // Has to be set before the base method starts the record, since pridef copies cSklad into the
    // header.
    cSklad = warehouse;
    if (!frmhlav::pridejh())
        return false;
    // The number and the date are proposed: the user goes on with the transport.
    focus(Obj1::doprava);
    return true;
}

void frmObj1::pridef()
{
    // The number is only a proposal built on cPoslDoklad; the user may overwrite it, and
    // numberLeft then checks it.
    header.set(Obj1::sklad, cSklad)
        .set(Obj1::datum, workingDate())
        .set(Obj1::doklad, DejNejbl(db, Obj1::table(), Obj1::doklad, cPoslDoklad));
    // Gives the new order one empty row to type into.
    appendRow(rows);
}

/// A saved order changes only in its fulfilled flag, and below level 60 only on the day it was taken.
bool frmObj1::mayEdit()
{
    // The result is not looked at, so a refusal comes as an exception and reaching the next line
    // means that editing may begin.
    requireRightByAge(receivedOrderEditRight, header[Obj1::datum]);
    return true;
}

bool frmObj1::allows(Tool tool) const
{
    // Rows come and go only while the order is new, because their quantities are reserved once, on
    // its first save. pridejv and vymazv repeat the test for calls that do not ask here first.
    if ((tool == Tool::pridejv || tool == Tool::vymazv) && !lpridanoh())
        return false;
    return frmhlav::allows(tool);
}

bool frmObj1::pridejv(Rows& rows)
{
    // Declines without a word, unlike vymazv, which tells the user why the row stays.
    if (!lpridanoh())
        return false;
    return frmhlav::pridejv(rows);
}

bool frmObj1::vymazv(Rows& rows)
{
    if (!lpridanoh())
        throw Refusal("Řádek již nelze smazat !!!", deletion);
    return frmhlav::vymazv(rows);
}

bool frmObj1::vymazh()
{
    // Checked before the base method runs, so an order that may not be deleted is refused before
    // any deletion starts.
    if (hasRecord())
        requireReceivedOrderDeletable(header);
    return frmhlav::vymazh();
}

void frmObj1::deleteRecord()
{
    deleteReceivedOrder(company, header.id(), documentUser());
}

bool frmObj1::numberLeft()
{
    // The empty number is tested first, so that the user reads the real reason and not a message
    // about a duplicate.
    if (header[Obj1::doklad].isEmpty())
        throw Refusal("Číslo objednávky nemůže být prázdné!", title);
    if (!Jedin(db, header, Obj1::doklad))
        throw Refusal("Toto číslo objednávky je již zapsáno!", title);
    return true;
}

// The picker gets the number and name typed so far. A choice overwrites both, while giving up
// leaves both as they are.
void frmObj1::pickCustomer()
{
    // The order keeps fewer characters of the customer's name than the card: their start, as it always has.
    if (const auto partner = pickPartner(oApp, {.cDejIco = header[Obj1::icoodb], .cDejNazev = header[Obj1::nazodb]}))
        header.set(Obj1::icoodb, (*partner)[Cisico::ico]).setCut(Obj1::nazodb, (*partner)[Cisico::nazev]);
}

/// A known number fills an empty name; a typed name stays.
void frmObj1::customerNumberLeft()
{
    if (header[Obj1::icoodb].isEmpty())
        return;
    // An unknown number opens the picker; if the user cancels it, the typed number stays in the
    // order.
    const auto partner = db.first(Cisico::ico == header[Obj1::icoodb]);
    if (!partner)
        return pickCustomer();
    if (header[Obj1::nazodb].isEmpty())
        header.setCut(Obj1::nazodb, (*partner)[Cisico::nazev]); // the start of the card's name, as on picking
}

void frmObj1::customerNameLeft()
{
    if (header[Obj1::nazodb].isEmpty())
        return;
    const auto partner = db.first(Query(Cisico::nazev == header[Obj1::nazodb]).orderBy(Cisico::nazev));
    if (!partner)
        return pickCustomer();
    // The mirror of customerNumberLeft: the name found fills only an empty number and never
    // replaces one already there.
    if (header[Obj1::icoodb].isEmpty())
        header.set(Obj1::icoodb, (*partner)[Cisico::ico]);
}

void frmObj1::takeCard(Record& row, const Record& card)
{
    // Cards and services both arrive as a Record, so the address of the table tells them apart.
    // Whatever is not of Skl1 is read as Vyk1, so a third source would need its own branch.
    const bool isCard = &card.table() == &Skl1::table();
    // The issued quantity starts from zero, while the ordered quantity in pocet is not touched and
    // survives the choice of another card.
    row.set(Obj1r::material, isCard ? card[Skl1::material] : card[Vyk1::vykon])
        .set(Obj1r::nazev, isCard ? card[Skl1::nazev] : card[Vyk1::nazev])
        .set(Obj1r::mer_jed, isCard ? card[Skl1::mer_jed] : card[Vyk1::mer_jed])
        .set(Obj1r::pocet_vyd, Decimal());
}

/// The card of the order's warehouse by its mark or bar code, then a service by its code; else the picker.
void frmObj1::markLeft()
{
    Record* row = rows.current();
    if (!row || (*row)[Obj1r::material].isEmpty())
        return;
    // Kept as a copy, because takeCard overwrites the field it was read from.
    const QString typed = (*row)[Obj1r::material];
    const QString sklad = header[Obj1::sklad];
    // The order of the attempts decides when codes collide: if "100" is both a card's mark in this
    // warehouse and a service's code, the row becomes the card. A bar code that is found is
    // replaced in the row by the mark of its card.
    if (auto card = db.first(Skl1::sklad == sklad && Skl1::material == typed))
        return takeCard(*row, *card);
    if (auto card = db.first(Skl1::sklad == sklad && Skl1::carkod == typed))
        return takeCard(*row, *card);
    if (auto service = db.first(Vyk1::vykon == typed))
        return takeCard(*row, *service);
    pickItem();
}

/// A row with a mark keeps its name as typed.
void frmObj1::nameLeft()
{
    Record* row = rows.current();
    if (!row || !(*row)[Obj1r::material].isEmpty() || (*row)[Obj1r::nazev].isEmpty())
        return;
    const QString typed = (*row)[Obj1r::nazev];
    // Here too the stock card of the order's warehouse goes before a service of the same name, and
    // a hit fills in the missing mark.
    if (auto card = db.first(Skl1::sklad == header[Obj1::sklad] && Skl1::nazev == typed))
        return takeCard(*row, *card);
    if (auto service = db.first(Vyk1::nazev == typed))
        return takeCard(*row, *service);
    pickItem();
}

void frmObj1::pickItem()
{
    Record* row = rows.current();
    // This method is public, so it checks for itself that there is a row to fill and that the
    // order is being edited.
    if (!row || !isEditing())
        return;
    // Stock cards are narrowed to the order's warehouse; services belong to no warehouse and are
    // offered whole.
    const CodeSource source = offersServices ? CodeSource{"Vyk1", Vyk1::vykon, "Vyhledání výkonu v katalogu."}
                                             : CodeSource{"Skl1", Skl1::material, "Vyhledání skladové karty.",
                                                          Skl1::sklad == header[Obj1::sklad]};
    // Giving up the picker leaves the row as typed.
    if (const auto picked = pickRecord(oApp, source, (*row)[Obj1r::material]))
        takeCard(*row, *picked);
}

bool frmObj1::validace()
{
    Objections objections(*this, title);
    // The refusals are gathered and passed on together, so the user can learn of several at once;
    // a single one stops the save.
    objections.warnAll(receivedOrderRefusals(db, header));
    return objections.none();
}

/// A new order reserves its rows' quantities in the save's transaction; a saved one never again.
void frmObj1::writeAll()
{
    // Emptied first, or the notices of an earlier save that failed before faze6_inet would be
    // shown with this one.
    m_told.clear();
    // The messages are collected rather than shown, so that no window waits for the user while the
    // transaction is open.
    writeReceivedOrder({company, header, rows.records, collectedInto(m_told)}, documentUser());
}

void frmObj1::faze6_inet(const Record& before)
{
    // An id other than 0 means that the order existed before this save. What follows is only for a
    // new one.
    if (before.id() != 0)
        return;
    // The next new order is proposed from this number without asking the database again.
    cPoslDoklad = header[Obj1::doklad];
    const Notices shown = showingUser(oMsg);
    for (const Message& message : m_told)
        shown(message);
}

void frmObj1::suma()
{
    frmSuma(*this, {{"Počet dokladů", {countOf()}}});
}

void frmObj1::tisk()
{
    // The overview prints the list of orders and ends here; on the page, the current order is
    // printed as a document with its rows.
    if (view().isOnOverview())
        return DlgTisk(oApp, listOf(*this, "Evidence přijatých objednávek",
                                    {Obj1::datum, Obj1::doklad, Obj1::sklad, Obj1::icoodb, Obj1::nazodb, Obj1::termin,
                                     Obj1::vykryto}));
    if (!hasRecord())
        return;
    using namespace paper;
    const Record& order = header;
    DlgTisk2(oApp, {"Přijatá objednávka " + order[Obj1::doklad],
                    {letterhead("Přijatá objednávka", order[Obj1::doklad]),
                     facts({{order, Obj1::doklad, strong},
                            {order, Obj1::datum},
                            {order, Obj1::nazodb},
                            {order, Obj1::icoodb},
                            {order, Obj1::objedodb},
                            {order, Obj1::termin},
                            {order, Obj1::doprava},
                            {order, Obj1::sklad}}),
                     paper::table(rows.records, {Obj1r::material, Obj1r::nazev, Obj1r::mer_jed, Obj1r::pocet})}});
}

void frmObj1::exdat()
{
    // Used by both shortened shapes, with rows and without, so a column added here appears in
    // both.
    const ReportColumns orders{{"Č_objednávky", Obj1::doklad}, {"Datum", Obj1::datum},      {"Sklad", Obj1::sklad},
                               {"IČO", Obj1::icoodb},          {"Odběratel", Obj1::nazodb}, {"Termín", Obj1::termin},
                               {"Vykryto", Obj1::vykryto}};
    const ReportColumns ordered{{"Označení", Obj1r::material},
                                {"Název", Obj1r::nazev},
                                {"Měr_jed", Obj1r::mer_jed},
                                {"Počet", Obj1r::pocet},
                                {"Vydáno", Obj1r::pocet_vyd}};
    DlgExdat(*this, {.shapes = {{"úplné hlavičky objednávek"},
                                {"zkrácené hlavičky objednávek", orders},
                                {"zkrácené hlavičky + řádky", orders, ReportRows{Obj1r::table(), ordered}}},
                     .lnTyp = view().isOnOverview() ? 1 : 3});
}

} // namespace kolt
