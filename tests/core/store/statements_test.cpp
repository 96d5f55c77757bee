/*
 * Checks that statements kept and reused by shape do the same as statements written anew for each
 * query. The first tests run filters and updates of one shape with differing values, where a value
 * left over from an earlier run would show in the result. DrawnQueries then makes pseudo-random
 * queries from a fixed seed, and plainOf turns a statement into text that can be compared. With
 * these, one test compares KeptStatements with a new SqlWriter without running any statement, and
 * another runs drawn reads over two connections to one database. Draws are taken from one
 * sequence, so an extra pick changes what is drawn after it.
 */
#include "shop.h"

#include "store/sql_writer.h"

#include <random>

namespace kolt {

// Queries of one shape share their statement's text; each must still find by its own values, whether its constants
// equal one another or not, and whatever their decimals and types.
TEST_F(Shop, QueriesOfOneShapeFindByTheirOwnValues)
{
    // The three totals, 10, 10.5 and 0, lie on either side of the bounds below, and the last order
    // has neither a customer nor a date, so that empty values have a row to find.
    const Id a = addOrder("A", {2026, 3, 1}, 10);
    const Id b = addOrder("B", {2026, 3, 2}, 10.5_d);
    const Id blank = addOrder("", {}, 0);
    // Has two constants even when they are equal. Were ("A", "A") kept as a statement with a
    // single value, ("A", "B") could not find both orders by it.
    const auto either = [](const QString& first, const QString& second) {
        return Order::customer == first || Order::customer == second;
    };
    // Expected ids stand in the order of insertion, since the lists are compared element by
    // element: either("", "B") expects b before blank. Bounds with more decimals than the column's
    // two must not be cut to them: 0.00000001 has to stay a bound of its own.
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
        // The same filter once more, now that a statement of its shape has been used with these
        // very values.
        EXPECT_EQ(db.ids(filter), found) << "again";
    }
}

// One value goes to two fields of different precision: quantity keeps three decimals and amount
// two. So 1.005 stays 1.005 in the first and becomes 1.01 in the second, and a value fitted to one
// field must not be reused for the other.
TEST_F(Shop, UpdatesOfOneShapeWriteTheirOwnValuesAsTheFieldsKeepThem)
{
    const Id order = addOrder("A", {2026, 3, 1}, 10);
    // An item needs an existing order as its parent, or the insert throws.
    const Id item = db.insert(Record(Item::table()).set(Item::id_hlava, order));
    // Returns what a separate read finds after the update, so the pairs below show the stored
    // values and not the ones passed in.
    const auto set = [&](const Value& quantity, const Value& amount) {
        db.update(Item::id == item, {{Item::quantity, quantity}, {Item::amount, amount}});
        const Record written = db.get(Item::table(), item);
        return std::pair(written[Item::quantity], written[Item::amount]);
    };
    EXPECT_EQ(set(1.004_d, 1.004_d), std::pair(1.004_d, 1.00_d));
    EXPECT_EQ(set(1.005_d, 1.005_d), std::pair(1.005_d, 1.01_d));
    // Whole numbers take the place of decimals in the same update, then the next line mixes the
    // two kinds.
    EXPECT_EQ(set(2, 2), std::pair(2_d, 2_d));
    EXPECT_EQ(set(2, 3.5_d), std::pair(2_d, 3.5_d));
    // Less than half of the last decimal place in both fields, so both become 0. The sums below
    // start from this 0.
    EXPECT_EQ(set(0.00001_d, 0.00001_d), std::pair(0_d, 0_d));
    // A relative update of the same shape adds its own amount.
    db.update(Item::id == item, {{Item::amount, Item::amount + 1.25_d}});
    // 0 + 1.25 + 2 gives 3.25. Had this update repeated the amount of the one before, the result
    // would be 2.50.
    db.update(Item::id == item, {{Item::amount, Item::amount + 2}});
    EXPECT_EQ(db.get(Item::table(), item)[Item::amount], 3.25_d);
}

// An update of every row binds its value whatever the update before it bound: the condition of all rows is written
// into the text too, and must never take the place of the value.
TEST_F(Shop, UpdatesOfEveryRowWriteTheirOwnValueAfterAnother)
{
    const Id order = addOrder("A", {2026, 3, 1}, 10);
    // The sequence holds both changes of the value and a repeated false, so a flag left from the
    // update before would be read back wrong at a change.
    for (const bool paid : {true, false, false, true, false}) {
        db.update(Order::table(), {{Order::paid, paid}});
        EXPECT_EQ(db.get(Order::table(), order)[Order::paid], paid);
    }
    // One and zero come with different decimals and types, and number() brings each to a decimal
    // for the comparison.
    for (const Value& total : {Value(1_d), Value(0_d), Value(1.00_d), Value(0)}) {
        db.update(Order::table(), {{Order::total, total}});
        EXPECT_EQ(db.get(Order::table(), order)[Order::total], total.number());
    }
    // The order still has customer "A" and a date here, so the empty values must really be written
    // to be read back.
    db.update(Order::table(), {{Order::customer, ""}});
    db.update(Order::table(), {{Order::issued, Date()}});
    EXPECT_EQ(db.get(Order::table(), order)[Order::customer], "");
    EXPECT_EQ(db.get(Order::table(), order)[Order::issued], Date());
}

} // namespace kolt

