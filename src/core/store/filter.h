#pragma once

#include "store/table.h"

#include <memory>

namespace kolt {

class Query;
struct Node;

/// What the database computes for a record or a group: a column, a constant, or one of the functions below.
/// It adds and compares; multiplying and rounding are left to C++.
class Term {
public:
    Term(const AnyColumn& column);
    template <class Constant>
    Term(const Constant& constant) requires std::is_constructible_v<Value, Constant> : Term(of(Value(constant)))
    {}
    explicit Term(std::shared_ptr<const Node> node);

    const Node& node() const { return *m_node; }

private:
    static Term of(const Value& constant);
    std::shared_ptr<const Node> m_node;
};

using Terms = std::vector<Term>;

/// A condition on records: `Poh1::icoodb == ico && !Poh1::zaplaceno`. The empty filter lets everything through.
class Filter {
public:
    Filter() = default;
    Filter(const Column<bool>& flag);
    explicit Filter(Term condition) : m_condition(std::move(condition)) {}

    static Filter nothing();

    bool isEmpty() const { return !m_condition; }
    /// The condition as a flag, for use in a list of terms.
    Term term() const { return m_condition.value_or(Term(true)); }
    /// The table of the first column that the filter tests; null when no column says.
    const Table* table() const;

private:
    std::optional<Term> m_condition;
};

Filter operator&&(const Filter& left, const Filter& right);
Filter operator||(const Filter& left, const Filter& right);
Filter operator!(const Filter& filter);

/// Comparisons make a filter only when their left side is a column or a term.
template <class T>
concept Computed = std::is_base_of_v<AnyColumn, T> || std::is_same_v<T, Term>;

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
Filter compare(const Term& left, Comparison comparison, const Term& right);

// clang-format off
template <Computed L, class R> Filter operator==(const L& l, const R& r) { return compare(l, Comparison::Equal, r); }
template <Computed L, class R> Filter operator!=(const L& l, const R& r) { return compare(l, Comparison::NotEqual, r); }
template <Computed L, class R> Filter operator<(const L& l, const R& r) { return compare(l, Comparison::Less, r); }
template <Computed L, class R> Filter operator<=(const L& l, const R& r) { return compare(l, Comparison::LessOrEqual, r); }
template <Computed L, class R> Filter operator>(const L& l, const R& r) { return compare(l, Comparison::Greater, r); }
template <Computed L, class R> Filter operator>=(const L& l, const R& r) { return compare(l, Comparison::GreaterOrEqual, r); }
// clang-format on

Filter between(const Term& term, const Term& first, const Term& last);
Filter oneOf(const Term& term, Values values);
Filter oneOfIds(const Term& term, const Ids& ids);
Filter oneOfTexts(const Term& term, const QStringList& texts);
/// True where `term` is among the values that `selected` takes over the records of `query`.
Filter oneOf(const Term& term, const Term& selected, const Query& query);
/// True where `query` finds a record; its filter may name columns of the outer table.
Filter exists(const Query& query);

/// Letter for letter.
Filter startsWith(const Term& text, const QString& prefix);
/// In either case.
Filter contains(const Term& text, const QString& part);
/// In either case, with "*" for any run of characters and "?" for one.
Filter matches(const Term& text, const QString& pattern);

Term operator+(const Term& left, const Term& right);
Term operator-(const Term& left, const Term& right);
Term absOf(const Term& number);
Term upperOf(const Term& text);
Term leftOf(const Term& text, int length);
Term yearOf(const Term& date);
Term monthOf(const Term& date);
Term choose(const Filter& condition, const Term& whenTrue, const Term& whenFalse);
/// What `selected` gives over the records of `query`, whose filter may name columns of the outer table: one value,
/// such as a sum over a group of other records.
Term valueOf(const Term& selected, const Query& query);

// Over a group. Without records they give the empty value.
Term sumOf(const Term& number);
Term minOf(const Term& term);
Term maxOf(const Term& term);
Term countOf();

} // namespace kolt
