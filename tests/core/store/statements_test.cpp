#include "shop.h"

#include "store/sql_writer.h"

#include <random>

namespace kolt {

// Queries of one shape share their statement's text; each must still find by its own values, whether its constants
// equal one another or not, and whatever their decimals and types.
TEST_F(Shop, QueriesOfOneShapeFindByTheirOwnValues)
{
    const Id a = addOrder("A", {2026, 3, 1}, 10);
    const Id b = addOrder("B", {2026, 3, 2}, 10.5_d);
    const Id blank = addOrder("", {}, 0);
    const auto either = [](const QString& first, const QString& second) {
        return Order::customer == first || Order::customer == second;
    };
    const std::vector<std::pair<Filter, Ids>> cases = {
        {Order::customer == "A", {a}},
        {Order::customer == "B", {b}},
        {either("A", "A"), {a}},
        {either("A", "B"), {a, b}},
        {either("B", "B"), {b}},
        {either("", "B"), {b, blank}},
        {Order::total > 10, {b}},
        {Order::total > 10.25_d, {b}},
        {Order::total > 10.5_d, {}},
        {Order::total > 0.005_d, {a, b}},
        {Order::total > 0.00000001_d, {a, b}},
        {Order::total > -0.01_d, {a, b, blank}},
        {Order::total == 10 || Order::total == 10.00_d, {a}},
        {Order::total == 10 || Order::total == 10.50_d, {a, b}},
        {Order::issued == Date(2026, 3, 2), {b}},
        {Order::issued == Date(), {blank}},
        {oneOf(Order::customer, {"A"}), {a}},
        {oneOf(Order::customer, {"B", "A"}), {a, b}},
        {oneOf(Order::customer, {"A", "A"}), {a}},
        {oneOf(Order::customer, {"C", "D"}), {}},
    };
    for (const auto& [filter, found] : cases) {
        EXPECT_EQ(db.ids(filter), found);
        EXPECT_EQ(db.ids(filter), found) << "again";
    }
}

TEST_F(Shop, UpdatesOfOneShapeWriteTheirOwnValuesAsTheFieldsKeepThem)
{
    const Id order = addOrder("A", {2026, 3, 1}, 10);
    const Id item = db.insert(Record(Item::table()).set(Item::id_hlava, order));
    const auto set = [&](const Value& quantity, const Value& amount) {
        db.update(Item::id == item, {{Item::quantity, quantity}, {Item::amount, amount}});
        const Record written = db.get(Item::table(), item);
        return std::pair(written[Item::quantity], written[Item::amount]);
    };
    EXPECT_EQ(set(1.004_d, 1.004_d), std::pair(1.004_d, 1.00_d));
    EXPECT_EQ(set(1.005_d, 1.005_d), std::pair(1.005_d, 1.01_d));
    EXPECT_EQ(set(2, 2), std::pair(2_d, 2_d));
    EXPECT_EQ(set(2, 3.5_d), std::pair(2_d, 3.5_d));
    EXPECT_EQ(set(0.00001_d, 0.00001_d), std::pair(0_d, 0_d));
    // A relative update of the same shape adds its own amount.
    db.update(Item::id == item, {{Item::amount, Item::amount + 1.25_d}});
    db.update(Item::id == item, {{Item::amount, Item::amount + 2}});
    EXPECT_EQ(db.get(Item::table(), item)[Item::amount], 3.25_d);
}

// An update of every row binds its value whatever the update before it bound: the condition of all rows is written
// into the text too, and must never take the place of the value.
TEST_F(Shop, UpdatesOfEveryRowWriteTheirOwnValueAfterAnother)
{
    const Id order = addOrder("A", {2026, 3, 1}, 10);
    for (const bool paid : {true, false, false, true, false}) {
        db.update(Order::table(), {{Order::paid, paid}});
        EXPECT_EQ(db.get(Order::table(), order)[Order::paid], paid);
    }
    for (const Value& total : {Value(1_d), Value(0_d), Value(1.00_d), Value(0)}) {
        db.update(Order::table(), {{Order::total, total}});
        EXPECT_EQ(db.get(Order::table(), order)[Order::total], total.number());
    }
    db.update(Order::table(), {{Order::customer, ""}});
    db.update(Order::table(), {{Order::issued, Date()}});
    EXPECT_EQ(db.get(Order::table(), order)[Order::customer], "");
    EXPECT_EQ(db.get(Order::table(), order)[Order::issued], Date());
}

} // namespace kolt

