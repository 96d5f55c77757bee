/*
 * Lays out the window of received advance invoices and enters it in the catalogue. Small functions
 * each build one group or page from the fields of Zav3, and layOut joins them with the list
 * columns and the buttons. Rules are attached to fields as handlers of frmZav3 or as lambdas that
 * keep a reference to the editor, so they look at the record current at the moment they run. The
 * editor must therefore outlive its layout.
 */
#include "payables/advances/window.h"

#include "app/pickers/codes.h"
#include "app/pickers/kinds.h"
#include "company/keys/edition.h"
#include "documents/breakdown/breakdown_table.h"
#include "documents/debt/debt_list.h"
#include "documents/debt/mobile_payment.h"
#include "documents/header/code_fields.h"
#include "documents/header/currency_fields.h"
#include "payables/advances/editor.h"
#include "schema/payables.h"

namespace kolt {

namespace {

constexpr int textWidth = 30;

// Gives every required field of this window the same title over its warning.
Field required(Field field, const QString& warning)
{
    return field.required(warning, advancesTitle);
}

/// The company's account that pays, beside the supplier's that is paid; both are captioned "Účet".
Field ownAccount(frmZav3& editor)
{
    Field account = ownAccountField(editor);
    account.caption = "Účet";
    return account;
}

CurrencyProfile currencyProfile(frmZav3& editor)
{
    // The rate belongs to the day of arrival, the same date that arrivalDateChanged uses to offer
    // a listed rate. A changed rate is passed on to the breakdown, whose two currencies depend on
    // it.
    return {.rateDate = [&header = editor.header] { return header[Zav3::dosla]; },
            .changed = [&editor] { editor.breakdown.rateChanged(); },
            .title = advancesTitle};
}

// The keys are stored texts, and pridef writes two of them itself: "1" for a VAT payer and "0" for
// a company that is not one.
const Options claims{{"0", "0 - nevstupují do daňového přiznání"},
                     {"1", "1 - je nárok na odpočet"},
                     {"3", "3 - krátit nárok na odpočet"},
                     {"4", "4 - skupina pro jiná plnění"},
                     {"5", "5 - poměrný nárok na odpočet pro KH"}};

Item oldVersionNote(const frmZav3& editor)
{
    return label("Načteno z PEL/LAN nebo verze KOLTA před r. 2006", TextStyle::Warning)
        .visibleIf([&header = editor.header] { return header[Zav3::oldverze]; });
}

/// A kind chosen in the picker brings its VAT defaults to a new invoice; one typed only numbers it. A stored
/// invoice takes the kind alone: its number, type and claim stay.
CodeSource kinds(frmZav3& editor)
{
    // The group "FP" is also the one in which pridef looks up the kind of a new invoice, so the
    // picker and the defaults draw on the same kinds.
    CodeSource source = documentKinds(editor.company, {"FP"});
    source.chosen = [&editor](Editor&, const Record& kind) {
        if (editor.lpridanoh())
            editor.takeKindDefaults(kind);
    };
    return source;
}

// clang-format off
Item documentGroup(frmZav3& editor)
{
    return Group{"Doklad", Form{
        field("Datum", Zav3::datum).readOnly(),
        checkedLookup(field("Druh", Zav3::druh), kinds(editor)).onChange([&editor] {
            // Typing another kind on a stored invoice must not number it again, hence the test for
            // a new one.
            if (editor.lpridanoh())
                editor.kindChosen();
        }),
        required(field("Č.faktury", Zav3::doklad), "Číslo faktury musí být vyplněno!"),
        field("Var.symbol", Zav3::variabil).onChange(&frmZav3::checkDuplicate),
        constantSymbolField(editor),
        field("Dodací list", Zav3::dodlist),
        field("Č.objednávky", Zav3::cisobjed).enabledIf([&editor] { return !editor.company[llParKoltUcto]; }),
        field("Konečná fa", Zav3::konecnafa),
        field("Zrušena", Zav3::zrusena),
    }};
}

Item supplierGroup(frmZav3& editor)
{
    // The BIC field and the longer caption of the IBAN appear for foreign invoices only, and both
    // follow a change of currency because they ask the editor each time.
    const auto isForeign = [&editor] { return editor.isForeign(); };
    return Group{"Dodavatel", Form{
        editor.supplier.numberField("Dodav&atel"),
        editor.supplier.nameField("Název firmy").width(textWidth),
        field("Příjemce", Zav3::prijemce).width(textWidth),
        field("", Zav3::prijemce2).width(textWidth),
        editor.supplier.accountField("Účet").width(44),
        Row{field("IBAN", Zav3::iban).readOnly().width(textWidth)
                .captionFrom([&editor] { return editor.isForeign() ? "IBAN / BIC" : "IBAN"; }),
            field("", Zav3::bic).readOnly().width(11).visibleIf(isForeign)},
    }};
}

Item termsGroup(frmZav3& editor)
{
    // The currency can be changed only while the invoice has no payments, since those already
    // entered were made against the amount in the present currency. The handler of the issue date
    // needs the former value to tell a first date from a correction.
    return Group{"Termíny a úhrada", Form{
        required(field("&Vystavena", Zav3::vystavena), "Datum vystavení nemůže být prázdné!")
            .onChange([&editor](const Value& former) { editor.issueDateChanged(former); }),
        required(field("Splatnost", Zav3::splatnost), "Datum splatnosti nemůže být prázdné!"),
        required(field("Došla", Zav3::dosla), "Datum dojítí nemůže být prázdné!")
            .onChange(&frmZav3::arrivalDateChanged),
        required(paymentFormField(editor), "Forma úhrady musí být vyplněna!"),
        field("Doprava", Zav3::doprava).width(textWidth),
        ownAccount(editor),
        Row{currencyField(editor, currencyProfile(editor)).enabledIf([&editor] { return editor.payments.isEmpty(); }),
            rateField(editor, currencyProfile(editor))},
    }};
}

Item vatGroup(frmZav3& editor)
{
    // The job and the warehouse are open for input only when llParKoltUcto is off, the same
    // condition that the order number has in documentGroup.
    const auto keepsJobs = [&editor] { return !editor.company[llParKoltUcto]; };
    return Group{"DPH a členění", Form{
        required(vatTypeField("ZAV1"), "Typ daňového dokladu musí být vyplněn!")
            .onChange([&editor] { editor.breakdown.typeChanged(); }),
        required(field("Nárok", Zav3::narok).options(claims), "Nárok na odpočet DPH musí být vyplněn!"),
        lookup(field("Středisko", Zav3::stred), centres()),
        lookup(field("Zakázka", Zav3::zakazka), openJobs(editor.company)).enabledIf(keepsJobs),
        // An activity or a warehouse that its list lacks is stored as typed.
        keptLookup(field("Aktivita", Zav3::aktivita), activities()),
        keptLookup(field("Sklad", Zav3::sklad), warehouses()).enabledIf(keepsJobs),
        field("Předmět", Zav3::predmet).width(textWidth),
    }};
}

Page invoicePage(frmZav3& editor)
{
    // The paid mark is read-only here, next to amounts that come from the editor's payments.
    return {"&Faktura", Stack{
        Row{documentGroup(editor), supplierGroup(editor), termsGroup(editor)},
        Row{vatGroup(editor),
            Group{"Úhrada", Stack{paidAmounts(editor.paid, "Celkem", "Zaplaceno", "Zbývá"),
                                  field("Zaplaceno", Zav3::zaplaceno).readOnly(),
                                  Form{field("Poznámka", Zav3::poznamka).lines(2).width(textWidth)},
                                  oldVersionNote(editor)}}},
    }};
}

Page breakdownPage(frmZav3& editor)
{
    // The heading repeats fields of the first page as read-only, so the invoice stays identifiable
    // while its breakdown is typed and has one place where it is edited.
    return {"&Rozpis", Stack{
        Row{field("Č.faktury", Zav3::doklad).readOnly(), field("Dodavatel", Zav3::nazdod).readOnly().width(textWidth),
            field("Var.symbol", Zav3::variabil).readOnly(), field("Měna", Zav3::mena).readOnly(),
            field("Kurz", Zav3::kurz).readOnly()},
        typedBreakdown(editor.breakdown),
        oldVersionNote(editor),
    }};
}

Page paymentsOf(frmZav3& editor)
{
    const Item heading = Row{field("Č.faktury", Zav3::doklad).readOnly(),
                             field("Dodavatel", Zav3::nazdod).readOnly().width(textWidth),
                             field("Var.symbol", Zav3::variabil).readOnly()};
    // The mark of a payment order can be changed by hand, whereas the day of sending is only
    // shown.
    return paymentsPage(editor.paid, {
        .heading = heading,
        .totalCaption = "K úhradě",
        .flags = {field("Odesláno do příkazu k úhradě / vygenerovaný QR-kód", Zav3::odeslano),
                  field("Odesláno dne", Zav3::dodeslano).readOnly()},
    });
}
// clang-format on

Fields listColumns()
{
    // Amounts come in pairs, in the invoice's own currency and in crowns, and each remainder
    // column must be given the total and the paid column of the same currency.
    return {
        field("Č.faktury", Zav3::doklad),
        field("Datum", Zav3::datum),
        field("Druh", Zav3::druh),
        field("Dodavatel", Zav3::nazdod).width(24),
        field("Variab.s.", Zav3::variabil),
        field("Splatnost", Zav3::splatnost),
        field("Částka", Zav3::castka),
        field("Měna", Zav3::mena),
        remainderColumn("Zbývá", Zav3::castka, Zav3::zaplcastka),
        field("Částka Kč", Zav3::kcs),
        remainderColumn("Zbývá Kč", Zav3::kcs, Zav3::zaplkcs),
        field("Zapl", Zav3::zaplaceno).tooltip("Příznak \"Zaplaceno\""),
        field("Zrušena", Zav3::zrusena).tooltip("Příznak \"Zrušena\""),
        field("IČO", Zav3::icodod),
        field("Došla", Zav3::dosla).sortsNewestFirst(),
        field("Předmět", Zav3::predmet).width(20),
    };
}

RegisterLayout layOut(frmZav3& editor)
{
    // The posting page goes last and only when isPosted says so. The setting is read while the
    // window is laid out, so a later change shows in the pages only after another layout.
    std::vector<Page> pages{invoicePage(editor), breakdownPage(editor), paymentsOf(editor)};
    if (editor.isPosted())
        pages.push_back(postingPage(editor.journal, field("Celkem doklad", Zav3::kcs)));
    // Each action is paired with its own condition: cash needs a record that is not being edited,
    // while the update of payments concerns the whole register and needs no record.
    RegisterLayout layout{
        .columns = listColumns(),
        .pages = pages,
        .buttons = {{"Zaplacení faktury v hotovosti", "view-financial-account-cash", &frmZav3::payInCash,
                     &frmZav3::mayPayInCash},
                    mobilePaymentButton(editor, {"Faktura", "Platby"}),
                    {"Aktualizace údajů o zaplacení", "view-refresh", &frmZav3::aktzapl, &frmZav3::mayUpdatePayments},
                    {"Načtení faktury z XML tvaru.", "document-import", &frmZav3::xmltofakt, &frmZav3::mayImport}},
        .pickColumnFirst = true,
    };
    // An advance is never a credit note, not even a negative one.
    colourDebtLines(editor, layout, {.negativeIsCreditNote = false});
    return layout;
}

} // namespace

void addReceivedAdvances(Catalogue& catalogue)
{
    // The name "Zav3" ties the menu entry to the register and must be the same in both calls.
    // "Zav1" is the area that advanceList gives to the editor.
    catalogue.addRegister("Zav3", layOut);
    catalogue.addMenuEntry({Menu::Payables, advancesTitle, "Zav3", "Zav1"});
}

} // namespace kolt
