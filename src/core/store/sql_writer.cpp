/*
 * Writes query trees as SQL text with numbered parameters, for SQLite and PostgreSQL, and reuses
 * the text for queries of the same shape. enter() first pushes the query's tables with their
 * aliases; terms are then written recursively, each as SQL together with its shape, so that scales
 * and collations can be matched where two meet. Constants gather in m_parameters on the way, and
 * finish() moves them out, which leaves the writer spent. KeptStatements first reduces a query to
 * a byte key; where that key is known, it binds the query's own constants to the kept text and
 * writes nothing.
 */
#include "store/sql_writer.h"

#include "base/error.h"
#include "store/database.h"
#include "store/kept_keys.h"
#include "store/node.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace kolt {

namespace {

using Kind = Node::Kind;

constexpr Shape flagShape{Type::Flag};
constexpr Shape integerShape{Type::Integer};
// Decimals beyond these are rounded away when a constant is bound: 0.123456789 goes out with
// eight, unless the other side asks for a larger scale.
constexpr int maxConstantScale = 8;

QString sqlOf(Comparison comparison)
{
    // Indexed by the enumerator's value, so the signs must stay in the order of Comparison. The
    // tables over Type, here and in emptyLiteral(), depend on their order likewise.
    static const char* const signs[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
    return signs[static_cast<int>(comparison)];
}

QString postgresType(Type type)
{
    static const char* const names[] = {"text", "numeric", "integer", "boolean", "date", "timestamp"};
    return names[static_cast<int>(type)];
}

bool isNumeric(const Shape& shape)
{
    return shape.type == Type::Number || shape.type == Type::Integer;
}

// Looks through the operands at any depth, so that a difference of two sums counts as an aggregate
// too. select() uses this to tell a query that yields a single row.
bool isAggregate(const Term& term)
{
    const Node& node = term.node();
    if (node.kind == Kind::Scalar) // its aggregate belongs to the inner query
        return false;
    return node.kind == Kind::Sum || node.kind == Kind::Min || node.kind == Kind::Max || node.kind == Kind::Count ||
           std::ranges::any_of(node.operands, isAggregate);
}

/// What the text of a statement depends on, written out, and the constants that its query holds in the order met.
/// Tables are named by their addresses, as they live as long as the program.
class ShapeKey {
public:
    ShapeKey(Dialect dialect, char kind) { put(dialect), put(kind); }

    QByteArray key;
    // Addresses of values inside the nodes of the query and its terms, which must therefore
    // outlive the key. A constant's index here is what a kept binding refers to.
    std::vector<const Value*> constants;

    void add(const Query& query)
    {
        put(&query.table());
        // Each list is preceded by its length, here and below, so that the end of one cannot be
        // read as the start of the next and two different queries give the same bytes.
        put(query.joins().size());
        for (const Join& join : query.joins()) {
            put(join.table), put(join.optional);
            add(join.on);
        }
        add(query.filter());
        addAll(query.groups());
        const std::vector<SortKey> order = query.fullOrder();
        put(order.size());
        for (const SortKey& sortKey : order) {
            add(sortKey.term);
            put(sortKey.direction);
        }
        // The limit is written into the text as digits, not bound, so limits of 10 and 20 need two
        // statements. The flag tells no limit from a limit of 0.
        put(query.maxCount().has_value()), put(query.maxCount().value_or(0)), put(query.isForUpdate());
    }

    void addAll(const Terms& terms)
    {
        put(terms.size());
        for (const Term& term : terms)
            add(term);
    }

    void put(RowOrder order) { put(static_cast<int>(order)); }

private:
    void add(const Term& term) { add(term.node()); }

    // An empty filter's term is made anew each time, and so is not taken as a constant of the query.
    void add(const Filter& filter)
    {
        put(filter.isEmpty());
        if (!filter.isEmpty())
            add(filter.term());
    }

    void add(const Node& node)
    {
        put(node.kind), put(node.comparison), put(node.column.has_value());
        if (node.column)
            put(node.column->key()), put(node.column->table());
        addAll(node.operands);
        put(node.values.size());
        // Values of these two kinds become parameters and enter the key without their content.
        // Those of other kinds, such as the length that Left cuts to, stand in the text itself and
        // so enter it in full.
        const bool bound = node.kind == Kind::Constant || node.kind == Kind::InValues;
        for (const Value& value : node.values) {
            if (bound)
                addConstant(value);
            else
                put(value.type()), put(value.toPlain());
        }
        put(node.query.has_value());
        if (node.query)
            add(*node.query);
    }

    /// A constant by its type, the scale that it asks of itself and the first constant equal to it, as the writer
    /// binds one parameter for those that it writes alike.
    void addConstant(const Value& value)
    {
        put(value.type());
        put(isNumeric({value.type()}) ? std::min(value.number().decimals(), maxConstantScale) : 0);
        // For the constants 5, 7, 5 this puts 0, 1, 0. A text written for two equal constants has
        // one parameter for both and could not serve 5 and 7, so the pattern of equality must be
        // part of the key.
        put(m_firstEqual.try_emplace(value.toPlain(), static_cast<int>(constants.size())).first->second);
        constants.push_back(&value);
    }

    // Takes the bytes as they lie in memory, pointers included, so a key has meaning only within
    // the running process.
    template <class Plain>
    void put(const Plain& bits) requires std::is_trivially_copyable_v<Plain>
    {
        key.append(reinterpret_cast<const char*>(&bits), sizeof bits);
    }

    void put(const QString& text)
    {
        put(text.size());
        key.append(reinterpret_cast<const char*>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
    }

    std::map<QString, int> m_firstEqual;
};

} // namespace

QString quoted(const QString& identifier)
{
    // A quote within the name is doubled, as SQL asks: a"b becomes "a""b".
    return '"' + QString(identifier).replace('"', "\"\"") + '"';
}

QString emptyLiteral(Type type)
{
    static const char* const literals[] = {"''", "0", "0", "FALSE", "'0001-01-01'", "'0001-01-01 00:00:00'"};
    return literals[static_cast<int>(type)];
}

QString collationName(const Shape& shape, Dialect dialect)
{
    // PostgreSQL would fold a bare C to lower case and could not read cs-x-icu as one name, hence
    // the quotes there. SQLite has BINARY built in, but czech must be registered on the
    // connection.
    if (dialect == Dialect::Sqlite)
        return shape.czechOrder ? "czech" : "BINARY";
    return quoted(shape.czechOrder ? "cs-x-icu" : "C");
}

Statement SqlWriter::select(const Query& query, const Terms& terms, RowOrder order)
{
    enter(query);
    QStringList list;
    std::vector<Shape> results;
    for (const Term& term : terms) {
        const Piece piece = write(term);
        list << piece.sql;
        results.push_back(piece.shape);
    }
    // Aggregates without groups give one row. Sorting it would be pointless, and PostgreSQL
    // refuses to order such a query by a column that is not aggregated.
    const bool oneRow = query.groups().empty() && std::ranges::any_of(terms, isAggregate);
    const QString from = fromAndWhere(query);
    return finish("SELECT " + list.join(", ") + from + tail(query, !oneRow && order == RowOrder::Definite),
                  std::move(results));
}

Statement SqlWriter::selectKeptKeys(const Query& query, const std::vector<const Table*>& keyed, const Terms& terms)
{
    enter(query);
    QStringList list;
    std::vector<Shape> results;
    for (const Table* table : keyed) {
        const auto source = std::ranges::find(m_scopes.back(), table, &Source::table);
        // A table joined optionally may have no row to take the key from, and its key would then
        // be null.
        KOLT_ASSERT(source != m_scopes.back().end() && !source->optional);
        list << source->alias + '.' + quoted(keptKeyColumn);
        results.push_back(integerShape);
    }
    for (const Term& term : terms) {
        const Piece piece = write(term);
        list << piece.sql;
        results.push_back(piece.shape);
    }
    const QString from = fromAndWhere(query);
    return finish("SELECT " + list.join(", ") + from + tail(query, false), std::move(results));
}

Statement SqlWriter::selectRecords(const Query& query)
{
    enter(query);
    QString list;
    std::vector<Shape> results;
    for (const ColumnInfo& info : query.table().columns()) {
        // The alias can be spelt out because enter() gives the first table of a fresh writer t0.
        // The lock in tail() and the text of update() count on the same.
        list.append(list.isEmpty() ? u"t0.\"" : u", t0.\"").append(info.name).append('"');
        results.push_back(info.shape);
    }
    const QString from = fromAndWhere(query);
    return finish("SELECT " + list + from + tail(query, true), std::move(results));
}

Statement SqlWriter::selectAny(const Query& query)
{
    enter(query);
    // Whether there is a row depends on the tables and the filter, so no order is written, and one
    // row is enough to stop at.
    return finish("SELECT 1" + fromAndWhere(query) + " LIMIT 1", {integerShape});
}

QString SqlWriter::insertSql(const Table& table, int rows, const IdPlace& id, int link, const QString& linked)
{
    // 0 can stand for no link because the first column is the id, which has its own replacement.
    KOLT_ASSERT(link == 0 || rows == 1);
    QStringList names;
    for (const ColumnInfo& info : table.columns())
        names << quoted(info.name);
    QStringList records;
    for (int row = 0, place = 1; row < rows; ++row) {
        QStringList places;
        // Two records of three columns give ($1,$2,$3),($4,$5,$6). The count goes on even where a
        // place is replaced below, since insert() brings a parameter for every column and later
        // numbers must not shift.
        for (qsizetype column = 0; column < names.size(); ++column)
            places << '$' + QString::number(place++);
        if (id)
            places.front() = id(row, places.front());
        if (link != 0)
            places[link] = linked;
        records << '(' + places.join(',') + ')';
    }
    // One call of arg() fills all three places in a single pass, so a percent sign and digit
    // within a name are not taken for a place.
    return QString("INSERT INTO %1 (%2) VALUES %3").arg(quoted(table.name()), names.join(','), records.join(','));
}

Statement SqlWriter::insert(std::span<const Record> records, QString sql)
{
    // The text counts its places from $1, so nothing may have been bound before. The loops below
    // follow the order in which insertSql() numbered them: record by record, column by column.
    KOLT_ASSERT(m_parameters.empty());
    for (const Record& record : records) {
        const auto& columns = record.table().columns();
        for (std::size_t i = 0; i < columns.size(); ++i)
            m_parameters.push_back({record.values()[i], columns[i].shape.scale});
    }
    return finish(std::move(sql));
}

Statement SqlWriter::update(const Query& query, const std::vector<Assignment>& assignments)
{
    // The text of an update has no place for a join or a limit, so either would be lost silently.
    KOLT_ASSERT(query.joins().empty() && !query.maxCount());
    enter(query);
    QStringList list;
    for (const auto& [target, term] : assignments) {
        const ColumnInfo& info = query.table().info(target);
        const Piece piece =
            term.node().kind == Kind::Constant
                ? constant(info.shape.fit(term.node().values[0], info.captionOrName()), info.shape.scale)
                : write(term);
        // A term of scale 4 cannot go into a column of scale 2 without losing digits, and stops
        // here. The other way round, rescaled() raises it to the column's scale.
        if (piece.shape.scale > info.shape.scale)
            programmingError("the database would have to round " + info.name);
        const QString sql = rescaled(piece, info.shape.scale).sql;
        // A constant has been through fit() above; only a computed value still has its width to be
        // checked as the statement runs.
        list << quoted(info.name) + " = " + (term.node().kind == Kind::Constant ? sql : fitted(sql, info.shape));
    }
    return finish(QString("UPDATE %1 AS t0 SET %2 WHERE %3")
                      .arg(quoted(query.table().name()), list.join(", "), write(query.filter().term()).sql));
}

Statement SqlWriter::remove(const Query& query)
{
    KOLT_ASSERT(query.joins().empty() && !query.maxCount());
    enter(query);
    return finish("DELETE" + fromAndWhere(query));
}

QString SqlWriter::indexed(const Table& table, const Filter& condition)
{
    // With an empty alias, column() writes bare field names, as the definition of an index
    // requires.
    m_scopes.push_back({{&table, QString(), false}});
    m_comparing = true;
    const QString sql = write(condition.term()).sql;
    if (!m_parameters.empty())
        programmingError("the index over " + sql + " holds a constant, which the statements bind and so never match");
    return sql;
}

void SqlWriter::enter(const Query& query)
{
    // The count runs on through inner queries: with one join the outer query has t0 and t1, and
    // the first subquery starts at t2. An inner condition can thus name an outer table without
    // ambiguity.
    const auto alias = [this] { return 't' + QString::number(m_aliases++); };
    Scope scope{{&query.table(), alias(), false}};
    for (const Join& join : query.joins())
        scope.push_back({join.table, alias(), join.optional});
    m_scopes.push_back(std::move(scope));
}

QString SqlWriter::fromAndWhere(const Query& query)
{
    const auto named = [this](std::size_t i) {
        return quoted(m_scopes.back()[i].table->name()) + " AS " + m_scopes.back()[i].alias;
    };
    QString sql = " FROM " + named(0);
    // Source 0 is the main table, so join i - 1 belongs to source i. Once its condition is
    // written, the source is optional again, and WHERE reads the columns of a missing row as empty
    // values, not as null.
    for (std::size_t i = 1; i <= query.joins().size(); ++i) {
        const Join& join = query.joins()[i - 1];
        m_scopes.back()[i].optional = false; // the join's own condition must see the bare columns, to use an index
        sql += (join.optional ? " LEFT JOIN " : " JOIN ") + named(i) + " ON " + write(join.on.term()).sql;
        m_scopes.back()[i].optional = join.optional;
    }
    if (!query.filter().isEmpty())
        sql += " WHERE " + write(query.filter().term()).sql;
    return sql;
}

QString SqlWriter::tail(const Query& query, bool sorted)
{
    QStringList groups;
    for (const Term& group : query.groups())
        groups << write(group).sql;
    QStringList keys;
    for (const SortKey& key : sorted ? query.fullOrder() : std::vector<SortKey>())
        keys << write(key.term).sql + (key.direction == Direction::Descending ? " DESC" : "");

    QString sql;
    if (!groups.isEmpty())
        sql += " GROUP BY " + groups.join(", ");
    if (!keys.isEmpty())
        sql += " ORDER BY " + keys.join(", ");
    if (query.maxCount())
        sql += " LIMIT " + QString::number(*query.maxCount());
    // Only rows of the main table are locked. PostgreSQL refuses to lock the optional side of an
    // outer join, which FOR NO KEY UPDATE without OF would attempt.
    if (query.isForUpdate() && m_dialect == Dialect::Postgres) // SQLite has one writer at a time anyway
        sql += " FOR NO KEY UPDATE OF t0";
    return sql;
}

Statement SqlWriter::finish(QString sql, std::vector<Shape> results)
{
    return {std::move(sql), std::move(m_parameters), std::move(results)};
}

SqlWriter::Piece SqlWriter::write(const Term& term)
{
    return indexable(writeNode(term.node()));
}

/// SQLite reads an index over a condition only where the condition is compared with a value.
SqlWriter::Piece SqlWriter::indexable(Piece piece)
{
    // Only the main table of the innermost query is considered, as an index condition is written
    // in terms of its own table.
    const Source& main = m_scopes.back().front();
    if (m_dialect != Dialect::Sqlite || piece.shape.type != Type::Flag || m_comparing)
        return piece;
    for (const TermIndex& index : main.table->termIndexes()) {
        // The condition is written by a separate writer under the same alias, so that equal
        // conditions give equal text and the parameters here stay untouched. m_comparing keeps
        // that writer from coming back into this loop without end.
        SqlWriter writer(m_dialect);
        writer.m_comparing = true;
        writer.m_scopes.push_back({{main.table, main.alias, false}});
        if (writer.write(index.condition->term()).sql == piece.sql)
            return {'(' + piece.sql + " = 1)", piece.shape};
    }
    return piece;
}

SqlWriter::Piece SqlWriter::writeNode(const Node& node)
{
    const auto operand = [&](int i) { return write(node.operands[i]); };
    // The parentheses keep the tree's grouping whatever surrounds the text. AND and OR pass
    // through aligned() too, which leaves two flags as they are. The result takes the left side's
    // shape, which aligned() has brought to the common type and scale.
    const auto infix = [&](const QString& sign) -> Piece {
        const auto [left, right] = aligned(node.operands[0], node.operands[1]);
        return {'(' + left.sql + sign + right.sql + ')', left.shape};
    };
    const auto call = [&](const QString& function, const QString& moreArguments = {}) -> Piece {
        const Piece argument = operand(0);
        // In SQLite a function's result does not take over the collation of a column passed to it,
        // so it is named again.
        return {collated(function + '(' + argument.sql + moreArguments + ')', argument.shape), argument.shape};
    };

    switch (node.kind) {
    case Kind::Column:
        return column(*node.column);
    case Kind::Constant:
        return constant(node.values[0]);
    case Kind::Compare:
        return {infix(sqlOf(node.comparison)).sql, flagShape};
    case Kind::And:
        return infix(" AND ");
    case Kind::Or:
        return infix(" OR ");
    case Kind::Not:
        return {"(NOT " + operand(0).sql + ')', flagShape};
    case Kind::InValues:
        return inValues(node);
    case Kind::InQuery:
    case Kind::Exists:
        return subquery(node);
    case Kind::Scalar:
        return scalar(node);
    case Kind::StartsWith:
        return startsWith(node);
    case Kind::Like:
        return {QString("(%1 LIKE %2 ESCAPE '\\')").arg(operand(0).sql, operand(1).sql), flagShape};
    case Kind::Add:
        return infix(" + ");
    case Kind::Subtract:
        return infix(" - ");
    case Kind::Abs:
        return call("abs");
    case Kind::Upper:
        // Neither database has this function built in; it has to be defined before such a
        // statement runs.
        return call("kolt_upper");
    case Kind::Left:
        return call("substr", QString(", 1, %1").arg(node.values[0].integer()));
    case Kind::Year:
        return datePart(node, 1, 4);
    case Kind::Month:
        return datePart(node, 6, 2);
    case Kind::Choose: {
        // Both branches need one scale, since the result has a single shape: in SQLite a branch of
        // scale 0 beside one of scale 2 is multiplied by 100.
        const auto [yes, no] = aligned(node.operands[1], node.operands[2]);
        return {QString("(CASE WHEN %1 THEN %2 ELSE %3 END)").arg(operand(0).sql, yes.sql, no.sql), yes.shape};
    }
    case Kind::Sum: {
        const Piece total = call("sum");
        // The sum over no rows is null in SQL; 0 is the same at every scale and needs no
        // rescaling.
        return {"coalesce(" + total.sql + ", 0)", total.shape};
    }
    case Kind::Min:
    case Kind::Max:
        return extreme(node);
    case Kind::Count:
        break;
    }
    return {"count(*)", integerShape};
}

/// A column belongs to its own table where that takes part, and otherwise to the query's main table.
SqlWriter::Piece SqlWriter::column(const AnyColumn& column)
{
    const Source* source = &m_scopes.back().front();
    // Runs from the outermost scope inwards and lets the last match win, so a table that takes
    // part in both the outer and the inner query is read from the inner one.
    for (const Scope& scope : m_scopes)
        for (const Source& candidate : scope)
            if (candidate.table == column.table())
                source = &candidate;
    const ColumnInfo& info = source->table->info(column);
    const QString sql = source->alias.isEmpty() ? quoted(info.name) : source->alias + '.' + quoted(info.name);
    if (!source->optional)
        return {sql, info.shape};
    return {collated(QString("coalesce(%1, %2)").arg(sql, emptyLiteral(info.shape.type)), info.shape), info.shape};
}

SqlWriter::Piece SqlWriter::constant(const Value& value, int scale)
{
    Shape shape{value.type()};
    if (isNumeric(shape)) {
        // 1.5 asked for at scale 2 is bound at 2, and 1.234 at 3, so no decimals are lost to the
        // other side's scale. A whole number at scale 0 stays an integer; at scale 2 it becomes a
        // number.
        shape.scale = std::max(scale, std::min(value.number().decimals(), maxConstantScale));
        if (shape.scale > 0)
            shape.type = Type::Number;
    }
    // A constant that the writer made itself is none of the query's shape, even where it shares another's parameter,
    // as whether it does depends on its value.
    if (m_constantPlaces && !m_constantPlaces->contains(&value))
        m_keepable = false;
    // Type and scale are part of the key, so 5 bound at scale 0 and 5 bound at scale 2 are two
    // parameters.
    QString& place = m_placeholders[postgresType(shape.type) + QString::number(shape.scale) + ':' + value.toPlain()];
    if (place.isEmpty()) {
        m_parameters.push_back({shape.type == Type::Number ? value.number().rounded(shape.scale) : value, shape.scale});
        // Added together with the parameter, so that in a statement that can be kept the binding
        // at index i describes parameter i.
        if (m_constantPlaces && m_keepable)
            m_bindings.push_back({m_constantPlaces->at(&value), shape.scale, shape.type == Type::Number});
        place = '$' + QString::number(m_parameters.size());
        if (m_dialect == Dialect::Postgres)
            place += "::" + postgresType(shape.type);
    }
    return {place, shape};
}

/// Two terms brought to one scale. A constant is bound at the other's scale, which keeps an index usable.
std::pair<SqlWriter::Piece, SqlWriter::Piece> SqlWriter::aligned(const Term& left, const Term& right)
{
    // The left side comes first, as its scale decides how a constant on the right is bound.
    // Against a column of scale 2, the constant 5 is bound at 2 and the column stays bare; 1.234
    // needs scale 3, and in SQLite the column is multiplied by 10.
    Piece first = write(left);
    Piece second =
        right.node().kind == Kind::Constant ? constant(right.node().values[0], first.shape.scale) : write(right);
    if (!isNumeric(first.shape) || !isNumeric(second.shape)) {
        if (first.shape.type != second.shape.type)
            programmingError("values of different types meet in " + first.sql);
        // PostgreSQL cannot choose between two columns of different collations, so the left one's
        // is stated. A bound constant brings none of its own.
        if (first.shape.czechOrder != second.shape.czechOrder && right.node().kind != Kind::Constant)
            second.sql = collated(second.sql, first.shape);
        return {first, second};
    }
    const int scale = std::max(first.shape.scale, second.shape.scale);
    // Callers take the left side's shape for the result, so an integer plus a number must leave
    // here as a number.
    if (second.shape.type == Type::Number)
        first.shape.type = Type::Number;
    return {rescaled(first, scale), rescaled(second, scale)};
}

// A file keeps whatever whole number it is given: a sum that it adds up is held to the column's digits as a server
// holds it.
QString SqlWriter::fitted(const QString& sql, const Shape& shape) const
{
    constexpr int widestHeld = 18; // all the digits of a scaled number that a file's whole number holds
    const bool isNumber = shape.type == Type::Number || shape.type == Type::Integer;
    if (m_dialect != Dialect::Sqlite || !isNumber || shape.width > widestHeld)
        return sql;
    // The bound is 1 followed by as many zeros as the column has digits: width 5 gives 100000, the
    // first whole number too long for it.
    return QString("kolt_fit(%1, 1%2)").arg(sql, QString(shape.width, '0'));
}

SqlWriter::Piece SqlWriter::rescaled(Piece piece, int scale) const
{
    // SQLite holds scaled whole numbers: going from scale 0 to 2 turns 5 into 500 by multiplying
    // by 100. PostgreSQL's numeric carries its own decimal point, so there only the shape changes.
    // aligned() passes the larger of two scales, and update() checks beforehand.
    if (m_dialect == Dialect::Sqlite && scale > piece.shape.scale)
        piece.sql = '(' + piece.sql + " * 1" + QString(scale - piece.shape.scale, '0') + ')';
    piece.shape.scale = scale;
    return piece;
}

/// A long list travels as one JSON array, since the number of parameters is limited.
SqlWriter::Piece SqlWriter::inValues(const Node& node)
{
    // PostgreSQL does not accept an empty IN list, and nothing is in it anyway.
    if (node.values.empty())
        return {"FALSE", flagShape};
    const Piece tested = write(node.operands[0]);
    const bool isText = tested.shape.type == Type::Text;
    // 30 integers are listed one by one and 31 travel as an array. Dates, numbers with decimals
    // and other types are listed at any length.
    if (node.values.size() <= maxListedValues || !(isText || tested.shape.type == Type::Integer)) {
        QStringList places;
        for (const Value& value : node.values)
            places << constant(value, tested.shape.scale).sql;
        return {QString("(%1 IN (%2))").arg(tested.sql, places.join(", ")), flagShape};
    }
    QJsonArray array;
    for (const Value& value : node.values)
        array.append(isText ? QJsonValue(value.text()) : QJsonValue(value.integer()));
    // The array is a value made here and not one of the query's constants, so constant() marks the
    // statement as not to be kept.
    const QString json = constant(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact))).sql;
    const QString list =
        m_dialect == Dialect::Sqlite
            ? QString("SELECT value FROM json_each(%1)").arg(json)
            : QString("SELECT json_array_elements_text(%1::json)::%2").arg(json, postgresType(tested.shape.type));
    return {QString("(%1 IN (%2))").arg(tested.sql, list), flagShape};
}

