#pragma once

#include "base/value.h"

#include <QByteArrayView>

/// The values of DBF cells that are not texts. Each gives nothing for bytes that are no value of its kind.
namespace kolt::dbf {

/// A number of a numeric field holds digits, a sign and a point; one of a float field may hold an exponent too.
enum class Exponent { Refused, Allowed };
std::optional<Value> writtenNumber(QByteArrayView cell, Exponent exponent);
std::optional<Value> binaryNumber(QByteArrayView cell);
std::optional<Value> flag(QByteArrayView cell);
std::optional<Value> date(QByteArrayView cell);
std::optional<Value> moment(QByteArrayView cell);

} // namespace kolt::dbf
