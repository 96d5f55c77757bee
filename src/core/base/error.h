#pragma once

#include <QString>

#include <cstdint>
#include <source_location>
#include <stdexcept>

namespace kolt {

#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
/// The place in the source, where the standard library cannot tell it (clang before 15 with libstdc++, which the
/// fuzz targets are built with); the compiler's own built-ins give the same.
class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION(),
                                            std::uint_least32_t line = __builtin_LINE()) noexcept
    {
        SourceLocation where;
        where.m_file = file;
        where.m_function = function;
        where.m_line = line;
        return where;
    }
    constexpr const char* file_name() const noexcept { return m_file; }
    constexpr const char* function_name() const noexcept { return m_function; }
    constexpr std::uint_least32_t line() const noexcept { return m_line; }

private:
    const char* m_file = "";
    const char* m_function = "";
    std::uint_least32_t m_line = 0;
};
#endif

/// A failure with a Czech text for the user.
class Error : public std::runtime_error {
public:
    /// The number is what the event journal and the error dialog show; 0 where there is none.
    explicit Error(const QString& text, int number = 0, SourceLocation where = SourceLocation::current())
        : std::runtime_error(text.toStdString()), m_number(number), m_where(where)
    {}

    /// With more for whoever looks into the failure, such as the system's own words, which the user sees folded.
    Error(const QString& text, QString details, SourceLocation where = SourceLocation::current())
        : Error(text, 0, where)
    {
        m_details = std::move(details);
    }

    QString text() const { return QString::fromUtf8(what()); }
    const QString& details() const { return m_details; }
    int number() const { return m_number; }
    /// The function that raised it, and its file and line, in two lines for the error dialog and the journal.
    QString place() const;

private:
    int m_number;
    SourceLocation m_where;
    QString m_details;
};

/// A rule of the books says no. The action is abandoned and the user gets a plain warning, not the error dialog.
class Refusal : public Error {
public:
    /// Without a title, the warning takes the caption of the window.
    explicit Refusal(const QString& text, QString title = {}) : Error(text), m_title(std::move(title)) {}

    const QString& title() const { return m_title; }

private:
    QString m_title;
};

/// Reports a mistake of the programmer by throwing std::logic_error.
[[noreturn]] void programmingError(const QString& what);

} // namespace kolt

/// An assertion that stays on in every build.
#define KOLT_ASSERT(condition)                                                                                         \
    ((condition) ? void() : ::kolt::programmingError(QString(#condition " fails in ") + __func__))