namespace kolt {
namespace {

/// Queries of many shapes, drawn: filters of column tests, id sets, patterns, subqueries and sums, some joined,
/// ordered, limited or grouped, and terms of plain fields, sums and computed values. Their constants come from small
/// pools, so that shapes recur with other values, equal constants and other decimals; some have no constant at all.
class DrawnQueries {
public:
    explicit DrawnQueries(unsigned seed) : m_draw(seed) {}

    // Gives 0 to count - 1, so count must be at least 1.
    int pick(int count) { return static_cast<int>(m_draw() % count); }

    Term number()
    {
        if (pick(3) == 0)
            return std::array{0, 1, 2, 100}[pick(4)];
        // 1.50 and 1.5 are equal numbers with different decimals, and several others have more
        // decimals than the total keeps.
        return std::array{0_d, 1_d, 1.50_d, 1.5_d, 2.25_d, 0.123456789_d, -3.1_d, 100.001_d}[pick(8)];
    }
    QString text() { return QString(std::array{"A", "B", "", "AB"}[pick(4)]); }
    QStringList texts()
    {
        QStringList drawn;
        // One list in three may have up to 39 texts, the others up to 3, and both may be empty. As
        // text() has four to choose from, a list of five or more must repeat one.
        for (int count = pick(3) == 0 ? pick(40) : pick(4); count > 0; --count)
            drawn << text();
        return drawn;
    }

    Filter filter(int depth)
    {
        // Depth falls by one at each level and 0 gives a leaf, so the recursion ends: filter(3)
        // has at most eight leaves.
        if (depth == 0 || pick(3) == 0)
            return leaf();
        switch (pick(3)) {
        case 0:
            return filter(depth - 1) && filter(depth - 1);
        case 1:
            return filter(depth - 1) || filter(depth - 1);
        default:
            return !filter(depth - 1);
        }
    }

    Terms terms()
    {
        switch (pick(6)) {
        case 0:
            return {idColumn};
        case 1:
            return {Order::total, Order::customer};
        case 2:
            return {sumOf(Order::total), countOf()};
        case 3:
            return {choose(Order::paid, Order::total, number())};
        case 4:
            return {Order::total + number(), leftOf(Order::customer, 1 + pick(2))};
        // Computes a value from a subquery for each order, with a constant inside it, so values
        // come from the terms as well as from the filter.
        default:
            return {valueOf(maxOf(Item::amount), itemsOfOrder().where(Item::quantity < number()))};
        }
    }

    /// One of four has no filter, which leaves a query without values unless its terms or joins bring some.
    Query query(bool forUpdate = true)
    {
        Query drawn = pick(4) == 0 ? Query(Order::table()) : Query(Order::table()).where(filter(3));
        if (pick(3) == 0)
            drawn = drawn.leftJoin(Customer::table(), Customer::code == Order::customer && Customer::name != text());
        if (pick(3) == 0)
            drawn = drawn.orderBy(std::array<Term, 2>{Order::issued, Order::total}[pick(2)], Direction(pick(2)));
        if (pick(4) == 0)
            drawn = drawn.limit(1 + pick(3));
        if (pick(5) == 0)
            drawn = drawn.groupBy({Order::customer});
        // With forUpdate false the last pick is not made at all, so the two kinds of call use up
        // different numbers of draws.
        return forUpdate && pick(6) == 0 ? drawn.forUpdate() : drawn;
    }

private:
    // Order::id belongs to the query around this one, so it can only stand inside a query over
    // orders.
    static Query itemsOfOrder() { return Query(Item::table()).where(Item::id_hlava == Order::id); }

    Filter leaf()
    {
        // Eleven cases and the default cover 0 to 11, one for each number drawn.
        switch (pick(12)) {
        case 0:
            // The comparison is drawn by its number, 0 to 5.
            return compare(Order::total, Comparison(pick(6)), number());
        case 1:
            return Order::customer == text();
        case 2:
            return oneOfTexts(Order::customer, texts());
        case 3:
            return oneOfIds(Order::id, Ids(pick(40), pick(3)));
        case 4:
            return Order::issued < Date(2026, 1 + pick(2), 1);
        case 5:
            return Filter(Order::paid);
        case 6:
            return startsWith(Order::customer, text());
        case 7:
            return exists(itemsOfOrder().where(Item::amount > number()));
        case 8:
            return valueOf(sumOf(Item::amount), itemsOfOrder()) >= number();
        case 9:
            return absOf(Order::total - number()) <= number();
        case 10:
            return yearOf(Order::issued) == std::array{2025, 2026}[pick(2)];
        default:
            return Order::total > Order::id; // compares fields alone
        }
    }

