#pragma once

#include "books/batch.h"
#include "books/money/money_document.h"
#include "books/payments/payable_registers.h"
#include "books/payments/payments.h"
#include "store/filter.h"

#include <map>

// Pairing money that pays nothing yet with the open receivable or payable that its variable symbol finds: the
// import of a statement pairs its entries so, and the matching runs pair the stored documents of a money register.

namespace kolt {

/// Which of the open documents of a symbol a record that pays nothing takes.
enum class Choice {
    OnlyOne,      ///< the one that fits; where several fit, none, and the run lists them
    FirstFitting, ///< the first stored of its symbol that fits its partner and currency
    FirstOfKey,   ///< the first stored of its partner and symbol, and only if it fits the currency
};

/// Which currency a document must keep to be paid by a record in its pairing currency (none: the accounting one).
enum class CurrencyRule {
    WhereNamed, ///< the record's pairing currency, where it names one
    Own,        ///< the record's pairing currency
    Accounting, ///< the accounting currency, and the record must pay in it
    /// The record's pairing currency as it stands: one that names none pays only a document that names none, as a
    /// set-off, which never pays a document in a currency that it does not name.
    Exactly,
    /// The accounting currency, which the record must name, as a set-off.
    NamedAccounting,
    /// Whatever the record names: it pays with its crowns a document kept in crowns alone, as a customs declaration.
    Any,
};

/// Whose partner a record must name.
enum class PartnerTest {
    WhereNamed, ///< the record's partner (its own, else the header's), where it names one
    Named,      ///< the same, and a record without a partner pays nothing
    Exact,      ///< the header's own, also when empty: a set-off without one pays a document without one
};

/// How a record that pays nothing yet finds the document that it pays.
struct MatchingRule {
    const PayableRegister* target = nullptr; ///< none: every register of the money's direction
    Choice choice = Choice::OnlyOne;
    CurrencyRule currency = CurrencyRule::WhereNamed;
    PartnerTest partner = PartnerTest::WhereNamed;
    bool taxAdvances = false; ///< a row marked as a tax advance takes part, as it pays an advance invoice
    PaidRule paid = {};       ///< when the payment settles what it pays
    /// The pairing pays also where the register's pairing is otherwise only a note, as a set-off's in full books.
    bool paysInEveryEdition = false;
    /// Money of either direction pays, as a general document's rows pay receivables and payables alike.
    bool eitherDirection = false;
    /// The header takes the centre of the document that its row paid last, as a statement's entry does.
    bool headerTakesCentre = false;
    /// The paying record keeps its text, as a run writes only the pairing and what it pays.
    bool keepsOwnText = false;
    /// The paying record keeps its centre, activity and an empty pairing currency, and the document and its rows keep
    /// their partners, as a run pairs a cash or general document.
    bool keepsCostObjectsAndCurrency = false;
    /// In tax records, an invoice that a payment settles within the tolerance is closed whole (settleRemainders()).
    bool settlesRemainders = false;
    /// The partner of what it pays must be free, as a write of his credit would need him, though its documents draw
    /// on no credit: held elsewhere, the run asks for a recomputation of credits at its end.
    bool testsPartnerRecord = false;
};

/// What the records of one document paired before pay, not stored yet: a document that they settle is no longer open
/// to the records after them, and one that they pay in part is open for what they left.
class PairedBefore {
public:
    void add(const Nalezy& paid, const Record& paying);
    /// The document as the records before have left it; nothing where they have settled it by the rule.
    std::optional<Nalezy> leftOf(Company& company, const Nalezy& paid, const PaidRule& rule) const;

private:
    struct Paid {
        Decimal kcs;
        Decimal inCurrency;
    };
    std::map<std::pair<PairingCode, Id>, Paid> m_paid;
};

/// The open documents that a record paying nothing may pay: those of the document's direction with the record's
/// variable symbol, of its partner and in its currency, as the rule chooses them, in the order in which they were
/// stored, as the records paired before it in its document have left them. Nothing for a record without a symbol.
std::vector<Nalezy> candidatesBySymbol(Company& company, const Record& header, const Record& paying,
                                       const MatchingRule& rule = {}, const PairedBefore& before = {});

/// Makes the header of a document whose money has already moved, such as a statement's entry, the payment of the
/// document that its symbol found, as takeIntoHeader() does; but the amount and the counter-account stay those that
/// the header had, and the amount in the paid document's currency follows at that document's rate.
void takeIntoMovedPayment(MoneyDocument document, const Nalezy& paid);

/// What the pairing found for one record that paid nothing.
struct Match {
    Record* paying;                 ///< the header or a row of the document
    std::vector<Nalezy> candidates; ///< it was paired when there was exactly one
};

/// Pairs each record of the document that pays nothing with the one open document that candidatesBySymbol() finds
/// for it; where there are none or several, the record stays as it was. A register with rows pays by its rows. A
/// document of one row pays by the key of that row, unless it is paired already: its header takes the row's symbol,
/// partner and pairing currency and is paired, as the save brings the header into the row. A document without rows
/// pays by its header. Questions go to the document's answerer. Stores nothing; returns what it found for each record
/// that paid nothing and had a symbol.
std::vector<Match> pairUnmatched(MoneyDocument document, const MatchingRule& rule = {});

/// The documents of the money register that the filter chooses and that pairUnmatched() would read, in the order in
/// which it takes them.
Ids documentsWaitingToPair(Company& company, const MoneyRegister& book, const Filter& filter,
                           const MatchingRule& rule = {});

/// How far a run has walked the headers of a register that it reads in stored order: the share of all the register's
/// headers, also those that it does not read, that it has walked, rounded to a whole percent. It tells the progress
/// each percent that it passes, as if it had stopped at every header; it reads only those that have work for it, and
/// the others pass with them.
class HeaderWalk {
public:
    /// The headers that the filter chooses are those that it walks.
    HeaderWalk(Database& db, const Table& headers, const Filter& walked, Progress progress);
    /// The walk has reached the header: it is walked, and every one before it.
    void reached(Id header);
    /// Every header is walked; a register without any is walked at once.
    void finished();

private:
    void tellUpTo(qint64 walked);

    Ids m_walked;
    qint64 m_total;
    Progress m_progress;
    qint64 m_told = 0;
    int m_percent = -1;
};

/// Saves the documents that a run's step has chosen of those that it walks, each through `save`, in a Batch whose
/// progress is that of the walk; a stopped step tells no end. `save` answers as Batch::save() does.
BatchSummary saveWalking(Database& db, const Table& headers, const Filter& walked, const Records& chosen,
                         const BatchWatch& watch, const std::function<bool(Batch& batch, const Record& listed)>& save);

/// A matching run: pairs the stored documents of the money register that the filter chooses as the one above, and
/// saves each that it paired through writeMoneyDocument(), with its payments and posting, in its own transaction.
/// It reads only the documents with a record that pays nothing and whose symbol an open document has. Each is
/// locked and read again, and what it is to pay is locked and found again, before its transaction: a record paired
/// meanwhile elsewhere is left alone. A document whose save is refused, by a lock held elsewhere, by an answer or by
/// several documents that it might pay, stays as it was and is listed. The watch's progress is that of its walk over
/// the headers that the filter chooses (HeaderWalk); a stopped run tells no end.
///
/// A document paired again is saved anew with all its payments, so `paid` gives the rule of each register that its
/// records may pay; none takes the rule's own for all.
BatchSummary pairUnmatched(Company& company, const MoneyRegister& book, const Filter& filter, const Answerer& answerer,
                           const BatchWatch& watch = {}, const MatchingRule& rule = {}, const PaidRules& paid = {});

} // namespace kolt
