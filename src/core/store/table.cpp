/*
 * Fits values to the fields that hold them, and builds the hash table by which a Table finds its
 * columns. Shape::fit refuses what is too wide, while Shape::cut shortens it. The Table
 * constructor sorts the declared features, fills the slots and only then checks the kept columns,
 * because that check already looks columns up. Later lookups only read the slots.
 */
#include "store/table.h"

#include "base/error.h"
#include "base/text.h"
#include "store/filter.h"

#include <bit>

namespace kolt {

namespace {

/// A text that a field cannot keep whole is refused, as a number is: cut, it would be another name or number, and a
/// dropped NUL would join what a file kept apart.
QString fitText(QString text, int width, const QString& caption)
{
    // Trimming comes before measuring, so trailing blanks never make a text too wide.
    text = withoutTrailingBlanks(std::move(text));
    const auto shown = [&text] { return readableText(shortened(text, 40), 1); };
    if (text.contains(QChar::Null))
        throw Refusal(QString("Text „%1“ pro údaj „%2“ obsahuje znak NUL.").arg(shown(), caption));
    // The size counts UTF-16 units, so a character stored as a surrogate pair takes two of the
    // width.
    if (width > 0 && text.size() > width)
        throw Refusal(QString("Text „%1“ se do údaje „%2“ nevejde: má %3, údaj jich pojme nejvýše %4.")
                          .arg(shown(), caption, characters(text.size()))
                          .arg(width));
    return text;
}

bool holdsRounded(const Decimal& number, const Shape& shape)
{
    // With width 5 and scale 2 the limit is 1000: 999.99 fits, 1000.00 does not. The number must
    // be rounded already, as 999.996 is below the limit but rounds up to it.
    return number.abs() < Decimal::fromScaled(1, shape.scale - shape.width);
}

} // namespace

Value Shape::fit(const Value& value, const QString& caption) const
{
    // Either numeric type is accepted for either numeric field, and the result takes the field's
    // type.
    if (type == Type::Number || type == Type::Integer) {
        const Decimal number = value.number().rounded(scale);
        if (!holdsRounded(number, *this))
            throw Refusal(QString("Číslo %1 se do údaje „%2“ nevejde.").arg(number.toCzech(scale), caption));
        return type == Type::Number ? Value(number) : Value(number.toInt());
    }
    if (value.type() != type)
        programmingError("a value of another type is assigned to " + caption);
    return type == Type::Text ? fitText(value.text(), width, caption) : value;
}

QString Shape::cut(QString text) const
{
    text.remove(QChar::Null);
    // With width 3, a text of two letters and a surrogate pair has its high half at index 2, so it
    // is cut to 2. Trimming follows, since the cut can expose a blank.
    if (width > 0 && text.size() > width)
        text.truncate(text.at(width - 1).isHighSurrogate() ? width - 1 : width);
    return withoutTrailingBlanks(std::move(text));
}

bool Shape::holds(const Decimal& number) const
{
    return holdsRounded(number.rounded(scale), *this);
}

// A column that links to a parent is indexed whatever the argument says.
ColumnInfo::ColumnInfo(AnyColumn column, Shape shape, const char* caption, Indexing indexing)
    : column(column), name(column.name()), shape(shape), caption(caption), indexed(indexing == Indexed || shape.parent)
{}

// Copies of the index share one immutable condition.
TermIndex::TermIndex(const char* name, const Filter& condition)
    : name(name), condition(std::make_shared<const Filter>(condition))
{}

Table::Table(const char* name, const char* caption, std::vector<ColumnInfo> columns, std::vector<TableFeature> features)
    : m_name(name), m_caption(caption), m_columns(std::move(columns))
{
    KOLT_ASSERT(m_columns.front().column.sameName(idColumn));
    // Indexes accumulate, whereas a second KeptTotals or KeptKey would replace the first.
    for (TableFeature& feature : features) {
        if (auto* index = std::get_if<Index>(&feature))
            m_indexes.push_back(std::move(*index));
        else if (auto* termIndex = std::get_if<TermIndex>(&feature))
            m_termIndexes.push_back(std::move(*termIndex));
        else if (auto* kept = std::get_if<KeptTotals>(&feature))
            m_keptTotals = std::move(kept->columns);
        else
            m_keptKey = std::move(std::get<KeptKey>(feature).columns);
    }
    // Five columns give 16 slots. The power of two lets the mask replace a division, and the free
    // slots end the probing for an absent key.
    m_slots.resize(std::bit_ceil(2 * m_columns.size()));
    m_slotMask = m_slots.size() - 1;
    int positions = 0;
    for (const ColumnInfo& info : m_columns) {
        Slot& slot = m_slots[placeOf(info.column.key())];
        // Positions index m_columns, which relies on distinct column names.
        if (slot.position < 0)
            slot = {info.column.key(), positions++};
        if (info.indexed)
            m_indexes.push_back({info.column});
    }
    for (const AnyColumn& column : m_keptTotals) {
        const Type type = info(column).shape.type;
        KOLT_ASSERT(type == Type::Number || type == Type::Integer);
    }
    for (const AnyColumn& column : m_keptKey)
        KOLT_ASSERT(info(column).shape.type == Type::Text);
}

int Table::position(const AnyColumn& column) const
{
    const int position = m_slots[placeOf(column.key())].position;
    if (position < 0)
        programmingError(QString("the table %1 has no field %2").arg(m_name, column.name()));
    return position;
}

const ColumnInfo* Table::find(const QString& name) const
{
    // Only the sought name is lowered, so a column is found here only if declared in lower case.
    const int position = m_slots[placeOf(AnyColumn::keyOf(name.toLower().toStdString()))].position;
    return position < 0 ? nullptr : &m_columns[position];
}

const ColumnInfo* Table::parentLink() const
{
    for (const ColumnInfo& info : m_columns)
        if (info.shape.parent)
            return &info;
    return nullptr;
}

} // namespace kolt
