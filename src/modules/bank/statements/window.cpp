/*
 * Builds the window of the bank statements as a description: overview columns, an entry page, a
 * rows page, a posting page and an import button. bankStatementsLayout() puts together what the
 * helpers above it return. Fields are bound to schema columns and pass changes on to methods of
 * the editor, so the rules of the data are not here. Conditions for enabling and showing are
 * functions that ask the editor for its current state. Many of them hold the editor by reference,
 * so it must outlive the layout.
 */
#include "bank/statements/window.h"

#include "app/pickers/codes.h"
#include "base/text.h"
#include "books/money/checks.h"
#include "company/keys/edition.h"
#include "documents/money/money_pages.h"
#include "schema/bank.h"
#include "schema/partners.h"

namespace kolt {

namespace {

// The codes P and V are the values that the lists, totals and charts select by, so they must not
// change here alone.
const Options directions{{"P", "P - Příjem"}, {"V", "V - Výdej"}};

Field accountField(frmBanka& editor)
{
    // The choices are the accounts of the accounts table in the order of their codes, shown with
    // their names. The field is open while lpridanoh() holds or the amounts are open, so it can
    // close on a stored entry.
    return field("Úče&t", Banka::uct)
        .options(optionsFrom(Query(Banucty::table()).orderBy(Banucty::uct), Banucty::uct, Banucty::nazev, false))
        .required("Kód účtu musí být vyplněn!", bankTitle)
        .tooltip("Bankovní účet (dle Seznamu bankovních účtů).")
        .onChange(&frmBanka::accountChanged)
        .enabledIf([&editor] { return editor.lpridanoh() || editor.amountsAreOpen(); });
}

// Closes a field while isHomeAccount() holds. The rate, the crown amount of the entry and the
// crown amount of a row all pass through here, so they open and close together.
Field inCrowns(frmBanka& editor, Field field)
{
    return field.enabledIf([&editor] { return !editor.isHomeAccount(); });
}

Item entryGroup(frmBanka& editor)
{
    // Binds to the company inside the editor, not to a local, because the condition is still asked
    // after entryGroup() has returned. The job field is closed where llParKoltUcto is set.
    const auto notAccountingEdition = [&company = editor.company] { return !company[llParKoltUcto]; };
    // clang-format off
    return Group{"Doklad", Form{
        Row{accountField(editor),
            field("P/V", field::pv).options(directions).tooltip("Příjem/výdej (P/V).")
                .onChange(&MoneyEditor::mayChangeDirection)},
        Row{field("Datum", field::datum).required("Datum zápisu nemůže být prázdné!", bankTitle)
                .tooltip("Datum zápisu."),
            kindField(editor).tooltip("Druh dokladu (dle Dokladové řady).").onLeave(&MoneyEditor::kindFieldLeft)},
        Row{field("Č.výpisu", Banka::doklad).required("Číslo bankovního výpisu musí být vyplněno!", bankTitle)
                .tooltip("Číslo bankovního výpisu.")
                .caretBehind([&editor] { return editor.dej_prefix(editor.header[Banka::uct]); }),
            field("Zaplaceno", Banka::zaplaceno).required(emptyPaidOn, bankTitle)
                .tooltip("Datum zaplacení.")
                .onChange(&frmBanka::valueDateChanged)},
        Row{field("Měna", Banka::mena).readOnly().tooltip("Měna účtu."),
            inCrowns(editor, field("Kurz", Banka::kurz).onChange(&frmBanka::rateChanged))},
        Row{amountField(editor, On::Header, Banka::castka, "&Částka").alsoKey('c').tooltip("Částka v měně účtu."),
            inCrowns(editor, amountField(editor, On::Header, field::kcs, "Částka Kč").tooltip("Částka Kč."))},
        carried(checkedLookup(field("Středisko", field::stred).tooltip("Středisko."), centres())),
        carried(lookup(field("Aktivita", field::aktivita).tooltip("Číslo aktivity."), activities())),
        onOpenJob(editor, On::Header,
                  carried(lookup(field("Zakázka", field::zakazka), unfinishedJobs(), jobMouseButtons())))
            .enabledIf(notAccountingEdition),
        Row{changeTypeField(editor, On::Header, field::typzmenymd, "Typ změny MD"),
            changeTypeField(editor, On::Header, field::typzmenyd, "D")},
        balanceLine(editor, "Stav účtu"),
    }};
    // clang-format on
}

Options accountsOf(const frmBanka& editor)
{
    // The empty option comes first, so that the user can also choose no account.
    Options options{{QString(), ""}};
    for (const Record& account : editor.partnerAccounts()) {
        const QString number = account[Cisicobu::ucet];
        // The number alone is the value of the choice. The currency and the IBAN are only in the
        // text, to tell apart accounts of the same partner.
        options.push_back({number, joinFilled({number, account[Cisicobu::mena], account[Cisicobu::iban]}, "  ")});
    }
    return options;
}

// Two fields share the column Banka::ucet, and offersPartnerAccounts() decides which one shows: a
// plain field, or a choice from the partner's accounts. Their conditions must stay opposite, or
// both or neither would appear. The same holds for the last two flags, one for current data and
// one for the archive.
Item partnerGroup(frmBanka& editor)
{
    const auto inArchive = [&editor] { return editor.ArchivData; };
    const auto inCurrentData = [&editor] { return !editor.ArchivData; };
    // clang-format off
    return Group{"Firma", Form{
        partnerNumberField(editor, On::Header).tooltip("IČO."),
        partnerNameField(editor, On::Header).tooltip("Název firmy.").alsoKey('a'),
        field("Číslo účtu", Banka::ucet).tooltip("Číslo účtu.")
            .visibleIf([&editor] { return !editor.offersPartnerAccounts(); }),
        field("Číslo účtu", Banka::ucet).tooltip("Bankovní účet odběratele.")
            .options([&editor] { return accountsOf(editor); })
            .width(60)
            .onChange(&frmBanka::partnerAccountChosen)
            .visibleIf(&frmBanka::offersPartnerAccounts),
        Row{field("IBAN", Banka::iban).tooltip("Mezinárodní číslo účtu.").onChange(&frmBanka::ibanChanged),
            field("BIC", Banka::bic).tooltip("Kód banky.").width(14)},
        field("&Účel platby", Banka::poznamka).alsoKey('u').tooltip("Poznámka."),
        field("Avízo", Banka::avizo).tooltip("Avízo z banky."),
        Row{field("Oznamovací povinnost", Banka::oznpovinno)
                .tooltip("Příznak \"zahrnout do oznamovací povinnosti\"."),
            field("Kontrola", Banka::kontrola).tooltip("Příznak \"zkontrolováno\".").visibleIf(inCurrentData),
            field("Neúčtovat", Banka::neuctovat).visibleIf(inArchive)},
    }};
    // clang-format on
}

// On::Header makes the shared partner and pairing fields work on the entry itself. rowDetail()
// passes On::Row to reuse the pairing group for a single row.
Page entryPage(frmBanka& editor)
{
    return headerPage(Row{entryGroup(editor), Stack{partnerGroup(editor), pairingGroup(editor, On::Header)}});
}

/// What the rows page repeats of the entry.
Item entryStrip()
{
    return Row{field("Účet", Banka::uct),    field("Č.výpisu", Banka::doklad),
               field("P/V", Banka::pv),      field("Zaplaceno", Banka::zaplaceno),
               field("Firma", Banka::organ), field("Částka", Banka::castka)};
}

Item rowDetail(frmBanka& editor)
{
    // The posting fields come as Fields while Form takes Items, so the list is converted through
    // its iterators below.
    const Fields posting = rowDetailPostingFields(editor);
    // clang-format off
    return Row{
        Group{"Řádek", Form{
            Row{amountField(editor, On::Row, Bankar::castka, "Částka"),
                inCrowns(editor, amountField(editor, On::Row, field::kcs, "Částka Kč"))},
            field("IČO", Bankar::ico),
            field("Firma", Bankar::organ),
            field("Číslo účtu", Bankar::ucet),
            field("Účel platby", Bankar::poznamka),
            field("Poznámka", Bankar::poznamka2),
        }},
        Stack{pairingGroup(editor, On::Row), Group{"Zaúčtování", Form(Items(posting.begin(), posting.end()))}},
    };
    // clang-format on
}

Page rowsPage(frmBanka& editor)
{
    return itemsPage(editor, entryStrip(), rowColumns(editor), rowDetail(editor), {}, rowTotals(editor));
}

Fields overviewColumns()
{
    return {field(Banka::uct),  field(Banka::doklad), field(Banka::zaplaceno), field(Banka::pv),
            field(Banka::druh), field(Banka::organ),  field(Banka::mena),      field(Banka::castka),
            field(Banka::kcs),  field(Banka::datum),  field(Banka::poznamka),  field(Banka::variabil)};
}

} // namespace

// The import button has two separate conditions: in the archive it is hidden, while during an edit
// of current data it stays visible but disabled.
RegisterLayout bankStatementsLayout(frmBanka& editor)
{
    return {
        .columns = overviewColumns(),
        .pages = {entryPage(editor), rowsPage(editor), postingPage(editor)},
        .buttons = {{.tooltip = "Import elektronického výpisu",
                     .icon = "document-import",
                     .action = &frmBanka::importStatement,
                     .enabled = [&editor] { return !editor.isEditing(); },
                     .visible = [&editor] { return !editor.ArchivData; }}},
    };
}

} // namespace kolt