SqlWriter::Piece SqlWriter::subquery(const Node& node)
{
    const bool isExists = node.kind == Kind::Exists;
    // Must be written before enter(): afterwards a table that the inner query also uses would be
    // taken from there. The selected term belongs inside and so follows it.
    const Piece tested = isExists ? Piece{} : write(node.operands[0]);
    enter(*node.query);
    const QString selected =
        isExists ? "1" : collated(rescaled(write(node.operands[1]), tested.shape.scale).sql, tested.shape);
    const QString inner = "(SELECT " + selected + fromAndWhere(*node.query) + ')';
    m_scopes.pop_back();
    return {isExists ? "EXISTS " + inner : '(' + tested.sql + " IN " + inner + ')', flagShape};
}

SqlWriter::Piece SqlWriter::scalar(const Node& node)
{
    // The term belongs to the inner query, so its scope must stand first. Taking it off again
    // gives the outer query's tables back to whatever is written next.
    enter(*node.query);
    const Piece selected = write(node.operands[0]);
    const QString inner = "(SELECT " + selected.sql + fromAndWhere(*node.query) + ')';
    m_scopes.pop_back();
    return {inner, selected.shape};
}

SqlWriter::Piece SqlWriter::startsWith(const Node& node)
{
    const Piece text = write(node.operands[0]);
    const QString prefix = node.values[0].text();
    // In Czech order the texts with one prefix need not lie between two bounds, so the start is
    // cut off and compared. substr counts whole characters, hence toUcs4(): a character outside
    // the basic plane is two units in a QString.
    if (text.shape.czechOrder) {
        return {QString("(substr(%1, 1, %2) = %3)")
                    .arg(text.sql, QString::number(prefix.toUcs4().size()), constant(prefix).sql),
                flagShape};
    }
    // Codes sort by character, so a range says the same and can use an index.
    const QString beyond = prefix + QString::fromUcs4(U"\U0010FFFD");
    return {QString("(%1 >= %2 AND %1 < %3)").arg(text.sql, constant(prefix).sql, constant(beyond).sql), flagShape};
}

