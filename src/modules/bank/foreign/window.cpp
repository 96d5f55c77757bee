/*
 * Describes the screen of the foreign bank statement register: its overview columns, an entry page
 * of four field groups and a posting page. foreignBankStatementsLayout puts the parts together,
 * and entryPage stacks document and partner in one column, amount and pairing in the other. The
 * groups keep no data of their own: they name columns and pass callbacks bound to one frmBanka_z
 * editor, whose header and methods do the work. Those callbacks hold the editor by reference, so
 * it must outlive the layout.
 */
#include "bank/foreign/window.h"

#include "app/pickers/codes.h"
#include "books/money/checks.h"
#include "documents/header/currency_fields.h"
#include "documents/money/money_pages.h"
#include "documents/posting/posted_lines.h"
#include "schema/bank.h"

namespace kolt {

namespace {

const Options directions{{"P", "P - Příjem"}, {"V", "V - Výdej"}};

Field accountField()
{
    // The choices are the rows of Banucty in order of their code, so an account has to be entered
    // there before a statement can use it.
    return field("Účet", Banka_z::uct)
        .options(optionsFrom(Query(Banucty::table()).orderBy(Banucty::uct), Banucty::uct, Banucty::nazev, false))
        .opensWhenEmpty()
        .required("Kód účtu musí být vyplněn!", foreignBankTitle)
        .tooltip("Bankovní účet (dle Seznamu bankovních účtů).");
}

// Direction, account and statement number each carry a message for the case that they are left
// empty. The centre carries none and is only looked up among centres().
Item entryGroup(frmBanka_z& editor)
{
    // clang-format off
    return Group{"Doklad", Form{
        Row{field("Datum", field::datum).readOnly().tooltip("Datum zápisu."),
            field("P/V", field::pv).options(directions).opensWhenEmpty().tooltip("Příjem/výdej (P/V).")
                .required("Položka \"příjem/výdej\" nemůže být prázdná!", foreignBankTitle)},
        Row{accountField(), kindField(editor).tooltip("Druh dokladu (dle Dokladové řady).")
                                .onLeave(&MoneyEditor::kindFieldLeft)},
        field("Č.výpisu", Banka_z::doklad).tooltip("Číslo bankovního výpisu.")
            .required("Číslo bankovního výpisu musí být vyplněno!", foreignBankTitle),
        checkedLookup(field("Středisko", field::stred), centres()).tooltip("Středisko."),
    }};
    // clang-format on
}

Item partnerGroup(frmBanka_z& editor)
{
    // Makes one handler for each account column, so that partnerAccountChanged() learns whether
    // the domestic number or the IBAN was changed. The inner lambda copies the column, because the
    // parameter is gone by the time the handler runs.
    const auto accountLeft = [&editor](const Column<QString>& column) {
        return [&editor, column] { editor.partnerAccountChanged(column); };
    };
    // clang-format off
    return Group{"Firma", Form{
        partnerNumberField(editor, On::Header).tooltip("IČO."),
        partnerNameField(editor, On::Header).tooltip("Název firmy.").onChange(&MoneyEditor::partnerNameUnknown),
        field("Číslo účtu", Banka_z::ucet).tooltip("Číslo účtu,").onChange(accountLeft(Banka_z::ucet)),
        Row{field("IBAN", Banka_z::iban).tooltip("Mezinárodní číslo účtu.").onChange(accountLeft(Banka_z::iban)),
            field("BIC", Banka_z::bic).tooltip("Kód banky.")},
    }};
    // clang-format on
}

Item amountGroup(frmBanka_z& editor)
{
    // The currency and the rate field get the same profile, so both work with one rate date and
    // one kind of rate. The date is a callback and not a value: it reads paidOn from the header at
    // each call, and so follows a payment date typed after the layout was built. The members must
    // stay in the order in which CurrencyProfile declares them, as designated initializers
    // require.
    const CurrencyProfile profile{.rateDate = [&editor] { return editor.header[field::paidOn]; },
                                  .changed = [&editor] { editor.vypcelkem(); },
                                  .title = foreignBankTitle,
                                  .rateKind = [&editor] { return editor.rateKind(); }};
    // clang-format off
    return Group{"Částka", Form{
        field("Variab.symbol", field::variabil).tooltip("Variabilní symbol."),
        field("Zaplaceno", field::paidOn).tooltip("Datum zaplacení.")
            .required(emptyPaidOn, foreignBankTitle)
            .onChange(&frmBanka_z::paymentDateChanged),
        Row{currencyField(editor, profile).tooltip("Měna."), rateField(editor, profile).tooltip("Kurz.")},
        amountField(editor, On::Header, field::castka, "Částka").tooltip("Částka - v cizí měně."),
        field("Částka Kč", field::kcs).tooltip("Částka Kč.").bold(),
    }};
    // clang-format on
}

Item pairingGroup(frmBanka_z& editor)
{
    // The two buttons differ only in the code they pass: Invoice searches the foreign invoices,
    // Advance the foreign advance invoices. Both work on the statement's header.
    const auto pick = [&editor](PairingCode code) {
        return [&editor, code] { editor.pickPaidDocument(On::Header, code, false); };
    };
    // clang-format off
    return Group{"Párování", Form{
        field("Spárováno", field::sparovano).tooltip("Příznak \"spárováno\"."),
        field("Spárováno: s evidencí", field::sparevid).tooltip("Spárováno s evidencí.")
            .options([&editor] { return editor.pairingRegisters(); }),
        field("s dokladem", field::spardoklad).tooltip("Spárováno s dokladem."),
        Row{Button("&FAK..", pick(PairingCode::Invoice))
                .tooltip("Dohledání variabilního symbolu v evidenci zahraničních faktur."),
            Button("&ZAL..", pick(PairingCode::Advance))
                .tooltip("Dohledání variabilního symbolu v evidenci zahraničních zálohových faktur.")},
    }};
    // clang-format on
}

Page entryPage(frmBanka_z& editor)
{
    return headerPage(
        Row{Stack{entryGroup(editor), partnerGroup(editor)}, Stack{amountGroup(editor), pairingGroup(editor)}});
}

Fields overviewColumns()
{
    return {field("Účet", Banka_z::uct),  field("Doklad", Banka_z::doklad), field("Datum", Banka_z::datum),
            field("P/V", Banka_z::pv),    field("Druh", Banka_z::druh),     field("Firma", Banka_z::organ),
            field("Měna", Banka_z::mena), field("Částka", Banka_z::castka), field("Kč", Banka_z::kcs)};
}

} // namespace

RegisterLayout foreignBankStatementsLayout(frmBanka_z& editor)
{
    // The posting page repeats the crown amount of the entry page, from the same column kcs, so
    // that the journal lines can be compared with it.
    const Field total = field("Částka dokladu", field::kcs).tooltip("Celková částka dokladu.");
    return {.columns = overviewColumns(), .pages = {entryPage(editor), postingPage(editor.journal, total)}};
}

} // namespace kolt