namespace kolt {

// A kept statement is what the writer writes for the query itself: drawn queries of many shapes, whose constants
// come from small pools so that shapes recur with other values, equal constants and other decimals, on each dialect.
TEST(KeptStatements, GiveWhatTheWriterWritesForEachQuery)
{
    std::mt19937 draw(65);
    const auto pick = [&](int count) { return static_cast<int>(draw() % count); };
    const auto number = [&]() -> Term {
        if (pick(3) == 0)
            return std::array{0, 1, 2, 100}[pick(4)];
        return std::array{0_d, 1_d, 1.50_d, 1.5_d, 2.25_d, 0.123456789_d, -3.1_d, 100.001_d}[pick(8)];
    };
    const auto text = [&] { return QString(std::array{"A", "B", "", "AB"}[pick(4)]); };
    const auto texts = [&] {
        QStringList drawn;
        for (int count = pick(3) == 0 ? pick(40) : pick(4); count > 0; --count)
            drawn << text();
        return drawn;
    };
    const auto itemsOfOrder = [] { return Query(Item::table()).where(Item::id_hlava == Order::id); };
    const std::vector<std::function<Filter()>> orderLeaves = {
        [&] { return compare(Order::total, Comparison(pick(6)), number()); },
        [&] { return Order::customer == text(); },
        [&] { return oneOfTexts(Order::customer, texts()); },
        [&] { return oneOfIds(Order::id, Ids(pick(40), pick(3))); },
        [&] { return Order::issued < Date(2026, 1 + pick(2), 1); },
        [&] { return Filter(Order::paid); },
        [&] { return startsWith(Order::customer, text()); },
        [&] { return exists(itemsOfOrder().where(Item::amount > number())); },
        [&] { return valueOf(sumOf(Item::amount), itemsOfOrder()) >= number(); },
        [&] { return absOf(Order::total - number()) <= number(); },
        [&] {
            return yearOf(Order::issued) == std::array{2025, 2026}[pick(2)];
        },
    };
    const std::function<Filter(int)> filter = [&](int depth) -> Filter {
        if (depth == 0 || pick(3) == 0)
            return orderLeaves[pick(int(orderLeaves.size()))]();
        switch (pick(3)) {
        case 0:
            return filter(depth - 1) && filter(depth - 1);
        case 1:
            return filter(depth - 1) || filter(depth - 1);
        default:
            return !filter(depth - 1);
        }
    };
    const std::vector<std::function<Terms()>> termLists = {
        [] { return Terms{idColumn}; },
        [] {
            return Terms{Order::total, Order::customer};
        },
        [] {
            return Terms{sumOf(Order::total), countOf()};
        },
        [&] { return Terms{choose(Order::paid, Order::total, number())}; },
        [&] {
            return Terms{Order::total + number(), leftOf(Order::customer, 1 + pick(2))};
        },
        [&] { return Terms{valueOf(maxOf(Item::amount), itemsOfOrder().where(Item::quantity < number()))}; },
    };
    const auto query = [&] {
        Query drawn = Query(Order::table()).where(filter(3));
        if (pick(3) == 0)
            drawn = drawn.leftJoin(Customer::table(), Customer::code == Order::customer && Customer::name != text());
        if (pick(3) == 0)
            drawn = drawn.orderBy(std::array<Term, 2>{Order::issued, Order::total}[pick(2)], Direction(pick(2)));
        if (pick(4) == 0)
            drawn = drawn.limit(1 + pick(3));
        if (pick(5) == 0)
            drawn = drawn.groupBy({Order::customer});
        return pick(6) == 0 ? drawn.forUpdate() : drawn;
    };
    const auto plainOf = [](const Statement& statement) {
        QStringList parameters;
        for (const Parameter& parameter : statement.parameters)
            parameters << QString("%1 %2 %3")
                              .arg(int(parameter.value.type()))
                              .arg(parameter.value.toPlain())
                              .arg(parameter.scale);
        QStringList results;
        for (const Shape& shape : statement.results)
            results
                << QString("%1 %2 %3 %4").arg(int(shape.type)).arg(shape.width).arg(shape.scale).arg(shape.czechOrder);
        return statement.sql + " | " + parameters.join(", ") + " | " + results.join(", ");
    };
    for (const Dialect dialect : {Dialect::Sqlite, Dialect::Postgres}) {
        KeptStatements kept(dialect);
        for (int round = 0; round < 3000; ++round) {
            const Query drawn = query();
            const RowOrder order = pick(4) == 0 ? RowOrder::Any : RowOrder::Definite;
            if (pick(4) == 0) {
                EXPECT_EQ(plainOf(kept.selectRecords(drawn)), plainOf(SqlWriter(dialect).selectRecords(drawn)));
                continue;
            }
            const Terms terms = termLists[pick(int(termLists.size()))]();
            EXPECT_EQ(plainOf(kept.select(drawn, terms, order)),
                      plainOf(SqlWriter(dialect).select(drawn, terms, order)))
                << round;
        }
    }
    const Query late(Delivery::delivered > Delivery::promised);
    EXPECT_EQ(plainOf(KeptStatements(Dialect::Sqlite).select(late, {idColumn})),
              plainOf(SqlWriter(Dialect::Sqlite).select(late, {idColumn})));
}

} // namespace kolt
