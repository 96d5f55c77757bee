#include "store/statement_shapes.h"

#include "base/error.h"
#include "store/database.h"
#include "store/node.h"
#include "store/sql_writer.h"

#include <type_traits>

namespace kolt {

namespace {

using Kind = Node::Kind;

constexpr std::size_t maxShapes = 2000;   // beyond it, as for queries that people compose, each is written anew
constexpr std::size_t maxConstants = 100; // each is compared with those before it

enum class Verb { Select, SelectRecords, SelectAny, Update, Remove };

bool isNumeric(const Value& value)
{
    return value.type() == Type::Number || value.type() == Type::Integer;
}

bool sameParameter(const Parameter& left, const Parameter& right)
{
    return left.scale == right.scale && left.value.type() == right.value.type() &&
           left.value.toPlain() == right.value.toPlain();
}

} // namespace

/// What a statement's text is made of: the verb, the tables, columns and operations of the query, and of each
/// constant its type, its decimals and which of those before it it equals, since the writer binds equal constants
/// once. The constants themselves are kept apart, in the order met.
class StatementShapes::ShapeOf {
public:
    ShapeOf(Verb verb, const Query& query)
    {
        put(verb);
        add(query);
    }

    void add(const Terms& terms)
    {
        put(terms.size());
        for (const Term& term : terms)
            add(term);
    }

    /// A constant is assigned as the field keeps it.
    void add(const std::vector<Assignment>& assignments, const Table& table)
    {
        put(assignments.size());
        for (const auto& [column, term] : assignments) {
            put(column.key());
            const bool isConstant = term.node().kind == Kind::Constant;
            put(isConstant);
            if (!isConstant) {
                add(term);
                continue;
            }
            const ColumnInfo& info = table.info(column);
            addConstant(info.shape.fit(term.node().values[0], info.captionOrName()));
        }
    }

    const std::string& key() const { return m_key; }
    bool isReusable() const { return m_reusable; }

    /// What the writer made of this query, and where each of its parameters comes from; not reusable where a
    /// parameter is none of the constants, or could be several that differ.
    Written learn(const Statement& statement) const
    {
        Written written{true, statement.sql, statement.results, {}};
        for (const Parameter& parameter : statement.parameters) {
            const std::optional<Place> place = placeOf(parameter);
            if (!place)
                return {false, {}, {}, {}};
            written.places.push_back(*place);
        }
        return written;
    }

    Statement bind(const Written& written) const
    {
        Statement statement{written.sql, {}, written.results};
        statement.parameters.reserve(written.places.size());
        for (const Place& place : written.places)
            statement.parameters.push_back(bound(m_constants[place.constant], place));
        return statement;
    }

private:
    template <class Plain>
    void put(const Plain& plain) requires std::is_trivially_copyable_v<Plain>
    {
        m_key.append(reinterpret_cast<const char*>(&plain), sizeof plain);
    }

    void put(const QString& text)
    {
        put(text.size());
        m_key.append(reinterpret_cast<const char*>(text.utf16()), text.size() * sizeof(char16_t));
    }

    void add(const Query& query)
    {
        put(&query.table());
        put(query.joins().size());
        for (const Join& join : query.joins()) {
            put(join.table);
            put(join.optional);
            add(join.on);
        }
        add(query.filter());
        add(query.groups());
        put(query.order().size());
        for (const SortKey& key : query.order()) {
            add(key.term);
            put(key.direction);
        }
        put(query.maxCount().has_value());
        put(query.maxCount().value_or(0));
        put(query.isForUpdate());
    }

    void add(const Filter& filter)
    {
        put(filter.isEmpty());
        if (!filter.isEmpty())
            add(filter.term());
    }

    void add(const Term& term)
    {
        const Node& node = term.node();
        // The writer puts a prefix into the text, and a long list into one parameter of its own making.
        if (node.kind == Kind::StartsWith ||
            (node.kind == Kind::InValues && node.values.size() > SqlWriter::maxListedValues) ||
            m_constants.size() + node.values.size() > maxConstants)
            m_reusable = false;
        if (!m_reusable)
            return;
        put(node.kind);
        put(node.comparison);
        put(node.column ? node.column->key() : 0);
        put(node.column ? node.column->table() : nullptr);
        add(node.operands);
        put(node.values.size());
        for (const Value& value : node.values) {
            if (node.kind == Kind::Constant || node.kind == Kind::InValues) {
                addConstant(value);
            } else { // a part of the text, as the length of leftOf()
                put(value.type());
                put(value.toPlain());
            }
        }
        put(node.query.has_value());
        if (node.query)
            add(*node.query);
    }

