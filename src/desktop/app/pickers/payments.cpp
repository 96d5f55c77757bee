#include "app/pickers/payments.h"

#include "app/register/code_list.h"
#include "books/payable_registers.h"
#include "schema/advances.h"

namespace kolt {

namespace {

void onlyRead(CodeListEditor& editor)
{
    editor.hideTools({Tool::pridejh, Tool::copydok, Tool::zmena, Tool::uloz, Tool::vratit, Tool::vymazh});
}

} // namespace

Prenosy paidDocumentPicker(const PayableRegister& payable, const PaidDocuments& wanted)
{
    Filter filter;
    if (!wanted.ico.isEmpty())
        filter = payable.ico == wanted.ico;
    if (wanted.unpaidOnly)
        filter = filter && !Filter(field::zaplaceno);
    if (payable.documents.has(Poh3::zrusena))
        filter = filter && !Filter(Poh3::zrusena);
    return {payable.window, wanted.variabil, field::variabil, filter, {}};
}

void addPlainListsOfPayables(Catalogue& catalogue)
{
    for (const PayableRegister& payable : payableRegisters()) {
        if (catalogue.findRegister(payable.window))
            continue;
        const Fields columns{field("Doklad", payable.number),      field("Variab.s.", field::variabil),
                             field("Firma", payable.partner),      field("Předmět", payable.subject),
                             field("Splatnost", field::splatnost), field("Částka Kč", field::kcs),
                             field("Zaplaceno Kč", field::zaplkcs)};
        addCodeList(catalogue, payable.window,
                    {.table = &payable.documents,
                     .area = payable.isReceivable() ? "Poh1" : "Zav1",
                     .caption = payable.name,
                     .pickerCaption = "Vyhledejte variabilní symbol:",
                     .key = payable.number,
                     .columns = columns,
                     .card = [columns](CodeListEditor&) { return Form(Items(columns.begin(), columns.end())); },
                     .setUp = onlyRead});
    }
}

} // namespace kolt
