#pragma once

#include "base/date.h"
#include "base/decimal.h"

#include <QByteArray>

#include <vector>

// The electronic statement that Czech banks export in the ABO format, as files named *.gpc: lines of 128 characters
// in Windows-1250 (or UTF-8, as some programs save them), a header (074) for each statement and a line (075) for each
// movement under it.

namespace kolt {

struct GpcStatement;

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

/// The items of one statement. They are kept as the places of their lines in the file, whose bytes every statement
/// of the file shares, and each is read again from its lines when it is asked for: a statement of half a million
/// items holds little more than its file.
class GpcMovements {
public:
    /// Gives each item by value, read from its lines.
    class Iterator {
    public:
        using value_type = GpcMovement;
        using difference_type = qsizetype;

        Iterator() = default;
        Iterator(const GpcMovements* movements, qsizetype index) : m_movements(movements), m_index(index) {}
        GpcMovement operator*() const { return m_movements->at(m_index); }
        Iterator& operator++() { return ++m_index, *this; }
        Iterator operator++(int) { return {m_movements, m_index++}; }
        bool operator==(const Iterator& other) const { return m_index == other.m_index; }

    private:
        const GpcMovements* m_movements = nullptr;
        qsizetype m_index = 0;
    };

    qsizetype size() const { return std::ssize(m_places); }
    bool empty() const { return m_places.empty(); }
    /// The item with its advice, as the file gives it.
    GpcMovement at(qsizetype index) const;
    /// The number of the item's line in the file.
    int lineOf(qsizetype index) const { return m_places.at(static_cast<std::size_t>(index)).line; }
    GpcMovement operator[](qsizetype index) const { return at(index); }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    friend std::vector<GpcStatement> readGpc(QByteArray file);

    /// Where the item's line begins in the file, and its number there.
    struct Place {
        qsizetype at;
        int line;
    };

    QByteArray m_file;
    bool m_utf8 = false;
    std::vector<Place> m_places;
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
    GpcMovements movements;

    /// What does not add up, one sentence each; empty for a sound statement.
    QStringList discrepancies() const;
};

/// Reads a whole file, with either line end, a line at a time. A malformed file is an Error that names its line.
std::vector<GpcStatement> readGpc(QByteArray file);

/// One line of a statement file, decoded and read on its own.
struct GpcLine {
    enum class Type { Blank, Header, Item, Advice };

    Type type = Type::Blank;
    GpcStatement header; ///< of a header, without its items
    GpcMovement item;    ///< of an item, without its advice
    QString account;     ///< that an item names as its own, empty where it names none
    QString advice;      ///< of a further line of an item's advice
};
/// Reads one line, with its number in the file, as readGpc() reads each, and as an item is read again from its
/// lines: a damaged line is refused by its number. What a line means beside the others is the reader's to judge.
GpcLine readGpcLine(QString text, int number);
/// Refuses a file by one of its lines, in the words of the reader.
[[noreturn]] void refuseGpcLine(int number, const QString& what);

/// An account number in the bank's sixteen digits: a prefix of six and a number of ten.
QString gpcAccountDigits(const QString& account);

} // namespace kolt
