#include "shop.h"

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
