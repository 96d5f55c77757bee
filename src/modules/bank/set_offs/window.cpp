/*
 * Builds the windows of the set-offs, domestic and foreign, from field descriptions bound to one
 * frmZap1, and enters both in the catalogue and the bank menu. addSetOffs registers setOffsLayout
 * under two codes, and the layout asks editor.foreign which columns, amounts and registers to
 * show. The handlers keep no data of their own: they capture the editor by reference and read and
 * write its header, so the editor has to outlive the layout. Recomputing amounts and searching for
 * a paid document are handed on to the editor.
 */
#include "app/catalogue.h"
#include "app/pickers/codes.h"
#include "app/pickers/partners.h"
#include "app/register/register_layout.h"
#include "bank/set_offs/editor.h"
#include "documents/header/currency_fields.h"
#include "documents/money/money_pages.h"
#include "schema/partners.h"
#include "schema/set_offs.h"

namespace kolt {

namespace {

const Options directions{{"P", "P - Příjem"}, {"V", "V - Výdej"}};

/// A partner found by the number or the name gives the other field only where it is empty; one picked in the
/// register gives both.
Field partnerNumber(frmZap1& editor)
{
    CodeSource source = partners();
    // The set-off keeps fewer characters of the partner's name than the card: their start, as it always has.
    source.chosen = [&editor](Editor&, const Record& partner) {
        editor.header.setCut(Zapoc1::organ, partner[Cisico::nazev]);
    };
    return checkedLookup(field("IČO", field::ico), source).onChange([&editor] {
        const QString ico = editor.header[field::ico];
        // The card is looked up only for an empty name and a filled number; a number that no card
        // has leaves the name empty.
        if (editor.header[Zapoc1::organ].isEmpty() && !ico.isEmpty())
            if (const auto partner = editor.db.first(Cisico::ico == ico))
                editor.header.setCut(Zapoc1::organ, (*partner)[Cisico::nazev]);
    });
}

// Compares the typed name whole with the names on the cards. A match completes an empty IČO;
// without one the picker opens with the typed text, and its pick replaces both fields. Closing the
// picker without a pick leaves the header as it was typed.
Field partnerName(frmZap1& editor)
{
    return field("N&ázev firmy", Zapoc1::organ).onChange([&editor] {
        const QString name = editor.header[Zapoc1::organ];
        if (name.isEmpty())
            return;
        if (const auto partner = editor.db.first(Cisico::nazev == name)) {
            if (editor.header[field::ico].isEmpty())
                editor.header.set(field::ico, (*partner)[Cisico::ico]);
        } else if (const auto picked = pickPartner(editor.oApp, {.cDejNazev = name})) {
            editor.header.set(field::ico, (*picked)[Cisico::ico]).setCut(Zapoc1::organ, (*picked)[Cisico::nazev]);
        }
    });
}

// clang-format off
Item documentGroup(frmZap1& editor)
{
    const QString title = editor.foreign ? foreignSetOffsTitle : setOffsTitle;
    Items fields{
        field("Datum", Zapoc1::datum).readOnly(),
        field("P/V", Zapoc1::pv).options(directions).opensWhenEmpty()
            .required("Položka \"příjem/výdej\" nemůže být prázdná!", title)
            .onChange([&editor](const Value&) { return editor.mayChangeDirection(); }),
        kindField(editor).onLeave(&MoneyEditor::kindFieldLeft),
        field("Č.zápočtu", Zapoc1::doklad).required("Číslo zápočtu musí být vyplněno!", title),
        lookup(field("Středisko", Zapoc1::stred), centres()),
        partnerNumber(editor),
        partnerName(editor),
    };
    if (editor.foreign) {
        // Currency and rate get the same profile, so both report a change to the one recompute.
        // The rate is looked up for the day in Započteno, not for the Datum at the top of the
        // form.
        const CurrencyProfile profile{
            .rateDate = [&editor] { return editor.header[Zapoc1::zaplaceno]; },
            .changed = [&editor] { editor.recompute(); },
            .title = title,
            .rateKind = [&editor] { return editor.rateKind(); },
            .rateQuestion = "Přejete si načíst nový kurz z Kurzovního lístku?",
            .recomputesForNewRateOnly = true,
            .asksForSameRate = true};
        fields.push_back(Row{currencyField(editor, profile).required("Není uvedena měna!", title).opensWhenEmpty(),
                             rateField(editor, profile)});
        // A foreign set-off has two amounts to fill, castka in its currency and kcs in crowns; a
        // domestic one offers castka alone, captioned in crowns.
        fields.push_back(amountField(editor, On::Header, Zapoc1::castka, "Částka"));
        fields.push_back(amountField(editor, On::Header, Zapoc1::kcs, "Částka Kč").bold());
    } else {
        fields.push_back(amountField(editor, On::Header, Zapoc1::castka, "Částka Kč").bold());
    }
    fields.push_back(field("Započteno", Zapoc1::zaplaceno).required(emptyPaidOn, title));
    if (!editor.foreign)
        fields.push_back(field("Oznamovací povinnost", Zapoc1::oznpovinnost));
    return Group{"Doklad", Form(fields)};
}

// One search button. Its pairing code is both what a click searches and what decides whether the
// button is built.
struct SearchButton {
    PairingCode sparevid;
    const char* caption;
    const char* tooltip;
};

// The order here is the order of the buttons. paidRegisters keeps its own list of the registers,
// so a new one has to be entered in both.
constexpr SearchButton searchButtons[] = {
    {PairingCode::Invoice, "&FAK..", "Dohledání variabilního symbolu v evidenci faktur."},
    {PairingCode::Advance, "&ZAL..", "Dohledání variabilního symbolu v evidenci zálohových faktur."},
    {PairingCode::Other, "&OST..", "Dohledání variabilního symbolu v evidenci ostatních pohledávek/závazků."},
    {PairingCode::Recurring, "O&PA..", "Dohledání variabilního symbolu v evidenci opakujících se plateb."},
    {PairingCode::Customs, "&JCD..", "Dohledání variabilního symbolu v evidenci JCD."},
};

/// The search buttons of the pre-pairing. Each may pick a paid document, which the information then names; customs
/// declarations are searched for expenses only.
Item searchButtonsOf(frmZap1& editor)
{
    Items row;
    for (const auto& [code, caption, tooltip] : searchButtons) {
        // A code that the book's pairing rules do not pay gets no button, so the row may be
        // shorter than the table.
        if (!editor.book.pairingRules.pays(code))
            continue;
        Button button(caption, [&editor, code] {
            if (code == PairingCode::Customs && !editor.isExpenditure())
                return editor.oMsg.Info("Hledání v evidenci JCD nemá u přijatých plateb smysl.", setOffsTitle);
            editor.pickPaidDocument(On::Header, code, false);
        });
        button.tooltip(tooltip).enabledIf(&MoneyEditor::amountsAreOpen);
        if (code == PairingCode::Customs)
            button.enabledIf(&MoneyEditor::isExpenditure);
        row.push_back(button);
    }
    return Row(row);
}

/// The registers that a set-off of its direction pays.
Options paidRegisters(const frmZap1& editor)
{
    // The currency decides first, then the direction. A foreign set-off offers FAK and ZAL in both
    // directions and changes just their captions. A domestic receipt adds OST and OPA, and a
    // domestic expense adds JSD to those.
    const bool in = editor.isReceipt();
    if (editor.foreign)
        return {{"", ""},
                {"FAK", in ? "FAK  Evidence vydaných faktur" : "FAK  Evidence přijatých faktur"},
                {"ZAL", in ? "ZAL  Evidence vydaných zálohových faktur" : "ZAL  Evidence přijatých zálohových faktur"}};
    if (in)
        return {{"", ""},
                {"FAK", "FAK  Evidence vydaných faktur"},
                {"ZAL", "ZAL  Evidence zálohových faktur"},
                {"OST", "OST  Ostatní pohledávky"},
                {"OPA", "OPA  Opakující se platby"}};
    return {{"", ""},
            {"FAK", "FAK  Evidence přijatých faktur"},
            {"ZAL", "ZAL  Evidence zálohových faktur"},
            {"JSD", "JSD  Evidence JCD"},
            {"OST", "OST  Ostatní závazky"},
            {"OPA", "OPA  Opakující se platby"}};
}

Item pairingGroup(frmZap1& editor)
{
    // The registers are passed as a function because they depend on the direction, which the user
    // may change while the window is open; a list made once would keep the captions of the old
    // direction.
    return Group{"Předpárování dle variabilního symbolu", Form{
        symbolField(editor, On::Header, "Variab.symbol"),
        searchButtonsOf(editor),
        pairedTick(editor, On::Header),
        field("s evidencí", field::sparevid).options([&editor] { return paidRegisters(editor); }),
        field("s dokladem", field::spardoklad).jump([&editor] { editor.showPaidDocument(On::Header); }),
    }};
}
// clang-format on

} // namespace

// Makes the columns of the list and the two pages of an entry. The editor's foreign flag is const,
// so the branches taken here stay right for as long as the layout is used.
RegisterLayout setOffsLayout(frmZap1& editor)
{
    Fields columns{field("Doklad", Zapoc1::doklad), field("Datum", Zapoc1::datum), field("P/V", Zapoc1::pv),
                   field("Druh", Zapoc1::druh), field("Firma", Zapoc1::organ)};
    // Both lists read the crowns from kcs, although the domestic form edits castka; the foreign
    // list puts the currency and its amount before them.
    if (editor.foreign)
        columns.insert(columns.end(),
                       {field("Měna", Zapoc1::mena), field("Částka", Zapoc1::castka), field("Kč", Zapoc1::kcs)});
    else
        columns.push_back(field("Částka Kč", Zapoc1::kcs));
    return {.columns = columns,
            .pages = {headerPage(Row{documentGroup(editor), Stack{pairingGroup(editor), gap()}}),
                      postingPage(editor.journal, field("Částka dokladu", field::kcs))}};
}

// Both registers share one layout function and are told apart by the flag. The codes Zap1 and
// Zap1_z join a menu entry to its register, so they must be spelled the same in both places.
void addSetOffs(Catalogue& catalogue)
{
    catalogue.addRegister("Zap1", setOffsLayout, false);
    catalogue.addRegister("Zap1_z", setOffsLayout, true);
    catalogue.addMenuEntry({Menu::Bank, "Provedené zápočty", "Zap1", "Zap"});
    catalogue.addMenuEntry({Menu::Bank, "Provedené zahraniční zápočty", "Zap1_z", "Zap"});
}

} // namespace kolt