/// The digits of the ISO date from position `from`; 0 for the empty date.
SqlWriter::Piece SqlWriter::datePart(const Node& node, int from, int length)
{
    const Piece date = write(node.operands[0]);
    // From 2024-03-15, position 1 and length 4 give 2024, position 6 and length 2 give 3.
    // PostgreSQL casts a date to text by the session's DateStyle, so the positions hold for the
    // ISO setting.
    return {QString("(CASE WHEN %1 = %2 THEN 0 ELSE CAST(substr(CAST(%1 AS text), %3, %4) AS integer) END)")
                .arg(date.sql, emptyLiteral(date.shape.type), QString::number(from), QString::number(length)),
            integerShape};
}

SqlWriter::Piece SqlWriter::extreme(const Node& node)
{
    const Piece argument = write(node.operands[0]);
    const bool isMin = node.kind == Kind::Min;
    QString function = isMin ? "min" : "max";
    // PostgreSQL has no min or max of booleans. As false sorts before true, the smallest is true
    // only if all are, which is bool_and, and the largest is bool_or.
    if (argument.shape.type == Type::Flag && m_dialect == Dialect::Postgres)
        function = isMin ? "bool_and" : "bool_or";
    return {QString("coalesce(%1(%2), %3)").arg(function, argument.sql, emptyLiteral(argument.shape.type)),
            argument.shape};
}