    void addConstant(const Value& value)
    {
        const int decimals = value.type() == Type::Number ? value.number().decimals() : 0;
        std::size_t sameClass = m_constants.size();
        for (std::size_t i = 0; i < m_constants.size() && sameClass == m_constants.size(); ++i)
            if (m_decimals[i] == decimals && m_constants[i] == value)
                sameClass = m_classes[i];
        m_constants.push_back(value);
        m_decimals.push_back(decimals);
        m_classes.push_back(sameClass);
        put(value.type());
        put(decimals);
        put(sameClass);
    }

    /// The constant as the writer binds it.
    static Parameter bound(const Value& constant, const Place& place)
    {
        return {place.rounded ? Value(constant.number().rounded(place.scale)) : constant, place.scale};
    }

    std::optional<Place> placeOf(const Parameter& parameter) const
    {
        const bool rounded = parameter.value.type() == Type::Number;
        std::optional<Place> found;
        for (std::size_t i = 0; i < m_constants.size(); ++i) {
            const Place place{i, parameter.scale, rounded};
            if ((rounded && !isNumeric(m_constants[i])) || !sameParameter(bound(m_constants[i], place), parameter))
                continue;
            if (found && m_classes[found->constant] != m_classes[i])
                return std::nullopt;
            found = found.value_or(place);
        }
        return found;
    }

    std::string m_key;
    Values m_constants;
    std::vector<int> m_decimals;
    /// Of each constant, the first of the same text, which the writer binds once: equal and of as many decimals.
    std::vector<std::size_t> m_classes;
    bool m_reusable = true;
};

Statement StatementShapes::select(const Query& query, const Terms& terms)
{
    ShapeOf shape(Verb::Select, query);
    shape.add(terms);
    return statement(shape, [&](SqlWriter& writer) { return writer.select(query, terms); });
}

Statement StatementShapes::selectRecords(const Query& query)
{
    return statement(ShapeOf(Verb::SelectRecords, query),
                     [&](SqlWriter& writer) { return writer.selectRecords(query); });
}

Statement StatementShapes::selectAny(const Query& query)
{
    return statement(ShapeOf(Verb::SelectAny, query), [&](SqlWriter& writer) { return writer.selectAny(query); });
}

Statement StatementShapes::update(const Query& query, const std::vector<Assignment>& assignments)
{
    ShapeOf shape(Verb::Update, query);
    shape.add(assignments, query.table());
    return statement(shape, [&](SqlWriter& writer) { return writer.update(query, assignments); });
}

Statement StatementShapes::remove(const Query& query)
{
    return statement(ShapeOf(Verb::Remove, query), [&](SqlWriter& writer) { return writer.remove(query); });
}

Statement StatementShapes::statement(const ShapeOf& shape, const std::function<Statement(SqlWriter&)>& write)
{
    const auto written = [&] {
        SqlWriter writer(m_dialect);
        return write(writer);
    };
    if (!shape.isReusable())
        return written();
    const auto known = m_shapes.find(shape.key());
    if (known == m_shapes.end()) {
        Statement fresh = written();
        if (m_shapes.size() < maxShapes)
            m_shapes.emplace(shape.key(), shape.learn(fresh));
        return fresh;
    }
    if (!known->second.reusable)
        return written();
    Statement statement = shape.bind(known->second);
#ifdef KOLT_CHECK_SHAPES
    // Every test of a debug build checks that the shape holds all that the text depends on.
    const Statement fresh = written();
    const bool same = fresh.sql == statement.sql && fresh.results == statement.results &&
                      std::ranges::equal(fresh.parameters, statement.parameters, sameParameter);
    if (!same)
        programmingError("a query's shape wrote another statement than its own: " + fresh.sql);
#endif
    return statement;
}

} // namespace kolt
