/*
 * Builds the list, the card and the menu entries for payable registers that have no window in the
 * catalogue. debtList describes the list and names card and paymentsPage as builders; both cast
 * the general editor to DebtEditor, so the description works only with that class. The identity,
 * date and payment groups pass through formOf, which lets one layout serve tables with different
 * columns. addDebtRegisters has to run after the registers with their own windows are added,
 * because it leaves out those it finds.
 */
#include "registers/debts/window.h"

#include "app/pickers/codes.h"
#include "app/pickers/partners.h"
#include "company/keys/vat.h"
#include "registers/debts/editor.h"
#include "schema/code_lists.h"
#include "schema/other_debts.h"
#include "schema/payables.h"

namespace kolt {

namespace {

/// Those of the fields that the register's table has.
Form formOf(const DebtEditor& editor, const Fields& fields)
{
    // A field is dropped when the header lacks its column, so the callers can name Zav1 columns
    // for every register. The remaining fields keep their order.
    Items kept;
    for (const Field& each : fields)
        if (editor.header.has(*each.column))
            kept.push_back(each);
    return Form(kept);
}

// clang-format off
Item identity(DebtEditor& editor)
{
    // The kind can be chosen only while the document is being added. Its number is shown but
    // cannot be typed.
    const PayableRegister& payable = editor.payable;
    return formOf(editor, {
        lookup(field("Druh", field::druh), editor.kinds()).onChange(&DebtEditor::kindChosen)
            .enabledIf(&frmhlav::lpridanoh),
        field("Doklad", payable.number).readOnly(),
        lookup(field("IČO", payable.ico), partners()).onChange(&DebtEditor::partnerChosen),
        field("Firma", payable.partner).width(40),
        field("Variab.s.", field::variabil),
        field("Kon.symbol", Zav1::konstsym),
        field("Bankovní účet", field::ucet).width(30),
        field("Forma úhrady", Zav1::foruhr).options(optionsFrom(Cisuhr::table(), Cisuhr::foruhr, Cisuhr::foruhr)),
        field("Předmět", payable.subject).width(40),
    });
}

Item datesAndObjects(DebtEditor& editor)
{
    return formOf(editor, {
        field("Datum", field::datum),
        field("Vystaveno", Zav1::vystavena),
        field("Došlo", Zav1::dosla),
        field("Uskut.zd.pl.", field::uskut),
        field("Účet.případ", Zav1::pripad),
        field("Splatnost", field::splatnost),
        lookup(field("Středisko", field::stred), centres()),
        lookup(field("Zakázka", field::zakazka), jobs()),
        lookup(field("Aktivita", field::aktivita), activities()),
    });
}

Item breakdownLine(DebtEditor& editor, Slot slot, const QString& caption)
{
    // Typing a base goes to baseTyped with its slot, whereas typing a tax calls sumUp. A slot
    // without tax needs just this one field.
    const Field base = field(caption, inDocumentCurrency.base[slot]).onChange([&editor, slot] { editor.baseTyped(slot); });
    if (!isTaxed(slot))
        return base;
    // The caption is a callback, so it follows the rate of the document at hand: a rate of 21
    // reads "DPH 21 %".
    const auto taxCaption = [&editor, slot] { return QString("DPH %1 %").arg(editor.vatRate(slot).toString()); };
    // The row is hidden only when both the rate and the base are zero. A base of 100 in a slot
    // whose rate is 0 therefore stays visible and can still be corrected.
    return Row{base, field("DPH", inDocumentCurrency.tax[slot]).captionFrom(taxCaption).onChange(&DebtEditor::sumUp)}
        .visibleIf([&editor, slot] {
            return !editor.vatRate(slot).isZero() || !editor.header[inDocumentCurrency.base[slot]].isZero();
        });
}

Item breakdown(DebtEditor& editor)
{
    // The currency is locked as soon as the document has a payment. The exchange rate opens only
    // for a foreign currency, and changing it adds the amounts up again.
    Items lines{Row{
        lookup(field("Měna", field::mena), currencies()).onChange(&DebtEditor::currencyChosen)
            .enabledIf([&editor] { return editor.payments.isEmpty(); }),
        field("Kurz", field::kurz).onChange(&DebtEditor::sumUp).enabledIf(&DebtEditor::isForeign),
    }};
    // A company that does not pay VAT sees none of these slots and enters its whole amount in the
    // Zero slot below, which is then captioned "Částka".
    if (editor.company[lVrkPlatceDph])
        lines.insert(lines.end(), {
            breakdownLine(editor, Slot::Basic, "Základ základní"),
            breakdownLine(editor, Slot::Reduced, "Základ 1. snížená"),
            breakdownLine(editor, Slot::SecondReduced, "Základ 2. snížená"),
            breakdownLine(editor, Slot::Exempt, "Osvobozeno"),
        });
    lines.insert(lines.end(), {
        breakdownLine(editor, Slot::Zero, editor.company[lVrkPlatceDph] ? "Mimo DPH" : "Částka"),
        field("Celkem v měně", field::castka).readOnly().visibleIf(&DebtEditor::isForeign),
        field("Částka Kč", field::kcs).readOnly().bold(),
    });
    return Form(lines);
}

Item plainAmount(DebtEditor& editor)
{
    // Without a breakdown there is nothing to add up, so the amount is typed straight into the
    // column that amountToPay names for the register.
    return formOf(editor, {
        field("Částka Kč", amountToPay(editor.payable)).bold(),
    });
}

Item paidState(DebtEditor& editor)
{
    return formOf(editor, {
        field("Zaplaceno Kč", field::zaplkcs).readOnly(),
        field("Poslední platba", field::dplatby).readOnly(),
        field("Zaplaceno", field::zaplaceno).readOnly(),
    });
}

Item card(CodeListEditor& list)
{
    auto& editor = static_cast<DebtEditor&>(list);
    Items payment{Group{"Úhrada", paidState(editor)}};
    // The note that the document came with, as a taken-over received invoice brings its predecessor's; it stands
    // beside the amounts, where a card of a foreign currency still fits the screen without scrolling.
    if (editor.header.has(Zav1::poznamka))
        payment.push_back(field("Poznámka", Zav1::poznamka));
    return Stack{
        Row{Group{"Doklad", identity(editor)}, Group{"Data a členění", datesAndObjects(editor)}},
        Row{Group{"Částky", editor.hasBreakdown() ? breakdown(editor) : plainAmount(editor)}, Stack{payment}},
    };
}
// clang-format on

std::vector<Page> paymentsPage(CodeListEditor& list)
{
    auto& editor = static_cast<DebtEditor&>(list);
    // Payments and advances are only shown here. The second page depends on drawings, which the
    // editor's constructor sets for Zav1 alone.
    std::vector<Page> pages{{"P&latby", Grid(editor.payments, captionedFields(editor.payable.payments)).readOnly()}};
    if (editor.drawings)
        pages.push_back({"Zálohy", Grid(*editor.drawings, captionedFields(Zav1dz::table())).readOnly()});
    return pages;
}

RegisterLayout layOut(DebtEditor& editor)
{
    return codeListLayout(editor);
}

} // namespace

CodeList debtList(const PayableRegister& payable)
{
    // One column serves the list and the printed total, so both show the amount that plainAmount
    // edits.
    const Column<Decimal> amount = amountToPay(payable);
    return {
        .table = &payable.documents,
        .area = rightsAreaOf(payable),
        .caption = payable.name,
        .pickerCaption = "Vyhledejte variabilní symbol:",
        .key = payable.number,
        .columns = {field("Doklad", payable.number), field("Variab.s.", field::variabil),
                    field("Firma", payable.partner), field("Předmět", payable.subject),
                    field("Splatnost", field::splatnost), field("Částka Kč", amount),
                    field("Zaplaceno Kč", field::zaplkcs)},
        .card = card,
        .furtherPages = paymentsPage,
        .hiddenTools = {Tool::copydok},
        .printed = {payable.number, field::variabil, payable.partner, payable.subject, field::splatnost, summed(amount),
                    summed(field::zaplkcs)},
    };
}

void addDebtRegisters(Catalogue& catalogue)
{
    for (const PayableRegister& payable : payableRegisters()) {
        // A register that already has a window keeps it, and gets no second menu entry from here
        // either.
        if (catalogue.findRegister(payable.window))
            continue;
        // The register is passed by reference and not copied, so it must live for as long as the
        // catalogue can open its window.
        catalogue.addRegister(payable.window, layOut, std::cref(payable));
        catalogue.addMenuEntry({payable.isReceivable() ? Menu::Receivables : Menu::Payables, payable.name,
                                payable.window, rightsAreaOf(payable)});
    }
    // Zav1 is also registered under this fixed name, outside the loop: without a search for an
    // existing window and without a menu entry. The pointer is dereferenced at once, so the Zav1
    // table must belong to a payable register.
    catalogue.addRegister("Zav1", layOut, std::cref(*payableRegisterOf(Zav1::table())));
}

} // namespace kolt
