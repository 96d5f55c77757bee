#pragma once

#include "base/date.h"
#include "base/decimal.h"

#include <type_traits>
#include <variant>
#include <vector>

namespace kolt {

enum class Type { Text, Number, Integer, Flag, Date, DateTime };

/// What a field, a setting or a cell holds. There is no null: every type has its empty value.
class Value {
public:
    Value();
    Value(QString text);
    Value(const char* text);
    Value(Decimal number);
    Value(int integer);
    Value(bool flag);
    Value(Date date);
    Value(DateTime moment);
    template <class Enum>
    Value(Enum code) requires std::is_enum_v<Enum> : Value(static_cast<int>(code))
    {}
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value empty(Type type);
    /// The inverse of toPlain(); what cannot be read gives the empty value.
    static Value fromPlain(Type type, const QString& text);
    /// Reads what a person typed; `near` completes a partial date.
    static std::optional<Value> parse(Type type, const QString& text, Date near = {});

    Type type() const { return static_cast<Type>(m_held.index()); }
    bool isEmpty() const;

    // Asking for another type than the one held is a programming error, except that an integer is a number too.
    const QString& text() const;
    Decimal number() const;
    int integer() const;
    bool flag() const;
    Date date() const;
    DateTime dateTime() const;

    template <class T>
    T as() const
    {
        if constexpr (std::is_same_v<T, QString>)
            return text();
        else if constexpr (std::is_same_v<T, Decimal>)
            return number();
        else if constexpr (std::is_same_v<T, bool>)
            return flag();
        else if constexpr (std::is_same_v<T, Date>)
            return date();
        else if constexpr (std::is_same_v<T, DateTime>)
            return dateTime();
        else
            return static_cast<T>(integer());
    }

    /// For files: "1234.5", "2026-03-10", "1".
    QString toPlain() const;
    /// For people: "1 234,50", "10.03.2026", "Ano". The scale applies to numbers only.
    QString toCzech(int scale = 2) const;

    bool operator==(const Value& other) const;
    /// Texts compare by character here; see compareCzech() for names.
    bool operator<(const Value& other) const;

private:
    std::variant<QString, Decimal, int, bool, Date, DateTime> m_held;
};

using Values = std::vector<Value>;

std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace kolt
