#pragma once

#include "books/conversation.h"
#include "books/money/money_register.h"

namespace kolt {

class Company;

/// A cash document, a statement entry or a general document that is being worked on. Like a span it only refers to
/// its header and rows, and is passed by value: `SectiRadky({company, bankStatements(), entry, rows})`. A window
/// adds the answerer and the notices that ask and show its user.
struct MoneyDocument {
    bool isReceipt() const { return direction() == MoneyDirection::In; }
    bool isExpenditure() const { return direction() == MoneyDirection::Out; }
    MoneyDirection direction() const { return directionOf(header); }
    bool isHeader(const Record& record) const { return &record == &header; }
    /// The accounting currency in a register that keeps no other.
    QString currency() const;
    bool isForeign() const;
    /// Puts the question to the answerer; without one the question refuses the document.
    bool ask(const QString& question, bool preferYes, const QString& title) const;

    Company& company;
    const MoneyRegister& book;
    Record& header;
    Records& rows;            ///< stays empty in a register without rows
    Answerer answerer = {};   ///< a window's asks the user; none refuses every question
    Notices notices = {};     ///< what the save tells, such as a posting's warning; none where nobody reads it
    Records* goods = nullptr; ///< the rows under the items, in a register that has them
};

/// Whether a header or a row names the receivable or payable that it pays.
bool paysDocument(const Record& record);
/// Those of the totals, the pairing amount, the bases and the taxes that the table keeps.
std::vector<Column<Decimal>> amountColumns(const Table& table);
/// The total in the document's own currency.
Decimal totalOf(const Record& record);

} // namespace kolt
