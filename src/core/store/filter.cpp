/*
 * Builds the trees of nodes that stand for terms and filters; nothing is computed here. Each
 * function wraps its operands in a new constant node through `make`, so a subtree can be shared
 * between expressions but not changed through them. A filter holds its condition as a term, and
 * the empty filter holds none, which the logical operators have to allow for.
 */
#include "store/filter.h"

#include "store/node.h"

namespace kolt {

namespace {

using Kind = Node::Kind;

Term make(Node node)
{
    return Term(std::make_shared<const Node>(std::move(node)));
}

// Searches depth first, operands from left to right. A column without a table gives null, and the
// search then goes on with the next operand. The query of a node is not searched, so `exists`
// alone gives null.
const Table* firstTable(const Node& node)
{
    if (node.column)
        return node.column->table();
    for (const Term& operand : node.operands)
        if (const Table* table = firstTable(operand.node()))
            return table;
    return nullptr;
}

QString escapedForLike(QString text)
{
    // The backslash goes first, or those added for "%" and "_" would be doubled in turn: `5%_`
    // becomes `5\%\_`.
    return text.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
}

Filter like(const Term& text, const QString& pattern)
{
    // Both sides are put in upper case, the text by a node of the tree and the pattern here, so
    // that case does not count.
    return Filter(make({Kind::Like, {upperOf(text), pattern.toUpper()}}));
}

} // namespace

Term::Term(const AnyColumn& column) : Term(make({.kind = Kind::Column, .column = column})) {}

Term::Term(std::shared_ptr<const Node> node) : m_node(std::move(node)) {}

Term Term::of(const Value& constant)
{
    return make({.kind = Kind::Constant, .values = {constant}});
}

Filter::Filter(const Column<bool>& flag) : Filter(flag == true) {}

// A constant false is a condition like others, so `isEmpty()` is false and `&&` does not drop it
// as it drops an empty filter.
Filter Filter::nothing()
{
    return Filter(Term(false));
}

const Table* Filter::table() const
{
    return m_condition ? firstTable(m_condition->node()) : nullptr;
}

Filter operator&&(const Filter& left, const Filter& right)
{
    // An empty side adds no node. With both empty the result is empty too.
    if (left.isEmpty() || right.isEmpty())
        return left.isEmpty() ? right : left;
    return Filter(make({Kind::And, {left.term(), right.term()}}));
}

Filter operator||(const Filter& left, const Filter& right)
{
    // An empty side enters as the constant true, so the result lets everything through although
    // its `isEmpty()` is false. Likewise `!` of an empty filter lets nothing through.
    return Filter(make({Kind::Or, {left.term(), right.term()}}));
}

Filter operator!(const Filter& filter)
{
    return Filter(make({Kind::Not, {filter.term()}}));
}

Filter compare(const Term& left, Comparison comparison, const Term& right)
{
    return Filter(make({.kind = Kind::Compare, .operands = {left, right}, .comparison = comparison}));
}

Filter between(const Term& term, const Term& first, const Term& last)
{
    // Both ends are included, and `term` stands in the tree twice.
    return term >= first && term <= last;
}

Filter oneOf(const Term& term, Values values)
{
    return Filter(make({Kind::InValues, {term}, std::move(values)}));
}

Filter oneOfIds(const Term& term, const Ids& ids)
{
    return oneOf(term, Values(ids.begin(), ids.end()));
}

Filter oneOfTexts(const Term& term, const QStringList& texts)
{
    return oneOf(term, Values(texts.begin(), texts.end()));
}

Filter oneOf(const Term& term, const Term& selected, const Query& query)
{
    return Filter(make({.kind = Kind::InQuery, .operands = {term, selected}, .query = query}));
}

Filter exists(const Query& query)
{
    return Filter(make({.kind = Kind::Exists, .query = query}));
}

Filter startsWith(const Term& text, const QString& prefix)
{
    return Filter(make({Kind::StartsWith, {text}, {prefix}}));
}

Filter contains(const Term& text, const QString& part)
{
    return like(text, '%' + escapedForLike(part) + '%');
}

Filter matches(const Term& text, const QString& pattern)
{
    // Escaping comes first, as it leaves "*" and "?" alone but would escape the wildcards they
    // turn into: `a*_?` becomes `a%\__`. Unlike in `contains`, nothing is put around the pattern,
    // so it has to cover the whole text.
    return like(text, escapedForLike(pattern).replace('*', '%').replace('?', '_'));
}

Term operator+(const Term& left, const Term& right)
{
    return make({Kind::Add, {left, right}});
}

Term operator-(const Term& left, const Term& right)
{
    return make({Kind::Subtract, {left, right}});
}

Term absOf(const Term& number)
{
    return make({Kind::Abs, {number}});
}

Term upperOf(const Term& text)
{
    return make({Kind::Upper, {text}});
}

Term leftOf(const Term& text, int length)
{
    return make({Kind::Left, {text}, {length}});
}

Term yearOf(const Term& date)
{
    return make({Kind::Year, {date}});
}

Term monthOf(const Term& date)
{
    return make({Kind::Month, {date}});
}

Term choose(const Filter& condition, const Term& whenTrue, const Term& whenFalse)
{
    return make({Kind::Choose, {condition.term(), whenTrue, whenFalse}});
}

Term valueOf(const Term& selected, const Query& query)
{
    return make({.kind = Kind::Scalar, .operands = {selected}, .query = query});
}

Term sumOf(const Term& number)
{
    return make({Kind::Sum, {number}});
}

Term minOf(const Term& term)
{
    return make({Kind::Min, {term}});
}

Term maxOf(const Term& term)
{
    return make({Kind::Max, {term}});
}

Term countOf()
{
    return make({Kind::Count});
}

} // namespace kolt