    std::mt19937 m_draw;
};

// Puts the text, the parameters and the result shapes into one string, so a difference in any of
// them fails the comparison and can be read in its message. Type and scale stand beside each
// value, because two parameters may look alike as plain text and still be bound differently.
QString plainOf(const Statement& statement)
{
    QStringList parameters;
    for (const Parameter& parameter : statement.parameters)
        parameters
            << QString("%1 %2 %3").arg(int(parameter.value.type())).arg(parameter.value.toPlain()).arg(parameter.scale);
    QStringList results;
    for (const Shape& shape : statement.results)
        results << QString("%1 %2 %3 %4").arg(int(shape.type)).arg(shape.width).arg(shape.scale).arg(shape.czechOrder);
    return statement.sql + " | " + parameters.join(", ") + " | " + results.join(", ");
}

} // namespace

// A kept statement is what the writer writes for the query itself: drawn queries of many shapes, on each dialect.
TEST(KeptStatements, GiveWhatTheWriterWritesForEachQuery)
{
    DrawnQueries drawn(65);
    // The draws run on from one dialect to the next, so the second gets other queries than the
    // first.
    for (const Dialect dialect : {Dialect::Sqlite, Dialect::Postgres}) {
        // Lives through all rounds of its dialect, so that later queries meet statements kept from
        // earlier ones. The writer it is compared with is made anew each time and remembers
        // nothing.
        KeptStatements kept(dialect);
        for (int round = 0; round < 3000; ++round) {
            // Queries that lock their rows may be drawn here, as only their text is compared.
            const Query query = drawn.query();
            const RowOrder order = drawn.pick(4) == 0 ? RowOrder::Any : RowOrder::Definite;
            if (drawn.pick(4) == 0) {
                EXPECT_EQ(plainOf(kept.selectRecords(query)), plainOf(SqlWriter(dialect).selectRecords(query)));
                continue;
            }
            const Terms terms = drawn.terms();
            EXPECT_EQ(plainOf(kept.select(query, terms, order)),
                      plainOf(SqlWriter(dialect).select(query, terms, order)))
                << round;
        }
    }
    // The condition on which the table declares its "late" index: it compares two fields and has
    // no constant.
    const Query late(Delivery::delivered > Delivery::promised);
    EXPECT_EQ(plainOf(KeptStatements(Dialect::Sqlite).select(late, {idColumn})),
              plainOf(SqlWriter(Dialect::Sqlite).select(late, {idColumn})));
}

// What a database reads by its kept statements, prepared once on the connection, is what the same reads give by
// statements written afresh from each query and parsed each time: drawn reads of records, rows, values, sums and
// readings that go together, with and without values, over drawn orders, their items and customers.
TEST_F(Shop, KeptStatementsReadWhatStatementsWrittenAfreshRead)
{
    DrawnQueries drawn(6565);
    // Each text the queries draw is the code of a customer, while "C" is one they never name. "AB"
    // also begins with "A", which tells a search by prefix from one by equality.
    const QStringList codes{"A", "B", "", "AB", "C"};
    for (const QString& code : codes)
        addCustomer(code.isEmpty() ? "Bez kódu" : "Zákazník " + code, code);
    for (int n = 0; n < 40; ++n) {
        Record order(Order::table());
        order.set(Order::customer, codes[drawn.pick(int(codes.size()))]).set(Order::paid, drawn.pick(2) == 0);
        order.set(Order::issued, drawn.pick(8) == 0 ? Date() : Date(2025 + drawn.pick(2), 1 + drawn.pick(12), 1));
        // Totals run from -100.00 to 299.99: a draw of 12345 gives 2345 / 100 = 23.45.
        order.set(Order::total, Decimal(drawn.pick(40'000) - 10'000) / 100);
        const Id id = db.insert(order);
        // Zero to three items, so sums and subqueries also meet orders that have none.
        for (int count = drawn.pick(4); count > 0; --count)
            db.insert(Record(Item::table())
                          .set(Item::id_hlava, id)
                          .set(Item::quantity, Decimal(drawn.pick(5'000)) / 1000)
                          .set(Item::amount, Decimal(drawn.pick(100'000) - 20'000) / 100));
    }
    // Opened on the same database once the rows are in. Nothing is written after this, so any
    // difference comes from the way of reading.
    Database afresh(scratch.location(), tables);
    afresh.makeStatements(Statements::Afresh);

    // What a read gives, or that it was refused, which both ways must do alike.
    using Outcome = std::optional<std::vector<Values>>;
    // Keeps a refusal, nullopt, apart from a read that found no rows, an empty vector. Only
    // StoreError counts as a refusal; another exception ends the test.
    const auto outcome = [](const std::function<std::vector<Values>()>& read) -> Outcome {
        try {
            return read();
        } catch (const StoreError&) {
            return std::nullopt;
        }
    };
    const auto asRows = [](const Records& records) {
        std::vector<Values> rows;
        for (const Record& record : records)
            rows.push_back(record.values());
        return rows;
    };
    // Orders rows by their cells as plain text. Rows with equal keys also look the same in
    // shown(), so their order among themselves does not matter.
    const auto sorted = [](std::vector<Values> rows) { // of a sum, which comes in no order
        std::ranges::sort(rows, {}, [](const Values& row) {
            QStringList cells;
            for (const Value& value : row)
                cells << value.toPlain();
            return cells.join('|');
        });
        return rows;
    };
    const auto shown = [](const Outcome& rows) {
        if (!rows)
            return QString("refused");
        QStringList lines;
        for (const Values& row : *rows) {
            QStringList cells;
            for (const Value& value : row)
                cells << value.toPlain();
            lines << cells.join(" | ");
        }
        return lines.join('\n');
    };
    int withoutValues = 0, refused = 0;
    for (int round = 0; round < 1500; ++round) {
        const Query query = drawn.query(false);
        const Terms terms = drawn.terms();
        const Term number =
            std::array<Term, 3>{Order::total, absOf(Order::total - 50), Order::total + drawn.number()}[drawn.pick(3)];
        // Whatever is random in a round is drawn before read is called. It runs twice, and a draw
        // inside it would give the two databases different reads.
        const int kind = drawn.pick(8);
        const QString code = drawn.text();
        // For reads of whole records and for sums with a grouping of their own, as query itself
        // may be grouped by customer.
        const Query ungrouped = query.groupBy({});
        const auto read = [&](Database& database) -> Outcome {
            switch (kind) {
            case 0:
                return outcome([&] { return asRows(database.select(ungrouped)); });
            case 1:
                return outcome([&] {
                    const auto first = database.first(ungrouped);
                    return first ? std::vector<Values>{first->values()} : std::vector<Values>{};
                });
            case 2:
                return outcome([&] { return std::vector<Values>{{database.value(terms.front(), query)}}; });
            case 3:
                return outcome([&] {
                    return std::vector<Values>{
                        {database.count(query), database.exists(query), database.sum(number, ungrouped)}};
                });
            case 4:
                return outcome(
                    [&] { return sorted(database.sumsBy(ungrouped.unordered(), {Order::customer}, number)); });
            case 5:
                return outcome([&] {
                    return std::vector<Values>{database.totals(ungrouped.unordered(), {number, Order::total})};
                });
            case 6:
                return outcome([&] {
                    // Readings that reach the database together: rows, records and a customer's card.
                    std::vector<Values> rows;
                    Readings readings(database);
                    readings.rows(query, terms,
                                  [&](std::vector<Values> read) { rows.insert(rows.end(), read.begin(), read.end()); });
                    readings.select(ungrouped,
                                    [&](Records read) { std::ranges::move(asRows(read), std::back_inserter(rows)); });
                    readings.first(
                        Query(Customer::table()).where(Customer::code == code),
                        [&](std::optional<Record> read) { rows.push_back(read ? read->values() : Values()); });
                    // The callbacks above write into rows by reference, so this has to come before
                    // rows is returned.
                    readings.read();
                    return rows;
                });
            default:
                return outcome([&] { return database.rows(query, terms); });
            }
        };
        const Outcome kept = read(db);
        const Outcome plain = read(afresh);
        // Stops at the first difference. The message shows the select of this query and these
        // terms in one dialect, whatever kind of read was drawn, so it identifies the query and
        // need not be the statement that ran.
        ASSERT_EQ(shown(kept).toStdString(), shown(plain).toStdString())
            << round << ": " << plainOf(SqlWriter(Dialect::Sqlite).select(query, terms)).toStdString();
        // Counting one side is enough, as the assertion above has found both outcomes alike.
        refused += !kept;
        withoutValues += SqlWriter(Dialect::Sqlite).select(query, terms).parameters.empty();
    }
    // Keeps the comparison from passing on little: of 1500 rounds, more than 100 must have a
    // select without parameters, and at most 299 may be refused, which leaves at least 1201 that
    // compare real results. A change to the draws moves both counts.
    EXPECT_GT(withoutValues, 100);
    EXPECT_LT(refused, 300);
}

} // namespace kolt
