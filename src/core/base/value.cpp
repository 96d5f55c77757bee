/*
 * Keeps a value of one of six types in a variant and converts it from and to text. The variant's
 * index serves as the Type, so the order of the enum, of the variant's alternatives and of the
 * list in empty() must stay the same. Typed text comes in through parse() and stored text through
 * fromPlain(); toCzech() and toPlain() lead back out. The typed getters go through held(), which
 * throws when the type does not match.
 */
#include "base/value.h"

#include "base/error.h"

#include <ostream>

namespace kolt {

namespace {

template <class T, class Variant>
const T& held(const Variant& variant)
{
    const T* value = std::get_if<T>(&variant);
    if (!value)
        programmingError("a value is read as another type than it has");
    return *value;
}

template <class T>
std::optional<Value> asValue(const std::optional<T>& parsed)
{
    return parsed ? std::optional<Value>(*parsed) : std::nullopt;
}

std::optional<Value> parseInteger(const QString& text)
{
    const auto number = Decimal::parse(text);
    // A number with decimal places is refused, not rounded. The limit is tested on the absolute
    // value before toInt(), which would otherwise cut a larger number; it also leaves out the
    // lowest int, -2147483648.
    if (!number || number->decimals() > 0 || number->abs() > std::numeric_limits<int>::max())
        return std::nullopt;
    return number->toInt();
}

std::optional<Value> parseFlag(const QString& text)
{
    const QString word = text.trimmed().toLower();
    if (word == "ano" || word == "1")
        return true;
    if (word == "ne" || word == "0")
        return false;
    return std::nullopt;
}

bool isNumeric(Type type)
{
    return type == Type::Number || type == Type::Integer;
}

} // namespace

// The variant starts with its first alternative, so a default value is an empty text.
Value::Value() = default;
Value::Value(QString text) : m_held(std::move(text)) {}
// Without this constructor a string literal would become a flag, because the built-in conversion
// from pointer to bool wins over the one to QString.
Value::Value(const char* text) : m_held(QString::fromUtf8(text)) {}
Value::Value(Decimal number) : m_held(number) {}
Value::Value(int integer) : m_held(integer) {}
Value::Value(bool flag) : m_held(flag) {}
Value::Value(Date date) : m_held(date) {}
Value::Value(DateTime moment) : m_held(moment) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::empty(Type type)
{
    // Indexed by the number of the Type, so a new type needs its entry here at the same position.
    static const Value empties[] = {QString(), Decimal(), 0, false, Date(), DateTime()};
    return empties[static_cast<int>(type)];
}

Value Value::fromPlain(Type type, const QString& text)
{
    // Dates skip parse(), which reads what a person typed, and are read in the ISO form that
    // toPlain() writes.
    if (type == Type::Date)
        return Date::fromIso(text);
    if (type == Type::DateTime)
        return DateTime::fromIso(text);
    return parse(type, text).value_or(empty(type));
}

std::optional<Value> Value::parse(Type type, const QString& text, Date near)
{
    if (type != Type::Text && text.trimmed().isEmpty())
        return empty(type);
    switch (type) {
    case Type::Text:
        return text;
    case Type::Number:
        return asValue(Decimal::parse(text));
    case Type::Integer:
        return parseInteger(text);
    case Type::Flag:
        return parseFlag(text);
    case Type::Date:
        return asValue(Date::parse(text, near));
    case Type::DateTime:
        return asValue(DateTime::parse(text, near));
    }
    return std::nullopt;
}

bool Value::isEmpty() const
{
    // Zero and "Ne" count as empty too, since they are the empty values of their types.
    return *this == empty(type());
}

const QString& Value::text() const
{
    return held<QString>(m_held);
}

Decimal Value::number() const
{
    // Only this direction widens: integer() on a value held as Decimal throws, even for a whole
    // number.
    return type() == Type::Integer ? Decimal(integer()) : held<Decimal>(m_held);
}

int Value::integer() const
{
    return held<int>(m_held);
}

bool Value::flag() const
{
    return held<bool>(m_held);
}

Date Value::date() const
{
    return held<Date>(m_held);
}

DateTime Value::dateTime() const
{
    return held<DateTime>(m_held);
}

QString Value::toPlain() const
{
    switch (type()) {
    case Type::Text:
        return text();
    case Type::Number:
        return number().toString();
    case Type::Integer:
        return QString::number(integer());
    case Type::Flag:
        return flag() ? "1" : "0";
    case Type::Date:
        return date().toIso();
    case Type::DateTime:
        return dateTime().toIso();
    }
    return {};
}

QString Value::toCzech(int scale) const
{
    switch (type()) {
    case Type::Number:
        return number().toCzech(scale);
    case Type::Flag:
        return flag() ? "Ano" : "Ne";
    case Type::Date:
        return date().toCzech();
    case Type::DateTime:
        return dateTime().toCzech();
    // Texts and integers look the same for people as in files, so an integer gets no grouping and
    // no decimal places.
    default:
        return toPlain();
    }
}

bool Value::operator==(const Value& other) const
{
    // An integer 5 equals a decimal 5 although the variant holds them as different alternatives.
    // Other values of different types are unequal, so the text "1" does not equal a set flag.
    return isNumeric(type()) && isNumeric(other.type()) ? number() == other.number() : m_held == other.m_held;
}

bool Value::operator<(const Value& other) const
{
    // Between other types the variant orders by index before content, so a text comes before a
    // date whatever the two hold.
    return isNumeric(type()) && isNumeric(other.type()) ? number() < other.number() : m_held < other.m_held;
}

std::ostream& operator<<(std::ostream& stream, const Value& value)
{
    return stream << value.toPlain().toStdString();
}

} // namespace kolt
