/*
 * Offers four older foreign registers as code lists without editing tools. An OlderForeignRegister
 * holds what differs between them; add() turns it into a CodeList and files a menu entry for the
 * same window. The list leads to a card with the details of one document and to a page with its
 * payments.
 */
#include "invoices/older_foreign/lists.h"

#include "app/catalogue.h"
#include "app/register/code_list.h"
#include "books/fields.h"
#include "schema/foreign_invoices.h"

namespace kolt {
namespace {

/// One of the older foreign registers: its tables, and its partner's columns.
struct OlderForeignRegister {
    QString window;
    const Table& documents;
    const Table& payments;
    // The issued tables call these columns icoodb and nazodb, the received ones icodod and nazdod,
    // so they cannot come from the shared field columns.
    Column<QString> ico;
    Column<QString> partner;
};

Item documentCard(const OlderForeignRegister& older)
{
    Fields dates;
    // The tables need not have all five dates: one that is absent is skipped and the rest keep
    // this order.
    for (const Column<Date>& date : {field::datum, field::vystavena, field::dosla, field::uskut, field::splatnost})
        if (older.documents.has(date))
            dates.push_back(field(date));
    // clang-format off
    return Stack{
        Row{Group{"Doklad", shownForm({field(field::doklad), field(field::druh), field(field::variabil),
                                   field(older.ico), field(older.partner).width(40), field(field::stred),
                                   field(field::zakazka)})},
            Group{"Data", shownForm(dates)}},
        Row{Group{"Částky", shownForm({field(field::mena), field(field::kurz), field(field::castka), field(field::kcs)})},
            Group{"Úhrada", shownForm({field(field::zaplcastka), field(field::zaplkcs), field(field::zaplaceno),
                                   field(field::odeslano)})}},
    };
    // clang-format on
}

std::vector<Page> paymentsPage(CodeListEditor& editor)
{
    // Needs a list whose rows are set, as olderForeignList() does, because both pointers are
    // dereferenced here.
    return {{"P&latby", Grid(*editor.rows, captionedFields(*editor.list.rows)).readOnly(), editor.rows}};
}

CodeList olderForeignList(const OlderForeignRegister& older, const QString& area)
{
    // The card captures the struct by value because add() receives a temporary that ends with the
    // call. The tables are still only referred to, so they must outlive the list.
    return {
        .table = &older.documents,
        .area = area,
        .pickerCaption = "Vyhledejte variabilní symbol:",
        .key = field::doklad,
        .columns = {field(field::doklad), field(field::variabil), field(older.partner).width(30),
                    field(field::splatnost), field(field::mena), field(field::castka), field(field::zaplcastka),
                    field(field::kcs), field(field::zaplkcs), field(field::zaplaceno)},
        .card = [older](CodeListEditor&) { return documentCard(older); },
        .furtherPages = paymentsPage,
        .rows = &older.payments,
        .hiddenTools = editingTools(),
    };
}

void add(Catalogue& catalogue, Menu menu, const QString& area, const OlderForeignRegister& older)
{
    addCodeList(catalogue, older.window, olderForeignList(older, area));
    catalogue.addMenuEntry({menu, older.documents.caption(), older.window, area});
}

} // namespace

void addOlderForeignIssued(Catalogue& catalogue)
{
    add(catalogue, Menu::Receivables, "Poh1",
        {"Poh1_z", Poh1_z::table(), Poh1p_z::table(), Poh1_z::icoodb, Poh1_z::nazodb});
    add(catalogue, Menu::Receivables, "Poh1",
        {"Poh3_z", Poh3_z::table(), Poh3p_z::table(), Poh3_z::icoodb, Poh3_z::nazodb});
}

void addOlderForeignReceived(Catalogue& catalogue)
{
    add(catalogue, Menu::Payables, "Zav1",
        {"Zav1_z", Zav1_z::table(), Zav1p_z::table(), Zav1_z::icodod, Zav1_z::nazdod});
    add(catalogue, Menu::Payables, "Zav1",
        {"Zav3_z", Zav3_z::table(), Zav3p_z::table(), Zav3_z::icodod, Zav3_z::nazdod});
}

} // namespace kolt
