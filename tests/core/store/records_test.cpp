#define KOLT_DEFINE_TABLES
#include "shop.h"

#include "store/postgres.h"
#include "store/store_error.h"

#include <deque>
#include <map>
#include <random>

namespace kolt {

// A text is kept whole or refused, as a number is; only a caller that says so keeps what fits of it.
TEST(Record, FieldsRoundAndRefuseWhatTheyCannotKeep)
{
    const QString pair = u"𝄞"_qs; // two UTF-16 units
    struct Case {
        QString text;
        const char* kept; // null: refused
        const char* cut;
    };
    const std::vector<Case> cases{
        {" AB  ", " AB", " AB"},
        {"ABCDE", "ABCDE", "ABCDE"},
        {"ABCDE   ", "ABCDE", "ABCDE"},
        {"ABCDEF", nullptr, "ABCDE"},
        {QString("AB") + QChar::Null + "CD", nullptr, "ABCD"},
        {"ABC" + pair, "ABC𝄞", "ABC𝄞"},
        {"ABCD" + pair, nullptr, "ABCD"},
    };
    for (const Case& c : cases) {
        Record customer(Customer::table());
        customer.set(Customer::code, "X");
        if (c.kept)
            EXPECT_EQ(customer.set(Customer::code, c.text)[Customer::code], QString(c.kept));
        else {
            EXPECT_THROW(customer.set(Customer::code, c.text), Refusal) << c.text.toStdString();
            EXPECT_EQ(customer[Customer::code], "X");
        }
        EXPECT_EQ(customer.setCut(Customer::code, c.text)[Customer::code], QString(c.cut));
    }
    // The message names the field and shows the start and the end of a long text.
    EXPECT_EQ(errorOf([] { Record(Customer::table()).set(Customer::name, QString(300, 'W') + "konec"); }),
              "Text „WWWWWWWWWWWWWWWWWWWW…WWWWWWWWWWWWWWkonec“ se do údaje „Název“ nevejde: má 305 znaků, údaj jich "
              "pojme nejvýše 20.");
    EXPECT_EQ(errorOf([] { Record(Customer::table()).set(Customer::name, QString("Alfa") + QChar::Null + "Beta"); }),
              "Text „Alfa Beta“ pro údaj „Název“ obsahuje znak NUL.");

    Record item(Item::table());
    EXPECT_EQ(item.set(Item::amount, -1.005_d)[Item::amount], -1.01_d);
    EXPECT_THROW(item.set(Item::amount, 9999999999999.995_d), Refusal);
    EXPECT_EQ(item[Item::amount], -1.01_d);
    EXPECT_THROW(item[Order::total], std::logic_error);
}

// A table finds each of its fields by name, and knows none that it lacks, whatever the names and however many.
TEST(Table, FindsEachOfItsFieldsAndNoOther)
{
    std::mt19937 draw(65);
    std::deque<std::string> names; // the columns keep views of their names
    for (int round = 0; round < 200; ++round) {
        std::vector<ColumnInfo> infos{{idColumn, {Type::Integer}}};
        std::map<std::string, int> positions{{"id", 0}};
        std::vector<std::string> absent;
        for (int count = 1 + static_cast<int>(draw() % 300); count > 0; --count) {
            std::string name(1 + draw() % 12, 'a');
            for (char& letter : name)
                letter = static_cast<char>('a' + draw() % 26);
            if (positions.contains(name) || std::ranges::count(absent, name) != 0)
                continue;
            if (draw() % 4 == 0) {
                absent.push_back(name);
                continue;
            }
            positions.emplace(name, static_cast<int>(infos.size()));
            infos.push_back({AnyColumn(names.emplace_back(name)), {Type::Text}});
        }
        const Table table("drawn", "", std::move(infos));
        for (const auto& [name, position] : positions) {
            const AnyColumn column(name);
            ASSERT_TRUE(table.has(column)) << name;
            EXPECT_EQ(table.position(column), position) << name;
            EXPECT_EQ(table.find(QString::fromStdString(name).toUpper()), &table.columns()[position]) << name;
        }
        for (const std::string& name : absent) {
            EXPECT_FALSE(table.has(AnyColumn(name))) << name;
            EXPECT_EQ(table.find(QString::fromStdString(name)), nullptr) << name;
            EXPECT_THROW(table.position(AnyColumn(name)), std::logic_error) << name;
        }
    }
}

TEST_F(Shop, KeepsEveryValueExactly)
{
    for (const Decimal total : {9999999999999999.99_d, -9999999999999999.99_d, 0.01_d}) {
        Record order = Record(Order::table()).set(Order::total, total).set(Order::paid, true);
        order.set(Order::issued, {2026, 2, 28}).set(Order::sent, DateTime({2026, 3, 29}, QTime(2, 30, 5)));
        EXPECT_EQ(db.get(Order::table(), db.insert(order)), order);
        EXPECT_EQ(db.count(Order::total == total), 1);
    }
    EXPECT_EQ(db.sum(Order::total, Order::table()), 0.01_d);
    EXPECT_EQ(db.count(Order::total > 0.005_d), 2);

    const Id blank = addOrder("", {}, 0);
    EXPECT_EQ(db.get(Order::table(), blank), Record(Order::table()).set(Order::id, blank));
    EXPECT_EQ(db.ids(Order::issued == Date()), Ids{blank});
    EXPECT_EQ(db.ids(Order::issued < Date(1900, 1, 1) && !Order::paid), Ids{blank});
}

TEST_F(Shop, SortsNamesInCzechAndCodesByCharacter)
{
    for (const char* name : {"Chalupa", "Hora", "čáp", "Čáp", "Cibule"})
        addCustomer(name, QString(name).left(5)); // a code of five characters
    const Query all(Customer::table());
    EXPECT_EQ(names(all.orderBy(Customer::name)), QStringList({"Cibule", "čáp", "Čáp", "Hora", "Chalupa"}));
    EXPECT_EQ(names(all.orderBy(Customer::code)), QStringList({"Chalupa", "Cibule", "Hora", "Čáp", "čáp"}));
    EXPECT_EQ(names(Customer::name > "Hora"), QStringList{"Chalupa"});
    EXPECT_EQ(db.value(maxOf(Customer::name), all), "Chalupa");
    EXPECT_EQ(db.count(upperOf(Customer::name) == "ČÁP"), 2);
    EXPECT_EQ(db.count(upperOf(Customer::code) == upperOf(Customer::name)), 3);
}

TEST_F(Shop, HostileTextIsOnlyText)
{
    const QStringList hostile{"'; DROP TABLE x; --", "100%", "a_b", "\\", "$1 %2 ?", "\"Žluť\""};
    for (const QString& name : hostile)
        addCustomer(name);
    addCustomer("axb 100", "AB1");
    for (const QString& name : hostile) {
        EXPECT_EQ(names(Customer::name == name), QStringList{name});
        EXPECT_EQ(names(contains(Customer::name, name.toUpper())), QStringList{name});
        EXPECT_EQ(names(startsWith(Customer::name, name)), QStringList{name});
    }
    EXPECT_EQ(names(matches(Customer::name, "A?B*")), QStringList({"a_b", "axb 100"}));
    EXPECT_EQ(db.count(startsWith(Customer::code, "AB") && !startsWith(Customer::code, "ab")), 1);

    QStringList many = hostile;
    Ids ids;
    for (int i = 0; i < 70'000; ++i) {
        many << QString::number(i);
        ids.push_back(i + 3);
    }
    EXPECT_EQ(names(oneOfTexts(Customer::name, many)), hostile);
    EXPECT_EQ(db.count(oneOfIds(Customer::id, ids)), 5);
    EXPECT_EQ(db.count(oneOfIds(Customer::id, {})), 0);
}

TEST_F(Shop, JoinsGroupsAndSums)
{
    addCustomer("Alfa", "A");
    const Id first = addOrder("A", {2026, 1, 5}, 10.5_d);
    addOrder("A", {2026, 1, 20}, -4);
    const Id stranger = addOrder("X", {2026, 2, 1}, 7);
    db.insert(Record(Item::table()).set(Item::id_hlava, first).set(Item::quantity, 1.0005_d).set(Item::amount, 2));

    const Query orders = Query(Order::table()).leftJoin(Customer::table(), Customer::code == Order::customer);
    const Terms groups{Customer::name, monthOf(Order::issued), (Order::total > 100).term()};
    const Term income = sumOf(choose(Order::total > 0, Order::total, 0));
    EXPECT_EQ(db.rows(orders.groupBy(groups), {groups[0], groups[1], groups[2], income, countOf()}),
              (std::vector<Values>{{"", 2, false, 7, 1}, {"Alfa", 1, false, 10.5_d, 2}}));
    EXPECT_EQ(db.sum(Item::amount - Item::quantity + 1, Item::table()), 1.9995_d);
    EXPECT_EQ(db.ids(!oneOf(Order::customer, Customer::code, Customer::table())), Ids{stranger});
    EXPECT_EQ(db.ids(Query(Order::table()).where(exists(Item::id_hlava == Order::id))), Ids{first});
    EXPECT_EQ(db.value(maxOf(Order::issued), Order::customer == "nobody"), Date());

    // A sum over other records, in one statement for all of them.
    const Term itemsTotal = valueOf(sumOf(Item::amount), Item::id_hlava == Order::id);
    EXPECT_EQ(db.update(Order::customer == "A", {{Order::total, Order::total + itemsTotal}}), 2);
    EXPECT_EQ(db.rows(Query(Order::table()).orderBy(Order::id), {Order::total, itemsTotal}),
              (std::vector<Values>{{12.5_d, 2}, {-4, 0}, {7, 0}}));
}

TEST_F(Shop, SumsByKeysThatRunTogether)
{
    addCustomer("b", "a");
    addOrder("ab", {2026, 1, 5}, 0.1_d);
    addOrder("ab", {2026, 1, 6}, 0.2_d);
    addOrder("a", {2026, 1, 7}, 5);
    const Query orders = Query(Order::table()).leftJoin(Customer::table(), Customer::code == Order::customer);
    std::vector<Values> sums = db.sumsBy(orders, {Order::customer, Customer::name}, Order::total);
    std::ranges::sort(sums);
    EXPECT_EQ(sums, (std::vector<Values>{{"a", "b", 5}, {"ab", "", 0.3_d}}));
}

TEST_F(Shop, SumsByKeysOfEachTypeIntoTheirOwnGroups)
{
    addOrder("a", {2026, 1, 5}, 0.1_d);
    addOrder("a", {2026, 1, 5}, -2.35_d);
    addOrder("a", {2026, 2, 5}, 7);
    addOrder("", {}, 1);
    const Terms keys{Order::customer, Order::issued, monthOf(Order::issued), Order::paid};
    std::vector<Values> sums = db.sumsBy(Order::table(), keys, Order::total);
    std::ranges::sort(sums);
    EXPECT_EQ(sums, (std::vector<Values>{{"", Date(), 0, false, 1},
                                         {"a", Date(2026, 1, 5), 1, false, -2.25_d},
                                         {"a", Date(2026, 2, 5), 2, false, 7}}));
    EXPECT_EQ(db.sumsBy(Order::total > 100, keys, Order::total), std::vector<Values>{});
}

TEST_F(Shop, SumsRowsByKeysOfTheirHeadersAndTheirOwn)
{
    const auto addItem = [&](Id order, Decimal quantity, Decimal amount) {
        db.insert(
            Record(Item::table()).set(Item::id_hlava, order).set(Item::quantity, quantity).set(Item::amount, amount));
    };
    const auto addPaidOrder = [&](const QString& customer, bool paid) {
        const Id order = addOrder(customer, {}, 0);
        db.update(Order::id == order, {{Order::paid, paid}});
        return order;
    };
    const Id first = addPaidOrder("a", true);
    const Id unpaid = addPaidOrder("a", false);
    const Id second = addPaidOrder("a", true);
    const Id other = addPaidOrder("bb", true);
    addPaidOrder("c", true); // without items
    addItem(first, 1, 10);
    addItem(unpaid, 1, 1000);
    addItem(second, 1, 5);
    addItem(other, 2, 7);
    addItem(first, 2, 0.5_d); // after the items of later orders
    addItem(second, 1, -0.25_d);

    const Query paid = Filter(Order::paid);
    std::vector<Values> sums = db.sumsByHeader(paid, {Order::customer}, Item::table(), {Item::quantity}, Item::amount);
    std::ranges::sort(sums);
    EXPECT_EQ(sums, (std::vector<Values>{{"a", 1, 14.75_d}, {"a", 2, 0.5_d}, {"bb", 2, 7}}));
    sums = db.sumsByHeader(paid, {}, Item::amount > 1, {Item::quantity}, Item::amount);
    std::ranges::sort(sums);
    EXPECT_EQ(sums, (std::vector<Values>{{1, 15}, {2, 7}}));
    EXPECT_EQ(db.sumsByHeader(paid, {}, Item::amount > 1, {}, Item::amount), (std::vector<Values>{{22}}));
    EXPECT_EQ(db.sumsByHeader(Order::customer == "x", {Order::customer}, Item::table(), {}, Item::amount),
              std::vector<Values>{});
}

// The sums under their headers, which a file gathers by holding the headers, are those of the rows joined to them:
// headers whose keys change from one to the next or stay for a while, found in their order or by an index out of it.
TEST_F(Shop, SumsUnderHeadersAsTheJoinedRowsMakeThem)
{
    std::mt19937 draw(91);
    const QStringList customers{"", "a", "bb", "c"};
    for (int round = 0; round < 10; ++round) {
        db.remove(Query(Item::table()));
        db.remove(Query(Order::table()));
        Ids orders;
        const int stays = 1 + static_cast<int>(draw() % 6); // how many orders one after another share a customer
        QString customer;
        for (int count = static_cast<int>(draw() % 200); count > 0; --count) {
            if (draw() % stays == 0)
                customer = customers[static_cast<int>(draw() % customers.size())];
            const Date issued = Date(2026, 1, 1) + static_cast<int>(draw() % 60);
            orders.push_back(addOrder(customer, issued, 0));
            if (draw() % 3 != 0)
                db.update(Order::id == orders.back(), {{Order::paid, true}});
        }
        for (int count = orders.empty() ? 0 : static_cast<int>(draw() % 400); count > 0; --count)
            db.insert(Record(Item::table())
                          .set(Item::id_hlava, orders[draw() % orders.size()])
                          .set(Item::quantity, Decimal(static_cast<int>(draw() % 3)))
                          .set(Item::amount, Decimal(static_cast<int>(draw() % 2001) - 1000) / 100));
        for (const Query& headers : {Query(Filter(Order::paid)), Query(Order::issued > Date(2026, 1, 20))}) {
            std::vector<Values> sums =
                db.sumsByHeader(headers, {Order::customer}, Item::table(), {Item::quantity}, Item::amount);
            std::vector<Values> joined = db.sumsBy(
                Query(Item::table()).join(Order::table(), Order::id == Item::id_hlava).where(headers.filter()),
                {Order::customer, Item::quantity}, Item::amount);
            std::ranges::sort(sums);
            std::ranges::sort(joined);
            EXPECT_EQ(sums, joined) << "round " << round;
        }
    }
}

TEST(Sums, LeaveTheServersWorkersToTheNextStatement)
{
    if (!onPostgres())
        return; // a file has no workers
    const ScratchDatabase scratch;
    const auto server = openPostgres(std::get<DatabaseServer>(scratch.location()), Opening::New);
    const auto workers = [&] {
        QString settings;
        server->read({"SELECT current_setting('max_parallel_workers_per_gather') || ' ' || "
                      "current_setting('min_parallel_table_scan_size') || ' ' || current_setting('plan_cache_mode')",
                      {},
                      {{Type::Text}}},
                     [&](Values& row) { settings = row[0].text(); });
        return settings;
    };
    const QString usual = workers();
    const Statement lines{"SELECT 'a', 1.5 UNION ALL SELECT 'a', 2", {}, {{Type::Text}, {Type::Number}}};
    EXPECT_EQ(server->sumsBy(lines), (std::vector<Values>{{"a", 3.5_d}}));
    EXPECT_EQ(workers(), usual);
    server->begin();
    server->sumsBy(lines);
    EXPECT_EQ(workers(), usual);
    server->rollback();
}

TEST(Sums, ArePlannedForTheirValuesEachTime)
{
    if (!onPostgres())
        return; // a file keeps no plans
    const ScratchDatabase scratch;
    const auto server = openPostgres(std::get<DatabaseServer>(scratch.location()), Opening::New);
    // Past its fifth run the server may keep one plan for any value, which cannot tell what the condition leaves.
    const Statement lines{
        "SELECT 'a', x FROM generate_series(1, 3) AS x WHERE x <> $1::integer", {{0}}, {{Type::Text}, {Type::Number}}};
    for (int run = 0; run < 8; ++run)
        EXPECT_EQ(server->sumsBy(lines), (std::vector<Values>{{"a", 6}}));
    int kept = -1;
    server->read({"SELECT coalesce(sum(generic_plans), 0)::int FROM pg_prepared_statements WHERE statement LIKE "
                  "'WITH lines%'",
                  {},
                  {{Type::Integer}}},
                 [&](Values& row) { kept = static_cast<int>(row[0].integer()); });
    EXPECT_EQ(kept, 0);
}

// The same few reads without values, as of a code list, are read for each document of a run: they are parsed once.
// A sum without values is still planned afresh each time.
TEST(Reads, WithoutValuesArePreparedOnceButSumsAreNot)
{
    if (!onPostgres())
        return; // a file keeps no plans
    const ScratchDatabase scratch;
    const auto server = openPostgres(std::get<DatabaseServer>(scratch.location()), Opening::New);
    const Statement read{"SELECT 'a' AS code", {}, {{Type::Text}}};
    const Statement lines{"SELECT 'a', 1.5", {}, {{Type::Text}, {Type::Number}}};
    for (int run = 0; run < 3; ++run) {
        QString code;
        server->read(read, [&](Values& row) { code = row[0].text(); });
        EXPECT_EQ(code, "a");
        EXPECT_EQ(server->sumsBy(lines), (std::vector<Values>{{"a", 1.5_d}}));
    }
    const auto prepared = [&](const QString& pattern) {
        int count = -1;
        server->read({"SELECT count(*)::int FROM pg_prepared_statements WHERE statement LIKE $1::text",
                      {{pattern}},
                      {{Type::Integer}}},
                     [&](Values& row) { count = static_cast<int>(row[0].integer()); });
        return count;
    };
    EXPECT_EQ(prepared("SELECT 'a' AS code"), 1);
    EXPECT_EQ(prepared("WITH lines%"), 0);
}

TEST_F(Shop, TotalsSumEachColumnAndCountTheRecordsInOnePass)
{
    addOrder("a", {2026, 1, 5}, 0.1_d);
    addOrder("a", {2026, 1, 6}, -2.35_d);
    addOrder("b", {2026, 2, 5}, 7);
    EXPECT_EQ(db.totals(Order::table(), {Order::total, Order::total}), (Values{4.75_d, 4.75_d, 3}));
    EXPECT_EQ(db.totals(Order::customer == "a", {Order::total}), (Values{-2.25_d, 2}));
    EXPECT_EQ(db.totals(Order::customer == "c", {Order::total}), (Values{Decimal(), 0}));
}

TEST_F(Shop, PagesThroughTiesInBothDirections)
{
    for (int i = 0; i < 25; ++i)
        addOrder(QString::number(i % 2), Date(2026, 1, 1 + i % 3), i);
    const Query sorted = Query(Order::table()).orderBy(Order::customer).orderBy(Order::issued, Direction::Descending);
    for (const Query& query : {sorted, sorted.reversed(), Query(Order::table()).orderBy(absOf(Order::total - 12))}) {
        Records paged{*db.first(query)};
        for (Records page; !(page = db.pageAfter(query, paged.back(), 4)).empty();)
            paged.insert(paged.end(), page.begin(), page.end());
        EXPECT_EQ(paged, db.select(query));
    }
}

TEST_F(Shop, WritesADocumentWithItsRows)
{
    const Record stored = db.get(Order::table(), addOrder("A", {}, 10));
    Records rows(3, Record(Item::table()).set(Item::id_hlava, stored.id()));
    db.writeRows({}, rows);
    const Records before = rows;
    rows.erase(rows.begin());
    rows[0].set(Item::amount, 5);
    rows.push_back(Record(Item::table()).set(Item::id_hlava, stored.id()));
    db.writeRows(before, rows);
    EXPECT_EQ(db.rowsOf(Item::table(), stored.id()), rows);

    // Somebody's change of another field survives ours.
    db.update(Order::table(), {{Order::total, Order::total + 0.5_d}});
    db.update(stored, Record(stored).set(Order::paid, true));
    EXPECT_EQ(db.value(Order::total, Filter(Order::paid)), 10.5_d);

    db.remove(Order::table(), stored.id());
    EXPECT_FALSE(db.exists(Item::table()));
    EXPECT_THROW(db.update(stored, Record(stored).set(Order::paid, true)), Error);
    EXPECT_THROW(db.insert(rows[0]), Error);
}

TEST_F(Shop, RollsBackTransactionsAndSavepoints)
{
    bool told = false;
    {
        Transaction outer(db);
        const Id kept = addCustomer("kept");
        {
            Transaction inner(db);
            addCustomer("dropped");
            EXPECT_THROW(db.insert(Record(Customer::table()).set(Customer::id, kept)), Error);
        }
        db.afterTransaction([&] { told = true; });
        EXPECT_FALSE(told);
        outer.commit();
    }
    {
        Transaction abandoned(db);
        db.remove(Customer::table());
    }
    EXPECT_TRUE(told);
    EXPECT_EQ(names(Customer::table()), QStringList{"kept"});
}

// A server may send savepoints with the statements that follow them: each must still undo its own, and only it.
TEST_F(Shop, SavepointsWithinSavepointsUndoTheirOwnWork)
{
    const auto insertAgain = [&](Id id) { db.insert(Record(Customer::table()).set(Customer::id, id)); };
    Transaction outer(db);
    const Id first = addCustomer("first");
    {
        Transaction empty(db);
    }
    {
        Transaction failed(db);
        {
            Transaction written(db);
            addCustomer("dropped");
            written.commit();
        }
        {
            Transaction refused(db);
            EXPECT_THROW(insertAgain(first), Error);
        }
        addCustomer("dropped too");
    }
    EXPECT_EQ(names(Customer::table()), QStringList{"first"}) << "as read after the undoing";
    {
        Transaction kept(db);
        {
            Transaction inner(db);
            addCustomer("second");
            inner.commit();
        }
        kept.commit();
    }
    {
        Transaction undone(db);
        addCustomer("third");
        EXPECT_THROW(insertAgain(first), Error);
    }
    {
        // Let go of right after a deeper level undid its failure, with nothing sent between.
        Transaction caught(db);
        addCustomer("fourth");
        {
            Transaction refused(db);
            EXPECT_THROW(insertAgain(first), Error);
        }
        EXPECT_NO_THROW(caught.commit());
    }
    outer.commit();
    EXPECT_EQ(names(Customer::table()), (QStringList{"first", "second", "fourth"}));
}

// A joined transaction is a part of its caller's: it commits with it, and its rollback is undone only by the nearest
// level below with a savepoint of its own, before which nothing around it may commit what it left half written.
TEST_F(Shop, AJoinedTransactionIsUndoneByTheSavepointAroundIt)
{
    Transaction outer(db);
    addCustomer("first");
    {
        Transaction document(db);
        {
            Transaction joined(db, Nesting::Joined);
            addCustomer("second");
            joined.commit();
        }
        document.commit();
    }
    {
        Transaction document(db);
        addCustomer("dropped");
        {
            Transaction joined(db, Nesting::Joined);
            {
                Transaction alsoJoined(db, Nesting::Joined);
                addCustomer("dropped too");
            }
            EXPECT_THROW(joined.commit(), std::logic_error) << "within a rolled-back joined one";
        }
        {
            Transaction deeper(db); // rolled back at its own level, which undoes none of the joined one's work
            addCustomer("dropped as well");
        }
        EXPECT_THROW(document.commit(), std::logic_error) << "its savepoint has not been undone yet";
    }
    addCustomer("third");
    outer.commit();
    EXPECT_EQ(names(Customer::table()), (QStringList{"first", "second", "third"}));
}

// A run of many documents, each saved in a savepoint, holds one addition to a balance that they all add to: what a
// committed savepoint added joins its parent's. A rollback of the parent still drops all that its children added.
TEST_F(Shop, AdditionsOfCommittedSavepointsJoinTheirParentsAndARollbackOfTheParentDropsThem)
{
    addOrder("A", Date(2026, 3, 1), 100);
    addOrder("B", Date(2026, 3, 1), 100);
    const auto totalOf = [&](const QString& customer) { return db.sum(Order::total, Order::customer == customer); };
    const auto addTo = [&](const QString& customer, int amount) {
        db.add(Order::table(), Order::customer, customer, {{Order::total, amount}});
    };
    const auto savedAdding = [&](const QString& customer, int amount) {
        Transaction saved(db);
        addTo(customer, amount);
        addTo("B", 2);
        saved.commit();
    };
    Transaction run(db, Additions::AtCommit);
    for (int document = 0; document < 1000; ++document)
        savedAdding("A", 1);
    {
        Transaction group(db); // rolled back, with the three that it committed
        for (int document = 0; document < 3; ++document)
            savedAdding("A", 1000);
    }
    {
        Transaction group(db);
        savedAdding("A", 5);
        addTo("A", 7);
        group.commit();
    }
    int statements = 0;
    db.beforeStatement = [&] { ++statements; };
    run.commit();
    db.beforeStatement = {};
    EXPECT_EQ(statements, 3) << "one update for each customer and the commit";
    EXPECT_EQ(totalOf("A"), 100 + 1000 + 5 + 7);
    EXPECT_EQ(totalOf("B"), 100 + 2 * 1001);
}

// And so the records that a run looked up to add to: a rolled-back savepoint forgets those that it kept.
TEST_F(Shop, HoldsAdditionsBackToTheCommitAndDropsThoseOfARolledBackSavepoint)
{
    addOrder("A", Date(2026, 3, 1), 100);
    addOrder("B", Date(2026, 3, 1), 100);
    const auto totalOf = [&](const QString& customer) { return db.sum(Order::total, Order::customer == customer); };
    const auto addTo = [&](const QString& customer, int amount) {
        db.add(Order::table(), Order::customer, customer, {{Order::total, amount}});
    };
    {
        Transaction forgotten(db, Additions::AtCommit);
        addTo("A", 1000);
    }
    Transaction run(db, Additions::AtCommit);
    const Values a{QString("A")};
    const Values b{QString("B")};
    for (int time = 0; time < 3; ++time) {
        Transaction saved(db);
        addTo("A", 10);
        db.holdTarget(Order::table(), a, 7 + time);
        saved.commit();
    }
    {
        Transaction failed(db);
        addTo("B", 5);
        addTo("A", 5);
        db.holdTarget(Order::table(), b, 8);
        EXPECT_EQ(db.heldTarget(Order::table(), b), 8);
    }
    EXPECT_EQ(db.heldTarget(Order::table(), a), 7) << "the first kept";
    EXPECT_EQ(db.heldTarget(Order::table(), b), std::nullopt);
    EXPECT_EQ(totalOf("A"), 100);
    int statements = 0;
    db.beforeStatement = [&] { ++statements; };
    run.commit();
    db.beforeStatement = {};
    EXPECT_EQ(statements, 2) << "one update and the commit";
    EXPECT_EQ(totalOf("A"), 130);
    EXPECT_EQ(totalOf("B"), 100);
    EXPECT_EQ(db.heldTarget(Order::table(), a), std::nullopt) << "forgotten at the commit";
    addTo("B", 1);
    EXPECT_EQ(totalOf("B"), 101) << "outside such a transaction at once";
    db.holdTarget(Order::table(), b, 9);
    EXPECT_EQ(db.heldTarget(Order::table(), b), std::nullopt) << "nor kept there";
}

TEST_F(Shop, CountersCanBeSetAndReserveBlocks)
{
    const Table& table = Order::table();
    EXPECT_EQ(db.lastId(table), 0);
    EXPECT_EQ(db.reserveIds(table, 10), 1);
    db.raiseLastId(table, 4);
    EXPECT_EQ(db.nextId(table), 11);
    db.setLastId(table, 0);
    EXPECT_EQ(db.nextId(table), 1);
    db.raiseLastId(table, 250);
    EXPECT_EQ(db.nextId(table), 251);

    // New records draw from the same counter; the new rows of a document take one block, in their order.
    Records rows{Record(table), Record(table).set(idColumn, 7), Record(table)};
    db.writeRows({}, rows);
    EXPECT_EQ(db.ids(table), (Ids{7, 252, 253}));
    EXPECT_EQ(db.insert(Record(table)), 254);
    EXPECT_EQ(db.lastId(table), 254);
}

// The new rows of a document go in together, many in a statement; what is stored, ids and all, is what one insert
// for each row stores. Drawn documents are edited at random: rows kept, changed, removed, added in runs longer than a
// statement takes, and rows that come with ids of their own; now and then a row of a missing document fails the
// save, which leaves both databases as they were.
TEST_F(Shop, NewRowsWrittenTogetherAreWhatOneInsertForEachWrites)
{
    ScratchDatabase plainScratch;
    Database plain{plainScratch.location(), tables, Opening::New};
    std::mt19937 draw(4242);
    const auto pick = [&](int count) { return static_cast<int>(draw() % count); };
    const auto newRow = [&](Id order) {
        Record row(Item::table());
        row.set(Item::id_hlava, order).set(Item::quantity, Decimal(pick(100'000)) / 1000);
        return row.set(Item::amount, Decimal(pick(1'000'000) - 500'000) / 100);
    };
    // What the one-insert-each way does with the same edit: the new rows take one block, drawn at the first of them.
    const auto writeOneByOne = [&](const Records& before, Records after) {
        std::map<Id, const Record*> stored;
        for (const Record& row : before)
            stored[row.id()] = &row;
        const int fresh = int(std::ranges::count_if(after, [](const Record& row) { return row.id() == 0; }));
        Id next = 0;
        for (Record& row : after)
            if (row.id() == 0)
                plain.insert(row.set(idColumn, next == 0 ? (next = plain.reserveIds(Item::table(), fresh))++ : next++));
            else if (const auto old = stored.extract(row.id()))
                plain.update(*old.mapped(), row);
            else
                plain.insert(row);
        for (const auto& [id, row] : stored)
            plain.remove(Item::table(), id);
    };

    const Id order = db.insert(Record(Order::table()));
    ASSERT_EQ(plain.insert(Record(Order::table())), order);
    Id ownIds = 1'000'000;
    int refused = 0;
    for (int round = 0; round < 60; ++round) {
        const Records before = db.rowsOf(Item::table(), order);
        ASSERT_EQ(plain.rowsOf(Item::table(), order), before) << round;
        Records after;
        for (const Record& row : before)
            if (pick(4) != 0)
                after.push_back(pick(3) == 0 ? Record(row).set(Item::amount, pick(1000)) : row);
        for (int runs = pick(4); runs > 0; --runs) {
            auto at = after.begin() + pick(int(after.size()) + 1);
            for (int count = 1 + (pick(3) == 0 ? pick(120) : pick(4)); count > 0; --count)
                at = after.insert(at, newRow(order)) + 1;
            if (pick(5) == 0)
                after.insert(at, newRow(order).set(idColumn, ++ownIds));
        }
        if (pick(8) == 0)
            after.insert(after.begin() + pick(int(after.size()) + 1), newRow(order).set(Item::id_hlava, order + 1));
        Records together = after;
        bool failed = false;
        try {
            Transaction transaction(db);
            db.writeRows(before, together);
            transaction.commit();
        } catch (const Error&) {
            failed = true;
        }
        try {
            Transaction transaction(plain);
            writeOneByOne(before, after);
            transaction.commit();
            EXPECT_FALSE(failed) << round;
        } catch (const Error&) {
            EXPECT_TRUE(failed) << round;
            refused += 1;
        }
        EXPECT_EQ(db.lastId(Item::table()), plain.lastId(Item::table())) << round;
    }
    EXPECT_EQ(db.select(Query(Item::table()).orderBy(idColumn)), plain.select(Query(Item::table()).orderBy(idColumn)));
    EXPECT_GT(refused, 3);
    EXPECT_GT(db.lastId(Item::table()), 1000);
}

// A new order's items may take their ids with the order's insert and go to the database with the statement that
// follows: what is stored, ids and counters, is what the order's insert and writeRows() of the new items store. Drawn
// orders of up to more items than a statement takes, some with ids drawn before, in transactions that commit or roll
// back, now and then with a statement failing after them.
TEST_F(Shop, RowsDrawnWithTheirHeaderAreWhatWriteRowsWrites)
{
    ScratchDatabase plainScratch;
    Database plain{plainScratch.location(), tables, Opening::New};
    std::mt19937 draw(6566);
    const auto pick = [&](int count) { return static_cast<int>(draw() % count); };
    int failed = 0;
    for (int round = 0; round < 60; ++round) {
        Record order(Order::table());
        order.set(Order::customer, QString::number(round)).set(Order::total, pick(1000));
        Records items(pick(4) == 0 ? pick(130) : pick(4), Record(Item::table()));
        for (Record& item : items)
            item.set(Item::quantity, pick(100)).set(Item::amount, Decimal(pick(100'000)) / 100);
        if (pick(5) == 0) {
            const Id drawn = db.nextId(Order::table());
            ASSERT_EQ(plain.nextId(Order::table()), drawn);
            order.set(idColumn, drawn);
        }
        const bool commits = pick(4) != 0, fails = pick(6) == 0;
        const auto write = [&](Database& database, bool together) {
            Record header = order;
            Records rows = items;
            Transaction transaction(database);
            if (together) {
                std::vector<DrawnBlock> blocks{{Item::table(), int(rows.size())}};
                database.insert(header, rows.empty() ? std::span<DrawnBlock>() : std::span(blocks));
                for (Record& row : rows)
                    row.set(Item::id_hlava, header.id());
                if (!rows.empty())
                    database.insertRowsLater(rows, blocks.front().first);
            } else {
                database.insert(header);
                for (Record& row : rows)
                    row.set(Item::id_hlava, header.id());
                database.writeRows({}, rows);
            }
            if (fails) // an order of an id taken
                database.insert(Record(Order::table()).set(idColumn, header.id()));
            EXPECT_EQ(database.rowsOf(Item::table(), header.id()), rows) << round;
            if (commits)
                transaction.commit();
        };
        const QString togetherFailed = errorOf([&] { write(db, true); });
        const QString plainFailed = errorOf([&] { write(plain, false); });
        EXPECT_EQ(togetherFailed.isEmpty(), plainFailed.isEmpty()) << round;
        failed += !togetherFailed.isEmpty();
        EXPECT_EQ(db.lastId(Item::table()), plain.lastId(Item::table())) << round;
        EXPECT_EQ(db.lastId(Order::table()), plain.lastId(Order::table())) << round;
    }
    for (const Table* table : {&Order::table(), &Item::table()})
        EXPECT_EQ(db.select(Query(*table).orderBy(idColumn)), plain.select(Query(*table).orderBy(idColumn)));
    EXPECT_GT(failed, 3);
    EXPECT_GT(db.count(Item::table()), 200);
}

// Writes whose answer nobody waits for may go to a server with the statement that follows them: what they store, which
// levels of savepoints commit and what is read between them is what writes answered at once give. Drawn rounds nest
// savepoints that commit, are abandoned or catch a failure and go on; now and then a write fails, as a record of an
// id already stored or a total too large, its failure thrown later, by the statement or the savepoint that follows.
// Some records come without an id, which the insert draws: the ids that an abandoned level drew may be drawn again
// where its inserts never reached the server, so those records are compared by all else.
TEST_F(Shop, WritesAnsweredLaterDoWhatWritesAnsweredAtOnceDo)
{
    struct Step {
        enum Kind { Insert, Add, Read, Level, InsertWithoutId } kind;
        Id id = 0; // of the customer inserted, or of the order added to
        Decimal amount;
        bool commits = true; // a level
        std::vector<Step> inner;
    };
    std::mt19937 draw(6565);
    const auto pick = [&](int count) { return static_cast<int>(draw() % count); };
    Id nextCustomer = 100;
    const std::function<std::vector<Step>(int)> steps = [&](int depth) {
        std::vector<Step> drawn(1 + pick(5));
        for (Step& step : drawn) {
            step.kind = pick(6) == 0 ? Step::InsertWithoutId : Step::Kind(pick(depth < 3 ? 4 : 3));
            if (step.kind == Step::Insert)
                step.id = pick(12) == 0 ? 1 : ++nextCustomer; // the first customer is there already
            if (step.kind == Step::Add) {
                step.id = 1 + pick(3);
                step.amount = pick(10) == 0 ? Decimal(4'000'000'000'000'000LL) : Decimal(pick(10'000)) / 100;
            }
            if (step.kind == Step::Level) {
                step.commits = pick(5) != 0;
                step.inner = steps(depth + 1);
            }
        }
        return drawn;
    };
    struct Outcome {
        std::vector<std::pair<QString, Decimal>> read;
        QStringList committed; // the levels
        int failed = 0;
    };
    // Each round is a transaction that commits unless a failure reaches it.
    const auto play = [&](Database& database, const std::vector<std::vector<Step>>& rounds, bool later) {
        Outcome outcome;
        const std::function<void(const std::vector<Step>&, const QString&)> run = [&](const std::vector<Step>& steps,
                                                                                      const QString& at) {
            for (std::size_t i = 0; i < steps.size(); ++i) {
                const Step& step = steps[i];
                const QString place = at + '.' + QString::number(i);
                Record customer = Record(Customer::table()).set(idColumn, step.id).set(Customer::name, place);
                const Query order = Query(Order::table()).where(idColumn == step.id);
                const std::vector<Assignment> added{{Order::total, Order::total + step.amount}};
                switch (step.kind) {
                case Step::Insert:
                    later ? database.insertLater(customer) : void(database.insert(customer));
                    break;
                case Step::InsertWithoutId:
                    customer.set(idColumn, 0);
                    later ? database.insertLaterWithoutId(customer) : void(database.insert(customer));
                    break;
                case Step::Add:
                    later ? database.updateLater(order, added) : void(database.update(order, added));
                    break;
                case Step::Read:
                    outcome.read.push_back(
                        {place, database.sum(Order::total, Query(Order::table())) + database.count(Customer::table())});
                    break;
                case Step::Level:
                    try {
                        Transaction level(database);
                        run(step.inner, place);
                        if (step.commits) {
                            level.commit();
                            outcome.committed << place;
                        }
                    } catch (const StoreError&) {
                        ++outcome.failed;
                    }
                }
            }
        };
        for (std::size_t round = 0; round < rounds.size(); ++round)
            run({{Step::Level, 0, {}, true, rounds[round]}}, QString::number(round));
        return outcome;
    };

    ScratchDatabase plainScratch;
    Database plain{plainScratch.location(), tables, Opening::New};
    const Id drawnFrom = 100'000; // above every id that a step gives
    for (Database* each : {&db, &plain}) {
        each->insert(Record(Customer::table()).set(idColumn, 1));
        for (int i = 0; i < 3; ++i)
            each->insert(Record(Order::table()).set(Order::total, 1));
        each->setLastId(Customer::table(), drawnFrom);
    }
    std::vector<std::vector<Step>> rounds;
    for (int round = 0; round < 120; ++round)
        rounds.push_back(steps(0));
    const Outcome answeredLater = play(db, rounds, true), answeredAtOnce = play(plain, rounds, false);
    EXPECT_EQ(answeredLater.read, answeredAtOnce.read);
    EXPECT_EQ(answeredLater.committed, answeredAtOnce.committed);
    EXPECT_GT(answeredAtOnce.failed, 20);
    EXPECT_GT(answeredAtOnce.committed.size(), 100);
    const Query givenIds = Query(Customer::table()).where(idColumn <= drawnFrom).orderBy(idColumn);
    EXPECT_EQ(db.select(givenIds), plain.select(givenIds));
    const auto drawnIds = [&](Database& database) {
        QStringList names;
        for (const Record& customer : database.select(Query(Customer::table()).where(idColumn > drawnFrom)))
            names << customer[Customer::name];
        names.sort();
        return names;
    };
    EXPECT_EQ(drawnIds(db), drawnIds(plain));
    EXPECT_GT(drawnIds(plain).size(), 20);
    EXPECT_EQ(db.select(Query(Order::table()).orderBy(idColumn)),
              plain.select(Query(Order::table()).orderBy(idColumn)));

    // A total too large is told as the field that the database computed, whichever way it was written.
    const auto tooLarge = [&](bool later) {
        try {
            Transaction transaction(db);
            const Query order = Query(Order::table()).where(idColumn == 1);
            const std::vector<Assignment> added{{Order::total, Order::total + Decimal(9'000'000'000'000'000LL)}};
            for (int i = 0; i < 3; ++i)
                later ? db.updateLater(order, added) : void(db.update(order, added));
            db.count(Customer::table());
        } catch (const StoreError& error) {
            return error.text() + '\n' + error.details();
        }
        return QString();
    };
    EXPECT_EQ(tooLarge(true), tooLarge(false));
    EXPECT_TRUE(tooLarge(true).contains("„Celkem“"));
}

// Readings sent together give what each reading gives alone: inside a transaction and out of it, right after writes
// and savepoints that the server is given with them. One that fails throws its failure and hands nothing over.
TEST_F(Shop, ReadingsTogetherGiveWhatEachGivesAlone)
{
    std::mt19937 draw(77);
    const auto pick = [&](int count) { return static_cast<int>(draw() % count); };
    const auto code = [&] { return QString("C%1").arg(pick(8)); };
    for (int i = 0; i < 30; ++i) {
        addCustomer(QString("Zákazník %1").arg(pick(50)), code());
        addOrder(code(), Date(2026, 1 + pick(12), 1 + pick(28)), Decimal(pick(100'000)) / 100);
    }
    for (int round = 0; round < 40; ++round) {
        const bool inTransaction = pick(2) == 0;
        std::optional<Transaction> outer, inner;
        if (inTransaction) {
            outer.emplace(db);
            addOrder(code(), Date(2026, 5, 5), 1);
            inner.emplace(db); // a savepoint, which rides along with the readings
        }
        Readings readings(db);
        std::vector<std::function<void()>> compared;
        for (int count = 1 + pick(5); count > 0; --count) {
            const QString customer = code();
            switch (pick(3)) {
            case 0: {
                const Query query = Query(Customer::table()).where(Customer::code == customer).orderBy(Customer::name);
                readings.first(query, [&, query, round](std::optional<Record> found) {
                    EXPECT_EQ(found, db.first(query)) << round;
                });
                break;
            }
            case 1: {
                const Query query = Query(Order::table()).where(Order::customer == customer).orderBy(Order::issued);
                readings.select(query,
                                [&, query, round](Records found) { EXPECT_EQ(found, db.select(query)) << round; });
                break;
            }
            default: {
                const Query query = Query(Order::table()).where(Order::total > pick(500)).orderBy(Order::total);
                const Terms terms{Order::customer, Order::total};
                readings.rows(query, terms, [&, query, terms, round](std::vector<Values> found) {
                    EXPECT_EQ(found, db.rows(query, terms)) << round;
                });
            }
            }
        }
        readings.read();
        if (inTransaction) {
            inner->commit();
            outer->commit();
        }
    }

    bool handed = false;
    Readings failing(db);
    failing.first(Query(Customer::table()), [&](std::optional<Record>) { handed = true; });
    failing.first(Query(Balance::table()), [&](std::optional<Record>) { handed = true; }); // a table it lacks
    failing.select(Query(Order::table()), [&](Records) { handed = true; });
    EXPECT_THROW(failing.read(), StoreError);
    EXPECT_FALSE(handed);
    EXPECT_EQ(db.count(Query(Customer::table())), 30);
}

// A server may begin a transaction with its first statement: one that asks nothing ends without a word, and one
// whose first statement fails leaves the next to begin afresh.
TEST_F(Shop, ATransactionBeginsWithItsFirstStatement)
{
    const Id first = addCustomer("first");
    for (const bool committed : {false, true}) {
        Transaction empty(db);
        if (committed)
            empty.commit();
    }
    {
        Transaction refused(db);
        EXPECT_THROW(db.insert(Record(Customer::table()).set(Customer::id, first)), Error);
    }
    Transaction next(db);
    addCustomer("second");
    next.commit();
    EXPECT_EQ(names(Customer::table()), (QStringList{"first", "second"}));
}

// A record that comes whole, as a file's reader gives it, is held to its columns by the store itself.
TEST_F(Shop, RefusesANumberTooWideForItsColumnOnEitherDatabase)
{
    const Id order = addOrder("A", {}, 1);
    const auto item = [&](const Decimal& amount) {
        return Record(Item::table(), {Value(0), Value(static_cast<int>(order)), Value(1_d), Value(amount)});
    };
    for (const Decimal amount : {9999999999999.99_d, -9999999999999.99_d}) {
        const Id id = db.insert(item(amount));
        EXPECT_EQ(db.get(Item::table(), id)[Item::amount], amount);
    }
    for (const Decimal amount : {10000000000000_d, -9999999999999.995_d, Decimal::fromScaled(1, -15)}) {
        Transaction transaction(db);
        try {
            db.insert(item(amount));
            ADD_FAILURE() << "stored " << amount.toCzech(2).toStdString();
        } catch (const StoreError& error) {
            EXPECT_EQ(error.fault(), StoreFault::TooLarge);
            EXPECT_TRUE(error.text().contains("Tabulka „Položky“, údaj „amount“")) << error.text().toStdString();
        }
    }
    EXPECT_EQ(db.count(Item::table()), 2);

    const Id first = db.ids(Item::table()).front();
    EXPECT_THROW(db.update(Query(Item::table()).where(Item::id == first), {{Item::amount, Term(10000000000000_d)}}),
                 StoreError);
    try { // a sum that the database adds up past the column's width
        Transaction transaction(db);
        db.add(Item::table(), Item::id, first, {{Item::amount, 1_d}});
        ADD_FAILURE() << "a sum past the column's width was stored";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.fault(), StoreFault::TooLarge);
    }
    db.add(Item::table(), Item::id, first, {{Item::amount, -1_d}});
    EXPECT_EQ(db.get(Item::table(), first)[Item::amount], 9999999999998.99_d);
}

// Amounts that each fit their column add up exactly however far their sum passes 64 bits, and a sum that no column
// can hold is refused with its reason, on either database alike.
TEST_F(Shop, SumsWidestAmountsExactlyOnEitherDatabase)
{
    const Decimal widest = 9999999999999999.99_d; // every digit of Order::total
    Decimal expected;
    for (int i = 0; i < 10; ++i) {
        addOrder(i % 2 ? "a" : "b", {2026, 1, 5}, widest);
        expected += widest;
    }
    const Id small = addOrder("c", {2026, 1, 6}, -0.01_d);
    EXPECT_EQ(db.sum(Order::total, Order::table()), expected - 0.01_d);
    EXPECT_EQ(db.sum(Order::total, Order::customer == "a"), expected / 2);
    EXPECT_EQ(db.totals(Order::table(), {Order::total, Order::total}),
              (Values{expected - 0.01_d, expected - 0.01_d, 11}));
    std::vector<Values> sums = db.sumsBy(Order::table(), {Order::customer}, Order::total);
    std::ranges::sort(sums);
    EXPECT_EQ(sums, (std::vector<Values>{{"a", expected / 2}, {"b", expected / 2}, {"c", -0.01_d}}));
    EXPECT_EQ(db.sumsBy(Order::table(), {}, Order::total), (std::vector<Values>{{expected - 0.01_d}}));

    // Only its digits stand in the way of writing such a sum into a column.
    const Term others = valueOf(sumOf(Order::total), Order::id != small);
    try {
        Transaction transaction(db);
        db.update(Order::id == small, {{Order::total, others}});
        ADD_FAILURE() << "a sum past every column was stored";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.fault(), StoreFault::TooLarge);
        EXPECT_TRUE(error.text().contains("Tabulka „Objednávky“, údaj „Celkem“")) << error.text().toStdString();
    }
    EXPECT_EQ(db.get(Order::table(), small)[Order::total], -0.01_d);
}

} // namespace kolt
