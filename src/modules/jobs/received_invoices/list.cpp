/*
 * Registers a look-only list of received invoices, with a card for the invoice's header and a
 * further page for its rows. The two builder functions are passed to addCodeList as callbacks and
 * work on the editor they are given. Editing is held off twice: the card's fields are read-only
 * and the editing tools are hidden.
 */
#include "jobs/received_invoices/list.h"

#include "app/register/code_list.h"
#include "schema/payables.h"

namespace kolt {
namespace {

const QString caption = "Řádky přijatých faktur";

Item invoiceCard(CodeListEditor&)
{
    return Row{
        Form{field(Zav1::doklad).readOnly(), field(Zav1::datum).readOnly(), field(Zav1::nazdod).readOnly(),
             field(Zav1::predmet).readOnly()},
        Form{field(Zav1::zakazka).readOnly(), field(Zav1::prijemka).readOnly(), field(Zav1::cisobjed).readOnly()},
    };
}

std::vector<Page> rowsPage(CodeListEditor& editor)
{
    // The grid dereferences editor.rows, so this page depends on the row table named under .rows
    // in the registration below.
    const Fields columns{field(Zav1r::typ),     field(Zav1r::oznaceni), field(Zav1r::nazev).width(40),
                         field(Zav1r::pocetnj), field(Zav1r::dan),      field(Zav1r::kcrad),
                         field(Zav1r::zakazka), field(Zav1r::prijemka), field(Zav1r::objednavka),
                         field(Zav1r::oscislo)};
    return {{"Řá&dky", Grid(*editor.rows, columns), editor.rows}};
}

} // namespace

void addReceivedInvoiceRows(Catalogue& catalogue)
{
    addCodeList(catalogue, "Zav1r",
                {
                    .table = &Zav1::table(),
                    .area = "Zak",
                    .caption = caption,
                    .pickerCaption = "Vyhledejte přijatou fakturu:",
                    .key = Zav1::doklad,
                    .columns = {field(Zav1::datum), field(Zav1::doklad), field(Zav1::nazdod), field(Zav1::predmet),
                                field(Zav1::zakazka), field(Zav1::prijemka)},
                    .card = invoiceCard,
                    .furtherPages = rowsPage,
                    .rows = &Zav1r::table(),
                    .hiddenTools = editingTools(),
                });
    // The name and area repeat those given to addCodeList; change them in both places together.
    catalogue.addMenuEntry({Menu::Lists, caption, "Zav1r", "Zak"});
}

} // namespace kolt
