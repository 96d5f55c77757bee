/*
 * Keeps the register of tax advances, entered by hand or made from a payment in the bank
 * statements or the cash book. The editor reacts to changed fields by recomputing the header, and
 * hands locking, checking, writing and deleting to the tax advance functions of the books. A
 * payment chosen by the user is held in m_payment from the opening of the new record until its
 * save or cancellation, and both the locks and the write receive it. The layout binds card,
 * amounts and the two payment buttons to that editor.
 */
#include "invoices/lists/lists.h"

#include "app/pickers/codes.h"
#include "app/pickers/kinds.h"
#include "app/pickers/partners.h"
#include "app/pickers/payments.h"
#include "app/register/code_list.h"
#include "app/session.h"
#include "books/currency.h"
#include "books/money/tax_advance_payments.h"
#include "books/totals/rounding.h"
#include "books/vat/tax.h"
#include "books/vat/tax_advance_slots.h"
#include "books/vat/vat_document_type.h"
#include "company/keys/currency.h"
#include "schema/advances.h"
#include "schema/kinds.h"
#include "schema/partners.h"

namespace kolt {
namespace {

using D = Danzal;

// Shared by the picker's columns and the list of the register, so both change together.
Fields columns()
{
    return {field(D::doklad), field(D::pv),  field(D::zaplaceno), field(D::variabil), field(D::ico),
            field(D::kdo),    field(D::kcs), field(D::cerpkcs),   field(D::mena),     field(D::castka)};
}

class TaxAdvances : public CodeListEditor {
public:
    // A copy leaves out the number, the amounts drawn and the links to other records, which belong
    // to the original alone.
    explicit TaxAdvances(Aplikace& oApp)
        : CodeListEditor(oApp,
                         {.table = &D::table(),
                          .area = "Poh1",
                          .pickerCaption = "Vyhledejte daňovou zálohu:",
                          .key = D::doklad,
                          .emptyKey = emptyTaxAdvanceNumber,
                          .duplicateKey = repeatedTaxAdvanceNumber,
                          .columns = columns(),
                          .notCopied = {D::doklad, D::cerpkcs, D::cerpcast, D::cerpano, D::uplatneno, D::id_denik}})
    {}

    /// A received advance and one paid out are of kinds apart, which post their tax on the other side.
    void directionChanged() { header.setValue(D::druh, firstTaxAdvanceKind(db, header[D::pv])); }

    // Takes the partner's name from the partner list by its ico; the name stays editable
    // afterwards.
    void partnerChanged() { header.setValue(D::kdo, db.value(Cisico::nazev, Cisico::ico == header[D::ico])); }

    // Handles the base of one rate and is told which slot changed; a changed tax, currency or
    // exchange rate goes to total() instead.
    void baseChanged(Slot slot) { taxBase(company, header, slot); }

    void total() { totalTaxAdvance(company, header); }

    /// A new tax advance of a received advance payment that the register has not entered yet, chosen in the bank
    /// statements or the cash book: a row of it, or the whole document. Its save names the tax advance in the payment.
    void fromPayment(const MoneyRegister& book, const QString& window)
    {
        // Received payments alone are offered. A cancelled choice, or a new record that could not
        // be opened, ends here with m_payment untouched by this method.
        const auto picked = oSession.SpustForm({.window = window, .details = TaxAdvancePayments{.pv = "P"}});
        if (!picked || !pridejh())
            return;
        // Set after pridejh(), because pridef() empties m_payment for a new record. A row id of 0
        // stands for the whole document. The book is kept by address, so it must outlive the save.
        m_payment = TaxAdvancePayment{&book, picked->record.id(), picked->row ? picked->row->id() : 0};
        takePayment(company, header, *m_payment);
    }

private:
    // Starts a received advance dated to the working day, in the home currency at a rate of 1 and
    // with the domestic VAT type.
    void pridef() override
    {
        // A record started by hand must not inherit the payment of an earlier one.
        m_payment.reset();
        header.set(D::pv, "P").set(D::datum, workingDate()).set(D::zaplaceno, workingDate());
        header.set(D::mena, company[UcetniMena]).set(D::kurz, 1).set(D::ex, VatDocumentType::domestic().code());
        // The kind is looked up by direction, so this has to follow the setting of pv above.
        header.set(D::druh, firstTaxAdvanceKind(db, header[D::pv]));
    }

    // The payment is locked for along with the tax advance, since the save writes to it as well.
    void faze0_zamkni(Locks& locks) override { lockTaxAdvanceSave(company, header, m_payment, locks); }

    void writeAll() override { writeTaxAdvance(company, header, m_payment, documentUser(), showingUser(oMsg)); }

    // The payment has served its save; left in place, it would be handed to the next save of any
    // record in this editor.
    void faze6_inet(const Record& before) override
    {
        m_payment.reset();
        CodeListEditor::faze6_inet(before);
    }

