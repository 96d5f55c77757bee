#include "books/transfer/predecessor/stock.h"

#include "base/error.h"
#include "books/fields.h"
#include "books/transfer/predecessor/run.h"
#include "company/company.h"
#include "schema/code_lists.h"
#include "schema/partners.h"
#include "schema/received_orders.h"
#include "schema/stock.h"

namespace kolt::predecessor {

namespace {

/// An order is covered once each of its rows is issued in full, not only its first. Received and issued orders keep
/// it under the same names.
void coverOrder(Run&, Record& order, const Records& rows)
{
    order.set(Obj1::vykryto,
              std::ranges::all_of(rows, [](const Record& row) { return row[Obj1r::pocet_vyd] >= row[Obj1r::pocet]; }));
}

// Stock movements

/// A warehouse that a stock record names is one of the code list.
QStringList unknownWarehouse(Run& run, const QString& warehouse)
{
    if (warehouse.isEmpty() || run.company.db.exists(Cisskl::sklad == warehouse))
        return {};
    return {QString("Sklad: kód %1 nebyl nalezen.").arg(warehouse)};
}

/// The partner that a document names is one of the code list.
QStringList unknownPartner(Run& run, const QString& ico)
{
    if (ico.isEmpty() || run.company.db.exists(Cisico::ico == ico))
        return {};
    return {"Firma nebyla nalezena v Číselníku organizací!"};
}

QStringList stockDocumentRefusals(Run& run, const Record& document)
{
    return unknownWarehouse(run, document[Sklpoh::sklad]) + unknownPartner(run, document[Sklpoh::ico]);
}

/// A row of a stock movement: the card's mark, its quantity, and its amounts at the stock price and at the sale's.
void takeRow(Run& run, const SourceRecord& source, Record& row)
{
    copyRenamed(
        source, row,
        {{"oznaceni", "Material"}, {"nazevz", "Nazev"}, {"pocetpj", "Pocet"}, {"cenarad", "Kcs"}, {"kcrad", "ProdKcs"}},
        run.reasons);
}

/// A receipt or an issue that names no warehouse moves the goods of the main one.
void inMainWarehouse(const SourceRecord& source, Record& record)
{
    if (source.text("Sklad").isEmpty())
        record.set(field::sklad, QString("001"));
}

/// A row names the stock card of its goods in its warehouse, and takes the card's goods group; without a card there
/// it names none, even where it was made from the row of another warehouse.
void linkToCard(Run& run, Record& row)
{
    const std::pair key{row[Sklpohr::oznaceni], row[Sklpohr::sklad]};
    const auto card = run.stockCards.find(key);
    if (card != run.stockCards.end())
        return void(row.set(Sklpohr::idkarta, card->first).set(Sklpohr::skuzbo, card->second));
    row.set(Sklpohr::idkarta, Id(0)).set(Sklpohr::skuzbo, QString());
    // A card that names no warehouse is of any.
    if (run.leftOutCards.contains(key) || run.leftOutCards.contains({key.first, QString()}))
        run.changes
            << QString("skladová karta zboží %1 nebyla převzata, proto je jeho řádek bez karty.").arg(key.first);
}

void convertMovementRow(Run& run, const SourceRecord& source, Records& rows)
{
    takeRow(run, source, rows.back());
    inMainWarehouse(source, rows.back());
    linkToCard(run, rows.back());
}

/// A transfer moves its goods out of one warehouse and into the other: a row of each.
void convertTransferRow(Run& run, const SourceRecord& source, Records& rows)
{
    takeRow(run, source, rows.back());
    rows.back().set(Sklpohr::pv, QString("V"));
    linkToCard(run, rows.back());
    Record& into = rows.emplace_back(rows.back());
    into.set(Sklpohr::pv, QString("P")).set(Sklpohr::sklad, source.text("CilSklad"));
    run.toTell << unknownWarehouse(run, into[Sklpohr::sklad]);
    linkToCard(run, into);
}

/// The document's total at the stock price: what its goods were worth as they left or entered a warehouse.
Decimal movedValue(const Records& rows, const QString& direction)
{
    Decimal total;
    for (const Record& row : rows)
        if (row[Sklpohr::pv] == direction)
            total += row[Sklpohr::cenarad];
    return total;
}

/// A row's unit prices, of its amounts at the stock price and at the sale's. The predecessor's row has no discount of
/// its own, so that its price after the discount is the price before it.
const std::vector<UnitPrices> movementRowPrices{
    {{Sklpohr::cenapj0}, Sklpohr::cenarad, Sklpohr::pocetpj, "Kcs", "z částky řádku ve skladové ceně a jeho množství"},
    {{Sklpohr::cenapj, Sklpohr::cenapjs},
     Sklpohr::kcrad,
     Sklpohr::pocetpj,
     "ProdKcs",
     "z prodejní částky řádku a jeho množství"},
};

/// A movement of a direction, whose document names the main warehouse where it names none.
Loader movements(const QString& source, const QString& direction)
{
    return {.kept = Kept::InLedgers,
            .source = source,
            .target = &Sklpoh::table(),
            .keyWord = "doklad",
            .keyField = "Doklad",
            // The predecessor's surcharge is a percentage, where the document keeps the code of one.
            .apart = {"Prirazka"},
            .keptByCleaning = [](Run&, const SourceRecord&) { return false; },
            .closedPeriod = ClosedPeriod::Plain,
            .linksJournal = true,
            .convert =
                [direction](Run&, const SourceRecord& record, Record& document) {
                    document.set(Sklpoh::pv, direction);
                    inMainWarehouse(record, document);
                },
            .flat = FlatRows{&Sklpohr::table(), "Doklad", convertMovementRow, movementRowPrices},
            .summarize = [direction](Run&, Record& document,
                                     const Records& rows) { document.set(Sklpoh::kcs, movedValue(rows, direction)); },
            .refusals = stockDocumentRefusals};
}

} // namespace

Loader stockReceipts()
{
    Loader loader = movements("Mat2", "P");
    loader.emptied = {&Sklpohr::table(), &Sklpoh::table()};
    loader.renames = {{"ico", "IcoDod"}, {"firma", "NazDod"}};
    return loader;
}

/// A transfer's document stands for both of its warehouses: it names the one that the goods leave.
Loader stockTransfers()
{
    Loader loader = movements("Mat4", "R");
    loader.convert = [](Run&, const SourceRecord&, Record& document) { document.set(Sklpoh::pv, QString("R")); };
    loader.flat->convert = convertTransferRow;
    loader.summarize = [](Run&, Record& document, const Records& rows) {
        document.set(Sklpoh::kcs, movedValue(rows, "V"));
    };
    return loader;
}

/// Issues to a job; after a closing only those of a job still open.
Loader stockIssues()
{
    Loader loader = movements("Mat3", "V");
    loader.renames = {{"ico", "IcoOdb"}, {"firma", "NazOdb"}, {"prirazkapr", "Prirazka"}};
    loader.keptByCleaning = [](Run& run, const SourceRecord& record) { return ofOpenJob(run, record); };
    return loader;
}

namespace {

/// Orders, received or issued: after a closing only their rows not yet issued in full, and the partner that each
/// names is one of the code list.
Loader orders(const QString& source, const Table& orders, const Table& rows, const Column<QString>& partner)
{
    return {
        .source = source,
        .target = &orders,
        .emptied = {&rows, &orders},
        .keyWord = "objednávka",
        .keyField = "Doklad",
        .keptByCleaning = [](Run&, const SourceRecord& row) { return row.number("Pocet_vyd") < row.number("Pocet"); },
        .flat = FlatRows{&rows, "Doklad"},
        .summarize = coverOrder,
        .refusals = [partner](Run& run, const Record& order) { return unknownPartner(run, order[partner]); }};
}

} // namespace

Loader receivedOrders()
{
    return orders("Objed", Obj1::table(), Obj1r::table(), Obj1::icoodb);
}

Loader issuedOrders()
{
    return orders("Objed2", Obj2::table(), Obj2r::table(), Obj2::icodod);
}

/// Services performed for jobs, each document totalling its rows; after a closing only those of a job still open.
Loader performedServices()
{
    return {.kept = Kept::InLedgers,
            .source = "Vyk2",
            .target = &Vyk2::table(),
            .emptied = {&Vyk2z::table(), &Vyk2r::table(), &Vyk2::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .keptByCleaning = [](Run& run, const SourceRecord& record) { return ofOpenJob(run, record); },
            .closedPeriod = ClosedPeriod::Plain,
            .linksJournal = true,
            .flat = FlatRows{&Vyk2r::table(), "Doklad"},
            .summarize =
                [](Run&, Record& document, const Records& rows) {
                    Decimal total;
                    for (const Record& row : rows)
                        total += row[Vyk2r::kcs];
                    document.set(Vyk2::kcs, total);
                }};
}

/// The predecessor prices a service for the first price group alone.
Loader serviceCatalogue()
{
    return {.source = "Vyk1",
            .target = &Vyk1::table(),
            .emptied = {&Vyk1::table()},
            .keyWord = "výkon",
            .keyField = "Klic",
            .repeatedKey = repeatedCode,
            .renames = {{"vykon", "Klic"}, {"prod_1", "Cena"}}};
}

/// The predecessor's markup that marks a card whose selling prices are kept as they are.
const Decimal unrepricedMarkup = Decimal::fromScaled(9999, 1);

/// The unit price of the predecessor's stocktaking is the card's opening price, and the count at that price its value.
void takeStocktaking(Run& run, const SourceRecord& source, Record& card)
{
    card.set(Sklkarta::typ, TypKarty::Zbozi).set(Sklkarta::neprecen, source.number("Prirazka") == unrepricedMarkup);
    const Decimal unitPrice = card[Sklkarta::cena_inv];
    try {
        card.set(Sklkarta::cena_poc, unitPrice).set(Sklkarta::cena_inv, unitPrice * card[Sklkarta::pocet_inv]);
    } catch (const Refusal& refusal) {
        run.reasons << refusal.text();
    }
}

/// What the card holds comes as one batch, "Převod", received on the day of the take-over.
void carryStockOver(Run& run, const SourceRecord& source, Record& card, int)
{
    if (card[Sklkarta::stavpj].isZero())
        return;
    Record batch(Skl1r::table());
    copyByName(source, batch, {}, run.reasons);
    batch.set(Skl1r::id_hlava, card.id())
        .set(Skl1r::sarze, QString("Převod"))
        .set(Skl1r::pocet, card[Sklkarta::stavpj])
        .set(Skl1r::posl_pri, run.company.workingDate());
    run.insert(batch);
}

/// Where no card names its warehouse, all are of the first warehouse of the code list, with their batches. The stock
/// documents that follow find the cards by their goods and warehouse, the first card of each.
void placeCards(Run& run, const SourceTable&)
{
    Database& db = run.company.db;
    if (!db.exists(Sklkarta::sklad != QString()))
        if (const auto warehouse = db.first(Query(Cisskl::table()).orderBy(idColumn))) {
            db.update(Query(Sklkarta::table()), {{Sklkarta::sklad, (*warehouse)[Cisskl::sklad]}});
            db.update(Query(Skl1r::table()), {{Skl1r::sklad, (*warehouse)[Cisskl::sklad]}});
        }
    db.forEach(Query(Sklkarta::table()).orderBy(idColumn), [&](const Record& card) {
        const std::pair key{card[Sklkarta::oznaceni], card[Sklkarta::sklad]};
        if (!run.stockCards.contains(key))
            run.stockCards.insert(key, {card.id(), card[Sklkarta::skuzbo]});
    });
}

Loader stockCards()
{
    return {.source = "Mat1",
            .target = &Sklkarta::table(),
            .emptied = {&Skl1r::table(), &Sklkarta::table()},
            .keyWord = "karta",
            .keyField = "Material",
            .renames = {{"oznaceni", "Material"},
                        {"mjp", "Mer_jed"},
                        {"cenapj1", "Prod_bez"},
                        {"cenapj1d", "Prod_s"},
                        {"stavpj", "Pocet_sk"},
                        {"cenapj0", "Cena_inv"},
                        {"pocet_poc", "Pocet_inv"}},
            .convert = takeStocktaking,
            .complete = carryStockOver,
            .refusals = [](Run& run, const Record& card) { return unknownWarehouse(run, card[Sklkarta::sklad]); },
            .leftOut =
                [](Run& run, const SourceRecord&, const Record& card) {
                    run.leftOutCards.insert({card[Sklkarta::oznaceni], card[Sklkarta::sklad]});
                },
            .finish = placeCards};
}

} // namespace kolt::predecessor
