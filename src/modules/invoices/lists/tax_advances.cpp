#include "invoices/lists/lists.h"

#include "app/pickers/codes.h"
#include "app/pickers/partners.h"
#include "app/register/code_list.h"
#include "books/currency.h"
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
                                .emptyKey = "Číslo dokladu nemůže být prázdné!",
                                .duplicateKey = "Doklad s tímto číslem již byl zapsán!",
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

private:
    void pridef() override
    {
        header.set(D::pv, "P").set(D::datum, workingDate()).set(D::zaplaceno, workingDate());
        header.set(D::mena, company[UcetniMena]).set(D::kurz, 1).set(D::ex, VatDocumentType::domestic().code());
    }

    bool validace() override
    {
        if (header[D::cerpkcs].abs() > header[D::kcs].abs())
            throw Refusal("Částka daňové zálohy nemůže být nižší než částka, kterou již čerpají faktury!");
        header.set(D::cerpano, !header[D::cerpcast].isZero() && header[D::cerpcast].abs() >= header[D::castka].abs());
        return CodeListEditor::validace();
    }

    bool mayDelete(Locks&) override
    {
        if (db.exists(Poh1dz::id_danzal == header.id()))
            throw Refusal("Daňovou zálohu nelze vymazat, je odečtena na faktuře!");
        return true;
    }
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
    return {.columns = columns(), .pages = {{"&Karta", card}}};
}

} // namespace

void addTaxAdvances(Catalogue& catalogue)
{
    catalogue.addRegister("DanZal", layout);
    catalogue.addMenuEntry({Menu::Receivables, "Daňové zálohy", "DanZal", "Poh1"});
}

} // namespace kolt
