#pragma once

#include "store/connection.h"
#include "store/query.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace kolt {

struct Assignment;
class SqlWriter;

/// The statements of SqlWriter, written once for each shape of query. Queries that differ only in the values of their
/// constants get the same text, and only the values bound to it differ; a run that saves many documents asks the same
/// few dozen shapes again and again. A query whose values change its text in other ways, as a long list or a prefix
/// does, is written afresh each time.
class StatementShapes {
public:
    explicit StatementShapes(Dialect dialect) : m_dialect(dialect) {}

    Statement select(const Query& query, const Terms& terms);
    Statement selectRecords(const Query& query);
    Statement selectAny(const Query& query);
    Statement update(const Query& query, const std::vector<Assignment>& assignments);
    Statement remove(const Query& query);

    /// How many shapes are kept.
    std::size_t size() const { return m_shapes.size(); }

private:
    class ShapeOf;
    /// Where a parameter of the text takes its value from: a constant of the query, as the writer binds it.
    struct Place {
        std::size_t constant;
        int scale;
        bool rounded; ///< a number, rounded to the scale
    };
    struct Written {
        bool reusable; ///< false: its constants do not say which parameter each gives, and it is written each time
        QString sql;
        std::vector<Shape> results;
        std::vector<Place> places;
    };

    Statement statement(const ShapeOf& shape, const std::function<Statement(SqlWriter&)>& write);

    Dialect m_dialect;
    std::unordered_map<std::string, Written> m_shapes;
};

} // namespace kolt
