/*
 * Builds the window of the foreign-currency cash book and starts the recomputation of its currency
 * balances. Each group function makes one box of the document page, documentPage arranges them,
 * and foreignCashBookLayout adds the overview columns and the posting page. Many fields take their
 * options, visibility or reactions from callbacks that refer to the editor or its company, so both
 * must outlive the layout.
 */
#include "cash/foreign/window.h"

#include "app/pickers/codes.h"
#include "app/vat_type_options.h"
#include "books/money/checks.h"
#include "books/vat/vat_document_type.h"
#include "company/keys/edition.h"
#include "documents/header/code_fields.h"
#include "documents/header/currency_fields.h"
#include "documents/money/account_register.h"
#include "documents/money/money_pages.h"
#include "schema/cash.h"

namespace kolt {

namespace {

// The codes are those that pridef() writes into a new document. The field is read-only, since the
// direction also decides the kind of rate, the registers offered for pairing and whether a supply
// code is shown.
const Options directions{{"P", "P - Příjem"}, {"V", "V - Výdej"}};

Item documentGroup(frmPoklad_z& editor)
{
    // In archive data the number is typed by the user and must not be empty; in the current book
    // it is only displayed.
    const Field number = editor.ArchivData
                             ? field("Č.dokladu", Poklad_z::doklad)
                                   .required("Číslo pokladního dokladu musí být vyplněno!", foreignCashTitle)
                             : field("Č.dokladu", Poklad_z::doklad).readOnly();
    // Reads the key at each call instead of fixing its value when the page is built. The job and
    // the warehouse share this condition.
    const auto notAccountingEdition = [&company = editor.company] { return !company[llParKoltUcto]; };
    // clang-format off
    return Group{"Doklad", Form{
        Row{field("P/V", Poklad_z::pv).options(directions).readOnly(),
            kindField(editor).onLeave(&MoneyEditor::kindFieldLeft)},
        number,
        Row{field("Datum", Poklad_z::datum).required("Datum zápisu nemůže být prázdné!", foreignCashTitle),
            field("Zaplaceno", Poklad_z::zaplaceno).required(emptyPaidOn, foreignCashTitle)
                .onChange(&frmPoklad_z::paymentDateChanged).onLeave(&frmPoklad_z::paymentDateLeft)},
        partnerNumberField(editor, On::Header),
        partnerNameField(editor, On::Header, "Od koho/komu").onChange(&MoneyEditor::partnerNameUnknown),
        field("&Účel platby", Poklad_z::obsah).alsoKey('u'),
        Row{checkedLookup(field("Středisko", Poklad_z::stred), centres()),
            lookup(field("Aktivita", Poklad_z::aktivita), activities())},
        Row{onOpenJob(editor, On::Header, lookup(field("Zakázka", Poklad_z::zakazka), jobs()))
                .enabledIf(notAccountingEdition),
            lookup(field("Sklad", Poklad_z::sklad), warehouses()).width(6).enabledIf(notAccountingEdition)},
    }};
    // clang-format on
}

// Both the currency amount and the crowns are header fields, as the book has no items. The
// currency itself is read-only; its rate can be changed.
Item amountGroup(frmPoklad_z& editor)
{
    // Shared by the rate field and the list of offered rates, so both look up the same day and the
    // same kind of rate. The day is that of payment, not of entry, and every callback reads the
    // header as it stands when called.
    const CurrencyProfile profile{.rateDate = [&editor] { return editor.header[Poklad_z::zaplaceno]; },
                                  .changed = [&editor] { editor.rateChanged(); },
                                  .title = foreignCashTitle,
                                  .rateKind = [&editor] { return editor.rateKind(); }};
    // clang-format off
    return Group{"Částka", Form{
        Row{field("Měna", Poklad_z::mena).readOnly(), rateField(editor, profile), offeredRatesField(editor, profile)},
        amountField(editor, On::Header, Poklad_z::castka, "Čá&stka").tooltip("Částka v měně dokladu."),
        amountField(editor, On::Header, Poklad_z::kcs, "Celkem Kč").bold(),
        balanceLine(editor, "Stav měny"),
    }};
    // clang-format on
}

// The offered types depend on the direction, so they are fetched by a callback. A change of type
// runs dropUntakenSupplyCode, which keeps the supply code in step with it. The code is visible on
// receipts only, and enabled there only while takesSupplyCode holds.
Item vatGroup(frmPoklad_z& editor)
{
    // clang-format off
    return Group{"DPH", Form{
        field("&Typ", Poklad_z::ex)
            .options([&editor] { return vatTypeOptions("POKLAD_Z", editor.header[Poklad_z::pv]); })
            .width(vatTypeWidth).opensWhenEmpty().required("Typ daňového dokladu musí být vyplněn!", foreignCashTitle)
            .tooltip("Typ daňového dokladu.").onChange(&MoneyEditor::dropUntakenSupplyCode),
        // The list of 0 to 3, code beside text, as the receipt in crowns offers it for the types other than SH.
        field("&Kód plnění", Poklad_z::kodpln).options(supplyCodeOptions(VatDocumentType::domestic())).fitsOptions()
            .visibleIf([&editor] { return editor.isReceipt(); }).enabledIf(&MoneyEditor::takesSupplyCode),
    }};
    // clang-format on
}

// The key tested here is also the result of frmPoklad_z::pairsByPick(). The two must change
// together: the typed fields are open exactly where pairing by a pick is off.
Item pairing(frmPoklad_z& editor)
{
    // Full books keep the pairing as the user types it; in tax records only a pick writes it.
    const auto typedByHand = [&company = editor.company] { return !company[lVrkDanEvid]; };
    // clang-format off
    return Group{"Párování", Form{
        Row{symbolField(editor, On::Header), pairedTick(editor, On::Header)},
        pairingButtons(editor, On::Header),
        field("Spárováno: s evidencí", Poklad_z::sparevid).options([&editor] { return editor.pairingRegisters(); })
            .enabledIf(typedByHand),
        field("s dokladem", Poklad_z::spardoklad).enabledIf(typedByHand)
            .jump([&editor] { editor.showPaidDocument(On::Header); }),
        Row{taxAdvanceTick(editor, On::Header), taxAdvanceNumberField(editor, On::Header)},
    }};
    // clang-format on
}

Page documentPage(frmPoklad_z& editor)
{
    // The document's details stand on the left, with the amount, VAT and pairing stacked on the
    // right.
    return headerPage(Row{documentGroup(editor), Stack{amountGroup(editor), vatGroup(editor), pairing(editor)}});
}

// The currency comes first because one grid mixes documents of several currencies; the crowns
// beside the amount give them a common measure.
Fields overviewColumns()
{
    // clang-format off
    return {
        field("Měna", Poklad_z::mena), field("Doklad", Poklad_z::doklad), field("Datum", Poklad_z::datum),
        field("P/V", Poklad_z::pv), field("Druh", Poklad_z::druh), field("Firma", Poklad_z::kdo),
        field("Částka", Poklad_z::castka), field("Kč", Poklad_z::kcs), field("Zaplaceno", Poklad_z::zaplaceno),
        field("Účel platby", Poklad_z::obsah),
    };
    // clang-format on
}

} // namespace

RegisterLayout foreignCashBookLayout(frmPoklad_z& editor)
{
    // Unlike the cash book in crowns, this one has no page of items or goods rows and sets no
    // extra buttons or row tint.
    return {.columns = overviewColumns(), .pages = {documentPage(editor), postingPage(editor)}};
}

// Runs the recomputation given by foreignCashBalances() under a progress display. The texts tell
// the user that the state of the currencies is being worked out from the journal's entries.
void Kurzy_1(Aplikace& oApp)
{
    recomputeWithProgress(
        oApp, foreignCashBalances(),
        {"Výpočet stavu valut ve valutové pokladně...", "Načítám údaje z Valutového pokladního deníku. Čekejte..."});
}

} // namespace kolt
