/*
 * Fills an advance invoice that is being created from a received order. ordersToBill narrows the
 * choice of orders, pickedOrder fetches the chosen one and checks it against the typed number, and
 * billOrder copies it into the document. The copying changes only the document in memory; nothing
 * is written to the database here.
 */
#include "books/sales/received_orders.h"

#include "books/document/picked_source.h"
#include "books/payments/payment_terms.h"
#include "company/company.h"
#include "company/keys/defaults.h"
#include "schema/advances.h"
#include "schema/partners.h"
#include "schema/stock.h"

namespace kolt {

namespace {

const QString title = "Vytvoření zálohové faktury";

/// The kind of the document discount: an order's percentage or amount becomes that of an advance invoice.
QString discountKind(const QString& ofOrder)
{
    // Case and surrounding spaces do not matter: " abs" gives ABSP. Anything else, an empty value
    // included, gives PROP.
    return ofOrder.trimmed().toUpper().startsWith("ABS") ? "ABSP" : "PROP";
}

void takeHeader(Company& company, Record& advance, const Record& order)
{
    // Comes first, because the partner and the due date below are looked up by the icoodb and
    // foruhr copied here.
    advance.copy(order, {Objpri::icoodb, Objpri::nazodb, Objpri::censkup, Objpri::objednavka, Objpri::foruhr,
                         Objpri::aktivita, Objpri::zakazka, Objpri::poznamka, Objpri::sklad, Objpri::lsdph, Objpri::uct,
                         Objpri::doprava, Objpri::prirazka, Objpri::prirazkaab, Objpri::prirazkapr});
    const QString currency = order[Objpri::mena].trimmed().toUpper();
    // The variable symbol is the advance invoice's own number, so the header must be numbered
    // before this runs. An order in " eur " sets radkycizi; one in "czk" or with no currency does
    // not.
    advance.set(Poh3::cisobjed, order[Objpri::doklad])
        .set(Poh3::stred, order[Objpri::stredisko])
        .set(Poh3::variabil, advance[Poh3::doklad])
        .set(Poh3::konstsym, company[cVrkZakKonSym])
        .set(Poh3::radkycizi, !currency.isEmpty() && currency != "CZK")
        .set(Poh3::prirazkat, discountKind(order[Objpri::prirazkat]));

    // With no such partner in the list, the header keeps the recipient it has.
    if (const auto partner = company.db.first(Cisico::ico == advance[Poh3::icoodb]))
        advance.set(Poh3::prijemce, (*partner)[Cisico::prijemce]).set(Poh3::prijemce2, (*partner)[Cisico::prijemce2]);
    // A due date already entered is kept; otherwise the days of the payment terms are added to the
    // issue date.
    if (advance[Poh3::splatnost].isEmpty())
        advance.set(Poh3::splatnost, advance[Poh3::vystavena] +
                                         AppKody::dejSplatDnu(company, advance[Poh3::foruhr], advance[Poh3::icoodb]));
}

Record rowOf(const Record& orderRow, const Record& order)
{
    Record row(Poh3r::table());
    // Columns of the same name are taken over first. The ids among them would tie the new row to
    // the order's, so they are cleared. The columns named differently in the two tables follow
    // below.
    row.copyMatching(orderRow).clear({Poh3r::id, Poh3r::id_hlava});
    return row.set(Poh3r::cena, orderRow[Objprir::cenapj])
        .set(Poh3r::kcs, orderRow[Objprir::kcrad])
        .set(Poh3r::kcrad, orderRow[Objprir::kcrad])
        .set(Poh3r::material, orderRow[Objprir::oznaceni])
        .set(Poh3r::mer_jed, orderRow[Objprir::mjp])
        .set(Poh3r::pocet, orderRow[Objprir::pocetpj])
        .set(Poh3r::sleva, orderRow[Objprir::procento])
        .set(Poh3r::objednavka, order[Objpri::doklad])
        .set(Poh3r::predapo, orderRow[Objprir::kn]);
}

} // namespace

Filter ordersToBill(const QString& warehouse, const QString& currency)
{
    // An empty currency finds the orders whose currency is empty, not those in all currencies.
    return Objpri::sklad == warehouse.trimmed() && Objpri::mena == currency.trimmed();
}

Record pickedOrder(Database& db, Id id, const QString& number)
{
    return pickedSource(db, Objpri::table(), Objpri::doklad, id, number,
                        {.emptyNumber = "Číslo objednávky je prázdné!",
                         .notFound = "Zadaná objednávka nebyla nalezena v evidenci!",
                         .otherNumber = "Objednávka byla nalezena v evidenci, ale neodpovídá její číslo!",
                         .title = title});
}

void billOrder(InvoiceDocument document, const Record& order)
{
    takeHeader(document.company, document.header, order);
    const Records orderRows = document.company.db.rowsOf(Objprir::table(), order.id());
    // The subject is the name of the first row, even if that row is skipped below as already
    // billed.
    if (!orderRows.empty())
        document.header.set(Poh3::predmet, orderRows.front()[Objprir::nazev]);
    // A row that names an invoice has been billed. An order with all its rows billed adds none,
    // but its header and the link below are still taken.
    for (const Record& orderRow : orderRows)
        if (orderRow[Objprir::faktura].trimmed().isEmpty())
            document.rows.push_back(rowOf(orderRow, order));
    // Ties the advance invoice to the order by the order's number, not its id.
    document.sources.push_back(Record(Poh3z::table()).set(Poh3z::objednavky, order[Objpri::doklad]));
}

} // namespace kolt
