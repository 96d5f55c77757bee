#pragma once

#include "books/conversation.h"
#include "books/document/field_refusals.h"
#include "books/document/spared_checks.h"
#include "books/money/money_document.h"

#include <optional>

// The checks of a cash document, a statement entry or a general document before its save, in the words that its
// window shows. A window runs them telling the user as they go and asking him; a transfer import runs them on each
// incoming document and stores none of a package while one of them refuses.

namespace kolt {

struct KindOfCode;

class MoneyChecks;

/// What a money register says of a document without the date of its payment, as its field is left and as it is saved.
inline const QString emptyPaidOn = "Datum zaplacení nemůže být prázdné!";

/// What a register's checks accepted: the document in the very state that they judged, once its user answered their
/// questions. The save takes it in place of running the checks again, and only for that state.
class Acceptance {
public:
    /// Whether the document is as the checks judged it.
    bool isOf(MoneyDocument document) const;

private:
    friend class MoneyChecks;
    explicit Acceptance(MoneyDocument document);

    Record m_header;
    Records m_rows;
    std::optional<Records> m_goods;
};

/// How one save is checked.
struct MoneyChecking {
    /// The header as the database holds it; null for a new document.
    const Record* stored = nullptr;
    /// The window works on the archive, which keeps kinds and centres that are no longer listed.
    bool archive = false;
    /// Of the warnings; the register's own when empty.
    QString title = {};
    /// The save registers the sale of a receipt that asks for it. A document of another installation was registered
    /// there, if at all.
    bool registersSale = true;
    /// What a window completes once every check has passed, as its register does only then: the first row, the
    /// balancing item, the ids of new rows. What the checks accept is the document as it leaves.
    std::function<void()> completes = {};
    /// The kind of the header's code as the save has read it; null, the checks ask the database themselves.
    const KindOfCode* kind = nullptr;
    /// A matching run pairs the stored document: what its window requires is not required of one stored without it,
    /// such as a set-off's partner, under whom the run seeks what it pays.
    bool pairedByRun = false;
    /// What the checks leave out: a document from another installation is taken as it came (`sparedOutside`).
    SparedChecks spared = {};
};

/// The checks of one save. Each that fails is told at once and the rest still run, so that the user learns of all
/// faults at once; those that ask run only while nothing has failed.
class MoneyChecks {
public:
    MoneyChecks(MoneyDocument document, const MoneyChecking& checking);

    MoneyDocument document;
    const MoneyChecking checking;

    bool isNew() const { return checking.stored == nullptr; }
    const QString& title() const { return m_title; }
    /// Nothing has failed, and the user has declined no question.
    bool passed() const { return m_passed; }
    /// What failed, in its order.
    const FieldRefusals& refused() const { return m_refused; }
    /// The question that the user declined, if he declined one.
    const QString& declined() const { return m_declined; }
    /// The field that the user is sent to: that of the first fault, or of a question that he declined.
    const std::optional<AnyColumn>& focus() const { return m_focus; }
    /// The document as the checks passed it; nothing where they did not.
    std::optional<Acceptance> acceptance() const { return acceptanceFor(document); }

    void refuse(const QString& warning, const AnyColumn& column);
    /// The same in a warning of no title, where the register's words have none.
    void refuseUntitled(const QString& warning, const AnyColumn& column);
    /// Fails when the user says no; then he is sent to `field`, where one is given.
    void confirm(const QString& question, bool preferYes, const QString& title = {},
                 const std::optional<AnyColumn>& field = std::nullopt);
    /// Only tells.
    void warn(const QString& text, const QString& title = {}) const;
    void inform(const QString& text, const QString& title = {}) const;

    void filled(const AnyColumn& column, const QString& warning);
    /// Only tells, and only of a new document. `date` is the name of the date in the genitive: "zaplacení".
    void inBusinessYear(const Column<Date>& column, const QString& date) const;
    /// The kind is filled and belongs to the group of the direction; in the archive, any will do.
    void kindIsKnown();
    /// Only a kind that is given must belong to that group, as a document kept elsewhere may have none.
    void givenKindIsKnown();
    void centreIsKnown();
    void partnerIsKnown();

    /// The claim is filled and fits the direction and the VAT type. `typesByClaim` lists the VAT types, such as
    /// "D1,DS", that each claim of an expenditure allows; `receiptWarning` is for a receipt with a claim.
    void claimFits(const std::map<QString, QString>& typesByClaim, const QString& receiptWarning);
    /// Asks about a document that the control statement lists on its own and that lacks its evidence number.
    void evidenceNumber();
    /// In tax records: a payment has a kind that follows the paid document, and a changed pairing is confirmed.
    void pairingInTaxRecords();

    /// Of a document paired when the edit began: asks whether unpairing or pairing anew is meant.
    void confirmChangedPairing();

private:
    /// Only the money road accepts the document whose copy the checks judged, so that what they derived is not done to
    /// what a run brought (`judgeMoneyDocument`).
    friend struct MoneyRoad;
    std::optional<Acceptance> acceptanceFor(MoneyDocument judged) const;

    QString m_title;
    void refused(const QString& warning, const AnyColumn& column);

    FieldRefusals m_refused;
    std::optional<AnyColumn> m_focus;
    QString m_declined;
    bool m_passed = true;
};

/// Runs the register's own checks of the document: they ask through the document's answerer and tell its notices each
/// warning as they make it. They may complete fields that they derive, as the window does.
MoneyChecks checkMoneyDocument(MoneyDocument document, const MoneyChecking& checking);
/// What those checks refuse, in their order; nothing where the register would save the document.
FieldRefusals moneyRefusals(MoneyDocument document, const MoneyChecking& checking);
/// What the register's checks of a record refuse: its number and dates, the codes that it names and the rate of its
/// currency. The rules of a new document, what only a new one must have, and the questions are left out.
FieldRefusals moneyRecordRefusals(MoneyDocument document, const MoneyChecking& checking);

/// Why a stored row may not be removed (`now` null) or changed to `now`: a final invoice deducts it as an advance
/// paid without a tax document, and the row must keep at least what the invoice deducts. Empty where nothing stands in
/// the way.
QString deductedRowRefusal(Company& company, const Record& stored, const Record* now);

/// The checks of each register, in the order that its window tells them.
void checkCashDocument(MoneyChecks& checks);
/// Whether an expenditure from the cash book of the VAT type may have the deduction right.
bool cashExpenditureAdmits(const QString& type, const QString& claim);
/// Those of a statement entry before the balancing of its rows.
void checkStatementEntry(MoneyChecks& checks);
/// Only what a record of the cash books, of the statements, of the set-offs or of the general documents must be.
void checkCashRecord(MoneyChecks& checks);
void checkStatementRecord(MoneyChecks& checks);
void checkForeignStatementRecord(MoneyChecks& checks);
void checkSetOffRecord(MoneyChecks& checks);
void checkGeneralRecord(MoneyChecks& checks);
void checkGeneralDocument(MoneyChecks& checks);
void checkForeignCashDocument(MoneyChecks& checks);
void checkSetOff(MoneyChecks& checks);
void checkForeignSetOff(MoneyChecks& checks);
void checkForeignStatementEntry(MoneyChecks& checks);

} // namespace kolt
