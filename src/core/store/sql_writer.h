#pragma once

#include "store/connection.h"
#include "store/query.h"

#include <QHash>

#include <functional>
#include <span>
#include <unordered_map>

namespace kolt {

struct Assignment;
class Record;

QString quoted(const QString& identifier);

/// Whether a statement's rows come in the query's order, or as the database finds them quickest, for a sum over them.
enum class RowOrder { Definite, Any };

/// Turns queries into statements. Every value is bound and every name quoted. One writer makes one statement.
class SqlWriter {
public:
    explicit SqlWriter(Dialect dialect) : m_dialect(dialect) {}

    /// A longer list of values is bound as one parameter.
    static constexpr std::size_t maxListedValues = 30;

    Statement select(const Query& query, const Terms& terms, RowOrder order = RowOrder::Definite);
    /// The numbers that the database keeps of the combinations of the `keyed` tables' keys in each row, followed by
    /// the terms, in no order; each of `keyed` is the query's table or one that it joins, never optionally.
    Statement selectKeptKeys(const Query& query, const std::vector<const Table*>& keyed, const Terms& terms);
    Statement selectRecords(const Query& query);
    /// One row if the query finds anything.
    Statement selectAny(const Query& query);
    /// What stands for the id of the `row`th record of an insert, given the place of its parameter.
    using IdPlace = std::function<QString(int row, const QString& place)>;
    /// The SQL of an insert of `rows` records into the table, which is the same for each such number of its records,
    /// so that a caller may keep it. Each record's parameters follow those of the one before, its id first; `id`
    /// may put something else in the id's place, and `linked` in that of the column `link` of a single record.
    static QString insertSql(const Table& table, int rows = 1, const IdPlace& id = {}, int link = 0,
                             const QString& linked = {});
    /// `sql`: the insertSql() of the records' table and number.
    Statement insert(std::span<const Record> records, QString sql);
    Statement update(const Query& query, const std::vector<Assignment>& assignments);
    Statement remove(const Query& query);
    /// The SQL of the condition of an index over a term, with the table's bare field names.
    QString indexed(const Table& table, const Filter& condition);

private:
    friend class KeptStatements;

    /// A parameter of a kept statement: the constant of its query's shape that it binds, and at which scale.
    struct KeptBinding {
        int constant;
        int scale;
        bool rounded;
    };

    /// A piece of SQL and the type of what it computes.
    struct Piece {
        QString sql;
        Shape shape;
    };
    struct Source {
        const Table* table;
        QString alias;
        bool optional;
    };
    using Scope = std::vector<Source>;

    void enter(const Query& query);
    QString fromAndWhere(const Query& query);
    QString tail(const Query& query, bool sorted);
    Statement finish(QString sql, std::vector<Shape> results = {});

    Piece write(const Term& term);
    Piece writeNode(const Node& node);
    Piece indexable(Piece piece);
    Piece column(const AnyColumn& column);
    Piece constant(const Value& value, int scale = 0);
    std::pair<Piece, Piece> aligned(const Term& left, const Term& right);
    Piece rescaled(Piece piece, int scale) const;
    QString fitted(const QString& sql, const Shape& shape) const;
    Piece inValues(const Node& node);
    Piece subquery(const Node& node);
    Piece scalar(const Node& node);
    Piece startsWith(const Node& node);
    Piece datePart(const Node& node, int from, int length);
    Piece extreme(const Node& node);
    QString collated(const QString& sql, const Shape& shape) const;

    Dialect m_dialect;
    std::vector<Parameter> m_parameters;
    std::vector<Scope> m_scopes;
    int m_aliases = 0;
    /// Set while the writer writes the condition of an index, which it then does not compare with those of indexes.
    bool m_comparing = false;
    /// A grouped term must read the same wherever it stands, so its constants are bound once.
    std::map<QString, QString> m_placeholders;
    /// Where the statement is to be kept: the place of each constant of the query's shape, by its address. A constant
    /// found in none, which the writer made itself, binds what the shape does not tell, and the statement is not kept.
    const std::unordered_map<const Value*, int>* m_constantPlaces = nullptr;
    std::vector<KeptBinding> m_bindings;
    bool m_keepable = true;
};

/// The statements of selects, written once for each shape of query and kept: the text depends on the query's tables,
/// columns and kinds of terms, on the types and scales of its constants and on which of them are equal, but not on
/// their values, which a kept statement binds anew.
class KeptStatements {
public:
    explicit KeptStatements(Dialect dialect) : m_dialect(dialect) {}

    Statement select(const Query& query, const Terms& terms, RowOrder order = RowOrder::Definite);
    Statement selectRecords(const Query& query);
    /// Without keeping, each statement is written afresh from its query, and nothing kept before is used.
    void keep(bool keep);

private:
    struct Kept {
        QString sql;
        std::vector<Shape> results;
        std::vector<SqlWriter::KeptBinding> bindings;
    };

    /// The kept statement of the shape, or the one that `write` writes, kept where it can be.
    Statement kept(const Query& query, const Terms& terms, char kind,
                   const std::function<Statement(SqlWriter&)>& write);

    /// Those of many shapes, such as lists filtered by what the user types, are let go now and then.
    static constexpr qsizetype mostKept = 500;
    Dialect m_dialect;
    bool m_keeps = true;
    QHash<QByteArray, Kept> m_kept;
};

/// The SQL of a type's empty value.
QString emptyLiteral(Type type);
QString collationName(const Shape& shape, Dialect dialect);

} // namespace kolt