    // Cancelling drops the chosen payment too, so that it is not tied to whatever is edited next.
    void vratit() override
    {
        m_payment.reset();
        CodeListEditor::vratit();
    }

    // The refusals of the tax advance come before the general checks of the code list, and the
    // first of them ends the save.
    bool validace() override
    {
        refuseFirst(taxAdvanceRefusals(db, header));
        return CodeListEditor::validace();
    }

    // Nothing is refused by the return value here, which is true in each case; the method's work
    // is to add the locks that the deletion needs.
    bool mayDelete(Locks& locks) override
    {
        lockTaxAdvanceDeletion(db, header.id(), locks);
        return true;
    }

    void deleteRecord() override { deleteTaxAdvance(company, header.id(), documentUser()); }

    // Filled by fromPayment() and emptied by a new record, a finished save and a cancellation.
    // Empty means a tax advance entered by hand or an existing one.
    std::optional<TaxAdvancePayment> m_payment; ///< what a new tax advance is made of, where it came of a payment
};

// One line for each VAT slot with its base, and a second field for the tax where the slot is
// taxed. The other lines end after the base.
Item amounts(TaxAdvances& editor)
{
    const std::pair<Slot, QString> captions[] = {{Slot::Basic, "Základní sazba"},
                                                 {Slot::Reduced, "1. snížená sazba"},
                                                 {Slot::SecondReduced, "2. snížená sazba"},
                                                 {Slot::Zero, "0 %"},
                                                 {Slot::Exempt, "Osvobozeno"}};
    const auto amount = [](const Column<Decimal>& column) { return field(D::table().info(column).caption, column); };
    std::vector<Items> lines{{gap(), label("Základ"), label("DPH")}};
    for (const auto& [slot, caption] : captions) {
        // The slot is copied into the lambda, because the loop's own variable is gone by the time
        // the user changes the field.
        lines.push_back({label(caption), amount(advanceInHome.base[slot]).onChange([&editor, slot = slot] {
                             editor.baseChanged(slot);
                         })});
        if (isTaxed(slot))
            lines.back().push_back(amount(advanceInHome.tax[slot]).onChange(&TaxAdvances::total));
    }
    return Matrix(lines);
}

/// The kinds of received and of paid tax advances, whose accounts post their VAT.
CodeSource taxAdvanceKinds(const Company& company)
{
    // The groups narrow the filter that documentKinds() already sets, and do not replace it.
    CodeSource kinds = documentKinds(company, {});
    kinds.filter = kinds.filter && oneOfTexts(Cisdokl::skupina, {"DP", "DV"});
    return kinds;
}

RegisterLayout layout(TaxAdvances& editor)
{
    // clang-format off
    const Row card{
        Group{"Doklad", Form{
            editor.keyField("Doklad"),
            field("Záloha", D::pv).options({{"P", "přijatá"}, {"V", "poskytnutá"}})
                .onChange(&TaxAdvances::directionChanged),
            lookup(field(D::druh), taxAdvanceKinds(editor.company)),
            field(D::zaplaceno),
            field(D::variabil),
            lookup(field(D::ico), partners()).onChange(&TaxAdvances::partnerChanged),
            field(D::kdo),
            field(D::obsah),
            field(D::ex).upperCase(),
            Row{lookup(field(D::mena), currencies()).onChange(&TaxAdvances::total),
                field(D::kurz).onChange(&TaxAdvances::total)},
        }},
        Group{"Částky", Stack{
            amounts(editor),
            Form{
                field(D::kcs).readOnly().bold(),
                field("Částka v měně", D::castka).enabledIf([&editor] {
                    // In the home currency the separate amount is closed to editing. The condition
                    // reads the header anew, so it follows a change of currency on the card.
                    return !isHomeCurrency(editor.company, editor.header[D::mena]);
                }),
                field(D::cerpkcs).readOnly(),
                field(D::cerpano).readOnly(),
            },
        }},
    };
    // clang-format on
    const auto idle = [&editor] { return !editor.luloz(); };
    // Both buttons share one condition and are off while luloz() holds, so a payment cannot open a
    // new record over one being edited. They differ in the book and in the window that offers its
    // payments.
    return {.columns = columns(),
            .pages = {{"&Karta", card}},
            .buttons = {{.tooltip = "Daňová záloha z bankovního výpisu",
                         .icon = "document-import",
                         .action = [&editor] { editor.fromPayment(bankStatements(), "Banka"); },
                         .enabled = idle},
                        {.tooltip = "Daňová záloha z pokladního dokladu",
                         .icon = "document-import",
                         .action = [&editor] { editor.fromPayment(cashBook(), "Poklad"); },
                         .enabled = idle}}};
}

} // namespace

void addTaxAdvances(Catalogue& catalogue)
{
    catalogue.addRegister("DanZal", layout);
    catalogue.addMenuEntry({Menu::Receivables, "Daňové zálohy", "DanZal", "Poh1"});
}

} // namespace kolt
