/*
 * Shows delivery notes, goods receipts and warehouse transfers as three registers over one table,
 * told apart by the direction in the column pv: V, P and R. One function describes all three,
 * choosing the page of rows by direction and setting the filter when an editor is set up. Nothing
 * can be edited: the editing tools are hidden and the fields of the card are read-only.
 */
#include "invoices/lists/lists.h"

#include "app/register/code_list.h"
#include "company/keys/edition.h"
#include "company/restrictions.h"
#include "schema/stock.h"

namespace kolt {
namespace {

using N = Sklpoh;
using NR = Sklpohr;

// All three directions share this card, so a field added here shows on transfers and receipts too.
Item documentCard(CodeListEditor&)
{
    // clang-format off
    return Row{
        Form{
            field(N::doklad).readOnly(), field(N::datum).readOnly(), field(N::ico).readOnly(),
            field(N::firma).readOnly().width(40), field(N::prijemce).readOnly().width(40),
            field(N::objodber).readOnly().width(20), field(N::druh).readOnly(),
        },
        Form{
            field(N::sklad).readOnly(), field(N::mena).readOnly(), field(N::lsdph).readOnly(),
            field(N::prirazkapr).readOnly(), field(N::stredisko).readOnly(), field(N::zakazka).readOnly(),
            field(N::vyfaktur).readOnly(), field(N::cisfak).readOnly(),
        },
    };
    // clang-format on
}

std::vector<Page> rowsPage(CodeListEditor& editor)
{
    // Used for issues and receipts, with selling prices, VAT and the invoice of each row;
    // transfers have columns of their own below.
    const Fields columns{field(NR::oznaceni).width(14),
                         field(NR::nazevz).width(30),
                         field(NR::mjp),
                         field(NR::pocetpj),
                         field(NR::cenapjs),
                         field(NR::dan),
                         field(NR::kcrad),
                         field(NR::kcradsdph),
                         field(NR::faktura)};
    return {{"Řá&dky", Grid(*editor.rows, columns), editor.rows}};
}

/// A transfer's rows: what left one warehouse and what came to the other, at the stock price.
std::vector<Page> transferRowsPage(CodeListEditor& editor)
{
    // Warehouse and direction come first because they differ from row to row within one transfer.
    const Fields columns{field(NR::sklad),
                         field(NR::pv),
                         field(NR::oznaceni).width(14),
                         field(NR::nazevz).width(30),
                         field(NR::mjp),
                         field(NR::pocetpj),
                         field(NR::cenarad)};
    return {{"Řá&dky", Grid(*editor.rows, columns), editor.rows}};
}

/// Stock documents of one direction, which the stock writes: a list to look at and pick from.
CodeList stockDocuments(const QString& direction, const QString& caption, const QString& area,
                        const QString& pickerCaption)
{
    // The direction is captured by value in setUp, which runs after this function has returned.
    return {
        .table = &N::table(),
        .area = area,
        .caption = caption,
        .pickerCaption = pickerCaption,
        .key = N::doklad,
        .columns = {field(N::doklad), field(N::datum), field(N::ico), field(N::firma).width(30), field(N::sklad),
                    field(N::mena), field(N::kcs), field(N::cisfak)},
        .card = documentCard,
        .furtherPages = direction == "R" ? transferRowsPage : rowsPage,
        .rows = &NR::table(),
        .hiddenTools = editingTools(),
        .setUp =
            [direction](CodeListEditor& editor) {
                // The direction is set first and the warehouses are then added to it. A user
                // restricted to warehouse 01 gets pv = V and sklad = 01 on delivery notes, while
                // receipts and transfers are filtered by direction alone.
                editor.cUserFilter = N::pv == direction;
                // A user restricted to some warehouses sees the issues from those alone.
                if (const AllowedCodes allowed = allowedWarehouses(editor.company);
                    direction == "V" && allowed.isRestricted())
                    editor.cUserFilter = editor.cUserFilter && allowed.filter(N::sklad);
            },
    };
}

} // namespace

void addStockDocuments(Catalogue& catalogue)
{
    // The direction letter decides both the filter and the page of rows, so it must match what the
    // table stores in pv.
    addCodeList(catalogue, "SklVyd", stockDocuments("V", "Dodací listy", "Poh1", "Vyhledejte dodací list:"));
    addCodeList(catalogue, "SklPri", stockDocuments("P", "Příjemky", "Poklad", "Vyhledejte příjemku:"));
    // Transfers between warehouses come over from the predecessor; they pay and invoice nothing.
    addCodeList(catalogue, "SklPrev", stockDocuments("R", "Převodky", "Fak1", "Vyhledejte převodku:"));
    // Each menu entry finds its register by the window name given above, so the two must change
    // together.
    catalogue.addMenuEntry({Menu::Receivables, "Dodací listy", "SklVyd", "Poh1"});
    catalogue.addMenuEntry({Menu::Cash, "Příjemky", "SklPri", "Poklad"});
    // The entry depends on the company's setting, but the register of transfers is added
    // regardless of it.
    catalogue.addMenuEntry({Menu::Invoicing, "Převodky", "SklPrev", "Fak1", {}, [](const Company& company) {
                                return !company[llParKoltUcto];
                            }});
}

} // namespace kolt
