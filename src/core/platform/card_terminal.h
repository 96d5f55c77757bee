#pragma once

#include "base/decimal.h"
#include "base/error.h"

#include <chrono>
#include <optional>

namespace kolt {

/// The terminal was asked, and what it answered cannot be read: too long, cut short, or not its answer. Whether it
/// took the payment is not known.
class UnknownPayment : public Error {
public:
    using Error::Error;
};

/// A card-payment terminal on the local network, asked for one payment at a time.
///
/// A request is one line of JSON, `{"password": ..., "operation": "S" or "R", "amount": "121.50", "currency": "CZK"}`,
/// and the terminal answers, once the customer has paid or given up, with one line `{"result": n}`: 1 is paid.
class CardTerminal {
public:
    /// The longest answer read; the terminal's are some twenty characters.
    static constexpr qint64 longestAnswer = 4096;

    enum class Operation { Sale, Refund };

    CardTerminal(QString host, int port, QString password,
                 std::chrono::milliseconds timeLimit = std::chrono::minutes(2));

    /// Asks for a sale or a refund of a positive amount. The terminal's answer, or nothing when it gave none within
    /// the time limit; an Error when it cannot be reached, and UnknownPayment when its answer cannot be read.
    std::optional<int> pay(const QString& currency, const Decimal& amount, Operation operation) const;

private:
    QString m_host;
    int m_port;
    QString m_password;
    std::chrono::milliseconds m_timeLimit;
};

} // namespace kolt
