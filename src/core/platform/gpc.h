#pragma once

#include "base/date.h"
#include "base/decimal.h"

#include <QByteArrayView>

#include <vector>

// The electronic statement that Czech banks export in the ABO format, as files named *.gpc: lines of 128 characters
// in Windows-1250 (or UTF-8, as some programs save them), a header (074) for each statement and a line (075) for each
// movement under it.

namespace kolt {

/// One movement on the account.
struct GpcMovement {
    int line = 0;           ///< of the file, counted from 1
    QString counterAccount; ///< "19-2000145399/0800", empty for a cash deposit
    QString transaction;    ///< the bank's number of the movement
    Decimal amount;         ///< as it changes the balance: positive for money in, also for a reversed debit
    bool credit = false;    ///< money came in, or a reversed debit went back
    bool reversal = false;  ///< takes back an earlier movement
    QString variabil;       ///< variable symbol, without leading zeros
    QString konstant;       ///< constant symbol
    QString specific;       ///< specific symbol
    Date valueDate;
    QString counterName; ///< as the bank shortens it
    QString advice;      ///< further lines of the bank's message
};

/// One statement of one account.
struct GpcStatement {
    int line = 0;
    QString account; ///< "2501129872", with "19-" before it where it has a prefix
    QString accountName;
    Date previousDate;
    Decimal previousBalance;
    Decimal closingBalance;
    Decimal debits; ///< the turnovers that the header states
    Decimal credits;
    QString number; ///< of the statement, as the bank counts them
    Date date;
    std::vector<GpcMovement> movements;

    /// What does not add up, one sentence each; empty for a sound statement.
    QStringList discrepancies() const;
};

/// Reads a whole file, with either line end. A malformed file is an Error that names its line.
std::vector<GpcStatement> readGpc(QByteArrayView file);
/// Takes one line of a statement, decoded, with its number in the file, into the statements read so far, as readGpc()
/// takes each: a blank line is passed over, a damaged one refused by its number.
void readGpcLine(std::vector<GpcStatement>& statements, QString text, int number);

/// An account number in the bank's sixteen digits: a prefix of six and a number of ten.
QString gpcAccountDigits(const QString& account);

} // namespace kolt
