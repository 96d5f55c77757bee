#include "invoices/lists/lists.h"

#include "app/pickers/codes.h"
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
#include "schema/partners.h"

namespace kolt {
namespace {

using D = Danzal;

Fields columns()
{
    return {field(D::doklad), field(D::pv),  field(D::zaplaceno), field(D::variabil), field(D::ico),
            field(D::kdo),    field(D::kcs), field(D::cerpkcs),   field(D::mena),     field(D::castka)};
}

class TaxAdvances : public CodeListEditor {
public:
    explicit TaxAdvances(Aplikace& oApp)
        : CodeListEditor(oApp, {.table = &D::table(),
                                .area = "Poh1",
                                .pickerCaption = "Vyhledejte daňovou zálohu:",
                                .key = D::doklad,
                                .emptyKey = emptyTaxAdvanceNumber,
                                .duplicateKey = repeatedTaxAdvanceNumber,
                                .columns = columns(),
                                .notCopied = {D::doklad, D::cerpkcs, D::cerpcast, D::cerpano, D::id_denik}})
    {}

    void partnerChanged() { header.setValue(D::kdo, db.value(Cisico::nazev, Cisico::ico == header[D::ico])); }

    void baseChanged(Slot slot)
    {
        const Decimal rate = ratesOn(company, header[D::zaplaceno])[slot];
        if (isTaxed(slot))
            header.set(advanceInHome.tax[slot],
                       taxOn(header[advanceInHome.base[slot]], rate, TaxRule::ofCompany(company), TaxSide::Home));
        total();
    }

    void total()
    {
        header.set(D::kcs, advanceInHome.read(header).total());
        header.set(D::castka, exchangeOf(company, header).toForeign(header[D::kcs]));
    }

    /// A new tax advance of a received advance payment that the register has not entered yet, chosen in the bank
    /// statements or the cash book: a row of it, or the whole document. Its save names the tax advance in the payment.
    void fromPayment(const MoneyRegister& book, const QString& window)
    {
        const auto picked = oSession.SpustForm({.window = window, .details = TaxAdvancePayments{.pv = "P"}});
        if (!picked || !pridejh())
            return;
        const Record& paying = picked->row ? *picked->row : picked->record;
        m_payment = TaxAdvancePayment{&book, picked->record.id(), picked->row ? picked->row->id() : 0};
        takePayment(book, picked->record, paying);
    }

private:
    void pridef() override
    {
        m_payment.reset();
        header.set(D::pv, "P").set(D::datum, workingDate()).set(D::zaplaceno, workingDate());
        header.set(D::mena, company[UcetniMena]).set(D::kurz, 1).set(D::ex, VatDocumentType::domestic().code());
    }

    /// What the payment says of itself; what its row leaves empty, its document says.
    void takePayment(const MoneyRegister& book, const Record& document, const Record& paying)
    {
        const auto either = [&](const Column<QString>& column) {
            const QString own = valueOr(paying, column);
            return own.isEmpty() ? document[column] : own;
        };
        header.set(D::pv, document[field::pv]).set(D::zaplaceno, document[field::paidOn]);
        header.set(D::variabil, either(field::variabil)).set(D::ico, either(field::ico));
        const QString purpose = valueOr(paying, field::poznamka);
        header.set(D::kdo, either(book.partnerName))
            .set(D::obsah, purpose.isEmpty() ? document[*book.purpose] : purpose);
        header.set(D::stred, either(field::stred)).set(D::zakazka, either(field::zakazka));
        header.set(D::mena, document[field::mena]).set(D::kurz, document[field::kurz]);
        header.set(D::zbanpok, true).set(D::puvevid, paymentMark(book));
        header.set(D::id_puv, document.id()).set(D::puvdoklad, document[field::doklad]);
        advanceInHome.write(header, breakdownOf(paying));
        total();
    }

    /// The payment's own breakdown where it charges a tax; else its whole amount including the tax, at the rate on
    /// which the advance invoice that it pays bills the most.
    Breakdown breakdownOf(const Record& paying) const
    {
        if (inHomeCurrency.base.isIn(paying.table()) && !sum(inHomeCurrency.read(paying).tax).isZero())
            return inHomeCurrency.read(paying);
        const auto advanceInvoice = parsePairingCode(paying[field::sparevid]) == PairingCode::Advance
                                        ? db.first(Query(Poh3::table()).where(idColumn == paying[field::id_evid]))
                                        : std::nullopt;
        const Slot slot = advanceInvoice ? largestOf(inHomeCurrency.base.read(*advanceInvoice)) : Slot::Basic;
        const Decimal amount = paying[field::kcs];
        Breakdown breakdown;
        if (isTaxed(slot))
            breakdown.tax[slot] = taxWithin(amount, ratesOn(company, header[D::zaplaceno])[slot],
                                            TaxRule::ofCompany(company), TaxSide::Home);
        breakdown.base[slot] = amount - breakdown.tax[slot];
        return breakdown;
    }

    void faze0_zamkni(Locks& locks) override
    {
        if (m_payment)
            lockPayment(locks, *m_payment);
    }

    void writeAll() override { writeTaxAdvance(company, header, m_payment, documentUser()); }

    void faze6_inet(const Record& before) override
    {
        m_payment.reset();
        CodeListEditor::faze6_inet(before);
    }

    void vratit() override
    {
        m_payment.reset();
        CodeListEditor::vratit();
    }

    bool validace() override
    {
        refuseFirst(taxAdvanceRefusals(db, header));
        return CodeListEditor::validace();
    }

    bool mayDelete(Locks& locks) override
    {
        lockTaxAdvanceDeletion(db, header.id(), locks);
        return true;
    }

    void deleteRecord() override { deleteTaxAdvance(company, header.id(), documentUser()); }

    std::optional<TaxAdvancePayment> m_payment; ///< what a new tax advance is made of, where it came of a payment
};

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
        lines.push_back({label(caption), amount(advanceInHome.base[slot]).onChange([&editor, slot = slot] {
                             editor.baseChanged(slot);
                         })});
        if (isTaxed(slot))
            lines.back().push_back(amount(advanceInHome.tax[slot]).onChange(&TaxAdvances::total));
    }
    return Matrix(lines);
}

RegisterLayout layout(TaxAdvances& editor)
{
    // clang-format off
    const Row card{
        Group{"Doklad", Form{
            editor.keyField("Doklad"),
            field("Záloha", D::pv).options({{"P", "přijatá"}, {"V", "poskytnutá"}}),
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
                    return !isHomeCurrency(editor.company, editor.header[D::mena]);
                }),
                field(D::cerpkcs).readOnly(),
                field(D::cerpano).readOnly(),
            },
        }},
    };
    // clang-format on
    const auto idle = [&editor] { return !editor.luloz(); };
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
