#pragma once

#include "base/error.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

namespace kolt {

/// The text of the Error that the action throws; empty when it throws none.
inline QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.text();
    }
    return {};
}

} // namespace kolt
