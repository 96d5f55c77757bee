/*
 * Builds the columns, pages and menu entries for other receivables and other payables with one set
 * of functions, which branch on isReceivable() and on the archive flag. addOtherDebts registers
 * otherDebtsLayout, which assembles the overview with the document, payments and posting pages for
 * a given editor. Fields pass their events to the editor's handlers, such as kindLeft and
 * numberPassed. The lambdas hold references to the editor or its header and read them when called,
 * so the editor must outlive the layout.
 */
#include "payables/other/window.h"

#include "app/catalogue.h"
#include "app/pickers/codes.h"
#include "company/keys/public_sector.h"
#include "documents/debt/debt_list.h"
#include "documents/debt/mobile_payment.h"
#include "documents/header/code_fields.h"
#include "schema/kinds.h"
#include "schema/other_debts.h"

namespace kolt {

namespace {

Field remainder(const QString& caption)
{
    return remainderColumn(caption, field::kcs, field::zaplkcs);
}

// A picker gets a short set led by the variable symbol, which is also what the editor picks by;
// the full overview starts with the document number.
Fields overviewColumns(OtherDebtEditor& editor)
{
    const QString partner = editor.side.partnerCaption;
    const bool payables = !editor.payable.isReceivable();
    if (editor.isPicker()) {
        Fields columns{field("Variab.s.", field::variabil), field("Doklad", field::doklad),
                       field("IČO", editor.payable.ico),    field(partner, editor.payable.partner),
                       field("Částka Kč", field::kcs),      remainder("Zbývá Kč"),
                       field("Zapl", field::zaplaceno)};
        // The subject is added to the picker for receivables only.
        if (!payables)
            columns.push_back(field("Předmět", field::predmet));
        return columns;
    }
    Fields columns{field("Doklad", field::doklad), field("Datum", field::datum), field("Druh", field::druh),
                   field(partner, editor.payable.partner)};
    // The order differs by side. After the partner, payables show symbol, due date, amount,
    // remainder, paid flag and subject; receivables show due date, amount, paid flag, subject and
    // remainder, with no symbol.
    if (payables)
        columns.push_back(field("Variab.s.", field::variabil));
    columns.insert(columns.end(), {field("Splatnost", field::splatnost), field("Částka Kč", field::kcs)});
    if (payables)
        columns.insert(columns.end(), {remainder("Zbývá"), field("Zapl", field::zaplaceno)});
    else
        columns.insert(columns.end(), {field("Zapl", field::zaplaceno), field("Předmět", field::predmet)});
    columns.push_back(payables ? field("Předmět", field::predmet) : remainder("Zbývá"));
    return columns;
}

/// The days from the date of entry to the due date; typing them moves the due date.
Field dueDays(OtherDebtEditor& editor)
{
    Record& header = editor.header;
    const auto days = [&header] {
        // Without a due date the field stays empty, as there is no difference to show. Entry on 1
        // March and due on 15 March shows 14.
        return header[field::splatnost].isEmpty() ? Value() : Value(header[field::splatnost] - header[field::datum]);
    };
    const auto move = [&header](const Value& typed) {
        // Counts from the date of entry, not from the old due date: for entry on 1 March, typing
        // 30 gives 31 March.
        header.set(field::splatnost, header[field::datum] + typed.as<int>());
    };
    return field("dní", types::Integer(3), days, move).tooltip("Splatnost dní.");
}

// clang-format off
Item documentGroup(OtherDebtEditor& editor)
{
    // The document number appears twice in the form, bound to the same column, and this flag shows
    // one of the two. Outside the archive leaving the field runs numberPassed, which refuses an
    // empty number; in the archive a change runs numberTyped.
    const auto inArchive = [&editor] { return editor.ArchivData; };
    return Group{"Doklad", Form{
        field("Datum", field::datum).readOnly(),
        lookup(field("Druh", field::druh).tooltip("Vyhledání druhu dokladu v Dokladové řadě."), editor.kinds())
            .onLeave(&OtherDebtEditor::kindLeft),
        field("Doklad", field::doklad).passedThrough().onLeave(&OtherDebtEditor::numberPassed)
            .visibleIf([&editor] { return !editor.ArchivData; }),
        field("Doklad", field::doklad).onChange(&OtherDebtEditor::numberTyped).visibleIf(inArchive),
        lookup(field("Středisko", field::stred).tooltip("Vyhledání střediska v Seznamu středisek."), centres()),
        editor.partner.numberField("IČO"),
        editor.partner.nameField(editor.side.partnerCaption).width(50),
        field("Částka Kč", field::kcs).bold(),
        field(editor.side.symbolCaption, field::variabil),
        field(editor.side.subjectCaption, field::predmet).width(40),
    }};
}

/// A field of the shared header under this page's own label.
Field captioned(Field field, const QString& caption)
{
    // The field arrives by value, so the new caption changes this copy only.
    field.caption = caption;
    return field;
}

// A change of the payment form calls offerDueDate, which fills the due date only while it is
// empty. The form and the case date are required. Receivables have the number of days beside the
// due date; payables have the date alone.
Item amountGroup(OtherDebtEditor& editor)
{
    const auto showsChangeTypes = [&editor] { return editor.company[lVrkPovolitPap]; };
    const Column<bool> offered = editor.side.changeTypes;
    // The keyboard goes from the subject to the constant symbol and the due date, and on to the activity.
    Items lines{
        field("Zaplaceno", field::zaplkcs).readOnly(),
        shownValue("Zbývá", types::Money, [&editor] { return editor.zbyva(); }).bold(),
        field("Zaplaceno", field::zaplaceno).readOnly(),
        captioned(constantSymbolField(editor), "Kon.symbol"),
        editor.payable.isReceivable() ? Row{field("Splatnost", field::splatnost), dueDays(editor)}
                                      : Item(field("Splatnost", field::splatnost)),
        captioned(paymentFormField(editor), "Forma úhrady")
            .opensWhenEmpty()
            .required("Forma úhrady musí být vyplněna!", editor.side.title)
            .onChange(&OtherDebtEditor::offerDueDate),
        // An activity that the list lacks is stored as typed.
        keptLookup(field("Aktivita", field::aktivita).tooltip("Vyhledání aktivity v Číselníku aktivit."),
                   activities()),
        field("Účet. případ", field::pripad).required("Datum Účetního případu nemůže být prázdné!", editor.caption),
        Row{changeTypeField("Typ změny MD", Poh2::typzmenymd, offered),
            changeTypeField("D", Poh2::typzmenyd, offered)}.visibleIf(showsChangeTypes),
    };
    return Group{"Úhrada", Form(lines)};
}

Item accountGroup(OtherDebtEditor& editor)
{
    return Group{"Bankovní spojení věřitele", Form{
        editor.partner.accountField("Účet").width(50),
        Row{field("IBAN", field::iban), field("BIC", field::bic)},
    }};
}

Page documentPage(OtherDebtEditor& editor)
{
    Items right{amountGroup(editor)};
    // The creditor's account is shown only if the header has the IBAN column; the mobile payment
    // button depends on the same test.
    if (editor.header.has(field::iban))
        right.push_back(accountGroup(editor));
    return {"&Doklad", Row{documentGroup(editor), Stack(right)}};
}

PaymentsProfile paymentsProfile(OtherDebtEditor& editor)
{
    const bool payables = !editor.payable.isReceivable();
    const QString handedOver = payables ? "Odesláno do příkazu k úhradě / vygenerovaný QR-kód"
                                        : "Odesláno do příkazu k úhradě";
    // A receivable goes into a payment order only as a credit note, to be refunded.
    Field sent = field(handedOver, field::odeslano);
    // Follows the amount as it stands: -500 enables the field, while 0 and 500 leave it disabled.
    if (!payables)
        sent.enabledIf([&editor] { return editor.isCreditNote(); });
    return {
        Row{field("Č.dokladu", field::doklad).readOnly(), field(editor.side.partnerCaption, editor.payable.partner)
                .readOnly().width(40), field("Var.symbol", field::variabil).readOnly()},
        "Částka Kč:",
        {Row{sent, field("", Poh2::dodeslano).readOnly()},
         Row{field("Zahrnuto do zápočtu", Poh2::zapoc), field("", Poh2::dzapoc).readOnly()}},
    };
}
// clang-format on

Field postedTotal(const Record& header)
{
    // Reads the amount from the header each time it is shown, so the posting page follows a change
    // made on the document page.
    return shownValue("Celkem doklad", types::Money, [&header] { return header[field::kcs]; });
}

} // namespace

// The posting page gets the document total beside the journal, so that the posted lines can be
// compared with it.
RegisterLayout otherDebtsLayout(OtherDebtEditor& editor)
{
    RegisterLayout layout{
        .columns = overviewColumns(editor),
        .pages = {documentPage(editor), paymentsPage(editor.paidBy, paymentsProfile(editor)),
                  postingPage(editor.journal, postedTotal(editor.header))},
    };
    if (editor.header.has(field::iban))
        layout.buttons.push_back(mobilePaymentButton(editor, {"Doklad", "Platby"}));
    colourDebtLines(editor, layout);
    return layout;
}

void addOtherDebts(Catalogue& catalogue)
{
    // Two sides, each with a current window and an archive, give four windows and four menu
    // entries.
    for (const auto& [side, menu] :
         {std::pair{&otherReceivables(), Menu::Receivables}, std::pair{&otherPayables(), Menu::Payables}}) {
        // The same name registers the window and opens it from the menu, so the two must stay
        // equal, including the Archiv ending.
        const QString window = side->payable.window;
        // std::cref passes the profile itself and not a copy, so the editor's reference points to
        // the constant in the editor's source. The last argument becomes the constructor's archive
        // flag.
        catalogue.addRegister(window, otherDebtsLayout, std::cref(*side), false);
        catalogue.addRegister(window + "Archiv", otherDebtsLayout, std::cref(*side), true);
        catalogue.addMenuEntry({menu, side->payable.name, window, side->area});
        // The archive entry has the same rights area as the current window, so the two are not
        // told apart by rights.
        catalogue.addMenuEntry({menu, side->payable.name, window + "Archiv", side->area, {}, {}, "Archiv"});
    }
}

} // namespace kolt