Statement KeptStatements::select(const Query& query, const Terms& terms, RowOrder order)
{
    // The order goes into the kind, as it decides whether ORDER BY is written. It counts up from
    // S, which keeps clear of the R of selectRecords().
    return kept(query, terms, 'S' + static_cast<char>(order),
                [&](SqlWriter& writer) { return writer.select(query, terms, order); });
}

Statement KeptStatements::selectRecords(const Query& query)
{
    return kept(query, {}, 'R', [&](SqlWriter& writer) { return writer.selectRecords(query); });
}

void KeptStatements::keep(bool keep)
{
    m_keeps = keep;
    // Cleared on switching either way, so that keeping starts anew.
    m_kept.clear();
}

Statement KeptStatements::kept(const Query& query, const Terms& terms, char kind,
                               const std::function<Statement(SqlWriter&)>& write)
{
    if (!m_keeps) {
        SqlWriter writer(m_dialect);
        return write(writer);
    }
    ShapeKey shape(m_dialect, kind);
    shape.addAll(terms);
    shape.add(query);
    if (const auto found = m_kept.constFind(shape.key); found != m_kept.cend()) {
        Statement statement{found->sql, {}, found->results};
        for (const SqlWriter::KeptBinding& binding : found->bindings) {
            // After x = 5 was kept, x = 7 finds the same text, and its own constant at the same
            // index is bound to $1. Rounding is repeated as constant() did it when the text was
            // written.
            const Value& value = *shape.constants[binding.constant];
            statement.parameters.push_back(
                {binding.rounded ? Value(value.number().rounded(binding.scale)) : value, binding.scale});
        }
        return statement;
    }
    std::unordered_map<const Value*, int> places;
    // The key meets the constants in another order than the writer does, so the two are matched by
    // address. One met twice keeps its first index, which holds the same value.
    for (std::size_t i = 0; i < shape.constants.size(); ++i)
        places.emplace(shape.constants[i], static_cast<int>(i));
    SqlWriter writer(m_dialect);
    writer.m_constantPlaces = &places;
    Statement statement = write(writer);
    if (writer.m_keepable) {
        // At the limit all are dropped at once, which needs no record of their use; those still
        // wanted are written again when next asked for.
        if (m_kept.size() >= mostKept)
            m_kept.clear();
        m_kept.insert(shape.key, {statement.sql, statement.results, std::move(writer.m_bindings)});
    }
    return statement;
}

QString SqlWriter::collated(const QString& sql, const Shape& shape) const
{
    // Other types have no collation and pass unchanged, so callers need not ask for the type
    // first.
    return shape.type == Type::Text ? '(' + sql + " COLLATE " + collationName(shape, m_dialect) + ')' : sql;
}

} // namespace kolt
